// In-process tests of the program under Wine: the main window with the four long-lived windows,
// driven through its menu as a user would; message boxes are answered through the platform seam.
#include "app_fixture.h"

#include <commctrl.h>

#include <functional>

#include "answer.h"
#include "deck/deck_files.h"
#include "deck/markup.h"
#include "editor_form.h"
#include "mode_dialogs.h"
#include "options_dialog.h"
#include "engine/recording.h"
#include "program.h"
#include "question.h"
#include "study/study_logic.h"
#include "viewers.h"

namespace apptest {
namespace {

using tk::testing::ClickMenu;
using tk::testing::Click;

// History lines of a data file, in file order.
std::vector<std::string> HistoryLinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    if (line.compare(0, 3, "Q&A") == 0) lines.push_back(line);
    pos = text.find_first_not_of("\r\n", end);
    if (pos == std::string::npos) break;
  }
  return lines;
}

// The answer side of the current pair as parsed, leaving the parse state of the side on show as it is.
cw::TDisplayRecord AnswerSide() {
  const cw::TDisplayRecord shown = cw::Side().DisplayRecord;
  const auto noText = cw::Side().NoText, noPicture = cw::Side().NoPicture;
  EXPECT_TRUE(cw::ParsePairSide("A", cw::Deck().CurrentPair));
  const cw::TDisplayRecord side = cw::Side().DisplayRecord;
  cw::Side().DisplayRecord = shown;
  cw::Side().NoText = noText;
  cw::Side().NoPicture = noPicture;
  return side;
}

// How the answer window grades answer for the current pair (by the deck's own answer key).
bool GradedRight(const std::string& answer) {
  const cw::TDisplayRecord side = AnswerSide();
  const std::string key = cw::study::GradingKey(
      side.AnswerKey, cw::SideText(cw::PairText(cw::Deck().CurrentPair), false, cw::Deck().CurrentPair));
  return cw::study::GradeAnswer(side, key, answer, false, cw::Settings().CheckCase != 0).correct;
}

// Answers the question on show in the question window and grades it right or wrong, whatever
// kind of pair it is: a multiple-choice pair through the choice button that grades so, a fill-in
// pair through an accepted (or a made-up) answer, a self-graded pair through the display-answer
// button and the grade buttons of the answer window; then goes on to the next question.
void AnswerAndGrade(bool right) {
  cw::TFQuestion& q = *cw::FQuestion;
  cw::TFAnswer& a = *cw::FAnswer;
  ASSERT_TRUE(tk::testing::IsShowing(q));
  ASSERT_EQ(cw::Deck().SidesSwapped, 0);
  if (q.MC.Visible()) {
    struct Choice { tk::Button* button; const char* answer; };
    const Choice choices[] = {{&q.BBMC1, "1"}, {&q.BBMC2, "2"}, {&q.BBMC3, "3"}, {&q.BBMC4, "4"},
                              {&q.BBMC5, "5"}, {&q.BBMC6, "6"}, {&q.BBMCAll, "A"}, {&q.BBMCNone, "N"}};
    const Choice* pick = nullptr;
    for (const Choice& c : choices)
      if (!pick && c.button->Visible() && GradedRight(c.answer) == right) pick = &c;
    ASSERT_NE(pick, nullptr) << "pair " << cw::Deck().CurrentPair;
    ASSERT_TRUE(Click(*pick->button));
  } else if (q.FI.Visible()) {
    std::string typed = "no such answer";
    if (right) {
      typed.clear();
      for (const std::string& accepted : AnswerSide().ChoiceOrAnswer)
        if (typed.empty() && !accepted.empty() && GradedRight(accepted)) typed = accepted;
      ASSERT_FALSE(typed.empty()) << "pair " << cw::Deck().CurrentPair;
    }
    ASSERT_EQ(GradedRight(typed), right);
    q.EBFillIn.SetText(typed);
    ASSERT_TRUE(Click(q.BBCheckFI));
  } else {
    ASSERT_TRUE(q.DE.Visible());
    ASSERT_TRUE(Click(q.BBDispAns));
  }
  ASSERT_TRUE(tk::testing::IsShowing(a));
  if (a.DE.Visible()) {
    ASSERT_TRUE(Click(right ? a.BBCorrect : a.BBIncorrect));
  } else {
    EXPECT_EQ(a.GradeOnScreen(), right);
    ASSERT_TRUE(Click(a.BBNextQ));
  }
}

TEST_F(AppTest, SecondStartHandsOverToTheRunningCopyAndEnds) {
  Start();
  ASSERT_EQ(main_->Caption(), "Cardwise32 v4.0");
  EXPECT_TRUE(cw::HandOverToRunningCopy());
  EXPECT_EQ(cw::RunningWindow, main_->hwnd());
  // A minimised running copy is restored.
  ShowWindow(main_->hwnd(), SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(main_->hwnd()));
  EXPECT_TRUE(cw::HandOverToRunningCopy());
  EXPECT_FALSE(IsIconic(main_->hwnd()));
  // The whole program block ends at once: no deck of its command line is opened or listed.
  std::string before = ReadFile(Prog("CARDWISE.INI"));
  EXPECT_EQ(cw::ProgramBlock({Prog("cardwise.exe"), Decks("GEO.CWS")}), 0);
  EXPECT_EQ(cw::Deck().SessionActive, 0);
  EXPECT_EQ(ReadFile(Prog("CARDWISE.INI")), before);
  EXPECT_FALSE(platform::FileExists(Decks("GEO.CWD")));
}

TEST_F(AppTest, FirstStartWritesDefaultsAndShowsTheWindowThere) {
  Start();
  EXPECT_EQ(Ini("MainLeft"), "10");
  EXPECT_EQ(Ini("MainWidth"), "535");
  EXPECT_EQ(Ini("StartDIR"), "");
  EXPECT_EQ(Ini("AutoResetPage"), "1");
  EXPECT_EQ(main_->Left(), 10);
  EXPECT_EQ(main_->Top(), 10);
  EXPECT_EQ(main_->Width(), 535);
  EXPECT_EQ(main_->Height(), 240);
  EXPECT_EQ(cw::Deck().Today, 20261214);
  EXPECT_TRUE(main_->RunQuickDemo1.Visible());
  EXPECT_FALSE(main_->FileExitQA.Enabled());
  EXPECT_FALSE(main_->Edit1.Enabled());
  EXPECT_FALSE(main_->UsedFile1.Visible());
  for (tk::Form* f : std::initializer_list<tk::Form*>{cw::FullSlide, cw::FQuestion, cw::FAnswer, cw::FBmpview}) {
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(Shown(f));
  }
}

TEST_F(AppTest, DemoItemHiddenWithoutTheSampleDeck) {
  platform::RemoveFile(Prog("EXAMPLES\\CRDWSE40.CWS"));
  Start();
  EXPECT_FALSE(main_->RunQuickDemo1.Visible());
}

TEST_F(AppTest, CommandLineDeckStudiesAndCloseWritesHistoryAndSettings) {
  Start({"/h", Decks("GEO.CWS")});
  EXPECT_EQ(cw::Deck().PromotionsBlocked, 1);
  ASSERT_EQ(cw::Deck().SessionActive, 1) << ::testing::PrintToString(BoxTitles());
  EXPECT_EQ(cw::Deck().PairCount, 24);
  EXPECT_TRUE(main_->FileExitQA.Enabled());
  EXPECT_TRUE(main_->Edit1.Enabled());
  EXPECT_TRUE(main_->DialogItem("Options1")->Enabled());
  EXPECT_EQ(cw::Program().RecentFiles[0], Decks("GEO.CWS"));
  EXPECT_TRUE(main_->UsedFile1.Visible());
  // The first question comes up from the message loop.
  tk::Form* q = cw::FQuestion;
  EXPECT_TRUE(Shown(q));
  EXPECT_EQ(cw::FQuestion->Caption().find("Question - "), 0u);
  EXPECT_EQ(cw::FQuestion->PQNumber.Caption(), std::to_string(cw::Deck().CurrentPair));
  int32_t first = cw::Deck().CurrentPair;
  AnswerAndGrade(true);
  EXPECT_TRUE(Shown(q));
  EXPECT_FALSE(Shown(cw::FAnswer));
  EXPECT_EQ(cw::Deck().CorrectToday[size_t(first)], 1);

  ClickMenu(main_->FileExitQA);
  EXPECT_EQ(cw::Deck().SessionActive, 0);
  EXPECT_FALSE(Shown(q));
  EXPECT_FALSE(main_->FileExitQA.Enabled());
  std::string data = ReadFile(Decks("GEO.CWD"));
  EXPECT_EQ(platform::ProfileString("CARDWISE", "LastDayUsed", "", Decks("GEO.CWD")), "20261214");
  EXPECT_NE(platform::ProfileString("CARDWISE", "NumSeconds", "<none>", Decks("GEO.CWD")), "<none>");
  std::vector<std::string> lines = HistoryLinesOf(data);
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[0].substr(0, 5), "Q&A1=");
  EXPECT_EQ(lines[size_t(first - 1)], "Q&A" + std::to_string(first) + "=20261214 1    1 0 0000");
  // The settings come before the history.
  EXPECT_LT(data.find("NumSeconds"), data.find("Q&A1="));
}

