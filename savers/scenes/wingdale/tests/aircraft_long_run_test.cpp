// Long runs of the aircraft scene at three screen sizes: every aircraft keeps to its lane (never
// more than one bob of its type away), stays on or near the screen and keeps coming back as new
// types.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "saver/logic.h"
#include "wingdale/aircraft_scene.h"
#include "savertest/scene_random.h"

using namespace wingdale;

TEST(WingdaleLongRun, AircraftKeepToTheirLanes) {
  struct Size { int w, h; };
  for (Size sz : {Size{640, 480}, Size{1280, 1024}, Size{2560, 1440}}) {
    const saver::ScreenInfo screen = scenetest::Screen(sz.w, sz.h);
    AircraftScene scene(scenetest::SeededRandom(sz.w * 7 + sz.h));
    scene.InitScene(screen, 1, kMaxSpriteCount);
    int reentries[kLanes] = {};
    std::set<int> kinds;
    int tick = 0;
    for (int step = 0; step < 40000; ++step) {
      int before[kLanes];
      for (int i = 0; i < kLanes; ++i) before[i] = scene.aircraft(i).x;
      scene.StepScene(tick, nullptr);
      tick = saver::NextTick(tick, 31);
      for (int i = 0; i < kLanes; ++i) {
        const Aircraft& a = scene.aircraft(i);
        if (a.x < before[i]) ++reentries[i];
        kinds.insert(a.kind);
        const int bob = BobSize(a.kind, screen.width);
        ASSERT_LE(std::abs(a.y - scene.laneY[i]), bob)
            << sz.w << "x" << sz.h << " step " << step << " aircraft " << i << " type " << a.kind;
        ASSERT_GE(a.x, -500) << sz.w << "x" << sz.h << " step " << step;
        ASSERT_LT(a.x, 1.3 * screen.width + KindStep(a.kind)) << sz.w << "x" << sz.h << " step " << step;
        ASSERT_EQ(a.image.left, a.x);
        ASSERT_EQ(a.image.top, a.y);
        ASSERT_EQ(a.image.cell, a.kind);
      }
    }
    for (int i = 0; i < kLanes; ++i) EXPECT_GT(reentries[i], 5) << sz.w << "x" << sz.h << " aircraft " << i;
    EXPECT_EQ(kinds.size(), size_t(kKinds)) << sz.w << "x" << sz.h;
  }
}
