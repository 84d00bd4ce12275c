// cls3D: every border, shadow, frame, caption style, status bar and meter as exact draw lists.
#include <gtest/gtest.h>

#include <functional>

#include "display/threed.h"
#include "fakes.h"

namespace insp {
namespace {

using testing::FakeControl;
using testing::FakeWindow;
using V = std::vector<std::string>;

// System colour codes as the draw lists show them.
const char* const kShadowC = "c80000010";
const char* const kHiC = "c80000014";

std::string Ln(int x1, int y1, int x2, int y2, const char* c) {
  return "line " + std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) + "," +
         std::to_string(y2) + " " + c;
}
V Ring(int x1, int y1, int x2, int y2, const char* tl, const char* br) {
  return {Ln(x1, y1, x2, y1, tl), Ln(x2, y1, x2, y2, br), Ln(x2, y2, x1, y2, br), Ln(x1, y2, x1, y1, tl)};
}
V Cat(std::initializer_list<V> parts) {
  V out;
  for (const V& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(Cls3D, StyleSetsEdgeColoursAndShadowSetsShadowColour) {
  cls3D d;
  EXPECT_EQ(d.ShadeColor(), SysColor(COLOR_BTNSHADOW_));  // as after Style 0
  EXPECT_EQ(d.LightColor(), SysColor(COLOR_3DHILIGHT_));
  EXPECT_EQ(d.ShadowColor(), SysColor(COLOR_BTNSHADOW_));  // as after Shadow false
  for (int style = -1; style <= 9; ++style) {
    d.Style(style);
    EXPECT_EQ(d.Style(), style);
    EXPECT_EQ(d.ShadeColor(), SysColor(style == 1 ? COLOR_3DHILIGHT_ : COLOR_BTNSHADOW_)) << style;
    EXPECT_EQ(d.LightColor(), SysColor(style == 1 ? COLOR_BTNSHADOW_ : COLOR_3DHILIGHT_)) << style;
  }
  d.Shadow(true);
  EXPECT_EQ(d.ShadowColor(), SysColor(COLOR_3DDKSHADOW_));
  d.Shadow(false);
  EXPECT_EQ(d.ShadowColor(), SysColor(COLOR_BTNSHADOW_));
}

TEST(Cls3D, BorderRings) {
  FakeWindow w;
  FakeControl c(w, 10, 20, 30, 15);
  cls3D d;
  d.Border(c);  // Width 0, Depth 1: both rings at distance 1, the sunken one last
  EXPECT_EQ(w.canvas.strs(), Cat({Ring(9, 19, 41, 36, kHiC, kShadowC), Ring(9, 19, 41, 36, kShadowC, kHiC)}));
  EXPECT_TRUE(c.Visible());
  w.canvas.Reset();
  d.Depth(2);
  d.Width(3);
  d.Style(1);  // swaps light and dark
  d.Border(c);
  EXPECT_EQ(w.canvas.strs(), Cat({Ring(9, 19, 41, 36, kShadowC, kHiC), Ring(6, 16, 44, 39, kHiC, kShadowC),
                                   Ring(8, 18, 42, 37, kShadowC, kHiC), Ring(5, 15, 45, 40, kHiC, kShadowC)}));
  w.canvas.Reset();
  d.Style(0);
  d.Depth(1);
  d.Width(0);
  d.Panel(c);
  EXPECT_FALSE(c.Visible());
  EXPECT_EQ(w.canvas.strs().size(), 8u);
}

TEST(Cls3D, FormBorderRings) {
  FakeWindow w;  // inside 300 x 200
  cls3D d;
  d.Depth(0);
  d.FormBorder(w.surface);
  EXPECT_EQ(w.canvas.strs(), Ring(0, 0, 299, 199, "c8000000f", "c8000000f"));
  w.canvas.Reset();
  d.Depth(1);
  d.Width(2);
  d.FormBorder(w.surface);
  EXPECT_EQ(w.canvas.strs(), Cat({Ring(0, 0, 299, 199, "c8000000f", "c8000000f"), Ring(1, 1, 298, 198, kHiC, kShadowC),
                                   Ring(3, 3, 296, 196, kShadowC, kHiC)}));
}

TEST(Cls3D, DropShadowAndEtchedLine) {
  FakeWindow w;
  FakeControl c(w, 10, 20, 30, 15);
  cls3D d;
  d.DropShadow(c);
  d.Shadow(true);
  d.Offset(5);
  d.Style(1);  // does not change the shadow
  d.DropShadow(c);
  EXPECT_EQ(w.canvas.strs(), (V{"box 13,23-43,38 c80000010", "box 15,25-45,40 c80000015"}));
  EXPECT_TRUE(c.Visible());

  w.canvas.Reset();
  FakeControl line(w, 0, 0, 0, 0);
  line.x1 = 5; line.y1 = 7; line.x2 = 90; line.y2 = 7;
  d.Style(0);
  d.Line3d(line);
  EXPECT_EQ(line.borderColor, SysColor(COLOR_BTNSHADOW_));
  EXPECT_EQ(w.canvas.strs(), V{Ln(6, 8, 91, 8, kHiC)});
  d.Style(1);
  d.Line3d(line);
  EXPECT_EQ(line.borderColor, SysColor(COLOR_3DHILIGHT_));
  EXPECT_EQ(w.canvas.strs().back(), Ln(6, 8, 91, 8, kShadowC));
}

TEST(Cls3D, CaptionStyles) {
  // Text colour: the window's 0x123456 (the class colour is unset); back colour 0xC0C0C0.
  const std::vector<V> expected = {
      {"text 10,20 'Hi' c123456"},
      {"text 10,20 'Hi' c80000014", "text 12,22 'Hi' c80000010", "text 11,21 'Hi' c123456"},
      {"text 12,22 'Hi' c80000014", "text 10,20 'Hi' c80000010", "text 11,21 'Hi' c123456"},
      {"text 10,20 'Hi' c80000014", "text 12,22 'Hi' c80000010", "text 11,21 'Hi' cc0c0c0"},
      {"text 10,20 'Hi' c80000010", "text 12,22 'Hi' c80000014", "text 11,21 'Hi' cc0c0c0"},
      {"text 13,23 'Hi' c80000010", "text 10,20 'Hi' c123456"},
      {"text 12,22 'Hi' c123456", "text 10,20 'Hi' cc0c0c0"},
      {"text 10,20 'Hi' c123456", "text 12,22 'Hi' cc0c0c0"},
      {"text 10,22 'Hi' c80000014", "text 12,20 'Hi' c123456"},
      {},  // a style outside 0 to 8 prints nothing
  };
  for (int style = 0; style < int(expected.size()); ++style) {
    FakeWindow w;
    FakeControl c(w, 10, 20, 60, 15);
    c.caption = "Hi";
    cls3D d;
    d.Style(style);
    d.Caption(c);
    EXPECT_EQ(w.canvas.strs(), expected[size_t(style)]) << "style " << style;
    EXPECT_FALSE(c.Visible());
  }
  // With offsets the text moves from the control's corner.
  FakeWindow w;
  FakeControl c(w, 10, 20, 60, 15);
  c.caption = "Hi";
  cls3D d;
  d.Caption(c, 0, 4, -2);
  EXPECT_EQ(w.canvas.strs(), V{"text 14,18 'Hi' c123456"});
}

TEST(Cls3D, FontsComeFromTheWindowOnceAndFromLabelsOnRequest) {
  FakeWindow w;
  FakeControl c(w, 0, 0, 50, 10);
  c.caption = "x";
  cls3D d;
  d.FontSize(0);
  d.FontSize(-3);
  EXPECT_EQ(d.FontSize(), 0);
  d.Caption(c);
  EXPECT_EQ(d.FontName(), "Arial");  // taken from the window at first use and kept
  EXPECT_EQ(d.FontSize(), 8);
  EXPECT_EQ(d.ForeColor(), 0x123456u);
  d.FontSize(12);
  d.FontSize(-1);
  EXPECT_EQ(d.FontSize(), 12);

  // fontSwitch 1 on a control that is not a label changes nothing.
  c.font = FontSpec{"Courier", 20, true, true, true, true};
  c.fore = 0xFF;
  d.Caption(c, 1);
  EXPECT_EQ(w.canvas.ops.back().font.name, "Arial");
  EXPECT_EQ(w.canvas.ops.back().font.size, 12);
  // On a label it takes name, size, italic, bold and colour, not underline or strikethru.
  c.label = true;
  d.Caption(c, 1);
  const DrawOp& op = w.canvas.ops.back();
  EXPECT_EQ(op.font, (FontSpec{"Courier", 20, true, false, true, false}));
  EXPECT_EQ(op.color, 0xFFu);
}

TEST(Cls3D, WindowStateIsTheSameAfterEveryMethod) {
  FakeWindow w;
  DrawSurface& s = w.surface;
  s.scaleMode = 1; s.drawMode = 7; s.drawWidth = 3; s.fontTransparent = false; s.autoRedraw = false;
  FakeControl c(w, 30, 30, 60, 20);
  c.caption = "Text";
  const FontSpec font = s.font;
  cls3D d;
  d.FontName("Courier");
  d.FontSize(14);
  d.FontBold(true);
  d.ForeColor(0xFF);
  const std::vector<std::function<void()>> calls = {
      [&] { d.Border(c); }, [&] { d.Panel(c); }, [&] { d.StatusBar(c, "ok"); }, [&] { d.DropShadow(c); },
      [&] { d.Line3d(c); }, [&] { d.Frame(c, "T"); }, [&] { d.FormBorder(s); }, [&] { d.PercentMeter(c, 40); },
      [&] { d.Caption(c); }, [&] { d.Caption(c, 0, 1, 1); },
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    calls[i]();
    EXPECT_EQ(s.scaleMode, 1) << i;
    EXPECT_EQ(s.drawMode, 7) << i;
    EXPECT_EQ(s.drawWidth, 3) << i;
    EXPECT_EQ(s.foreColor, 0x123456u) << i;
    EXPECT_FALSE(s.fontTransparent) << i;
    EXPECT_EQ(s.font, font) << i;
    EXPECT_TRUE(s.autoRedraw) << i;  // left on
  }
  // Text was drawn in the class font, not the window's.
  EXPECT_EQ(w.canvas.ops.back().font, (FontSpec{"Courier", 14, true}));
}

TEST(Cls3D, StatusBarUsesSunkenEdgesAndRestoresSettings) {
  FakeWindow w;
  FakeControl c(w, 10, 100, 200, 16);
  cls3D d;
  d.Style(0);
  d.Depth(3);
  d.Width(4);
  d.StatusBar(c, "Ready");
  EXPECT_FALSE(c.Visible());
  EXPECT_EQ(c.caption, " Ready");
  EXPECT_EQ(w.canvas.strs(), Cat({Ring(9, 99, 211, 117, kHiC, kShadowC), Ring(9, 99, 211, 117, kShadowC, kHiC),
                                   V{"text 10,101 ' Ready' c123456"}}));
  EXPECT_EQ(d.Style(), 0);
  // With another style the edges stay those of style 2 and the text has no offset.
  w.canvas.Reset();
  d.Style(1);
  d.StatusBar(c, "Go");
  V got = w.canvas.strs();
  ASSERT_EQ(got.size(), 11u);
  EXPECT_EQ(V(got.begin(), got.begin() + 8),
            Cat({Ring(9, 99, 211, 117, kHiC, kShadowC), Ring(9, 99, 211, 117, kShadowC, kHiC)}));
  EXPECT_EQ(got[8], "text 10,100 ' Go' c80000014");
  EXPECT_EQ(d.Style(), 1);
  EXPECT_EQ(d.ShadeColor(), SysColor(COLOR_3DHILIGHT_));
  // Depth and Width as the caller set them: a Border now draws 3 passes.
  w.canvas.Reset();
  d.Border(c);
  EXPECT_EQ(w.canvas.strs().size(), 24u);
}

TEST(Cls3D, FrameEdgesAndTitleByAlignment) {
  // The recording canvas measures 6 pixels per character and 13 high: "Ab" is 12 x 13, h = 6.
  struct Case { int align; V top; int titleX; };
  const int L = 20, T = 40, W = 100, H = 50;
  const Case cases[] = {
      {0, {Ln(18, 32, 28, 32, kShadowC), Ln(40, 32, 122, 32, kShadowC)}, 28},
      {1, {Ln(18, 32, 100, 32, kShadowC), Ln(112, 32, 122, 32, kShadowC)}, 100},
      {2, {Ln(18, 32, 62, 32, kShadowC), Ln(74, 32, 122, 32, kShadowC)}, 62},
  };
  const V lightTop[] = {
      {Ln(19, 33, 28, 33, kHiC), Ln(40, 33, 122, 33, kHiC)},
      {Ln(19, 33, 101, 33, kHiC), Ln(113, 33, 122, 33, kHiC)},
      {Ln(19, 33, 63, 33, kHiC), Ln(75, 33, 122, 33, kHiC)},
  };
  for (const Case& k : cases) {
    FakeWindow w;
    FakeControl c(w, L, T, W, H);
    cls3D d;
    d.Alignment(k.align);
    d.Frame(c, "Ab");
    V expected = Cat({k.top,
                      {Ln(120, 34, 120, 90, kShadowC), Ln(120, 90, 19, 90, kShadowC), Ln(18, 91, 18, 32, kShadowC)},
                      lightTop[k.align],
                      {Ln(121, 33, 121, 91, kHiC), Ln(121, 91, 19, 91, kHiC), Ln(19, 91, 19, 33, kHiC)},
                      {"text " + std::to_string(k.titleX) + ",27 'Ab' c123456"}});
    EXPECT_EQ(w.canvas.strs(), expected) << "alignment " << k.align;
    EXPECT_TRUE(c.Visible());
  }
}

TEST(Cls3D, FrameTitleShortenedOrEmpty) {
  FakeWindow w;
  FakeControl c(w, 20, 40, 30, 50);
  cls3D d;
  d.Frame(c, "ABCDEFG");  // 42 pixels in 30 - 10: cut to "ABC"
  EXPECT_EQ(w.canvas.strs().back(), "text 28,27 'ABC' c123456");
  w.canvas.Reset();
  d.Frame(c, "");  // no title: h = 0 and a gapless top edge
  V got = w.canvas.strs();
  EXPECT_EQ(got[0], Ln(18, 38, 28, 38, kShadowC));
  EXPECT_EQ(got[1], Ln(28, 38, 52, 38, kShadowC));
  w.canvas.Reset();
  FakeControl narrow(w, 20, 40, 8, 50);
  d.Style(2);  // another style: h + 1 and the title one pixel lower
  d.Frame(narrow, "Z");
  // h comes from the title before it is cut: 13 \ 2 + 1 = 7; the title goes to (28, 26), which
  // style 2 prints last at (+1, +1).
  EXPECT_EQ(w.canvas.strs().back(), "text 29,27 '' c123456");
  EXPECT_EQ(w.canvas.strs()[0], Ln(18, 31, 28, 31, kShadowC));
}

TEST(Cls3D, PercentMeterSolidClearsOnlyOnDecrease) {
  FakeWindow w;
  FakeControl c(w, 10, 10, 102, 12);
  cls3D d;
  d.PercentMeter(c, 70);
  const V ring = Ring(9, 9, 113, 23, kShadowC, kHiC);
  EXPECT_EQ(w.canvas.strs(), Cat({ring, {"box 11,11-81,21 c80000010", "text 49,11 ' 70%' c123456"}}));
  EXPECT_FALSE(c.Visible());
  w.canvas.Reset();
  d.PercentMeter(c, 30);
  EXPECT_EQ(w.canvas.strs(), Cat({ring, {"box 11,11-111,21 cc0c0c0", "box 11,11-41,21 c80000010",
                                          "text 49,11 ' 30%' c123456"}}));
  w.canvas.Reset();
  d.ShowPercent(false);
  d.FillColor(0xFF);
  d.PercentMeter(c, 90);  // drawn over the shorter bar, no text
  EXPECT_EQ(w.canvas.strs(), Cat({ring, {"box 11,11-101,21 cff"}}));
}

TEST(Cls3D, PercentMeterBlocksStayInsideTheRing) {
  FakeWindow w;
  cls3D d;
  d.SolidMeter(false);
  d.ShowPercent(false);
  // Interior right end R = 51: the third block would reach x 53, the ring's column; it ends at R.
  FakeControl c(w, 10, 10, 42, 12);
  d.PercentMeter(c, 100);
  V got = w.canvas.strs();
  EXPECT_EQ(V(got.begin() + 4, got.end()), (V{"box 11,11-51,21 cc0c0c0", "box 11,11-23,21 c80000010",
                                               "box 26,11-38,21 c80000010", "box 41,11-51,21 c80000010"}));
  // R = 49 is less than x + 10 for the block at 41: it is cut at R.
  w.canvas.Reset();
  FakeControl c2(w, 10, 10, 40, 12);
  d.PercentMeter(c2, 100);
  EXPECT_EQ(w.canvas.strs().back(), "box 41,11-49,21 c80000010");
  // 30 % of 38 = 11: one block, then nothing.
  w.canvas.Reset();
  d.PercentMeter(c2, 30);
  got = w.canvas.strs();
  EXPECT_EQ(V(got.begin() + 4, got.end()),
            (V{"box 11,11-49,21 cc0c0c0", "box 11,11-49,21 cc0c0c0", "box 11,11-23,21 c80000010"}));
}

}  // namespace
}  // namespace insp
