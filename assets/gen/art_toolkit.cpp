// Art of the toolkit sample window: its picture and its program icon.
#include "image.h"
#include "registry.h"

namespace {
art::Register sample("toolkit sample", [](const std::string& out) {
  art::Image img(64, 64, {230, 236, 245});
  img.gradient(0, 0, 64, 40, {90, 140, 220}, {200, 225, 250});
  img.ellipse(46, 14, 8, 8, {255, 215, 60});
  img.polygon({{0, 64}, {0, 44}, {20, 30}, {38, 46}, {64, 36}, {64, 64}}, {60, 130, 70});
  img.frame(0, 0, 64, 64, {40, 40, 40});
  return img.writeBmp(art::Join(out, "sample.bmp"));
});

// A window with a title bar and two controls, on a transparent background.
art::Image IconImage(int size) {
  const art::Rgb clear{255, 0, 255};
  art::Image img(size, size, clear);
  int m = size / 16;
  img.rect(m, 2 * m, size - 2 * m, size - 4 * m, {245, 245, 245});
  img.rect(m, 2 * m, size - 2 * m, 3 * m, {40, 90, 190});
  img.rect(3 * m, 7 * m, 6 * m, 2 * m, {90, 140, 220});
  img.rect(3 * m, 10 * m, 4 * m, 2 * m, {60, 130, 70});
  img.frame(m, 2 * m, size - 2 * m, size - 4 * m, {30, 30, 30});
  return img;
}

art::Register icon("toolkit icon", [](const std::string& out) {
  return art::WriteIco(art::Join(out, "toolkit.ico"), {IconImage(32), IconImage(16)}, {255, 0, 255});
});
}  // namespace
