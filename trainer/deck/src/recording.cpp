#include "deck/recording.h"

#include <algorithm>
#include <cstddef>

#include "deck/deck_state.h"
#include "deck/settings.h"
#include "platform/platform.h"

namespace cw {
namespace {

// True when p is a pair of the deck whose history counters exist.
bool RecordablePair(int32_t p) {
  if (p < 1 || p > PairCount) return false;
  const size_t slots = std::min({PairLastDay.size(), CorrectToday.size(), CorrectSinceCleared.size(),
                                 IncorrectToday.size(), IncorrectSinceCleared.size(),
                                 LongDayCount.size(), LearnedState.size()});
  return static_cast<size_t>(p) < slots;
}

void Congratulate(const char* text, const char* caption) {
  platform::MsgBox(nullptr, text, caption, platform::MB_OK_ | platform::MB_ICONASTERISK_);
}

}  // namespace

void RecordCorrectAnswer() {
  SessionCorrect += 1;
  const int32_t p = CurrentPair;
  if (!RecordablePair(p)) return;
  if (CorrectToday[p] < kMaxCorrectToday) CorrectToday[p] += 1;
  if (CorrectSinceCleared[p] < kMaxCorrectSinceCleared) CorrectSinceCleared[p] += 1;
  if (UseHistory == 0) {
    PairLastDay[p] = Today;
    return;
  }
  if (UseHistory != 1) return;

  // Enough correct answers today promote an unlearned pair to short term.
  if (CorrectToday[p] >= ShortThreshold && LearnedState[p] == 0) {
    PairLastDay[p] = Today;
    if (!PromotionsBlocked) {
      LearnedState[p] = 1;
      Congratulate("Congratulations!! This Question Has Been Promoted To The Short Term Learned Category",
                   "!! Short Term Learned !!");
    }
  }
  // A short-term pair counts one day when it reaches the day's answer threshold on a later day.
  if (CorrectToday[p] == LongAnsThreshold && LearnedState[p] == 1 && PairLastDay[p] < Today) {
    if (!PromotionsBlocked && LongDayCount[p] < kMaxLongDayCount) LongDayCount[p] += 1;
    PairLastDay[p] = Today;
  }
  // Enough counted days promote it to long term; a count that already passed a lowered
  // threshold promotes as well.
  if (LongDayCount[p] >= LongDayThreshold && LearnedState[p] == 1 && !PromotionsBlocked) {
    LearnedState[p] = 2;
    Congratulate("Congratulations!! This Question Has Been Promoted To The Long Term Learned Category",
                 "!! Long Term Learned !!");
  }
}

void RecordIncorrectAnswer() {
  SessionIncorrect += 1;
  const int32_t p = CurrentPair;
  if (!RecordablePair(p)) return;
  if (IncorrectToday[p] < kMaxIncorrectToday) IncorrectToday[p] += 1;
  if (IncorrectSinceCleared[p] < kMaxIncorrectSinceCleared) IncorrectSinceCleared[p] += 1;
  PairLastDay[p] = Today;
  if (UseHistory == 1) {
    if (LearnedState[p] != 0) {
      platform::MsgBox(nullptr, "Sorry - This Question Will Be Demoted Back To Unlearned Status",
                       "Reset To Unlearned", platform::MB_OK_ | platform::MB_ICONEXCLAMATION_);
    }
    CorrectToday[p] = 0;
    LongDayCount[p] = 0;
    LearnedState[p] = 0;
  }
}

}  // namespace cw
