// Picture boxes keep their drawing; pictures load from .BMP files; shapes and lines are drawn.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/platform.h"
#include "platform/testing.h"
#include "toolkit/testing.h"

namespace tt = tk::testing;

namespace {

// Writes a 24-bit bottom-up .BMP of w x h pixels, colour chosen per pixel.
void WriteBmp(const std::string& path, int w, int h, COLORREF (*pixel)(int x, int y)) {
  // Rows are padded to a multiple of four bytes: w = 4 gives 12 bytes (already aligned), w = 5
  // gives 15 + 3 = 18, masked down to 16.
  int row = (w * 3 + 3) & ~3;
  BITMAPFILEHEADER fh{};
  BITMAPINFOHEADER ih{};
  fh.bfType = 0x4D42;
  // The pixel data starts right after the two headers, since a 24-bit bitmap has no colour table.
  fh.bfOffBits = sizeof fh + sizeof ih;
  fh.bfSize = fh.bfOffBits + DWORD(row * h);
  ih.biSize = sizeof ih;
  ih.biWidth = w;
  // A positive height makes the rows bottom-up, which is why the write loop below flips y.
  ih.biHeight = h;
  ih.biPlanes = 1;
  ih.biBitCount = 24;
  std::string data(size_t(row * h), '\0');
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      COLORREF c = pixel(x, y);
      // Picture row y is stored as file row h - 1 - y. With h = 4, y = 0 lands at 3 * row, the
      // last stored row.
      size_t at = size_t((h - 1 - y) * row + x * 3);
      // Each stored pixel is blue, green, red in that byte order, the reverse of how COLORREF is
      // read.
      data[at] = char(GetBValue(c));
      data[at + 1] = char(GetGValue(c));
      data[at + 2] = char(GetRValue(c));
    }
  }
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&fh), sizeof fh);
  out.write(reinterpret_cast<const char*>(&ih), sizeof ih);
  out.write(data.data(), std::streamsize(data.size()));
}

// On a 4 x 4 picture: the left half (x < 2) is red on top (y < 2) and blue below, and the right
// half is green. The load test checks each mode against these quadrants.
COLORREF Quadrants(int x, int y) { return x < 2 ? (y < 2 ? RGB(255, 0, 0) : RGB(0, 0, 255)) : RGB(0, 255, 0); }

// What the window's paint shows: its client area printed into a memory bitmap.
class Printed {
 public:
  // The surface is filled black first, so any pixel the control does not paint reads black.
  // WM_PRINTCLIENT then makes the control paint its client area into the memory DC rather than
  // onto the screen.
  explicit Printed(const tk::Control& c) : surface_(c.ClientWidth(), c.ClientHeight()) {
    surface_.Fill(RGB(0, 0, 0));
    SendMessageA(c.hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(surface_.dc()), PRF_CLIENT);
  }
  COLORREF At(int x, int y) const { return GetPixel(surface_.dc(), x, y); }
 private:
  tk::MemorySurface surface_;
};

void FillBox(HDC dc, int l, int t, int r, int b, COLORREF c) { tk::FillSolid(dc, RECT{l, t, r, b}, c); }

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::test::ClearBoxes();
    form.SetBounds(40, 40, 320, 260);
    form.Show();
  }
  void TearDown() override { tt::Pump(); }
  tk::Form form;
};

TEST_F(PictureTest, DrawingIsKeptAfterTheBoxIsCoveredAndResized) {
  tk::PictureBox pic(form);
  pic.SetBounds(10, 10, 100, 80);
  pic.SetColor(tk::clWhite);
  // This draws into the box's kept drawing through DrawDC, not onto the window, so it must survive
  // repaints.
  FillBox(pic.DrawDC(), 10, 10, 30, 30, RGB(255, 0, 0));
  pic.Invalidate();
  tt::Pump();

  // A borderless topmost form over the same bounds covers the main form and is then hidden. This
  // forces a repaint, which has to come from the kept drawing.
  tk::Form cover;
  cover.SetBorderStyle(tk::BorderStyle::None);
  cover.SetBounds(40, 40, 320, 260);
  cover.SetTopMost(true);
  cover.Show();
  tt::Pump();
  cover.Hide();
  tt::Pump();

  EXPECT_EQ(pic.Pixel(15, 15), tk::Color(RGB(255, 0, 0)));
  EXPECT_EQ(pic.Pixel(50, 50), tk::Color(RGB(255, 255, 255)));
  // A point outside the box reads as clNone rather than a colour.
  EXPECT_EQ(pic.Pixel(500, 5), tk::clNone);
  {
    Printed shown(pic);
    EXPECT_EQ(shown.At(15, 15), RGB(255, 0, 0)) << "the paint shows the kept drawing";
    EXPECT_EQ(shown.At(50, 50), RGB(255, 255, 255));
  }
  // Growing keeps the old pixels and fills the new area with the box colour, white.
  pic.SetBounds(10, 10, 200, 150);
  EXPECT_EQ(pic.Pixel(15, 15), tk::Color(RGB(255, 0, 0))) << "growing keeps the drawing";
  EXPECT_EQ(pic.Pixel(150, 100), tk::Color(RGB(255, 255, 255)));
  // Cls clears the whole drawing back to the box colour.
  pic.Cls();
  EXPECT_EQ(pic.Pixel(15, 15), tk::Color(RGB(255, 255, 255)));
}

