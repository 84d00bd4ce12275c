/*
 * Writes small BMP, WAV and ICO files through the art image code, reads each back whole with slurp
 * and checks header fields at fixed byte offsets with u32, while a drawing test checks pixels
 * inside and outside shapes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "image.h"

namespace {
std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}
// Reads a little-endian 32-bit value; the last byte is widened to uint32_t before its 24-bit
// shift, so a top bit of 1 cannot reach an int's sign bit.
uint32_t u32(const std::string& s, size_t at) {
  return uint8_t(s[at]) | uint8_t(s[at + 1]) << 8 | uint8_t(s[at + 2]) << 16 | uint32_t(uint8_t(s[at + 3])) << 24;
}
}  // namespace

TEST(ArtImage, BmpHeaderRowPaddingAndBottomUpOrder) {
  art::Image img(3, 2, {255, 255, 255});
  img.set(0, 0, {255, 0, 0});  // top-left red
  ASSERT_TRUE(img.writeBmp("t.bmp"));
  std::string s = slurp("t.bmp");
  ASSERT_EQ(s.substr(0, 2), "BM");
  // The field at offset 2 holds the whole file's length.
  EXPECT_EQ(u32(s, 2), s.size());
  EXPECT_EQ(u32(s, 18), 3u);
  EXPECT_EQ(u32(s, 22), 2u);
  // Rows are 9 bytes padded to 12; the top row is stored last: its first pixel is B,G,R = 0,0,255.
  EXPECT_EQ(s.size(), 54u + 24u);
  // Offset 54 + 12 starts the second stored row, which is the image's top row.
  EXPECT_EQ(uint8_t(s[54 + 12 + 0]), 0);
  EXPECT_EQ(uint8_t(s[54 + 12 + 2]), 255);
  std::remove("t.bmp");
}

TEST(ArtImage, ShapesStayInsideTheirBounds) {
  art::Image img(20, 20);
  img.ellipse(10, 10, 5, 5, {1, 2, 3});
  EXPECT_EQ(img.at(10, 10), (art::Rgb{1, 2, 3}));
  // (2,2) lies outside the ellipse of radius 5 around (10,10), so it keeps its first colour.
  EXPECT_EQ(img.at(2, 2), (art::Rgb{}));
  img.polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {9, 9, 9});
  EXPECT_EQ(img.at(2, 2), (art::Rgb{9, 9, 9}));
  EXPECT_EQ(img.at(5, 5), (art::Rgb{}));
  // (0,0) still shows the polygon's colour, so this rect does not reach it.
  img.rect(-5, -5, 100, 1, {7, 7, 7});  // clipped, no crash
  EXPECT_EQ(img.at(0, 0), (art::Rgb{9, 9, 9}));
}

TEST(ArtImage, WavAndIcoLayout) {
  ASSERT_TRUE(art::WriteWav("t.wav", {0, 1000, -1000}, 11025));
  std::string w = slurp("t.wav");
  EXPECT_EQ(w.substr(0, 4), "RIFF");
  EXPECT_EQ(w.substr(8, 8), "WAVEfmt ");
  // Three samples give 6 data bytes, so each sample takes 2 bytes.
  EXPECT_EQ(u32(w, 40), 6u);  // data bytes
  art::Image icon(16, 16, {255, 0, 255});
  icon.rect(4, 4, 8, 8, {0, 128, 0});
  ASSERT_TRUE(art::WriteIco("t.ico", {icon}, {255, 0, 255}));
  std::string i = slurp("t.ico");
  EXPECT_EQ(uint8_t(i[4]), 1);   // one image
  EXPECT_EQ(uint8_t(i[6]), 16);  // width
  // The offset field sits at 6 + 12, and 22 is the 6-byte header plus one 16-byte entry.
  EXPECT_EQ(u32(i, 18), 22u);    // first image right after the directory
  std::remove("t.wav");
  std::remove("t.ico");
}
