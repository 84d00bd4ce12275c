#include "skyfloats/hot_air_scene.h"

#include <algorithm>

namespace skyfloats {

std::vector<saver::SheetSpec> HotAirSheets() {
  return {
      {"balloons.bmp", 2, 5, 630, 289},  // 0-7 one craft each; 8 a spare craft, 9 empty
      {"cloud.bmp", 3, 1, 238, 288},     // 0-2 the cloud, blowing harder from cell to cell
  };
}

using saver::Fraction;

HotAirScene::HotAirScene(saver::RandomGen random) : random_(std::move(random)) {}

int HotAirScene::RandomCell() { return std::min(saver::IntOfDraw(random_.rnd(), kCraftCells), kCraftCells - 1); }

int HotAirScene::InitScene(const saver::ScreenInfo& screen, int speedSetting, int) {
  screen_ = screen;
  const std::vector<saver::SheetSpec> sheets = HotAirSheets();
  saver::CellRect craftCell = saver::CellOf(sheets[0], 0), cloudCell = saver::CellOf(sheets[1], 0);
  craftW_ = craftCell.w * screen_.twipsPerPixelX;
  craftH_ = craftCell.h * screen_.twipsPerPixelY;
  cloudW_ = cloudCell.w * screen_.twipsPerPixelX;
  cloudH_ = cloudCell.h * screen_.twipsPerPixelY;

  const int interval = speedSetting * 25;
  for (Craft& c : craft_) {
    c = Craft{};
    c.image.sheet = 0;
    c.image.cell = RandomCell();
  }
  cloudFrame = 0;
  cloud_ = saver::SpriteImage{1, 0, kCloudLeft, kCloudTop, true};

  // Side by side with a tenth of a craft's width between them, at staggered depths below the
  // bottom edge.
  int startX = 0;
  for (int k = 0; k < kCraft; ++k) {
    craft_[k].startX = craft_[k].x = startX;
    startX += Fraction{craftW_, 11, 10}.Floor();
  }
  spareStartX = startX;
  // Depths of 0, 1.5, 1, 2, 0.8 and 1.2 craft heights.
  static const int depthTenths[kCraft + 1] = {0, 15, 10, 20, 8, 12};
  for (int k = 0; k < kCraft; ++k) craft_[k].y = screen_.height + Fraction{craftH_, depthTenths[k], 10}.Floor();
  spareY = screen_.height + Fraction{craftH_, depthTenths[kCraft], 10}.Floor();
  for (Craft& c : craft_) {
    c.vx = 0;
    c.vy = kRise;
    c.image.visible = true;
  }
  return interval;
}

bool HotAirScene::WaitsFor(int i, int j) const {
  const Craft& a = craft_[i];
  const Craft& b = craft_[j];
  bool overlap = b.y + Fraction{craftH_, 105, 100}.Floor() > a.y && b.y < a.y + craftH_;
  // Only a craft ahead: its left edge to the right (on equal places the lower index goes first),
  // less than 1.05 of a craft's width away.
  bool ahead = b.x > a.x || (b.x == a.x && j < i);
  return overlap && ahead && b.x < a.x + Fraction{craftW_, 105, 100}.Floor();
}

void HotAirScene::StepScene(int tick, const std::function<bool(int)>& afterSprite) {
  if (random_.reseed) random_.reseed();
  if (tick % 6 == 0 && ++cloudFrame == 3) cloudFrame = 0;
  cloud_.cell = cloudFrame;

  const int driftHeight = Fraction{screen_.height, 55, 100}.Floor();
  const int cloudBottom = kCloudTop + cloudH_, cloudRight = kCloudLeft + cloudW_;
  for (int i = 0; i < kCraft; ++i) {
    Craft& c = craft_[i];
    c.y -= c.vy;
    if (c.y < driftHeight) {
      c.vx = kDrift;
      c.vy = kRiseDrifting;
      for (int j = 0; j < kCraft; ++j)
        if (j != i && WaitsFor(i, j)) c.vx = 0;
      // Under the cloud the rise is taken back until the craft has drifted past its right edge.
      if (c.y <= cloudBottom && c.x <= cloudRight) c.y += c.vy;
    }
    c.x += c.vx;
    // Off the right edge, or risen off the top: start again below the screen.
    if (c.x - screen_.width >= Fraction{craftW_, 3, 2} || c.y + craftH_ < 0) {
      c.x = c.startX;
      c.y = screen_.height;
      c.vy = kRiseAfterRestart;
      c.vx = 0;
      c.image.cell = RandomCell();
    }
    c.image.left = c.x;
    c.image.top = c.y;
    if (afterSprite && !afterSprite(i)) return;
  }
}

}  // namespace skyfloats
