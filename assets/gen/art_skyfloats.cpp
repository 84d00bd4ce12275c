// Art of Skyfloats on the saver window's blue: a sheet of hot-air craft (2 rows x 5 columns of
// 126 x 144 pixel cells; cells 0-7 are flown, cell 8 holds a spare craft, cell 9 stays empty) and
// the wind-blowing cloud in three cells (3 rows x 1 column of 238 x 96), blowing harder from cell
// to cell.
#include <cmath>
#include <functional>

#include "image.h"
#include "registry.h"

namespace {

using art::Image;
using art::Rgb;

const Rgb kBlue{0, 0, 255};
const Rgb kInk{30, 24, 20};
const double kPi = 3.14159265358979;

Rgb Scale(Rgb c, double t) {
  auto f = [t](uint8_t v) { return uint8_t(std::fmax(0.0, std::fmin(255.0, v * t))); };
  return {f(c.r), f(c.g), f(c.b)};
}

// The envelope's colour at a point: u runs -1..1 across the envelope at that height, v 0..1 from
// its crown to its mouth, gore is the panel the point lies on (of `gores`).
using Pattern = std::function<Rgb(double u, double v, int gore)>;

struct Envelope {
  double cx = 63, cy = 50, r = 47;  // the round part
  double mouthY = 104, mouthHalf = 12;
  // Half the envelope's width at height y (0 outside).
  double HalfWidth(double y) const {
    const double shoulder = cy + r * 0.55;
    if (y < cy - r || y > mouthY) return 0;
    if (y <= shoulder) return std::sqrt(std::fmax(0.0, r * r - (y - cy) * (y - cy)));
    const double atShoulder = std::sqrt(r * r - (shoulder - cy) * (shoulder - cy));
    const double t = (y - shoulder) / (mouthY - shoulder);
    return atShoulder + (mouthHalf - atShoulder) * std::pow(t, 0.8);
  }
};

// A hot-air craft: envelope in its pattern, lit from the upper left, ropes, burner and basket.
Image Craft(int w, int h, int gores, const Pattern& pattern, bool flame) {
  Image img(w, h, kBlue);
  Envelope e;
  for (int y = 0; y < h; ++y) {
    const double half = e.HalfWidth(y + 0.5);
    if (half <= 0) continue;
    for (int x = 0; x < w; ++x) {
      const double u = (x + 0.5 - e.cx) / half;
      if (u < -1 || u > 1) continue;
      const double v = (y + 0.5 - (e.cy - e.r)) / (e.mouthY - (e.cy - e.r));
      const int gore = std::min(gores - 1, int((std::asin(u) / kPi + 0.5) * gores));
      const double round = std::sqrt(1 - u * u);
      double light = 0.62 + 0.45 * round - 0.18 * v;
      const double hx = u + 0.45, hy = v - 0.22;  // highlight on the upper left
      light += 0.25 * std::exp(-(hx * hx + hy * hy) * 14);
      img.set(x, y, Scale(pattern(u, v, gore), light));
    }
  }
  // Load tapes down the gore seams of the lower half.
  const Rgb rope{70, 52, 36};
  const double bx = e.cx, top = 118, bottom = 138;
  img.line(int(e.cx - e.mouthHalf), int(e.mouthY), int(bx - 11), int(top), rope, 1);
  img.line(int(e.cx + e.mouthHalf), int(e.mouthY), int(bx + 11), int(top), rope, 1);
  img.line(int(e.cx - 4), int(e.mouthY), int(bx - 4), int(top), rope, 1);
  img.line(int(e.cx + 4), int(e.mouthY), int(bx + 4), int(top), rope, 1);
  // Burner frame, and its flame in some cells.
  img.rect(int(bx - 6), 108, 12, 4, Rgb{90, 90, 96});
  if (flame) {
    img.ellipse(bx, 103, 4, 7, Rgb{255, 160, 30});
    img.ellipse(bx, 105, 2, 4, Rgb{255, 240, 150});
  }
  // Wicker basket.
  const Rgb wicker{168, 118, 60}, weave{120, 80, 38};
  img.rect(int(bx - 13), int(top), 26, int(bottom - top), wicker);
  for (int k = 0; k < 5; ++k) img.rect(int(bx - 13), int(top) + 3 + k * 4, 26, 1, weave);
  for (int k = 0; k < 6; ++k) img.rect(int(bx - 11) + k * 4 + (k % 2), int(top) + 2, 1, int(bottom - top) - 2, weave);
  img.rect(int(bx - 14), int(top) - 1, 28, 3, Rgb{96, 60, 28});
  return img;
}

Rgb Pick(const std::vector<Rgb>& colours, int i) { return colours[size_t(i) % colours.size()]; }

// The nine craft of the sheet.
Image DrawCraft(int w, int h, int cell) {
  const Rgb red{214, 36, 40}, yellow{250, 206, 40}, white{246, 244, 236}, navy{30, 44, 140};
  const Rgb green{40, 150, 70}, purple{120, 50, 150}, orange{250, 130, 30}, pink{236, 100, 160};
  const Rgb cyan{60, 200, 210}, teal{30, 120, 120};
  switch (cell) {
    case 0:  // red and yellow panels
      return Craft(w, h, 10, [=](double, double, int g) { return g % 2 ? yellow : red; }, true);
    case 1: {  // rainbow
      std::vector<Rgb> bow = {red, orange, yellow, green, Rgb{40, 120, 220}, purple, pink};
      return Craft(w, h, 14, [=](double, double, int g) { return Pick(bow, g); }, false);
    }
    case 2:  // navy and white, a red belt
      return Craft(w, h, 10, [=](double, double v, int g) {
        if (v > 0.5 && v < 0.6) return red;
        return g % 2 ? white : navy;
      }, false);
    case 3:  // green and white chequers
      return Craft(w, h, 10, [=](double, double v, int g) { return (g + int(v * 8)) % 2 ? white : green; }, true);
    case 4:  // purple with an orange zigzag
      return Craft(w, h, 10, [=](double u, double v, int) {
        double zig = 0.45 + 0.06 * std::fabs(std::fmod(u * 6 + 8, 2.0) - 1);
        return (v > zig && v < zig + 0.12) ? orange : purple;
      }, false);
    case 5:  // red and white hoops
      return Craft(w, h, 8, [=](double, double v, int) { return int(v * 9) % 2 ? white : red; }, false);
    case 6: {  // a smiling sun
      Image img = Craft(w, h, 12, [=](double, double v, int g) {
        return v < 0.18 ? orange : (g % 2 ? yellow : Rgb{252, 226, 90});
      }, true);
      img.ellipse(50, 46, 4, 5, kInk);
      img.ellipse(76, 46, 4, 5, kInk);
      for (int k = 0; k <= 16; ++k) {
        double a = kPi * (0.15 + 0.7 * k / 16.0);
        img.ellipse(63 - 18 * std::cos(a), 58 + 12 * std::sin(a), 1.6, 1.6, kInk);
      }
      img.ellipse(42, 60, 5, 3, Rgb{246, 140, 80});
      img.ellipse(84, 60, 5, 3, Rgb{246, 140, 80});
      return img;
    }
    case 7:  // pink and cyan diamonds
      return Craft(w, h, 10, [=](double u, double v, int) {
        int a = int(std::floor(u * 3 + v * 6)), b = int(std::floor(u * 3 - v * 6));
        return (a + b) % 2 == 0 ? pink : cyan;
      }, false);
    default:  // the spare: teal and orange
      return Craft(w, h, 6, [=](double, double, int g) { return g % 2 ? orange : teal; }, false);
  }
}

// The cloud with a blowing face on its right; strength 0..2 puffs the cheeks and lengthens the
// gusts.
Image DrawCloud(int w, int h, int strength) {
  Image img(w, h, kBlue);
  const Rgb white{248, 249, 252}, shade{206, 214, 230}, cheek{248, 170, 186}, wind{226, 238, 255};
  struct Puff { double x, y, rx, ry; };
  const Puff puffs[] = {{92, 64, 82, 24}, {52, 46, 32, 28}, {94, 34, 36, 32},
                        {138, 44, 30, 26}, {24, 62, 22, 18}, {160, 62, 22, 18}};
  for (const Puff& p : puffs) img.ellipse(p.x + 2, p.y + 5, p.rx, p.ry, shade);
  for (const Puff& p : puffs) img.ellipse(p.x, p.y, p.rx - 1, p.ry - 2, white);
  img.ellipse(76, 30, 16, 8, Rgb{255, 255, 255});
  // Puffed cheeks and the face turned to the right.
  const double puff = 7 + strength * 3;
  img.ellipse(150, 60, puff + 3, puff, cheek);
  img.ellipse(150, 58, puff, puff - 2, Scale(cheek, 1.05));
  if (strength < 2) {
    img.ellipse(128, 40, 5, 6, kInk);
    img.ellipse(150, 38, 5, 6, kInk);
    img.ellipse(129, 38, 2, 2, Rgb{255, 255, 255});
    img.ellipse(151, 36, 2, 2, Rgb{255, 255, 255});
  } else {  // squeezed shut with the effort
    img.line(123, 40, 133, 38, kInk, 2);
    img.line(145, 38, 155, 36, kInk, 2);
  }
  img.line(122, 30, 134, 28, kInk, 2);  // brows
  img.line(145, 27, 157, 28, kInk, 2);
  // Pursed lips blowing to the right.
  const double mouth = 4 + strength;
  img.ellipse(172, 54, mouth + 3, mouth + 2, Rgb{220, 90, 100});
  img.ellipse(173, 54, mouth - 1, mouth - 2, kInk);
  // Gusts: more and longer with each cell.
  const int gusts = 2 + strength;
  const int length = 22 + strength * 18;
  for (int k = 0; k < gusts; ++k) {
    const double y0 = 54 + (k - (gusts - 1) / 2.0) * 10;
    const int x0 = 182 + (k % 2) * 4;
    for (int x = x0; x < x0 + length && x < w - 2; ++x) {
      const double t = double(x - x0) / length;
      const double y = y0 + (y0 - 54) * t * 0.8 + std::sin(t * kPi * 2 + k) * 1.5;
      img.rect(x, int(y), 1, 2 + strength / 2, wind);
    }
    // a curl at the end of the longer gusts
    if (strength > 0 && k % 2 == 0) {
      const double ex = std::fmin(w - 8.0, x0 + length), ey = y0 + (y0 - 54) * 0.8;
      for (int a = 0; a < 24; ++a) {
        const double ang = a / 24.0 * 1.7 * kPi;
        img.rect(int(ex + 5 * std::sin(ang)), int(ey - 5 + 5 * std::cos(ang)), 2, 2, wind);
      }
    }
  }
  return img;
}

art::Register craft("skyfloats hot-air craft", [](const std::string& out) {
  const int w = 630, h = 289, rows = 2, cols = 5;
  Image sheet(w, h, kBlue);
  const int cw = w / cols, ch = h / rows;
  for (int cell = 0; cell < 9; ++cell) sheet.blit(DrawCraft(cw, ch, cell), (cell % cols) * cw, (cell / cols) * ch);
  return sheet.writeBmp(art::Join(out, "balloons.bmp"));
});

art::Register cloud("skyfloats cloud", [](const std::string& out) {
  const int w = 238, h = 288, rows = 3;
  Image sheet(w, h, kBlue);
  const int ch = h / rows;
  for (int cell = 0; cell < rows; ++cell) sheet.blit(DrawCloud(w, ch, cell), 0, cell * ch);
  return sheet.writeBmp(art::Join(out, "cloud.bmp"));
});

}  // namespace
