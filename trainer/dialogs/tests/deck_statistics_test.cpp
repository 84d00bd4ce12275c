// The statistics window's figures and clears on a small deck, and the breaking of its title.
#include "dialogs/deck_statistics.h"
#include "dialogs_fixture.h"

namespace {

using namespace cw;
using dialogstest::DeckFixture;

class Statistics : public DeckFixture {
 protected:
  // Five pairs: categories "Verb", none, "verb", "Verb", "Noun"; stages 0, 1, 2, 2, 0 and counters.
  void LoadFixture() {
    Load({"Verb", "", "verb", "Verb", "Noun"});
    DeckState& d = Deck();
    const int32_t stage[] = {0, 1, 2, 2, 0};
    for (int32_t n = 1; n <= 5; ++n) {
      d.LearnedState[n] = stage[n - 1];
      d.CorrectToday[n] = n;                 // 15 in all
      d.IncorrectToday[n] = 2;               // 10
      d.CorrectSinceCleared[n] = 1000 * n;   // 15000
      d.IncorrectSinceCleared[n] = 7;        // 35
      d.LongDayCount[n] = 1;
    }
  }
};

TEST_F(Statistics, FiguresBeforeAndAfterEachClear) {
  LoadFixture();
  DeckStatistics s = CountDeckStatistics();
  EXPECT_EQ(s.pairs, 5);
  EXPECT_EQ(s.categories, 3);  // "Verb" and "verb" count as two
  EXPECT_EQ(s.unlearned, 2);
  EXPECT_EQ(s.shortTerm, 1);
  EXPECT_EQ(s.longTerm, 2);
  EXPECT_EQ(s.unlearned + s.shortTerm + s.longTerm, s.pairs);
  EXPECT_EQ(s.correctToday, 15);
  EXPECT_EQ(s.incorrectToday, 10);
  EXPECT_EQ(s.correctSinceCleared, 15000);
  EXPECT_EQ(s.incorrectSinceCleared, 35);

  ClearTodayCounters();
  s = CountDeckStatistics();
  EXPECT_EQ(s.correctToday, 0);
  EXPECT_EQ(s.incorrectToday, 0);
  EXPECT_EQ(s.correctSinceCleared, 15000);
  EXPECT_EQ(s.incorrectSinceCleared, 35);
  EXPECT_EQ(s.longTerm, 2);

  ClearSinceClearedCounters();
  s = CountDeckStatistics();
  EXPECT_EQ(s.correctSinceCleared, 0);
  EXPECT_EQ(s.incorrectSinceCleared, 0);
  EXPECT_EQ(s.unlearned, 2);  // the learning stages are not touched
  EXPECT_EQ(Deck().LongDayCount[3], 1);
}

TEST_F(Statistics, DeckWithoutCategoriesAndStrayStages) {
  Load({"", "", ""});
  Deck().LearnedState[2] = 7;  // counted nowhere
  const DeckStatistics s = CountDeckStatistics();
  EXPECT_EQ(s.categories, 0);
  EXPECT_EQ(s.unlearned, 2);
  EXPECT_EQ(s.shortTerm + s.longTerm, 0);
}

TEST(BreakIntoLines, BreaksBetweenFoldersAndWords) {
  const auto chars = [](const std::string& s) { return int(s.size()); };
  EXPECT_EQ(BreakIntoLines("File Statistics For C:\\A.CWS", 40, chars), "File Statistics For C:\\A.CWS");
  EXPECT_EQ(BreakIntoLines("File Statistics For C:\\decks\\french\\VERBS.CWS", 24, chars),
            "File Statistics For C:\\\r\ndecks\\french\\VERBS.CWS");
  // A folder name longer than a line goes on in the next.
  EXPECT_EQ(BreakIntoLines("For C:\\abcdefghijkl\\X.CWS", 8, chars), "For C:\\\r\nabcdefgh\r\nijkl\\\r\nX.CWS");
  for (const std::string& line : dialogstest::Lines(BreakIntoLines(std::string(300, 'x') + "\\Y.CWS", 50, chars)))
    EXPECT_LE(line.size(), 50u);
}

}  // namespace
