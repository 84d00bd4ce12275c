// Art of Sysvane: the seven-segment glyph strip Digits2.bmp and the click sound click.wav.
//
// The strip is 226 x 50 pixels on black: two rows of cells 25 pixels high, the upper one with the
// unlit segments shown as a 50 % checkerboard of light grey, the lower one with lit segments only.
// Wide cells (14 x 25) at x = 14 * k hold the digits 0 to 9, the minus sign, a blank, A and P;
// narrow cells (5 x 25) at x = 196 + 5 * k hold point, colon and comma, each lit and unlit.
#include <cmath>
#include <cstdint>
#include <vector>

#include "image.h"
#include "registry.h"

namespace {

const art::Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kGrey{192, 192, 192};

// A run of pixels on one row of a cell: y, first x, last x.
struct Run { int y, x0, x1; };
using Shape = std::vector<Run>;

std::vector<Run> Rows(int y0, int y1, int x0, int x1) {
  std::vector<Run> r;
  for (int y = y0; y <= y1; ++y) r.push_back({y, x0, x1});
  return r;
}
Shape Concat(std::initializer_list<std::vector<Run>> parts) {
  Shape s;
  for (const auto& p : parts) s.insert(s.end(), p.begin(), p.end());
  return s;
}

// The seven segments a to g inside a 14 x 25 cell, each with bevelled ends.
const Shape& Segment(int i) {
  static const std::vector<Shape> seg = {
      /* a */ {{1, 2, 11}, {2, 3, 10}, {3, 4, 9}},
      /* b */ Concat({{{2, 12, 12}, {3, 11, 12}}, Rows(4, 10, 10, 12), {{11, 11, 11}}}),
      /* c */ Concat({{{13, 11, 11}}, Rows(14, 20, 10, 12), {{21, 11, 12}, {22, 12, 12}}}),
      /* d */ {{21, 4, 9}, {22, 3, 10}, {23, 2, 11}},
      /* e */ Concat({{{13, 2, 2}}, Rows(14, 20, 1, 3), {{21, 1, 2}, {22, 1, 1}}}),
      /* f */ Concat({{{2, 1, 1}, {3, 1, 2}}, Rows(4, 10, 1, 3), {{11, 2, 2}}}),
      /* g */ {{11, 4, 9}, {12, 3, 10}, {13, 4, 9}},
  };
  return seg[size_t(i)];
}

// Segments lit per wide cell, as a string of segment letters.
const char* const kWideSegments[14] = {
    "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg",
    "g",       // minus sign
    "",        // blank
    "abcefg",  // A
    "abefg",   // P
};

const Shape kPoint = Rows(21, 23, 1, 3);
const Shape kColon = Concat({Rows(7, 9, 1, 3), Rows(17, 19, 1, 3)});
const Shape kComma = {{2, 1, 3}, {3, 1, 3}, {4, 1, 2}, {5, 1, 1}};

void Paint(art::Image& img, int cx, int cy, const Shape& s, bool lit) {
  for (const Run& r : s)
    for (int x = r.x0; x <= r.x1; ++x) {
      int px = cx + x, py = cy + r.y;
      if (lit) img.set(px, py, kWhite);
      else if ((px + py) % 2 == 0) img.set(px, py, kGrey);  // 50 % checkerboard
    }
}

art::Image DrawStrip() {
  art::Image img(226, 50, kBlack);
  for (int row = 0; row < 2; ++row) {
    const int cy = row * 25;
    const bool showUnlit = row == 0;
    for (int k = 0; k < 14; ++k) {
      const std::string lit = kWideSegments[k];
      const bool letter = k >= 12;  // the A and P cells have no grey segments
      for (int s = 0; s < 7; ++s) {
        bool on = lit.find(char('a' + s)) != std::string::npos;
        if (on) Paint(img, 14 * k, cy, Segment(s), true);
        else if (showUnlit && !letter) Paint(img, 14 * k, cy, Segment(s), false);
      }
    }
    const Shape* marks[3] = {&kPoint, &kColon, &kComma};
    for (int m = 0; m < 3; ++m) {
      Paint(img, 196 + 5 * (2 * m), cy, *marks[m], true);
      if (showUnlit) Paint(img, 196 + 5 * (2 * m + 1), cy, *marks[m], false);
    }
  }
  return img;
}

// A short, dry click: a few milliseconds of decaying noise over a falling tone.
std::vector<int16_t> Click() {
  const int rate = 22050, n = rate * 30 / 1000;
  std::vector<int16_t> s(static_cast<size_t>(n));
  uint32_t seed = 12345;
  for (int i = 0; i < n; ++i) {
    seed = seed * 1664525u + 1013904223u;
    double noise = double(int32_t(seed >> 16) - 32768) / 32768.0;
    double t = double(i) / rate;
    double tone = std::sin(2 * 3.14159265358979 * (1800 - 20000 * t) * t);
    double env = std::exp(-t * 260.0);
    s[size_t(i)] = int16_t(std::lround(24000 * env * (0.6 * noise + 0.4 * tone)));
  }
  return s;
}

art::Register strip("inspector glyph strip", [](const std::string& out) {
  return DrawStrip().writeBmp(art::Join(out, "Digits2.bmp"));
});
art::Register click("inspector click", [](const std::string& out) {
  return art::WriteWav(art::Join(out, "click.wav"), Click(), 22050, 8);
});

}  // namespace
