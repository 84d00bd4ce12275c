// Wingdale's aircraft scene: one to six aircraft fly from left to right, each in a lane of its own,
// each type at its own speed, some of them bobbing; an aircraft that has left the screen on the
// right comes back from the left as a new, randomly chosen type.
#pragma once

#include <vector>

#include "saver/scene.h"

namespace wingdale {

enum Kind {
  kBiplane = 0,
  kHelicopter = 1,
  kHighWing = 2,
  kJetFighter = 3,
  kStealthJet = 4,
  kFloatplane = 5,
  kRedNoseFighter = 6,
  kGreenFighter = 7,
};
constexpr int kKinds = 8;
constexpr int kLanes = 6;    // lanes 0..5, one per aircraft
constexpr int kImages = 7;   // sprite images 0..6; 0..SpriteCount are used
constexpr int kMaxSpriteCount = kLanes - 1;

struct Aircraft {
  int kind = 0;
  int x = 0, y = 0;  // SpriteX, SpriteY (twips)
  int speed = 0;     // SpriteSpeed
  saver::SpriteImage image;
};

// The aircraft sheet: 2 rows x 4 columns, one type per cell, all flying right.
std::vector<saver::SheetSpec> AircraftSheets();
// Step of each type in twips per tick.
int KindStep(int kind);
// The bob of a type at a tick: +1 (down by one bob), -1 (up by one bob) or 0.
int BobAt(int kind, int tickCount);
// The size of one bob of a type on a screen `screenWidth` twips wide: a hundredth of the width
// (three hundredths for the green fighter), 0 for types that do not bob.
int BobSize(int kind, int screenWidth);
// The highest sprite index for a stored plane count: a count outside 0..5 is clamped.
int ClampSpriteCount(int spriteCount);

class AircraftScene : public saver::Scene {
 public:
  explicit AircraftScene(saver::RandomGen random);

  void ResetFlags() override {}
  // Builds the scene with aircraft 0..spriteCount (clamped to 0..5); returns the timer interval.
  int InitScene(const saver::ScreenInfo& screen, int speedSetting, int spriteCount) override;
  void StepScene(int tickCount, const std::function<bool(int)>& afterSprite) override;
  std::vector<saver::SheetSpec> Sheets() const override { return AircraftSheets(); }
  int ImageCount() const override { return kImages; }
  saver::SpriteImage Image(int index) const override { return aircraft_[index].image; }

  // Scene state, readable by tests.
  int spriteCount = 0;
  int laneY[kLanes] = {};
  const Aircraft& aircraft(int i) const { return aircraft_[i]; }
  Aircraft& aircraft(int i) { return aircraft_[i]; }
  const saver::ScreenInfo& screen() const { return screen_; }

 private:
  int RandomKind();
  void SetKind(Aircraft& a, int kind);

  saver::RandomGen random_;
  saver::ScreenInfo screen_;
  Aircraft aircraft_[kImages];
};

}  // namespace wingdale
