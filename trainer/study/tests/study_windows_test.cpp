// Study runs over small decks in the real question and answer windows, driven as a user would
// (button clicks, typed text, timer ticks), with the history checked in the deck state and in the
// data file written when the deck is closed.
#include <gtest/gtest.h>

#include <windows.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "answer.h"
#include "deck/deck_files.h"
#include "deck/markup.h"
#include "deck/settings.h"
#include "deck/trainer_state.h"
#include "engine/selection.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "question.h"
#include "study_windows.h"
#include "toolkit/application.h"
#include "toolkit/testing.h"
#include "trainer/testing.h"
#include "viewers.h"

using namespace cw;
using tk::testing::Click;

namespace {

std::string WinPath(std::string unixPath) {
  for (char& c : unixPath)
    if (c == '/') c = '\\';
  return "Z:" + unixPath;
}

// A 24-bit bitmap file of w x h in two colours (left half red, right half blue).
void WriteBmp(const std::string& path, int w, int h) {
  ASSERT_TRUE(test::WriteBitmapFile(path, w, h, [w](int x, int) { return x < w / 2 ? 0xFF0000u : 0x0000FFu; }));
}

std::vector<std::string> Titles() {
  std::vector<std::string> t;
  for (const auto& b : platform::test::Boxes()) t.push_back(b.caption);
  return t;
}

// The host of the study windows: the windows live for the whole test program, so does their host.
test::RecordingHost& TestHost() {
  static test::RecordingHost host;
  return host;
}

class StudyRun : public testing::Test {
 protected:
  static void SetUpTestSuite() { CreateStudyWindows(TestHost()); }
  static void TearDownTestSuite() { DestroyStudyWindows(); }

