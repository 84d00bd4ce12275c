// Google Benchmark: open and close of the largest deck, parsing every side, and plain file I/O of
// the same bytes for comparison.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench_deck.h"

namespace {

// KV_BENCH_DIR chooses the folder of the deck files (for example one on a memory file system).
std::string Folder() {
  const char* dir = std::getenv("KV_BENCH_DIR");
  return dir ? std::string(dir) : platform::FullPath("deck_bench_files");
}

void BM_PlainReadWrite(benchmark::State& state) {
  bench::Prepare(Folder(), int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(bench::PlainReadWrite(Folder()));
  state.SetComplexityN(state.range(0));
}

void BM_LoadAndClose(benchmark::State& state) {
  bench::Prepare(Folder(), int(state.range(0)));
  for (auto _ : state) bench::LoadAndClose();
  state.SetComplexityN(state.range(0));
}

void BM_ParseAllSides(benchmark::State& state) {
  bench::Prepare(Folder(), int(state.range(0)));
  cw::LoadDeck();
  for (auto _ : state) benchmark::DoNotOptimize(bench::ParseAllSides());
  cw::FreeDeck();
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_PlainReadWrite)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LoadAndClose)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ParseAllSides)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
