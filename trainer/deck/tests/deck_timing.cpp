// The deck benchmark as a small timed program (for Windows builds run under Wine, where Google
// Benchmark is not available): prints the mean milliseconds of each step per deck size, beside two
// baselines: each file read and written once, and the file work an open and a close must do (the
// reads, the two backup copies, the data file written back). The second ratio is what our own code
// adds to that work.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench_deck.h"

namespace {
template <class F>
double meanMs(int runs, F&& f) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) f();
  std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - start;
  return d.count() / runs;
}
}  // namespace

int main() {
  const char* dir = std::getenv("KV_BENCH_DIR");  // another folder for the deck files
  std::string folder = dir ? std::string(dir) : platform::FullPath("deck_timing_files");
  std::printf("%-8s %14s %14s %16s %16s %8s %8s\n", "pairs", "plain I/O ms", "deck I/O ms", "load+close ms",
              "parse sides ms", "ratio", "ratio");
  for (int pairs : {1250, 2500, 5000}) {
    bench::Prepare(folder, pairs);
    bench::LoadAndClose();  // warm the caches once
    double plain = meanMs(5, [&] { bench::PlainReadWrite(folder); });
    double files = meanMs(5, [&] { bench::DeckFileWork(folder); });
    double load = meanMs(5, [] { bench::LoadAndClose(); });
    cw::LoadDeck();
    double parse = meanMs(5, [] { bench::ParseAllSides(); });
    cw::FreeDeck();
    std::printf("%-8d %14.1f %14.1f %16.1f %16.1f %8.2f %8.2f\n", pairs, plain, files, load, parse, load / plain,
                load / files);
  }
  return 0;
}
