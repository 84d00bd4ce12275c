// Art of Wingdale: one sheet of eight aircraft seen from the side, all flying right, drawn on the
// saver window's blue (2 rows x 4 columns of 158 x 76 pixel cells).
#include <cmath>
#include <functional>

#include "image.h"
#include "registry.h"

namespace {

using art::Image;
using art::Rgb;
using Pts = std::vector<std::pair<double, double>>;

const Rgb kBlue{0, 0, 255};
const Rgb kInk{24, 26, 32};
const Rgb kGlass{150, 210, 235};
const Rgb kGlassLight{215, 240, 250};
const Rgb kTyre{30, 30, 30};

Rgb Shade(Rgb c, double t) {
  auto f = [t](uint8_t v) { return uint8_t(std::fmin(255.0, v * t)); };
  return {f(c.r), f(c.g), f(c.b)};
}

// A wheel with its hub.
void Wheel(Image& img, double x, double y, double r) {
  img.ellipse(x, y, r, r, kTyre);
  img.ellipse(x, y, r * 0.4, r * 0.4, Rgb{170, 170, 170});
}

// A propeller at the nose: a spinner and a blurred disc seen edge-on.
void Propeller(Image& img, double x, double y, double h, Rgb spinner) {
  img.rect(int(x + 2), int(y - h / 2), 2, int(h), Rgb{110, 110, 120});
  img.rect(int(x + 4), int(y - h / 2 + 2), 1, int(h - 4), Rgb{170, 170, 180});
  img.ellipse(x, y, 5, 4, spinner);
}

// 0: biplane, yellow wings over a red body.
Image Biplane(int w, int h) {
  Image img(w, h, kBlue);
  const Rgb body{200, 40, 36}, wing{240, 200, 40};
  // lower wing (far side darker), struts, upper wing
  img.polygon({{52, 46}, {104, 46}, {108, 50}, {54, 51}}, Shade(wing, 0.8));
  img.polygon({{12, 32}, {112, 38}, {128, 40}, {116, 48}, {40, 48}, {10, 40}}, body);   // fuselage
  img.polygon({{6, 26}, {18, 28}, {24, 38}, {8, 40}}, body);                              // fin
  img.polygon({{4, 38}, {30, 38}, {30, 42}, {4, 43}}, Shade(wing, 0.9));                // tail plane
  img.rect(18, 29, 3, 2, Rgb{250, 250, 250});
  img.polygon({{80, 31}, {88, 26}, {92, 34}}, kGlass);                                     // windscreen
  img.ellipse(80, 30, 5, 5, Rgb{120, 70, 40});                                            // pilot's head
  img.rect(76, 24, 8, 3, Rgb{120, 70, 40});
  img.polygon({{44, 16}, {118, 16}, {122, 20}, {46, 21}}, wing);                          // upper wing
  img.rect(46, 20, 76, 1, Shade(wing, 0.7));
  for (int sx : {62, 104}) {
    img.line(sx, 21, sx - 2, 46, kInk, 2);
    img.line(sx + 6, 21, sx + 4, 46, kInk, 1);
  }
  img.polygon({{44, 48}, {104, 48}, {110, 52}, {46, 54}}, wing);                          // lower wing
  img.line(90, 50, 96, 64, kInk, 2);                                                      // undercarriage
  img.line(104, 50, 96, 64, kInk, 2);
  Wheel(img, 96, 66, 6);
  img.line(14, 42, 10, 50, kInk, 2);
  img.ellipse(10, 51, 2, 2, kTyre);
  Propeller(img, 130, 42, 34, Rgb{220, 220, 220});
  return img;
}

// 1: helicopter: glass cabin, tail boom and rotors, skids.
Image Helicopter(int w, int h) {
  Image img(w, h, kBlue);
  const Rgb body{236, 110, 24}, dark{150, 60, 10};
  img.line(4, 12, 150, 14, Rgb{60, 60, 66}, 3);                         // main rotor, blurred
  img.line(20, 11, 134, 13, Rgb{150, 150, 160}, 1);
  img.rect(88, 14, 6, 10, Rgb{70, 70, 76});                             // mast
  img.polygon({{18, 32}, {78, 30}, {78, 42}, {20, 38}}, body);          // tail boom
  img.polygon({{8, 18}, {18, 20}, {24, 36}, {12, 38}}, body);           // fin
  img.ellipse(14, 30, 9, 9, Rgb{60, 60, 66});                           // tail rotor disc
  img.ellipse(14, 30, 3, 3, Rgb{200, 200, 200});
  img.ellipse(98, 38, 34, 16, body);                                    // cabin
  img.polygon({{100, 24}, {126, 26}, {132, 38}, {100, 38}}, kGlass);    // canopy
  img.polygon({{104, 26}, {116, 27}, {110, 32}}, kGlassLight);
  img.rect(78, 30, 14, 9, kGlass);                                      // side window
  img.rect(64, 44, 50, 3, dark);
  img.line(78, 52, 74, 62, kInk, 2);                                     // skids
  img.line(114, 52, 118, 62, kInk, 2);
  img.line(60, 63, 132, 63, kInk, 3);
  img.line(130, 63, 138, 58, kInk, 3);
  return img;
}

// 2: light high-wing plane: white with a red stripe, wing over the cabin, three wheels.
Image HighWing(int w, int h) {
  Image img(w, h, kBlue);
  const Rgb body{244, 244, 240}, stripe{210, 30, 40};
  img.polygon({{10, 30}, {60, 30}, {116, 26}, {134, 34}, {132, 46}, {104, 50}, {50, 46}, {14, 40}}, body);
  img.polygon({{6, 12}, {18, 14}, {30, 32}, {10, 34}}, body);            // fin
  img.polygon({{6, 12}, {14, 13}, {16, 18}, {7, 17}}, stripe);
  img.polygon({{4, 36}, {34, 36}, {34, 40}, {4, 41}}, Shade(body, 0.85)); // tail plane
  img.polygon({{14, 38}, {130, 38}, {131, 41}, {16, 41}}, stripe);        // cheat line
  img.polygon({{84, 28}, {110, 26}, {116, 36}, {84, 36}}, kGlass);         // cabin windows
  img.rect(96, 27, 2, 9, body);
  img.polygon({{104, 27}, {110, 27}, {113, 33}}, kGlassLight);
  img.polygon({{58, 25}, {86, 24}, {86, 30}, {60, 31}}, body);          // cabin roof under the wing
  img.polygon({{54, 20}, {118, 20}, {122, 24}, {56, 25}}, body);         // wing on top
  img.rect(56, 24, 66, 1, Rgb{160, 160, 160});
  img.line(96, 25, 76, 42, kInk, 2);                                     // wing strut
  img.line(100, 48, 100, 62, kInk, 2);                                   // main gear
  Wheel(img, 100, 64, 5);
  img.line(126, 46, 128, 62, kInk, 2);                                   // nose gear
  Wheel(img, 128, 64, 4);
  Propeller(img, 136, 38, 30, stripe);
  return img;
}

// 3: jet fighter: grey, pointed nose, swept wing, burner flame.
Image JetFighter(int w, int h) {
  Image img(w, h, kBlue);
  const Rgb body{150, 160, 170}, dark{96, 104, 114};
  img.polygon({{2, 38}, {14, 34}, {14, 42}}, Rgb{255, 170, 40});          // flame
  img.polygon({{4, 38}, {14, 36}, {14, 40}}, Rgb{255, 240, 160});
  img.polygon({{30, 36}, {70, 32}, {40, 30}}, dark);                       // far wing edge
  img.polygon({{14, 32}, {110, 30}, {150, 38}, {110, 44}, {14, 44}}, body); // fuselage
  img.polygon({{16, 32}, {26, 8}, {38, 8}, {44, 32}}, body);               // fin
  img.polygon({{26, 8}, {38, 8}, {36, 13}, {25, 13}}, dark);
  img.polygon({{40, 44}, {92, 42}, {56, 60}, {44, 60}}, dark);             // swept wing
  img.polygon({{14, 42}, {40, 42}, {28, 50}, {16, 50}}, dark);             // tail plane
  img.polygon({{92, 30}, {104, 24}, {120, 26}, {126, 32}}, kGlass);        // canopy
  img.polygon({{104, 25}, {114, 25}, {110, 29}}, kGlassLight);
  img.rect(60, 36, 30, 2, dark);
  img.polygon({{138, 36}, {150, 38}, {138, 40}}, kInk);                    // nose tip
  img.rect(14, 34, 4, 8, Rgb{60, 60, 64});                                 // nozzle
  return img;
}

// 4: stealth jet: dark and faceted.
Image StealthJet(int w, int h) {
  Image img(w, h, kBlue);
  const Rgb body{46, 48, 56}, edge{84, 88, 100}, dark{26, 26, 32};
  img.polygon({{10, 40}, {40, 30}, {100, 28}, {152, 40}, {100, 46}, {30, 48}}, body);
  img.polygon({{40, 30}, {100, 28}, {152, 40}, {96, 36}}, edge);            // upper facet
  img.polygon({{22, 30}, {30, 12}, {44, 12}, {52, 32}}, body);               // canted fins
  img.polygon({{30, 14}, {38, 14}, {42, 30}, {34, 30}}, edge);
  img.polygon({{36, 46}, {96, 44}, {64, 58}, {40, 58}}, dark);               // wing
  img.polygon({{96, 30}, {112, 26}, {126, 32}, {110, 34}}, Rgb{180, 150, 60}); // gold canopy
  img.polygon({{104, 28}, {112, 27}, {114, 30}}, Rgb{230, 210, 120});
  img.polygon({{4, 40}, {12, 37}, {12, 43}}, Rgb{255, 150, 40});             // glow
  return img;
}

// 5: floatplane: high wing, two floats, yellow and green.
Image Floatplane(int w, int h) {
  Image img(w, h, kBlue);
  const Rgb body{246, 206, 40}, trim{30, 130, 70}, floats{236, 236, 230};
  img.polygon({{12, 26}, {60, 26}, {110, 22}, {128, 30}, {126, 40}, {100, 44}, {50, 40}, {16, 34}}, body);
  img.polygon({{6, 8}, {18, 10}, {30, 28}, {10, 30}}, trim);                // fin
  img.polygon({{4, 32}, {32, 32}, {32, 36}, {4, 37}}, trim);                // tail plane
  img.polygon({{80, 24}, {104, 22}, {110, 32}, {80, 32}}, kGlass);           // windows
  img.polygon({{98, 23}, {104, 23}, {107, 29}}, kGlassLight);
  img.polygon({{54, 20}, {80, 20}, {80, 26}, {56, 27}}, body);             // cabin roof under the wing
  img.polygon({{52, 16}, {116, 16}, {120, 20}, {54, 21}}, trim);            // wing
  img.line(92, 21, 74, 38, kInk, 2);
  img.polygon({{16, 33}, {126, 33}, {126, 36}, {18, 36}}, trim);
  img.line(70, 42, 64, 56, kInk, 2);                                         // float struts
  img.line(108, 42, 112, 56, kInk, 2);
  img.line(90, 43, 88, 56, kInk, 2);
  img.polygon({{40, 56}, {124, 56}, {140, 60}, {132, 66}, {50, 66}, {40, 60}}, floats);
  img.rect(50, 62, 80, 2, Rgb{180, 180, 175});
  Propeller(img, 130, 32, 30, trim);
  return img;
}

// 6 and 7: propeller fighters: low wing, bubble canopy; the nose in a colour of its own.
Image PropFighter(int w, int h, Rgb body, Rgb nose, Rgb belly, bool camouflage) {
  Image img(w, h, kBlue);
  img.polygon({{12, 30}, {60, 28}, {112, 28}, {132, 32}, {134, 44}, {112, 48}, {40, 46}, {14, 38}}, body);
  if (camouflage) {
    const Rgb patch = Shade(body, 0.65);
    img.ellipse(40, 32, 10, 4, patch);
    img.ellipse(72, 30, 12, 3, patch);
    img.ellipse(96, 42, 10, 4, patch);
    img.ellipse(26, 36, 6, 3, patch);
  }
  img.polygon({{40, 42}, {112, 42}, {112, 48}, {44, 46}}, belly);
  img.polygon({{8, 12}, {20, 14}, {30, 30}, {10, 32}}, body);               // fin
  img.polygon({{4, 34}, {32, 34}, {32, 38}, {4, 39}}, Shade(body, 0.8));     // tail plane
  img.polygon({{112, 28}, {134, 30}, {136, 44}, {112, 48}}, nose);           // nose
  img.ellipse(84, 28, 14, 7, kGlass);                                        // bubble canopy
  img.rect(70, 28, 30, 6, body);
  img.ellipse(80, 24, 4, 3, kGlassLight);
  img.polygon({{60, 44}, {118, 44}, {124, 50}, {64, 52}}, Shade(body, 0.75)); // low wing
  img.rect(84, 39, 2, 2, Rgb{250, 250, 250});
  img.ellipse(60, 37, 5, 5, Rgb{250, 250, 250});                             // roundel
  img.ellipse(60, 37, 2.5, 2.5, nose);
  img.line(100, 50, 102, 62, kInk, 2);
  Wheel(img, 102, 64, 5);
  Propeller(img, 138, 38, 34, nose);
  return img;
}

Image DrawAircraft(int w, int h, int kind) {
  switch (kind) {
    case 0: return Biplane(w, h);
    case 1: return Helicopter(w, h);
    case 2: return HighWing(w, h);
    case 3: return JetFighter(w, h);
    case 4: return StealthJet(w, h);
    case 5: return Floatplane(w, h);
    case 6: return PropFighter(w, h, Rgb{190, 196, 204}, Rgb{220, 30, 30}, Rgb{150, 156, 166}, false);
    default: return PropFighter(w, h, Rgb{70, 120, 50}, Rgb{250, 220, 60}, Rgb{160, 176, 150}, true);
  }
}

art::Register planes("wingdale aircraft", [](const std::string& out) {
  const int w = 632, h = 153, rows = 2, cols = 4;
  Image sheet(w, h, kBlue);
  const int cw = w / cols, ch = h / rows;
  for (int cell = 0; cell < rows * cols; ++cell) sheet.blit(DrawAircraft(cw, ch, cell), (cell % cols) * cw, (cell / cols) * ch);
  return sheet.writeBmp(art::Join(out, "planes.bmp"));
});

}  // namespace
