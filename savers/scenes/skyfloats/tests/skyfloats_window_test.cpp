// Skyfloats' saver window in this process: speed 1 and five craft whatever the settings say, the
// blowing cloud drawn in the top-left corner, craft rising into view.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "saver_window.h"
#include "skyfloats/hot_air_scene.h"

using namespace saver;

namespace {
struct SkyfloatsWindow : savertest::SaverWindow<skyfloats::HotAirScene> {
  SkyfloatsWindow() : SaverWindow(RGB(0, 0, 255), 31, KV_ASSET_DIR) {
    SpeedSetting = 1;
    SpriteCount = 4;
  }
};
}  // namespace

TEST(SkyfloatsWindow, TheCloudBlowsInTheTopLeftCorner) {
  SkyfloatsWindow w;
  w.ShowAndBuild();
  ASSERT_FALSE(w.form.FirstActivation);
  EXPECT_EQ(w.form.Timer1.Interval(), 25u);
  ASSERT_NE(w.form.BackBuffer(), nullptr);
  const int tpp = tk::Screen::TwipsPerPixelX();
  const int left = skyfloats::kCloudLeft / tpp, top = skyfloats::kCloudTop / tpp;
  EXPECT_EQ(w.scene.Image(skyfloats::kCloudImage).cell, 1);  // the first step already blows
  EXPECT_GT(w.Painted(left, top, 238, 96), 1000);
  COLORREF white = w.Pixel(left + 60, top + 40);  // inside the cloud
  EXPECT_GT(GetRValue(white), 200);
  EXPECT_GT(GetGValue(white), 200);
  EXPECT_EQ(w.Painted(left, 0, 238, top, 3), 0);                 // the sky above it
  // Six ticks later it blows harder.
  for (int n = 0; n < 6; ++n) w.Tick();
  EXPECT_EQ(w.scene.cloudFrame, 2);
  EXPECT_GT(w.Painted(left, top, 238, 96), 1000);
}

TEST(SkyfloatsWindow, CraftRiseIntoView) {
  SkyfloatsWindow w;
  w.ShowAndBuild();
  const int tpp = tk::Screen::TwipsPerPixelY();
  const int height = tk::Screen::HeightPixels();
  // Craft 0 starts just below the bottom edge and rises 15 twips a step: after 200 steps its top
  // is 3000 twips above the bottom edge, well below the height where the drift starts.
  for (int n = 0; n < 199; ++n) w.Tick();
  const skyfloats::Craft& c = w.scene.craft(0);
  EXPECT_EQ(c.y, tk::Screen::HeightTwips() - 200 * 15);
  EXPECT_EQ(c.image.top, c.y);
  EXPECT_GT(w.Painted(c.x / tpp, c.y / tpp, 126, std::min(144, height - c.y / tpp)), 300);
}
