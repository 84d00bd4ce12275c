/*
 * Integer geometry for sprite sheets and fractional positions, plus a random source seeded from
 * the clock. Fractions are floored and compared in 64-bit arithmetic without losing precision, and
 * draws are scaled with the product rounded to a double first.
 */
#include "saver/scene.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>

namespace saver {

// A grid with no rows or columns, or an index off the grid, gives an empty rect. Cells take the
// integer share: a 100x50 sheet of 3 columns and 2 rows has 33x25 cells, and index 4 sits at
// 33,25.
CellRect CellOf(const SheetSpec& s, int index) {
  if (s.rows <= 0 || s.cols <= 0 || index < 0 || index >= s.rows * s.cols) return {0, 0, 0, 0};
  int w = s.widthPx / s.cols, h = s.heightPx / s.rows;
  return {(index % s.cols) * w, (index / s.cols) * h, w, h};
}

namespace {
// Rounded down, also below zero (a C++ division rounds towards zero).
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
int64_t Scaled(const Fraction& f) { return int64_t(f.length) * f.num; }
}  // namespace

int Fraction::Floor() const { return int(FloorDiv(Scaled(*this), den)); }
bool operator<(int place, Fraction f) { return int64_t(place) * f.den < Scaled(f); }
bool operator<=(int place, Fraction f) { return int64_t(place) * f.den <= Scaled(f); }

int IntOfDraw(double draw, int n) {
  // A store to memory rounds the product to a double on every processor.
  volatile double product = draw * n;
  return int(std::floor(product));
}
int IntOfDraw(double draw, Fraction f) {
  return int(FloorDiv(IntOfDraw(draw, int(Scaled(f))), f.den));
}

// rnd and reseed share one engine, so a reseed changes the draws that follow; draws lie in [0, 1).
RandomGen ClockRandom() {
  auto engine = std::make_shared<std::mt19937>(
      static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
  RandomGen g;
  g.rnd = [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
  g.reseed = [engine] {
    engine->seed(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
  };
  return g;
}

}  // namespace saver