  void SetUp() override {
    dir_ = platform::FullPath(std::string("study_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    Wipe();
    ASSERT_TRUE(platform::MakeDirectory(dir_));
    State() = TrainerState();
    Deck().Today = 20261214;
    Deck().ProgramIniPath = dir_ + "\\CARDWISE.INI";
    platform::test::ClearBoxes();
    TestHost() = test::RecordingHost();
    TestHost().onCloseDeck = [this] { CloseDeck(); };
  }
  void TearDown() override {
    if (Deck().SessionActive == 1) CloseDeck();
    TestHost() = test::RecordingHost();
    platform::ChangeDirectory(platform::ExtractFileDir(dir_));
    State() = TrainerState();
    Wipe();
  }

  void Copy(const std::string& name) {
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(WinPath(STUDY_TEST_DATA "/" + name), bytes)) << name;
    ASSERT_TRUE(platform::WriteFileAtomic(dir_ + "\\" + name, bytes));
  }
  // The opening road of the main window, reduced to what the study windows need.
  void Open(const std::string& deck, const std::function<void()>& settings = {}) {
    Copy(deck);
    Deck().DeckFileName = dir_ + "\\" + deck;
    SetCompanionNames();
    Deck().DeckDir = dir_ + "\\";
    platform::ChangeDirectory(dir_);
    LoadDeck();
    ASSERT_EQ(Deck().LoadStatus, 1);
    if (settings) settings();
    Deck().ShuffleInit = 1;
    Deck().SessionActive = 1;
    Deck().RunStarting = 1;
    Deck().RunFromEditor = 0;
    SelectNextPair(TestHost());
    Deck().RunStarting = 0;
    FQuestion->Show();
  }
  // The close-deck command of the main window.
  void CloseDeck() {
    Deck().SessionActive = 0;
    FQuestion->Close();
    FAnswer->Close();
    FullSlide->Close();
    CloseDeckFiles();
    FreeDeck();
  }
  std::string DataFile() {
    std::string s;
    platform::ReadWholeFile(Deck().DataFileName, s);
    return s;
  }
  static std::string Memo(TStudyFrame& f) { return f.Memo1.Text(); }
  static bool Ends(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  }

  TFQuestion& Q() { return *FQuestion; }
  TFAnswer& A() { return *FAnswer; }
  std::string dir_;

 private:
  void Wipe() {
    for (const std::string& n : platform::FindFiles(dir_ + "\\*")) platform::RemoveFile(dir_ + "\\" + n);
    for (const std::string& n : platform::FindFiles(dir_ + "\\*", true)) {
      for (const std::string& m : platform::FindFiles(dir_ + "\\" + n + "\\*"))
        platform::RemoveFile(dir_ + "\\" + n + "\\" + m);
      platform::RemoveFolder(dir_ + "\\" + n);
    }
    platform::RemoveFolder(dir_);
  }
};

TEST_F(StudyRun, EveryKindOfPairGradedRecordedAndWrittenOnClose) {
  Open("STUDY.CWS");
  // Pair 1: multiple choice with three choices, answered right.
  ASSERT_TRUE(Q().Visible());
  EXPECT_EQ(Deck().CurrentPair, 1);
  EXPECT_TRUE(Q().MC.Visible());
  EXPECT_FALSE(Q().FI.Visible());
  EXPECT_TRUE(Q().BBMC3.Visible());
  EXPECT_FALSE(Q().BBMC4.Visible());
  EXPECT_TRUE(Q().BBMCAll.Visible() && Q().BBMCNone.Visible());
  EXPECT_EQ(Memo(Q()), "Which river is the longest?\r\n\r\n1. Nile\r\n2. Amazon\r\n3. Thames\r\n");
  EXPECT_EQ(Q().PCategory.Caption(), "Rivers");
  EXPECT_EQ(Q().PDeckName.Caption(), "Deck Name");
  EXPECT_EQ(Q().PQNumber.Caption(), "1");
  EXPECT_EQ(Q().PTotal.Caption(), "");
  EXPECT_EQ(Q().Caption(), "Question - Ask All Questions Equally Often Mode - STUDY.CWS");
  EXPECT_TRUE(Q().SBHint.Enabled());
  Click(Q().BBMC1);
  EXPECT_FALSE(Q().Visible());
  ASSERT_TRUE(A().Visible());
  EXPECT_TRUE(A().GradeOnScreen());
  EXPECT_TRUE(A().MC.Visible());
  EXPECT_FALSE(A().DE.Visible());
  EXPECT_TRUE(A().Image2.Visible());
  EXPECT_FALSE(A().Image3.Visible());
  EXPECT_TRUE(Ends(Memo(A()), "The Nile is the longest river.\r\n\r\nThe correct answer was:\r\n\r\nNumber: 1"));
  EXPECT_EQ(A().Caption(), "Answer - Ask All Questions Equally Often Mode - STUDY.CWS");
  Click(A().BBNextQ);
  EXPECT_EQ(Deck().SessionCorrect, 1);
  EXPECT_EQ(Deck().CorrectToday[1], 1);

  // Pair 2: fill-in, typed in capitals (letter case does not count).
  ASSERT_TRUE(Q().Visible());
  EXPECT_EQ(Deck().CurrentPair, 2);
  EXPECT_TRUE(Q().FI.Visible());
  EXPECT_EQ(Q().EBFillIn.Text(), "");
  EXPECT_EQ(Q().PTotal.Caption(), "1");
  EXPECT_EQ(Q().PPercent.Caption(), "100 %");
  Q().EBFillIn.SetText("PARIS");
  Click(Q().BBCheckFI);
  ASSERT_TRUE(A().Visible());
  EXPECT_TRUE(A().GradeOnScreen());
  EXPECT_EQ(Memo(A()),
            "You could have answered with any of the following:\r\n\r\n1. Paris\r\n2. paris city\r\n");
  Click(A().BBNextQ);

  // Pair 3: self-graded; the caret of the question is a line break.
  ASSERT_TRUE(Q().Visible());
  EXPECT_EQ(Deck().CurrentPair, 3);
  EXPECT_TRUE(Q().DE.Visible());
  EXPECT_FALSE(Q().SBHint.Enabled());
  EXPECT_EQ(Memo(Q()), "What colour is a clear sky?\r\nAt noon.");
  Click(Q().BBDispAns);
  ASSERT_TRUE(A().Visible());
  EXPECT_TRUE(A().DE.Visible());
  EXPECT_FALSE(A().MC.Visible());
  EXPECT_EQ(Memo(A()), "Blue");
  EXPECT_TRUE(A().GradeOnScreen());
  Click(A().BBIncorrect);
  EXPECT_EQ(Deck().SessionIncorrect, 1);
  EXPECT_EQ(Deck().IncorrectToday[3], 1);

  // Pair 4: the key "All" as an author writes it is graded as All Of The Above.
  ASSERT_TRUE(Q().Visible());
  EXPECT_EQ(Deck().CurrentPair, 4);
  Click(Q().BBMCAll);
  EXPECT_TRUE(A().GradeOnScreen());
  EXPECT_TRUE(Ends(Memo(A()), "The correct answer was:\r\n\r\nAll Of The Above"));
  Click(A().BBNextQ);

  // Back at pair 1 with the session counts.
  ASSERT_TRUE(Q().Visible());
  EXPECT_EQ(Deck().CurrentPair, 1);
  EXPECT_EQ(Q().PTotal.Caption(), "4");
  EXPECT_EQ(Q().PCorrect.Caption(), "3");
  EXPECT_EQ(Q().PIncorrect.Caption(), "1");
  EXPECT_EQ(Q().PPercent.Caption(), "75 %");

  // A wrong choice, then closing the question window closes the deck and writes the history.
  Click(Q().BBMC2);
  EXPECT_FALSE(A().GradeOnScreen());
  EXPECT_TRUE(A().Image3.Visible());
  Click(A().BBNextQ);
  const std::string dataFile = Deck().DataFileName;
  Q().Close();
  EXPECT_EQ(Deck().SessionActive, 0);
  EXPECT_FALSE(Q().Visible());
  EXPECT_FALSE(A().Visible());
  std::string data;
  ASSERT_TRUE(platform::ReadWholeFile(dataFile, data));
  EXPECT_NE(data.find("Q&A1=20261214 1    1 1 1000\r\n"), std::string::npos) << data;
  EXPECT_NE(data.find("Q&A2=20261214 1    1 0 0000\r\n"), std::string::npos) << data;
  EXPECT_NE(data.find("Q&A3=20261214 0    0 1 1000\r\n"), std::string::npos) << data;
  EXPECT_NE(data.find("Q&A4=20261214 1    1 0 0000\r\n"), std::string::npos) << data;
  EXPECT_TRUE(platform::test::Boxes().empty()) << Titles().front();
}

TEST_F(StudyRun, FillInWithCheckCaseOn) {
  Open("STUDY.CWS", [] { Settings().CheckCase = 1; });
  Click(Q().BBMCNone);  // pair 1: wrong
  Click(A().BBNextQ);
  struct Case { const char* typed; bool correct; };
  for (const Case c : {Case{"PARIS", false}, Case{"Paris", true}, Case{"paris city", true}, Case{" Paris", false}}) {
    ASSERT_EQ(Deck().CurrentPair, 2);
    Q().EBFillIn.SetText(c.typed);
    Click(Q().BBCheckFI);
    EXPECT_EQ(A().GradeOnScreen(), c.correct) << c.typed;
    Click(A().BBTryAgain);  // nothing recorded, same question again with the typed text
    ASSERT_TRUE(Q().Visible());
    EXPECT_EQ(Q().EBFillIn.Text(), c.typed);
  }
  EXPECT_EQ(Deck().SessionCorrect + Deck().SessionIncorrect, 1);
  EXPECT_EQ(Deck().CorrectToday[2] + Deck().IncorrectToday[2], 0);
  // A timed-out fill-in arrives with no answer and is graded incorrect.
  Q().EBFillIn.SetText("Paris");
  Settings().UseTimer = 1;
  Settings().NumSeconds = 5;
  for (int i = 0; i < 5; ++i) Q().Timer1.Fire();
  EXPECT_TRUE(Q().Visible());
  Q().Timer1.Fire();
  EXPECT_FALSE(Q().Visible());
  ASSERT_TRUE(A().Visible());
  EXPECT_EQ(Step().UserAnswer, "");
  EXPECT_FALSE(A().GradeOnScreen());
}

TEST_F(StudyRun, SwappedSidesAndSelfGrading) {
  Open("STUDY.CWS", [] { Settings().Backwards = 1; });
  // Multiple choice stays on the question side.
  EXPECT_EQ(Deck().SidesSwapped, 0);
  EXPECT_TRUE(Q().MC.Visible());
  Click(Q().BBMC1);
  Click(A().BBNextQ);
  // Fill-in as well.
  EXPECT_EQ(Deck().SidesSwapped, 0);
  EXPECT_TRUE(Q().FI.Visible());
  Click(Q().BBCheckFI);
  Click(A().BBNextQ);
  // A plain pair is asked from its answer side, and graded by the user.
  ASSERT_EQ(Deck().CurrentPair, 3);
  EXPECT_EQ(Deck().SidesSwapped, 1);
  EXPECT_TRUE(Q().DE.Visible());
  EXPECT_EQ(Memo(Q()), "Blue");
  Click(Q().BBDispAns);
  EXPECT_TRUE(A().DE.Visible());
  EXPECT_EQ(Memo(A()), "What colour is a clear sky?\r\nAt noon.");
  Click(A().BBCorrect);
  EXPECT_EQ(Deck().CorrectToday[3], 1);
}

TEST_F(StudyRun, QuestionsOnlyModeRecordsNothing) {
  Open("STUDY.CWS", [] { Settings().QOnly = 1; });
  Click(Q().BBMC1);
  EXPECT_FALSE(A().Visible());
  ASSERT_TRUE(Q().Visible());
  EXPECT_EQ(Deck().CurrentPair, 2);
  Q().EBFillIn.SetText("Paris");
  Click(Q().BBCheckFI);
  EXPECT_EQ(Deck().CurrentPair, 3);
  Click(Q().BBDispAns);
  EXPECT_EQ(Deck().CurrentPair, 4);
  EXPECT_FALSE(A().Visible());
  EXPECT_EQ(Deck().SessionCorrect + Deck().SessionIncorrect, 0);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(Deck().CorrectToday[n] + Deck().IncorrectToday[n], 0);
}

TEST_F(StudyRun, AutoPilotRunsOnTimersAndRecordsNothing) {
  Open("STUDY.CWS", [] {
    Settings().AutoPilot = 1;
    Settings().AutoQTime = 2;
    Settings().AutoATime = 1;
  });
  Q().Timer1.Fire();
  Q().Timer1.Fire();
  EXPECT_TRUE(Q().Visible());
  Q().Timer1.Fire();  // third tick: over AutoQTime
  ASSERT_TRUE(A().Visible());
  EXPECT_TRUE(A().Image4.Visible());
  EXPECT_FALSE(A().Image2.Visible());
  EXPECT_FALSE(A().Image3.Visible());
  EXPECT_EQ(A().PTotal.Caption(), "");
  A().Timer1.Fire();
  EXPECT_TRUE(A().Visible());
  EXPECT_TRUE(A().Image4.Visible());
  A().Timer1.Fire();  // the picture blinks off, and the viewing time is over
  EXPECT_FALSE(A().Image4.Visible());
  EXPECT_FALSE(A().Visible());
  ASSERT_TRUE(Q().Visible());
  EXPECT_EQ(Deck().CurrentPair, 2);
  EXPECT_EQ(Deck().SessionCorrect + Deck().SessionIncorrect, 0);
  EXPECT_EQ(Deck().CorrectToday[1] + Deck().IncorrectToday[1], 0);
  // Stopping the auto-pilot on the answer window: the answer then waits for a button and is recorded.
  for (int i = 0; i < 3; ++i) Q().Timer1.Fire();
  ASSERT_TRUE(A().Visible());
  A().StopAutoPilot();
  EXPECT_EQ(Settings().AutoPilot, 0);
  for (int i = 0; i < 4; ++i) A().Timer1.Fire();
  EXPECT_TRUE(A().Visible());
  Click(A().BBNextQ);
  EXPECT_EQ(Deck().IncorrectToday[2], 1);
}

TEST_F(StudyRun, BrokenSidesAreNeverRecorded) {
  Open("BROKEN.CWS");
  // Pair 1: the question is fine, the answer side does not parse.
  ASSERT_TRUE(Q().Visible());
  Click(Q().BBDispAns);
  ASSERT_TRUE(A().Visible());
  EXPECT_EQ(Titles(), std::vector<std::string>{"Unidentified Tag Encountered"});
  EXPECT_EQ(Memo(A()), "");
  platform::test::ClearBoxes();
  Click(A().BBCorrect);
  EXPECT_EQ(Deck().SessionCorrect + Deck().SessionIncorrect, 0);
  EXPECT_EQ(Deck().CorrectToday[1], 0);
  // Pair 2: the question side does not parse; Cancel skips it.
  ASSERT_EQ(Deck().CurrentPair, 2);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Unidentified Tag Encountered", "Question Syntax Error"}));
  platform::test::ClearBoxes();
  platform::test::QueueAnswer(platform::ID_OK);
  platform::test::QueueAnswer(platform::ID_CANCEL);
  Q().Hide();  // show the pair again to answer its box with Cancel
  Q().Show();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Unidentified Tag Encountered", "Question Syntax Error"}));
  tk::testing::Pump();
  ASSERT_TRUE(Q().Visible());
  EXPECT_EQ(Deck().CurrentPair, 3);
  EXPECT_EQ(Memo(Q()), "Third question");
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(Deck().CorrectToday[n] + Deck().IncorrectToday[n], 0);
}

TEST_F(StudyRun, ParseFailureWithOkShowsNothingOfThePreviousPair) {
  Open("BROKEN.CWS");
  Click(Q().BBDispAns);
  Click(A().BBCorrect);
  ASSERT_EQ(Deck().CurrentPair, 2);
  EXPECT_TRUE(Q().DE.Visible());
  EXPECT_EQ(Memo(Q()), "");
  EXPECT_EQ(Step().StepParseFailed, 1);
  Click(Q().BBDispAns);
  Click(A().BBCorrect);  // pair 2's answer parses but the pair is not recorded
  EXPECT_EQ(Deck().CorrectToday[2], 0);
  EXPECT_EQ(Deck().CurrentPair, 3);
}

TEST_F(StudyRun, HintsCommentsListAndDisable) {
  Open("STUDY.CWS");
  Click(Q().SBHint);
  Click(Q().SBHint);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"This Is The Last Hint", "This Is The Last Hint"}));
  EXPECT_EQ(platform::test::Boxes()[0].text, "It lies in Africa");
  Click(Q().BBMC1);
  Click(A().BBNextQ);
  Click(Q().BBCheckFI);
  platform::test::ClearBoxes();
  EXPECT_TRUE(A().SBComment.Enabled());
  for (int i = 0; i < 3; ++i) Click(A().SBComment);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"There Are More Comments", "This Is The Last Comment",
                                                 "There Are More Comments"}));
  Click(A().BBAddToList1);
  EXPECT_EQ(Deck().ListState[2], 1);
  Click(A().BBDisable1);
  EXPECT_EQ(Deck().ListState[2], 3);
  platform::test::ClearBoxes();
  Deck().NotepadBusy = 1;
  Click(A().BBDisable1);
  EXPECT_EQ(Titles(), std::vector<std::string>{"Editor Open"});
  Deck().NotepadBusy = 0;
  EXPECT_EQ(Deck().ListState[2], 3);
}

