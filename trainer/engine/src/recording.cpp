#include "engine/recording.h"

#include <algorithm>
#include <cstddef>

#include "deck/settings.h"
#include "deck/trainer_state.h"
#include "platform/platform.h"

namespace cw {
namespace {

// True when p is a pair of the deck whose history counters exist.
bool RecordablePair(int32_t p) {
  const DeckState& d = Deck();
  if (p < 1 || p > d.PairCount) return false;
  const size_t slots = std::min({d.PairLastDay.size(), d.CorrectToday.size(), d.CorrectSinceCleared.size(),
                                 d.IncorrectToday.size(), d.IncorrectSinceCleared.size(),
                                 d.LongDayCount.size(), d.LearnedState.size()});
  return static_cast<size_t>(p) < slots;
}

void Congratulate(const char* text, const char* caption) {
  platform::MsgBox(nullptr, text, caption, platform::MB_OK_ | platform::MB_ICONASTERISK_);
}

}  // namespace

void RecordAnswer(bool correct) {
  if (correct)
    RecordCorrectAnswer();
  else
    RecordIncorrectAnswer();
}

void RecordCorrectAnswer() {
  DeckState& d = Deck();
  const DeckSettings& settings = Settings();
  d.SessionCorrect += 1;
  const int32_t p = d.CurrentPair;
  if (!RecordablePair(p)) return;
  if (d.CorrectToday[p] < kMaxCorrectToday) d.CorrectToday[p] += 1;
  if (d.CorrectSinceCleared[p] < kMaxCorrectSinceCleared) d.CorrectSinceCleared[p] += 1;
  if (settings.UseHistory == 0) {
    d.PairLastDay[p] = d.Today;
    return;
  }
  if (settings.UseHistory != 1) return;

  // Enough correct answers today promote an unlearned pair to short term.
  if (d.CorrectToday[p] >= settings.ShortThreshold && d.LearnedState[p] == 0) {
    d.PairLastDay[p] = d.Today;
    if (!d.PromotionsBlocked) {
      d.LearnedState[p] = 1;
      Congratulate("Congratulations!! This Question Has Been Promoted To The Short Term Learned Category",
                   "!! Short Term Learned !!");
    }
  }
  // A short-term pair counts one day when it reaches the day's answer threshold on a later day.
  if (d.CorrectToday[p] == settings.LongAnsThreshold && d.LearnedState[p] == 1 && d.PairLastDay[p] < d.Today) {
    if (!d.PromotionsBlocked && d.LongDayCount[p] < kMaxLongDayCount) d.LongDayCount[p] += 1;
    d.PairLastDay[p] = d.Today;
  }
  // Enough counted days promote it to long term; a count that already passed a lowered
  // threshold promotes as well.
  if (d.LongDayCount[p] >= settings.LongDayThreshold && d.LearnedState[p] == 1 && !d.PromotionsBlocked) {
    d.LearnedState[p] = 2;
    Congratulate("Congratulations!! This Question Has Been Promoted To The Long Term Learned Category",
                 "!! Long Term Learned !!");
  }
}

void RecordIncorrectAnswer() {
  DeckState& d = Deck();
  const DeckSettings& settings = Settings();
  d.SessionIncorrect += 1;
  const int32_t p = d.CurrentPair;
  if (!RecordablePair(p)) return;
  if (d.IncorrectToday[p] < kMaxIncorrectToday) d.IncorrectToday[p] += 1;
  if (d.IncorrectSinceCleared[p] < kMaxIncorrectSinceCleared) d.IncorrectSinceCleared[p] += 1;
  d.PairLastDay[p] = d.Today;
  if (settings.UseHistory == 1) {
    if (d.LearnedState[p] != 0) {
      platform::MsgBox(nullptr, "Sorry - This Question Will Be Demoted Back To Unlearned Status",
                       "Reset To Unlearned", platform::MB_OK_ | platform::MB_ICONEXCLAMATION_);
    }
    d.CorrectToday[p] = 0;
    d.LongDayCount[p] = 0;
    d.LearnedState[p] = 0;
  }
}

}  // namespace cw
