// The harness's layout check on small forms with one fault each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/testing.h"

namespace tt = tk::testing;

namespace {

bool Mentions(const std::vector<std::string>& problems, const std::string& what) {
  for (const std::string& p : problems)
    if (p.find(what) != std::string::npos) return true;
  return false;
}

std::string Joined(const std::vector<std::string>& problems) {
  std::string s;
  for (const std::string& p : problems) s += p + "\n";
  return s;
}

// The size of a text in the control's font.
SIZE Extent(const tk::Control& c, const std::string& text) {
  HDC dc = GetDC(c.hwnd());
  HGDIOBJ old = SelectObject(dc, c.FontHandle());
  SIZE s{};
  GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &s);
  SelectObject(dc, old);
  ReleaseDC(c.hwnd(), dc);
  return s;
}

class LayoutCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetCaption("Layout");
    form.SetClientSize(400, 300);
    panel.SetBounds(0, 200, 400, 100);
    ok.SetBounds(10, 10, 160, 25);
    note.SetBounds(10, 50, 150, 16);
  }
  tk::Form form;
  tk::Panel panel{form};
  tk::Button ok{panel, "&Show Next Question"};
  tk::Label note{panel, "Enter Your Answer"};
};

TEST_F(LayoutCheck, AFormThatFitsHasNoProblems) {
  const std::vector<std::string> problems = tt::CheckLayout(form);
  EXPECT_TRUE(problems.empty()) << Joined(problems);
  EXPECT_TRUE(tt::LayoutIsClean(form));
  form.Show();
  EXPECT_TRUE(tt::LayoutIsClean(form)) << "shown as well as hidden";
  form.Hide();
}

TEST_F(LayoutCheck, ControlsOutsideTheirContainerOrWithoutSize) {
  ok.SetBounds(300, 10, 160, 25);  // past the right edge of the panel
  note.SetBounds(10, 90, 150, 16);  // past its bottom edge
  tk::Panel empty(form);
  empty.SetBounds(10, 10, 0, 30);
  const std::vector<std::string> problems = tt::CheckLayout(form);
  ASSERT_EQ(problems.size(), 3u) << Joined(problems);
  EXPECT_TRUE(Mentions(problems, "form \"Layout\" / panel (0,200 400x100) / button \"&Show Next Question\" "
                                 "(300,10 160x25): lies outside its container's client area (400x100)"))
      << Joined(problems);
  EXPECT_TRUE(Mentions(problems, "label \"Enter Your Answer\" (10,90 150x16): lies outside")) << Joined(problems);
  EXPECT_TRUE(Mentions(problems, "panel (10,10 0x30): has no size")) << Joined(problems);
  EXPECT_FALSE(tt::LayoutIsClean(form));
}

TEST_F(LayoutCheck, OverlappingSiblingsButNotControlsInsideTheirContainer) {
  tk::Panel status(form);
  status.SetBounds(0, 0, 400, 41);
  tk::Panel stray(form);  // a panel left at the top, over the status panel
  stray.SetBounds(0, 0, 185, 70);
  std::vector<std::string> problems = tt::CheckLayout(form);
  ASSERT_EQ(problems.size(), 1u) << Joined(problems);
  // The panel made later lies below the status panel: it is the one covered.
  EXPECT_TRUE(Mentions(problems, "form \"Layout\" / panel (0,0 185x70): is covered by panel (0,0 400x41)"))
      << Joined(problems);
  // Hidden controls cover nothing, and nothing inside a hidden container counts.
  stray.Hide();
  tk::Button inside(stray, "A caption far too long for its button");
  inside.SetBounds(0, 0, 20, 20);
  EXPECT_TRUE(tt::LayoutIsClean(form));
  // Touching edges are no overlap.
  stray.SetBounds(0, 41, 185, 70);
  stray.Show();
  inside.Hide();
  EXPECT_TRUE(tt::LayoutIsClean(form));
}

TEST_F(LayoutCheck, CaptionsMustFitInTheirOwnFont) {
  struct Case {
    const char* caption;
    int width, height;
    bool fits;
  };
  // The measured width of the caption in the button's font decides, with a margin on each side.
  const SIZE s = Extent(ok, "Check My Answer");
  for (const Case c : {Case{"Check My Answer", int(s.cx) + 12, 25, true},
                       Case{"Check My Answer", int(s.cx) + 2, 25, false},
                       Case{"Check My &Answer", int(s.cx) + 12, 25, true},  // the ampersand is not drawn
                       Case{"Check My Answer", int(s.cx) + 12, int(s.cy) - 2, false}}) {
    ok.SetCaption(c.caption);
    ok.SetBounds(10, 10, c.width, c.height);
    EXPECT_EQ(tt::CheckLayout(form).empty(), c.fits) << c.caption << " in " << c.width << "x" << c.height;
  }
  ok.SetBounds(10, 10, 100, 25);
  ok.SetCaption("&1");
  // A bigger font needs more room: the check measures with the font the control draws with.
  tk::Font big;
  big.name = "Arial";
  big.height = 40;
  ok.SetFont(big);
  EXPECT_TRUE(Mentions(tt::CheckLayout(form), "button \"&1\" (10,10 100x25): caption needs")) << Joined(tt::CheckLayout(form));
}

