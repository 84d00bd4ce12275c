// The glyph strip as embedded, its colouring, and the picture reader.
#include <gtest/gtest.h>

#include "display/lcd.h"

namespace insp {
namespace {

const Color kWhite = 0xFFFFFF, kGrey = 0xC0C0C0, kBlack = 0;

int CountColour(const Pixmap& p, int x0, int y0, int w, int h, Color c) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += p.at(x, y) == c;
  return n;
}

TEST(GlyphStrip, SizeAndTellingPixels) {
  const Pixmap& s = lcdstrip::Original();
  ASSERT_EQ(s.width(), 226);
  ASSERT_EQ(s.height(), 50);
  struct Point { int x, y; Color c; const char* what; };
  const Point points[] = {
      {14 * 8 + 2, 25 + 1, kWhite, "8 lit: segment a starts at x 2"},
      {14 * 8 + 1, 25 + 1, kBlack, "8 lit: left of segment a"},
      {14 * 8 + 11, 25 + 1, kWhite, "8 lit: segment a ends at x 11"},
      {14 * 8 + 12, 25 + 2, kWhite, "8 lit: segment b top"},
      {14 * 8 + 3, 25 + 12, kWhite, "8 lit: segment g"},
      {14 * 1 + 2, 25 + 1, kBlack, "1 lit only: no segment a"},
      {14 * 1 + 11, 25 + 15, kWhite, "1: segment c"},
      {14 * 10 + 4, 25 + 11, kWhite, "minus: middle segment"},
      {14 * 10 + 4, 25 + 1, kBlack, "minus: no top segment"},
      {196 + 1, 21, kWhite, "point lit, upper row"},
      {196 + 1, 25 + 21, kWhite, "point lit, lower row"},
      {206 + 2, 25 + 8, kWhite, "colon upper dot"},
      {206 + 2, 25 + 18, kWhite, "colon lower dot"},
      {216 + 1, 25 + 5, kWhite, "comma tick end"},
      {216 + 2, 25 + 5, kBlack, "comma tick end is one pixel"},
  };
  for (const Point& p : points) EXPECT_EQ(s.at(p.x, p.y), p.c) << p.what;
}

TEST(GlyphStrip, LitSegmentsAndUnlitCheckerboard) {
  const Pixmap& s = lcdstrip::Original();
  // Digit 8 in the lit row lights exactly the seven segments: 24 + 25 + 25 + 24 + 25 + 25 + 20 pixels.
  EXPECT_EQ(CountColour(s, 14 * 8, 25, 14, 25, kWhite), 168);
  EXPECT_EQ(CountColour(s, 14 * 8, 25, 14, 25, kGrey), 0);
  // The lit row has no grey at all; unlit narrow cells there are empty.
  EXPECT_EQ(CountColour(s, 0, 25, 226, 25, kGrey), 0);
  for (int k : {1, 3, 5}) EXPECT_EQ(CountColour(s, 196 + 5 * k, 25, 5, 25, kBlack), 125) << k;
  // The blank in the upper row: every segment unlit, half of its pixels grey, none white.
  EXPECT_EQ(CountColour(s, 14 * 11, 0, 14, 25, kWhite), 0);
  EXPECT_EQ(CountColour(s, 14 * 11, 0, 14, 25, kGrey), 84);
  // A and P have no grey segments; 8 in the upper row has no unlit segment.
  EXPECT_EQ(CountColour(s, 14 * 12, 0, 28, 25, kGrey), 0);
  EXPECT_EQ(CountColour(s, 14 * 8, 0, 14, 25, kGrey), 0);
  // Cell edges stay empty in every wide cell of both rows.
  for (int k = 0; k < 14; ++k)
    for (int row : {0, 25}) {
      EXPECT_EQ(CountColour(s, 14 * k, row, 1, 25, kBlack), 25) << k;
      EXPECT_EQ(CountColour(s, 14 * k + 13, row, 1, 25, kBlack), 25) << k;
      EXPECT_EQ(CountColour(s, 14 * k, row, 14, 1, kBlack), 14) << k;
      EXPECT_EQ(CountColour(s, 14 * k, row + 24, 14, 1, kBlack), 14) << k;
    }
}

TEST(GlyphStrip, ColouringPerBit) {
  Pixmap strip(3, 1);
  strip.set(0, 0, kWhite);
  strip.set(1, 0, kBlack);
  strip.set(2, 0, kGrey);
  struct Case { Color fore, back, white, black, grey; };
  const Case cases[] = {
      {0xFF00, 0x000000, 0xFF00, 0x000000, 0xC000},
      {0xFF00, 0x202020, 0xFF00, 0x202020, 0x20E020},
      {0x0000FF, 0xFFFFFF, 0x0000FF, 0xFFFFFF, 0x3F3FFF},
  };
  for (const Case& c : cases) {
    Pixmap out = lcdstrip::Colour(strip, c.fore, c.back);
    EXPECT_EQ(out.at(0, 0), c.white);
    EXPECT_EQ(out.at(1, 0), c.black);
    EXPECT_EQ(out.at(2, 0), c.grey) << std::hex << c.fore << " on " << c.back;
  }
}

TEST(PixmapReader, RefusesBrokenPictures) {
  Pixmap p;
  EXPECT_FALSE(Pixmap::FromBmp("", p));
  EXPECT_FALSE(Pixmap::FromBmp(std::string(60, 'B'), p));
  // A valid header that promises more rows than the file holds.
  std::string b = "BM" + std::string(52, '\0');
  auto put = [&b](size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (8 * i)); };
  put(10, 54); put(14, 40); put(18, 4); put(22, 4);
  b[26] = 1; b[28] = 24;
  EXPECT_FALSE(Pixmap::FromBmp(b, p));
  b += std::string(4 * 12, '\x10');
  ASSERT_TRUE(Pixmap::FromBmp(b, p));
  EXPECT_EQ(p.width(), 4);
  EXPECT_EQ(p.at(3, 3), 0x101010u);
}

}  // namespace
}  // namespace insp
