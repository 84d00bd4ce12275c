/*
 * Checks the dinosaur scene model without drawing. It covers the sheet and tree geometry and the
 * lanes, places, speeds and interval that InitScene sets. It also checks how StepScene moves each
 * kind through edge turns, the T-Rex's roar, the long-neck's feeding and the eggs' hatching. Build
 * feeds a scripted list of draws, so kinds and places are fixed. Most tests then set a sprite's x
 * by hand and check cells and places step by step, with numbers worked at 640x480 and 15 twips per
 * pixel, 9600 twips wide.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "fernwood/dino_scene.h"
#include "savertest/scene_random.h"

using namespace fernwood;
using saver::ScreenInfo;
using scenetest::ListRandom;
using scenetest::Screen;

namespace {

// A scene with the two random slots drawn from kinds a and b and the walkers' places x1..x3 as
// fractions of the width.
struct Built {
  ListRandom rnd;
  std::unique_ptr<DinoScene> scene;
  int interval = 0;
};
// Draws are used in order: the kind of sprite 2, the kind of sprite 3, then x for the eggs and the
// two walkers; the long-neck takes none. Values pushed onto rnd.values later feed later draws.
Built Build(const ScreenInfo& s, double kindA, double kindB, int speed = 1, double x1 = 0.5, double x2 = 0.25,
            double x3 = 0.75) {
  Built b;
  *b.rnd.values = {kindA, kindB, x1, x2, x3};
  b.scene = std::make_unique<DinoScene>(b.rnd.gen());
  b.interval = b.scene->InitScene(s, speed, 3);
  return b;
}
// With three kinds, these draws give kinds 0, 1 and 2, as AtMostOneTRex and the init cases
// confirm.
constexpr double kRaptorDraw = 0.4, kStegoDraw = 0.7, kTRexDraw = 0.1;
}  // namespace

TEST(FernwoodScene, SheetsHaveTheirSizesAndCells) {
  auto sheets = DinoSheets();
  ASSERT_EQ(sheets.size(), 5u);
  struct Expect { int rows, cols, w, h, cellW, cellH; };
  // A cell is the sheet size floored per column and row, e.g. 829 / 4 = 207 and 357 / 3 = 119; the
  // first index past the last cell gives a zero-width cell.
  const Expect e[] = {{3, 4, 829, 357, 207, 119}, {2, 4, 786, 190, 196, 95}, {2, 4, 679, 184, 169, 92},
                      {3, 2, 542, 303, 271, 101}, {2, 4, 591, 187, 147, 93}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(sheets[k].rows, e[k].rows);
    EXPECT_EQ(sheets[k].cols, e[k].cols);
    EXPECT_EQ(sheets[k].widthPx, e[k].w);
    EXPECT_EQ(sheets[k].heightPx, e[k].h);
    for (int c = 0; c < e[k].rows * e[k].cols; ++c) {
      saver::CellRect r = saver::CellOf(sheets[k], c);
      EXPECT_EQ(r.w, e[k].cellW);
      EXPECT_EQ(r.h, e[k].cellH);
      EXPECT_EQ(r.x, (c % e[k].cols) * e[k].cellW);  // row by row from the top left
      EXPECT_EQ(r.y, (c / e[k].cols) * e[k].cellH);
      EXPECT_LE(r.x + r.w, e[k].w);
      EXPECT_LE(r.y + r.h, e[k].h);
    }
    EXPECT_EQ(saver::CellOf(sheets[k], e[k].rows * e[k].cols).w, 0);
  }
  saver::StaticImage tree = TreeImage();
  EXPECT_EQ(tree.left, 60);
  EXPECT_EQ(tree.top, 600);
  EXPECT_EQ(tree.width, 1575);
  EXPECT_EQ(tree.height, 1950);
}

TEST(FernwoodScene, InitLanesPlacesAndSpeeds) {
  struct Case {
    const char* what;
    ScreenInfo screen;
    double kindA, kindB;
    int kinds[4], y[4], x[4];
  };
  // Heights are cell pixels times twips per pixel: long-neck 101, eggs 93, raptor 95, T-Rex 119,
  // stegosaur 92. At 800x600 the eggs sit at 960 + floor(1515 x 1.5) = 3232. The 120 dpi case is
  // 12 twips per pixel: 640 x 12 / 2 = 3840, and 1212 x 1.08 floors to 1308.
  const Case cases[] = {
      // 640x480: lanes follow each other downward from 960 (cell heights 1515, 1395, 1425 twips).
      {"640x480", Screen(640, 480), kRaptorDraw, kStegoDraw,
       {kLongNeck, kEggs, kRaptor, kStegosaur}, {960, 2596, 4102, 5641}, {4800, 4800, 2400, 7200}},
      // 800x600: taller than 8500 twips, the walkers use the bottom of the screen.
      {"800x600", Screen(800, 600), kRaptorDraw, kStegoDraw,
       {kLongNeck, kEggs, kRaptor, kStegosaur}, {960, 3232, 9000 - 1380 - 1425 - 1000, 9000 - 1380},
       {6000, 6000, 3000, 9000}},
      {"1920x1080 with a T-Rex", Screen(1920, 1080), kTRexDraw, kRaptorDraw,
       {kLongNeck, kEggs, kTRex, kRaptor}, {960, 3232, 16200 - 1425 - 1785 - 1000, 16200 - 1425},
       {14400, 14400, 7200, 21600}},
      {"120 dpi 640x480", Screen(640, 480, 12), kStegoDraw, kStegoDraw,
       {kLongNeck, kEggs, kStegosaur, kStegosaur}, {960, 960 + 1308, 2268 + 1205, 3473 + 1192},
       {3840, 3840, 1920, 5760}},
  };
  for (const Case& c : cases) {
    Built b = Build(c.screen, c.kindA, c.kindB);
    EXPECT_EQ(b.scene->spriteCount, 3);
    EXPECT_EQ(b.scene->turnMargin, 60 * c.screen.twipsPerPixelX) << c.what;
    // InitScene reseeds once.
    EXPECT_EQ(*b.rnd.reseeds, 1) << c.what;
    for (int i = 0; i < 4; ++i) {
      const Sprite& s = b.scene->sprite(i);
      EXPECT_EQ(s.kind, c.kinds[i]) << c.what << " sprite " << i;
      EXPECT_EQ(s.y, c.y[i]) << c.what << " sprite " << i;
      EXPECT_EQ(s.x, c.x[i]) << c.what << " sprite " << i;
      EXPECT_EQ(s.cell, 0);
      // The eggs start walking rightwards, so only they have a positive speed.
      EXPECT_EQ(s.speed, i == 1 ? 275 : -KindStep(s.kind)) << c.what << " sprite " << i;
      EXPECT_EQ(s.image.left, s.x);
      EXPECT_EQ(s.image.top, s.y);
      EXPECT_FALSE(s.image.visible);  // shown by the first step
    }
  }
}

TEST(FernwoodScene, TimerIntervalFollowsTheSpeed) {
  for (int speed : {1, 5, 10}) EXPECT_EQ(Build(Screen(640, 480), 0.4, 0.4, speed).interval, speed * 20);
}

TEST(FernwoodScene, AtMostOneTRex) {
  Built b = Build(Screen(640, 480), kTRexDraw, kTRexDraw);
  EXPECT_EQ(b.scene->sprite(2).kind, kTRex);
  EXPECT_EQ(b.scene->sprite(3).kind, kRaptor);
  EXPECT_TRUE(b.scene->tRexDrawn);
  // 0.9999 picks a stegosaur, so the later T-Rex draw is kept, in sprite 3.
  Built c = Build(Screen(640, 480), 0.9999, 0.0);
  EXPECT_EQ(c.scene->sprite(2).kind, kStegosaur);
  EXPECT_EQ(c.scene->sprite(3).kind, kTRex);
}

TEST(FernwoodScene, FirstStepAdvancesEveryKindAndShowsAll) {
  Built b = Build(Screen(640, 480), kRaptorDraw, kStegoDraw);
  std::vector<int> order;
  b.scene->StepScene(0, [&](int i) {
    order.push_back(i);
    EXPECT_FALSE(b.scene->sprite(i).image.visible);  // shown after the yield
    return true;
  });
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
  // Long-neck 4800 - 45, eggs unmoved because unhatched eggs only change cell, raptor 2400 - 185,
  // stegosaur 7200 - 55.
  const int cells[] = {1, 1, 1, 1}, xs[] = {4755, 4800, 2215, 7145};
  for (int i = 0; i < 4; ++i) {
    const Sprite& s = b.scene->sprite(i);
    EXPECT_EQ(s.cell, cells[i]) << i;
    EXPECT_EQ(s.x, xs[i]) << i;
    EXPECT_EQ(s.image.cell, cells[i]) << i;
    EXPECT_EQ(s.image.left, xs[i]) << i;
    EXPECT_TRUE(s.image.visible) << i;
  }
}

TEST(FernwoodScene, AStepStopsWhenTheProgramEndsInsideIt) {
  Built b = Build(Screen(640, 480), kRaptorDraw, kStegoDraw);
  // False for sprite 1: sprite 0 is shown, sprite 1 is stepped but hidden, sprites 2 and 3 are
  // untouched.
  b.scene->StepScene(0, [](int i) { return i < 1; });
  EXPECT_TRUE(b.scene->sprite(0).image.visible);
  EXPECT_FALSE(b.scene->sprite(1).image.visible);
  EXPECT_EQ(b.scene->sprite(2).cell, 0);  // not stepped
}

TEST(FernwoodScene, WalkerTurnsAtBothEdges) {
  // 640 wide: turns at x >= 10080 and x <= -2880.
  Built b = Build(Screen(640, 480), kRaptorDraw, kStegoDraw);
  Sprite& r = b.scene->sprite(2);
  r.x = -2600;
  struct Row { int tick, cell, x, imageCell, imageX; Dir dir; };
  // Tick 2 reaches -2970, past -2880, so speed and direction flip and the cell becomes 3 after the
  // image took 2.
  const Row rows[] = {
      {1, 1, -2785, 1, -2785, Dir::Right},
      {2, 3, -2970, 2, -2970, Dir::Left},   // turned: the speed is +185 from now on
      {3, 4, -2785, 4, -2785, Dir::Left},   // first right-walking cell on the next step
      {4, 5, -2600, 5, -2600, Dir::Left},
      {5, 6, -2415, 6, -2415, Dir::Left},
      {6, 4, -2230, 4, -2230, Dir::Left},   // cells 4-6
  };
  for (const Row& row : rows) {
    b.scene->StepScene(row.tick, nullptr);
    EXPECT_EQ(r.cell, row.cell) << row.tick;
    EXPECT_EQ(r.x, row.x) << row.tick;
    EXPECT_EQ(r.image.cell, row.imageCell) << row.tick;
    EXPECT_EQ(r.image.left, row.imageX) << row.tick;
    EXPECT_EQ(r.dir, row.dir) << row.tick;
  }
  // The raptor walks rightwards at +185 here: 10185 passes 10080, so it turns to Dir::Right at
  // -185, and its turn cell 1 shows as 2 on the next step.
  r.x = 10000;  // walking right, about to turn at the right edge
  b.scene->StepScene(1, nullptr);
  EXPECT_EQ(r.x, 10185);
  EXPECT_EQ(r.dir, Dir::Right);
  EXPECT_EQ(r.cell, 1);
  EXPECT_EQ(r.speed, -185);
  b.scene->StepScene(2, nullptr);
  EXPECT_EQ(r.image.cell, 2);
  EXPECT_EQ(r.x, 10000);
}

TEST(FernwoodScene, StegosaurAndLongNeckMoveEveryThirdTick) {
  Built b = Build(Screen(640, 480), kStegoDraw, kStegoDraw);
  // Ticks 1 to 12 hold four multiples of 3, so tick / 3 counts the moves made so far.
  int x2 = b.scene->sprite(2).x, x0 = b.scene->sprite(0).x;
  for (int tick = 1; tick <= 12; ++tick) {
    b.scene->StepScene(tick, nullptr);
    int moves = tick / 3;
    EXPECT_EQ(b.scene->sprite(2).x, x2 - 55 * moves) << tick;
    EXPECT_EQ(b.scene->sprite(0).x, x0 - 45 * moves) << tick;
  }
}

TEST(FernwoodScene, TRexStandsOncePerCrossingRightToLeft) {
  // 640 wide: the stop band is strictly between 5952 and 6240.
  Built b = Build(Screen(640, 480), kTRexDraw, kRaptorDraw);
  Sprite& t = b.scene->sprite(2);
  ASSERT_EQ(t.kind, kTRex);
  // 6300 is just above the band; the first step brings it to 6185, inside it, and the next stops
  // it where it is.
  t.x = 6300;
  b.scene->StepScene(1, nullptr);
  EXPECT_FALSE(b.scene->tRexStop);
  EXPECT_EQ(t.x, 6185);
  EXPECT_EQ(t.image.cell, 1);
  // Steps 1 to 29 keep x; the 30th ends the stop and jumps floor(0.03 x 9600) = 288 left, shown at
  // once.
  for (int k = 1; k <= 30; ++k) {
    b.scene->StepScene(1, nullptr);
    if (k < 30) {
      EXPECT_TRUE(b.scene->tRexStop) << k;
      EXPECT_EQ(b.scene->tRexStopSteps, k);
      EXPECT_EQ(t.x, 6185);
    }
    EXPECT_EQ(t.image.cell, 4 + (k - 1) % 4) << k;  // roaring, cells 4-7
    EXPECT_EQ(t.image.left, k < 30 ? 6185 : 6185 - 288) << k;
  }
  EXPECT_FALSE(b.scene->tRexStop);
  EXPECT_EQ(t.x, 6185 - 288);  // on by 3 % of the width at once
  EXPECT_EQ(t.cell, 0);
  b.scene->StepScene(1, nullptr);
  EXPECT_EQ(t.image.cell, 1);
  EXPECT_EQ(t.x, 6185 - 288 - 115);
  // The rest of the crossing: no second stop; then back from the left edge without any stop.
  int stops = 0;
  // Walks to the left edge and back; the loop ends once it walks rightwards past 6300, with no
  // stop because the band only counts while walking leftwards.
  for (int k = 0; k < 400; ++k) {
    b.scene->StepScene(1, nullptr);
    if (b.scene->tRexStop) ++stops;
    if (t.dir == Dir::Left && t.x > 6300) break;
  }
  EXPECT_EQ(stops, 0);
  EXPECT_EQ(t.dir, Dir::Left);
  // Walking right, the T-Rex shows cells 8-10.
  EXPECT_GE(t.image.cell, 8);
  EXPECT_LE(t.image.cell, 10);
}

TEST(FernwoodScene, LongNeckFeedsAtTheTreeAndWalksBack) {
  Built b = Build(Screen(640, 480), kRaptorDraw, kStegoDraw);
  Sprite& n = b.scene->sprite(0);
  int tick = 0, steps = 0;
  // Ticks cycle 1 to 12, so every third StepScene call steps the long-neck.
  auto stepOnce = [&] {  // one long-neck step: the next tick that is a multiple of 3
    do {
      tick = tick % 12 + 1;
      b.scene->StepScene(tick, nullptr);
    } while (tick % 3 != 0);
    ++steps;
  };
  while (!b.scene->treeStop) stepOnce();
  EXPECT_EQ(steps, 72);           // 4800 - 71 * 45 = 1605 is the first place at or left of 1619
  EXPECT_EQ(n.x, 1605);
  EXPECT_EQ(n.image.cell, 4);
  // The first stopped step showed cell 4; later ones alternate 4 and 5 at x 1605, and the 30th
  // turns it.
  for (int k = 2; k <= 29; ++k) {
    stepOnce();
    EXPECT_TRUE(b.scene->treeStop);
    EXPECT_EQ(n.image.cell, 4 + (k - 1) % 2) << k;  // feeding, cells 4-5
    EXPECT_EQ(n.x, 1605);
  }
  stepOnce();  // the 30th step at the tree
  EXPECT_FALSE(b.scene->treeStop);
  EXPECT_EQ(n.dir, Dir::Left);
  EXPECT_EQ(n.speed, 45);
  // Cell 2 set at the turn shows as 3 after the next increment, then 4 wraps to 2.
  stepOnce();
  EXPECT_EQ(n.x, 1650);
  EXPECT_EQ(n.image.cell, 3);
  stepOnce();
  EXPECT_EQ(n.image.cell, 2);  // walking right on cells 2-3
  while (n.dir == Dir::Left) stepOnce();
  EXPECT_GE(n.x, 10080);
  EXPECT_EQ(n.cell, 1);
}

TEST(FernwoodScene, EggsHatchAndHatchlingsRunOff) {
  Built b = Build(Screen(640, 480), kRaptorDraw, kStegoDraw);
  Sprite& e = b.scene->sprite(1);
  // 8000 leaves the hatchlings a few steps before the 10080 edge.
  e.x = 8000;
  b.scene->StepScene(0, nullptr);
  EXPECT_EQ(e.image.cell, 1);  // 0 mod 12 = 0: the eggs step at once
  int tick = 0;
  std::vector<int> cells;
  // Below cell 5 the eggs step only on tick 12 of each 1-12 cycle.
  for (int k = 0; k < 12 * 4; ++k) {
    tick = tick % 12 + 1;
    b.scene->StepScene(tick, nullptr);
    if (tick == 12) cells.push_back(e.image.cell);
  }
  EXPECT_EQ(cells, (std::vector<int>{2, 3, 4, 5}));  // the fourth egg step hatches them
  EXPECT_TRUE(b.scene->eggsHatched);
  EXPECT_EQ(e.x, 8275);
  EXPECT_EQ(e.image.left, 8275);
  // Running: every tick, cells 6, 7, 5, ... and 275 twips each.
  const int expectCells[] = {6, 7, 5, 6, 7};
  for (int k = 0; k < 5; ++k) {
    tick = tick % 12 + 1;
    b.scene->StepScene(tick, nullptr);
    EXPECT_EQ(e.image.cell, expectCells[k]);
    EXPECT_EQ(e.x, 8275 + 275 * (k + 1));
  }
  // 9650 + 275 = 9925, then 10200 >= 10080: a new clutch at Int(0.3 * 9600 - 0.2) = 2879.
  b.rnd.values->push_back(0.3);
  tick = tick % 12 + 1;
  b.scene->StepScene(tick, nullptr);
  EXPECT_EQ(e.x, 9925);
  tick = tick % 12 + 1;
  b.scene->StepScene(tick, nullptr);
  EXPECT_FALSE(b.scene->eggsHatched);
  EXPECT_EQ(e.cell, 0);
  EXPECT_EQ(e.x, 2879);
  EXPECT_EQ(e.image.left, 2879);
  EXPECT_EQ(e.image.cell, 0);
  EXPECT_EQ(e.y, 2596);  // same lane
}

TEST(FernwoodScene, WideScreensPastSixteenBits) {
  // 2560 px at 15 twips: the right turn lies at 40320 twips, beyond a 16-bit place.
  Built b = Build(Screen(2560, 1440), kRaptorDraw, kRaptorDraw);
  Sprite& r = b.scene->sprite(2);
  // A raptor walking rightwards by hand: 40370 passes the 40320 edge and turns, needing more than
  // 16 bits.
  r.x = 40000;
  r.dir = Dir::Left;
  r.speed = 185;
  b.scene->StepScene(1, nullptr);
  EXPECT_EQ(r.x, 40185);
  b.scene->StepScene(1, nullptr);
  EXPECT_EQ(r.x, 40370);
  EXPECT_EQ(r.image.left, 40370);
  EXPECT_EQ(r.dir, Dir::Right);
  b.scene->StepScene(1, nullptr);
  EXPECT_EQ(r.x, 40185);
}
