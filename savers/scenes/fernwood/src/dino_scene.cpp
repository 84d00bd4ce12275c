/*
 * Builds and advances the dinosaur scene's model. InitScene picks the two walker kinds and puts
 * each sprite in its lane. Each StepScene call then moves the four sprites in order through the
 * per-kind step methods, which advance an animation cell, add the speed to x and reverse at the
 * screen edges. The T-Rex and the long-neck halt for 30 steps under flags kept on the scene, and
 * the eggs wait between hatching frames. Places are in twips. ShowCell and MoveImage copy cell and
 * place into the image the shell draws, so a cell changed after ShowCell only shows through the
 * next step.
 */
#include "fernwood/dino_scene.h"

namespace fernwood {

// Each entry gives file, rows, columns, width and height, with cells numbered row by row; a
// sprite's kind is also its sheet index, since ShowCell sets the image's sheet to the kind.
std::vector<saver::SheetSpec> DinoSheets() {
  return {
      {"trex.bmp", 3, 4, 829, 357},      // 0-3 walking left, 4-7 roaring, 8-10 walking right
      {"raptor.bmp", 2, 4, 786, 190},    // 0-3 walking left, 4-6 walking right
      {"stego.bmp", 2, 4, 679, 184},     // 0-3 walking left, 4-6 walking right
      {"longneck.bmp", 3, 2, 542, 303},  // 0-1 walking left, 2-3 walking right, 4-5 feeding
      {"eggs.bmp", 2, 4, 591, 187},      // 0-4 hatching, 5-7 hatchlings running right
  };
}

saver::StaticImage TreeImage() { return {"tree.bmp", 60, 600, 1575, 1950}; }

// Indexed by Kind with no range check, so kind must lie in 0..4; the sign of the speed comes from
// the direction in InitScene and is flipped at the edges.
int KindStep(int kind) {
  static const int steps[] = {115, 185, 55, 45, 275};
  return steps[kind];
}

using saver::Fraction;
using saver::IntOfDraw;

DinoScene::DinoScene(saver::RandomGen random) : random_(std::move(random)) { ResetFlags(); }

// Clears only the per-run flags and counters; spriteCount and turnMargin are left for InitScene to
// set, and tRexDrawn is cleared nowhere else.
void DinoScene::ResetFlags() {
  tRexDrawn = tRexStop = treeStop = eggsHatched = false;
  tRexStopSteps = treeStopSteps = 0;
  eggPeriod = 12;
}

// Uses cell 0, whose height every cell of a sheet shares; it reads screen_, so it needs InitScene
// to have stored the screen first (long-neck: 101 px x 15 = 1515 twips).
int DinoScene::CellHeightTwips(int kind) const {
  saver::CellRect r = saver::CellOf(DinoSheets()[kind], 0);
  return r.h * screen_.twipsPerPixelY;
}

// The shell's sprite count is ignored; the return value is the timer interval, speedSetting * 20.
int DinoScene::InitScene(const saver::ScreenInfo& screen, int speedSetting, int) {
  screen_ = screen;
  spriteCount = 3;
  int interval = speedSetting * 20;
  if (random_.reseed) random_.reseed();

  sprites_[0] = Sprite{};
  sprites_[0].kind = kLongNeck;
  sprites_[0].dir = Dir::Right;
  sprites_[1] = Sprite{};
  sprites_[1].kind = kEggs;
  sprites_[1].dir = Dir::Left;
  for (int i = 0; i < 2; ++i) ShowCell(sprites_[i]);

  for (int i = 2; i <= 3; ++i) {
    Sprite& s = sprites_[i];
    s = Sprite{};
    // Each walker slot takes one draw; a value above 2 is clamped to the stegosaur, and a second
    // T-Rex becomes a raptor.
    int kind = IntOfDraw(random_.rnd(), 3);
    if (kind > 2) kind = 2;
    if (kind == kTRex && tRexDrawn) kind = kRaptor;
    if (kind == kTRex) tRexDrawn = true;
    s.kind = kind;
    s.dir = Dir::Right;
    ShowCell(s);
  }

  turnMargin = 60 * screen_.twipsPerPixelX;

  // Each lane lies 1.08 of the lane above's cell height lower: at 640x480, 960 + floor(1515 x
  // 1.08) = 2596, then 4102 and 5641. Taller than 8500 twips, the eggs sit 1.5 long-neck heights
  // below 960 and the walkers move to the bottom, the last flush with it and the other its own
  // height plus 1000 twips higher.
  int h[4];
  for (int k = 0; k < 4; ++k) h[k] = CellHeightTwips(sprites_[k].kind);
  sprites_[0].y = 960;
  for (int k = 1; k <= 3; ++k) sprites_[k].y = sprites_[k - 1].y + Fraction{h[k - 1], 108, 100}.Floor();
  if (screen_.height > 8500) {
    sprites_[1].y = 960 + Fraction{h[0], 3, 2}.Floor();
    sprites_[3].y = screen_.height - h[3];
    sprites_[2].y = screen_.height - h[3] - h[2] - 1000;
  }

  const int w = screen_.width;
  sprites_[0].x = Fraction{w, 1, 2}.Floor();
  // The long-neck starts mid-screen; sprites 1 to 3 take one draw each, after the two kind draws.
  for (int i = 1; i <= 3; ++i) sprites_[i].x = IntOfDraw(random_.rnd(), w);

  for (Sprite& s : sprites_) {
    // Dir::Right walks leftwards and so gets a negative step; images stay invisible until the
    // first StepScene.
    s.speed = s.dir == Dir::Right ? -KindStep(s.kind) : KindStep(s.kind);
    MoveImage(s);
  }
  return interval;
}

// Tick 0 steps every kind, since it is divisible by both 3 and 12. If the callback returns false,
// that sprite stays hidden though stepped, and later sprites are neither stepped nor shown.
void DinoScene::StepScene(int tick, const std::function<bool(int)>& afterSprite) {
  for (int i = 0; i <= 3; ++i) {
    Sprite& s = sprites_[i];
    switch (s.kind) {
      case kTRex:
        StepTRex(s);
        break;
      case kRaptor:
        StepWalker(s);
        break;
      case kStegosaur:
        if (tick % 3 == 0) StepWalker(s);
        break;
      case kLongNeck:
        if (tick % 3 == 0) StepLongNeck(s);
        break;
      case kEggs:
        StepEggs(s, tick);
        break;
    }
    if (afterSprite && !afterSprite(i)) return;
    sprites_[i].image.visible = true;
  }
  for (Sprite& s : sprites_) s.image.visible = true;
}

// The right edge, 1.05 widths (10080 at 640 px), is tested whatever the direction. The new cell
// comes after the step's ShowCell, so it is first seen through the next increment: leftCell 3
// makes a walker's next Left step land on 4.
void DinoScene::TurnAtEdges(Sprite& s, Fraction leftEdge, int rightCell, int leftCell) {
  if (s.x >= Fraction{screen_.width, 105, 100}) {
    s.speed = -s.speed;
    s.dir = Dir::Right;
    s.cell = rightCell;
  } else if (s.x <= leftEdge) {
    s.speed = -s.speed;
    s.dir = Dir::Left;
    s.cell = leftCell;
  }
}

// The stop band is strictly between 0.62 and 0.65 of the width and only counts while walking
// leftwards; cell 3 makes the first roaring step show 4. After 30 stopped steps it jumps on by
// floor(0.03 w): at 640 px, 6185 - 288 = 5897 lies below the band's 5952, so that crossing has no
// second stop.
void DinoScene::StepTRex(Sprite& s) {
  const int w = screen_.width;
  if (s.dir == Dir::Right && !tRexStop && s.x > Fraction{w, 62, 100} && s.x < Fraction{w, 65, 100}) {
    tRexStop = true;
    s.cell = 3;
  }
  if (!tRexStop && s.dir == Dir::Right) {
    if (++s.cell == 4) s.cell = 0;
  } else if (!tRexStop) {
    if (++s.cell == 11) s.cell = 8;
  } else {
    ++tRexStopSteps;
    if (++s.cell == 8) s.cell = 4;
  }
  ShowCell(s);
  if (!tRexStop) s.x += s.speed;
  TurnAtEdges(s, Fraction{w, -3, 10}, 1, 7);
  if (tRexStopSteps == 30) {
    tRexStop = false;
    s.x -= Fraction{w, 3, 100}.Floor();
    tRexStopSteps = 0;
    s.cell = 0;
  }
  if (!tRexStop) MoveImage(s);
}

// Leftward walking uses cells 0-3 and rightward 4-6; the turn cells 1 and 3 make the next
// increment land on 2 or 4.
void DinoScene::StepWalker(Sprite& s) {
  const int w = screen_.width;
  if (s.dir == Dir::Right) {
    if (++s.cell == 4) s.cell = 0;
  } else {
    if (++s.cell == 7) s.cell = 4;
  }
  ShowCell(s);
  s.x += s.speed;
  TurnAtEdges(s, Fraction{w, -3, 10}, 1, 3);
  MoveImage(s);
}

// Walking leftwards, it stops once x is at or left of 60 + floor(1575 x 0.99) = 1619, tested
// before the move, so it stays where the last step left it. Cell 3 starts feeding on 4-5; after 30
// steps it walks back on cells 2-3 with its speed reversed. Its left edge is -1.2 turnMargin.
void DinoScene::StepLongNeck(Sprite& s) {
  const saver::StaticImage tree = TreeImage();
  if (s.x <= tree.left + Fraction{tree.width, 99, 100}.Floor() && !treeStop && s.dir == Dir::Right) {
    treeStop = true;
    s.cell = 3;
  }
  if (!treeStop && s.dir == Dir::Right) {
    if (++s.cell == 2) s.cell = 0;
  } else if (!treeStop) {
    if (++s.cell == 4) s.cell = 2;
  } else {
    ++treeStopSteps;
    if (++s.cell == 6) s.cell = 4;
  }
  ShowCell(s);
  if (!treeStop) s.x += s.speed;
  TurnAtEdges(s, Fraction{turnMargin, -12, 10}, 1, 1);
  if (!treeStop) MoveImage(s);
  if (treeStopSteps == 30) {
    s.dir = Dir::Left;
    treeStop = false;
    treeStopSteps = 0;
    s.cell = 2;
    s.speed = -s.speed;
  }
}

// Egg cells 0-4 advance once per 12 ticks; from cell 5 the hatchlings step every tick, cycling 5-7
// and moving by the speed. Reaching cell 4 sets eggsHatched, so that same step goes on to 5 and
// moves. Past 1.05 widths a new clutch starts at cell 0 at a random x in the same lane, moved at
// once since the final MoveImage only runs when hatched.
void DinoScene::StepEggs(Sprite& s, int tick) {
  const int w = screen_.width;
  eggPeriod = s.cell < 5 ? 12 : 1;
  if (tick % eggPeriod != 0) return;
  if (s.cell == 4) eggsHatched = true;
  if (!eggsHatched) {
    ++s.cell;
  } else {
    if (++s.cell == 8) s.cell = 5;
    s.x += s.speed;
  }
  if (s.x >= Fraction{w, 105, 100}) {
    s.cell = 0;
    eggsHatched = false;
    // Int(Rnd * w - 0.2), that is Int((Int(Rnd * 5w) - 1) / 5).
    s.x = Fraction{IntOfDraw(random_.rnd(), 5 * w) - 1, 1, 5}.Floor();
    MoveImage(s);
  }
  ShowCell(s);
  if (eggsHatched) MoveImage(s);
}

}  // namespace fernwood