// The keys act where the user acts, whatever was clicked before: at each show and after each
// button that keeps the window on screen, the focus goes back to the side's own control.
TEST_F(StudyRun, TheFocusGoesWhereTheUserActsWhateverWasClickedBefore) {
  using tk::testing::PressKey;
  auto focusOn = [](const tk::Control& c) { return GetFocus() == c.hwnd(); };
  Open("STUDY.CWS");
  // Pair 1, multiple choice: the first choice; a hint read by mouse gives the focus back.
  EXPECT_TRUE(focusOn(Q().BBMC1));
  Click(Q().SBHint);
  EXPECT_TRUE(focusOn(Q().BBMC1));
  PressKey(Q(), VK_RETURN);  // answers "1"
  ASSERT_TRUE(A().Visible());
  EXPECT_TRUE(focusOn(A().BBNextQ));
  for (tk::Button* b : {&A().SBComment, &A().BBAddToList1, &A().BBDisable1}) {
    Click(*b);
    EXPECT_TRUE(focusOn(A().BBNextQ)) << b->Caption();
  }
  PressKey(A(), VK_RETURN);
  // Pair 2, fill-in: the answer box; characters typed after a click into the text go there too.
  ASSERT_TRUE(Q().Visible());
  EXPECT_EQ(Deck().CurrentPair, 2);
  EXPECT_TRUE(focusOn(Q().EBFillIn));
  Click(Q().Memo1);
  for (int key : {'P', 'A', 'R', 'I', 'S'}) PressKey(Q(), key);
  EXPECT_EQ(Q().EBFillIn.Text(), "paris");
  EXPECT_EQ(Memo(Q()), "What is the capital of France?");
  PressKey(Q(), VK_RETURN);  // "Check My Answer"
  ASSERT_TRUE(A().Visible());
  EXPECT_EQ(A().Image3.Visible(), false) << "graded correct";
  // Enter after a click into the text: the default button, not a new line in the text.
  Click(A().Memo1);
  PressKey(A(), VK_RETURN);
  // Pair 3, plain: "Display The Answer", then "Correct" on the answer window.
  ASSERT_TRUE(Q().Visible());
  EXPECT_EQ(Deck().CurrentPair, 3);
  EXPECT_TRUE(focusOn(Q().BBDispAns));
  PressKey(Q(), VK_RETURN);
  ASSERT_TRUE(A().Visible());
  EXPECT_TRUE(focusOn(A().BBCorrect));
  Click(A().BBAddToList2);
  EXPECT_TRUE(focusOn(A().BBCorrect));
  PressKey(A(), VK_RETURN);
  ASSERT_TRUE(Q().Visible());
  EXPECT_EQ(Deck().CurrentPair, 4);
  EXPECT_EQ(Deck().CorrectToday[1], 1);
  EXPECT_EQ(Deck().CorrectToday[2], 1);
  EXPECT_EQ(Deck().CorrectToday[3], 1);
  EXPECT_EQ(Deck().IncorrectToday[1] + Deck().IncorrectToday[2] + Deck().IncorrectToday[3], 0);
}

