#include "deck/selection.h"

#include <algorithm>
#include <vector>

#include "deck/deck_state.h"
#include "deck/random.h"
#include "deck/settings.h"
#include "deck/tostring.h"
#include "platform/platform.h"

namespace cw {
namespace {

DeckCloser g_closer;
std::function<int32_t(int32_t)> g_drawSource;

// The pick loops give up drawing after this many repeats and take a pair by scanning instead.
// A fair draw never gets near it; it only keeps a broken generator from hanging the program.
constexpr int kMaxPickTries = 10000;

int32_t Draw(int32_t n) {
  if (g_drawSource) return g_drawSource(n);
  return RandomIndex(n, ShuffleInit);
}

// A draw r in 1..100 for the class draws.
int32_t DrawPercent() { return Draw(100) + 1; }

size_t SizeOf(const std::vector<int32_t>& v) { return v.size(); }
size_t SizeOf(const std::vector<std::string>& v) { return v.size(); }

// The highest pair number that every array used here can hold, at most PairCount.
int32_t UsablePairs() {
  if (PairCount < 1) return 0;
  size_t slots = std::min({SizeOf(ListState), SizeOf(LearnedState), SizeOf(PairCategory),
                           SizeOf(AskedMarks), SizeOf(EnabledPairs), SizeOf(ListedPairs),
                           SizeOf(UnlistedPairs), SizeOf(InRangePairs), SizeOf(OutOfRangePairs),
                           SizeOf(UnlearnedPairs), SizeOf(ShortTermPairs), SizeOf(LongTermPairs)});
  if (slots < 2) return 0;
  return static_cast<int32_t>(std::min<size_t>(static_cast<size_t>(PairCount), slots - 1));
}

bool Enabled(int32_t n) { return ListState[n] == 0 || ListState[n] == 1; }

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
  int tries = 0;
  do {
    CurrentPair = list[Draw(n) + 1];
  } while (CurrentPair == PreviousPair && n != 1 && ++tries < kMaxPickTries);
  if (CurrentPair == PreviousPair && n != 1) CurrentPair = list[list[1] == PreviousPair ? 2 : 1];
  PreviousPair = CurrentPair;
}

void EndRun() {
  SessionActive = 0;
  if (g_closer) g_closer();
}

// The Continuation question; true when the user wants to go through the deck again.
bool AskToContinue() {
  return platform::MsgBox(nullptr, ContinuationText(DeckFileName), "Continuation",
                          platform::MB_YESNO_ | platform::MB_ICONQUESTION_) == platform::ID_YES;
}

bool InNamedRange(int32_t n) { return PairCategory[n] == RangeName; }

void SelectRandomOrder(int32_t pairs) {
  if (OnePass == 1 && RestartOnePass == 1) {
    std::fill(AskedMarks.begin(), AskedMarks.end(), 0);
    RestartOnePass = 0;
  }
  BuildSelectionLists();
  if (EnabledCount > 0) {
    if (OnePass == 1) {
      CurrentPair = EnabledPairs[Draw(EnabledCount) + 1];  // the last pick is not compared
      AskedMarks[CurrentPair] = 1;
    } else {
      PickFrom(EnabledPairs, EnabledCount);
    }
    return;
  }
  // Every enabled pair has been asked in this pass (or none is enabled).
  if (!AskToContinue()) {
    EndRun();
    return;
  }
  std::fill(AskedMarks.begin() + 1, AskedMarks.begin() + pairs + 1, 0);
  if (FirstEnabledFrom(1, pairs) == 0) {
    CurrentPair = 1;  // nothing is enabled: pair 1 stands in until a pair is enabled again
  } else {
    int tries = 0;
    do {
      CurrentPair = Draw(pairs) + 1;
    } while (!Enabled(CurrentPair) && ++tries < kMaxPickTries * 10);
    if (!Enabled(CurrentPair)) CurrentPair = FirstEnabledFrom(1, pairs);
  }
  AskedMarks[CurrentPair] = 1;
}

// Numerical order steps through the enabled pairs; disabled pairs are passed over. When no pair is
// enabled at all, pair 1 stands in.
void SelectNumericalOrder(int32_t pairs) {
  const int32_t first = std::max<int32_t>(FirstEnabledFrom(1, pairs), 1);
  if (RestartNumerical == 1 || RestartOnePass == 1 || RunStarting != 0) {
    CurrentPair = first;
    RestartNumerical = 0;
    RestartOnePass = 0;
    return;
  }
  if (CurrentPair < pairs) {
    const int32_t next = FirstEnabledFrom(CurrentPair + 1, pairs);
    if (next != 0) {
      CurrentPair = next;
      return;
    }
  }
  if (Continuous == 1) {
    CurrentPair = first;
    return;
  }
  if (AskToContinue()) {
    CurrentPair = first;
  } else {
    EndRun();
  }
}

// Weighted draw between two lists, then the pick loop in the class drawn.
void SelectFromTwo(const std::vector<int32_t>& listA, int32_t countA,
                   const std::vector<int32_t>& listB, int32_t countB) {
  if (countA + countB == 0) {
    CurrentPair = 1;  // no enabled pair at all: pair 1 stands in
    return;
  }
  if (DrawsFirstOfTwo(DrawPercent(), countA, Frequency, countB, 100 - Frequency)) {
    PickFrom(listA, countA);
  } else {
    PickFrom(listB, countB);
  }
}

void SelectFromHistory() {
  SeedFromClock();
  BuildSelectionLists();
  if (UnlearnedCount + ShortTermCount + LongTermCount == 0) {
    platform::MsgBox(nullptr, NoEnabledPairsText(), "No Enabled Pairs In Range",
                     platform::MB_OK_ | platform::MB_ICONHAND_);
    CurrentPair = 1;
    return;
  }
  switch (DrawOfThree(DrawPercent(), UnlearnedCount, UnFrequency, ShortTermCount, ShortFrequency,
                      LongTermCount, LongFrequency)) {
    case 0: PickFrom(UnlearnedPairs, UnlearnedCount); break;
    case 1: PickFrom(ShortTermPairs, ShortTermCount); break;
    default: PickFrom(LongTermPairs, LongTermCount); break;
  }
}

}  // namespace

