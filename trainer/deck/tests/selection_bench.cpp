// One selection plus one recorded answer on a deck of 5000 pairs, in each selection mode; the
// deck-size argument shows how the cost grows with the pair count.
#include <benchmark/benchmark.h>

#include <string>

#include "deck/deck_state.h"
#include "deck/recording.h"
#include "deck/selection.h"
#include "deck/settings.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace {

using namespace cw;

enum BenchMode { kRandomContinuous, kRandomOnePass, kNumerical, kList, kRange, kHistory };

void MakeDeck(int32_t pairs) {
  ResetDeckState();
  ResetSettingsToInitial();
  PairCount = pairs;
  PairCapacity = pairs + kSpareSlots;
  const size_t slots = static_cast<size_t>(PairCapacity);
  PairTexts.assign(slots, std::string());
  PairCategory.assign(slots, std::string("0"));
  for (auto* v : {&PairLastDay, &CorrectToday, &CorrectSinceCleared, &IncorrectToday,
                  &IncorrectSinceCleared, &LongDayCount, &LearnedState, &ListState, &AskedMarks,
                  &EnabledPairs, &ListedPairs, &UnlistedPairs, &InRangePairs, &OutOfRangePairs,
                  &UnlearnedPairs, &ShortTermPairs, &LongTermPairs})
    v->assign(slots, 0);
  for (int32_t n = 1; n <= pairs; ++n) {
    ListState[n] = n % 7 == 0 ? 1 : (n % 11 == 0 ? 2 : 0);
    LearnedState[n] = n % 3;
    PairCategory[n] = n % 5 == 0 ? "Verbs" : "Nouns";
  }
  DeckFileName = "C:\\DECKS\\BENCH.CWS";
  SessionActive = 1;
  Today = 20261214;
}

void SetMode(BenchMode mode) {
  NoPriority = UseList = UseRange = UseHistory = 0;
  switch (mode) {
    case kRandomContinuous: NoPriority = 1; Numerical = 0; OnePass = 0; break;
    case kRandomOnePass: NoPriority = 1; Numerical = 0; OnePass = 1; Continuous = 0; break;
    case kNumerical: NoPriority = 1; Numerical = 1; Continuous = 1; break;
    case kList: UseList = 1; Frequency = 75; break;
    case kRange: UseRange = 1; Frequency = 75; LowRange = 100; HighRange = 1500; break;
    case kHistory: UseHistory = 1; UseEntireFile = 1; break;
  }
}

void SelectAndRecord(benchmark::State& state) {
  const BenchMode mode = static_cast<BenchMode>(state.range(0));
  static const char* const kNames[] = {"random continuous", "random one pass", "numerical", "list",
                                       "range", "history"};
  state.SetLabel(kNames[mode]);
  MakeDeck(static_cast<int32_t>(state.range(1)));
  SetMode(mode);
  platform::test::RecordMessageBoxes(true);  // promotion and Continuation boxes answer at once
  int answer = 0;
  for (auto _ : state) {
    SelectNextPair();
    if (++answer % 4 == 0) {
      RecordIncorrectAnswer();
    } else {
      RecordCorrectAnswer();
    }
    benchmark::DoNotOptimize(CurrentPair);
    if (platform::test::Boxes().size() > 1000) platform::test::ClearBoxes();
  }
  platform::test::ClearBoxes();
  state.SetComplexityN(state.range(1));
  ResetDeckState();
}

void Modes(benchmark::internal::Benchmark* b) {
  for (int mode = kRandomContinuous; mode <= kHistory; ++mode) {
    for (int pairs : {500, 5000}) b->Args({mode, pairs});
  }
}

BENCHMARK(SelectAndRecord)->Apply(Modes)->ArgNames({"mode", "pairs"});

}  // namespace

BENCHMARK_MAIN();
