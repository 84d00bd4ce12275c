#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "saver/logic.h"
#include "wingdale/aircraft_scene.h"
#include "savertest/scene_random.h"

using namespace wingdale;
using saver::ScreenInfo;
using scenetest::ListRandom;
using scenetest::Pick;
using scenetest::Screen;

namespace {
struct Built {
  ListRandom rnd;
  std::unique_ptr<AircraftScene> scene;
  int interval = 0;
};
// A scene of count + 1 aircraft of the given types at the given fractions of 0.8 screen widths.
Built Build(const ScreenInfo& s, int count, const std::vector<int>& kinds, const std::vector<double>& xs,
            int speed = 1) {
  Built b;
  for (int k : kinds) b.rnd.values->push_back(Pick(k, kKinds));
  for (double x : xs) b.rnd.values->push_back(x);
  b.scene = std::make_unique<AircraftScene>(b.rnd.gen());
  b.interval = b.scene->InitScene(s, speed, count);
  return b;
}
}  // namespace

TEST(WingdaleScene, SheetHasEightAircraftCells) {
  auto sheets = AircraftSheets();
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0].rows, 2);
  EXPECT_EQ(sheets[0].cols, 4);
  EXPECT_EQ(sheets[0].widthPx, 632);
  EXPECT_EQ(sheets[0].heightPx, 153);
  for (int c = 0; c < kKinds; ++c) {
    saver::CellRect r = saver::CellOf(sheets[0], c);
    EXPECT_EQ(r.w, 158);
    EXPECT_EQ(r.h, 76);
    EXPECT_EQ(r.x, (c % 4) * 158);
    EXPECT_EQ(r.y, (c / 4) * 76);
  }
  EXPECT_EQ(saver::CellOf(sheets[0], 8).w, 0);
}

TEST(WingdaleScene, StepsAndBobsOfEveryType) {
  struct Row {
    int kind, step;
    std::map<int, int> bobs;  // tick -> +1 down / -1 up
    int bobAt640, bobAt1920;  // one bob in twips on 640 and 1920 pixel wide screens
  };
  const Row rows[] = {
      {kBiplane, 75, {{14, 1}, {29, -1}}, 96, 288},
      {kHelicopter, 90, {}, 0, 0},
      {kHighWing, 65, {}, 0, 0},
      {kJetFighter, 240, {}, 0, 0},
      {kStealthJet, 320, {{3, 1}, {12, -1}}, 96, 288},
      {kFloatplane, 70, {{3, 1}, {21, 1}, {4, -1}, {17, -1}}, 96, 288},
      {kRedNoseFighter, 110, {}, 0, 0},
      {kGreenFighter, 105, {{1, 1}, {3, -1}}, 288, 864},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(KindStep(r.kind), r.step) << r.kind;
    for (int tick = 0; tick <= 30; ++tick) {
      auto it = r.bobs.find(tick);
      EXPECT_EQ(BobAt(r.kind, tick), it == r.bobs.end() ? 0 : it->second) << r.kind << " tick " << tick;
    }
    EXPECT_EQ(BobSize(r.kind, 640 * 15), r.bobAt640) << r.kind;
    EXPECT_EQ(BobSize(r.kind, 1920 * 15), r.bobAt1920) << r.kind;
  }
}

TEST(WingdaleScene, InitLanesPlacesAndTypes) {
  struct Case {
    const char* what;
    ScreenInfo screen;
    int count;
    std::vector<int> kinds;
    std::vector<double> xs;
    int lanes[kLanes];
    std::vector<int> expectX;
  };
  const Case cases[] = {
      {"640x480, one plane", Screen(640, 480), 0, {kJetFighter}, {0.5},
       {0, 1080, 2160, 3240, 4320, 5400}, {3840}},
      {"1920x1080, six planes", Screen(1920, 1080), 5, {0, 1, 2, 5, 6, 7}, {0.0, 0.5, 0.99, 0.25, 0.5, 0.5},
       {0, 2430, 4860, 7290, 9720, 12150}, {0, 11520, 22809, 5760, 11520, 11520}},
      {"120 dpi 1024x768, three planes", Screen(1024, 768, 12), 2, {4, 4, 3}, {0.1, 0.3, 0.6},
       {0, 1382, 2764, 4147, 5529, 6912}, {983, 2949, 5898}},
  };
  for (const Case& c : cases) {
    Built b = Build(c.screen, c.count, c.kinds, c.xs);
    const AircraftScene& s = *b.scene;
    EXPECT_EQ(s.spriteCount, c.count) << c.what;
    EXPECT_EQ(*b.rnd.reseeds, 1) << c.what;
    EXPECT_TRUE(b.rnd.values->empty()) << c.what;  // one type and one place per aircraft
    for (int k = 0; k < kLanes; ++k) {
      EXPECT_EQ(s.laneY[k], c.lanes[k]) << c.what << " lane " << k;
      EXPECT_EQ(s.aircraft(k).y, c.lanes[k]) << c.what << " lane " << k;  // aircraft i flies in lane i
    }
    for (int i = 0; i < kImages; ++i) {
      const Aircraft& a = s.aircraft(i);
      bool used = i <= c.count;
      EXPECT_EQ(a.image.visible, used) << c.what << " image " << i;
      if (!used) continue;
      EXPECT_EQ(a.kind, c.kinds[i]) << c.what << " aircraft " << i;
      EXPECT_EQ(a.image.cell, c.kinds[i]);
      EXPECT_EQ(a.speed, KindStep(a.kind));
      EXPECT_EQ(a.x, c.expectX[i]) << c.what << " aircraft " << i;
      EXPECT_LT(a.x, 0.8 * c.screen.width);  // no aircraft starts off-screen
    }
  }
}

