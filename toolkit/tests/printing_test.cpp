// Window pictures, pictures on a page and the print job (this machine has no printer).
#include <gtest/gtest.h>

#include "toolkit/printing.h"
#include "toolkit/testing.h"

namespace {

COLORREF At(const tk::MemorySurface& s, int x, int y) { return GetPixel(s.dc(), x, y); }

class Capture : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetColor(tk::Color(RGB(200, 0, 0)));
    form.SetClientSize(200, 150);
    outer.SetBevelOuter(tk::Panel::Bevel::None);
    outer.SetColor(tk::Color(RGB(0, 0, 200)));
    outer.SetBounds(20, 10, 100, 60);
    inner.SetBevelOuter(tk::Panel::Bevel::None);
    inner.SetColor(tk::Color(RGB(0, 160, 0)));
    inner.SetBounds(50, 40, 100, 100);  // runs past the outer panel's right and bottom edges
    hidden.SetBevelOuter(tk::Panel::Bevel::None);
    hidden.SetColor(tk::Color(RGB(255, 255, 0)));
    hidden.SetBounds(130, 80, 40, 40);
    hidden.Hide();
    memo.SetBounds(10, 90, 110, 50);
    memo.SetText("Which planet is red?");
    form.Create();
  }
  tk::Form form;
  tk::Panel outer{form};
  tk::Panel inner{outer, ""};
  tk::Panel hidden{form};
  tk::Memo memo{form, tk::Edit::Options{true, true, false, true, true}};
};

TEST_F(Capture, DrawsEveryShownChildInItsPlaceClippedToItsParent) {
  // The form need not be on the screen: the picture is what the windows draw themselves.
  for (bool onScreen : {false, true}) {
    if (onScreen) {
      form.Show();
      tk::testing::Pump();
    }
    const tk::MemorySurface picture = tk::CaptureClientArea(form);
    ASSERT_EQ(picture.Width(), 200);
    ASSERT_EQ(picture.Height(), 150);
    EXPECT_EQ(At(picture, 5, 5), RGB(200, 0, 0)) << "the form's own colour, on screen " << onScreen;
    EXPECT_EQ(At(picture, 30, 20), RGB(0, 0, 200)) << "the outer panel";
    EXPECT_EQ(At(picture, 110, 65), RGB(0, 160, 0)) << "the inner panel over the outer one";
    EXPECT_EQ(At(picture, 125, 65), RGB(200, 0, 0)) << "the inner panel stops at its parent's edge";
    EXPECT_EQ(At(picture, 110, 75), RGB(200, 0, 0)) << "likewise below";
    EXPECT_EQ(At(picture, 150, 100), RGB(200, 0, 0)) << "a hidden panel is not drawn";
    // The memo draws its text: dark pixels on its white ground, inside its place only.
    int ink = 0, white = 0;
    for (int y = 90; y < 140; ++y)
      for (int x = 10; x < 120; ++x) {
        const COLORREF c = At(picture, x, y);
        if (c == RGB(255, 255, 255)) ++white;
        if (GetRValue(c) < 80 && GetGValue(c) < 80 && GetBValue(c) < 80) ++ink;
      }
    EXPECT_GT(white, 1000) << "on screen " << onScreen;
    EXPECT_GT(ink, 20) << "on screen " << onScreen;
  }
}

TEST(Page, ACardKeepsItsScreenSizeOnA300DpiPage) {
  // A card of 610 x 376 screen pixels at 96 dots per inch is 6.35 x 3.92 inches on paper: at 300
  // dots per inch 1906 x 1175 dots, placed at the page's top left.
  const SIZE screen{96, 96}, page{300, 300};
  const SIZE size = tk::SizeOnPage(610, 376, screen, page);
  EXPECT_EQ(size.cx, 1906);
  EXPECT_EQ(size.cy, 1175);
  EXPECT_EQ(tk::SizeOnPage(610, 376, SIZE{120, 120}, SIZE{600, 300}).cx, 3050);
  EXPECT_EQ(tk::SizeOnPage(610, 376, SIZE{120, 120}, SIZE{600, 300}).cy, 940);

  // The card: left half blue, right half green, a red last row.
  tk::MemorySurface card(610, 376, tk::MemorySurface::Format::Dib32);
  card.Fill(RGB(0, 0, 255));
  tk::FillSolid(card.dc(), RECT{305, 0, 610, 376}, RGB(0, 255, 0));
  tk::FillSolid(card.dc(), RECT{0, 375, 610, 376}, RGB(255, 0, 0));
  GdiFlush();
  tk::MemorySurface sheet(2000, 1300, tk::MemorySurface::Format::Dib32);
  sheet.Fill(RGB(255, 255, 255));
  const RECT drawn = tk::DrawOnPage(sheet.dc(), page, card, screen);
  GdiFlush();
  EXPECT_EQ(drawn.left, 0);
  EXPECT_EQ(drawn.top, 0);
  EXPECT_EQ(drawn.right, 1906);
  EXPECT_EQ(drawn.bottom, 1175);
  EXPECT_EQ(At(sheet, 0, 0), RGB(0, 0, 255));
  EXPECT_EQ(At(sheet, 950, 600), RGB(0, 0, 255));
  EXPECT_EQ(At(sheet, 956, 600), RGB(0, 255, 0)) << "the middle of the card is the middle of its place";
  EXPECT_EQ(At(sheet, 1905, 1100), RGB(0, 255, 0));
  EXPECT_EQ(At(sheet, 1000, 1173), RGB(255, 0, 0)) << "one screen row is three printer rows";
  EXPECT_EQ(At(sheet, 1000, 1170), RGB(0, 255, 0));
  EXPECT_EQ(At(sheet, 1906, 600), RGB(255, 255, 255)) << "nothing right of the card";
  EXPECT_EQ(At(sheet, 600, 1175), RGB(255, 255, 255)) << "nothing below it";
}

TEST(PrintJob, WithoutAPrinterNothingBegins) {
  // Wine here has no printer set up: the job reports it and holds nothing.
  std::string name = "unchanged";
  ASSERT_FALSE(tk::PrintJob::DefaultPrinter(&name)) << "a printer is set up on this machine: " << name;
  tk::PrintJob job;
  EXPECT_FALSE(job.Begin("Card"));
  EXPECT_FALSE(job.Started());
  tk::MemorySurface card(10, 10, tk::MemorySurface::Format::Dib32);
  EXPECT_FALSE(job.Page(card));
  EXPECT_FALSE(job.End());
  job.Abort();
}

}  // namespace
