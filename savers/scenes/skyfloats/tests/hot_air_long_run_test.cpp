// Long runs of the hot-air craft scene at three screen sizes: no craft is kept waiting for good,
// every craft keeps coming round, and every place stays on or near the screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "saver/logic.h"
#include "skyfloats/hot_air_scene.h"
#include "savertest/scene_random.h"

using namespace skyfloats;

TEST(SkyfloatsLongRun, EveryCraftKeepsComingRound) {
  struct Size { int w, h; };
  for (Size sz : {Size{640, 480}, Size{1280, 1024}, Size{2560, 1440}}) {
    const saver::ScreenInfo screen = scenetest::Screen(sz.w, sz.h);
    HotAirScene scene(scenetest::SeededRandom(sz.w + sz.h));
    scene.InitScene(screen, 1, 4);
    const int w = scene.craftWidth(), h = scene.craftHeight();
    int lastRestart[kCraft] = {}, longestGap[kCraft] = {}, restarts[kCraft] = {};
    int stillFor[kCraft] = {}, longestStill[kCraft] = {};
    int tick = 0;
    const int steps = 100000;
    for (int step = 1; step <= steps; ++step) {
      Craft before[kCraft];
      for (int i = 0; i < kCraft; ++i) before[i] = scene.craft(i);
      scene.StepScene(tick, nullptr);
      tick = saver::NextTick(tick, 31);
      for (int i = 0; i < kCraft; ++i) {
        const Craft& c = scene.craft(i);
        if (c.y > before[i].y) {  // a craft only ever goes down when it starts again below the screen
          ASSERT_EQ(c.x, c.startX);
          ASSERT_EQ(c.y, screen.height);
          ASSERT_EQ(c.vy, kRiseAfterRestart);
          ++restarts[i];
          lastRestart[i] = step;
        }
        longestGap[i] = std::max(longestGap[i], step - lastRestart[i]);
        stillFor[i] = (c.x == before[i].x && c.y == before[i].y) ? stillFor[i] + 1 : 0;
        longestStill[i] = std::max(longestStill[i], stillFor[i]);
        // On or near the screen: from the restart place below the bottom edge to one craft above
        // the top, and from the left edge to the restart line on the right.
        ASSERT_GE(c.x, 0) << sz.w << "x" << sz.h << " step " << step << " craft " << i;
        ASSERT_LT(c.x, screen.width + 1.5 * w) << sz.w << "x" << sz.h << " step " << step << " craft " << i;
        ASSERT_GE(c.y, -h) << sz.w << "x" << sz.h << " step " << step << " craft " << i;
        ASSERT_LE(c.y, screen.height + 2 * h) << sz.w << "x" << sz.h << " step " << step << " craft " << i;
        ASSERT_EQ(c.image.left, c.x);
        ASSERT_EQ(c.image.top, c.y);
        ASSERT_GE(c.image.cell, 0);
        ASSERT_LT(c.image.cell, kCraftCells);
      }
    }
    for (int i = 0; i < kCraft; ++i) {
      EXPECT_LE(longestGap[i], 2000) << sz.w << "x" << sz.h << " craft " << i;
      EXPECT_GT(restarts[i], steps / 2000) << sz.w << "x" << sz.h << " craft " << i;
      EXPECT_LE(longestStill[i], 100) << sz.w << "x" << sz.h << " craft " << i;
    }
  }
}