TEST_F(StudyRun, DisablingTheLastEnabledPairIsRefused) {
  Open("STUDY.CWS");
  for (int n = 2; n <= 4; ++n) Deck().ListState[n] = 2;
  Click(Q().BBMC1);
  platform::test::ClearBoxes();
  Click(A().BBDisable1);
  // The check either refuses or re-enables; the pair stays enabled either way.
  EXPECT_TRUE(Deck().ListState[1] == 0 || Deck().ListState[1] == 1);
}

TEST_F(StudyRun, ResizeKeepsTheMinimumAndSplitsTheWidth) {
  WriteBmp(dir_ + "\\scene.bmp", 400, 300);
  Open("PICTURE.CWS");
  ASSERT_TRUE(Q().ScrollBox1.Visible() && Q().ScrollBox2.Visible());
  const int minW = Q().layout.minWidth, minH = Q().layout.minHeight;
  Q().SetBounds(Q().Left(), Q().Top(), 300, 200);
  EXPECT_EQ(Q().Width(), minW);
  EXPECT_EQ(Q().Height(), minH);
  // Text and picture: each box gets half of the change, the picture box follows the text box.
  const int text = Q().ScrollBox2.Width(), pic = Q().ScrollBox1.Width(), lw = Q().layout.layoutWidth;
  const int memo = Q().Memo1.Width(), box = Q().Image.DesignedWidth;
  Q().SetBounds(Q().Left(), Q().Top(), minW + 3, minH);
  EXPECT_EQ(Q().ScrollBox2.Width(), text + 1);
  EXPECT_EQ(Q().ScrollBox1.Width(), pic + 1);
  EXPECT_EQ(Q().Memo1.Width(), memo + 1);
  EXPECT_EQ(Q().Image.DesignedWidth, box + 1);
  EXPECT_EQ(Q().ScrollBox1.Left(), Q().ScrollBox2.Left() + Q().ScrollBox2.Width() + 8);
  EXPECT_EQ(Q().layout.layoutWidth, lw + 3);
  const int h = Q().ScrollBox2.Height(), designedH = Q().Image.DesignedHeight;
  Q().SetBounds(Q().Left(), Q().Top(), minW + 3, minH + 50);
  EXPECT_EQ(Q().ScrollBox2.Height(), h + 50);
  EXPECT_EQ(Q().ScrollBox1.Height(), h + 50);
  EXPECT_EQ(Q().Image.DesignedHeight, designedH + 50);
  // The picture is fitted again into the grown box.
  const study::Fit f = study::FitPicture(400, 300, Q().Image.DesignedWidth, Q().Image.DesignedHeight);
  EXPECT_EQ(Q().Image.Width(), f.dw);
  EXPECT_EQ(Q().Image.Height(), f.dh);
  // The geometry is kept for the deck when the window hides.
  Click(Q().BBDispAns);
  EXPECT_EQ(Settings().QWidth, minW + 3);
  EXPECT_EQ(Settings().QHeight, minH + 50);
  Click(A().BBCorrect);
  // Text only: the whole change goes to the text box.
  ASSERT_EQ(Deck().CurrentPair, 2);
  ASSERT_FALSE(Q().ScrollBox1.Visible());
  const int plain = Q().ScrollBox2.Width();
  Q().SetBounds(Q().Left(), Q().Top(), minW + 103, minH + 50);
  EXPECT_EQ(Q().ScrollBox2.Width(), plain + 100);
}