TEST_F(AppTest, StudyWindowsRunTheDeckAndReachTheMainWindowsCommands) {
  Start({Decks("GEO.CWS")});
  ASSERT_EQ(cw::Deck().SessionActive, 1) << ::testing::PrintToString(BoxTitles());
  // Several steps, graded right and wrong in turn; each pair's history is written on close.
  std::vector<int32_t> asked;
  for (int step = 0; step < 6; ++step) {
    asked.push_back(cw::Deck().CurrentPair);
    AnswerAndGrade(step % 2 == 0);
    ASSERT_FALSE(HasFatalFailure()) << "step " << step;
  }
  EXPECT_EQ(cw::Deck().SessionCorrect, 3);
  EXPECT_EQ(cw::Deck().SessionIncorrect, 3);
  std::vector<std::string> expected;
  for (int32_t n : asked) expected.push_back(cw::HistoryLine(n));

  // The study windows' Notepad command is the main window's (Ctrl+T) on the deck.
  platform::test::ClearBoxes();
  cw::CardwiseHost& host = *main_;
  host.EditDeckInNotepad();
  EXPECT_EQ(BoxTitles(), std::vector<std::string>{"Editor Warning"});
  EXPECT_NE(ReadFile(notepadLog_).find("NOTEPAD.EXE \"" + Decks("GEO.CWS") + "\""), std::string::npos);
  EXPECT_EQ(cw::Deck().SessionActive, 1);
  // Their "Options" opens the options dialog; cancelled, the question window is back with its timer.
  platform::test::ClearBoxes();
  std::string opened;
  tk::testing::WhileModal([&] {
    tk::Form* options = tk::Application::ModalForm();
    ASSERT_NE(options, nullptr);
    opened = options->Caption();
    tk::testing::PressKey(*options, VK_ESCAPE);
  });
  ClickMenu(cw::FQuestion->RealOptions);
  tk::testing::Pump();
  EXPECT_EQ(opened, "Cardwise Options");
  EXPECT_TRUE(Shown(cw::FQuestion));
  EXPECT_TRUE(cw::FQuestion->Timer1.Enabled());
  EXPECT_TRUE(platform::test::Boxes().empty());
  EXPECT_EQ(cw::Deck().SessionActive, 1);
  // Their "Edit Current Q&A Pair" opens the pair editor in the question window's place; closing it
  // brings the question window back on the same pair.
  const int32_t pair = cw::Deck().CurrentPair;
  ClickMenu(cw::FQuestion->EditCurrentPair);
  ASSERT_TRUE(Shown(cw::FEditor));
  EXPECT_FALSE(Shown(cw::FQuestion));
  EXPECT_EQ(cw::Deck().CurrentPair, pair);
  Click(cw::FEditor->BBClose);
  tk::testing::Pump();
  EXPECT_TRUE(platform::test::Boxes().empty());

  // The question window's close box closes the deck as "Exit This Q&A File" does.
  ASSERT_TRUE(Shown(cw::FQuestion));
  cw::FQuestion->Close();
  tk::testing::Pump();
  EXPECT_EQ(cw::Deck().SessionActive, 0);
  EXPECT_FALSE(main_->FileExitQA.Enabled());
  EXPECT_FALSE(Shown(cw::FQuestion) || Shown(cw::FAnswer) || Shown(cw::FullSlide));
  std::vector<std::string> lines = HistoryLinesOf(ReadFile(Decks("GEO.CWD")));
  ASSERT_EQ(lines.size(), 24u);
  for (size_t i = 0; i < asked.size(); ++i) EXPECT_EQ(lines[size_t(asked[i] - 1)], expected[i]) << asked[i];
  EXPECT_EQ(platform::ProfileString("CARDWISE", "LastDayUsed", "", Decks("GEO.CWD")), "20261214");
}

// The question window's time runs on while a hint is open, and a time-out hides the question
// behind the box: the answer window comes up behind it, takes no input while the box is open and
// has the keys, on its own default button, once the box is answered. (A box takes the activation
// while it is open and gives it up when it goes, while the program's windows are held.)
TEST_F(AppTest, ATimeOutUnderAHintShowsTheAnswerBehindTheBoxWithTheKeysAfterIt) {
  Start({Decks("GEO.CWS")});
  ASSERT_EQ(cw::Deck().SessionActive, 1) << ::testing::PrintToString(BoxTitles());
  for (int step = 0; step < 30 && cw::Deck().CurrentPair != 3; ++step) {
    AnswerAndGrade(true);
    ASSERT_FALSE(HasFatalFailure());
  }
  ASSERT_EQ(cw::Deck().CurrentPair, 3);  // a fill-in question with hints
  cw::Settings().UseTimer = 1;
  cw::Settings().NumSeconds = 1;
  cw::TFQuestion& q = *cw::FQuestion;
  cw::TFAnswer& a = *cw::FAnswer;
  ASSERT_TRUE(q.SBHint.Enabled());
  bool answerShown = false, answerHeld = false, boxInFront = false;
  platform::test::ClearBoxes();
  platform::test::WhileNextBoxOpen([&] {
    tk::Form box;
    box.SetCaption("the hint");
    box.Show();
    SetActiveWindow(box.hwnd());
    for (int tick = 0; tick < 3; ++tick) tk::testing::FireTimer(q.Timer1);
    answerShown = Shown(&a);
    answerHeld = !IsWindowEnabled(a.hwnd());
    boxInFront = GetActiveWindow() == box.hwnd();
    for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) {
      if (h == a.hwnd()) boxInFront = false;
      if (h == box.hwnd() || h == a.hwnd()) break;
    }
  });
  ASSERT_TRUE(Click(q.SBHint));
  tk::testing::Pump();
  EXPECT_EQ(BoxTitles(), std::vector<std::string>{"There Are More Hints"});
  EXPECT_TRUE(answerShown);
  EXPECT_TRUE(answerHeld);
  EXPECT_TRUE(boxInFront) << "the answer window came up in front of the open box";
  ASSERT_TRUE(Shown(&a));
  EXPECT_FALSE(Shown(&q));
  EXPECT_EQ(GetActiveWindow(), a.hwnd());
  EXPECT_EQ(GetFocus(), a.BBNextQ.hwnd());
}

// What the main window's menus show, menu by menu: each entry's text (with its shortcut after a
// tab), "-" for a separator, and " (off)" after an entry that cannot be used.
std::vector<std::string> ShownMenus(HMENU bar) {
  std::vector<std::string> shown;
  auto entry = [](HMENU menu, int i) {
    char text[256] = {};
    GetMenuStringA(menu, UINT(i), text, sizeof text, MF_BYPOSITION);
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    GetMenuItemInfoA(menu, UINT(i), TRUE, &info);
    if (info.fType & MFT_SEPARATOR) return std::string("-");
    return std::string(text) + (info.fState & MFS_GRAYED ? " (off)" : "");
  };
  for (int m = 0; m < GetMenuItemCount(bar); ++m) {
    shown.push_back("[" + entry(bar, m) + "]");
    if (HMENU sub = GetSubMenu(bar, m))
      for (int i = 0; i < GetMenuItemCount(sub); ++i) shown.push_back(entry(sub, i));
  }
  return shown;
}

