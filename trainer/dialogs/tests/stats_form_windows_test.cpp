// The statistics window under Wine: its figures and its two clear buttons, alone and opened
// from the main window's File menu.
#include "dialogs_windows.h"
#include "stats_form.h"

namespace {

using namespace cw;
using namespace dialogstest;
using tk::testing::Click;
using tk::testing::LooksRight;
using tk::testing::WhileModal;

// LearnedState n%3 over pairs 1..5 gives 1,2,0,1,2: one unlearned, two short and two long. Today's
// correct counts sum 1..5 to 15, with 5 incorrect; since last clear there are 5×10=50 correct and
// 5×2=10 incorrect.
TEST_F(Dialogs, StatisticsWindowShowsTheFiguresAndClearsInPlace) {
  LoadDeck();
  Settings().DeckName = "Grammar";
  for (int32_t n = 1; n <= 5; ++n) {
    Deck().LearnedState[n] = n % 3;
    Deck().CorrectToday[n] = n;
    Deck().IncorrectToday[n] = 1;
    Deck().CorrectSinceCleared[n] = 10;
    Deck().IncorrectSinceCleared[n] = 2;
  }
  TFStats d;
  // The lambda's checks run while the window is modal; clicking OKBtn ends ShowModal below with
  // mrOk.
  WhileModal([&] {
    EXPECT_EQ(d.Panel1.Caption().find("File Statistics For "), 0u);
    EXPECT_EQ(d.LDeckName.Caption(), "Grammar");
    EXPECT_EQ(d.LMaxNumber.Caption(), "5");
    EXPECT_EQ(d.LCategories.Caption(), "2");
    EXPECT_EQ(d.LUnlearned.Caption(), "1");
    EXPECT_EQ(d.LShort.Caption(), "2");
    EXPECT_EQ(d.LLong.Caption(), "2");
    EXPECT_EQ(d.LCorrectToday.Caption(), "15");
    EXPECT_EQ(d.LIncorrectToday.Caption(), "5");
    EXPECT_EQ(d.LCorrectSLC.Caption(), "50");
    EXPECT_EQ(d.LIncorrectSLC.Caption(), "10");
    EXPECT_TRUE(LooksRight(d));
    // Clearing today zeroes only today's figures and keeps the window open; the since-cleared 50
    // stays.
    Click(d.BClearToday);
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.LCorrectToday.Caption(), "0");
    EXPECT_EQ(d.LIncorrectToday.Caption(), "0");
    EXPECT_EQ(d.LCorrectSLC.Caption(), "50");
    Click(d.BClearLongTerm);
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.LCorrectSLC.Caption(), "0");
    EXPECT_EQ(d.LIncorrectSLC.Caption(), "0");
    // The long-term clear leaves the learned-state counts alone.
    EXPECT_EQ(d.LLong.Caption(), "2");
    EXPECT_TRUE(LooksRight(d)) << "after the clears";
    // F1 opens the statistics help topic without closing the window.
    tk::testing::PressKey(d, VK_F1);  // its help topic
    EXPECT_EQ(HelpTopics(), (std::vector<int>{help_topic::statistics}));
    EXPECT_TRUE(d.Visible());
    Click(d.OKBtn);
  });
  EXPECT_EQ(d.ShowModal(), tk::mrOk);
  EXPECT_TRUE(platform::test::Boxes().empty());
}

TEST_F(Dialogs, StatisticsTitleOfALongPathBreaksBetweenFolders) {
  LoadDeck();
  // Four folders of 60, 70, 40 and 60 characters make a path too long for one title line.
  Deck().DeckFileName = "C:\\" + std::string(60, 'a') + "\\" + std::string(70, 'b') + "\\" + std::string(40, 'c') +
                        "\\" + std::string(60, 'd') + "\\DECK.CWS";
  TFStats d;
  WhileModal([&] {
    EXPECT_NE(d.Panel1.Caption().find("\r\n"), std::string::npos);
    EXPECT_TRUE(LooksRight(d));
    Click(d.OKBtn);
  });
  d.ShowModal();
}

// Each click on File Statistics must open a new modal TFStats for the three-pair deck; the loop
// runs it twice.
TEST_F(ProgramDialogs, FileStatisticsOpensAStatisticsWindowEachTime) {
  OpenDeck();
  for (int i = 0; i < 2; ++i) {
    WhileModal([&] {
      auto* stats = dynamic_cast<TFStats*>(tk::Application::ModalForm());
      ASSERT_NE(stats, nullptr);
      EXPECT_EQ(stats->Caption(), "File Statistics");
      EXPECT_EQ(stats->LMaxNumber.Caption(), "3");
      Click(stats->OKBtn);
    });
    // This click opens the window that the lambda queued above checks and closes.
    tk::testing::ClickMenu(*main_->DialogItem("FileStatistics"));
  }
}

}  // namespace
