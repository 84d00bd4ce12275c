// CenterForm and ScaleFormToScreen on real toolkit forms under Wine.
#include <gtest/gtest.h>

#include "genutils_forms.h"
#include "toolkit/testing.h"

namespace insp {
namespace {

TEST(CenterFormOnForms, CentresAndShiftsAwayFromTheBar) {
  tk::Form f;
  f.SetBounds(0, 0, 300, 200);
  const int sw = tk::Screen::WidthPixels(), sh = tk::Screen::HeightPixels();
  test::SetTaskBar(nullptr, false);
  CenterForm(f);
  EXPECT_EQ(f.Left(), (sw - 300) / 2);
  EXPECT_EQ(f.Top(), (sh - 200) / 2);
  // A bar 30 pixels high at the bottom: 15 pixels higher (half its thickness).
  BarRect bar{0, sh - 30, sw, sh};
  test::SetTaskBar(&bar);
  CenterForm(f);
  EXPECT_EQ(f.Top(), (sh - 200) / 2 - 15);
  EXPECT_EQ(f.Left(), (sw - 300) / 2);
  test::SetTaskBar(nullptr);
  f.Destroy();
}

TEST(ScaleFormToScreenOnForms, ScalesPlacesAndTextFonts) {
  tk::Form f;
  f.SetBoundsTwips(1500, 1500, 6000, 4500);
  tk::Label label(f, "Label");
  label.SetBoundsTwips(300, 300, 1500, 300);
  tk::Font font;
  font.size = 8;
  label.SetFont(font);
  tk::ComboBox combo(f);
  combo.SetBoundsTwips(300, 900, 1500, 300);
  const int comboHeight = combo.HeightTwips();
  tk::GroupBox frame(f, "Frame");
  frame.SetBoundsTwips(300, 1500, 3000, 1500);
  tk::Panel inner(frame, "x");
  inner.SetBoundsTwips(150, 300, 1200, 600);

  ScaleFormToScreen(f, 9600, 7200);  // the design screen: nothing moves
  EXPECT_EQ(f.LeftTwips(), 1500);
  EXPECT_EQ(label.WidthTwips(), 1500);

  ScaleFormToScreen(f, 12000, 9000);  // 1.25 both ways
  EXPECT_EQ(f.LeftTwips(), 1875);
  EXPECT_EQ(f.WidthTwips(), 7500);
  EXPECT_EQ(label.LeftTwips(), 375);
  EXPECT_EQ(label.WidthTwips(), 1875);
  EXPECT_EQ(label.GetFont().size, 10);
  EXPECT_EQ(combo.WidthTwips(), 1875);
  EXPECT_EQ(combo.TopTwips(), 1125);
  EXPECT_EQ(combo.HeightTwips(), comboHeight);  // follows its font
  EXPECT_EQ(frame.HeightTwips(), 1875);
  EXPECT_EQ(inner.LeftTwips(), 195);  // 150 * 1.25 = 187.5 twips, on whole pixels of 15 twips
  EXPECT_EQ(inner.WidthTwips(), 1500);
  EXPECT_EQ(inner.GetFont().size, frame.GetFont().size);  // panels keep their font
  f.Destroy();
}

}  // namespace
}  // namespace insp