// Whether every entry of expected is shown, in that order (the menus may hold more entries).
::testing::AssertionResult ShowsInOrder(const std::vector<std::string>& shown, const std::vector<std::string>& expected) {
  size_t next = 0;
  for (const std::string& s : shown)
    if (next < expected.size() && s == expected[next]) ++next;
  if (next == expected.size()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << expected[next] << "\" missing or out of place in "
                                       << ::testing::PrintToString(shown);
}

// The menus as the program has always shown them, without a deck and with one: the entries, their
// order, their shortcuts and which can be used.
TEST_F(AppTest, TheMenusShowTheirCommandsInOrderWithAndWithoutADeck) {
  Start();
  const HMENU bar = GetMenu(main_->hwnd());
  auto menus = [](bool deck) {
    const std::string off = deck ? "" : " (off)";
    return std::vector<std::string>{
        "[&File]", "&New...", "&Open...\tCtrl+O", "Save &As..." + off, "-", "&File Statistics" + off, "-",
        "&Print Test Card" + off, "Print &Deck" + off, "-", "Exit This &Q&&A File\tCtrl+Q" + off, "E&xit", "-",
        "[&Edit" + off + "]", "Copy &Question To Clipboard", "Copy &Answer To Clipboard",
        "Copy &Both Question && Answer To Clipboard", "-",
        "&Open Current Q&&A File In Cardwise Editor...\tCtrl+E", "Open Current Q&&A File In &NotePad...\tCtrl+T",
        "-", "&Edit Current Q&&A Pair...\tCtrl+A", "-", "&Insert New Q&&A Pair...\tCtrl+I",
        "[&Options" + off + "]", "[&Demo]", "[&Help  ]", "&Contents\tF1", "&How To Use Help", "-", "&About..."};
  };
  EXPECT_TRUE(ShowsInOrder(ShownMenus(bar), menus(false)));
  ClickMenu(main_->RunQuickDemo1);
  ASSERT_EQ(cw::Deck().SessionActive, 1);
  EXPECT_TRUE(ShowsInOrder(ShownMenus(bar), menus(true)));
  ClickMenu(main_->FileExitQA);
  EXPECT_TRUE(ShowsInOrder(ShownMenus(bar), menus(false))) << "after the close";
}

TEST_F(AppTest, MainWindowAndAboutBoxLookRightWithAndWithoutADeck) {
  Start();
  EXPECT_TRUE(tk::testing::LooksRight(*main_)) << "without a deck";
  tk::testing::WhileModal([] {
    tk::Form* about = tk::Application::ModalForm();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->Caption(), "About Cardwise");
    EXPECT_TRUE(tk::testing::LooksRight(*about));
    about->Close();
  });
  ClickMenu(main_->HelpAbout);
  EXPECT_EQ(tk::testing::PendingModalActions(), 0);
  // Esc closes it too.
  bool escaped = false;
  tk::testing::WhileModal([&escaped] {
    tk::Form* about = tk::Application::ModalForm();
    ASSERT_NE(about, nullptr);
    tk::testing::PressKey(*about, VK_ESCAPE);
    escaped = about->ModalResult() != tk::mrNone;
    if (!escaped) about->Close();
  });
  ClickMenu(main_->HelpAbout);
  EXPECT_TRUE(escaped);
  EXPECT_EQ(tk::testing::PendingModalActions(), 0);
  ClickMenu(main_->RunQuickDemo1);
  ASSERT_TRUE(Shown(cw::FQuestion)) << ::testing::PrintToString(BoxTitles());
  EXPECT_TRUE(tk::testing::LooksRight(*main_)) << "with the sample deck";
  EXPECT_TRUE(tk::testing::LooksRight(*cw::FQuestion));
  // The main window sets the pause before a tip shows: a second and a half.
  EXPECT_EQ(tk::Application::HintPause(), 1500);
  EXPECT_EQ(SendMessageA(cw::FQuestion->ToolTip(), TTM_GETDELAYTIME, TTDT_INITIAL, 0), 1500);
  // A mode chosen in the options dialog: both study windows' captions name it as soon as the
  // dialog closes, before the next pair.
  const int32_t pair = cw::Deck().CurrentPair;
  tk::testing::WhileModal([] {
    auto* options = dynamic_cast<cw::TFOptionsDlg*>(tk::Application::ModalForm());
    ASSERT_NE(options, nullptr);
    options->TabbedNotebook1.SetPageIndex(2);
    tk::testing::Click(options->RBUseList);
    tk::testing::Click(options->OKBtn);
  });
  ClickMenu(*main_->DialogItem("Options1"));
  tk::testing::Pump();
  EXPECT_EQ(cw::Deck().CurrentPair, pair);
  EXPECT_EQ(cw::FQuestion->Caption().rfind("Question - Priority Questions From List Mode - ", 0), 0u)
      << cw::FQuestion->Caption();
  EXPECT_EQ(cw::FAnswer->Caption().rfind("Answer - Priority Questions From List Mode - ", 0), 0u)
      << cw::FAnswer->Caption();
}

TEST_F(AppTest, RelativeDeckPathWithAFolderOpensTheRightFile) {
  ASSERT_TRUE(platform::ChangeDirectory(root_));
  Start({"decks\\GEO.CWS"});
  ASSERT_EQ(cw::Deck().SessionActive, 1) << ::testing::PrintToString(BoxTitles());
  EXPECT_EQ(cw::Deck().DeckFileName, Decks("GEO.CWS"));
  ClickMenu(main_->FileExitQA);
  EXPECT_TRUE(platform::FileExists(Decks("GEO.CWD")));
  // Listed once, by its whole path: its entry opens it again although the current folder has changed.
  EXPECT_EQ(cw::Program().RecentFiles[0], Decks("GEO.CWS"));
  EXPECT_EQ(cw::Program().RecentFiles[1], "");
  EXPECT_FALSE(main_->UsedFile2.Visible());
  platform::test::ClearBoxes();
  ClickMenu(main_->UsedFile1);
  EXPECT_EQ(cw::Deck().SessionActive, 1) << ::testing::PrintToString(BoxTitles());
  EXPECT_EQ(cw::Deck().DeckFileName, Decks("GEO.CWS"));
}

TEST_F(AppTest, RelativeCommandLinePathsAreTakenFromTheStartFolder) {
  // The first deck's open changes the current folder; the second path is still the one the user
  // meant, and both are listed once by their whole paths.
  ASSERT_TRUE(platform::ChangeDirectory(root_));
  Start({"decks\\GEO.CWS", "decks\\MOON.CWS"});
  ASSERT_EQ(cw::Deck().SessionActive, 1) << ::testing::PrintToString(BoxTitles());
  EXPECT_EQ(cw::Deck().DeckFileName, Decks("MOON.CWS"));
  EXPECT_EQ(cw::Program().RecentFiles[0], Decks("MOON.CWS"));
  EXPECT_EQ(cw::Program().RecentFiles[1], Decks("GEO.CWS"));
  EXPECT_EQ(cw::Program().RecentFiles[2], "");
  EXPECT_TRUE(platform::FileExists(Decks("GEO.CWD")));
}

TEST_F(AppTest, TwoCommandLineDecksTheFirstClosedTheSecondOpen) {
  Start({Decks("GEO.CWS"), Decks("MOON.CWS")});
  ASSERT_EQ(cw::Deck().SessionActive, 1);
  EXPECT_EQ(cw::Deck().DeckFileName, Decks("MOON.CWS"));
  EXPECT_TRUE(platform::FileExists(Decks("GEO.CWD")));  // written when it was closed
  EXPECT_EQ(cw::Program().RecentFiles[0], Decks("MOON.CWS"));
  EXPECT_EQ(cw::Program().RecentFiles[1], Decks("GEO.CWS"));
}

TEST_F(AppTest, ReadOnlyDeckWarnsAndLeavesBothFilesUnchanged) {
  Start({Decks("GEO.CWS")});
  ClickMenu(main_->FileExitQA);
  ASSERT_TRUE(platform::SetReadOnly(Decks("GEO.CWS"), true));
  std::string deck = ReadFile(Decks("GEO.CWS")), data = ReadFile(Decks("GEO.CWD"));
  platform::test::ClearBoxes();
  cw::Deck().DeckFileName = Decks("GEO.CWS");
  main_->InitCWSFile();
  ASSERT_EQ(cw::Deck().SessionActive, 1);
  EXPECT_EQ(cw::Deck().ReadOnlyDeck, 1);
  ASSERT_TRUE(BoxShown("Q&A Read-Only Warning"));
  EXPECT_EQ(platform::test::Boxes()[0].text,
            Decks("GEO.CWS") + " Is A Read-Only File.  The File Will Operate Properly, But No Permanent Changes Can Be "
                               "Made To The Option Settings, Priority List, Etc.");
  EXPECT_FALSE(BoxShown("Q&A Write-Protected Disk Warning"));
  AnswerAndGrade(false);
  ClickMenu(main_->FileExitQA);
  EXPECT_EQ(ReadFile(Decks("GEO.CWS")), deck);
  EXPECT_EQ(ReadFile(Decks("GEO.CWD")), data);
  platform::SetReadOnly(Decks("GEO.CWS"), false);
}

TEST_F(AppTest, OpenChecksExistenceAndExtension) {
  Start();
  struct Case { std::string path; const char* title; };
  ASSERT_TRUE(platform::CopyFileTo(Decks("GEO.CWS"), Decks("GEO.TXT"), false));
  ASSERT_TRUE(platform::CopyFileTo(Decks("GEO.CWS"), Decks("lower.cws"), false));
  const Case cases[] = {{Decks("NONE.CWS"), "No .CWS File"}, {Decks("GEO.TXT"), "Q&A File Extension Error"}};
  for (const Case& c : cases) {
    platform::test::ClearBoxes();
    cw::Deck().DeckFileName = c.path;
    main_->InitCWSFile();
    EXPECT_EQ(cw::Deck().SessionActive, 0);
    ASSERT_EQ(platform::test::Boxes().size(), 1u) << c.path;
    EXPECT_EQ(platform::test::Boxes()[0].caption, c.title);
  }
  platform::test::ClearBoxes();
  cw::Deck().DeckFileName = Decks("lower.cws");
  main_->InitCWSFile();
  EXPECT_EQ(cw::Deck().SessionActive, 1);
  EXPECT_TRUE(platform::test::Boxes().empty());
}

TEST_F(AppTest, SettingsErrorOpensTheDataFileInTheSystemNotepad) {
  // A NOTEPAD.EXE beside the deck must never run: it would leave its own record in the deck folder.
  ASSERT_TRUE(platform::CopyFileTo(NOTEPAD_STANDIN, Decks("NOTEPAD.EXE"), false));
  ASSERT_TRUE(platform::WriteFileAtomic(Decks("GEO.CWD"), "[CARDWISE]\r\nNoPriority=  1\r\nNumSeconds= 99\r\n"));
  Start({Decks("GEO.CWS")});
  EXPECT_EQ(cw::Deck().SessionActive, 0);
  EXPECT_FALSE(main_->FileExitQA.Enabled());
  ASSERT_TRUE(BoxShown("Q&A SetUp Data Error")) << ::testing::PrintToString(BoxTitles());
  std::string log = ReadFile(notepadLog_);
  EXPECT_NE(log.find("NOTEPAD.EXE \"" + Decks("GEO.CWD") + "\""), std::string::npos) << log;
  EXPECT_FALSE(platform::FileExists(Decks("notepad_args.txt")));
  EXPECT_EQ(cw::Deck().NotepadBusy, 0);
  EXPECT_EQ(cw::Deck().LoadStatus, 0);  // read again after Notepad: still broken
  EXPECT_FALSE(Shown(cw::FQuestion));
}

