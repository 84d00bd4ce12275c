// The display classes on the toolkit's windows under Wine: the gallery's pixels, the 3-D panel and
// frame controls, and the gallery program's timed exit.
#include <gtest/gtest.h>

#include <vector>

#include "threed_controls.h"
#include "gallery.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "toolkit/testing.h"

namespace insp {
namespace {

bool HasColour(tk::PictureBox& box, Color c, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (box.Pixel(x, y) == c) return true;
  return false;
}

Color FormPixel(tk::Form& f, int x, int y) { return Color(GetPixel(f.DrawDC(), x, y)); }

TEST(Gallery, DisplaysDrawInTheirBoxes) {
  frmGallery g;
  g.Show();
  tk::testing::Pump();
  // The clock: lime segments on black inside its box; the blank edges stay black.
  const int cw = g.picClock.ClientWidth();
  EXPECT_EQ(g.picClock.Pixel(0, 0), 0u);
  EXPECT_TRUE(HasColour(g.picClock, 0x00FF00, 0, 0, cw, 25));
  EXPECT_TRUE(HasColour(g.picClock, 0x00C000, 0, 0, cw, 25));  // unlit segments, dimmed
  EXPECT_EQ(g.picClock.Height(), 29);  // a sunken border: fitted to 25 + 4

  // Left: the minus sign's middle segment starts the box. Right: the last 5 ends one pixel short.
  EXPECT_EQ(g.picAlign[0].Pixel(5, 12), 0x0000FFu);
  const int w = g.picAlign[2].ClientWidth();
  EXPECT_EQ(g.picAlign[2].Pixel(w - 1 - 14 + 2, 1), 0xFFFF00u);
  EXPECT_EQ(g.picAlign[2].Pixel(w - 1 - 14 + 1, 1), 0u);
  // Centred: "-1,234.5" is 6 wide and 2 narrow cells, 94 pixels.
  const int wc = g.picAlign[1].ClientWidth();
  EXPECT_EQ(g.picAlign[1].Pixel((wc - 94) / 2 + 5, 12), 0x00C0FFu);
  EXPECT_EQ(g.picAlign[1].Pixel((wc - 94) / 2 - 1, 12), 0u);

  // Every caption style: the labels are hidden and their text is printed on the form.
  for (int i = 0; i < 9; ++i) {
    EXPECT_FALSE(g.lblStyle[i].Visible()) << i;
    bool ink = false;
    for (int y = g.lblStyle[i].Top(); y < g.lblStyle[i].Top() + 24 && !ink; ++y)
      for (int x = g.lblStyle[i].Left(); x < g.lblStyle[i].Left() + 60 && !ink; ++x)
        ink = FormPixel(g, x, y) != GetSysColor(COLOR_BTNFACE);
    EXPECT_TRUE(ink) << "style " << i;
  }
  EXPECT_EQ(g.lblStatus.Caption(), " Ready");
  // The drop shadow below and right of the clock box.
  EXPECT_EQ(FormPixel(g, g.picClock.Left() + g.picClock.Width() + 1, g.picClock.Top() + 10),
            GetSysColor(COLOR_3DDKSHADOW));
  // The meter: 62 % of its inside filled.
  const int mx = g.lblMeter.Left(), my = g.lblMeter.Top() + 8;
  EXPECT_EQ(FormPixel(g, mx + 2, my), 0x800000u);
  EXPECT_EQ(FormPixel(g, mx + g.lblMeter.Width() - 3, my), GetSysColor(COLOR_BTNFACE));
  g.Destroy();
}

TEST(Gallery, ClockColonBlinksWithTheTimer) {
  frmGallery g;
  g.Show();
  tk::testing::Pump();
  const int cw = g.picClock.ClientWidth();
  // "HH:MM" centred: two digits (28 pixels) then the colon cell; its upper dot at x 1 to 3, y 7 to 9.
  const int colonX = (cw - 61) / 2 + 28 + 2;
  const Color first = g.picClock.Pixel(colonX, 8);
  tk::testing::FireTimer(g.Timer1);
  tk::testing::Pump();
  const Color second = g.picClock.Pixel(colonX, 8);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first == 0x00FF00u || second == 0x00FF00u);
  g.Destroy();
}

TEST(SSPanel, CaptionsFromTextAndNumbers) {
  tk::Form f;
  SSPanel p(f, "CPU");
  EXPECT_EQ(p.Caption(), "CPU");
  p.SetCaption(12);
  EXPECT_EQ(p.Caption(), "12");
  p.SetCaption(p.Caption() + " MHz");  // read back and appended, as the about box does
  EXPECT_EQ(p.Caption(), "12 MHz");
  struct Case { double v; const char* text; };
  const Case cases[] = {{0, "0"}, {-4, "-4"}, {4096.0, "4096"}, {2.5, "2.5"}, {1e10, "10000000000"}, {0.1, "0.1"}};
  for (const Case& c : cases) {
    p.SetCaption(c.v);
    EXPECT_EQ(p.Caption(), c.text);
  }
  p.SetCaption(long(-2147483647L));
  EXPECT_EQ(p.Caption(), "-2147483647");
  f.Destroy();
}

TEST(SSPanel, ClickCarriesTheArrayIndex) {
  tk::Form f;
  SSPanel a(f, "a", 0), b(f, "b", 5);
  a.SetBounds(0, 0, 50, 20);
  b.SetBounds(0, 30, 50, 20);
  std::vector<int> clicks;
  a.OnIndexClick = b.OnIndexClick = [&](int index) { clicks.push_back(index); };
  f.Show();
  tk::testing::Pump();
  tk::testing::Click(b);
  tk::testing::Click(a);
  EXPECT_EQ(clicks, (std::vector<int>{5, 0}));
  f.Destroy();
}

// The panel's client area as painted (through WM_PRINTCLIENT), row by row.
std::vector<Color> PanelPixels(SSPanel& p) {
  const int w = p.ClientWidth(), h = p.ClientHeight();
  tk::MemorySurface printed(w, h);
  SendMessageA(p.hwnd(), WM_PRINTCLIENT, WPARAM(printed.dc()), PRF_CLIENT);
  std::vector<Color> px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px.push_back(Color(GetPixel(printed.dc(), x, y)));
  return px;
}

// The rows and columns inside the bevels that hold caption ink.
struct InkBox { int top = -1, bottom = -1, left = -1, right = -1; };
InkBox CaptionInk(SSPanel& p, int inset) {
  const int w = p.ClientWidth(), h = p.ClientHeight();
  const std::vector<Color> px = PanelPixels(p);
  const Color back = p.BackColorRef();
  InkBox b;
  for (int y = inset; y < h - inset; ++y)
    for (int x = inset; x < w - inset; ++x)
      if (px[size_t(y * w + x)] != back) {
        if (b.top < 0) b.top = y;
        b.bottom = y;
        if (b.left < 0 || x < b.left) b.left = x;
        if (x > b.right) b.right = x;
      }
  return b;
}

TEST(SSPanel, WordWrapBreaksLongCaptionsAndLeavesShortOnesAlone) {
  tk::Form f;
  SSPanel p(f, "CPU");
  p.SetBounds(0, 0, 70, 48);
  p.SetFont(tk::Font{"Arial", 7});
  p.SetBevelInner(tk::Panel::Bevel::None);  // one bevel: the inside starts one pixel in
  f.Show();
  tk::testing::Pump();
  EXPECT_FALSE(p.WordWrap());
  // A caption that fits looks the same with or without word wrap.
  const std::vector<Color> plain = PanelPixels(p);
  p.SetWordWrap(true);
  EXPECT_TRUE(p.WordWrap());
  EXPECT_EQ(PanelPixels(p), plain);
  const InkBox shortInk = CaptionInk(p, 1);
  ASSERT_GE(shortInk.top, 0);
  const int lineInk = shortInk.bottom - shortInk.top + 1;

  // A long caption: several lines, centred as a block, within the panel's inside.
  p.SetCaption("Free physical memory");
  EXPECT_EQ(p.Caption(), "Free physical memory");
  const InkBox wrapped = CaptionInk(p, 1);
  ASSERT_GE(wrapped.top, 0);
  EXPECT_GT(wrapped.bottom - wrapped.top + 1, 2 * lineInk);
  EXPECT_LE(wrapped.right - wrapped.left + 1, 68);
  EXPECT_NEAR(wrapped.top - 1, 48 - 2 - wrapped.bottom, 4);
  EXPECT_NEAR(wrapped.left - 1, 70 - 2 - wrapped.right, 4);

  // Without word wrap the same caption stays on one line.
  p.SetWordWrap(false);
  const InkBox oneLine = CaptionInk(p, 1);
  EXPECT_LE(oneLine.bottom - oneLine.top + 1, lineInk + 3);
  f.Destroy();
}

TEST(SSFrame, ChildrenMoveWithTheFrame) {
  tk::Form f;
  SSFrame frame(f, "Memory Info");
  SSPanel inside(frame, "x");
  frame.SetBounds(10, 10, 200, 100);
  inside.SetBounds(12, 20, 80, 24);
  EXPECT_EQ(frame.Caption(), "Memory Info");
  RECT before, after;
  GetWindowRect(inside.hwnd(), &before);
  frame.Move(60, 40);
  GetWindowRect(inside.hwnd(), &after);
  EXPECT_EQ(after.left - before.left, 50);
  EXPECT_EQ(after.top - before.top, 30);
  EXPECT_EQ(inside.Left(), 12);
  f.Destroy();
}

TEST(GalleryProgram, QuitsAfterTheGivenTime) {
  unsigned long code = 99;
  platform::test::RecordProcesses(false);
  ASSERT_TRUE(platform::RunAndWait("", std::string(SYSV_GALLERY_EXE) + " /quit-after 300", 1, &code));
  EXPECT_EQ(code, 0u);
}

}  // namespace
}  // namespace insp
