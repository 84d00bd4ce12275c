// Answer recording: multi-day learning scripts through the stages, the boxes word for word, "/H",
// and the counter caps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deck/settings.h"
#include "deck/trainer_state.h"
#include "engine/recording.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "selection_deck_fixture.h"

namespace cw {
namespace {

const char kShortText[] = "Congratulations!! This Question Has Been Promoted To The Short Term Learned Category";
const char kShortCaption[] = "!! Short Term Learned !!";
const char kLongText[] = "Congratulations!! This Question Has Been Promoted To The Long Term Learned Category";
const char kLongCaption[] = "!! Long Term Learned !!";
const char kDemoteText[] = "Sorry - This Question Will Be Demoted Back To Unlearned Status";
const char kDemoteCaption[] = "Reset To Unlearned";

class Recording : public EngineDeck {
 protected:
  void SetUp() override {
    EngineDeck::SetUp();
    MakeDeck(3);
    Deck().CurrentPair = 2;
    Deck().Today = 20261214;
  }
  // A later day as the loader starts it: the day counters of every pair begin again at 0.
  void NewDay(int32_t day) {
    Deck().Today = day;
    for (int32_t n = 1; n <= Deck().PairCount; ++n) Deck().CorrectToday[n] = Deck().IncorrectToday[n] = 0;
  }

