#include "saver/scene.h"

#include <chrono>
#include <memory>
#include <random>

namespace saver {

CellRect CellOf(const SheetSpec& s, int index) {
  if (s.rows <= 0 || s.cols <= 0 || index < 0 || index >= s.rows * s.cols) return {0, 0, 0, 0};
  int w = s.widthPx / s.cols, h = s.heightPx / s.rows;
  return {(index % s.cols) * w, (index / s.cols) * h, w, h};
}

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
