// One scene step at 1920x1080 (the model only; the drawing is measured by the Windows benchmark).
#include <benchmark/benchmark.h>

#include "skyfloats/hot_air_scene.h"

static void BM_HotAirStep1920(benchmark::State& state) {
  skyfloats::HotAirScene scene(saver::ClockRandom());
  scene.InitScene({1920 * 15, 1080 * 15, 15, 15}, 1, 4);
  int tick = 0;
  for (auto _ : state) {
    tick = tick % 30 + 1;
    scene.StepScene(tick, [](int) { return true; });
    benchmark::DoNotOptimize(scene.craft(0).x);
  }
}
BENCHMARK(BM_HotAirStep1920);
BENCHMARK_MAIN();