  // One step of a learning script: the day, the answer ('C' correct, 'I' incorrect), and the pair's
  // stage, CorrectToday, LongDayCount and PairLastDay afterwards, with the caption of the box it
  // showed ("" for none).
  struct Step {
    int32_t day;
    char answer;
    int32_t stage, correctToday, dayCount, lastDay;
    const char* box;
  };
  void RunScript(const std::vector<Step>& steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
      const Step& s = steps[i];
      if (s.day != Deck().Today) NewDay(s.day);
      platform::test::ClearBoxes();
      RecordAnswer(s.answer == 'C');
      const int32_t p = Deck().CurrentPair;
      EXPECT_EQ(Deck().LearnedState[p], s.stage) << "step " << i;
      EXPECT_EQ(Deck().CorrectToday[p], s.correctToday) << "step " << i;
      EXPECT_EQ(Deck().LongDayCount[p], s.dayCount) << "step " << i;
      EXPECT_EQ(Deck().PairLastDay[p], s.lastDay) << "step " << i;
      if (*s.box == 0) {
        EXPECT_TRUE(platform::test::Boxes().empty()) << "step " << i;
      } else {
        ASSERT_EQ(platform::test::Boxes().size(), 1u) << "step " << i;
        EXPECT_EQ(platform::test::Boxes()[0].caption, s.box) << "step " << i;
      }
    }
  }
};

constexpr int32_t D1 = 20261214, D2 = 20261215, D3 = 20261217, D4 = 20270102;

// The built-in thresholds (2 / 2 / 2): two correct answers in a day promote to short term; the
// second correct answer on each later day counts that day; two counted days promote to long term.
TEST_F(Recording, HistoryModeScriptThroughAllStages) {
  Settings().UseHistory = 1;
  Settings().NoPriority = 0;
  RunScript({
      {D1, 'C', 0, 1, 0, 0, ""},
      {D1, 'C', 1, 2, 0, D1, kShortCaption},
      {D1, 'C', 1, 3, 0, D1, ""},            // the promotion day cannot count
      {D2, 'C', 1, 1, 0, D1, ""},
      {D2, 'C', 1, 2, 1, D2, ""},            // first counted day
      {D2, 'C', 1, 3, 1, D2, ""},
      {D2, 'I', 0, 0, 0, D2, kDemoteCaption},
      {D2, 'C', 0, 1, 0, D2, ""},
      {D2, 'C', 1, 2, 0, D2, kShortCaption},
      {D3, 'C', 1, 1, 0, D2, ""},
      {D3, 'C', 1, 2, 1, D3, ""},
      {D4, 'C', 1, 1, 1, D3, ""},
      {D4, 'C', 2, 2, 2, D4, kLongCaption},  // second counted day and long term in one answer
      {D4, 'C', 2, 3, 2, D4, ""},
      {D4, 'I', 0, 0, 0, D4, kDemoteCaption},
  });
  EXPECT_EQ(Deck().SessionCorrect, 13);
  EXPECT_EQ(Deck().SessionIncorrect, 2);
  EXPECT_EQ(Deck().CorrectSinceCleared[2], 13);
  EXPECT_EQ(Deck().IncorrectSinceCleared[2], 2);
  EXPECT_EQ(Deck().IncorrectToday[2], 1);
  // The other pairs are untouched.
  for (int32_t n : {1, 3}) EXPECT_EQ(Deck().CorrectSinceCleared[n] + Deck().LearnedState[n] + Deck().PairLastDay[n], 0);
}

TEST_F(Recording, OtherThresholds) {
  Settings().UseHistory = 1;
  Settings().ShortThreshold = 1;
  Settings().LongAnsThreshold = 3;
  Settings().LongDayThreshold = 1;
  RunScript({
      {D1, 'C', 1, 1, 0, D1, kShortCaption},
      {D2, 'C', 1, 1, 0, D1, ""},
      {D2, 'C', 1, 2, 0, D1, ""},
      {D2, 'C', 2, 3, 1, D2, kLongCaption},  // the first counted day promotes at once
      {D3, 'C', 2, 1, 1, D2, ""},            // long term: only the counters move
  });
  // An unlearned pair answered wrongly: no box, but the day's correct answers start again.
  Deck().CurrentPair = 3;
  RunScript({
      {D3, 'I', 0, 0, 0, D3, ""},
      {D3, 'C', 1, 1, 0, D3, kShortCaption},
  });
}

// A short-term pair whose counted days already reach a lowered day threshold is promoted on its
// next correct answer, also when the count lies above the new threshold.
TEST_F(Recording, LoweredDayThresholdPromotesOnTheNextCorrectAnswer) {
  Settings().UseHistory = 1;
  for (int32_t counted : {2, 3, 9}) {
    Deck().LearnedState[2] = 1;
    Deck().LongDayCount[2] = counted;
    Deck().PairLastDay[2] = D1;
    Deck().CorrectToday[2] = 0;
    Settings().LongDayThreshold = 2;
    Settings().LongAnsThreshold = 5;
    platform::test::ClearBoxes();
    RecordCorrectAnswer();
    EXPECT_EQ(Deck().LearnedState[2], 2) << counted;
    ASSERT_EQ(platform::test::Boxes().size(), 1u);
    EXPECT_EQ(platform::test::Boxes()[0].caption, kLongCaption);
    EXPECT_EQ(Deck().LongDayCount[2], counted);
    EXPECT_EQ(Deck().PairLastDay[2], D1) << "no day was counted";
  }
}

// "/H": promotions and day counting are held back, PairLastDay still moves, demotions still happen.
TEST_F(Recording, BlockedPromotions) {
  Settings().UseHistory = 1;
  Deck().PromotionsBlocked = 1;
  RunScript({
      {D1, 'C', 0, 1, 0, 0, ""},
      {D1, 'C', 0, 2, 0, D1, ""},
      {D1, 'C', 0, 3, 0, D1, ""},
  });
  Deck().LearnedState[2] = 1;
  Deck().LongDayCount[2] = 1;
  Settings().LongDayThreshold = 1;  // would promote at once without the switch
  RunScript({
      {D2, 'C', 1, 1, 1, D1, ""},
      {D2, 'C', 1, 2, 1, D2, ""},            // the day is not counted, the date moves on
      {D3, 'I', 0, 0, 0, D3, kDemoteCaption},
  });
}

TEST_F(Recording, BoxesWordForWord) {
  Settings().UseHistory = 1;
  Settings().ShortThreshold = 1;
  Settings().LongDayThreshold = 1;
  Settings().LongAnsThreshold = 1;
  RecordCorrectAnswer();
  NewDay(D2);
  RecordCorrectAnswer();
  RecordIncorrectAnswer();
  const auto& boxes = platform::test::Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  const unsigned info = platform::MB_OK_ | platform::MB_ICONASTERISK_;
  EXPECT_EQ(boxes[0].text, kShortText);
  EXPECT_EQ(boxes[0].caption, kShortCaption);
  EXPECT_EQ(boxes[0].style, info);
  EXPECT_EQ(boxes[1].text, kLongText);
  EXPECT_EQ(boxes[1].caption, kLongCaption);
  EXPECT_EQ(boxes[1].style, info);
  EXPECT_EQ(boxes[2].text, kDemoteText);
  EXPECT_EQ(boxes[2].caption, kDemoteCaption);
  EXPECT_EQ(boxes[2].style, platform::MB_OK_ | platform::MB_ICONEXCLAMATION_);
}

// Outside the history mode the stages stay; the counters and the last day move.
TEST_F(Recording, OutsideHistoryModeOnlyCountersChange) {
  for (uint16_t* mode : {&Settings().NoPriority, &Settings().UseList, &Settings().UseRange}) {
    Mode(*mode);
    Deck().LearnedState[2] = 2;
    Deck().LongDayCount[2] = 4;
    Deck().CorrectToday[2] = 1;
    Deck().PairLastDay[2] = 0;
    platform::test::ClearBoxes();
    RecordCorrectAnswer();
    EXPECT_EQ(Deck().LearnedState[2], 2);
    EXPECT_EQ(Deck().CorrectToday[2], 2);
    EXPECT_EQ(Deck().PairLastDay[2], D1);
    Deck().PairLastDay[2] = 0;
    RecordIncorrectAnswer();
    EXPECT_EQ(Deck().LearnedState[2], 2);
    EXPECT_EQ(Deck().CorrectToday[2], 2);
    EXPECT_EQ(Deck().LongDayCount[2], 4);
    EXPECT_EQ(Deck().PairLastDay[2], D1);
    EXPECT_TRUE(platform::test::Boxes().empty());
  }
}

TEST_F(Recording, CountersStopAtTheirFieldWidths) {
  struct { std::vector<int32_t>* counter; int32_t start, after; bool correct; } cases[] = {
      {&Deck().CorrectToday, 98, 99, true},
      {&Deck().CorrectToday, 99, 99, true},
      {&Deck().CorrectSinceCleared, 99998, 99999, true},
      {&Deck().CorrectSinceCleared, 99999, 99999, true},
      {&Deck().IncorrectToday, 99, 99, false},
      {&Deck().IncorrectSinceCleared, 98, 99, false},
      {&Deck().IncorrectSinceCleared, 99, 99, false},
  };
  for (const auto& c : cases) {
    (*c.counter)[2] = c.start;
    RecordAnswer(c.correct);
    EXPECT_EQ((*c.counter)[2], c.after) << c.start;
  }
  // Counted days stop at 9 (a day threshold above 9 can stand in memory only).
  Settings().UseHistory = 1;
  Settings().LongDayThreshold = 10;
  Deck().LearnedState[2] = 1;
  Deck().LongDayCount[2] = 9;
  Deck().CorrectToday[2] = 1;
  Deck().PairLastDay[2] = D1 - 1;
  RecordCorrectAnswer();
  EXPECT_EQ(Deck().LongDayCount[2], 9);
  EXPECT_EQ(Deck().PairLastDay[2], D1);
}

// A pair number outside the deck records nothing in any pair and does not fail.
TEST_F(Recording, PairOutsideTheDeckTouchesNoPair) {
  Settings().UseHistory = 1;
  for (int32_t p : {0, -1, 4, 14, 5000}) {
    Deck().CurrentPair = p;
    RecordCorrectAnswer();
    RecordIncorrectAnswer();
  }
  for (int32_t n = 0; n < Deck().PairCapacity; ++n)
    EXPECT_EQ(Deck().CorrectToday[n] + Deck().IncorrectToday[n] + Deck().PairLastDay[n] + Deck().CorrectSinceCleared[n],
              0)
        << n;
  EXPECT_EQ(Deck().SessionCorrect, 5);
  EXPECT_EQ(Deck().SessionIncorrect, 5);
}

}  // namespace
}  // namespace cw