TEST_F(LayoutCheck, LabelsThatWrapMayUseMoreLinesWithinTheirHeight) {
  note.SetCaption("Click On The Correct Answer's Button:");
  note.SetBounds(200, 10, 100, 16);
  EXPECT_TRUE(Mentions(tt::CheckLayout(form), "label \"Click On The Correct Answer's Button:\""));
  note.SetWordWrap(true);
  EXPECT_TRUE(Mentions(tt::CheckLayout(form), "wrapped")) << "two lines do not fit one line's height";
  note.SetBounds(200, 10, 100, 60);
  EXPECT_TRUE(tt::LayoutIsClean(form));
  // A centred label wraps as well; a single word wider than the label never fits.
  note.SetWordWrap(false);
  note.SetAlignment(tk::Alignment::Center);
  EXPECT_TRUE(tt::LayoutIsClean(form));
  note.SetCaption("Supercalifragilisticexpialidocious");
  EXPECT_FALSE(tt::LayoutIsClean(form));
}

TEST_F(LayoutCheck, CheckBoxesNeedRoomForTheirMark) {
  tk::CheckBox centre(panel, "Centre The Text");
  centre.SetBounds(200, 10, 190, 20);
  EXPECT_TRUE(tt::LayoutIsClean(form));
  const SIZE s = Extent(centre, "Centre The Text");
  centre.SetBounds(200, 10, int(s.cx) + 2, 20);  // the text alone would fit, not with its mark
  EXPECT_TRUE(Mentions(tt::CheckLayout(form), "beside its check mark"));
}

TEST_F(LayoutCheck, PanelCaptionsMustFitInsideTheirBevels) {
  tk::Panel value(form, "Microsoft Windows NT Version: 6.01 Build 7601");
  value.SetBevelOuter(tk::Panel::Bevel::Lowered);
  const SIZE s = Extent(value, value.Caption());
  value.SetBounds(10, 10, int(s.cx) + 2, 16);  // centred: within the bevel
  EXPECT_TRUE(tt::LayoutIsClean(form));
  value.SetAlignment(tk::Alignment::Left);      // at the left: a margin of 2 from the bevel
  EXPECT_TRUE(Mentions(tt::CheckLayout(form), "inside the bevels")) << Joined(tt::CheckLayout(form));
  value.SetBounds(10, 10, int(s.cx) + 6, 16);
  EXPECT_TRUE(tt::LayoutIsClean(form));
  value.SetBounds(10, 10, int(s.cx), 16);
  value.SetAlignment(tk::Alignment::Center);
  EXPECT_TRUE(Mentions(tt::CheckLayout(form), "inside the bevels")) << Joined(tt::CheckLayout(form));
  // Wrapped onto a second line it needs the height of two lines.
  value.SetWordWrap(true);
  EXPECT_TRUE(Mentions(tt::CheckLayout(form), "wrapped")) << Joined(tt::CheckLayout(form));
  value.SetBounds(10, 10, int(s.cx), 2 * int(s.cy) + 2);
  EXPECT_TRUE(tt::LayoutIsClean(form));
}

// ---- The drawing check ----

// A label that answers its colour request with a hollow brush and paints nothing behind its
// text: what a transparent label drew before it showed its parent.
class HollowLabel : public tk::Label {
 public:
  using tk::Label::Label;
  HBRUSH CtlColor(HDC dc) override {
    tk::Label::CtlColor(dc);
    SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  }
};

// The colour of a pixel of what the control shows, printed alone into a bitmap that holds
// `before` first.
COLORREF Printed(const tk::Control& c, int x, int y, COLORREF before = RGB(1, 2, 3)) {
  tk::MemorySurface print(c.ClientWidth(), c.ClientHeight(), tk::MemorySurface::Format::Dib32);
  print.Fill(before);
  SendMessageA(c.hwnd(), WM_PRINT, reinterpret_cast<WPARAM>(print.dc()), PRF_CLIENT | PRF_ERASEBKGND);
  return GetPixel(print.dc(), x, y);
}