TEST_F(AppTest, NotepadOnTheDeckWarnsRunsAndReadsTheSettingsAgain) {
  Start({Decks("GEO.CWS")});
  ASSERT_EQ(cw::Deck().SessionActive, 1);
  platform::test::ClearBoxes();
  cw::Settings().NumSeconds = 7;  // a setting changed in memory reaches the data file before Notepad runs
  tk::testing::PressKey(*main_, 'T', tk::ssCtrl);
  ASSERT_EQ(BoxTitles(), std::vector<std::string>{"Editor Warning"});
  EXPECT_EQ(platform::ProfileString("CARDWISE", "NumSeconds", "", Decks("GEO.CWD")), "7");
  EXPECT_NE(ReadFile(notepadLog_).find("NOTEPAD.EXE \"" + Decks("GEO.CWS") + "\""), std::string::npos);
  EXPECT_EQ(cw::Deck().SessionActive, 1);
  EXPECT_EQ(cw::Deck().NotepadBusy, 0);
  EXPECT_EQ(cw::Deck().LoadStatus, 1);
}

TEST_F(AppTest, NotepadRefusesACommandLineThatWouldBeCut) {
  Start();
  cw::Deck().DataFileName = "C:\\" + std::string(237, 'd') + ".CWD";  // 14 + 244 characters: too long
  cw::EditDataFileInNotepad(*main_);
  EXPECT_TRUE(BoxShown("Path Too Long"));
  EXPECT_FALSE(platform::FileExists(notepadLog_));
  EXPECT_EQ(cw::Deck().NotepadBusy, 0);
}

TEST_F(AppTest, SaveAsCopiesBothFilesAndOpensTheCopy) {
  Start({Decks("GEO.CWS")});
  ASSERT_EQ(cw::Deck().SessionActive, 1);
  main_->dialogs = [this](cw::DeckFileDialog& d) {
    EXPECT_EQ(d.Title, "Save Current File To New .CWS File");
    d.FileName = Decks("COPY");
    return true;
  };
  ClickMenu(main_->FileSaveAs);
  ASSERT_EQ(cw::Deck().SessionActive, 1);
  EXPECT_EQ(cw::Deck().DeckFileName, Decks("COPY.CWS"));
  EXPECT_EQ(ReadFile(Decks("COPY.CWS")), ReadFile(Decks("GEO.CWS")));
  EXPECT_TRUE(platform::FileExists(Decks("GEO.CWD")));
  EXPECT_TRUE(platform::FileExists(Decks("COPY.CWD")));
  EXPECT_EQ(cw::Program().RecentFiles[0], Decks("COPY.CWS"));
}

TEST_F(AppTest, SaveAsOntoAnotherDeckAsksAndNoReturnsToTheDialog) {
  Start({Decks("GEO.CWS")});
  std::string moon = ReadFile(Decks("MOON.CWS"));
  int shown = 0;
  main_->dialogs = [&](cw::DeckFileDialog& d) {
    ++shown;
    d.FileName = Decks("MOON.CWS");
    return shown == 1;  // No, then the dialog again, cancelled
  };
  platform::test::QueueAnswer(platform::ID_NO);
  ClickMenu(main_->FileSaveAs);
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(BoxShown("Replace Existing File?"));
  EXPECT_EQ(cw::Deck().SessionActive, 1);
  EXPECT_EQ(cw::Deck().DeckFileName, Decks("GEO.CWS"));
  EXPECT_EQ(ReadFile(Decks("MOON.CWS")), moon);
}

TEST_F(AppTest, SaveAsOntoTheOpenDeckInOtherLetterCaseReopensWithoutAsking) {
  Start({Decks("GEO.CWS")});
  std::string deck = ReadFile(Decks("GEO.CWS"));
  main_->dialogs = [this](cw::DeckFileDialog& d) {
    d.FileName = Decks("geo.cws");
    return true;
  };
  platform::test::ClearBoxes();
  ClickMenu(main_->FileSaveAs);
  EXPECT_FALSE(BoxShown("Replace Existing File?"));
  EXPECT_EQ(cw::Deck().SessionActive, 1);
  EXPECT_EQ(ReadFile(Decks("GEO.CWS")), deck);
}

TEST_F(AppTest, SaveAsReportsAFailedCopyAndReopensTheOriginal) {
  Start({Decks("GEO.CWS")});
  main_->dialogs = [this](cw::DeckFileDialog& d) {
    d.FileName = Decks("NOFOLDER\\COPY.CWS");
    return true;
  };
  platform::test::ClearBoxes();
  ClickMenu(main_->FileSaveAs);
  EXPECT_TRUE(BoxShown("Save As Error")) << ::testing::PrintToString(BoxTitles());
  EXPECT_EQ(cw::Deck().SessionActive, 1);
  EXPECT_EQ(cw::Deck().DeckFileName, Decks("GEO.CWS"));
}

TEST_F(AppTest, FileNewWritesTheTemplateAndOpensIt) {
  Start();
  main_->dialogs = [this](cw::DeckFileDialog& d) {
    EXPECT_EQ(d.Title, "Create New .CWS File");
    d.FileName = Decks("NEWDECK");
    return true;
  };
  ClickMenu(main_->FileNew);
  EXPECT_EQ(ReadFile(Decks("NEWDECK.CWS")), cw::NewDeckTemplate());
  EXPECT_EQ(cw::Program().RecentFiles[0], Decks("NEWDECK.CWS"));
  EXPECT_EQ(cw::Deck().DeckFileName, Decks("NEWDECK.CWS"));
  EXPECT_EQ(cw::Deck().PairCount, 3);
}

TEST_F(AppTest, FileNewShowsTheEditorOnPairOne) {
  Start({Decks("GEO.CWS")});
  main_->dialogs = [this](cw::DeckFileDialog& d) {
    d.FileName = Decks("FRESH");
    return true;
  };
  ClickMenu(main_->FileNew);
  ASSERT_EQ(cw::Deck().DeckFileName, Decks("FRESH.CWS"));
  ASSERT_TRUE(Shown(cw::FEditor));
  EXPECT_FALSE(Shown(cw::FQuestion));
  EXPECT_EQ(cw::Deck().CurrentPair, 1);
  EXPECT_EQ(cw::FEditor->Caption(), "Cardwise Q&A Editor - Editing Pair 1 Of 3 In " + Decks("FRESH.CWS"));
  EXPECT_EQ(cw::FEditor->QMemo.Text().substr(0, 35), "This is the first dummy question in");
  EXPECT_EQ(cw::FEditor->EDeckName.Text(), "");
  // Overwriting the first pair and closing the deck writes it into the new deck.
  cw::FEditor->QMemo.SetText("What is the capital of France?");
  cw::FEditor->AMemo.SetText("Paris");
  Click(cw::FEditor->BBSave);
  ClickMenu(main_->FileExitQA);
  EXPECT_FALSE(Shown(cw::FEditor));
  EXPECT_EQ(ReadFile(Decks("FRESH.CWS")),
            "[Cardwise]\r\nQ1=What is the capital of France?\r\nA1=Paris\r\nQ2=Second dummy question\r\n"
            "A2=Second dummy answer\r\nQ3=Third dummy question\r\nA3=Third dummy answer\r\n");
}

// A picture folder set in the options dialog and then removed stops no deck: File New opens the
// new deck in the editor without a box and without the folder in its data file; the sample deck,
// which holds the folder itself, opens with one note naming the setting and keeps it.
TEST_F(AppTest, APictureFolderThatIsGoneStopsNoDeck) {
  const std::string pictures = Decks("PICS");
  ASSERT_TRUE(platform::MakeDirectory(pictures));
  Start();
  ClickMenu(main_->RunQuickDemo1);
  ASSERT_EQ(cw::Deck().SessionActive, 1) << ::testing::PrintToString(BoxTitles());
  tk::testing::WhileModal([&] {
    auto* o = dynamic_cast<cw::TFOptionsDlg*>(tk::Application::ModalForm());
    ASSERT_NE(o, nullptr);
    o->TabbedNotebook1.SetPageIndex(1);  // "Directories"
    Click(o->RBUseGraphicsDIR);
    o->EditGraphicsDir.SetText(pictures);
    o->TabbedNotebook1.SetPageIndex(2);  // "Q&A Modes"
    Click(o->CheckBoxBackwards);  // answer first: this deck's own way of study
    Click(o->OKBtn);
  });
  ClickMenu(*main_->DialogItem("Options1"));
  ASSERT_EQ(cw::Settings().UseGraphicsDIR, 1) << ::testing::PrintToString(BoxTitles());
  ASSERT_EQ(cw::Settings().Backwards, 1);
  ClickMenu(main_->FileExitQA);
  const std::string sampleData = Prog("EXAMPLES\\CRDWSE40.CWD");
  ASSERT_EQ(platform::ProfileString("CARDWISE", "UseGraphicsDIR", "", sampleData), "1");
  ASSERT_TRUE(platform::RemoveFolder(pictures));

  platform::test::ClearBoxes();
  main_->dialogs = [this](cw::DeckFileDialog& d) {
    d.FileName = Decks("FRESH");
    return true;
  };
  ClickMenu(main_->FileNew);
  EXPECT_TRUE(platform::test::Boxes().empty()) << ::testing::PrintToString(BoxTitles());
  ASSERT_EQ(cw::Deck().SessionActive, 1);
  ASSERT_TRUE(Shown(cw::FEditor));
  EXPECT_EQ(cw::Settings().UseGraphicsDIR, 0);
  EXPECT_EQ(cw::Settings().Backwards, 0);
  EXPECT_EQ(platform::ProfileString("CARDWISE", "UseGraphicsDIR", "", Decks("FRESH.CWD")), "0");
  EXPECT_EQ(platform::ProfileString("CARDWISE", "GraphicsDIR", "<none>", Decks("FRESH.CWD")), "");
  EXPECT_EQ(platform::ProfileString("CARDWISE", "Backwards", "", Decks("FRESH.CWD")), "0");
  ClickMenu(main_->FileExitQA);
  ASSERT_EQ(cw::Deck().SessionActive, 0);

  platform::test::ClearBoxes();
  ClickMenu(main_->RunQuickDemo1);
  ASSERT_EQ(BoxTitles(), std::vector<std::string>{"Options Data Error"});
  EXPECT_NE(platform::test::Boxes()[0].text.find(".BMP"), std::string::npos) << platform::test::Boxes()[0].text;
  ASSERT_EQ(cw::Deck().SessionActive, 1);
  EXPECT_TRUE(Shown(cw::FQuestion));
  EXPECT_EQ(cw::Settings().UseGraphicsDIR, 0);  // pictures from the deck's own folder
  EXPECT_EQ(cw::Settings().Backwards, 1);
  ClickMenu(main_->FileExitQA);
  EXPECT_EQ(platform::ProfileString("CARDWISE", "UseGraphicsDIR", "", sampleData), "1");
  EXPECT_EQ(platform::ProfileString("CARDWISE", "GraphicsDIR", "", sampleData), pictures + "\\");
  EXPECT_EQ(BoxTitles(), std::vector<std::string>{"Options Data Error"});
}

