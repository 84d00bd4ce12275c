#include "engine/selection.h"

#include <algorithm>
#include <vector>

#include "deck/settings.h"
#include "deck/tostring.h"
#include "deck/trainer_state.h"
#include "engine/random.h"
#include "platform/platform.h"

namespace cw {
namespace {

std::function<int32_t(int32_t)> g_drawSource;

// The pick loops give up drawing after this many repeats and take a pair by scanning instead.
// A fair draw never gets near it; it only keeps a broken generator from hanging the program.
constexpr int kMaxPickTries = 10000;

int32_t Draw(int32_t n) {
  if (g_drawSource) return g_drawSource(n);
  return RandomIndex(n, Deck().ShuffleInit);
}

// A draw r in 1..100 for the class draws.
int32_t DrawPercent() { return Draw(100) + 1; }

size_t SizeOf(const std::vector<int32_t>& v) { return v.size(); }
size_t SizeOf(const std::vector<std::string>& v) { return v.size(); }

// The highest pair number that every array used here can hold, at most PairCount.
int32_t UsablePairs() {
  DeckState& d = Deck();
  if (d.PairCount < 1) return 0;
  size_t slots = std::min({SizeOf(d.ListState), SizeOf(d.LearnedState), SizeOf(d.PairCategory),
                           SizeOf(d.AskedMarks), SizeOf(d.EnabledPairs), SizeOf(d.ListedPairs),
                           SizeOf(d.UnlistedPairs), SizeOf(d.InRangePairs), SizeOf(d.OutOfRangePairs),
                           SizeOf(d.UnlearnedPairs), SizeOf(d.ShortTermPairs), SizeOf(d.LongTermPairs)});
  if (slots < 2) return 0;
  return static_cast<int32_t>(std::min<size_t>(static_cast<size_t>(d.PairCount), slots - 1));
}

bool Enabled(int32_t n) { return Deck().ListState[n] == 0 || Deck().ListState[n] == 1; }

// The first enabled pair from `from` up to `last`, or 0.
int32_t FirstEnabledFrom(int32_t from, int32_t last) {
  for (int32_t n = std::max<int32_t>(from, 1); n <= last; ++n)
    if (Enabled(n)) return n;
  return 0;
}

void Append(std::vector<int32_t>& list, int32_t& count, int32_t n) { list[++count] = n; }

// Pick loop: a random member of list[1..n] (n >= 1) that differs from PreviousPair unless it is the
// only member; PreviousPair then names it.
void PickFrom(const std::vector<int32_t>& list, int32_t n) {
  DeckState& d = Deck();
  int tries = 0;
  do {
    d.CurrentPair = list[Draw(n) + 1];
  } while (d.CurrentPair == d.PreviousPair && n != 1 && ++tries < kMaxPickTries);
  if (d.CurrentPair == d.PreviousPair && n != 1) d.CurrentPair = list[list[1] == d.PreviousPair ? 2 : 1];
  d.PreviousPair = d.CurrentPair;
}

void EndRun(CardwiseHost& host) {
  Deck().SessionActive = 0;
  host.CloseDeck();
}

// The Continuation question; true when the user wants to go through the deck again.
bool AskToContinue() {
  return platform::MsgBox(nullptr, ContinuationText(Deck().DeckFileName), "Continuation",
                          platform::MB_YESNO_ | platform::MB_ICONQUESTION_) == platform::ID_YES;
}

bool InNamedRange(int32_t n) { return Deck().PairCategory[n] == Settings().RangeName; }

void SelectRandomOrder(CardwiseHost& host, int32_t pairs) {
  DeckState& d = Deck();
  const DeckSettings& settings = Settings();
  if (settings.OnePass == 1 && d.RestartOnePass == 1) {
    std::fill(d.AskedMarks.begin(), d.AskedMarks.end(), 0);
    d.RestartOnePass = 0;
  }
  BuildSelectionLists();
  if (d.EnabledCount > 0) {
    if (settings.OnePass == 1) {
      d.CurrentPair = d.EnabledPairs[Draw(d.EnabledCount) + 1];  // the last pick is not compared
      d.AskedMarks[d.CurrentPair] = 1;
    } else {
      PickFrom(d.EnabledPairs, d.EnabledCount);
    }
    return;
  }
  // Every enabled pair has been asked in this pass (or none is enabled).
  if (!AskToContinue()) {
    EndRun(host);
    return;
  }
  std::fill(d.AskedMarks.begin() + 1, d.AskedMarks.begin() + pairs + 1, 0);
  if (FirstEnabledFrom(1, pairs) == 0) {
    d.CurrentPair = 1;  // nothing is enabled: pair 1 stands in until a pair is enabled again
  } else {
    int tries = 0;
    do {
      d.CurrentPair = Draw(pairs) + 1;
    } while (!Enabled(d.CurrentPair) && ++tries < kMaxPickTries * 10);
    if (!Enabled(d.CurrentPair)) d.CurrentPair = FirstEnabledFrom(1, pairs);
  }
  d.AskedMarks[d.CurrentPair] = 1;
}

// Numerical order steps through the enabled pairs; disabled pairs are passed over. When no pair is
// enabled at all, pair 1 stands in.
void SelectNumericalOrder(CardwiseHost& host, int32_t pairs) {
  DeckState& d = Deck();
  const DeckSettings& settings = Settings();
  const int32_t first = std::max<int32_t>(FirstEnabledFrom(1, pairs), 1);
  if (d.RestartNumerical == 1 || d.RestartOnePass == 1 || d.RunStarting != 0) {
    d.CurrentPair = first;
    d.RestartNumerical = 0;
    d.RestartOnePass = 0;
    return;
  }
  if (d.CurrentPair < pairs) {
    const int32_t next = FirstEnabledFrom(d.CurrentPair + 1, pairs);
    if (next != 0) {
      d.CurrentPair = next;
      return;
    }
  }
  if (settings.Continuous == 1) {
    d.CurrentPair = first;
    return;
  }
  if (AskToContinue()) {
    d.CurrentPair = first;
  } else {
    EndRun(host);
  }
}

// Weighted draw between two lists, then the pick loop in the class drawn.
void SelectFromTwo(const std::vector<int32_t>& listA, int32_t countA,
                   const std::vector<int32_t>& listB, int32_t countB) {
  if (countA + countB == 0) {
    Deck().CurrentPair = 1;  // no enabled pair at all: pair 1 stands in
    return;
  }
  if (DrawsFirstOfTwo(DrawPercent(), countA, Settings().Frequency, countB, 100 - Settings().Frequency)) {
    PickFrom(listA, countA);
  } else {
    PickFrom(listB, countB);
  }
}

void SelectFromHistory() {
  DeckState& d = Deck();
  const DeckSettings& settings = Settings();
  SeedFromClock();
  BuildSelectionLists();
  if (d.UnlearnedCount + d.ShortTermCount + d.LongTermCount == 0) {
    platform::MsgBox(nullptr, NoEnabledPairsText(), "No Enabled Pairs In Range",
                     platform::MB_OK_ | platform::MB_ICONHAND_);
    d.CurrentPair = 1;
    return;
  }
  switch (DrawOfThree(DrawPercent(), d.UnlearnedCount, settings.UnFrequency, d.ShortTermCount, settings.ShortFrequency,
                      d.LongTermCount, settings.LongFrequency)) {
    case 0: PickFrom(d.UnlearnedPairs, d.UnlearnedCount); break;
    case 1: PickFrom(d.ShortTermPairs, d.ShortTermCount); break;
    default: PickFrom(d.LongTermPairs, d.LongTermCount); break;
  }
}

}  // namespace

namespace test {
void SetDrawSource(std::function<int32_t(int32_t)> source) { g_drawSource = std::move(source); }
}  // namespace test

bool DrawsFirstOfTwo(int32_t r, int32_t countA, int32_t weightA, int32_t countB, int32_t weightB) {
  const int64_t nA = std::max<int32_t>(countA, 0), nB = std::max<int32_t>(countB, 0);
  int64_t a = nA * std::max<int32_t>(weightA, 0);
  int64_t b = nB * std::max<int32_t>(weightB, 0);
  if (a + b == 0) {  // every pair weighs nothing: each pair counts once
    a = nA;
    b = nB;
  }
  const int64_t d = a + b;
  return static_cast<int64_t>(r) * d <= 100 * a;
}

int DrawOfThree(int32_t r, int32_t unlearnedCount, int32_t unlearnedWeight, int32_t shortCount,
                int32_t shortWeight, int32_t longCount, int32_t longWeight) {
  const int64_t nU = std::max<int32_t>(unlearnedCount, 0), nS = std::max<int32_t>(shortCount, 0),
                nL = std::max<int32_t>(longCount, 0);
  int64_t a = nU * std::max<int32_t>(unlearnedWeight, 0);
  int64_t b = nS * std::max<int32_t>(shortWeight, 0);
  int64_t c = nL * std::max<int32_t>(longWeight, 0);
  if (a + b + c == 0) {
    a = nU;
    b = nS;
    c = nL;
  }
  const int64_t rd = static_cast<int64_t>(r) * (a + b + c);
  if (rd <= 100 * a) return 0;
  if (rd <= 100 * (a + b)) return 1;
  return 2;
}

std::string ContinuationText(const std::string& deckFileName) {
  TOstring text;
  text.AddString("That Completes This Run Through Of ");
  text.AddString(platform::ExtractFileName(deckFileName));
  text.AddString(".  Do You Want To Run It Again?");
  return text.Str();
}

std::string NoEnabledPairsText() {
  TOstring text;
  text.AddString("All Of The Pairs In The Range You Have Selected To ");
  text.AddString("Work With Have Been Disabled.  You Must Either Expand Your ");
  text.AddString("Range Of Pairs Or Clear The Disabled List. ");
  text.AddString("Pair 1 Will Be Returned Until This Problem Is Fixed. ");
  return text.Str();
}

void BuildSelectionLists() {
  DeckState& d = Deck();
  const DeckSettings& settings = Settings();
  const int32_t pairs = UsablePairs();
  if (settings.NoPriority == 1) {
    d.EnabledCount = 0;
    for (int32_t n = 1; n <= pairs; ++n)
      if (Enabled(n) && (settings.OnePass != 1 || d.AskedMarks[n] == 0)) Append(d.EnabledPairs, d.EnabledCount, n);
  } else if (settings.NoPriority == 0 && settings.UseHistory == 0) {
    d.ListedCount = d.UnlistedCount = d.InRangeCount = d.OutOfRangeCount = 0;
    for (int32_t n = 1; n <= pairs; ++n) {
      if (!Enabled(n)) continue;
      if (d.ListState[n] == 1) {
        Append(d.ListedPairs, d.ListedCount, n);
      } else {
        Append(d.UnlistedPairs, d.UnlistedCount, n);
      }
      const bool inRange =
          settings.UseNamedRange != 0 ? InNamedRange(n) : (settings.LowRange <= n && n <= settings.HighRange);
      if (inRange) {
        Append(d.InRangePairs, d.InRangeCount, n);
      } else {
        Append(d.OutOfRangePairs, d.OutOfRangeCount, n);
      }
    }
  }
  if (settings.UseHistory == 1) {
    d.UnlearnedCount = d.ShortTermCount = d.LongTermCount = 0;
    int32_t from = 1, to = pairs;
    if (settings.UseEntireFile != 1 && settings.UseNamedRange != 1) {
      from = std::max<int32_t>(settings.LowRange, 1);
      to = std::min<int32_t>(settings.HighRange, pairs);
    }
    for (int32_t n = from; n <= to; ++n) {
      if (!Enabled(n)) continue;
      if (settings.UseEntireFile != 1 && settings.UseNamedRange == 1 && !InNamedRange(n)) continue;
      switch (d.LearnedState[n]) {
        case 0: Append(d.UnlearnedPairs, d.UnlearnedCount, n); break;
        case 1: Append(d.ShortTermPairs, d.ShortTermCount, n); break;
        case 2: Append(d.LongTermPairs, d.LongTermCount, n); break;
        default: break;
      }
    }
  }
}

void SelectNextPair(CardwiseHost& host) {
  DeckState& d = Deck();
  const DeckSettings& settings = Settings();
  d.QuestionShowing = 1;
  if (d.PreviousPair > d.PairCount || d.PreviousPair < 0) d.PreviousPair = d.PairCount;
  if (d.RepeatQuestion != 0) return;
  SeedFromClock();
  const int32_t pairs = UsablePairs();
  if (pairs < 1) return;  // no deck storage: nothing to choose from
  if (settings.NoPriority == 1) {
    if (settings.Numerical == 0) {
      SelectRandomOrder(host, pairs);
    } else {
      SelectNumericalOrder(host, pairs);
    }
  } else if (settings.UseList == 1) {
    BuildSelectionLists();
    SelectFromTwo(d.ListedPairs, d.ListedCount, d.UnlistedPairs, d.UnlistedCount);
  } else if (settings.UseRange == 1) {
    SeedFromClock();
    BuildSelectionLists();
    SelectFromTwo(d.InRangePairs, d.InRangeCount, d.OutOfRangePairs, d.OutOfRangeCount);
  } else if (settings.UseHistory == 1) {
    SelectFromHistory();
  } else if (d.CurrentPair < 1 || d.CurrentPair > pairs) {
    d.CurrentPair = 1;  // no mode chosen: the pair stays, but it must be a pair of the deck
  }
}

}  // namespace cw
