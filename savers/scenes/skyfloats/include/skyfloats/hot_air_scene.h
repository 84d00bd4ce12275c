// Skyfloats' scene: five hot-air craft rise from below the bottom edge; above a fixed height they
// drift right, wait behind a craft just ahead of them, cannot climb past the wind-blowing cloud in
// the top-left corner, and once they have drifted off the right edge (or risen off the top) they
// start again from below. The cloud blows in a three-frame cycle.
#pragma once

#include <vector>

#include "saver/scene.h"

namespace skyfloats {

constexpr int kCraft = 5;        // craft 0..4
constexpr int kCraftCells = 8;   // cells 0..7 of the craft sheet are drawn
constexpr int kCloudImage = 5;   // the cloud is the image after the craft
constexpr int kCloudLeft = 30, kCloudTop = 900;  // twips
constexpr int kRise = 15, kRiseAfterRestart = 14, kRiseDrifting = 25, kDrift = 60;

struct Craft {
  int x = 0, y = 0;    // SpriteX, SpriteY (left and top, twips)
  int startX = 0;      // CraftStartX: where the craft starts and restarts
  int vx = 0, vy = 0;  // CraftVX (drift per step), CraftVY (rise per step)
  saver::SpriteImage image;
};

// Sheet 0: the craft (2 x 5 cells, cells 0-7 drawn); sheet 1: the cloud (3 x 1 cells).
std::vector<saver::SheetSpec> HotAirSheets();

class HotAirScene : public saver::Scene {
 public:
  explicit HotAirScene(saver::RandomGen random);

  void ResetFlags() override {}
  // The scene always has five craft, whatever count the shell holds.
  int InitScene(const saver::ScreenInfo& screen, int speedSetting, int spriteCount) override;
  void StepScene(int tickCount, const std::function<bool(int)>& afterSprite) override;
  std::vector<saver::SheetSpec> Sheets() const override { return HotAirSheets(); }
  int ImageCount() const override { return kCraft + 1; }
  saver::SpriteImage Image(int index) const override { return index == kCloudImage ? cloud_ : craft_[index].image; }

  // Scene state, readable by tests.
  int cloudFrame = 0;  // CloudFrame, cell 0..2 of the cloud sheet
  const Craft& craft(int i) const { return craft_[i]; }
  Craft& craft(int i) { return craft_[i]; }
  // The sixth start place and depth, filled like the others and never used.
  int spareStartX = 0, spareY = 0;
  const saver::ScreenInfo& screen() const { return screen_; }
  // Sizes in twips of a craft image and of the cloud image.
  int craftWidth() const { return craftW_; }
  int craftHeight() const { return craftH_; }
  int cloudWidth() const { return cloudW_; }
  int cloudHeight() const { return cloudH_; }
  // Does craft i wait for craft j (the two overlap in height and j is just ahead of i)?
  bool WaitsFor(int i, int j) const;

 private:
  int RandomCell();

  saver::RandomGen random_;
  saver::ScreenInfo screen_;
  Craft craft_[kCraft];
  saver::SpriteImage cloud_;
  int craftW_ = 0, craftH_ = 0, cloudW_ = 0, cloudH_ = 0;
};

}  // namespace skyfloats