// The range dialog of the open deck sets the range low..high; the range mode is then chosen, as
// the options dialog does.
void SetRangeInTheDialog(const char* low, const char* high) {
  tk::testing::WhileModal([&] {
    auto* d = dynamic_cast<cw::TFRange*>(tk::Application::ModalForm());
    ASSERT_NE(d, nullptr);
    d->EditLowRange.SetText(low);
    d->EditHighRange.SetText(high);
    Click(d->OKBtn);
  });
  cw::ShowModeDialog(cw::SelectionMode::Range);
  cw::Settings().NoPriority = 0;
  cw::Settings().UseRange = 1;
}

// Hand-made decks of 1, 2 and 3 pairs, with and without a data file, open without a box after a
// deck whose name and range differ, and are studied in every selection mode.
TEST_F(AppTest, SmallDecksOpenWithoutABoxAndAreStudiedInEveryMode) {
  Start();
  ClickMenu(main_->RunQuickDemo1);
  ASSERT_EQ(cw::Deck().SessionActive, 1);
  ASSERT_EQ(cw::Settings().DeckName, "Demo Deck");
  SetRangeInTheDialog("10", "20");
  ASSERT_EQ(cw::Settings().HighRange, 20);
  ASSERT_TRUE(platform::test::Boxes().empty()) << ::testing::PrintToString(BoxTitles());
  const char* const pairs[] = {"Q1=Hund?\r\nA1=dog\r\n", "Q2=Katze?\r\nA2=cat\r\n", "Q3=Maus?\r\nA3=mouse\r\n"};
  for (int n = 1; n <= 3; ++n) {
    for (bool dataFile : {false, true}) {
      SCOPED_TRACE(std::to_string(n) + (dataFile ? " pairs with a data file" : " pairs without a data file"));
      const std::string name = "SMALL" + std::to_string(n) + (dataFile ? "D" : "") + ".CWS";
      std::string text;
      for (int i = 0; i < n; ++i) text += pairs[i];
      ASSERT_TRUE(platform::WriteFileAtomic(Decks(name), text));
      if (dataFile) {
        ASSERT_TRUE(platform::WriteFileAtomic(Decks(name.substr(0, name.size() - 1) + "D"),
                                              "[CARDWISE]\r\nQ&A1=20261201 1    1 0 0000\r\n"));
      }
      platform::test::ClearBoxes();
      main_->dialogs = [&](cw::DeckFileDialog& d) {
        d.FileName = Decks(name);
        return true;
      };
      ClickMenu(main_->FileOpen);
      ASSERT_EQ(cw::Deck().SessionActive, 1) << ::testing::PrintToString(BoxTitles());
      EXPECT_TRUE(platform::test::Boxes().empty()) << ::testing::PrintToString(BoxTitles());
      EXPECT_EQ(cw::Settings().DeckName, "");
      EXPECT_EQ(cw::Settings().HighRange, n);
      EXPECT_EQ(cw::Settings().NoPriority, 1);
      ASSERT_TRUE(Shown(cw::FQuestion));

      // Each mode as the options dialog sets it; three answers graded right, wrong, right.
      struct Mode { uint16_t noPriority, list, range, history; };
      int right = 0, wrong = 0;
      for (const Mode m : {Mode{1, 0, 0, 0}, Mode{0, 1, 0, 0}, Mode{0, 0, 1, 0}, Mode{0, 0, 0, 1}}) {
        cw::Settings().NoPriority = m.noPriority;
        cw::Settings().UseList = m.list;
        cw::Settings().UseRange = m.range;
        cw::Settings().UseHistory = m.history;
        ASSERT_EQ(cw::CheckSetUp(), 1);
        for (int step = 0; step < 3; ++step) {
          ASSERT_GE(cw::Deck().CurrentPair, 1);
          ASSERT_LE(cw::Deck().CurrentPair, n);
          AnswerAndGrade(step != 1);
          ASSERT_FALSE(HasFatalFailure()) << "mode " << m.list << m.range << m.history << " step " << step;
          (step != 1 ? right : wrong) += 1;
        }
      }
      EXPECT_EQ(cw::Deck().SessionCorrect, right);
      EXPECT_EQ(cw::Deck().SessionIncorrect, wrong);
      // The only boxes of the run are the history mode's news of a pair's learning stage.
      for (const std::string& title : BoxTitles())
        EXPECT_TRUE(title == "!! Short Term Learned !!" || title == "!! Long Term Learned !!" ||
                    title == "Reset To Unlearned")
            << title;
      ClickMenu(main_->FileExitQA);
      ASSERT_EQ(cw::Deck().SessionActive, 0);
      const std::string data = Decks(name.substr(0, name.size() - 1) + "D");
      EXPECT_EQ(platform::ProfileString("CARDWISE", "HighRange", "", data), std::to_string(n));
      EXPECT_EQ(HistoryLinesOf(ReadFile(data)).size(), size_t(n));
    }
  }
}

// File New after the range dialog of a larger deck set its range to that deck's end: the new deck
// opens in the editor with a range of its own, without a box.
TEST_F(AppTest, FileNewAfterTheRangeDialogOpensTheNewDeckInTheEditor) {
  Start({Decks("GEO.CWS")});
  ASSERT_EQ(cw::Deck().SessionActive, 1);
  SetRangeInTheDialog("10", "24");
  ASSERT_EQ(cw::Settings().HighRange, 24);
  cw::Settings().Frequency = 70;
  platform::test::ClearBoxes();
  main_->dialogs = [this](cw::DeckFileDialog& d) {
    d.FileName = Decks("FRESH");
    return true;
  };
  ClickMenu(main_->FileNew);
  EXPECT_TRUE(platform::test::Boxes().empty()) << ::testing::PrintToString(BoxTitles());
  ASSERT_EQ(cw::Deck().SessionActive, 1);
  ASSERT_EQ(cw::Deck().DeckFileName, Decks("FRESH.CWS"));
  ASSERT_TRUE(Shown(cw::FEditor));
  EXPECT_EQ(cw::Deck().CurrentPair, 1);
  EXPECT_EQ(cw::Settings().NoPriority, 1);
  EXPECT_EQ(cw::Settings().LowRange, 1);
  EXPECT_EQ(cw::Settings().HighRange, 3);
  EXPECT_EQ(cw::Settings().Frequency, 50);
  EXPECT_EQ(platform::ProfileString("CARDWISE", "HighRange", "", Decks("FRESH.CWD")), "3");
  // The deck before keeps its own range.
  ClickMenu(main_->FileExitQA);
  EXPECT_EQ(platform::ProfileString("CARDWISE", "HighRange", "", Decks("GEO.CWD")), "24");
}

