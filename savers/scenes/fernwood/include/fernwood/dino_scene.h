// Fernwood's dinosaur scene: a long-neck walking to the tree and feeding, a clutch of eggs that
// hatches, and two walkers (T-Rex, raptor or stegosaur) on the lower lanes.
#pragma once

#include <string>
#include <vector>

#include "saver/scene.h"

namespace fernwood {

enum Kind { kTRex = 0, kRaptor = 1, kStegosaur = 2, kLongNeck = 3, kEggs = 4 };
// "RIGHT": walking from the right towards the left (negative step); "LEFT": the other way.
enum class Dir { Right, Left };

struct Sprite {
  int kind = 0;
  int cell = 0;        // SpriteCell
  int x = 0, y = 0;    // SpriteX, SpriteY (twips)
  int speed = 0;       // SpriteSpeed
  Dir dir = Dir::Right;
  // The image as shown: its cell, place and visibility.
  saver::SpriteImage image;
};

// The five sheets of the scene (sizes in pixels).
std::vector<saver::SheetSpec> DinoSheets();
// The tree image: left 60, top 600, 1575 x 1950 twips.
saver::StaticImage TreeImage();
// Step of each kind in twips.
int KindStep(int kind);

class DinoScene : public saver::Scene {
 public:
  explicit DinoScene(saver::RandomGen random);

  void ResetFlags() override;
  // The scene always has four sprites (SpriteCount 3), whatever count the shell holds.
  int InitScene(const saver::ScreenInfo& screen, int speedSetting, int spriteCount) override;
  void StepScene(int tickCount, const std::function<bool(int)>& afterSprite) override;
  std::vector<saver::SheetSpec> Sheets() const override { return DinoSheets(); }
  std::vector<saver::StaticImage> Statics() const override { return {TreeImage()}; }
  int ImageCount() const override { return 4; }
  saver::SpriteImage Image(int index) const override { return sprites_[index].image; }

  // Scene state, readable by tests.
  int spriteCount = 3;
  bool tRexDrawn = false, tRexStop = false, treeStop = false, eggsHatched = false;
  int tRexStopSteps = 0, treeStopSteps = 0, eggPeriod = 12, turnMargin = 0;
  const Sprite& sprite(int i) const { return sprites_[i]; }
  Sprite& sprite(int i) { return sprites_[i]; }
  const saver::ScreenInfo& screen() const { return screen_; }

 private:
  int CellHeightTwips(int kind) const;
  void ShowCell(Sprite& s) { s.image.sheet = s.kind; s.image.cell = s.cell; }
  void MoveImage(Sprite& s) { s.image.left = s.x; s.image.top = s.y; }
  // Turns a sprite at the edges: at 1.05 screen widths or more its speed reverses and it takes
  // direction Right and cell rightCell; at leftEdge or less, direction Left and cell leftCell.
  void TurnAtEdges(Sprite& s, saver::Fraction leftEdge, int rightCell, int leftCell);
  void StepTRex(Sprite& s);
  void StepWalker(Sprite& s);
  void StepLongNeck(Sprite& s);
  void StepEggs(Sprite& s, int tick);

  saver::RandomGen random_;
  saver::ScreenInfo screen_;
  Sprite sprites_[4];
};

}  // namespace fernwood
