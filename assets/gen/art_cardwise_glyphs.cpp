// Glyphs of the Cardwise dialogs' bitmap buttons: 16 x 16 pictures on a magenta ground, which
// the buttons leave transparent (the colour of the lower-left pixel).
#include <cmath>
#include <vector>

#include "image.h"
#include "registry.h"

namespace {

const art::Rgb kKey{255, 0, 255};
constexpr int kSize = 16;

art::Image Ok() {
  art::Image img(kSize, kSize, kKey);
  img.line(2, 8, 6, 12, {0, 128, 0}, 2);
  img.line(6, 12, 13, 3, {0, 128, 0}, 2);
  return img;
}

art::Image Cancel() {
  art::Image img(kSize, kSize, kKey);
  img.line(3, 3, 12, 12, {200, 0, 0}, 2);
  img.line(12, 3, 3, 12, {200, 0, 0}, 2);
  return img;
}

art::Image Help() {
  art::Image img(kSize, kSize, kKey);
  img.ellipse(7.5, 7.5, 7, 7, {0, 0, 160});
  img.text(5, 4, "?", {255, 255, 255});
  return img;
}

// Four swatches of colour.
art::Image Colour() {
  art::Image img(kSize, kSize, kKey);
  img.frame(1, 1, 14, 14, {0, 0, 0});
  img.rect(2, 2, 6, 6, {220, 0, 0});
  img.rect(8, 2, 6, 6, {0, 170, 0});
  img.rect(2, 8, 6, 6, {0, 0, 220});
  img.rect(8, 8, 6, 6, {250, 220, 0});
  return img;
}

// A letter on a sheet.
art::Image Font() {
  art::Image img(kSize, kSize, kKey);
  img.rect(2, 1, 12, 14, {255, 255, 255});
  img.frame(2, 1, 12, 14, {90, 90, 90});
  img.text(5, 5, "A", {0, 0, 130});
  return img;
}

// Three slider lines.
art::Image Options() {
  art::Image img(kSize, kSize, kKey);
  const int knobs[] = {4, 10, 7};
  for (int i = 0; i < 3; ++i) {
    const int y = 3 + i * 5;
    img.line(1, y, 14, y, {90, 90, 90});
    img.rect(knobs[i] - 1, y - 2, 3, 5, {0, 80, 190});
  }
  return img;
}

// A list of lines, marked with a check or a cross.
art::Image List(bool cross) {
  art::Image img(kSize, kSize, kKey);
  img.rect(1, 1, 11, 14, {255, 255, 255});
  img.frame(1, 1, 11, 14, {90, 90, 90});
  for (int y = 4; y < 14; y += 3) img.line(3, y, 9, y, {120, 120, 120});
  if (cross) {
    img.line(8, 8, 14, 14, {200, 0, 0}, 2);
    img.line(14, 8, 8, 14, {200, 0, 0}, 2);
  } else {
    img.line(7, 11, 9, 14, {0, 128, 0}, 2);
    img.line(9, 14, 14, 7, {0, 128, 0}, 2);
  }
  return img;
}

// A circular arrow: round again to the start.
art::Image Reset() {
  art::Image img(kSize, kSize, kKey);
  const art::Rgb blue{0, 70, 170};
  for (double a = 0.6; a < 2 * M_PI - 0.3; a += 0.05) {
    const int x = int(std::lround(8 + 5.5 * std::cos(a))), y = int(std::lround(8 + 5.5 * std::sin(a)));
    img.rect(x - 1, y - 1, 2, 2, blue);
  }
  img.polygon({{10.5, 2.0}, {15.0, 5.5}, {10.0, 8.5}}, blue);
  return img;
}

art::Register glyphs("cardwise dialog glyphs", [](const std::string& out) {
  const std::string dir = art::Join(out, "cardwise");
  if (!art::MakeDirs(dir)) return false;
  struct { const char* file; art::Image image; } all[] = {
      {"glyph_ok.bmp", Ok()},           {"glyph_cancel.bmp", Cancel()},      {"glyph_help.bmp", Help()},
      {"glyph_colour.bmp", Colour()},   {"glyph_font.bmp", Font()},          {"glyph_options.bmp", Options()},
      {"glyph_reenable.bmp", List(false)}, {"glyph_clearlist.bmp", List(true)}, {"glyph_reset.bmp", Reset()},
  };
  for (const auto& g : all) {
    // The lower-left pixel names the transparent colour: it must stay the ground.
    if (g.image.at(0, kSize - 1) != kKey) return false;
    if (!g.image.writeBmp(art::Join(dir, g.file))) return false;
  }
  return true;
});

}  // namespace