TEST(WingdaleScene, TimerIntervalFollowsTheSpeed) {
  for (int speed : {1, 4, 10}) EXPECT_EQ(Build(Screen(640, 480), 0, {0}, {0.5}, speed).interval, speed * 25);
}

TEST(WingdaleScene, PlaneCountOutsideItsRangeIsClamped) {
  struct Case { int stored, count; };
  for (Case c : {Case{-1, 0}, Case{-40000, 0}, Case{0, 0}, Case{5, 5}, Case{6, 5}, Case{99, 5}}) {
    AircraftScene scene(ListRandom().gen());
    scene.InitScene(Screen(640, 480), 1, c.stored);
    EXPECT_EQ(scene.spriteCount, c.count) << c.stored;
    int shown = 0;
    for (int i = 0; i < kImages; ++i) shown += scene.Image(i).visible;
    EXPECT_EQ(shown, c.count + 1) << c.stored;
    scene.StepScene(0, nullptr);  // only lanes 0..5 are ever used
  }
}

TEST(WingdaleScene, FirstStepsForEachType) {
  // 640 wide: one bob is 96 twips, the green fighter's 288. Six aircraft of types 0, 4, 5, 7, 3, 1
  // from x = 3840, stepped with ticks 0, 1, 2, 3, 4.
  Built b = Build(Screen(640, 480), 5, {kBiplane, kStealthJet, kFloatplane, kGreenFighter, kJetFighter, kHelicopter},
                  {0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
  struct Row { int tick; int x[6]; int y[6]; };
  const Row rows[] = {
      {0, {3915, 4160, 3910, 3945, 4080, 3930}, {0, 1080, 2160, 3240, 4320, 5400}},
      {1, {3990, 4480, 3980, 4050, 4320, 4020}, {0, 1080, 2160, 3240 + 288, 4320, 5400}},
      {2, {4065, 4800, 4050, 4155, 4560, 4110}, {0, 1080, 2160, 3240 + 288, 4320, 5400}},
      {3, {4140, 5120, 4120, 4260, 4800, 4200}, {0, 1080 + 96, 2160 + 96, 3240, 4320, 5400}},
      {4, {4215, 5440, 4190, 4365, 5040, 4290}, {0, 1080 + 96, 2160, 3240, 4320, 5400}},
  };
  for (const Row& r : rows) {
    std::vector<int> order;
    b.scene->StepScene(r.tick, [&](int i) {
      order.push_back(i);
      return true;
    });
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5})) << r.tick;
    for (int i = 0; i < 6; ++i) {
      const Aircraft& a = b.scene->aircraft(i);
      EXPECT_EQ(a.x, r.x[i]) << "tick " << r.tick << " aircraft " << i;
      EXPECT_EQ(a.y, r.y[i]) << "tick " << r.tick << " aircraft " << i;
      EXPECT_EQ(a.image.left, a.x);
      EXPECT_EQ(a.image.top, a.y);
    }
  }
  EXPECT_EQ(*b.rnd.reseeds, 1 + 5);  // InitScene and every step re-seed
}

TEST(WingdaleScene, ReentersFromTheLeftAsANewType) {
  // 640 wide: an aircraft re-enters once its left edge reaches 1.3 x 9600 = 12480.
  Built b = Build(Screen(640, 480), 1, {kHelicopter, kHighWing}, {0.5, 0.5});
  Aircraft& a = b.scene->aircraft(1);
  a.x = 12480 - 65 - 1;
  b.scene->StepScene(5, nullptr);
  EXPECT_EQ(a.x, 12479);
  EXPECT_EQ(a.kind, kHighWing);
  b.rnd.values->push_back(Pick(kJetFighter, kKinds));
  a.x = 12480 - 65;
  a.y = 2160 + 7;  // wherever it strayed, it comes back on its lane
  b.scene->StepScene(6, nullptr);
  EXPECT_EQ(a.kind, kJetFighter);
  EXPECT_EQ(a.speed, 240);
  EXPECT_EQ(a.x, -500);
  EXPECT_EQ(a.y, 1080);
  EXPECT_EQ(a.image.cell, kJetFighter);
  EXPECT_EQ(a.image.left, -500);
  EXPECT_EQ(a.image.top, 1080);
  b.scene->StepScene(7, nullptr);
  EXPECT_EQ(a.x, -260);
  // The new type may be the old one.
  Aircraft& h = b.scene->aircraft(0);
  h.x = 12470;
  b.rnd.values->push_back(Pick(kHelicopter, kKinds));
  b.scene->StepScene(8, nullptr);
  EXPECT_EQ(h.kind, kHelicopter);
  EXPECT_EQ(h.x, -500);
}

