// Art of Sysvane's program: the three tray icons (a pair of eyes wide open, half open and closed),
// the program icon and the about box's information picture.
#include <cmath>

#include "image.h"
#include "registry.h"

namespace {

const art::Rgb kClear{255, 0, 255}, kBlack{0, 0, 0}, kWhite{255, 255, 255}, kLid{255, 255, 0},
    kIris{0, 0, 128}, kNavy{0, 0, 128}, kBlue{0, 0, 255}, kGrey{128, 128, 128}, kSilver{192, 192, 192},
    kTeal{0, 128, 128};

// One eye centred at cx, cy (in a 32-pixel design), opening 0 (closed) to 2 (wide open).
void Eye(art::Image& img, double s, double cx, double cy, int opening) {
  const double rx = 6.5 * s, ry = 8.5 * s;
  if (opening == 0) {
    // A closed lid: a downward curve with three lashes.
    int n = int(2 * rx);
    for (int i = 0; i <= n; ++i) {
      double x = cx - rx + i;
      double t = (x - cx) / rx;
      double y = cy + 2.5 * s * (1 - t * t);
      img.line(int(std::lround(x)), int(std::lround(y)), int(std::lround(x)), int(std::lround(y)) + (s > 1.5 ? 1 : 0), kBlack);
    }
    for (int k = -1; k <= 1; ++k) {
      double x = cx + k * rx * 0.55;
      double t = (x - cx) / rx;
      double y = cy + 2.5 * s * (1 - t * t);
      img.line(int(std::lround(x)), int(std::lround(y)), int(std::lround(x + k * 1.5 * s)), int(std::lround(y + 3 * s)), kBlack);
    }
    return;
  }
  img.ellipse(cx, cy, rx + 1, ry + 1, kBlack);
  img.ellipse(cx, cy, rx, ry, kWhite);
  img.ellipse(cx, cy + (opening == 1 ? 2.5 * s : 1 * s), 3.6 * s, 4.2 * s, kIris);
  img.ellipse(cx + 1 * s, cy - (opening == 1 ? -1 * s : 1.5 * s), 1.1 * s, 1.1 * s, kWhite);
  if (opening == 1) {
    // The upper lid covers the top half of the eye.
    for (int y = int(cy - ry - 1); y <= int(cy); ++y)
      for (int x = int(cx - rx - 1); x <= int(cx + rx + 1); ++x) {
        double dx = (x + 0.5 - cx) / (rx + 1), dy = (y + 0.5 - cy) / (ry + 1);
        if (dx * dx + dy * dy <= 1.0) img.set(x, y, kLid);
      }
    img.line(int(cx - rx), int(cy), int(cx + rx), int(cy), kBlack, s > 1.5 ? 2 : 1);
  }
}

art::Image Eyes(int size, int opening) {
  art::Image img(size, size, kClear);
  double s = size / 32.0;
  Eye(img, s, 9 * s, 16 * s, opening);
  Eye(img, s, 23 * s, 16 * s, opening);
  return img;
}

bool EyesIcon(const std::string& out, const char* name, int opening) {
  return art::WriteIco(art::Join(out, name), {Eyes(32, opening), Eyes(16, opening)}, kClear);
}

// The program icon: half-open eyes above a small screen.
art::Image ProgramIcon(int size) {
  art::Image img(size, size, kClear);
  double s = size / 32.0;
  img.rect(int(2 * s), int(18 * s), int(28 * s), int(12 * s), kGrey);
  img.rect(int(4 * s), int(20 * s), int(24 * s), int(8 * s), kTeal);
  img.rect(int(6 * s), int(23 * s), int(4 * s), int(3 * s), kLid);
  img.rect(int(12 * s), int(22 * s), int(4 * s), int(4 * s), kLid);
  img.rect(int(18 * s), int(21 * s), int(4 * s), int(5 * s), kLid);
  Eye(img, s * 0.75, 10 * s, 9 * s, 1);
  Eye(img, s * 0.75, 22 * s, 9 * s, 1);
  return img;
}

// The about box's information picture: a letter i in a blue disc, 32 x 32 on light grey.
art::Image InfoPicture() {
  art::Image img(32, 32, kSilver);
  img.ellipse(16, 16, 15, 15, kNavy);
  img.ellipse(15.5, 15.5, 13.5, 13.5, kBlue);
  img.ellipse(16, 8.5, 2.6, 2.6, kWhite);
  img.rect(14, 13, 5, 12, kWhite);
  img.rect(12, 13, 3, 2, kWhite);
  img.rect(12, 24, 9, 2, kWhite);
  return img;
}

art::Register icons("sysvane icons", [](const std::string& out) {
  return EyesIcon(out, "sysv_wide.ico", 2) && EyesIcon(out, "sysv_half.ico", 1) &&
         EyesIcon(out, "sysv_closed.ico", 0) &&
         art::WriteIco(art::Join(out, "sysvane.ico"), {ProgramIcon(32), ProgramIcon(16)}, kClear);
});
art::Register info("sysvane about picture",
                   [](const std::string& out) { return InfoPicture().writeBmp(art::Join(out, "sysv_info.bmp")); });

}  // namespace