TEST_F(StudyRun, DeferredShowNeedsAnOpenDeck) {
  Open("STUDY.CWS");
  Click(Q().BBMC1);
  ASSERT_FALSE(Q().Visible());
  Q().FakeShow();
  EXPECT_FALSE(Q().Visible());  // shown when the message arrives, not at once
  tk::testing::Pump();
  EXPECT_TRUE(Q().Visible());
  Click(Q().BBMC1);
  Q().FakeShow();
  CloseDeck();
  tk::testing::Pump();
  EXPECT_FALSE(Q().Visible());
  EXPECT_FALSE(A().Visible());
}

TEST_F(StudyRun, RunFromTheEditorReturnsToItWithoutRecording) {
  int editorShown = 0;
  Open("STUDY.CWS");
  TestHost().onShowEditor = [&] { ++editorShown; };
  Deck().RunFromEditor = 1;
  EXPECT_FALSE(Q().Close());  // the study windows refuse to close while a pair runs from the editor
  EXPECT_TRUE(Q().Visible());
  Click(Q().BBMC1);
  Click(A().BBNextQ);
  EXPECT_EQ(editorShown, 1);
  EXPECT_EQ(Deck().RunFromEditor, 0);
  EXPECT_FALSE(Q().Visible());
  EXPECT_EQ(Deck().CorrectToday[1], 0);
  EXPECT_EQ(Deck().CurrentPair, 1);
  // In questions-only mode the answer goes straight back to the editor as well.
  Settings().QOnly = 1;
  Deck().RunFromEditor = 1;
  Q().Show();
  Click(Q().BBMC2);
  EXPECT_EQ(editorShown, 2);
  EXPECT_EQ(Deck().RunFromEditor, 0);
  EXPECT_FALSE(Q().Visible());
}

