// What a scene gives the shell: its sprite sheets, its fixed images and, after each step, where each
// sprite stands and which cell it shows. Places are twips in 32 bits.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace saver {

// One sprite sheet: a bitmap of rows x cols equal cells, numbered row by row from the top left.
struct SheetSpec {
  std::string file;  // bitmap file name next to the program
  int rows = 1, cols = 1;
  int widthPx = 0, heightPx = 0;
};

struct CellRect { int x, y, w, h; };
// The pixel rectangle of one cell: width / cols by height / rows (whole pixels, so every cell lies
// inside the bitmap). An index outside the sheet gives an empty rectangle.
CellRect CellOf(const SheetSpec& sheet, int index);

// A fixed image of the scene (Fernwood's tree), in twips.
struct StaticImage {
  std::string file;
  int left = 0, top = 0, width = 0, height = 0;
};

// The screen as the scene sees it.
struct ScreenInfo {
  int width = 0, height = 0;         // twips
  int twipsPerPixelX = 15, twipsPerPixelY = 15;
};

// One sprite image as shown: its sheet and cell, its place in twips, shown or not.
struct SpriteImage {
  int sheet = 0, cell = 0;
  int left = 0, top = 0;
  bool visible = false;
};

// Random numbers from 0 up to but not including 1, and re-seeding from the clock.
struct RandomGen {
  std::function<double()> rnd;
  std::function<void()> reseed;
};
RandomGen ClockRandom();

// Scene arithmetic, the same on every processor. Floating point is not: the x87 unit of 32-bit
// processors keeps more digits than SSE, so a place compared with 1.3 screen widths, or a height
// times 1.08 cut to whole twips, can come out one step or one twip apart. Places and lengths are
// whole twips, and fractions of them are worked out in whole numbers.
//
// A fraction num / den of a length (den > 0): 1.3 screen widths is Fraction{width, 13, 10}.
struct Fraction {
  int length, num, den;
  int Floor() const;  // Int(length * num / den): the largest whole number not above it
};
// A place compared with a fraction, exactly.
bool operator<(int place, Fraction f);
bool operator<=(int place, Fraction f);
inline bool operator>(int place, Fraction f) { return !(place <= f); }
inline bool operator>=(int place, Fraction f) { return !(place < f); }
// Int(draw * n) for a number of a random source: the product is rounded to a double, as SSE
// rounds it, before it is cut (the x87 unit would cut a product with more digits).
int IntOfDraw(double draw, int n);
// Int(draw * f), the same way: Int(draw * length * num) divided by den, rounded down.
int IntOfDraw(double draw, Fraction f);

class Scene {
 public:
  virtual ~Scene() = default;
  // The scene's start values (the Load of the saver window).
  virtual void ResetFlags() = 0;
  // InitScene: builds the scene; returns the animation timer's interval in ms. spriteCount is the
  // highest sprite index the saver's settings give (Wingdale's planes); a scene with a cast of its
  // own goes by that instead.
  virtual int InitScene(const ScreenInfo& screen, int speedSetting, int spriteCount) = 0;
  // StepScene: moves every sprite by one step. afterSprite(i) runs after sprite i (the shell yields
  // to the message queue there); it returns false when the step must stop (the program ends).
  virtual void StepScene(int tickCount, const std::function<bool(int)>& afterSprite) = 0;
  virtual std::vector<SheetSpec> Sheets() const = 0;
  virtual std::vector<StaticImage> Statics() const { return {}; }
  virtual int ImageCount() const = 0;                 // sprite images 0..ImageCount()-1
  virtual SpriteImage Image(int index) const = 0;
};

}  // namespace saver
