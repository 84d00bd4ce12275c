// The GDI canvas under Wine: the display classes render into a memory picture whose pixels are
// checked at telling points.
#include <gtest/gtest.h>

#include <windows.h>

#include "gdi_canvas.h"
#include "display/lcd.h"
#include "display/threed.h"

namespace insp {
namespace {

Color Sys(int index) {
  const COLORREF c = GetSysColor(index);
  return Color(c);  // COLORREF has red in the low byte too
}

TEST(GdiCanvas, LinesLeaveOutTheirEndAndBoxesIncludeBothCorners) {
  MemoryPicture pic(40, 30, 0xFFFFFF);
  GdiCanvas c(pic.dc(), 40, 30);
  c.Line(2, 2, 10, 2, 0x0000FF);
  EXPECT_EQ(pic.Pixel(2, 2), 0x0000FFu);
  EXPECT_EQ(pic.Pixel(9, 2), 0x0000FFu);
  EXPECT_EQ(pic.Pixel(10, 2), 0xFFFFFFu);
  c.LineTo(10, 8, SysColor(COLOR_BTNSHADOW_));  // continues from the end point
  EXPECT_EQ(pic.Pixel(10, 2), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(pic.Pixel(10, 7), Sys(COLOR_BTNSHADOW));
  EXPECT_EQ(pic.Pixel(10, 8), 0xFFFFFFu);
  c.FillBox(20, 20, 15, 15, 0x00FF00);  // corners in any order
  EXPECT_EQ(pic.Pixel(15, 15), 0x00FF00u);
  EXPECT_EQ(pic.Pixel(20, 20), 0x00FF00u);
  EXPECT_EQ(pic.Pixel(21, 20), 0xFFFFFFu);
  EXPECT_EQ(pic.Pixel(14, 15), 0xFFFFFFu);
  c.Clear(0x123456);
  EXPECT_EQ(pic.Pixel(0, 0), 0x123456u);
  EXPECT_EQ(pic.Pixel(39, 29), 0x123456u);
}

TEST(GdiCanvas, TextIsTransparentAndMeasured) {
  MemoryPicture pic(120, 40, 0x00FFFF);
  GdiCanvas c(pic.dc(), 120, 40);
  c.SetFont(FontSpec{"Tahoma", 12, true});
  const int w = c.TextWidth("WWW"), h = c.TextHeight("WWW");
  EXPECT_GT(w, 15);
  EXPECT_GT(h, 10);
  EXPECT_EQ(c.TextWidth(""), 0);
  c.Text(5, 5, "WWW", 0x000000);
  int ink = 0, other = 0;
  for (int y = 5; y < 5 + h; ++y)
    for (int x = 5; x < 5 + w; ++x) {
      const Color p = pic.Pixel(x, y);
      if (p == 0) ++ink;
      else if (p != 0x00FFFFu) ++other;  // only glyph and anti-aliased edge pixels, never a filled box
    }
  EXPECT_GT(ink, 20);
  EXPECT_EQ(pic.Pixel(5 + w + 2, 5), 0x00FFFFu);
  EXPECT_LT(ink + other, w * h);
}

TEST(GdiLcd, DigitsRenderInTheDisplayColours) {
  MemoryContainer box(100, 40);
  clsLCD lcd;
  lcd.Container(&box);
  lcd.Alignment(0);
  lcd.ForeColor(0x00FF00);
  lcd.Caption("8:");
  ASSERT_EQ(box.picture().height(), 25);  // the default size fits the box to the glyphs
  EXPECT_EQ(box.picture().Pixel(2, 1), 0x00FF00u);    // segment a starts
  EXPECT_EQ(box.picture().Pixel(11, 1), 0x00FF00u);   // and ends
  EXPECT_EQ(box.picture().Pixel(1, 1), 0u);           // bevelled end: background
  EXPECT_EQ(box.picture().Pixel(12, 5), 0x00FF00u);   // segment b
  EXPECT_EQ(box.picture().Pixel(7, 12), 0x00FF00u);   // segment g
  EXPECT_EQ(box.picture().Pixel(0, 0), 0u);
  EXPECT_EQ(box.picture().Pixel(14 + 2, 8), 0x00FF00u);  // colon, upper dot
  EXPECT_EQ(box.picture().Pixel(14 + 2, 12), 0u);
  EXPECT_EQ(box.picture().Pixel(60, 10), 0u);            // cleared to the background colour

  // The dim unlit segments of a 1: the checkerboard of segment a is dark green.
  lcd.ShowUnlitSegments(true);
  lcd.Caption("1");
  const Color a = box.picture().Pixel(2, 1) | box.picture().Pixel(3, 1);
  EXPECT_EQ(a, 0x00C000u);
  EXPECT_EQ(box.picture().Pixel(11, 15), 0x00FF00u);

  // Right aligned: the last cell ends one pixel short of the right edge.
  lcd.ShowUnlitSegments(false);
  lcd.Alignment(1);
  lcd.Caption("8");
  EXPECT_EQ(box.picture().Pixel(100 - 1 - 14 + 2, 1), 0x00FF00u);
  EXPECT_EQ(box.picture().Pixel(2, 1), 0u);
}

struct MemControl : Control3D {
  MemControl(DrawSurface& s, int l, int t, int w, int h) : s(s), l(l), t(t), w(w), h(h) {}
  DrawSurface& Parent() override { return s; }
  int Left() const override { return l; }
  int Top() const override { return t; }
  int Width() const override { return w; }
  int Height() const override { return h; }
  bool Visible() const override { return visible; }
  void SetVisible(bool v) override { visible = v; }
  std::string Caption() const override { return caption; }
  void SetCaption(const std::string& c) override { caption = c; }
  DrawSurface& s;
  int l, t, w, h;
  bool visible = true;
  std::string caption;
};

TEST(GdiCls3D, BorderShadowAndMeterPixels) {
  MemoryPicture pic(200, 120, 0xFFFFFF);
  GdiCanvas canvas(pic.dc(), 200, 120);
  DrawSurface surface(canvas);
  surface.backColor = 0xFFFFFF;
  surface.foreColor = 0x000000;
  MemControl c(surface, 20, 20, 40, 20);
  cls3D d;
  d.Border(c);  // the sunken ring one pixel outside the control
  EXPECT_EQ(pic.Pixel(19, 19), Sys(COLOR_BTNSHADOW));  // top-left corner: dark
  EXPECT_EQ(pic.Pixel(40, 19), Sys(COLOR_BTNSHADOW));  // top edge
  EXPECT_EQ(pic.Pixel(61, 30), Sys(COLOR_3DHILIGHT));  // right edge: light
  EXPECT_EQ(pic.Pixel(40, 41), Sys(COLOR_3DHILIGHT));  // bottom edge
  EXPECT_EQ(pic.Pixel(40, 30), 0xFFFFFFu);             // inside untouched

  MemControl s(surface, 100, 20, 30, 20);
  d.Shadow(true);
  d.DropShadow(s);
  EXPECT_EQ(pic.Pixel(103, 23), Sys(COLOR_3DDKSHADOW));
  EXPECT_EQ(pic.Pixel(133, 43), Sys(COLOR_3DDKSHADOW));  // the far corner is filled
  EXPECT_EQ(pic.Pixel(134, 43), 0xFFFFFFu);
  EXPECT_EQ(pic.Pixel(102, 23), 0xFFFFFFu);

  MemControl m(surface, 20, 80, 102, 14);
  d.ShowPercent(false);
  d.FillColor(0x0000FF);
  d.PercentMeter(m, 50);  // 50 of 100 pixels
  EXPECT_EQ(pic.Pixel(21, 85), 0x0000FFu);
  EXPECT_EQ(pic.Pixel(71, 85), 0x0000FFu);
  EXPECT_EQ(pic.Pixel(72, 85), 0xFFFFFFu);
  EXPECT_FALSE(m.Visible());
}

TEST(GdiCls3D, RaisedCaptionPaintsAllThreePasses) {
  MemoryPicture pic(200, 60, 0xC0C0C0);
  GdiCanvas canvas(pic.dc(), 200, 60);
  DrawSurface surface(canvas);
  surface.backColor = 0xC0C0C0;
  surface.foreColor = 0x000080;
  surface.font = FontSpec{"Tahoma", 14, true};
  MemControl c(surface, 10, 10, 150, 30);
  c.caption = "IIII";
  cls3D d;
  d.Style(1);
  d.Caption(c);
  int text = 0, light = 0, dark = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) {
      const Color p = pic.Pixel(x, y);
      text += p == 0x000080u;
      light += p == Sys(COLOR_3DHILIGHT);
      dark += p == Sys(COLOR_3DDKSHADOW) || p == Sys(COLOR_BTNSHADOW);
    }
  EXPECT_GT(text, 10);
  EXPECT_GT(light, 0);
  EXPECT_GT(dark, 0);
  EXPECT_EQ(surface.foreColor, 0x000080u);
}

}  // namespace
}  // namespace insp
