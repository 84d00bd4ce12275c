// Art of the savers: Fernwood's dinosaur sprite sheets and its tree. Every sheet is drawn on the
// saver window's red, cell by cell, row by row from the top left; right-facing cells are the
// left-facing drawings mirrored.
#include <cmath>
#include <functional>

#include "image.h"
#include "registry.h"

namespace {

using art::Image;
using art::Rgb;
using Pts = std::vector<std::pair<double, double>>;

// Every sheet, cell and the tree start filled with this red, so undrawn cells stay red.
const Rgb kRed{255, 0, 0};
const Rgb kInk{28, 30, 22};
const Rgb kWhite{250, 250, 240};
const double kPi = 3.14159265358979;

// A leg from the hip to the foot; swing moves the foot forward (negative) or back (positive).
void Leg(Image& img, double hx, double hy, double len, double swing, int thick, Rgb c) {
  // The knee sits halfway down, moved 35 % of the way towards the foot's swing plus 0.3 of the
  // thickness. The T-Rex's near leg at s = 1: kx = 108 + 6.3 + 3.9 = 118.2, ky = 90.
  double kx = hx + swing * 0.35 + thick * 0.3, ky = hy + len * 0.5;
  double fx = hx + swing, fy = hy + len;
  img.line(int(hx), int(hy), int(kx), int(ky), c, thick);
  // The shin is one pixel thinner than the thigh but never under 1.
  img.line(int(kx), int(ky), int(fx), int(fy), c, thick - 1 > 1 ? thick - 1 : 1);
  // The foot is a flat ellipse set slightly towards negative x, the way the left-facing drawings
  // look.
  img.ellipse(fx - thick * 0.4, fy, thick * 0.9, thick * 0.45, c);
}

// Each channel is multiplied by t and truncated. A t above 1 lightens: 1.3 turns the stegosaur's
// {66, 120, 96} into {85, 156, 124}.
Rgb Darker(Rgb c, double t = 0.7) { return {uint8_t(c.r * t), uint8_t(c.g * t), uint8_t(c.b * t)}; }

void Eye(Image& img, double x, double y, double r) {
  img.ellipse(x, y, r, r, kWhite);
  // The pupil is shifted left by 0.3 r so the eye looks the way the sprite faces.
  img.ellipse(x - r * 0.3, y, r * 0.5, r * 0.55, kInk);
}

// T-Rex facing left. phase 0..3 walks; roar 0..3 (>= 0) opens the jaws and lifts the head.
Image DrawTRex(int w, int h, int phase, int roar) {
  Image img(w, h, kRed);
  const Rgb skin{74, 104, 46}, belly{150, 160, 90};
  // For phases 0 to 3, s is 0, 1, 0, -1 and c is 1, 0, -1, 0.
  double s = std::sin(phase * kPi / 2), c = std::cos(phase * kPi / 2);
  // Walking frames bob 0, 2, 0, 2 pixels; roaring frames (roar >= 0) stay still.
  double bob = roar >= 0 ? 0 : std::fabs(s) * 2;
  // far leg and arm
  Leg(img, 118, 70 + bob, 40, -18 * s, 11, Darker(skin));
  // tail
  img.polygon({{140, 48 + bob}, {205, 38 + bob + c * 3}, {206, 44 + bob + c * 3}, {148, 78 + bob}}, skin);
  // body
  img.ellipse(112, 60 + bob, 42, 26, skin);
  // The far leg goes down first in a darker colour and the near leg last, so the body covers one
  // and the other covers the body.
  img.ellipse(104, 70 + bob, 30, 14, belly);
  // neck and head
  double lift = roar >= 0 ? 8 + roar % 2 * 3 : 0;
  img.polygon({{70, 42 + bob}, {92, 40 + bob}, {96, 70 + bob}, {66, 62 + bob}}, skin);
  // The head, snout, jaw, eye and brow all subtract lift: 8 for roar 0 and 2, 11 for roar 1 and 3,
  // and 0 when walking.
  img.ellipse(52, 32 + bob - lift, 26, 15, skin);
  img.polygon({{26, 30 + bob - lift}, {6, 36 + bob - lift}, {8, 44 + bob - lift}, {40, 42 + bob - lift}}, skin);
  // The jaw drops 10 pixels on even roar frames, 16 on odd ones, and 2 when walking.
  double open = roar >= 0 ? 10 + (roar % 2) * 6 : 2;
  Pts jaw = {{50, 42 + bob - lift}, {10, 44 + bob - lift + open}, {14, 50 + bob - lift + open}, {56, 50 + bob - lift}};
  img.polygon(jaw, Darker(skin, 0.85));
  if (roar >= 0) {
    // Only roaring frames show the dark mouth and four triangular teeth; walking frames get four
    // single white pixels.
    img.polygon({{12, 42 + bob - lift}, {48, 42 + bob - lift}, {14, 44 + bob - lift + open}}, Rgb{120, 20, 30});
    for (int t = 0; t < 4; ++t) {
      double tx = 14 + t * 8;
      img.polygon({{tx, 42 + bob - lift}, {tx + 4, 42 + bob - lift}, {tx + 2, 47 + bob - lift}}, kWhite);
    }
  } else {
    for (int t = 0; t < 4; ++t) img.set(14 + t * 7, 44 + int(bob), kWhite);
  }
  Eye(img, 44, 25 + bob - lift, 3.5);
  img.line(34, 20 + int(bob - lift), 50, 19 + int(bob - lift), Darker(skin, 0.5), 2);
  // small arm
  img.line(80, 62 + int(bob), 70, 72 + int(bob) + (roar >= 0 ? -6 : 0), Darker(skin, 0.8), 4);
  // near leg
  Leg(img, 108, 70 + bob, 40, 18 * s, 13, skin);
  // stripes
  for (int k = 0; k < 4; ++k) img.line(100 + k * 12, 38 + int(bob), 96 + k * 12, 48 + int(bob), Darker(skin, 0.6), 2);
  return img;
}

// Raptor facing left, running.
Image DrawRaptor(int w, int h, int phase) {
  Image img(w, h, kRed);
  const Rgb skin{176, 142, 62}, stripe{104, 74, 30};
  double s = std::sin(phase * kPi / 2), c = std::cos(phase * kPi / 2);
  // The raptor bobs with |c|, giving 2, 0, 2, 0, which is the opposite timing to the T-Rex.
  double bob = std::fabs(c) * 2;
  Leg(img, 104, 50 + bob, 38, -18 * s, 7, Darker(skin));
  img.polygon({{118, 36 + bob}, {192, 22 + bob + 4 * s}, {193, 27 + bob + 4 * s}, {122, 52 + bob}}, skin);
  img.ellipse(100, 42 + bob, 30, 13, skin);
  img.polygon({{60, 30 + bob}, {76, 28 + bob}, {84, 50 + bob}, {66, 46 + bob}}, skin);
  img.ellipse(46, 24 + bob, 16, 9, skin);
  img.polygon({{32, 22 + bob}, {10, 27 + bob}, {32, 32 + bob}}, skin);
  img.line(12, 28 + int(bob), 34, 30 + int(bob), kInk, 1);
  Eye(img, 44, 21 + bob, 2.5);
  img.line(74, 46 + int(bob), 62, 54 + int(bob), Darker(skin, 0.8), 3);
  for (int k = 0; k < 5; ++k) img.line(88 + k * 9, 31 + int(bob), 85 + k * 9, 41 + int(bob), stripe, 2);
  Leg(img, 96, 50 + bob, 38, 18 * s, 8, skin);
  // The claw uses the near leg's swing, 96 + 18 s, so it follows that foot.
  double fx = 96 + 18 * s;
  img.polygon({{fx - 2, 86 + bob}, {fx + 4, 80 + bob}, {fx + 5, 87 + bob}}, kWhite);  // sickle claw
  return img;
}

// Stegosaur facing left, walking on four legs.
Image DrawStego(int w, int h, int phase) {
  Image img(w, h, kRed);
  const Rgb skin{66, 120, 96}, plate{232, 160, 44};
  double s = std::sin(phase * kPi / 2);
  // Far legs come before the body and near legs after it. Diagonal pairs share a swing sign: front
  // far with back near (-8 s), and back far with front near (+8 s).
  Leg(img, 56, 58, 28, -8 * s, 10, Darker(skin));
  Leg(img, 112, 58, 28, 8 * s, 11, Darker(skin));
  for (int k = 0; k < 7; ++k) {  // plates along the back
    // Plate tips rise highest near k = 3 (top 10.8) and lowest at k = 0 (top 22.8).
    double x = 40 + k * 15, top = 10 + std::fabs(k - 3.2) * 4;
    img.polygon({{x - 8, 36}, {x, top}, {x + 8, 36}}, plate);
    img.line(int(x), int(top) + 3, int(x), 34, Darker(plate), 1);
  }
  img.polygon({{120, 40}, {166, 58}, {164, 64}, {120, 64}}, skin);  // tail
  for (int k = 0; k < 2; ++k) img.polygon({{148 + k * 10, 56}, {152 + k * 10, 42}, {156 + k * 10, 58}}, kWhite);
  img.ellipse(82, 48, 48, 22, skin);
  img.ellipse(82, 60, 38, 9, Darker(skin, 1.3));
  img.polygon({{40, 48}, {16, 60}, {20, 68}, {46, 62}}, skin);  // neck
  img.ellipse(14, 64, 12, 7, skin);
  Eye(img, 10, 62, 2);
  Leg(img, 50, 58, 28, 8 * s, 11, skin);
  Leg(img, 106, 58, 28, -8 * s, 12, skin);
  return img;
}

// Long-neck facing left; feeding raises the head and opens the mouth.
Image DrawLongNeck(int w, int h, int phase, bool feeding) {
  Image img(w, h, kRed);
  const Rgb skin{122, 136, 150}, belly{178, 186, 196};
  double s = std::sin(phase * kPi);
  Leg(img, 150, 72, 28, -6 * s, 13, Darker(skin));
  Leg(img, 206, 72, 28, 6 * s, 13, Darker(skin));
  img.polygon({{220, 56}, {270, 72}, {268, 78}, {216, 86}}, skin);  // tail
  img.ellipse(180, 64, 52, 24, skin);
  img.ellipse(176, 76, 40, 9, belly);
  // The feeding head sits at (22, 10), or (22, 7) on odd phases; otherwise it sits at (34, 22 + 2
  // s).
  double hx = feeding ? 22 : 34, hy = feeding ? 10 - (phase % 2) * 3 : 22 + s * 2;
  // neck: a thick curve from the shoulders to the head
  for (int k = 0; k <= 20; ++k) {
    double t = k / 20.0;
    double x = 140 + (hx + 12 - 140) * t;
    // 21 discs run from the shoulder (140, 58) to 12 pixels behind the head's centre. The sine
    // arches the neck 10 pixels up at the middle while the radius shrinks from 11 to 7.
    double y = 58 + (hy - 58) * t - std::sin(t * kPi) * 10;
    img.ellipse(x, y, 11 - 4 * t, 11 - 4 * t, skin);
  }
  img.ellipse(hx, hy, 16, 9, skin);
  // Only odd feeding phases open the mouth.
  if (feeding && phase % 2 == 1) img.polygon({{hx - 16, hy + 2}, {hx - 4, hy + 2}, {hx - 14, hy + 9}}, Rgb{70, 50, 50});
  if (feeding) {  // a leafy twig in the mouth
    img.line(int(hx - 18), int(hy + 2), int(hx - 4), int(hy + 4), Rgb{90, 60, 20}, 2);
    img.ellipse(hx - 18, hy + 1, 4, 3, Rgb{40, 150, 40});
  }
  Eye(img, hx - 4, hy - 3, 2.5);
  Leg(img, 144, 72, 28, 6 * s, 14, skin);
  Leg(img, 200, 72, 28, -6 * s, 14, skin);
  return img;
}

// One hatchling facing left (mirrored for the running cells).
void Hatchling(Image& img, double x, double y, int phase, Rgb skin) {
  // The cycle repeats every three phases. DrawEggs passes 0, 1 and 2 so its three hatchlings are
  // out of step.
  double s = std::sin(phase * kPi * 2 / 3);
  img.line(int(x + 8), int(y + 8), int(x + 8 + 5 * s), int(y + 20), Darker(skin), 3);
  img.polygon({{x + 14, y + 4}, {x + 34, y - 2}, {x + 16, y + 10}}, skin);
  img.ellipse(x + 10, y + 6, 10, 6, skin);
  img.ellipse(x - 2, y - 2, 6, 5, skin);
  Eye(img, x - 3, y - 3, 1.6);
  // The near leg is drawn last, with the opposite swing to the darker far leg.
  img.line(int(x + 10), int(y + 8), int(x + 10 - 5 * s), int(y + 20), skin, 3);
}

// Eggs: cells 0-4 hatch step by step, cells 5-7 are hatchlings running to the right.
Image DrawEggs(int w, int h, int cell) {
  Image img(w, h, kRed);
  const Rgb nest{120, 82, 40}, shell{240, 232, 204}, speck{170, 150, 110}, baby{110, 170, 70};
  // Cells 0 to 3 show whole eggs with as many cracks as the cell number, and cell 3 adds a peeking
  // hatchling. Cell 4 shows broken shells with hatchlings.
  if (cell <= 4) {
    img.ellipse(w / 2.0, h - 16, 62, 14, nest);
    for (int k = 0; k < 10; ++k)
      img.line(18 + k * 11, h - 22 + (k % 2) * 4, 28 + k * 11, h - 8 - (k % 2) * 6, Darker(nest), 2);
    const double ex[3] = {46, 74, 102};
    for (int e = 0; e < 3; ++e) {
      double cx = ex[e], cy = h - 40.0;
      if (cell < 4) {
        img.ellipse(cx, cy, 14, 20, shell);
        img.ellipse(cx - 4, cy - 8, 2, 2, speck);
        img.ellipse(cx + 5, cy + 3, 2, 1.5, speck);
        for (int k = 0; k < cell; ++k) {  // more cracks at each stage
          // Cracks start 12 pixels above the egg's centre and step down 7 pixels each, so cell 2
          // has cracks at cy - 12 and cy - 5.
          double y0 = cy - 12 + k * 7;
          img.line(int(cx - 8), int(y0), int(cx - 2), int(y0 + 4), kInk, 1);
          img.line(int(cx - 2), int(y0 + 4), int(cx + 6), int(y0 - 1), kInk, 1);
        }
        if (cell == 3) Hatchling(img, cx + 2, cy - 18, e, baby);
      } else {
        img.polygon({{cx - 14, cy + 2}, {cx - 10, cy - 6}, {cx - 4, cy + 2}, {cx + 2, cy - 7}, {cx + 8, cy + 2},
                     {cx + 14, cy - 5}, {cx + 13, cy + 14}, {cx - 13, cy + 14}}, shell);
        Hatchling(img, cx + 4, cy - 12, e, baby);
      }
    }
    return img;
  }
  Image run(w, h, kRed);
  // The three runners use phases cell - 5, plus 0, 1 and 2, before the cell is mirrored to face
  // right.
  int phase = cell - 5;
  Hatchling(run, 30, h - 52.0, phase, baby);
  Hatchling(run, 72, h - 30.0, phase + 1, baby);
  Hatchling(run, 108, h - 56.0, phase + 2, baby);
  return run.flippedHorizontally();
}

// A sheet of rows x cols cells filled by draw(cell) (cells past the last drawn stay red).
bool WriteSheet(const std::string& out, const char* name, int w, int h, int rows, int cols, int used,
                const std::function<Image(int cw, int ch, int cell)>& draw) {
  Image sheet(w, h, kRed);
  // Integer division drops the remainder: for the T-Rex, 829 / 4 = 207, leaving a 1-pixel red
  // column at the right, and 357 / 3 = 119.
  int cw = w / cols, ch = h / rows;
  // Cells fill row-major. With 4 columns, cell 5 lands at (cw, ch).
  for (int cell = 0; cell < used; ++cell) sheet.blit(draw(cw, ch, cell), (cell % cols) * cw, (cell / cols) * ch);
  return sheet.writeBmp(art::Join(out, name));
}

art::Register trex("fernwood t-rex", [](const std::string& out) {
  // Cells 0 to 3 walk left, 4 to 7 roar with roar 0 to 3, and 8 to 10 walk right with phases 0 to
  // 2. Cell 11 stays red.
  return WriteSheet(out, "trex.bmp", 829, 357, 3, 4, 11, [](int w, int h, int cell) {
    if (cell < 4) return DrawTRex(w, h, cell, -1);
    if (cell < 8) return DrawTRex(w, h, 0, cell - 4);
    return DrawTRex(w, h, cell - 8, -1).flippedHorizontally();
  });
});

art::Register raptor("fernwood raptor", [](const std::string& out) {
  // Cells 0 to 3 run left and 4 to 6 run right with phases 0 to 2; the eighth cell stays red.
  return WriteSheet(out, "raptor.bmp", 786, 190, 2, 4, 7, [](int w, int h, int cell) {
    return cell < 4 ? DrawRaptor(w, h, cell) : DrawRaptor(w, h, cell - 4).flippedHorizontally();
  });
});

art::Register stego("fernwood stegosaur", [](const std::string& out) {
  return WriteSheet(out, "stego.bmp", 679, 184, 2, 4, 7, [](int w, int h, int cell) {
    return cell < 4 ? DrawStego(w, h, cell) : DrawStego(w, h, cell - 4).flippedHorizontally();
  });
});

art::Register longneck("fernwood long-neck", [](const std::string& out) {
  // Row 0 walks left, row 1 walks right, and row 2 feeds with phases 0 and 1.
  return WriteSheet(out, "longneck.bmp", 542, 303, 3, 2, 6, [](int w, int h, int cell) {
    if (cell < 2) return DrawLongNeck(w, h, cell, false);
    if (cell < 4) return DrawLongNeck(w, h, cell - 2, false).flippedHorizontally();
    return DrawLongNeck(w, h, cell - 4, true);
  });
});

art::Register eggs("fernwood eggs", [](const std::string& out) {
  return WriteSheet(out, "eggs.bmp", 591, 187, 2, 4, 8, [](int w, int h, int cell) { return DrawEggs(w, h, cell); });
});

art::Register tree("fernwood tree", [](const std::string& out) {
  Image img(105, 130, kRed);
  const Rgb bark{104, 70, 34}, leaf{34, 120, 42}, light{70, 160, 60};
  // The trunk narrows from 44..64 at the bottom to 48..58 at y = 60.
  img.polygon({{44, 129}, {48, 60}, {58, 60}, {64, 129}}, bark);
  img.line(52, 80, 30, 56, bark, 4);
  img.line(54, 74, 78, 52, bark, 4);
  img.ellipse(52, 128, 22, 3, Darker(bark));
  // Each row holds x, y and a radius; the second radius is 0.8 of the first. The light blobs are
  // drawn afterwards so they sit on the dark leaves.
  const double blobs[][3] = {{30, 44, 22}, {74, 42, 24}, {52, 26, 26}, {22, 62, 14}, {84, 62, 16}, {52, 52, 20}};
  for (const auto& b : blobs) img.ellipse(b[0], b[1], b[2], b[2] * 0.8, leaf);
  const double lights[][3] = {{44, 20, 9}, {68, 32, 8}, {26, 40, 7}, {80, 54, 6}};
  for (const auto& b : lights) img.ellipse(b[0], b[1], b[2], b[2] * 0.8, light);
  return img.writeBmp(art::Join(out, "tree.bmp"));
});

}  // namespace
