// One scene step at 1920x1080 (the model only; the drawing is measured by the Windows benchmark).
#include <benchmark/benchmark.h>

#include "wingdale/aircraft_scene.h"

static void BM_AircraftStep1920(benchmark::State& state) {
  wingdale::AircraftScene scene(saver::ClockRandom());
  scene.InitScene({1920 * 15, 1080 * 15, 15, 15}, 1, wingdale::kMaxSpriteCount);
  int tick = 0;
  for (auto _ : state) {
    tick = tick % 30 + 1;
    scene.StepScene(tick, [](int) { return true; });
    benchmark::DoNotOptimize(scene.aircraft(0).x);
  }
}
BENCHMARK(BM_AircraftStep1920);
BENCHMARK_MAIN();
