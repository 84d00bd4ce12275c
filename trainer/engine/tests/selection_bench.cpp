// One selection plus one recorded answer on a deck of 5000 pairs, in each selection mode; the
// deck-size argument shows how the cost grows with the pair count.
#include <benchmark/benchmark.h>

#include <string>

#include "deck/settings.h"
#include "deck/trainer_state.h"
#include "engine/recording.h"
#include "engine/selection.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "trainer/testing.h"

namespace {

using namespace cw;

// Times one pair selection plus one recorded answer in each of six selection modes at two deck
// sizes. Modes supplies the argument pairs, and SelectAndRecord uses them to build the deck,
// switch on the mode and loop select-then-record. Every run starts and ends by resetting the
// shared trainer state, and the deck size is reported as the complexity N.
enum BenchMode { kRandomContinuous, kRandomOnePass, kNumerical, kList, kRange, kHistory };

void MakeDeck(int32_t pairs) {
  State() = TrainerState();
  DeckState& d = Deck();
  d.PairCount = pairs;
  d.PairCapacity = pairs + kSpareSlots;
  const size_t slots = static_cast<size_t>(d.PairCapacity);
  d.PairTexts.assign(slots, std::string());
  d.PairCategory.assign(slots, std::string("0"));
  for (auto* v : d.PerPairNumbers()) v->assign(slots, 0);
  for (int32_t n = 1; n <= pairs; ++n) {
    // Every seventh pair is listed, every eleventh that is not also a seventh gets state 2 (77
    // gets 1), the learned stage cycles 0, 1, 2, and every fifth pair is "Verbs".
    d.ListState[n] = n % 7 == 0 ? 1 : (n % 11 == 0 ? 2 : 0);
    d.LearnedState[n] = n % 3;
    d.PairCategory[n] = n % 5 == 0 ? "Verbs" : "Nouns";
  }
  d.DeckFileName = "C:\\DECKS\\BENCH.CWS";
  d.SessionActive = 1;
  d.Today = 20261214;
}

void SetMode(BenchMode mode) {
  DeckSettings& s = Settings();
  // Clears every mode flag so only the chosen mode is on.
  s.NoPriority = s.UseList = s.UseRange = s.UseHistory = 0;
  switch (mode) {
    case kRandomContinuous: s.NoPriority = 1; s.Numerical = 0; s.OnePass = 0; break;
    case kRandomOnePass: s.NoPriority = 1; s.Numerical = 0; s.OnePass = 1; s.Continuous = 0; break;
    case kNumerical: s.NoPriority = 1; s.Numerical = 1; s.Continuous = 1; break;
    case kList: s.UseList = 1; s.Frequency = 75; break;
    case kRange: s.UseRange = 1; s.Frequency = 75; s.LowRange = 100; s.HighRange = 1500; break;
    case kHistory: s.UseHistory = 1; s.UseEntireFile = 1; break;
  }
}

void SelectAndRecord(benchmark::State& state) {
  const BenchMode mode = static_cast<BenchMode>(state.range(0));
  // Indexed by BenchMode, so the names must keep the enum's order.
  static const char* const kNames[] = {"random continuous", "random one pass", "numerical", "list",
                                       "range", "history"};
  state.SetLabel(kNames[mode]);
  MakeDeck(static_cast<int32_t>(state.range(1)));
  SetMode(mode);
  platform::test::RecordMessageBoxes(true);  // promotion and Continuation boxes answer at once
  test::RecordingHost host;
  int answer = 0;
  for (auto _ : state) {
    SelectNextPair(host);
    // Every fourth answer (4, 8, 12, ...) is incorrect, so history mode also demotes pairs.
    if (++answer % 4 == 0) {
      RecordIncorrectAnswer();
    } else {
      RecordCorrectAnswer();
    }
    benchmark::DoNotOptimize(Deck().CurrentPair);
    // Recorded boxes pile up over many iterations; clearing past 1000 bounds memory.
    if (platform::test::Boxes().size() > 1000) platform::test::ClearBoxes();
  }
  platform::test::ClearBoxes();
  state.SetComplexityN(state.range(1));
  State() = TrainerState();
}

void Modes(benchmark::internal::Benchmark* b) {
  for (int mode = kRandomContinuous; mode <= kHistory; ++mode) {
    // Argument 0 is the BenchMode value and argument 1 the pair count.
    for (int pairs : {500, 5000}) b->Args({mode, pairs});
  }
}

BENCHMARK(SelectAndRecord)->Apply(Modes)->ArgNames({"mode", "pairs"});

}  // namespace

BENCHMARK_MAIN();