TEST(WingdaleScene, ReentryInMidCycleStaysWithinOneBob) {
  // Offsets from the lane, in bobs, after a re-entry during the step with tick `enter`, sampled at
  // the given ticks of the following cycle.
  struct Case {
    const char* what;
    int kind, enter;
    std::vector<std::pair<int, int>> offsetAfter;  // (tick, offset after that tick's step), in time order
  };
  const Case cases[] = {
      // Starts on its lane, rises one bob at tick 29 and is back at tick 14 of the next cycle.
      {"biplane entering at 20", kBiplane, 20, {{28, 0}, {29, -1}, {30, -1}, {13, -1}, {14, 0}, {20, 0}}},
      {"biplane entering at 5", kBiplane, 5, {{13, 0}, {14, 1}, {28, 1}, {29, 0}, {30, 0}}},
      // As written, a floatplane entering at tick 3 would reach two bobs up at tick 17.
      {"floatplane entering at 3", kFloatplane, 3, {{4, -1}, {16, -1}, {17, -1}, {20, -1}, {21, 0}, {2, 0}, {3, 1}}},
      // As written, one entering at 18 would reach two bobs down at tick 3.
      {"floatplane entering at 18", kFloatplane, 18, {{21, 1}, {30, 1}, {3, 1}, {4, 0}, {17, -1}, {21, 0}}},
      {"stealth jet entering at 7", kStealthJet, 7, {{11, 0}, {12, -1}, {2, -1}, {3, 0}, {12, -1}}},
      {"green fighter entering at 2", kGreenFighter, 2, {{3, -1}, {30, -1}, {1, 0}, {3, -1}}},
  };
  for (const Case& c : cases) {
    Built b = Build(Screen(640, 480), 0, {kHelicopter}, {0.5});
    Aircraft& a = b.scene->aircraft(0);
    const int bob = BobSize(c.kind, 9600);
    a.x = 12480;  // re-enters at the next step, as the case's type
    b.rnd.values->push_back(Pick(c.kind, kKinds));
    b.scene->StepScene(c.enter, nullptr);
    ASSERT_EQ(a.kind, c.kind) << c.what;
    ASSERT_EQ(a.y, 0) << c.what;
    int tick = c.enter;
    auto next = c.offsetAfter.begin();
    for (int n = 0; n < 60 && next != c.offsetAfter.end(); ++n) {
      tick = saver::NextTick(tick, 31);
      b.scene->StepScene(tick, nullptr);
      EXPECT_LE(std::abs(a.y), bob) << c.what << " tick " << tick;
      if (tick == next->first) {
        EXPECT_EQ(a.y, next->second * bob) << c.what << " tick " << tick;
        ++next;
      }
    }
    EXPECT_TRUE(next == c.offsetAfter.end()) << c.what;
  }
}

TEST(WingdaleScene, AStepStopsWhenTheProgramEndsInsideIt) {
  Built b = Build(Screen(640, 480), 2, {1, 1, 1}, {0.5, 0.5, 0.5});
  b.scene->StepScene(0, [](int i) { return i < 1; });
  EXPECT_EQ(b.scene->aircraft(0).x, 3840 + 90);
  EXPECT_EQ(b.scene->aircraft(1).x, 3840 + 90);
  EXPECT_EQ(b.scene->aircraft(2).x, 3840);  // not stepped
}

TEST(WingdaleScene, WideScreensPastSixteenBits) {
  // 2560 px at 15 twips: the re-entry lies at 49920 twips, beyond a 16-bit place.
  Built b = Build(Screen(2560, 1440), 0, {kStealthJet}, {0.99});
  Aircraft& a = b.scene->aircraft(0);
  EXPECT_EQ(a.x, 30412);
  a.x = 49900 - 320;
  b.scene->StepScene(5, nullptr);
  EXPECT_EQ(a.x, 49900);
  EXPECT_EQ(a.image.left, 49900);
  b.rnd.values->push_back(Pick(kBiplane, kKinds));
  b.scene->StepScene(6, nullptr);
  EXPECT_EQ(a.x, -500);
  EXPECT_EQ(a.kind, kBiplane);
}
