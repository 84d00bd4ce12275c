// One scene step at 1920x1080 (the model only; the drawing is measured by the Windows benchmark).
#include <benchmark/benchmark.h>

#include "fernwood/dino_scene.h"

static void BM_DinoStep1920(benchmark::State& state) {
  fernwood::DinoScene scene(saver::ClockRandom());
  scene.InitScene({1920 * 15, 1080 * 15, 15, 15}, 1, 3);
  int tick = 0;
  for (auto _ : state) {
    tick = tick % 12 + 1;
    scene.StepScene(tick, [](int) { return true; });
    benchmark::DoNotOptimize(scene.sprite(0).x);
  }
}
BENCHMARK(BM_DinoStep1920);
BENCHMARK_MAIN();
