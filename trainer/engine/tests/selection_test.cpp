// Pair selection: class draws as exact tables, the pick loop, the four modes with their orders,
// the Continuation question and the end of a run, and settings that must not break selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "deck/settings.h"
#include "deck/trainer_state.h"
#include "engine/random.h"
#include "engine/selection.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "selection_deck_fixture.h"

namespace cw {
namespace {

// The largest draw r (1..100) that still takes the first class; draws above it take the second.
int32_t Threshold(int32_t nA, int32_t wA, int32_t nB, int32_t wB) {
  int32_t t = 0;
  for (int32_t r = 1; r <= 100; ++r) {
    if (DrawsFirstOfTwo(r, nA, wA, nB, wB)) {
      EXPECT_EQ(t, r - 1) << "class A must take a leading run of draws";
      t = r;
    }
  }
  return t;
}

TEST(SelectionDraws, TwoClassThresholds) {
  struct { int32_t nA, wA, nB, wB, threshold; } cases[] = {
      {1, 50, 3, 50, 25},     // a = 50, d = 200
      {2, 75, 6, 25, 50},     // a = 150, b = 150
      {3, 30, 7, 70, 15},     // a = 90, d = 580: T = 15.5
      {1, 99, 1, 1, 99},
      {1, 1, 1, 99, 1},
      {2, 60, 3, 40, 50},     // 120 of 240
      {4, 10, 1, 90, 30},     // 40 of 130: T = 30.7
      {5, 50, 0, 50, 100},    // every enabled pair listed: always A
      {0, 50, 5, 50, 0},      // none listed: always B
      {5000, 99, 1, 1, 99},   // 495000 of 495001: only r = 100 takes the single other pair
  };
  for (const auto& c : cases)
    EXPECT_EQ(Threshold(c.nA, c.wA, c.nB, c.wB), c.threshold)
        << c.nA << "x" << c.wA << " against " << c.nB << "x" << c.wB;
}

// Weights that the settings check rejects but that can stand in memory: an empty class is still
// never drawn, and weights of 0 or less count as nothing.
TEST(SelectionDraws, TwoClassWeightsOutOfRange) {
  struct { int32_t nA, wA, nB, wB, threshold; } cases[] = {
      {2, 0, 3, 100, 0},      // Frequency 0: listed pairs weigh nothing
      {2, 100, 3, 0, 100},    // Frequency 100: unlisted pairs weigh nothing
      {0, 100, 3, 0, 0},      // ... and no listed pair: the unlisted ones still come
      {3, 0, 0, 100, 100},    // Frequency 0 and every pair listed: the listed ones still come
      {2, 150, 3, -50, 100},  // Frequency 150
      {0, 150, 3, -50, 0},    // ... and no listed pair: the unlisted ones still come
      {2, -20, 0, 120, 100},  // Frequency -20 and every pair listed
      {2, -20, 3, 120, 0},
      {1, 0, 3, 0, 25},       // nothing weighs anything: each pair once
  };
  for (const auto& c : cases)
    EXPECT_EQ(Threshold(c.nA, c.wA, c.nB, c.wB), c.threshold)
        << c.nA << "x" << c.wA << " against " << c.nB << "x" << c.wB;
}

TEST(SelectionDraws, ThreeClassThresholds) {
  // For each case: draws 1..tU take the unlearned class, tU+1..tS short term, the rest long term.
  struct { int32_t nU, wU, nS, wS, nL, wL, tU, tS; } cases[] = {
      {1, 80, 1, 10, 1, 10, 80, 90},     // the built-in weights, one pair each
      {5, 80, 0, 10, 0, 10, 100, 100},   // every pool pair unlearned
      {2, 80, 3, 10, 1, 10, 80, 95},     // 160 / 30 / 10 of 200
      {1, 80, 10, 10, 10, 10, 28, 64},   // 80 / 100 / 100 of 280
      {3, 80, 0, 10, 2, 10, 92, 92},     // no short-term pair: 240 / 0 / 20
      {0, 80, 4, 10, 4, 10, 0, 50},      // nothing unlearned
      {0, 80, 0, 10, 7, 10, 0, 0},       // only long term
      {1, 34, 1, 33, 1, 33, 34, 67},
      // Weights out of range in memory.
      {2, 0, 2, 0, 0, 0, 50, 100},       // nothing weighs anything: each pair once
      {2, -40, 1, 70, 1, 70, 0, 50},     // a negative weight counts as nothing
      {0, 100, 3, 0, 0, 0, 0, 100},      // the only weighted class is empty
  };
  for (const auto& c : cases) {
    int32_t tU = 0, tS = 0;
    int last = 0;
    for (int32_t r = 1; r <= 100; ++r) {
      const int k = DrawOfThree(r, c.nU, c.wU, c.nS, c.wS, c.nL, c.wL);
      ASSERT_GE(k, last) << "classes come in order, r " << r;
      last = k;
      if (k == 0) tU = r;
      if (k <= 1) tS = r;
    }
    EXPECT_EQ(tU, c.tU) << c.nU << "/" << c.nS << "/" << c.nL << " weights " << c.wU << "/" << c.wS << "/" << c.wL;
    EXPECT_EQ(tS, c.tS) << c.nU << "/" << c.nS << "/" << c.nL << " weights " << c.wU << "/" << c.wS << "/" << c.wL;
  }
}

TEST(SelectionTexts, BoxTexts) {
  EXPECT_EQ(ContinuationText("C:\\DECKS\\SPANISH.CWS"),
            "That Completes This Run Through Of SPANISH.CWS.  Do You Want To Run It Again?");
  EXPECT_EQ(ContinuationText("VERBS.CWS"),
            "That Completes This Run Through Of VERBS.CWS.  Do You Want To Run It Again?");
  // A long name: the whole text, never cut.
  const std::string whole = ContinuationText("C:\\DECKS\\A VERY LONG DECK NAME FOR IRREGULAR VERBS.CWS");
  EXPECT_EQ(whole,
            "That Completes This Run Through Of A VERY LONG DECK NAME FOR IRREGULAR VERBS.CWS.  Do You Want To Run It "
            "Again?");
  const std::string longer = std::string(230, 'N') + ".CWS";
  EXPECT_EQ(ContinuationText("C:\\" + longer),
            "That Completes This Run Through Of " + longer + ".  Do You Want To Run It Again?");
  EXPECT_EQ(NoEnabledPairsText(),
            "All Of The Pairs In The Range You Have Selected To Work With Have Been Disabled.  You Must "
            "Either Expand Your Range Of Pairs Or Clear The Disabled List. Pair 1 Will Be Returned Until "
            "This Problem Is Fixed. ");
}

using Selection = EngineDeck;

TEST_F(Selection, BuildsListsOfTheModeInPairOrder) {
  MakeDeck(8);
  Deck().ListState = {0, 1, 0, 2, 3, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Deck().PairCategory[2] = "Verbs";
  Deck().PairCategory[3] = "verbs";
  Deck().PairCategory[6] = "Verbs";
  Deck().PairCategory[7] = "Verbs";
  Deck().LearnedState = {0, 2, 1, 0, 0, 1, 0, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

  Settings().NoPriority = 1;
  Settings().OnePass = 0;
  BuildSelectionLists();
  EXPECT_EQ(List(Deck().EnabledPairs, Deck().EnabledCount), (std::vector<int32_t>{1, 2, 5, 6, 7}));
  Settings().OnePass = 1;
  Deck().AskedMarks[2] = 1;
  Deck().AskedMarks[4] = 1;
  BuildSelectionLists();
  EXPECT_EQ(List(Deck().EnabledPairs, Deck().EnabledCount), (std::vector<int32_t>{1, 5, 6, 7}));

  Mode(Settings().UseRange);
  Settings().LowRange = 2;
  Settings().HighRange = 6;
  Settings().UseNamedRange = 0;
  BuildSelectionLists();
  EXPECT_EQ(List(Deck().ListedPairs, Deck().ListedCount), (std::vector<int32_t>{1, 6}));
  EXPECT_EQ(List(Deck().UnlistedPairs, Deck().UnlistedCount), (std::vector<int32_t>{2, 5, 7}));
  EXPECT_EQ(List(Deck().InRangePairs, Deck().InRangeCount), (std::vector<int32_t>{2, 5, 6}));
  EXPECT_EQ(List(Deck().OutOfRangePairs, Deck().OutOfRangeCount), (std::vector<int32_t>{1, 7}));
  Settings().UseNamedRange = 1;
  Settings().RangeName = "Verbs";  // exact, letter case included: "verbs" is outside
  BuildSelectionLists();
  EXPECT_EQ(List(Deck().InRangePairs, Deck().InRangeCount), (std::vector<int32_t>{2, 6, 7}));
  EXPECT_EQ(List(Deck().OutOfRangePairs, Deck().OutOfRangeCount), (std::vector<int32_t>{1, 5}));

  Mode(Settings().UseHistory);
  Settings().UseEntireFile = 1;
  BuildSelectionLists();  // pair 7 has an unknown stage and goes to no list
  EXPECT_EQ(List(Deck().UnlearnedPairs, Deck().UnlearnedCount), (std::vector<int32_t>{6}));
  EXPECT_EQ(List(Deck().ShortTermPairs, Deck().ShortTermCount), (std::vector<int32_t>{2, 5}));
  EXPECT_EQ(List(Deck().LongTermPairs, Deck().LongTermCount), (std::vector<int32_t>{1}));
  Settings().UseEntireFile = 0;
  Settings().UseNamedRange = 1;
  BuildSelectionLists();
  EXPECT_EQ(List(Deck().UnlearnedPairs, Deck().UnlearnedCount), (std::vector<int32_t>{6}));
  EXPECT_EQ(List(Deck().ShortTermPairs, Deck().ShortTermCount), (std::vector<int32_t>{2}));
  EXPECT_EQ(Deck().ShortTermCount + Deck().LongTermCount + Deck().UnlearnedCount, 2);
  Settings().UseNamedRange = 0;
  Settings().LowRange = 5;
  Settings().HighRange = 40;  // beyond the deck: the pool ends at the last pair
  BuildSelectionLists();
  EXPECT_EQ(List(Deck().UnlearnedPairs, Deck().UnlearnedCount), (std::vector<int32_t>{6}));
  EXPECT_EQ(List(Deck().ShortTermPairs, Deck().ShortTermCount), (std::vector<int32_t>{5}));
  EXPECT_EQ(Deck().LongTermCount, 0);
  Settings().LowRange = 6;
  Settings().HighRange = 5;
  BuildSelectionLists();
  EXPECT_EQ(Deck().UnlearnedCount + Deck().ShortTermCount + Deck().LongTermCount, 0);
}

// List mode, Frequency 50, pair 2 listed and pairs 1, 3, 4 not: draws 1..25 take the listed pair.
TEST_F(Selection, ListModeDrawsTheClassThenAPairOtherThanTheLast) {
  MakeDeck(4);
  Deck().ListState[2] = 1;
  Mode(Settings().UseList);
  Settings().Frequency = 50;
  Deck().PreviousPair = 2;
  ScriptDraws({{100, 24}, {1, 0}});  // r = 25: the listed class, alone: pair 2 again
  SelectNextPair();
  EXPECT_EQ(Deck().CurrentPair, 2);
  ScriptDraws({{100, 25}, {3, 0}});  // r = 26: an unlisted pair
  SelectNextPair();
  EXPECT_EQ(Deck().CurrentPair, 1);
  EXPECT_EQ(Deck().PreviousPair, 1);
  ScriptDraws({{100, 99}, {3, 0}, {3, 0}, {3, 2}});  // pair 1 again is drawn twice and refused
  SelectNextPair();
  EXPECT_EQ(Deck().CurrentPair, 4);
  EXPECT_EQ(Deck().PreviousPair, 4);
  EXPECT_EQ(DrawsLeft(), 0u);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(Selection, RangeAndHistoryModesDrawByTheirThresholds) {
  MakeDeck(6);
  Mode(Settings().UseRange);
  Settings().Frequency = 75;
  Settings().LowRange = 5;
  Settings().HighRange = 6;  // in range 5, 6 (weight 75 each), out of range 1..4 (25 each): T = 60
  ScriptDraws({{100, 59}, {2, 1}, {100, 60}, {4, 3}});
  SelectNextPair();
  EXPECT_EQ(Deck().CurrentPair, 6);
  SelectNextPair();
  EXPECT_EQ(Deck().CurrentPair, 4);

  Mode(Settings().UseHistory);
  Settings().UseEntireFile = 1;
  Deck().LearnedState[2] = 1;
  Deck().LearnedState[3] = 2;
  Deck().LearnedState[4] = 2;
  Deck().ListState[5] = 2;
  Deck().ListState[6] = 2;  // pool: unlearned 1, short 2, long 3 and 4; weights 80/10/10: 80 + 10 + 20
  // r * 110 <= 8000 up to r = 72; short term up to r = 81 (r * 110 <= 9000); long term above.
  ScriptDraws({{100, 71}, {1, 0}, {100, 72}, {1, 0}, {100, 80}, {1, 0}, {100, 81}, {2, 1}, {100, 99}, {2, 1}, {2, 0}});
  SelectNextPair();
  EXPECT_EQ(Deck().CurrentPair, 1);
  SelectNextPair();
  EXPECT_EQ(Deck().CurrentPair, 2);
  SelectNextPair();
  EXPECT_EQ(Deck().CurrentPair, 2);  // alone in its class: may come twice in a row
  SelectNextPair();
  EXPECT_EQ(Deck().CurrentPair, 4);
  SelectNextPair();           // pair 4 refused once
  EXPECT_EQ(Deck().CurrentPair, 3);
  EXPECT_EQ(DrawsLeft(), 0u);
}

TEST_F(Selection, RepeatQuestionKeepsEverything) {
  MakeDeck(5);
  Settings().NoPriority = 1;
  Settings().Numerical = 0;
  Deck().CurrentPair = 3;
  Deck().PreviousPair = 4;
  Deck().RepeatQuestion = 1;
  Generator().GeneratorSeed = 12345;
  Deck().QuestionShowing = 0;
  ScriptDraws({});
  SelectNextPair();
  EXPECT_EQ(Deck().CurrentPair, 3);
  EXPECT_EQ(Deck().PreviousPair, 4);
  EXPECT_EQ(Generator().GeneratorSeed, 12345u) << "no reseed";
  EXPECT_EQ(Deck().QuestionShowing, 1);
}

TEST_F(Selection, PreviousPairBeyondTheDeckBecomesTheLastPair) {
  MakeDeck(25);
  Settings().NoPriority = 1;
  Settings().Numerical = 0;
  Settings().OnePass = 0;
  Deck().PreviousPair = 40;  // left over from a larger deck
  ScriptDraws({{25, 24}, {25, 0}});
  SelectNextPair();
  EXPECT_EQ(Deck().CurrentPair, 1) << "pair 25 counts as the last one shown";
  Deck().PreviousPair = -3;
  ScriptDraws({{25, 24}, {25, 7}});
  SelectNextPair();
  EXPECT_EQ(Deck().CurrentPair, 8);
}

TEST_F(Selection, ContinuousRandomOrderNeverRepeatsAndAlternatesTwoPairs) {
  MakeDeck(5);
  Settings().NoPriority = 1;
  Settings().Numerical = 0;
  Settings().OnePass = 0;
  Deck().ListState[1] = Deck().ListState[3] = Deck().ListState[5] = 2;
  Deck().RunStarting = 1;
  SelectNextPair();
  Deck().RunStarting = 0;
  int32_t last = Deck().CurrentPair;
  ASSERT_TRUE(last == 2 || last == 4);
  for (int i = 0; i < 60; ++i) {
    ClockOn();
    SelectNextPair();
    EXPECT_EQ(Deck().CurrentPair, last == 2 ? 4 : 2) << "selection " << i;
    last = Deck().CurrentPair;
  }
  // Only one enabled pair, the one shown last: it comes again.
  Deck().ListState[2] = 2;
  Deck().PreviousPair = 4;
  for (int i = 0; i < 3; ++i) {
    ClockOn();
    SelectNextPair();
    EXPECT_EQ(Deck().CurrentPair, 4);
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(Selection, OnePassAsksEveryEnabledPairOnceThenAsksToContinue) {
  MakeDeck(9, "C:\\DECKS\\CAPITALS.CWS");
  Settings().NoPriority = 1;
  Settings().Numerical = 0;
  Settings().OnePass = 1;
  Deck().ListState[3] = 2;
  Deck().ListState[8] = 3;
  const std::set<int32_t> enabled = {1, 2, 4, 5, 6, 7, 9};
  Deck().PreviousPair = 8;  // one-pass order leaves the pick of the continuous order alone
  auto selectSome = [this](int count) {
    std::set<int32_t> seen;
    for (int i = 0; i < count; ++i) {
      ClockOn();
      SelectNextPair();
      EXPECT_EQ(Deck().AskedMarks[Deck().CurrentPair], 1);
      seen.insert(Deck().CurrentPair);
    }
    return seen;
  };
  auto expectContinuationBox = [this] {
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Continuation");
    EXPECT_EQ(Boxes()[0].text, "That Completes This Run Through Of CAPITALS.CWS.  Do You Want To Run It Again?");
    EXPECT_EQ(Boxes()[0].style, platform::MB_YESNO_ | platform::MB_ICONQUESTION_);
    platform::test::ClearBoxes();
  };

  EXPECT_EQ(selectSome(7), enabled) << "seven selections, seven different enabled pairs";
  EXPECT_TRUE(Boxes().empty());

  // The eighth asks the Continuation question; Yes starts a new pass with one pair already asked.
  platform::test::QueueAnswer(platform::ID_YES);
  ClockOn();
  SelectNextPair();
  expectContinuationBox();
  const int32_t firstOfPass = Deck().CurrentPair;
  EXPECT_TRUE(enabled.count(firstOfPass)) << firstOfPass;
  for (int32_t n = 1; n <= 9; ++n) EXPECT_EQ(Deck().AskedMarks[n], n == firstOfPass ? 1 : 0) << n;
  EXPECT_EQ(Deck().SessionActive, 1);

  std::set<int32_t> pass2 = selectSome(6);
  EXPECT_FALSE(pass2.count(firstOfPass));
  pass2.insert(firstOfPass);
  EXPECT_EQ(pass2, enabled);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Deck().PreviousPair, 8);

  // No ends the run: the session flag drops and the deck is closed once, without a new pair.
  platform::test::QueueAnswer(platform::ID_NO);
  const int32_t shown = Deck().CurrentPair;
  ClockOn();
  SelectNextPair();
  expectContinuationBox();
  EXPECT_EQ(Deck().SessionActive, 0);
  EXPECT_EQ(closes_, 1);
  EXPECT_EQ(Deck().CurrentPair, shown);
  EXPECT_FALSE(DeckAllocated());
}

// A pass restart chosen in the dialog clears the marks of the current pass.
TEST_F(Selection, PendingOnePassRestartClearsTheMarks) {
  MakeDeck(3);
  Settings().NoPriority = 1;
  Settings().Numerical = 0;
  Settings().OnePass = 1;
  Deck().AskedMarks[1] = Deck().AskedMarks[2] = Deck().AskedMarks[3] = 1;
  Deck().RestartOnePass = 1;
  ScriptDraws({{3, 1}});
  SelectNextPair();
  EXPECT_EQ(Deck().CurrentPair, 2);
  EXPECT_EQ(Deck().RestartOnePass, 0);
  EXPECT_EQ((std::vector<int32_t>{Deck().AskedMarks[1], Deck().AskedMarks[2], Deck().AskedMarks[3]}),
            (std::vector<int32_t>{0, 1, 0}));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(Selection, NumericalOrderStepsThroughTheEnabledPairs) {
  MakeDeck(6);
  Settings().NoPriority = 1;
  Settings().Numerical = 1;
  Deck().ListState[1] = 2;  // disabled pairs are passed over
  Deck().ListState[4] = 3;
  Deck().ListState[6] = 2;
  ScriptDraws({});   // numerical order draws nothing
  Deck().PreviousPair = 3;
  Deck().RunStarting = 1;
  SelectNextPair();
  Deck().RunStarting = 0;
  EXPECT_EQ(Deck().CurrentPair, 2);
  std::vector<int32_t> order;
  Settings().Continuous = 1;
  for (int i = 0; i < 7; ++i) {
    SelectNextPair();
    order.push_back(Deck().CurrentPair);
  }
  EXPECT_EQ(order, (std::vector<int32_t>{3, 5, 2, 3, 5, 2, 3}));
  EXPECT_EQ(Deck().PreviousPair, 3) << "numerical order leaves the last random pick alone";
  EXPECT_TRUE(Boxes().empty());

  // A pending restart starts again at the first enabled pair.
  for (uint16_t* flag : {&Deck().RestartNumerical, &Deck().RestartOnePass}) {
    *flag = 1;
    SelectNextPair();
    EXPECT_EQ(Deck().CurrentPair, 2);
    EXPECT_EQ(Deck().RestartNumerical + Deck().RestartOnePass, 0);
  }

  // Without wrapping, the last enabled pair is followed by the Continuation question.
  Settings().Continuous = 0;
  Deck().CurrentPair = 5;
  platform::test::QueueAnswer(platform::ID_YES);
  SelectNextPair();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].caption, "Continuation");
  EXPECT_EQ(Deck().CurrentPair, 2);
  platform::test::ClearBoxes();
  Deck().CurrentPair = 5;
  platform::test::QueueAnswer(platform::ID_NO);
  SelectNextPair();
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Deck().SessionActive, 0);
  EXPECT_EQ(closes_, 1);
}

TEST_F(Selection, NumericalOrderOverAFullyEnabledDeck) {
  MakeDeck(3);
  Settings().NoPriority = 1;
  Settings().Numerical = 1;
  Settings().Continuous = 1;
  Deck().RunStarting = 1;
  SelectNextPair();
  Deck().RunStarting = 0;
  std::vector<int32_t> order = {Deck().CurrentPair};
  for (int i = 0; i < 4; ++i) {
    SelectNextPair();
    order.push_back(Deck().CurrentPair);
  }
  EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3, 1, 2}));
}

TEST_F(Selection, HistoryModeWithoutEnabledPairsInItsPoolShowsTheBoxAndPairOne) {
  MakeDeck(4);
  Mode(Settings().UseHistory);
  Settings().UseEntireFile = 0;
  Settings().UseNamedRange = 1;
  Settings().RangeName = "Nouns";  // no pair has this category
  Deck().PreviousPair = 3;
  for (int i = 0; i < 2; ++i) {
    Deck().CurrentPair = 4;
    SelectNextPair();
    EXPECT_EQ(Deck().CurrentPair, 1);
    EXPECT_EQ(Deck().PreviousPair, 3);
    ASSERT_EQ(Boxes().size(), static_cast<size_t>(i + 1)) << "the box comes at every selection";
    EXPECT_EQ(Boxes()[i].caption, "No Enabled Pairs In Range");
    EXPECT_EQ(Boxes()[i].text, NoEnabledPairsText());
    EXPECT_EQ(Boxes()[i].style, platform::MB_OK_ | platform::MB_ICONHAND_);
  }
  Deck().PairCategory[3] = "Nouns";
  platform::test::ClearBoxes();
  Deck().PreviousPair = 0;
  SelectNextPair();
  EXPECT_EQ(Deck().CurrentPair, 3);
  EXPECT_TRUE(Boxes().empty());
}

// Selection must end and give a pair of the deck whatever the settings in memory say.
TEST_F(Selection, SettingsOutOfRangeStillGiveAPairOfTheDeck) {
  struct Case {
    const char* name;
    void (*setup)();
  } cases[] = {
      {"list, Frequency 0, nothing listed",
       [] {
         Mode(Settings().UseList);
         Settings().Frequency = 0;
       }},
      {"list, Frequency 100, nothing listed",
       [] {
         Mode(Settings().UseList);
         Settings().Frequency = 100;
       }},
      {"list, Frequency 150",
       [] {
         Mode(Settings().UseList);
         Settings().Frequency = 150;
         Deck().ListState[2] = 1;
       }},
      {"list, Frequency 150, nothing listed",
       [] {
         Mode(Settings().UseList);
         Settings().Frequency = 150;
       }},
      {"list, Frequency -20, all listed",
       [] {
         Mode(Settings().UseList);
         Settings().Frequency = -20;
         for (int32_t n = 1; n <= Deck().PairCount; ++n) Deck().ListState[n] = 1;
       }},
      {"range beyond the deck",
       [] {
         Mode(Settings().UseRange);
         Settings().LowRange = 50;
         Settings().HighRange = 90;
       }},
      {"range reversed",
       [] {
         Mode(Settings().UseRange);
         Settings().LowRange = 7;
         Settings().HighRange = -3;
         Settings().Frequency = 100;
       }},
      {"history weights all 0",
       [] {
         Mode(Settings().UseHistory);
         Settings().UnFrequency = Settings().ShortFrequency = Settings().LongFrequency = 0;
         Deck().LearnedState[1] = 2;
       }},
      {"history weights negative",
       [] {
         Mode(Settings().UseHistory);
         Settings().UnFrequency = -50;
         Settings().ShortFrequency = 0;
         Settings().LongFrequency = 150;
       }},
      {"history range beyond the deck",
       [] {
         Mode(Settings().UseHistory);
         Settings().UseEntireFile = 0;
         Settings().LowRange = -10;
         Settings().HighRange = 1000;
       }},
      {"no mode", [] { Settings().NoPriority = Settings().UseList = Settings().UseRange = Settings().UseHistory = 0; }},
      {"numerical, every pair disabled",
       [] {
         Settings().NoPriority = 1;
         Settings().Numerical = 1;
         Settings().Continuous = 1;
         for (int32_t n = 1; n <= Deck().PairCount; ++n) Deck().ListState[n] = 2;
       }},
      {"list, every pair disabled",
       [] {
         Mode(Settings().UseList);
         for (int32_t n = 1; n <= Deck().PairCount; ++n) Deck().ListState[n] = 3;
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    MakeDeck(6);
    c.setup();
    const bool anyEnabled = std::any_of(Deck().ListState.begin() + 1, Deck().ListState.begin() + 7,
                                        [](int32_t s) { return s == 0 || s == 1; });
    for (int i = 0; i < 200; ++i) {
      ClockOn();
      SelectNextPair();
      ASSERT_GE(Deck().CurrentPair, 1) << c.name;
      ASSERT_LE(Deck().CurrentPair, 6) << c.name;
      if (anyEnabled && !(Settings().NoPriority == 0 && Settings().UseList == 0 && Settings().UseRange == 0 &&
                          Settings().UseHistory == 0)) {
        ASSERT_TRUE(IsEnabled(Deck().CurrentPair)) << c.name << ": pair " << Deck().CurrentPair;
      }
    }
    EXPECT_TRUE(Boxes().empty()) << c.name;
  }
}

// Random order with every pair disabled: the Continuation question comes, and after Yes pair 1
// stands in instead of searching for an enabled pair forever.
TEST_F(Selection, RandomOrderWithEveryPairDisabledDoesNotHang) {
  MakeDeck(4);
  Settings().NoPriority = 1;
  Settings().Numerical = 0;
  for (uint16_t onePass : {0, 1}) {
    Settings().OnePass = onePass;
    for (int32_t n = 1; n <= 4; ++n) Deck().ListState[n] = 2;
    platform::test::ClearBoxes();
    platform::test::QueueAnswer(platform::ID_YES);
    SelectNextPair();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Continuation");
    EXPECT_EQ(Deck().CurrentPair, 1);
    EXPECT_EQ(Deck().SessionActive, 1);
  }
  // One pair enabled again: Yes finds it.
  Deck().ListState[3] = 0;
  Deck().AskedMarks[3] = 1;
  Settings().OnePass = 1;
  platform::test::QueueAnswer(platform::ID_YES);
  SelectNextPair();
  EXPECT_EQ(Deck().CurrentPair, 3);
  EXPECT_EQ(Deck().AskedMarks[3], 1);
}

// With Frequency 75 each listed pair comes about three times as often as each unlisted one.
TEST_F(Selection, ListedPairsWeighThreeTimesAsMuchAtFrequency75) {
  MakeDeck(6);
  Mode(Settings().UseList);
  Settings().Frequency = 75;
  Deck().ListState[2] = Deck().ListState[5] = 1;  // 2 listed (75 each) against 4 unlisted (25 each): 150 / 100
  std::map<int32_t, int> count;
  const int kSelections = 30000;
  for (int i = 0; i < kSelections; ++i) {
    ClockOn();
    SelectNextPair();
    ++count[Deck().CurrentPair];
  }
  const double listed = (count[2] + count[5]) / 2.0;
  const double unlisted = (count[1] + count[3] + count[4] + count[6]) / 4.0;
  // Expected 9000 against 3000; the fixed clock walk makes the figures the same on every run.
  EXPECT_NEAR(listed / unlisted, 3.0, 0.25) << listed << " " << unlisted;
  for (int32_t n : {1, 3, 4, 6}) EXPECT_NEAR(count[n], 3000, 400) << n;
  for (int32_t n : {2, 5}) EXPECT_NEAR(count[n], 9000, 600) << n;
}

}  // namespace
}  // namespace cw