TEST_F(PictureTest, PicturesLoadFromBmpFilesPlainCentredOrStretched) {
  std::string path = platform::CurrentDirectory() + "\\tk_quads.bmp";
  WriteBmp(path, 4, 4, Quadrants);
  tk::Image img(form);
  img.SetBounds(0, 0, 40, 40);
  img.LoadFromFile(path);
  EXPECT_EQ(img.Picture().Width(), 4);
  // Plain mode draws the 4 x 4 picture unscaled at the top left, so (0,0), (0,3) and (3,0) hit the
  // red, blue and green quadrants.
  EXPECT_EQ(img.Pixel(0, 0), tk::Color(RGB(255, 0, 0)));
  EXPECT_EQ(img.Pixel(0, 3), tk::Color(RGB(0, 0, 255)));
  EXPECT_EQ(img.Pixel(3, 0), tk::Color(RGB(0, 255, 0)));
  img.SetStretch(true);
  // Stretched to 40 x 40, each source pixel covers 10 x 10. (5,5) maps to source (0,0), (5,35) to
  // (0,3), and (35,5) to (3,0).
  EXPECT_EQ(img.Pixel(5, 5), tk::Color(RGB(255, 0, 0)));
  EXPECT_EQ(img.Pixel(5, 35), tk::Color(RGB(0, 0, 255)));
  EXPECT_EQ(img.Pixel(35, 5), tk::Color(RGB(0, 255, 0)));
  img.SetStretch(false);
  img.SetCenter(true);
  // Centred in 40 x 40, the picture starts at (40 - 4) / 2 = 18, so (18,18) is source pixel (0,0).
  EXPECT_EQ(img.Pixel(18, 18), tk::Color(RGB(255, 0, 0)));
  img.SetAutoSize(true);
  // AutoSize shrinks the client area to the picture's 4 x 4.
  EXPECT_EQ(img.ClientWidth(), 4);
  EXPECT_EQ(img.ClientHeight(), 4);

  // A missing file and a file that is no bitmap: LoadError, the old picture stays.
  std::string junk = platform::CurrentDirectory() + "\\tk_junk.bmp";
  // The file holds plain text, so it exists but cannot be read as a bitmap.
  std::ofstream(junk) << "not a bitmap";
  for (const std::string& bad : {platform::CurrentDirectory() + "\\tk_missing.bmp", junk}) {
    try {
      img.LoadFromFile(bad);
      ADD_FAILURE() << "no error for " << bad;
    } catch (const tk::LoadError& e) {
      // The error message has to name the path that failed.
      EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
    }
    // A failed load leaves the earlier 4 x 4 picture in place.
    EXPECT_EQ(img.Picture().Width(), 4);
  }
  platform::RemoveFile(path);
  platform::RemoveFile(junk);
}

TEST_F(PictureTest, ShapesLinesAndKeptFormDrawingArePainted) {
  form.SetColor(tk::clWhite);
  tk::Shape box(form);
  box.SetBounds(10, 10, 40, 30);
  box.SetFillColor(tk::clRed);
  box.SetBorderColor(tk::clBlack);
  tk::Shape ring(form, tk::Shape::Kind::Circle);
  ring.SetBounds(100, 10, 40, 40);
  ring.SetFillColor(tk::clNone);
  tk::Line line(form);
  line.SetPoints(10, 100, 90, 100);
  line.SetBorderColor(tk::clBlue);
  FillBox(form.DrawDC(), 200, 100, 220, 120, RGB(0, 128, 0));
  {
    Printed shown(form);
    EXPECT_EQ(shown.At(25, 25), RGB(255, 0, 0));
    // (10,10) is the box's top-left corner, so it shows the black border, not the red fill.
    EXPECT_EQ(shown.At(10, 10), RGB(0, 0, 0));
    // The ring spans 100 to 140 across and 10 to 50 down, so (120,30) is its centre.
    EXPECT_EQ(shown.At(120, 30), RGB(255, 255, 255)) << "an unfilled circle shows the form inside";
    EXPECT_EQ(shown.At(50, 100), RGB(0, 0, 255));
    // The drawing made on the form's DrawDC is painted together with the shapes and the line.
    EXPECT_EQ(shown.At(210, 110), RGB(0, 128, 0));
  }
  // Once the shape is hidden it is no longer painted, and the white form shows through.
  box.SetVisible(false);
  Printed shown(form);
  EXPECT_EQ(shown.At(25, 25), RGB(255, 255, 255));
}

}  // namespace
