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

}  // namespace