TEST_F(StudyRun, MediaThatCannotBePlayedIsReported) {
  // A short tone: 8-bit mono PCM.
  std::string wav = "RIFF....WAVEfmt ";
  const char fmt[16] = {1, 0, 1, 0, 0x40, 0x1f, 0, 0, 0x40, 0x1f, 0, 0, 1, 0, 8, 0};
  wav += std::string("\x10\0\0\0", 4) + std::string(fmt, 16) + "data" + std::string("\x40\x1f\0\0", 4);
  for (int i = 0; i < 8000; ++i) wav += char(128 + ((i / 10) % 2 ? 40 : -40));
  ASSERT_TRUE(platform::WriteFileAtomic(dir_ + "\\tone.wav", wav));
  WriteBmp(dir_ + "\\scene.bmp", 40, 30);
  Open("PICTURE.CWS");
  for (int step = 0; step < 2; ++step) {
    Click(Q().BBDispAns);
    Click(A().BBCorrect);
  }
  ASSERT_EQ(Deck().CurrentPair, 3);
  ASSERT_TRUE(Q().Visible());
  EXPECT_EQ(Memo(Q()), "Listen to the tone");
  const std::string cantPlay = "Can't Play Multi-Media File";
  if (Q().MP1.IsOpen()) {
    // A machine with a sound device plays it, with pause and stop enabled.
    EXPECT_TRUE(platform::test::Boxes().empty()) << Titles().front();
    EXPECT_EQ(Q().MP1.EnabledButtons(), TMediaPlayer::btPause | TMediaPlayer::btStop);
  } else {
    // Without one, the user is told why there is no sound.
    ASSERT_EQ(Titles(), std::vector<std::string>{cantPlay});
    EXPECT_NE(platform::test::Boxes()[0].text.find("Doesn't Know How To Play The File "), std::string::npos);
  }
  Click(Q().BBDispAns);
  EXPECT_FALSE(Q().MP1.IsOpen());
  Click(A().BBCorrect);

  // A damaged file cannot be played anywhere: the box names the file, and the show goes on.
  ASSERT_TRUE(platform::WriteFileAtomic(dir_ + "\\tone.wav", "RIFF not really a wave file"));
  platform::test::ClearBoxes();
  ASSERT_EQ(Deck().CurrentPair, 1);
  for (int step = 0; step < 2; ++step) {
    Click(Q().BBDispAns);
    Click(A().BBCorrect);
  }
  ASSERT_EQ(Deck().CurrentPair, 3);
  ASSERT_EQ(Titles(), std::vector<std::string>{cantPlay});
  EXPECT_EQ(platform::test::Boxes()[0].text, study::CantPlayText(Q().MP1.FileName));
  EXPECT_NE(Q().MP1.FileName.find("tone.wav"), std::string::npos);
  EXPECT_TRUE(Q().Visible());
  EXPECT_EQ(Memo(Q()), "Listen to the tone");
  EXPECT_EQ(Q().MP1.EnabledButtons(), 0);
  EXPECT_TRUE(tk::testing::LooksRight(Q()));
}

TEST_F(StudyRun, PictureFoundInGraphicsFolderAndShownFullScreen) {
  ASSERT_TRUE(platform::MakeDirectory(dir_ + "\\gfx"));
  WriteBmp(dir_ + "\\gfx\\scene.bmp", 400, 300);
  Open("PICTURE.CWS", [this] { Settings().GraphicsDIR = dir_ + "\\gfx\\"; });
  ASSERT_TRUE(Q().Visible());
  EXPECT_TRUE(platform::test::Boxes().empty()) << Titles().front();
  EXPECT_TRUE(Q().ScrollBox1.Visible());
  EXPECT_TRUE(Q().Image.Visible());
  EXPECT_EQ(Q().Image.FullPicture.Width(), 400);
  const study::Fit f = study::FitPicture(400, 300, Q().Image.DesignedWidth, Q().Image.DesignedHeight);
  EXPECT_EQ(Q().Image.Width(), f.dw);
  EXPECT_EQ(Q().Image.Height(), f.dh);
  EXPECT_EQ(Q().Image.Left(), Q().Image.DesignedLeft + f.ox);
  // A click opens the full-screen view with the same picture; a click there closes it.
  tk::testing::WhileModal([] {
    EXPECT_TRUE(FullSlide->Visible());
    EXPECT_TRUE(tk::testing::LooksRight(*FullSlide));
    Click(FullSlide->image);
  });
  Click(Q().Image);
  EXPECT_FALSE(FullSlide->Visible());
  EXPECT_EQ(FullSlide->image.get_filename(), Q().Image.get_filename());
  const study::Fit full = study::FitPicture(400, 300, tk::Screen::WidthPixels(), tk::Screen::HeightPixels());
  EXPECT_EQ(FullSlide->image.Width(), full.dw);
  EXPECT_EQ(FullSlide->image.Height(), full.dh);
  // The answer side is picture only: the text box goes.
  Click(Q().BBDispAns);
  ASSERT_TRUE(A().Visible());
  EXPECT_FALSE(A().ScrollBox2.Visible());
  EXPECT_TRUE(A().Image.Visible());
  EXPECT_EQ(A().ScrollBox1.Left(), 4);
}

TEST_F(StudyRun, PictureThatIsNotABitmapIsReportedAndTheShowGoesOn) {
  ASSERT_TRUE(platform::WriteFileAtomic(dir_ + "\\scene.bmp", "not a bitmap"));
  Open("PICTURE.CWS");
  ASSERT_TRUE(Q().Visible());
  EXPECT_EQ(platform::test::Boxes().size(), 1u);
  EXPECT_EQ(Memo(Q()), "A picture beside the text");
  EXPECT_TRUE(Q().DE.Visible());
}

// The bottom panels stand at the bottom edge, full width, at their own height, whether they are
// shown or not; exactly the expected one is shown.
void ExpectBottomPanels(const TStudyFrame& f, std::initializer_list<std::pair<const tk::Panel*, int>> panels,
                        const tk::Panel& shown) {
  for (const auto& [panel, height] : panels) {
    SCOPED_TRACE(panel == &shown ? "the shown panel" : "a hidden panel");
    EXPECT_EQ(panel->Visible(), panel == &shown);
    EXPECT_EQ(panel->Left(), 0);
    EXPECT_EQ(panel->Width(), f.ClientWidth());
    EXPECT_EQ(panel->Height(), height);
    EXPECT_EQ(panel->Top(), f.ClientHeight() - height);
  }
}

