// The time of one save in the pair editor on the largest decks (lines of 1000 characters): the pair
// composed, checked and read back, kept, and both of the deck's files written as the close writes
// them. A timed program, not a test: run natively, and as cw_editor_save_timing.exe under Wine.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "../../deck/tests/bench_deck.h"
#include "editor/save_pair.h"

int main() {
  const char* dir = std::getenv("KV_BENCH_DIR");  // another folder for the deck files
  const std::string folder = dir ? std::string(dir) : platform::FullPath("editor_save_timing_files");
  constexpr int kSaves = 25;
  std::printf("%-8s %10s %12s %12s %12s\n", "pairs", "deck KB", "mean ms", "median ms", "max ms");
  for (int pairs : {1250, 2500, 5000}) {
    bench::Prepare(folder, pairs);
    cw::LoadDeck();
    cw::CreateEditStore();
    std::vector<double> ms;
    for (int i = 0; i < kSaves; ++i) {
      // Pairs spread over the deck, each with a changed question text; every fifth save adds a pair
      // (none to a deck of 5000 pairs, the most a deck holds).
      const bool add = i % 5 == 4 && cw::Deck().PairCount < cw::kMaxPairs;
      const int32_t n = add ? cw::Deck().PairCount + 1 : 1 + int32_t((i * 2477) % pairs);
      cw::Deck().CurrentPair = n;
      cw::PairFields f = n > cw::Deck().PairCount ? cw::PairFields() : cw::ReadPairFields(n);
      f.question = "Edited question " + std::to_string(i);
      if (f.answer.empty()) f.answer = "An answer";
      const auto start = std::chrono::steady_clock::now();
      const bool saved = cw::SavePair(f);
      const std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - start;
      if (!saved) {
        std::printf("save of pair %d refused\n", int(n));
        return 1;
      }
      ms.push_back(d.count());
    }
    std::string text;
    platform::ReadWholeFile(cw::Deck().DeckFileName, text);
    cw::FreeDeck();
    platform::test::ClearBoxes();
    double sum = 0;
    for (double m : ms) sum += m;
    std::sort(ms.begin(), ms.end());
    std::printf("%-8d %10zu %12.1f %12.1f %12.1f\n", pairs, text.size() / 1024, sum / kSaves, ms[ms.size() / 2],
                ms.back());
  }
  return 0;
}