TEST_F(AppTest, EditorEntriesAndTheirKeys) {
  Start({Decks("GEO.CWS")});
  ASSERT_TRUE(Shown(cw::FQuestion));
  EXPECT_FALSE(main_->ENextPair.Enabled());
  // Ctrl+E: the editor on pair 1; Ctrl+N and Ctrl+P move it, also from the editor's own window
  // (the main window's shortcuts work in every window of the program).
  tk::Application::SetMainForm(main_.get());
  const int32_t before = cw::Deck().CurrentPair;
  ASSERT_TRUE(tk::testing::PressKey(*main_, 'E', tk::ssCtrl));
  ASSERT_TRUE(Shown(cw::FEditor));
  EXPECT_EQ(cw::Deck().CurrentPair, 1);
  EXPECT_TRUE(main_->ENextPair.Enabled());
  ASSERT_TRUE(tk::testing::PressKey(*cw::FEditor, 'N', tk::ssCtrl));
  EXPECT_EQ(cw::Deck().CurrentPair, 2);
  ASSERT_TRUE(tk::testing::PressKey(*cw::FEditor, 'P', tk::ssCtrl));
  EXPECT_EQ(cw::Deck().CurrentPair, 1);
  // Alt+S, then Ctrl+N: the next question typed goes into the question text of the pair shown.
  ASSERT_TRUE(tk::testing::PressKey(*cw::FEditor, 'S', tk::ssAlt));
  ASSERT_TRUE(tk::testing::PressKey(*cw::FEditor, 'N', tk::ssCtrl));
  EXPECT_EQ(cw::Deck().CurrentPair, 2);
  const std::string question = cw::FEditor->QMemo.Text();
  ASSERT_TRUE(tk::testing::PressKey(*cw::FEditor, 'W'));
  EXPECT_EQ(cw::FEditor->QMemo.Text(), "w" + question);
  platform::test::QueueAnswer(platform::ID_NO);
  ASSERT_TRUE(tk::testing::PressKey(*cw::FEditor, 'P', tk::ssCtrl));
  EXPECT_EQ(cw::Deck().CurrentPair, 1);
  platform::test::ClearBoxes();
  // Ctrl+I: to a new pair at the end.
  ASSERT_TRUE(tk::testing::PressKey(*cw::FEditor, 'I', tk::ssCtrl));
  EXPECT_EQ(cw::Deck().CurrentPair, cw::Deck().PairCount + 1);
  Click(cw::FEditor->BBClose);
  EXPECT_FALSE(main_->ENextPair.Enabled());
  tk::testing::Pump();
  EXPECT_EQ(cw::Deck().CurrentPair, before);
  EXPECT_TRUE(Shown(cw::FQuestion));
  // Ctrl+A: the editor on the pair on screen.
  ClickMenu(main_->EditCurrentQAPair1);
  EXPECT_EQ(cw::Deck().CurrentPair, before);
  EXPECT_TRUE(Shown(cw::FEditor));
  EXPECT_TRUE(tk::testing::LooksRight(*cw::FEditor));
  EXPECT_TRUE(platform::test::Boxes().empty());
  tk::Application::SetMainForm(nullptr);
}

TEST_F(AppTest, EditsThatCannotBeWrittenKeepTheDeckAndTheProgramOpen) {
  Start({Decks("GEO.CWS")});
  ClickMenu(main_->OpenCurrentQAFileInCardwiseEditor1);
  ASSERT_TRUE(Shown(cw::FEditor));
  const std::string before = ReadFile(Decks("GEO.CWS"));
  cw::FEditor->AMemo.SetText("Edited");
  // The save cannot write the deck: its write error, and the pair stays saved in memory.
  ASSERT_TRUE(platform::SetReadOnly(Decks("GEO.CWS"), true));
  platform::test::QueueAnswer(platform::ID_OK);
  Click(cw::FEditor->BBSave);
  EXPECT_EQ(BoxTitles(), std::vector<std::string>{"Cardwise"});
  EXPECT_EQ(cw::Deck().EditCount, 1);
  platform::test::ClearBoxes();
  platform::test::QueueAnswer(platform::ID_OK);
  platform::test::QueueAnswer(platform::ID_CANCEL);
  main_->Close();
  EXPECT_EQ(BoxTitles(), (std::vector<std::string>{"Cardwise", "Edits Not Saved"}));
  EXPECT_EQ(cw::Deck().SessionActive, 1);
  EXPECT_TRUE(main_->Visible());
  EXPECT_TRUE(main_->FileExitQA.Enabled());
  EXPECT_EQ(ReadFile(Decks("GEO.CWS")), before);
  tk::testing::Pump();
  EXPECT_TRUE(Shown(cw::FQuestion));
  // Opening another deck stops as well; once the file can be written the close writes the edit.
  platform::test::ClearBoxes();
  platform::test::QueueAnswer(platform::ID_OK);
  platform::test::QueueAnswer(platform::ID_CANCEL);
  ClickMenu(main_->RunQuickDemo1);
  EXPECT_EQ(cw::Deck().DeckFileName, Decks("GEO.CWS"));
  ASSERT_TRUE(platform::SetReadOnly(Decks("GEO.CWS"), false));
  ClickMenu(main_->FileExitQA);
  EXPECT_EQ(cw::Deck().SessionActive, 0);
  EXPECT_NE(ReadFile(Decks("GEO.CWS")).find("\r\nA1=Edited\r\n"), std::string::npos);
}

// Types text at the end of what the field holds.
void Append(tk::Edit& e, const std::string& text) {
  e.SetSelStart(int(e.Text().size()));
  ASSERT_TRUE(tk::testing::TypeText(e, text));
}

class OneCommandAtATime : public AppTest {
 protected:
  // What a user may try while a prompt stands open: the main window's menu (clicked, or its
  // command posted) and Ctrl+Q, in the editor and in the main window. None of it may run.
  void TrySecondCommands(const std::string& prompt) {
    EXPECT_EQ(tk::testing::EnabledWindows(), std::vector<std::string>{}) << "while " << prompt << " is open";
    const cw::DeckState& d = cw::Deck();
    const std::string deck = d.DeckFileName;
    const int session = d.SessionActive, pair = d.CurrentPair, pairs = d.PairCount;
    const bool editor = Shown(cw::FEditor);
    const size_t boxes = platform::test::Boxes().size();
    int asked = 0;
    main_->dialogs = [&](cw::DeckFileDialog&) {
      ++asked;
      return false;
    };
    for (tk::MenuItem* item : {&main_->FileExitQA, &main_->UsedFile2, &main_->RunQuickDemo1, &main_->FileOpen,
                               &main_->FileNew, &main_->FileSaveAs, &main_->InsertNewQAPair1, &main_->ENextPair,
                               &main_->FileExit})
      ClickMenu(*item);
    PostMessageA(main_->hwnd(), WM_COMMAND, main_->FileExitQA.Command(), 0);
    PostMessageA(main_->hwnd(), WM_COMMAND, main_->UsedFile2.Command(), 0);
    tk::testing::Pump();
    for (HWND keys : {cw::FEditor->QMemo.hwnd(), main_->hwnd()}) {
      tk::testing::ScopedShift ctrl(tk::ssCtrl);
      MSG m{};
      m.hwnd = keys;
      m.message = WM_KEYDOWN;
      m.wParam = 'Q';
      m.lParam = 1;
      tk::Application::Dispatch(m, false);
    }
    EXPECT_EQ(asked, 0) << prompt;
    EXPECT_EQ(platform::test::Boxes().size(), boxes) << prompt;
    EXPECT_EQ(d.DeckFileName, deck) << prompt;
    EXPECT_EQ(d.SessionActive, session) << prompt;
    EXPECT_EQ(d.CurrentPair, pair) << prompt;
    EXPECT_EQ(d.PairCount, pairs) << prompt;
    EXPECT_EQ(Shown(cw::FEditor), editor) << prompt;
    EXPECT_TRUE(main_->Visible()) << prompt;
    main_->dialogs = nullptr;
  }
  void TryWhileNextBoxOpen(const std::string& prompt) {
    platform::test::WhileNextBoxOpen([this, prompt] { TrySecondCommands(prompt); });
  }
};