TEST_F(StudyRun, BothWindowsAreLaidOutForEveryKindOfPairAtEverySize) {
  WriteBmp(dir_ + "\\scene.bmp", 400, 300);
  struct Size { const char* name; int width, height; };
  // The built-in size, anything smaller (held at the minimum), and stored larger sizes.
  const Size sizes[] = {{"built-in", 610, 376}, {"minimum", 200, 150}, {"stored larger", 674, 420},
                        {"stored large", 900, 650}};
  for (const bool questionsOnly : {false, true}) {
    for (const Size& size : sizes) {
      SCOPED_TRACE(std::string(size.name) + (questionsOnly ? ", questions only" : ""));
      platform::RemoveFile(dir_ + "\\LAYOUT.CWD");  // a fresh history for every run
      Open("LAYOUT.CWS", [&] {
        Deck().SessionCorrect = Deck().SessionIncorrect = 0;
        Settings().QWidth = Settings().AWidth = size.width;
        Settings().QHeight = Settings().AHeight = size.height;
        Settings().QOnly = questionsOnly ? 1 : 0;
      });
      for (int step = 1; step <= 7; ++step) {
        SCOPED_TRACE("pair " + std::to_string(Deck().CurrentPair));
        ASSERT_TRUE(Q().Visible());
        ASSERT_EQ(Deck().CurrentPair, step);
        EXPECT_GE(Q().Width(), Q().layout.minWidth);
        EXPECT_GE(Q().Height(), Q().layout.minHeight);
        EXPECT_TRUE(tk::testing::LooksRight(Q()));
        const bool choice = step <= 2, fillIn = step == 3 || step == 4;
        const tk::Panel& qPanel = choice ? Q().MC : fillIn ? Q().FI : Q().DE;
        ExpectBottomPanels(Q(), {{&Q().MC, 70}, {&Q().FI, 70}, {&Q().DE, 70}}, qPanel);
        // Answered through the buttons and the answer box, as a user would.
        if (choice) {
          ASSERT_TRUE(Click(step == 1 ? Q().BBMC6 : Q().BBMC1));
        } else if (fillIn) {
          ASSERT_TRUE(tk::testing::TypeText(Q().EBFillIn, step == 3 ? "four" : "Blue"));
          ASSERT_TRUE(Click(Q().BBCheckFI));
        } else {
          ASSERT_TRUE(Click(Q().BBDispAns));
        }
        if (questionsOnly) {
          EXPECT_FALSE(A().Visible());
          continue;
        }
        ASSERT_TRUE(A().Visible());
        EXPECT_TRUE(tk::testing::LooksRight(A()));
        const bool graded = choice || fillIn;
        ExpectBottomPanels(A(), {{&A().MC, 71}, {&A().DE, 69}}, graded ? A().MC : A().DE);
        if (graded) {
          EXPECT_TRUE(A().GradeOnScreen());
          EXPECT_TRUE(A().Image2.Visible());
          ASSERT_TRUE(Click(A().BBNextQ));
        } else {
          ASSERT_TRUE(Click(A().BBCorrect));
        }
      }
      ASSERT_TRUE(Q().Visible());
      if (!questionsOnly) {
        EXPECT_EQ(Deck().SessionCorrect, 7);
        for (int n = 1; n <= 7; ++n) EXPECT_EQ(Deck().CorrectToday[n], 1) << "pair " << n;
      }
      CloseDeck();
    }
  }
}

TEST_F(StudyRun, PanelsFollowAResizeWhileTheyAreHidden) {
  Open("LAYOUT.CWS");
  ASSERT_TRUE(Q().MC.Visible());
  // The user makes the window larger while the multiple-choice panel shows.
  Q().SetBounds(Q().Left(), Q().Top(), 800, 560);
  ExpectBottomPanels(Q(), {{&Q().MC, 70}, {&Q().FI, 70}, {&Q().DE, 70}}, Q().MC);
  Click(Q().BBMC6);
  Click(A().BBNextQ);
  Click(Q().BBMC1);
  Click(A().BBNextQ);
  // The fill-in panel was hidden during the resize: it shows where it belongs, and the answer box
  // takes the typing.
  ASSERT_EQ(Deck().CurrentPair, 3);
  EXPECT_EQ(Q().Width(), 800);
  ExpectBottomPanels(Q(), {{&Q().MC, 70}, {&Q().FI, 70}, {&Q().DE, 70}}, Q().FI);
  EXPECT_TRUE(tk::testing::LooksRight(Q()));
  ASSERT_TRUE(tk::testing::TypeText(Q().EBFillIn, "4\r"));  // Enter checks the answer
  ASSERT_TRUE(A().Visible());
  EXPECT_EQ(Step().UserAnswer, "4");
  EXPECT_TRUE(A().GradeOnScreen());
}

TEST_F(StudyRun, AStoredPlaceOffTheScreenIsMovedOntoIt) {
  const int screenW = tk::Screen::WidthPixels();
  Open("STUDY.CWS", [&] {
    Settings().QLeft = screenW + 500;  // saved on a larger screen
    Settings().QTop = 40;
    Settings().QWidth = 674;
    Settings().QHeight = 420;
    Settings().ALeft = 20;  // on the screen: exactly as stored
    Settings().ATop = 30;
  });
  ASSERT_TRUE(Q().Visible());
  EXPECT_LE(Q().Left() + Q().Width(), screenW);
  EXPECT_GE(Q().Left(), 0);
  EXPECT_EQ(Q().Top(), 40);
  EXPECT_EQ(Q().Width(), 674);
  EXPECT_EQ(Q().Height(), 420);
  Click(Q().BBMC1);
  ASSERT_TRUE(A().Visible());
  EXPECT_EQ(A().Left(), 20);
  EXPECT_EQ(A().Top(), 30);
  // The place the window had is what the deck keeps.
  Click(A().BBNextQ);
  EXPECT_EQ(Settings().QLeft, Q().Left());
  ASSERT_LT(Settings().QLeft, screenW);
}

