/*
 * Checks the hot-air scene against hand-worked numbers, mostly at 640x480, where a craft is 1890 x
 * 2160 twips. Build queues one random draw per craft, so InitScene gives each craft a chosen cell
 * in craft order; a test may queue more draws, which the scene then uses for the cells it picks at
 * restarts. Place and ClearOthers set a craft's place and speeds directly. The tests then step the
 * scene with ticks they choose and read its state back through the scene's accessors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "saver/logic.h"
#include "skyfloats/hot_air_scene.h"
#include "savertest/scene_random.h"

using namespace skyfloats;
using saver::ScreenInfo;
using scenetest::ListRandom;
using scenetest::Pick;
using scenetest::Screen;

namespace {
// Holds the list random source beside the scene built from it; values and reseeds are reached
// through pointers, so draws pushed after building still reach the scene, and each reseed the
// scene makes is counted here.
struct Built {
  ListRandom rnd;
  std::unique_ptr<HotAirScene> scene;
  int interval = 0;
};
// The speed setting is always 1, so the returned interval is 25; count goes to InitScene as the
// sprite count, which the scene ignores.
Built Build(const ScreenInfo& s, const std::vector<int>& cells = {0, 1, 2, 3, 4}, int count = 4) {
  Built b;
  for (int c : cells) b.rnd.values->push_back(Pick(c, kCraftCells));
  b.scene = std::make_unique<HotAirScene>(b.rnd.gen());
  b.interval = b.scene->InitScene(s, 1, count);
  return b;
}
// Puts craft i at (x, y) with the given drift and rise.
void Place(HotAirScene& s, int i, int x, int y, int vx = 0, int vy = kRiseDrifting) {
  // Only the place and speeds change: the image's left and top follow at the craft's next step,
  // and vy here is the rise that next step uses.
  Craft& c = s.craft(i);
  c.x = x;
  c.y = y;
  c.vx = vx;
  c.vy = vy;
}
// Moves every craft but `keep` far below the screen, out of the way.
void ClearOthers(HotAirScene& s, std::initializer_list<int> keep) {
  for (int i = 0; i < kCraft; ++i) {
    bool kept = false;
    for (int k : keep) kept = kept || k == i;
    // Three screen heights down, these craft stay far below the drift height and out of height
    // overlap with any craft near the screen, so none of them makes a tested craft wait.
    if (!kept) Place(s, i, s.craft(i).startX, s.screen().height * 3, 0, kRise);
  }
}
}  // namespace

TEST(SkyfloatsScene, SheetsHaveTheirSizesAndCells) {
  auto sheets = HotAirSheets();
  ASSERT_EQ(sheets.size(), 2u);
  struct Expect { int rows, cols, w, h, cellW, cellH; };
  // Cell sizes are the sheet size divided by columns and rows: 630 / 5 = 126, 289 / 2 = 144 with
  // the half dropped, and the cloud's 288 / 3 = 96.
  const Expect e[] = {{2, 5, 630, 289, 126, 144}, {3, 1, 238, 288, 238, 96}};
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(sheets[k].rows, e[k].rows);
    EXPECT_EQ(sheets[k].cols, e[k].cols);
    EXPECT_EQ(sheets[k].widthPx, e[k].w);
    EXPECT_EQ(sheets[k].heightPx, e[k].h);
    // Cells run along a row first: cell 7 of the craft sheet is column 7 % 5 = 2, row 7 / 5 = 1,
    // at x 252, y 144.
    for (int c = 0; c < e[k].rows * e[k].cols; ++c) {
      saver::CellRect r = saver::CellOf(sheets[k], c);
      EXPECT_EQ(r.w, e[k].cellW);
      EXPECT_EQ(r.h, e[k].cellH);
      EXPECT_EQ(r.x, (c % e[k].cols) * e[k].cellW);
      EXPECT_EQ(r.y, (c / e[k].cols) * e[k].cellH);
    }
  }
}

TEST(SkyfloatsScene, InitPlacesTheCraftSideBySideBelowTheScreen) {
  struct Case {
    const char* what;
    ScreenInfo screen;
    int craftW, craftH, cloudW, cloudH;
    int startX[kCraft + 1], y[kCraft + 1];
  };
  // At 640x480, start places step by floor(1.1 x 1890) = 2079, and the depths add the floor of 0,
  // 1.5, 1, 2, 0.8 and 1.2 times 2160 to the height 7200, so craft 4 starts at 7200 + 1728 = 8928.
  // At 12 twips a pixel the craft is 1512 wide and the step is floor(1663.2) = 1663.
  const Case cases[] = {
      {"640x480", Screen(640, 480), 1890, 2160, 3570, 1440,
       {0, 2079, 4158, 6237, 8316, 10395}, {7200, 10440, 9360, 11520, 8928, 9792}},
      {"1920x1080", Screen(1920, 1080), 1890, 2160, 3570, 1440,
       {0, 2079, 4158, 6237, 8316, 10395}, {16200, 19440, 18360, 20520, 17928, 18792}},
      {"120 dpi 1024x768", Screen(1024, 768, 12), 1512, 1728, 2856, 1152,
       {0, 1663, 3326, 4989, 6652, 8315}, {9216, 11808, 10944, 12672, 10598, 11289}},
  };
  for (const Case& c : cases) {
    // The five queued draws pick cells 7, 0, 3, 5 and 6 for craft 0 to 4 in turn.
    Built b = Build(c.screen, {7, 0, 3, 5, 6});
    const HotAirScene& s = *b.scene;
    EXPECT_EQ(b.interval, 25) << c.what;
    // InitScene makes no reseed; only steps do.
    EXPECT_EQ(*b.rnd.reseeds, 0) << c.what;
    EXPECT_EQ(s.craftWidth(), c.craftW) << c.what;
    EXPECT_EQ(s.craftHeight(), c.craftH) << c.what;
    EXPECT_EQ(s.cloudWidth(), c.cloudW) << c.what;
    EXPECT_EQ(s.cloudHeight(), c.cloudH) << c.what;
    const int cells[] = {7, 0, 3, 5, 6};
    for (int i = 0; i < kCraft; ++i) {
      const Craft& cr = s.craft(i);
      EXPECT_EQ(cr.startX, c.startX[i]) << c.what << " craft " << i;
      EXPECT_EQ(cr.x, c.startX[i]) << c.what << " craft " << i;
      EXPECT_EQ(cr.y, c.y[i]) << c.what << " craft " << i;
      EXPECT_EQ(cr.vx, 0);
      EXPECT_EQ(cr.vy, 15);
      EXPECT_EQ(cr.image.sheet, 0);
      EXPECT_EQ(cr.image.cell, cells[i]);
      EXPECT_TRUE(cr.image.visible);
    }
    // The unused sixth place follows the same rules: one start step past craft 4, at depth 1.2.
    EXPECT_EQ(s.spareStartX, c.startX[kCraft]) << c.what;
    EXPECT_EQ(s.spareY, c.y[kCraft]) << c.what;
    saver::SpriteImage cloud = s.Image(kCloudImage);
    EXPECT_EQ(cloud.sheet, 1);
    EXPECT_EQ(cloud.cell, 0);
    EXPECT_EQ(cloud.left, 30);
    EXPECT_EQ(cloud.top, 900);
    EXPECT_TRUE(cloud.visible);
  }
}

TEST(SkyfloatsScene, AlwaysFiveCraft) {
  // Counts below, at and above five all give the same five visible craft.
  for (int count : {0, 4, 5, 6}) {
    Built b = Build(Screen(640, 480), {0, 1, 2, 3, 4}, count);
    EXPECT_EQ(b.scene->ImageCount(), kCraft + 1);
    for (int i = 0; i < kCraft; ++i) EXPECT_TRUE(b.scene->Image(i).visible) << count << " craft " << i;
    b.scene->StepScene(0, nullptr);
    // Craft 4 rises from its start depth 8928 by the first rise of 15, whatever the count.
    EXPECT_EQ(b.scene->craft(4).y, 8928 - 15) << count;
  }
}

TEST(SkyfloatsScene, FirstStepsFollowTheRules) {
  // Places after n steps (ticks 0, 1, 2, ..., 30, 1, ...), worked out apart from the scene.
  struct Snap { int step; int x[kCraft], y[kCraft], vx[kCraft], vy[kCraft]; int cloud; };
  struct Case { const char* what; ScreenInfo screen; std::vector<Snap> snaps; };
  // The later snapshots include craft that have drifted, waited and restarted, as vx of 60 and vy
  // of 25 or 14 show.
  const Case cases[] = {
      {"640x480", Screen(640, 480),
       {{1, {0, 2079, 4158, 6237, 8316}, {7185, 10425, 9345, 11505, 8913}, {0, 0, 0, 0, 0}, {15, 15, 15, 15, 15}, 1},
        {2, {0, 2079, 4158, 6237, 8316}, {7170, 10410, 9330, 11490, 8898}, {0, 0, 0, 0, 0}, {15, 15, 15, 15, 15}, 1},
        {300, {5040, 2079, 4158, 6237, 8316}, {1870, 5940, 4860, 7020, 4428}, {60, 0, 0, 0, 0}, {25, 15, 15, 15, 15}, 2},
        {600, {0, 8139, 4158, 10137, 8316}, {4736, -230, 5772, 1570, 4400}, {0, 60, 0, 60, 0}, {14, 25, 14, 25, 14}, 1},
        {1200, {3240, 2079, 9018, 6237, 8316}, {2627, 5464, 1777, 4876, 4400}, {60, 0, 60, 0, 0}, {25, 14, 25, 14, 14},
         2}}},
      {"1920x1080", Screen(1920, 1080),
       {{1, {0, 2079, 4158, 6237, 8316}, {16185, 19425, 18345, 20505, 17913}, {0, 0, 0, 0, 0}, {15, 15, 15, 15, 15}, 1},
        {600, {6840, 2079, 4158, 6237, 8316}, {6070, 10440, 9360, 11520, 8928}, {60, 0, 0, 0, 0}, {25, 15, 15, 15, 15}, 1},
        {1200, {0, 2079, 4158, 6237, 8316}, {12420, 15444, 14436, 16172, 13260}, {0, 0, 0, 0, 0}, {14, 14, 14, 14, 14},
         2}}},
  };
  // Each case builds a fresh scene and steps it on from one snapshot to the next, so the step
  // numbers are totals from the start.
  for (const Case& c : cases) {
    Built b = Build(c.screen);
    int tick = 0, step = 0;
    for (const Snap& snap : c.snaps) {
      while (step < snap.step) {
        b.scene->StepScene(tick, nullptr);
        tick = saver::NextTick(tick, 31);
        ++step;
      }
      for (int i = 0; i < kCraft; ++i) {
        const Craft& cr = b.scene->craft(i);
        EXPECT_EQ(cr.x, snap.x[i]) << c.what << " step " << step << " craft " << i;
        EXPECT_EQ(cr.y, snap.y[i]) << c.what << " step " << step << " craft " << i;
        EXPECT_EQ(cr.vx, snap.vx[i]) << c.what << " step " << step << " craft " << i;
        EXPECT_EQ(cr.vy, snap.vy[i]) << c.what << " step " << step << " craft " << i;
        EXPECT_EQ(cr.image.left, cr.x);
        EXPECT_EQ(cr.image.top, cr.y);
      }
      EXPECT_EQ(b.scene->cloudFrame, snap.cloud) << c.what << " step " << step;
    }
    EXPECT_EQ(*b.rnd.reseeds, step) << c.what;  // every step re-seeds
  }
}

TEST(SkyfloatsScene, CloudBlowsInThreeFramesOneChangeEverySixTicks) {
  Built b = Build(Screen(640, 480));
  // Ticks 0 (the first step), then 1..30 and 1..12 of the next cycle.
  std::vector<int> ticks{0};
  for (int t = 1; t <= 30; ++t) ticks.push_back(t);
  for (int t = 1; t <= 12; ++t) ticks.push_back(t);
  std::vector<int> frames;
  // Each step must copy the frame into the cloud image's cell.
  for (int t : ticks) {
    b.scene->StepScene(t, nullptr);
    EXPECT_EQ(b.scene->Image(kCloudImage).cell, b.scene->cloudFrame);
    frames.push_back(b.scene->cloudFrame);
  }
  // The frame goes up by one on every tick that is a multiple of six, 0 included, and wraps from 2
  // to 0, so ticks 0, 6, 12, 18, 24 and 30 give 1, 2, 0, 1, 2, 0.
  const std::vector<int> expect = {1,                                            // tick 0 already blows
                                   1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0,  // ticks 1-15
                                   0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 0,  // ticks 16-30
                                   0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2};          // ticks 1-12
  EXPECT_EQ(frames, expect);
  saver::SpriteImage cloud = b.scene->Image(kCloudImage);
  EXPECT_EQ(cloud.left, 30);
  EXPECT_EQ(cloud.top, 900);
}

TEST(SkyfloatsScene, DriftStartsAboveFiftyFivePercent) {
  // 55 % of the height as an integer: 3960 at 640x480, 8448 at 1280x1024, 8910 at 1920x1080.
  struct Case { ScreenInfo screen; int edge; };
  for (Case c : {Case{Screen(640, 480), 3960}, Case{Screen(1280, 1024), 8448}, Case{Screen(1920, 1080), 8910}}) {
    for (int above : {0, 1}) {
      Built b = Build(c.screen);
      HotAirScene& s = *b.scene;
      ClearOthers(s, {2});
      // One rise of 15 brings the top to the edge or to one twip above it; the test is strict, so
      // only a top above the edge starts the drift. x 4158 lies right of the cloud's right edge
      // 3600, so the hold under the cloud never applies.
      Place(s, 2, 4158, c.edge - above + kRise, 0, kRise);  // its top reaches the edge (or one twip higher)
      s.StepScene(1, nullptr);
      const Craft& cr = s.craft(2);
      EXPECT_EQ(cr.y, c.edge - above) << c.edge;
      // The drift and the new rise of 25 are both set in the step that crosses the edge, but only
      // the drift moves the craft in that step; the 25 applies from the next one.
      EXPECT_EQ(cr.vx, above ? kDrift : 0) << c.edge << " above " << above;
      EXPECT_EQ(cr.vy, above ? kRiseDrifting : kRise) << c.edge << " above " << above;
      EXPECT_EQ(cr.x, above ? 4158 + 60 : 4158) << c.edge << " above " << above;
    }
  }
}

TEST(SkyfloatsScene, ACraftWaitsOnlyForOneJustAheadOfIt) {
  // 640x480: a craft is 1890 x 2160 twips; 1.05 of them are 1984 and 2268.
  struct Case {
    const char* what;
    int xi, yi, xj, yj;
    bool iWaits, jWaits;
  };
  // Height overlap is lopsided: j may be up to 1.05 heights (2268) above i but less than one
  // height (2160) below it, and sideways j must lie to the right by less than 1984 twips.
  const Case cases[] = {
      {"j just ahead, level", 3000, 3000, 4983, 3000, true, false},
      {"j 1.05 widths ahead", 3000, 3000, 4984, 3000, false, false},
      {"j one twip ahead", 3000, 3000, 3001, 3000, true, false},
      {"j behind, level", 3000, 3000, 2500, 3000, false, true},
      {"j far behind", 9000, 3000, 0, 3000, false, false},
      {"same place: the higher number waits", 3000, 3000, 3000, 3000, false, true},
      {"j higher, touching 1.05 heights", 3000, 3000, 3500, 3000 - 2268, false, false},
      {"j higher, overlapping", 3000, 3000, 3500, 3000 - 2267, true, false},
      {"j lower, overlapping", 3000, 3000, 3500, 3000 + 2159, true, false},
      {"j lower, below i", 3000, 3000, 3500, 3000 + 2160, false, false},
  };
  for (const Case& c : cases) {
    Built b = Build(Screen(640, 480));
    Place(*b.scene, 1, c.xi, c.yi);
    Place(*b.scene, 3, c.xj, c.yj);
    // Both directions are checked, since being ahead is not symmetric.
    EXPECT_EQ(b.scene->WaitsFor(1, 3), c.iWaits) << c.what;
    EXPECT_EQ(b.scene->WaitsFor(3, 1), c.jWaits) << c.what;
  }
}

TEST(SkyfloatsScene, OfTwoSideBySideTheOneAheadDrifts) {
  // Craft 1 at x 4299 and craft 3 at 6237 overlap in height: craft 3 lies less than 1.05 widths to
  // the right of craft 1, so craft 1 waits (and keeps rising); craft 3 drifts on.
  Built b = Build(Screen(640, 480));
  HotAirScene& s = *b.scene;
  ClearOthers(s, {1, 3});
  Place(s, 1, 4299, 3000);
  Place(s, 3, 6237, 3100);
  // Craft 1 steps first and measures craft 3 before craft 3 has moved: the gap of 6237 - 4299 =
  // 1938 is under 1984, so craft 1 keeps vx 0 while still rising to 3000 - 25 = 2975.
  s.StepScene(1, nullptr);
  EXPECT_EQ(s.craft(1).vx, 0);
  EXPECT_EQ(s.craft(1).x, 4299);
  EXPECT_EQ(s.craft(1).y, 2975);
  EXPECT_EQ(s.craft(3).vx, 60);
  EXPECT_EQ(s.craft(3).x, 6297);
  EXPECT_EQ(s.craft(3).y, 3075);
  // Once the one ahead is 1.05 widths away, the other drifts again.
  for (int n = 0; n < 40; ++n) s.StepScene(2, nullptr);
  EXPECT_EQ(s.craft(1).vx, 60);
  // After craft 3's first drift the gap is 1998, so craft 1 drifts again on the next step. The
  // 60-twip slack is one drift, because in each step craft 1 judges the gap before craft 3 moves.
  EXPECT_GE(s.craft(3).x - s.craft(1).x, 1984 - 60);
}

TEST(SkyfloatsScene, UnderTheCloudACraftHoldsItsHeight) {
  // 640x480: the cloud's bottom is 900 + 1440 = 2340, its right edge 30 + 3570 = 3600.
  Built b = Build(Screen(640, 480));
  HotAirScene& s = *b.scene;
  ClearOthers(s, {0});
  // Rising 25 from 2365 reaches the cloud's bottom 2340 exactly, which counts as under the cloud,
  // so each step takes the rise back.
  Place(s, 0, 3000, 2365, 60);
  struct Row { int x, y; };
  std::vector<Row> rows;
  for (int n = 0; n < 13; ++n) {
    s.StepScene(1, nullptr);
    rows.push_back({s.craft(0).x, s.craft(0).y});
  }
  // The hold tests x before that step's drift: x is 3000 + 60n, at most 3600 up to n = 10, so
  // eleven steps hold and the twelfth, starting from 3660, rises.
  for (int n = 0; n < 11; ++n) {  // left edge at or left of 3600 before the drift: held
    EXPECT_EQ(rows[n].y, 2365) << n;
    EXPECT_EQ(rows[n].x, 3060 + 60 * n) << n;
  }
  EXPECT_EQ(rows[11].y, 2340);  // past the cloud's right edge: rising again
  EXPECT_EQ(rows[12].y, 2315);
}

TEST(SkyfloatsScene, RestartOffTheRightEdgeOrOffTheTop) {
  // 640x480: a craft restarts when its left edge reaches 9600 + 1.5 x 1890 = 12435.
  struct Case { const char* what; int craft, x, y; bool restarts; };
  const Case cases[] = {
      {"one step short of the right", 4, 12374, 3000, false},
      {"reaches the right", 4, 12375, 3000, true},
      {"bottom edge still on the top", 2, 5000, -2135, false},
      {"bottom edge off the top", 2, 5000, -2136, true},
  };
  for (const Case& c : cases) {
    Built b = Build(Screen(640, 480));
    HotAirScene& s = *b.scene;
    ClearOthers(s, {c.craft});
    Place(s, c.craft, c.x, c.y, 60);
    // A sixth draw after the five InitScene used; only a restart takes it, giving cell 6.
    b.rnd.values->push_back(Pick(6, kCraftCells));
    const int cellBefore = s.craft(c.craft).image.cell;
    // In every case the craft is above the drift height and right of the cloud, so it drifts 60
    // and rises 25 before the restart check. 12375 + 60 - 9600 = 2835 reaches 1.5 widths, while
    // 12374 falls one short; -2136 - 25 + 2160 = -1 puts the bottom edge off the top, while -2135
    // leaves it at 0.
    s.StepScene(1, nullptr);
    const Craft& cr = s.craft(c.craft);
    if (c.restarts) {
      EXPECT_EQ(cr.x, cr.startX) << c.what;
      // A restart puts the craft at the screen height itself, not at its staggered start depth.
      EXPECT_EQ(cr.y, 7200) << c.what;
      EXPECT_EQ(cr.vx, 0) << c.what;
      EXPECT_EQ(cr.vy, kRiseAfterRestart) << c.what;
      EXPECT_EQ(cr.image.cell, 6) << c.what;
      EXPECT_EQ(cr.image.left, cr.startX) << c.what;
      EXPECT_EQ(cr.image.top, 7200) << c.what;
      // The restart rise of 14 applies from the next step.
      s.StepScene(2, nullptr);
      EXPECT_EQ(cr.y, 7200 - 14) << c.what;
    } else {
      EXPECT_EQ(cr.x, c.x + 60) << c.what;
      EXPECT_EQ(cr.y, c.y - 25) << c.what;
      EXPECT_EQ(cr.image.cell, cellBefore) << c.what;
    }
  }
}

TEST(SkyfloatsScene, AStepStopsWhenTheProgramEndsInsideIt) {
  Built b = Build(Screen(640, 480));
  std::vector<int> order;
  b.scene->StepScene(0, [&](int i) {
    order.push_back(i);
    // Returning false after craft 1, which has already moved, ends the step there, so craft 2 to 4
    // keep their places.
    return i < 1;
  });
  EXPECT_EQ(order, (std::vector<int>{0, 1}));
  EXPECT_EQ(b.scene->craft(1).y, 10440 - 15);
  EXPECT_EQ(b.scene->craft(2).y, 9360);  // not stepped
}

TEST(SkyfloatsScene, WideScreensPastSixteenBits) {
  // 2560x1440: the right restart lies at 38400 + 2835 = 41235 twips.
  Built b = Build(Screen(2560, 1440));
  HotAirScene& s = *b.scene;
  ClearOthers(s, {4});
  // At 2560x1440 the width is 38400 twips and x passes 32767, the largest 16-bit signed value.
  // 41100 drifts to 41160 and then 41220; the third drift, to 41280, is 2880 past the width,
  // beyond 2835, so the craft restarts.
  Place(s, 4, 41100, 9000, 60);
  s.StepScene(1, nullptr);
  EXPECT_EQ(s.craft(4).x, 41160);
  EXPECT_EQ(s.craft(4).image.left, 41160);
  s.StepScene(2, nullptr);
  EXPECT_EQ(s.craft(4).x, 41220);
  s.StepScene(3, nullptr);
  // Craft 4 restarts at its own start place 8316 and at the screen height 21600.
  EXPECT_EQ(s.craft(4).x, 8316);
  EXPECT_EQ(s.craft(4).y, 21600);
}
