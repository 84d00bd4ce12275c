/*
 * Models aircraft flying rightwards in fixed horizontal lanes. InitScene resets every aircraft,
 * draws a type for each used aircraft and then a start place for each, in that order, and gives
 * aircraft k lane k. StepScene bobs and moves each used aircraft in index order, and once one
 * passes 1.3 screen widths it becomes a new random type at x = -500 on its lane. Both calls
 * re-seed the random source first when it offers a re-seed.
 */
#include "wingdale/aircraft_scene.h"

#include <algorithm>

namespace wingdale {

std::vector<saver::SheetSpec> AircraftSheets() { return {{"planes.bmp", 2, 4, 632, 153}}; }

int KindStep(int kind) {
  static const int steps[kKinds] = {75, 90, 65, 240, 320, 70, 110, 105};
  return steps[kind];
}

int BobAt(int kind, int tick) {
  switch (kind) {
    case kBiplane:
      return tick == 14 ? 1 : tick == 29 ? -1 : 0;
    case kStealthJet:
      return tick == 3 ? 1 : tick == 12 ? -1 : 0;
    case kFloatplane:
      return (tick == 3 || tick == 21) ? 1 : (tick == 4 || tick == 17) ? -1 : 0;
    case kGreenFighter:
      return tick == 1 ? 1 : tick == 3 ? -1 : 0;
    default:
      return 0;
  }
}

using saver::Fraction;

int BobSize(int kind, int screenWidth) {
  switch (kind) {
    case kBiplane:
    case kStealthJet:
    case kFloatplane:
      return Fraction{screenWidth, 1, 100}.Floor();
    case kGreenFighter:
      return Fraction{screenWidth, 3, 100}.Floor();
    default:
      return 0;
  }
}

int ClampSpriteCount(int spriteCount) { return std::clamp(spriteCount, 0, kMaxSpriteCount); }

AircraftScene::AircraftScene(saver::RandomGen random) : random_(std::move(random)) {}

// The min keeps the kind in 0..7, the range the step table and the sheet's cells cover.
int AircraftScene::RandomKind() { return std::min(saver::IntOfDraw(random_.rnd(), kKinds), kKinds - 1); }

void AircraftScene::SetKind(Aircraft& a, int kind) {
  a.kind = kind;
  a.speed = KindStep(kind);
  a.image.sheet = 0;
  a.image.cell = kind;
}

int AircraftScene::InitScene(const saver::ScreenInfo& screen, int speedSetting, int count) {
  screen_ = screen;
  spriteCount = ClampSpriteCount(count);
  const int interval = speedSetting * 25;
  if (random_.reseed) random_.reseed();
  for (Aircraft& a : aircraft_) a = Aircraft{};
  for (int i = 0; i <= spriteCount; ++i) SetKind(aircraft_[i], RandomKind());
  // Lanes at 0, 0.15, 0.30, ... 0.75 of the screen height.
  for (int k = 0; k < kLanes; ++k) {
    // A 480-pixel screen at 15 twips is 7200 twips high, so lane 1 is at 1080 and lane 5 at 5400.
    laneY[k] = Fraction{screen_.height, 15 * k, 100}.Floor();
    aircraft_[k].y = laneY[k];
  }
  for (int i = 0; i <= spriteCount; ++i)
    aircraft_[i].x = saver::IntOfDraw(random_.rnd(), Fraction{screen_.width, 8, 10});
  for (int i = 0; i <= spriteCount; ++i) aircraft_[i].image.visible = true;
  return interval;
}

void AircraftScene::StepScene(int tick, const std::function<bool(int)>& afterSprite) {
  if (random_.reseed) random_.reseed();
  for (int i = 0; i <= spriteCount; ++i) {
    Aircraft& a = aircraft_[i];
    // The bob of the type; an aircraft never strays more than one bob from its lane, also when it
    // came back from the left in the middle of its type's cycle.
    const int bob = BobSize(a.kind, screen_.width);
    a.y = std::clamp(a.y + BobAt(a.kind, tick) * bob, laneY[i] - bob, laneY[i] + bob);
    a.x += a.speed;
    // On a 640-pixel screen this is 12480 twips, tested after the move.
    if (a.x >= Fraction{screen_.width, 13, 10}) {
      SetKind(a, RandomKind());
      a.x = -500;
      a.y = laneY[i];
    }
    a.image.left = a.x;
    a.image.top = a.y;
    // A false return ends the step, so later aircraft keep their places this tick.
    if (afterSprite && !afterSprite(i)) return;
  }
}

}  // namespace wingdale