TEST(PictureViewer, FitsReloadsOnlyOnNewNamesAndSpringsBack) {
  CreateStudyWindows(TestHost());
  const std::string dir = platform::FullPath("viewer_pics");
  platform::MakeDirectory(dir);
  WriteBmp(dir + "\\a.bmp", 400, 300);
  TFBmpview& v = *FBmpview;
  v.ShowBitmapFile(dir + "\\a.bmp");
  // The whole picture shows: its box fills the scroll box, which fills the window.
  EXPECT_EQ(v.ScrollBox1.Width(), v.ClientWidth() - 10);
  EXPECT_EQ(v.ScrollBox1.Height(), v.ClientHeight() - 10);
  const int boxW = v.ScrollBox1.Width() - 19, boxH = v.ScrollBox1.Height() - 18;
  EXPECT_EQ(v.image.DesignedWidth, boxW);
  const study::Fit f = study::FitPicture(400, 300, boxW, boxH);
  EXPECT_EQ(v.image.Width(), f.dw);
  EXPECT_EQ(v.image.Height(), f.dh);
  EXPECT_EQ(v.image.Top(), 9 + f.oy);
  EXPECT_TRUE(tk::testing::LooksRight(v));
  // The same name is not read again, even when the file changed.
  WriteBmp(dir + "\\a.bmp", 100, 50);
  v.ShowBitmapFile(dir + "\\a.bmp");
  EXPECT_EQ(v.image.FullPicture.Width(), 400);
  // ReDraw without a file does nothing; a failed load keeps the picture and its name.
  {
    TSimage empty(v, 0, 0, 10, 10);
    const bool wasVisible = empty.Visible();
    empty.ReDraw();
    EXPECT_EQ(empty.Visible(), wasVisible);
    EXPECT_EQ(empty.Width(), 10);
  }
  EXPECT_THROW(v.image.ChangeFromFile(dir + "\\missing.bmp"), tk::LoadError);
  EXPECT_EQ(v.image.get_filename(), dir + "\\a.bmp");
  EXPECT_EQ(platform::WaitCursorDepth(), 0);
  // Smaller than 377 springs back; wider by 100 refits into a wider box.
  v.Show();
  v.SetBounds(v.Left(), v.Top(), 300, 377);
  EXPECT_EQ(v.Width(), 377);
  const int sw = v.ScrollBox1.Width();
  v.SetBounds(v.Left(), v.Top(), 477, 377);
  EXPECT_EQ(v.ScrollBox1.Width(), sw + 100);
  EXPECT_EQ(v.image.DesignedWidth, boxW + 100);
  const study::Fit wide = study::FitPicture(400, 300, boxW + 100, boxH);
  EXPECT_EQ(v.image.Width(), wide.dw);
  EXPECT_TRUE(tk::testing::LooksRight(v)) << "widened";
  v.Hide();
  platform::RemoveFile(dir + "\\a.bmp");
  platform::RemoveFolder(dir);
}

}  // namespace

namespace {

// Both study windows share the keyboard's context-menu rule: Shift+F10 and the Menu key open the
// menu the right button opens (Options, Edit, Insert), at the side's own control or in the text.
TEST_F(StudyRun, TheKeyboardOpensTheContextMenuOfBothStudyWindows) {
  Open("STUDY.CWS");
  int opened = 0;
  for (TStudyFrame* w : {static_cast<TStudyFrame*>(FQuestion), static_cast<TStudyFrame*>(FAnswer)})
    w->PopupMenu1.OnPopup = [&opened, w] {
      ++opened;
      PostMessageA(w->hwnd(), WM_KEYDOWN, VK_ESCAPE, 0);  // the menu's own loop closes it again
    };
  struct Case {
    const char* where;
    bool question;
    bool inText;
  } cases[] = {{"question window, its choice", true, false},
               {"question window, its text", true, true},
               {"answer window, its button", false, false},
               {"answer window, its text", false, true}};
  for (const Case& c : cases)
    for (int key : {VK_F10, VK_APPS}) {
      SCOPED_TRACE(std::string(c.where) + (key == VK_F10 ? ", Shift+F10" : ", the Menu key"));
      if (!c.question && !A().Visible()) tk::testing::Click(Q().BBMC1);
      TStudyFrame& w = c.question ? static_cast<TStudyFrame&>(Q()) : static_cast<TStudyFrame&>(A());
      ASSERT_TRUE(w.Visible());
      if (c.inText) w.Memo1.SetFocus();
      opened = 0;
      ASSERT_TRUE(tk::testing::PressKey(w, key, key == VK_F10 ? tk::ssShift : 0));
      tk::testing::Pump();
      EXPECT_EQ(opened, 1);
    }
  EXPECT_TRUE(Titles().empty());
}

// Ctrl+H runs the hint (comment) button's action also where the button is disabled: a side
// without hints shows nothing, never an empty box titled as the last hint.
TEST_F(StudyRun, TheHintActionOnASideWithoutHintsShowsNoBox) {
  Open("STUDY.CWS");
  // Pair 3, without hints or comments, shown as a new question.
  Deck().SessionActive = 0;
  Q().Hide();
  Deck().SessionActive = 1;
  Deck().CurrentPair = 3;
  Q().Show();
  ASSERT_TRUE(Q().Visible());
  ASSERT_FALSE(Q().SBHint.Enabled());
  platform::test::ClearBoxes();
  Q().SBHintClick();
  Q().SBHintClick();
  EXPECT_TRUE(Titles().empty());
  tk::testing::PressKey(Q(), VK_RETURN);
  ASSERT_TRUE(A().Visible());
  A().SBCommentClick();
  EXPECT_TRUE(Titles().empty());
}

}  // namespace