TEST_F(OneCommandAtATime, ASecondCommandWhileAPromptIsOpenRunsNothingAndChangesNoFile) {
  Start({Decks("MOON.CWS"), Decks("GEO.CWS")});  // GEO is open, MOON the second recent deck
  tk::Application::SetMainForm(main_.get());
  const std::string geo = ReadFile(Decks("GEO.CWS")), moon = ReadFile(Decks("MOON.CWS"));
  const std::string moonData = ReadFile(Decks("MOON.CWD"));
  ClickMenu(main_->OpenCurrentQAFileInCardwiseEditor1);
  ASSERT_TRUE(Shown(cw::FEditor));
  cw::TFEditor& e = *cw::FEditor;
  cw::Settings().AutoSavePair = 0;
  const std::string geoData = ReadFile(Decks("GEO.CWD"));
  platform::test::ClearBoxes();

  // A move with a changed pair: its question.
  Append(e.QMemo, " (typed)");
  TryWhileNextBoxOpen("the move's question");
  platform::test::QueueAnswer(platform::ID_NO);
  Click(e.BBUp);
  EXPECT_EQ(cw::Deck().CurrentPair, 2);
  // Go To with a changed pair.
  Append(e.QMemo, " (typed)");
  e.EGoToPair.SetText("3");
  TryWhileNextBoxOpen("the Go To question");
  platform::test::QueueAnswer(platform::ID_NO);
  Click(e.BBGoToPair);
  EXPECT_EQ(cw::Deck().CurrentPair, 3);
  // Close Editor with a changed pair, then the deck's close from the main window: both cancelled.
  Append(e.QMemo, " (typed)");
  TryWhileNextBoxOpen("the close's question");
  platform::test::QueueAnswer(platform::ID_CANCEL);
  Click(e.BBClose);
  TryWhileNextBoxOpen("the deck close's question");
  platform::test::QueueAnswer(platform::ID_CANCEL);
  ClickMenu(main_->FileExitQA);
  EXPECT_EQ(BoxTitles(), std::vector<std::string>(4, "Save Current Changes?"));
  EXPECT_TRUE(Shown(cw::FEditor));
  EXPECT_EQ(cw::Deck().CurrentPair, 3);
  EXPECT_EQ(cw::Deck().PairCount, 24);
  EXPECT_EQ(cw::Deck().EditCount, 0);
  EXPECT_EQ(ReadFile(Decks("GEO.CWS")), geo);
  EXPECT_EQ(ReadFile(Decks("GEO.CWD")), geoData);

  // The pair saved while the deck cannot be written: the save's write error, then at the close the
  // write error and the question after it.
  ASSERT_TRUE(platform::SetReadOnly(Decks("GEO.CWS"), true));
  platform::test::QueueAnswer(platform::ID_OK);
  Click(e.BBSave);
  ASSERT_EQ(cw::Deck().EditCount, 1);
  platform::test::ClearBoxes();
  TryWhileNextBoxOpen("the write error");
  TryWhileNextBoxOpen("the question after the write error");
  platform::test::QueueAnswer(platform::ID_OK);
  platform::test::QueueAnswer(platform::ID_CANCEL);
  ASSERT_TRUE(tk::testing::PressKey(e.QMemo, 'Q', tk::ssCtrl));
  EXPECT_EQ(BoxTitles().size(), 2u);
  EXPECT_EQ(cw::Deck().SessionActive, 1);
  EXPECT_EQ(cw::Deck().DeckFileName, Decks("GEO.CWS"));
  EXPECT_EQ(cw::Deck().EditCount, 1);
  EXPECT_EQ(ReadFile(Decks("GEO.CWS")), geo);
  // Once it can be written, the close writes the saved pair into its own deck, and only there.
  ASSERT_TRUE(platform::SetReadOnly(Decks("GEO.CWS"), false));
  ClickMenu(main_->FileExitQA);
  EXPECT_EQ(cw::Deck().SessionActive, 0);
  const std::string written = ReadFile(Decks("GEO.CWS"));
  EXPECT_NE(written.find(" (typed)\r\nA3="), std::string::npos);
  EXPECT_EQ(written.find(" (typed)"), written.rfind(" (typed)")) << "pair 3 only";
  EXPECT_EQ(ReadFile(Decks("MOON.CWS")), moon);
  EXPECT_EQ(ReadFile(Decks("MOON.CWD")), moonData);
  tk::Application::SetMainForm(nullptr);
}

TEST_F(OneCommandAtATime, EveryCommandThatClosesTheDeckRunsTheEditorsCloseStepFirst) {
  Start({Decks("MOON.CWS"), Decks("GEO.CWS")});
  const std::string geo = ReadFile(Decks("GEO.CWS"));
  std::string chosen;
  main_->dialogs = [&](cw::DeckFileDialog& d) {
    d.FileName = chosen;
    return true;
  };
  struct Command {
    const char* what;
    std::string chosen;
    std::function<void()> give;
  };
  const Command commands[] = {
      {"Exit This Q&A File", "", [&] { ClickMenu(main_->FileExitQA); }},
      {"Ctrl+Q in the editor", "", [&] {
         tk::Application::SetMainForm(main_.get());
         tk::testing::PressKey(cw::FEditor->QMemo, 'Q', tk::ssCtrl);
         tk::Application::SetMainForm(nullptr);
       }},
      {"File Open", Decks("MOON.CWS"), [&] { ClickMenu(main_->FileOpen); }},
      {"a recent deck", "", [&] { ClickMenu(main_->UsedFile2); }},
      {"Demo", "", [&] { ClickMenu(main_->RunQuickDemo1); }},
      {"File New", Decks("NEW.CWS"), [&] { ClickMenu(main_->FileNew); }},
      {"Save As", Decks("COPY.CWS"), [&] { ClickMenu(main_->FileSaveAs); }},
      {"File Exit", "", [&] { ClickMenu(main_->FileExit); }},
  };
  struct Answer {
    const char* what;
    int autoSave, answer;
    const char* typed;
    bool goesOn;
  } answers[] = {
      {"Cancel", 0, platform::ID_CANCEL, "!", false},
      {"a refused save", 1, platform::ID_NO, "$#$!", false},
      {"Yes", 0, platform::ID_YES, "!", true},
      {"Auto-save", 1, 0, "!", true},
  };
  for (const Answer& a : answers) {
    for (const Command& c : commands) {
      const std::string what = std::string(c.what) + ", " + a.what;
      if (a.goesOn && std::string(c.what) == "File Exit") continue;  // that one ends the program: below
      // GEO open and its editor on pair 1 with a change.
      if (cw::Deck().SessionActive == 1) {
        if (cw::FEditor) cw::FEditor->EndEditing();
        main_->FileExitQAClick();
      }
      ASSERT_TRUE(platform::WriteFileAtomic(Decks("GEO.CWS"), geo));
      for (const char* made : {"NEW.CWS", "NEW.CWD", "COPY.CWS", "COPY.CWD"}) platform::RemoveFile(Decks(made));
      cw::Deck().DeckFileName = Decks("GEO.CWS");
      main_->InitCWSFile();
      ASSERT_EQ(cw::Deck().SessionActive, 1) << what;
      ClickMenu(main_->OpenCurrentQAFileInCardwiseEditor1);
      ASSERT_TRUE(Shown(cw::FEditor)) << what;
      cw::Settings().AutoSavePair = a.autoSave;
      Append(cw::FEditor->QMemo, a.typed);
      const std::string geoData = ReadFile(Decks("GEO.CWD")), recent = Ini("UsedFilePath1") + Ini("UsedFilePath2");
      platform::test::ClearBoxes();
      if (a.answer) platform::test::QueueAnswer(a.answer);
      chosen = c.chosen;
      c.give();
      if (a.goesOn) {
        // Saved, then the command went on: GEO was closed with the change written.
        EXPECT_NE(ReadFile(Decks("GEO.CWS")).find("closest to the Sun?!\r\n"), std::string::npos) << what;
        EXPECT_FALSE(cw::Deck().SessionActive == 1 && cw::Deck().DeckFileName == Decks("GEO.CWS")) << what;
        EXPECT_FALSE(Shown(cw::FEditor) && cw::Deck().DeckFileName == Decks("GEO.CWS")) << what;
        continue;
      }
      // Stopped: GEO open with the editor and its change, nothing written, nothing made or opened.
      EXPECT_FALSE(BoxTitles().empty()) << what;
      EXPECT_EQ(cw::Deck().SessionActive, 1) << what;
      EXPECT_EQ(cw::Deck().DeckFileName, Decks("GEO.CWS")) << what;
      EXPECT_TRUE(Shown(cw::FEditor)) << what;
      EXPECT_TRUE(cw::FEditor->EditorDirty()) << what;
      EXPECT_TRUE(main_->Visible()) << what;
      EXPECT_EQ(ReadFile(Decks("GEO.CWS")), geo) << what;
      EXPECT_EQ(ReadFile(Decks("GEO.CWD")), geoData) << what;
      EXPECT_EQ(Ini("UsedFilePath1") + Ini("UsedFilePath2"), recent) << what;
      EXPECT_FALSE(platform::FileExists(Decks("NEW.CWS"))) << what;
      EXPECT_FALSE(platform::FileExists(Decks("COPY.CWS"))) << what;
    }
  }
  // The end of the program with Auto-save on: the change is saved and written, the window closes.
  main_->FileExitQAClick();
  cw::Deck().DeckFileName = Decks("GEO.CWS");
  main_->InitCWSFile();
  ClickMenu(main_->OpenCurrentQAFileInCardwiseEditor1);
  ASSERT_TRUE(Shown(cw::FEditor));
  cw::Settings().AutoSavePair = 1;
  cw::FEditor->QMemo.SetText("Which planet is nearest to the Sun?");
  ClickMenu(main_->FileExit);
  EXPECT_EQ(cw::Deck().SessionActive, 0);
  EXPECT_NE(ReadFile(Decks("GEO.CWS")).find("nearest to the Sun?\r\n"), std::string::npos);
}

TEST_F(AppTest, AnUnchangedSaveInTheEditorLeavesTheDeckFileByteForByte) {
  Start({Decks("GEO.CWS")});
  const std::string before = ReadFile(Decks("GEO.CWS"));
  ASSERT_NE(before.find("\r\n; Sample deck: the solar system."), std::string::npos);  // comment lines
  platform::test::ClearBoxes();
  ClickMenu(main_->EditCurrentQAPair1);
  ASSERT_TRUE(Shown(cw::FEditor));
  Click(cw::FEditor->BBSave);
  Click(cw::FEditor->BBClose);
  ClickMenu(main_->FileExitQA);
  EXPECT_TRUE(BoxTitles().empty()) << BoxTitles()[0];
  EXPECT_EQ(ReadFile(Decks("GEO.CWS")), before);

  // A changed pair: its line changes where it stands, and nothing else.
  cw::Deck().DeckFileName = Decks("GEO.CWS");
  main_->InitCWSFile();
  ClickMenu(main_->OpenCurrentQAFileInCardwiseEditor1);
  ASSERT_TRUE(Shown(cw::FEditor));
  cw::FEditor->AMemo.SetText("Mercury, the smallest planet");
  Click(cw::FEditor->BBSave);
  Click(cw::FEditor->BBClose);
  ClickMenu(main_->FileExitQA);
  std::string expected = before;
  expected.replace(expected.find("\r\nA1=Mercury\r\n"), 14, "\r\nA1=Mercury, the smallest planet\r\n");
  EXPECT_EQ(ReadFile(Decks("GEO.CWS")), expected);
}

