// A small raster image with the drawing the art generator needs, and writers for the Windows
// file formats the programs load: .BMP (24-bit), .ICO (32x32 or 16x16, 24-bit with a mask) and
// .WAV (PCM). Everything here is plain arithmetic, so the same art comes out on every machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Rgb& o) const { return !(*this == o); }
};
Rgb Mix(Rgb a, Rgb b, double t);  // a..b, t in 0..1

class Image {
 public:
  Image(int width, int height, Rgb fill = {});
  int width() const { return w_; }
  int height() const { return h_; }
  Rgb at(int x, int y) const;
  void set(int x, int y, Rgb c);  // ignores points outside
  void fill(Rgb c);
  void rect(int x, int y, int w, int h, Rgb c);                // filled
  void frame(int x, int y, int w, int h, Rgb c);               // outline
  void line(int x0, int y0, int x1, int y1, Rgb c, int thickness = 1);
  void ellipse(double cx, double cy, double rx, double ry, Rgb c);  // filled
  void polygon(const std::vector<std::pair<double, double>>& pts, Rgb c);  // filled, even-odd
  void gradient(int x, int y, int w, int h, Rgb top, Rgb bottom);
  void blit(const Image& src, int x, int y);
  // Draws text in a built-in 5x7 font, scaled by an integer factor (digits, capitals, a few signs).
  void text(int x, int y, const std::string& s, Rgb c, int scale = 1);
  Image flippedHorizontally() const;

  bool writeBmp(const std::string& path) const;
 private:
  int w_, h_;
  std::vector<Rgb> px_;
};

// Icons: images of 16, 32 or 48 pixels square; pixels equal to `transparent` are masked out.
bool WriteIco(const std::string& path, const std::vector<Image>& images, Rgb transparent);

// 8-bit or 16-bit mono PCM.
bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int rate, int bits = 16);

}  // namespace art
