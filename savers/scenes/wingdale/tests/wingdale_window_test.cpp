// Wingdale's saver window in this process: the planes the settings ask for, each drawn in its lane,
// the timer at the speed's interval and the tick running 1 to 30.
#include <windows.h>

#include <gtest/gtest.h>

#include "saver_window.h"
#include "wingdale/aircraft_scene.h"

using namespace saver;

namespace {
struct WingdaleWindow : savertest::SaverWindow<wingdale::AircraftScene> {
  WingdaleWindow(int speed, int count) : SaverWindow(RGB(0, 0, 255), 31, KV_ASSET_DIR) {
    SpeedSetting = speed;
    SpriteCount = count;
  }
  // The largest bob of any type, in pixels.
  int Bob() {
    return wingdale::BobSize(wingdale::kGreenFighter, scene.screen().width) / tk::Screen::TwipsPerPixelY() + 1;
  }
  int LaneTop(int k) { return scene.laneY[k] / tk::Screen::TwipsPerPixelY(); }
};
}  // namespace

TEST(WingdaleWindow, SixPlanesFlyInTheirLanes) {
  WingdaleWindow w(3, 5);
  w.ShowAndBuild();
  ASSERT_FALSE(w.form.FirstActivation);
  EXPECT_EQ(w.form.Timer1.Interval(), 75u);
  EXPECT_EQ(w.scene.spriteCount, 5);
  ASSERT_NE(w.form.BackBuffer(), nullptr);
  const int tpp = tk::Screen::TwipsPerPixelX();
  for (int i = 0; i <= 5; ++i) {
    const wingdale::Aircraft& a = w.scene.aircraft(i);
    EXPECT_TRUE(a.image.visible) << i;
    EXPECT_EQ(a.image.top, w.scene.laneY[i]) << i;  // no bob on the first step
    EXPECT_GT(w.Painted(a.x / tpp, a.y / tpp, 158, 76), 40) << "plane " << i << " is drawn where it flies";
  }
  // Below the bottom plane's lane (and its bobs) the sky is empty.
  const int bottomFree = w.LaneTop(5) + 76 + w.Bob();
  EXPECT_EQ(w.Painted(0, bottomFree, tk::Screen::WidthPixels(), tk::Screen::HeightPixels() - bottomFree, 4), 0);
}

TEST(WingdaleWindow, OnePlaneWhenTheCountIsZero) {
  WingdaleWindow w(1, 0);
  w.ShowAndBuild();
  EXPECT_EQ(w.form.Timer1.Interval(), 25u);
  const int width = tk::Screen::WidthPixels();
  EXPECT_GT(w.Painted(0, 0, width, 76 + w.Bob()), 40);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_FALSE(w.scene.Image(k).visible) << k;
    EXPECT_EQ(w.Painted(0, w.LaneTop(k), width, 76 + w.Bob(), 3), 0) << "lane " << k;
  }
}

TEST(WingdaleWindow, TheTickRunsOneToThirtyAndThePlanesMoveOn) {
  WingdaleWindow w(1, 2);
  w.ShowAndBuild();
  int x0 = w.scene.aircraft(0).x;
  std::vector<int> ticks;
  for (int n = 0; n < 31; ++n) {
    w.Tick();
    ticks.push_back(w.form.TickCount);
  }
  EXPECT_EQ(ticks.front(), 1);
  EXPECT_EQ(ticks[29], 30);
  EXPECT_EQ(ticks[30], 1);
  EXPECT_EQ(w.form.StepsRun(), w.steps + 31);
  const wingdale::Aircraft& a = w.scene.aircraft(0);
  if (a.x > x0) {
    EXPECT_EQ(a.x, x0 + 31 * a.speed);  // no re-entry in between
  }
  EXPECT_EQ(a.image.left, a.x);
}
