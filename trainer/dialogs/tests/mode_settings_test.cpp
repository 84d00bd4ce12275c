// The mode dialogs' work on the settings and the deck data file: what each confirmation takes
// over and writes, what a refusal leaves, clearing the priority list and resetting to unlearned.
#include <algorithm>
#include <climits>

#include "dialogs/mode_settings.h"
#include "dialogs_fixture.h"

namespace {

using namespace cw;
using dialogstest::DeckFixture;

// WholeNumberIn takes optional leading blanks, one sign, or a '$' hex prefix whose 32-bit pattern
// is read as signed, so "$FFFFFFFF" gives -1 and extra leading hex zeros are allowed. Trailing
// blanks, "0x", decimals, doubled signs and decimal values past the int32_t range are refused.
TEST(WholeNumberIn, AcceptsWhatTheEditsMayHold) {
  struct Case { const char* text; int32_t value; } good[] = {
      {"5", 5}, {"  5", 5}, {"+5", 5}, {"-5", -5}, {"$1F", 31}, {"$FFFFFFFF", -1}, {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN}, {"$0000000010", 16},
  };
  for (const auto& c : good) EXPECT_EQ(WholeNumberIn(c.text), c.value) << c.text;
  // Each bad text must throw NotAWholeNumber. "2147483648" is one past INT32_MAX, and "$100000000"
  // needs a ninth significant hex digit.
  for (const char* bad : {"", " ", "5 ", "5a", "$", "0x10", "1.5", "2147483648", "99999999999", "$100000000", "--5"}) {
    try {
      WholeNumberIn(bad);
      // Reached only when no exception was thrown.
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const NotAWholeNumber& e) {
      // The message quotes the text as typed, e.g. "5a" gives "'5a' is not a valid integer value",
      // and text() returns it unchanged, even when it is empty.
      EXPECT_EQ(std::string(e.what()), std::string("'") + bad + "' is not a valid integer value");
      EXPECT_EQ(e.text(), bad);
    }
  }
}

class ModeDialogs : public DeckFixture {};

// The restart flags are set only when a choice differs from the state at open. Case two opens
// continuous (onePass 0), chooses one pass, and so sets RestartOnePass to 1 while RestartNumerical
// stays 0.
TEST_F(ModeDialogs, NoPriorityRestartsOnlyWhatIsNewlyChosenAndWritesFourWide) {
  struct Case {
    // These are passed to ConfirmNoPriority as the old state, since Settings() is overwritten by
    // the confirmation.
    uint16_t onePass, numerical;  // at open
    bool chooseOnePass, chooseNumerical;
    uint16_t restartOnePass, restartNumerical;
  } cases[] = {
      {1, 1, true, true, 0, 0},    // already on: no restart
      {0, 1, true, true, 1, 0},    // continuous -> one pass
      {1, 0, true, true, 0, 1},    // random -> numerical
      {0, 0, false, false, 0, 0},  // continuous and random stay
  };
  Load({"", "", ""});
  for (const auto& c : cases) {
    Settings().OnePass = c.onePass;
    // Continuous is kept as the complement of OnePass, and RandomOrder of Numerical, so each case
    // opens in a consistent state.
    Settings().Continuous = uint16_t(1 - c.onePass);
    Settings().Numerical = c.numerical;
    Settings().RandomOrder = uint16_t(1 - c.numerical);
    // Cleared each case so a restart from an earlier case cannot pass for this one.
    Deck().RestartOnePass = Deck().RestartNumerical = 0;
    const auto before = Keys();
    PassAndOrder chosen;
    chosen.onePass = c.chooseOnePass;
    chosen.continuous = !c.chooseOnePass;
    chosen.numerical = c.chooseNumerical;
    chosen.randomOrder = !c.chooseNumerical;
    ConfirmNoPriority(chosen, c.onePass, c.numerical);
    EXPECT_EQ(Deck().RestartOnePass, c.restartOnePass);
    EXPECT_EQ(Deck().RestartNumerical, c.restartNumerical);
    EXPECT_EQ(Settings().OnePass, c.chooseOnePass ? 1 : 0);
    EXPECT_EQ(Settings().Continuous, c.chooseOnePass ? 0 : 1);
    EXPECT_EQ(Settings().Numerical, c.chooseNumerical ? 1 : 0);
    EXPECT_EQ(Settings().RandomOrder, c.chooseNumerical ? 0 : 1);
    const auto after = Keys();
    // The data file stores the numbers right-aligned four wide, e.g. 1 as "   1", while Keys()
    // reads them without the blanks.
    EXPECT_EQ(ModeKeyValue("OnePass"), c.chooseOnePass ? "   1" : "   0");
    EXPECT_EQ(ModeKeyValue("RandomOrder"), c.chooseNumerical ? "   0" : "   1");
    EXPECT_EQ(after.at("OnePass"), c.chooseOnePass ? "1" : "0");  // the profile functions drop the blanks
    EXPECT_EQ(after.at("RandomOrder"), c.chooseNumerical ? "0" : "1");
    // Any key whose value changed must be one of the no-priority dialog's keys.
    for (const std::string& key : Changed(before, after))
      EXPECT_NE(std::find(NoPriorityKeys().begin(), NoPriorityKeys().end(), key), NoPriorityKeys().end()) << key;
  }
  EXPECT_TRUE(platform::test::Boxes().empty());
}

// Each dialog writes exactly its keys, numbers four characters wide, and appends missing ones in its
// order.
TEST_F(ModeDialogs, ConfirmedDialogsWriteExactlyTheirKeys) {
  // Five pairs with categories Verb, Noun, Verb, none and Adjective; the named-range cases depend
  // on Noun existing.
  Load({"Verb", "Noun", "Verb", "", "Adjective"});
  struct Case {
    const char* name;
    std::function<bool()> confirm;
    const std::vector<std::string>& keys;
    std::map<std::string, std::string> values;
  } cases[] = {
      {"list", [] { return ConfirmList({"30"}); }, ListKeys(), {{"Frequency", "  30"}}},
      {"range",
       [] {
         RangeEntries e{"40", "2", "4", RangeChoice::Named, "Noun"};
         return ConfirmRange(e);
       },
       RangeKeys(),
       {{"Frequency", "  40"}, {"LowRange", "   2"}, {"HighRange", "   4"}, {"UseNamedRange", "   1"},
        {"RangeName", "Noun"}}},
      {"history",
       [] {
         // The weights 70+20+10 add up to 100. With EntireFile chosen, the "Verb" name is not
         // taken over, so RangeName stays the "Noun" set by the range case.
         HistoryEntries e{"1", "5", "70", "20", "10", "3", "4", "5", RangeChoice::EntireFile, "Verb"};
         return ConfirmHistory(e);
       },
       HistoryKeys(),
       {{"LowRange", "   1"}, {"HighRange", "   5"}, {"UseNamedRange", "   0"}, {"UseEntireFile", "   1"},
        {"RangeName", "Noun"}, {"UnFrequency", "  70"}, {"ShortFrequency", "  20"}, {"LongFrequency", "  10"},
        {"ShortThreshold", "   3"}, {"LongAnsThreshold", "   4"}, {"LongDayThreshold", "   5"}}},
  };
  // The cases share one deck and run in order, so settings build up: list sets Frequency 30, then
  // range sets 40.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The dialog's keys are taken out of the file first: they come back at the end, in order.
    std::string kept;
    // Any line without '=' yields the whole line as its key, so it is kept.
    for (const std::string& line : dialogstest::Lines(DataFile())) {
      const std::string key = line.substr(0, line.find('='));
      if (std::find(c.keys.begin(), c.keys.end(), key) == c.keys.end()) kept += line + "\r\n";
    }
    ASSERT_TRUE(platform::WriteFileAtomic(Deck().DataFileName, kept));
    const auto before = Keys();
    ASSERT_TRUE(c.confirm());
    const auto after = Keys();
    // Compared as sorted sets: exactly the dialog's keys changed, none more and none fewer.
    std::vector<std::string> changed = Changed(before, after), expected = c.keys;
    std::sort(changed.begin(), changed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(changed, expected);
    for (const auto& [key, value] : c.values) {
      EXPECT_EQ(ModeKeyValue(key), value) << key;
      // The parsed value is the padded one with its blanks removed, e.g. "  40" becomes "40".
      EXPECT_EQ(after.at(key), value.substr(value.find_first_not_of(' '))) << key;
    }
    std::vector<std::string> order;
    // The dialog's keys were removed before confirming, so they must all come back at the end in
    // the dialog's own order.
    for (const std::string& line : dialogstest::Lines(DataFile())) {
      const std::string key = line.substr(0, line.find('='));
      if (std::find(c.keys.begin(), c.keys.end(), key) != c.keys.end()) order.push_back(key);
    }
    EXPECT_EQ(order, c.keys);
  }
  // 40 from the range case, the last to set Frequency.
  EXPECT_EQ(Settings().Frequency, 40);
  EXPECT_EQ(Settings().RangeName, "Noun");  // the history dialog's entire file keeps the name
  EXPECT_EQ(Settings().UseEntireFile, 1);
  EXPECT_TRUE(platform::test::Boxes().empty());
}

// A refused confirmation leaves every setting and the data file as they were, so that Cancel
// afterwards changes nothing; a text that is no number changes nothing either.
TEST_F(ModeDialogs, RefusedOrUnconvertibleEntriesChangeNothing) {
  Load({"Verb", "Noun", "Verb", "", "Adjective"});
  // Copies taken once; every refused case must leave both equal to them.
  const DeckSettings settings = Settings();
  const std::string file = DataFile();
  struct Case {
    const char* name;
    std::function<bool()> confirm;
    const char* message;  // the refusal's text; nullptr: a conversion error
  } cases[] = {
      {"frequency 0", [] { return ConfirmList({"0"}); },
       "Error In Frequency Value - Must Be An Integer Between 1 And 99 - Please Re-enter"},
      {"frequency 100", [] { return ConfirmList({"100"}); },
       "Error In Frequency Value - Must Be An Integer Between 1 And 99 - Please Re-enter"},
      {"weights 70/20/20",
       [] { return ConfirmHistory({"1", "3", "70", "20", "20", "2", "2", "2", RangeChoice::Numbers, ""}); },
       "Frequency Values Must Add Up To 100 - Please Re-enter"},
      {"high range past the deck",
       [] { return ConfirmRange({"50", "1", "9", RangeChoice::Numbers, ""}); },
       "Error In High Range Value - High Range Must Be <=  Highest Q/A Pair Number - Please Re-enter\r\n\r\n"
       "\"To Question\" Is 9, But This Deck Has 5 Pairs: \"To Question\" Must Be 5 Or Less."},
      {"named range of no category",
       [] { return ConfirmRange({"50", "1", "3", RangeChoice::Named, "Pronoun"}); },
       "Error In Named Range - No Question In This File Has The Category \"Pronoun\" - Please Choose A Category "
       "From The List"},
      {"named range in other letter case",
       [] { return ConfirmHistory({"1", "3", "80", "10", "10", "2", "2", "2", RangeChoice::Named, "verb"}); },
       "Error In Named Range - No Question In This File Has The Category \"verb\" - Please Choose A Category "
       "From The List"},
      {"history threshold not a number",
       [] { return ConfirmHistory({"1", "3", "80", "10", "10", "2", "x", "2", RangeChoice::Numbers, ""}); }, nullptr},
      {"range low end empty", [] { return ConfirmRange({"0", "", "3", RangeChoice::Numbers, ""}); }, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared so Texts() holds only this case's boxes.
    platform::test::ClearBoxes();
    if (c.message) {
      // A refusal returns false and shows exactly one box with the expected text. Frequency must
      // be in 1..99, the weights must sum to 100, and category names match case-sensitively.
      EXPECT_FALSE(c.confirm());
      EXPECT_EQ(Texts(), std::vector<std::string>{c.message});
    } else {
      // Conversion errors propagate as exceptions with no box. In the last case the empty low end
      // throws even though frequency "0" would be refused, so every field is converted before any
      // value is checked.
      EXPECT_THROW(c.confirm(), NotAWholeNumber);
      EXPECT_TRUE(platform::test::Boxes().empty());
    }
    EXPECT_TRUE(Settings() == settings);
    EXPECT_EQ(DataFile(), file);
  }
}

// A typed name is cut to 12 characters before it is looked up: "Conjunctionss" (13) becomes
// "Conjunctions", which the deck has.
TEST_F(ModeDialogs, NamedRangeOfTheDeckIsTakenOverCutToTwelve) {
  Load({"Verb", "Conjunctions", "Noun"});
  EXPECT_TRUE(ConfirmRange({"50", "1", "3", RangeChoice::Named, "Conjunctionss"}));  // the box holds 12
  EXPECT_EQ(Settings().UseNamedRange, 1);
  EXPECT_EQ(Settings().RangeName, "Conjunctions");
  EXPECT_EQ(Keys().at("RangeName"), "Conjunctions");
  // Numbers again: the name stays for later.
  EXPECT_TRUE(ConfirmRange({"50", "1", "3", RangeChoice::Numbers, "Noun"}));
  // With Numbers chosen the typed "Noun" is ignored and the stored name is kept.
  EXPECT_EQ(Settings().UseNamedRange, 0);
  EXPECT_EQ(Settings().RangeName, "Conjunctions");
}

TEST_F(ModeDialogs, ReadOnlyDeckChangesTheRunButNotTheFile) {
  Load({"Verb", "Noun", "Verb"});
  Deck().ReadOnlyDeck = 1;
  const std::string file = DataFile();
  EXPECT_TRUE(ConfirmList({"25"}));
  EXPECT_TRUE(ConfirmHistory({"1", "2", "60", "30", "10", "2", "2", "2", RangeChoice::Named, "Noun"}));
  // Old state one pass 0 and numerical 1; the new OnePass must still reach the settings.
  ConfirmNoPriority(PassAndOrder{true, false, false, true}, 0, 1);
  EXPECT_EQ(Settings().Frequency, 25);
  EXPECT_EQ(Settings().UnFrequency, 60);
  EXPECT_EQ(Settings().RangeName, "Noun");
  EXPECT_EQ(Settings().OnePass, 1);
  // Every confirmation updates the run's settings, but the file stays identical byte for byte.
  EXPECT_EQ(DataFile(), file);
}

TEST_F(ModeDialogs, OpeningShowsTheSettings) {
  Load({"", "", "", ""});
  DeckSettings& s = Settings();
  s.UseNamedRange = 1;
  s.UseEntireFile = 1;
  s.RangeName = "Verb";
  // After the range dialog named a range, the history dialog opens on it whatever UseEntireFile says.
  EXPECT_EQ(HistoryEntriesFromSettings().range, RangeChoice::Named);
  // The range dialog follows UseNamedRange alone.
  EXPECT_EQ(RangeEntriesFromSettings().range, RangeChoice::Named);
  s.UseNamedRange = 0;
  EXPECT_EQ(HistoryEntriesFromSettings().range, RangeChoice::EntireFile);
  // With no named range, the history dialog falls to its entire-file choice, while the range
  // dialog, which has none, shows Numbers.
  EXPECT_EQ(RangeEntriesFromSettings().range, RangeChoice::Numbers);
  s.UseEntireFile = 0;
  EXPECT_EQ(HistoryEntriesFromSettings().range, RangeChoice::Numbers);
  s.LongDayThreshold = 7;
  s.Frequency = 35;
  // Numbers are shown as plain decimal text without the file's padding.
  EXPECT_EQ(HistoryEntriesFromSettings().LongDayThreshold, "7");
  EXPECT_EQ(ListEntriesFromSettings().Frequency, "35");
  // Neither pass button is checked when both flags are off.
  s.OnePass = 0;
  s.Continuous = 0;
  s.Numerical = 0;
  s.RandomOrder = 1;
  const PassAndOrder p = PassAndOrderFromSettings();
  EXPECT_FALSE(p.onePass);
  EXPECT_FALSE(p.continuous);
  EXPECT_FALSE(p.numerical);
  EXPECT_TRUE(p.randomOrder);
}

TEST_F(ModeDialogs, ClearPriorityListKeepsDisabledPairsDisabledAndLeavesAReadOnlyDeckAlone) {
  struct Case {
    uint16_t readOnly;
    std::vector<int32_t> after;
    size_t boxes;
  };
  // On a writable deck, states 1 and 3 at slots 2 and 4 become 0 and 2, while 0 and 2 stay; on a
  // read-only deck nothing changes and no box appears.
  for (const Case& c : {Case{0, {0, 0, 2, 2}, 1}, Case{1, {0, 1, 2, 3}, 0}}) {
    SCOPED_TRACE(c.readOnly);
    platform::test::ClearBoxes();
    // Each case loads a fresh deck and frees it at the end, so they are independent.
    Load({"", "", "", ""});
    Deck().ReadOnlyDeck = c.readOnly;
    Deck().ListState = {0, 0, 1, 2, 3, 0, 0};
    ClearPriorityList();
    EXPECT_EQ(std::vector<int32_t>(Deck().ListState.begin() + 1, Deck().ListState.begin() + 5), c.after);
    // An ASSERT, so Boxes()[0] is never read when no box was shown.
    ASSERT_EQ(platform::test::Boxes().size(), c.boxes);
    if (c.boxes) {
      EXPECT_EQ(platform::test::Boxes()[0].text, "The Priority List Has Been Cleared");
      EXPECT_EQ(platform::test::Boxes()[0].caption, "Priority List");
    }
    FreeDeck();
  }
}

TEST_F(ModeDialogs, ResetToUnlearnedAsksAndClearsOnlyTheLearningCounters) {
  Load({"", "", ""});
  DeckState& d = Deck();
  // Fills slots 1..3 with distinct nonzero values so any clearing shows up.
  auto fill = [&] {
    for (int32_t n = 1; n <= 3; ++n) {
      d.CorrectToday[n] = n;
      d.LongDayCount[n] = n;
      d.LearnedState[n] = n % 3;
      d.CorrectSinceCleared[n] = 10 * n;
      d.IncorrectToday[n] = 2;
      d.IncorrectSinceCleared[n] = 20;
      d.ListState[n] = 3;
      d.PairLastDay[n] = 20260101;
    }
  };
  fill();
  const DeckState before = d;
  // The queued answer is returned by the next box; No must leave every array as it was.
  platform::test::QueueAnswer(platform::ID_NO);
  ResetAllToUnlearned();
  EXPECT_EQ(d.CorrectToday, before.CorrectToday);
  EXPECT_EQ(d.LearnedState, before.LearnedState);
  ASSERT_EQ(platform::test::Boxes().size(), 1u);
  EXPECT_EQ(platform::test::Boxes()[0].caption, "Reset To Unlearned");
  // Masks the style to its icon bits and requires the question icon.
  EXPECT_EQ(platform::test::Boxes()[0].style & 0xF0u, unsigned(platform::MB_ICONQUESTION_));

  platform::test::QueueAnswer(platform::ID_YES);
  ResetAllToUnlearned();
  for (int32_t n = 1; n <= 3; ++n) {
    EXPECT_EQ(d.CorrectToday[n], 0);
    EXPECT_EQ(d.LongDayCount[n], 0);
    EXPECT_EQ(d.LearnedState[n], 0);
  }
  // Yes clears only today's correct counts, long-day counts and learned state; these others keep
  // their values.
  EXPECT_EQ(d.CorrectSinceCleared, before.CorrectSinceCleared);
  EXPECT_EQ(d.IncorrectToday, before.IncorrectToday);
  EXPECT_EQ(d.IncorrectSinceCleared, before.IncorrectSinceCleared);
  EXPECT_EQ(d.ListState, before.ListState);
  EXPECT_EQ(d.PairLastDay, before.PairLastDay);
}

}  // namespace