void SetDeckCloser(DeckCloser closer) { g_closer = std::move(closer); }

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
  TOstring text(100);
  text.AddString("That Completes This Run Through Of ");
  text.AddString(platform::ExtractFileName(deckFileName));
  text.AddString(".  Do You Want To Run It Again?");
  return text.Str();
}

std::string NoEnabledPairsText() {
  TOstring text(300);
  text.AddString("All Of The Pairs In The Range You Have Selected To ");
  text.AddString("Work With Have Been Disabled.  You Must Either Expand Your ");
  text.AddString("Range Of Pairs Or Clear The Disabled List. ");
  text.AddString("Pair 1 Will Be Returned Until This Problem Is Fixed. ");
  return text.Str();
}

void BuildSelectionLists() {
  const int32_t pairs = UsablePairs();
  if (NoPriority == 1) {
    EnabledCount = 0;
    for (int32_t n = 1; n <= pairs; ++n)
      if (Enabled(n) && (OnePass != 1 || AskedMarks[n] == 0)) Append(EnabledPairs, EnabledCount, n);
  } else if (NoPriority == 0 && UseHistory == 0) {
    ListedCount = UnlistedCount = InRangeCount = OutOfRangeCount = 0;
    for (int32_t n = 1; n <= pairs; ++n) {
      if (!Enabled(n)) continue;
      if (ListState[n] == 1) {
        Append(ListedPairs, ListedCount, n);
      } else {
        Append(UnlistedPairs, UnlistedCount, n);
      }
      const bool inRange = UseNamedRange != 0 ? InNamedRange(n) : (LowRange <= n && n <= HighRange);
      if (inRange) {
        Append(InRangePairs, InRangeCount, n);
      } else {
        Append(OutOfRangePairs, OutOfRangeCount, n);
      }
    }
  }
  if (UseHistory == 1) {
    UnlearnedCount = ShortTermCount = LongTermCount = 0;
    int32_t from = 1, to = pairs;
    if (UseEntireFile != 1 && UseNamedRange != 1) {
      from = std::max<int32_t>(LowRange, 1);
      to = std::min<int32_t>(HighRange, pairs);
    }
    for (int32_t n = from; n <= to; ++n) {
      if (!Enabled(n)) continue;
      if (UseEntireFile != 1 && UseNamedRange == 1 && !InNamedRange(n)) continue;
      switch (LearnedState[n]) {
        case 0: Append(UnlearnedPairs, UnlearnedCount, n); break;
        case 1: Append(ShortTermPairs, ShortTermCount, n); break;
        case 2: Append(LongTermPairs, LongTermCount, n); break;
        default: break;
      }
    }
  }
}

void SelectNextPair() {
  QuestionShowing = 1;
  if (PreviousPair > PairCount || PreviousPair < 0) PreviousPair = PairCount;
  if (RepeatQuestion != 0) return;
  SeedFromClock();
  const int32_t pairs = UsablePairs();
  if (pairs < 1) return;  // no deck storage: nothing to choose from
  if (NoPriority == 1) {
    if (Numerical == 0) {
      SelectRandomOrder(pairs);
    } else {
      SelectNumericalOrder(pairs);
    }
  } else if (UseList == 1) {
    BuildSelectionLists();
    SelectFromTwo(ListedPairs, ListedCount, UnlistedPairs, UnlistedCount);
  } else if (UseRange == 1) {
    SeedFromClock();
    BuildSelectionLists();
    SelectFromTwo(InRangePairs, InRangeCount, OutOfRangePairs, OutOfRangeCount);
  } else if (UseHistory == 1) {
    SelectFromHistory();
  } else if (CurrentPair < 1 || CurrentPair > pairs) {
    CurrentPair = 1;  // no mode chosen: the pair stays, but it must be a pair of the deck
  }
}

}  // namespace cw
