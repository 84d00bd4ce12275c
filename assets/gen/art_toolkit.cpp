// Art of the toolkit sample window.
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
}  // namespace
