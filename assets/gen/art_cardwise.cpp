// Art of Cardwise: the program icon, the four small pictures of the about box, and the picture
// and sound of the sample deck (SATURN.BMP, CHIME.WAV).
#include <cmath>
#include <cstdint>
#include <vector>

#include "image.h"
#include "registry.h"

namespace {

// Magenta transparent key: the icon ground is filled with it, WriteIco is given it, and the about
// box swaps it for dialog grey.
const art::Rgb kKey{255, 0, 255};

// Two overlapping cards, the front one with a question mark.
art::Image CardIcon(int size) {
  art::Image img(size, size, kKey);
  // Coordinates are laid out on a 32-pixel grid and scaled by s. At size 16, s = 0.5, so R(3) =
  // lround(1.5) = 2 and R(18) = 9.
  double s = size / 32.0;
  auto R = [s](double v) { return int(std::lround(v * s)); };
  img.rect(R(3), R(2), R(18), R(24), {40, 70, 150});
  img.rect(R(4), R(3), R(16), R(22), {120, 160, 230});
  img.rect(R(11), R(7), R(19), R(24), {30, 30, 30});
  img.rect(R(12), R(8), R(17), R(22), {255, 250, 225});
  // The four red lines trace the question mark's hook. They are 2 pixels thick at size 32 and up,
  // and 1 pixel thick below that.
  img.line(R(15), R(11), R(24), R(11), {200, 40, 40}, size >= 32 ? 2 : 1);
  img.line(R(24), R(11), R(24), R(16), {200, 40, 40}, size >= 32 ? 2 : 1);
  img.line(R(24), R(16), R(20), R(16), {200, 40, 40}, size >= 32 ? 2 : 1);
  img.line(R(20), R(16), R(20), R(20), {200, 40, 40}, size >= 32 ? 2 : 1);
  // The small red square under the hook is the question mark's dot.
  img.rect(R(19), R(23), R(3), R(3), {200, 40, 40});
  return img;
}

art::Image Saturn(int w, int h) {
  art::Image img(w, h, {8, 10, 30});
  // A few fixed stars.
  uint32_t seed = 12345;
  // A fixed seed gives the same 60 star positions on every run.
  for (int i = 0; i < 60; ++i) {
    seed = seed * 1103515245u + 12345u;
    // The LCG's low bits repeat with short periods, so the state is shifted right by 8 before
    // taking it modulo the width or height.
    int x = int((seed >> 8) % unsigned(w));
    seed = seed * 1103515245u + 12345u;
    int y = int((seed >> 8) % unsigned(h));
    img.set(x, y, {230, 230, 255});
  }
  // For the 240 x 160 sample this gives a centre of (120, 80) and a planet radius of 44.8.
  double cx = w / 2.0, cy = h / 2.0, r = h * 0.28;
  // Back half of the rings, the planet, then the front half.
  auto ring = [&](bool front) {
    // The rings run from 1.35 r to 2.1 r in half-pixel steps, about 60 to 94 pixels here. They are
    // squashed to 0.28 of that height to look tilted.
    for (double rr = r * 1.35; rr < r * 2.1; rr += 0.5) {
      for (double a = 0; a < 2 * M_PI; a += 0.004) {
        double x = cx + rr * std::cos(a), y = cy + rr * 0.28 * std::sin(a);
        // A positive sine lies below the centre and counts as front. ring(false) draws the upper
        // arc before the planet covers it, and ring(true) draws the lower arc over the planet.
        if ((std::sin(a) > 0) != front) continue;
        // The dark gap between 1.7 r and 1.78 r splits the ring in two.
        art::Rgb c = (rr > r * 1.7 && rr < r * 1.78) ? art::Rgb{60, 50, 40} : art::Rgb{215, 190, 140};
        img.set(int(x), int(y), c);
      }
    }
  };
  ring(false);
  for (int y = int(cy - r); y <= int(cy + r); ++y) {
    // t runs from 0 at the planet's top to 1 at its bottom. int(t * 9) % 2 alternates the two band
    // colours over nine bands.
    double t = (y - (cy - r)) / (2 * r);
    art::Rgb band = (int(t * 9) % 2) ? art::Rgb{225, 195, 130} : art::Rgb{200, 160, 95};
    // half is the chord's half-width at row y. std::max keeps sqrt from seeing a small negative at
    // the top and bottom rows.
    double half = std::sqrt(std::max(0.0, r * r - (y - cy) * (y - cy)));
    for (int x = int(cx - half); x <= int(cx + half); ++x) {
      // shade falls linearly from 1.0 at the left edge towards 0.55 at the right edge.
      double shade = 0.55 + 0.45 * (1.0 - (x - (cx - half)) / (2 * half + 1));
      img.set(x, y, art::Mix({20, 15, 10}, band, shade));
    }
  }
  ring(true);
  img.text(6, h - 14, "SATURN", {240, 240, 255}, 1);
  return img;
}

// A soft chime: three decaying partials.
std::vector<int16_t> Chime(int rate) {
  // 1.2 seconds of samples, which is 13230 at 11025 Hz.
  std::vector<int16_t> s(size_t(rate * 1.2));
  const double f[] = {880.0, 1320.0, 1760.0}, amp[] = {0.5, 0.25, 0.12};
  for (size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / rate, v = 0;
    // Each partial decays faster than the one below it: exp(-3t), exp(-4t), exp(-5t).
    for (int k = 0; k < 3; ++k) v += amp[k] * std::sin(2 * M_PI * f[k] * t) * std::exp(-t * (3.0 + k));
    // The amplitudes sum to at most 0.87, and 0.87 * 28000 = 24360, which stays inside int16_t.
    s[i] = int16_t(std::lround(v * 28000.0));
  }
  return s;
}

art::Register icon("cardwise icon", [](const std::string& out) {
  // The icon holds a 32-pixel and a 16-pixel image, both scaled from the same grid.
  return art::WriteIco(art::Join(out, "cardwise.ico"), {CardIcon(32), CardIcon(16)}, kKey);
});

art::Register sample("cardwise sample deck", [](const std::string& out) {
  std::string dir = art::Join(out, "cardwise");
  // The lambda fails if the folder cannot be made. Through &&, the WAV is written only if the BMP
  // succeeded.
  if (!art::MakeDirs(dir)) return false;
  return Saturn(240, 160).writeBmp(art::Join(dir, "SATURN.BMP")) &&
         art::WriteWav(art::Join(dir, "CHIME.WAV"), Chime(11025), 11025);
});

// The about box's four small pictures: a card, a star, a book and a light bulb.
art::Register about("cardwise about", [](const std::string& out) {
  std::string dir = art::Join(out, "cardwise");
  if (!art::MakeDirs(dir)) return false;
  art::Rgb back{192, 192, 192};
  art::Image card(32, 32, back);
  card.blit(CardIcon(32), 0, 0);
  // Every key pixel left by the icon turns grey, so this picture has no transparent colour.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (card.at(x, y) == kKey) card.set(x, y, back);
  art::Image star(32, 32, back);
  std::vector<std::pair<double, double>> pts;
  for (int i = 0; i < 10; ++i) {
    // The ten points alternate between outer radius 14 and inner radius 6 every 36 degrees,
    // starting straight up. This makes a five-pointed star centred on (16, 17).
    double a = -M_PI / 2 + i * M_PI / 5, rr = (i % 2) ? 6 : 14;
    pts.push_back({16 + rr * std::cos(a), 17 + rr * std::sin(a)});
  }
  star.polygon(pts, {240, 200, 30});
  art::Image book(32, 32, back);
  book.rect(5, 6, 22, 20, {130, 30, 30});
  book.rect(8, 8, 17, 16, {250, 245, 230});
  // Text lines at y = 11, 14, 17 and 20.
  for (int y = 11; y < 22; y += 3) book.line(10, y, 22, y, {120, 120, 120});
  art::Image bulb(32, 32, back);
  bulb.ellipse(16, 13, 8, 8, {255, 240, 120});
  bulb.rect(12, 20, 8, 6, {120, 120, 130});
  bulb.line(12, 22, 19, 22, {80, 80, 90});
  return card.writeBmp(art::Join(dir, "about1.bmp")) && star.writeBmp(art::Join(dir, "about2.bmp")) &&
         book.writeBmp(art::Join(dir, "about3.bmp")) && bulb.writeBmp(art::Join(dir, "about4.bmp"));
});

}  // namespace

