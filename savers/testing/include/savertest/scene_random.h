// Random sources for scene tests: numbers from a list, or a seeded generator; re-seeding is
// counted and never changes the sequence.
#pragma once

#include <deque>
#include <memory>
#include <random>

#include "saver/scene.h"

namespace scenetest {

// Numbers from a list, then `fallback` once the list is empty.
struct ListRandom {
  std::shared_ptr<std::deque<double>> values = std::make_shared<std::deque<double>>();
  std::shared_ptr<int> reseeds = std::make_shared<int>(0);
  double fallback = 0.5;
  saver::RandomGen gen() const {
    auto v = values;
    auto r = reseeds;
    double f = fallback;
    return {[v, f] {
              if (v->empty()) return f;
              double x = v->front();
              v->pop_front();
              return x;
            },
            [r] { ++*r; }};
  }
};

// A fixed sequence from a seed, so long runs are repeatable.
inline saver::RandomGen SeededRandom(unsigned seed) {
  auto engine = std::make_shared<std::mt19937>(seed);
  return {[engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); }, [] {}};
}

// The draw that picks entry k of n equally likely choices (Int(n * Rnd) = k).
inline double Pick(int k, int n) { return (k + 0.5) / n; }

inline saver::ScreenInfo Screen(int wPx, int hPx, int tpp = 15) { return {wPx * tpp, hPx * tpp, tpp, tpp}; }

}  // namespace scenetest