TEST_F(AppTest, AFailedWriteSaysItsErrorCode) {
  Start({Decks("GEO.CWS")});
  ASSERT_TRUE(platform::SetReadOnly(Decks("GEO.CWD"), true));
  const std::string data = ReadFile(Decks("GEO.CWD"));
  platform::test::ClearBoxes();
  ClickMenu(main_->FileExitQA);
  ASSERT_EQ(BoxTitles(), std::vector<std::string>{"Cardwise"});
  EXPECT_EQ(platform::test::Boxes()[0].text, "File access error 5: " + Decks("GEO.CWD"));  // access denied
  EXPECT_EQ(ReadFile(Decks("GEO.CWD")), data);
  platform::SetReadOnly(Decks("GEO.CWD"), false);
}

TEST_F(AppTest, FileNewRefusesExistingAndNonDeckNames) {
  Start();
  struct Case { const char* name; const char* title; };
  const Case cases[] = {{"GEO.CWS", "File Already Exists"}, {"new.cws", "Invalid .CWS Extension"}};
  for (const Case& c : cases) {
    platform::test::ClearBoxes();
    int shown = 0;
    main_->dialogs = [&](cw::DeckFileDialog& d) {
      d.FileName = Decks(c.name);
      return ++shown == 1;  // OK shows the dialog again, which is then cancelled
    };
    ClickMenu(main_->FileNew);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(BoxTitles(), std::vector<std::string>{c.title});
  }
  EXPECT_FALSE(platform::FileExists(Decks("new.cws")));
  EXPECT_EQ(cw::Deck().SessionActive, 0);
}

TEST_F(AppTest, RecentDeckEntryClosesTheRunningDeckThenOpensTheChosenOne) {
  Start({Decks("GEO.CWS"), Decks("MOON.CWS")});
  EXPECT_EQ(main_->UsedFile2.Caption(), "&2  " + Decks("GEO.CWS"));
  platform::RemoveFile(Decks("MOON.CWD"));
  ClickMenu(main_->UsedFile2);
  EXPECT_TRUE(platform::FileExists(Decks("MOON.CWD")));  // the running deck was written back
  EXPECT_EQ(cw::Deck().DeckFileName, Decks("GEO.CWS"));
  EXPECT_EQ(cw::Deck().SessionActive, 1);
  EXPECT_EQ(main_->UsedFile1.Caption(), "&1  " + Decks("GEO.CWS"));
  EXPECT_EQ(main_->UsedFile2.Caption(), "&2  " + Decks("MOON.CWS"));
}

TEST_F(AppTest, DemoOpensTheSampleDeckAsDemoDeck) {
  Start();
  ClickMenu(main_->RunQuickDemo1);
  ASSERT_EQ(cw::Deck().SessionActive, 1) << ::testing::PrintToString(BoxTitles());
  EXPECT_EQ(cw::Settings().DeckName, "Demo Deck");
  EXPECT_EQ(cw::Deck().PairCount, 24);
}

TEST_F(AppTest, ClosingTheMainWindowSavesGeometryAndClosesTheDeck) {
  Start({Decks("GEO.CWS")});
  main_->SetBounds(40, 50, 600, 300);
  main_->Close();
  EXPECT_EQ(Ini("MainLeft"), "40");
  EXPECT_EQ(Ini("MainTop"), "50");
  EXPECT_EQ(Ini("MainWidth"), "600");
  EXPECT_EQ(Ini("MainHeight"), "300");
  EXPECT_EQ(cw::Deck().SessionActive, 0);
  EXPECT_TRUE(platform::FileExists(Decks("GEO.CWD")));
}

TEST_F(AppTest, AStoredPlaceOffTheScreenIsMovedOntoItAndOneOnItIsKept) {
  const int screenW = tk::Screen::WidthPixels();
  ASSERT_TRUE(platform::WriteFileAtomic(
      Prog("CARDWISE.INI"), "[CARDWISE]\r\nMainLeft=" + std::to_string(screenW + 300) +
                                "\r\nMainTop=60\r\nMainWidth=600\r\nMainHeight=300\r\n"));
  Start();
  EXPECT_GE(main_->Left(), 0);
  EXPECT_LE(main_->Left() + main_->Width(), screenW);
  EXPECT_EQ(main_->Top(), 60);
  EXPECT_EQ(main_->Width(), 600);
  EXPECT_EQ(main_->Height(), 300);
  const int left = main_->Left();
  main_->Close();
  EXPECT_EQ(Ini("MainLeft"), std::to_string(left)) << "the place the window had is kept";

  // A place that shows on the screen, however little, stays exactly as stored.
  cw::DestroyProgramWindows();
  main_.reset();
  platform::WriteProfileValue(nullptr, nullptr, nullptr, Prog("CARDWISE.INI").c_str());
  ASSERT_TRUE(platform::WriteFileAtomic(Prog("CARDWISE.INI"),
                                        "[CARDWISE]\r\nMainLeft=-590\r\nMainTop=60\r\nMainWidth=600\r\n"
                                        "MainHeight=300\r\n"));
  Start();
  EXPECT_EQ(main_->Left(), -590);
  EXPECT_EQ(main_->Top(), 60);
}

TEST_F(AppTest, MinimisedMainWindowStoresItsNormalPlace) {
  Start();
  main_->SetBounds(40, 50, 600, 300);
  ShowWindow(main_->hwnd(), SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(main_->hwnd()));
  main_->Close();
  EXPECT_EQ(Ini("MainLeft"), "40");
  EXPECT_EQ(Ini("MainTop"), "50");
  EXPECT_EQ(Ini("MainWidth"), "600");
  EXPECT_EQ(Ini("MainHeight"), "300");
}

// Something that takes the activation while it is open and leaves none behind when it goes, as a
// real message box or Notepad does.
void TakeTheActivationForAWhile() {
  tk::Form other;
  other.SetCaption("another window");
  other.Show();
  SetActiveWindow(other.hwnd());
}

bool NotepadTakingTheActivation(const std::string&, const std::string&, bool, unsigned long* exitCode) {
  TakeTheActivationForAWhile();
  if (exitCode) *exitCode = 0;
  return true;
}

// The answer window hides onto a question that does not parse: its box, the Notepad warning and
// Notepad come and go while the answer window is still going away. Afterwards the question window,
// the one shown, has the keys, never the hidden answer window. Likewise after Cancel in the box.
TEST_F(AppTest, AfterTheBoxesAndNotepadOfABrokenQuestionTheShownStudyWindowHasTheKeys) {
  ASSERT_TRUE(platform::WriteFileAtomic(Decks("BROKEN.CWS"),
                                        "[Cardwise]\r\nQ1=First question\r\nA1=First answer\r\n"
                                        "Q2=<QQQ>broken question\r\nA2=Second answer\r\n"
                                        "Q3=Third question\r\nA3=Third answer\r\n"
                                        "Q4=<QQQ>broken question\r\nA4=Fourth answer\r\n"));
  Start({Decks("BROKEN.CWS")});
  ASSERT_EQ(cw::Deck().SessionActive, 1) << ::testing::PrintToString(BoxTitles());
  cw::TFQuestion& q = *cw::FQuestion;
  cw::TFAnswer& a = *cw::FAnswer;
  const platform::StandIns* recorder = platform::InstalledStandIns();
  platform::StandIns notepad = *recorder;
  notepad.startProcess = NotepadTakingTheActivation;
  platform::InstallStandIns(&notepad);
  struct Case { int answer; std::vector<std::string> boxes; } cases[] = {
      {platform::ID_OK, {"Unidentified Tag Encountered", "Question Syntax Error", "Editor Warning"}},
      {platform::ID_CANCEL, {"Unidentified Tag Encountered", "Question Syntax Error"}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Shown(&q));
    ASSERT_TRUE(Click(q.BBDispAns));
    ASSERT_TRUE(Shown(&a));
    ASSERT_EQ(GetActiveWindow(), a.hwnd());
    platform::test::ClearBoxes();
    platform::test::QueueAnswer(platform::ID_OK);
    platform::test::QueueAnswer(c.answer);
    for (size_t i = 0; i < c.boxes.size(); ++i) platform::test::WhileNextBoxOpen(TakeTheActivationForAWhile);
    ASSERT_TRUE(tk::testing::PressKey(a, VK_RETURN));
    tk::testing::Pump();
    EXPECT_EQ(BoxTitles(), c.boxes);
    EXPECT_FALSE(Shown(&a));
    ASSERT_TRUE(Shown(&q));
    EXPECT_EQ(GetActiveWindow(), q.hwnd()) << c.answer;
    EXPECT_EQ(GetFocus(), q.BBDispAns.hwnd()) << c.answer;
    if (c.answer == platform::ID_OK) {
      // The broken pair waits on its display-answer button; the keys pass it on.
      ASSERT_TRUE(tk::testing::PressKey(q, VK_RETURN));
      ASSERT_TRUE(Shown(&a));
      ASSERT_TRUE(tk::testing::PressKey(a, VK_RETURN));
      tk::testing::Pump();
    }
  }
  platform::InstallStandIns(recorder);
}

}  // namespace
}  // namespace apptest