TEST_F(LayoutCheck, LabelsMustDrawTheirTextOnABackground) {
  EXPECT_TRUE(tt::DrawingIsClean(form));
  EXPECT_TRUE(tt::LooksRight(form));
  // White on white: nothing to tell the text from.
  tk::Label pale(form, "Pale");
  pale.SetBounds(10, 10, 100, 16);
  pale.SetColor(tk::clWhite);
  pale.SetFontColor(tk::clWhite);
  std::vector<std::string> problems = tt::CheckDrawing(form);
  ASSERT_EQ(problems.size(), 1u) << Joined(problems);
  EXPECT_TRUE(Mentions(problems, "label \"Pale\" (10,10 100x16): draws nothing but its text colour #FFFFFF"))
      << Joined(problems);
  pale.SetFontColor(tk::clBlack);
  EXPECT_TRUE(tt::DrawingIsClean(form));
  // A label too low for its text shows none of it; so does one that hides its text.
  pale.SetBounds(10, 10, 100, 1);
  EXPECT_TRUE(Mentions(tt::CheckDrawing(form), "draws no pixel of its text colour #000000"))
      << Joined(tt::CheckDrawing(form));
  EXPECT_FALSE(tt::LooksRight(form));
  pale.SetBounds(10, 10, 100, 16);
  // A disabled label draws in the grey text colour.
  pale.SetEnabled(false);
  EXPECT_TRUE(tt::DrawingIsClean(form));
  // Labels without a visible caption, and hidden ones, are not checked.
  pale.SetCaption("  ");
  EXPECT_TRUE(tt::DrawingIsClean(form));
  pale.SetCaption("Pale");
  pale.SetFontColor(tk::clWhite);
  pale.SetEnabled(true);
  pale.Hide();
  EXPECT_TRUE(tt::DrawingIsClean(form));
}

TEST_F(LayoutCheck, ALabelThatPaintsNothingBehindItsTextIsReported) {
  HollowLabel hollow(panel, "First name:");
  hollow.SetBounds(200, 10, 100, 16);
  const std::vector<std::string> problems = tt::CheckDrawing(form);
  ASSERT_EQ(problems.size(), 1u) << Joined(problems);
  EXPECT_TRUE(Mentions(problems, "panel (0,200 400x100) / label \"First name:\" (200,10 100x16): draws nothing but"))
      << Joined(problems);
}

TEST_F(LayoutCheck, TransparentLabelsShowTheirParentsBackgroundAndDrawing) {
  // A form with a kept drawing (a red band) and a shape (a blue box), and transparent labels over
  // both, on the form and on a panel: every program's forms clip their children.
  form.SetColor(tk::clSilver);
  ASSERT_TRUE(GetWindowLongA(form.hwnd(), GWL_STYLE) & WS_CLIPCHILDREN);
  HDC kept = form.DrawDC();
  tk::FillSolid(kept, RECT{0, 0, 400, 200}, RGB(192, 192, 192));
  tk::FillSolid(kept, RECT{0, 100, 400, 130}, RGB(200, 0, 0));
  tk::Shape box(form);
  box.SetBounds(0, 140, 200, 40);
  box.SetFillColor(tk::clBlue);
  tk::Label onDrawing(form, "Company:");
  onDrawing.SetBounds(20, 105, 120, 20);
  onDrawing.SetTransparent(true);
  tk::Label onShape(form, "Fernwood");
  onShape.SetBounds(20, 150, 120, 20);
  onShape.SetTransparent(true);
  onShape.SetFontColor(tk::clWhite);
  tk::Label onPanel(panel, "Operating System:");
  onPanel.SetBounds(200, 50, 150, 20);
  onPanel.SetTransparent(true);
  panel.SetColor(tk::clYellow);
  form.Show();
  tt::Pump();
  EXPECT_TRUE(tt::LooksRight(form));
  // Around the text each label shows what lies behind it, whatever was there before.
  EXPECT_EQ(Printed(onDrawing, 118, 1), RGB(200, 0, 0));
  EXPECT_EQ(Printed(onShape, 118, 1), RGB(0, 0, 255));
  EXPECT_EQ(Printed(onPanel, 148, 18), RGB(255, 255, 0));
  // A change of the parent's drawing reaches the label, and a new caption replaces the old one.
  tk::FillSolid(kept, RECT{0, 100, 400, 130}, RGB(0, 160, 0));
  form.Invalidate();
  RECT due{};
  EXPECT_TRUE(GetUpdateRect(onDrawing.hwnd(), &due, FALSE)) << "the label is redrawn with the form";
  tt::Pump();
  EXPECT_EQ(Printed(onDrawing, 118, 1), RGB(0, 160, 0));
  onDrawing.SetCaption("");
  tt::Pump();
  EXPECT_EQ(Printed(onDrawing, 10, 8), RGB(0, 160, 0)) << "no trace of the old caption";
  form.Hide();
}

}  // namespace