namespace {

// The pair editor's arrows for its previous-pair and next-pair buttons, 16 x 16, in navy, and the
// embossed grey of a disabled button. The lower-left pixel (the background) is transparent.
art::Image Arrow(bool left, bool disabled) {
  art::Image img(16, 16, kKey);
  auto draw = [&](int dx, int dy, art::Rgb c) {
    std::vector<std::pair<double, double>> head;
    // The right-hand head mirrors the left about x = 8: 1.5 becomes 14.5 and 8.5 becomes 7.5.
    if (left) head = {{1.5 + dx, 8.0 + dy}, {8.5 + dx, 1.5 + dy}, {8.5 + dx, 14.5 + dy}};
    else head = {{14.5 + dx, 8.0 + dy}, {7.5 + dx, 1.5 + dy}, {7.5 + dx, 14.5 + dy}};
    img.polygon(head, c);
    // The shaft sits on the side opposite the point.
    img.rect(left ? 8 + dx : 2 + dx, 5 + dy, 6, 6, c);
  };
  if (disabled) {
    // The white copy is shifted by (1, 1) and then covered by the grey at (0, 0). Only a white
    // edge stays to the lower right, which gives the embossed look.
    draw(1, 1, {255, 255, 255});
    draw(0, 0, {128, 128, 128});
  } else {
    draw(0, 0, {0, 0, 128});
  }
  // The lower-left pixel is reset to the key whatever the drawing covered, since that pixel names
  // the transparent colour.
  img.set(0, 15, kKey);
  return img;
}

art::Register editorArrows("cardwise editor arrows", [](const std::string& out) {
  std::string dir = art::Join(out, "cardwise");
  if (!art::MakeDirs(dir)) return false;
  // The four files are written in order; the first failure stops the rest.
  return Arrow(true, false).writeBmp(art::Join(dir, "prevpair.bmp")) &&
         Arrow(true, true).writeBmp(art::Join(dir, "prevpairx.bmp")) &&
         Arrow(false, false).writeBmp(art::Join(dir, "nextpair.bmp")) &&
         Arrow(false, true).writeBmp(art::Join(dir, "nextpairx.bmp"));
});

}  // namespace
