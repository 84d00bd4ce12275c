// The options dialog and the four mode dialogs under Wine, driven as a user would (typing into
// edits, choosing combo entries, pressing buttons, answering message boxes): alone over a
// recording host, and in the whole program with the study windows.
#include <algorithm>
#include <functional>

#include "dialogs_windows.h"
#include "mode_dialogs.h"
#include "options_dialog.h"
#include "stats_form.h"

namespace {

using namespace cw;
using namespace dialogstest;
using tk::testing::ChooseItem;
using tk::testing::Click;
using tk::testing::LooksRight;
using tk::testing::WhileModal;

// ---- The mode dialogs. ---------------------------------------------------------------------------------

TEST_F(Dialogs, ModeDialogsLookRightAndOpenOnTheSettings) {
  // The named range and the history frequencies 70 and 20 are set before any dialog opens, so each
  // dialog must show them in its fields.
  LoadDeck();
  Settings().UseNamedRange = 1;
  Settings().RangeName = "Verb";
  Settings().UnFrequency = 70;
  Settings().ShortFrequency = 20;
  {
    // WhileModal queues its action to run once the next dialog is modal. Each action ends by
    // pressing a button so ShowModal returns, and TearDown checks that no queued action is left
    // over.
    TFNoPriority d;
    WhileModal([&] {
      EXPECT_TRUE(d.RBContinuous.Checked());
      EXPECT_TRUE(d.RBNumerical.Checked());
      EXPECT_FALSE(d.RBOnePass.Checked());
      EXPECT_TRUE(LooksRight(d));
      EXPECT_TRUE(tk::testing::IsShowing(d.OKBtn) && !d.OKBtn.Glyph().Empty());
      Click(d.CancelBtn);
    });
    EXPECT_EQ(d.ShowModal(), tk::mrCancel);
    EXPECT_EQ(d.Caption(), "Options For Ask All Questions Equally Often Mode");
  }
  {
    TFList d;
    WhileModal([&] {
      // Frequency is not set above, so this edit shows the loaded deck's value.
      EXPECT_EQ(d.EditFrequency.Caption(), "50");
      EXPECT_TRUE(LooksRight(d));
      Click(d.CancelBtn);
    });
    d.ShowModal();
  }
  {
    TFRange d;
    WhileModal([&] {
      EXPECT_TRUE(d.RBUseNamedRange.Checked());
      // LoadDeck's categories are Verb, Noun, Verb, none and Noun, so there are two distinct
      // names. The range dialog lists them sorted, while the history dialog lists them in deck
      // order.
      EXPECT_EQ(d.CBUseNamedRange.Items(), (std::vector<std::string>{"Noun", "Verb"}));  // sorted
      EXPECT_EQ(d.CBUseNamedRange.Caption(), "Verb");
      EXPECT_EQ(d.CBUseNamedRange.MaxLength(), 12);
      EXPECT_TRUE(d.CBUseNamedRange.Enabled());
      EXPECT_FALSE(d.EditLowRange.Enabled());
      EXPECT_TRUE(LooksRight(d)) << "named range";
      // Choosing a numbered range disables the name box and enables both bound edits.
      Click(d.RBNotNamed);
      EXPECT_FALSE(d.CBUseNamedRange.Enabled());
      EXPECT_TRUE(d.EditLowRange.Enabled() && d.EditHighRange.Enabled());
      EXPECT_TRUE(LooksRight(d)) << "numbered range";
      Click(d.CancelBtn);
    });
    d.ShowModal();
  }
  {
    TFHistory d;
    WhileModal([&] {
      EXPECT_EQ(d.EditUnFrequency.Caption(), "70");
      EXPECT_EQ(d.EditShortFrequency.Caption(), "20");
      EXPECT_TRUE(LooksRight(d)) << "frequency page";
      // The history dialog keeps its range controls on its second page, index 1.
      d.TabbedNotebook1.SetPageIndex(1);
      EXPECT_EQ(d.CBUseNamedRange.Items(), (std::vector<std::string>{"Verb", "Noun"}));  // in deck order
      EXPECT_EQ(d.CBUseNamedRange.MaxLength(), 12);
      EXPECT_TRUE(d.RBUseNamedRange.Checked());
      EXPECT_TRUE(LooksRight(d)) << "ranges page";
      Click(d.RBUseEntireFile);
      EXPECT_FALSE(d.CBUseNamedRange.Enabled() || d.EditLowRange.Enabled() || d.EditHighRange.Enabled());
      EXPECT_TRUE(LooksRight(d)) << "entire file";
      Click(d.CancelBtn);
    });
    d.ShowModal();
  }
}

TEST_F(Dialogs, NoPriorityDialogWritesItsKeysAndNothingOnAReadOnlyDeck) {
  // The read-only round runs first. In both rounds the settings change in memory, but only the
  // writable deck changes keys in its data file.
  for (uint16_t readOnly : {1, 0}) {
    SCOPED_TRACE(readOnly);
    LoadDeck();
    Deck().ReadOnlyDeck = readOnly;
    const auto before = Keys();
    TFNoPriority d;
    WhileModal([&] {
      Click(d.RBOnePass);
      Click(d.RBRandomOrder);
      Click(d.OKBtn);
    });
    EXPECT_EQ(d.ShowModal(), tk::mrOk);
    EXPECT_EQ(Settings().OnePass, 1);
    EXPECT_EQ(Settings().RandomOrder, 1);
    EXPECT_EQ(Deck().RestartOnePass, 1);
    EXPECT_EQ(Deck().RestartNumerical, 0);
    const auto after = Keys();
    std::vector<std::string> changed = Changed(before, after);
    std::sort(changed.begin(), changed.end());
    const std::vector<std::string> written =
        readOnly ? std::vector<std::string>{}
                 : std::vector<std::string>{"Continuous", "Numerical", "OnePass", "RandomOrder"};
    EXPECT_EQ(changed, written);
    // The state is reset between rounds: Today and the ini path are put back, and DECK.CWD is
    // removed so the second load writes it afresh.
    FreeDeck();
    State() = TrainerState();
    Deck().Today = 20261214;
    Deck().ProgramIniPath = Path("CARDWISE.INI");
    platform::RemoveFile(Path("DECK.CWD"));
  }
}

TEST_F(Dialogs, ListDialogWritesItsKeyOnOkAndNothingOnARefusalThenCancel) {
  LoadDeck();
  const DeckSettings settings = Settings();
  const std::string file = DataFile();
  TFList d;
  WhileModal([&] {
    Retype(d.EditFrequency, "100");
    // A frequency of 100 is refused with one "Data Error" box, and the typed text stays in the
    // edit.
    Click(d.OKBtn);  // refused: the dialog stays open with the entry
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.EditFrequency.Caption(), "100");
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Titles()[0], "Data Error");
    Click(d.CancelBtn);
  });
  EXPECT_EQ(d.ShowModal(), tk::mrCancel);
  // A refusal followed by Cancel takes over nothing and writes nothing.
  EXPECT_TRUE(Settings() == settings);
  EXPECT_EQ(DataFile(), file);

  TFList again;
  WhileModal([&] {
    Retype(again.EditFrequency, "30");
    // Return presses OK because it is the default button.
    tk::testing::PressKey(again, VK_RETURN);  // OK is the default button
  });
  EXPECT_EQ(again.ShowModal(), tk::mrOk);
  EXPECT_EQ(Settings().Frequency, 30);
  EXPECT_EQ(Keys().at("Frequency"), "30");
}

TEST_F(Dialogs, ListDialogClearsThePriorityList) {
  LoadDeck();
  // After the reset, pair 1 reads 0 and pair 2 reads 2. The one box shown is titled "Priority
  // List".
  Deck().ListState[1] = 1;
  Deck().ListState[2] = 3;
  TFList d;
  WhileModal([&] {
    Click(d.BitBtnResetPriorityList);
    Click(d.CancelBtn);  // what the button did stays done
  });
  d.ShowModal();
  EXPECT_EQ(Deck().ListState[1], 0);
  EXPECT_EQ(Deck().ListState[2], 2);
  EXPECT_EQ(Titles(), std::vector<std::string>{"Priority List"});
}

TEST_F(Dialogs, RangeDialogTakesANamedRangeFromTheListAndRefusesAnUnknownOne) {
  LoadDeck();
  const std::string file = DataFile();
  TFRange d;
  WhileModal([&] {
    Click(d.RBUseNamedRange);
    // Setting the caption bypasses the list, as typing a name into the box would.
    d.CBUseNamedRange.SetCaption("Pronoun");  // typed into the box: a name of no category
    Click(d.OKBtn);
    EXPECT_TRUE(d.Visible());
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_NE(Texts()[0].find("\"Pronoun\""), std::string::npos) << Texts()[0];
    // The refusal leaves both the data file and UseNamedRange unchanged.
    EXPECT_EQ(DataFile(), file);
    EXPECT_EQ(Settings().UseNamedRange, 0);
    // A name picked from the list, with a frequency of 25, is accepted on the second OK.
    ChooseItem(d.CBUseNamedRange, "Noun");
    Retype(d.EditFrequency, "25");
    Click(d.OKBtn);
  });
  EXPECT_EQ(d.ShowModal(), tk::mrOk);
  EXPECT_EQ(Settings().UseNamedRange, 1);
  EXPECT_EQ(Settings().RangeName, "Noun");
  EXPECT_EQ(Settings().Frequency, 25);
  EXPECT_EQ(Keys().at("RangeName"), "Noun");
  EXPECT_EQ(Keys().at("UseNamedRange"), "1");
}

TEST_F(Dialogs, HistoryDialogConversionErrorRefusalAndReset) {
  LoadDeck();
  // Every pair is set to stage 2, so the reset below shows up as pair 3 going back to 0.
  for (int32_t n = 1; n <= 5; ++n) Deck().LearnedState[n] = 2;
  const DeckSettings settings = Settings();
  TFHistory d;
  WhileModal([&] {
    // A text that is no number is refused with a conversion error box, before the frequencies are
    // checked.
    Retype(d.EditLongAnsThreshold, "x");
    Click(d.OKBtn);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0], "'x' is not a valid integer value");
    Retype(d.EditLongAnsThreshold, "3");
    // The frequencies 20 + 20 + 70 make 110, not 100, so this OK is refused and the settings stay
    // as they were.
    Retype(d.EditLongFrequency, "20");
    Retype(d.EditShortFrequency, "20");
    Retype(d.EditUnFrequency, "70");
    platform::test::ClearBoxes();
    Click(d.OKBtn);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Frequency Values Must Add Up To 100 - Please Re-enter"});
    EXPECT_TRUE(Settings() == settings);
    platform::test::ClearBoxes();
    // The queued Yes answers the reset's question. The reset acts at once and is kept even though
    // Cancel closes the dialog.
    platform::test::QueueAnswer(platform::ID_YES);
    Click(d.BitBtnResetToUnlearned);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Reset To Unlearned"});
    // The Help button and F1 each ask for the same topic, which gives the two 14s checked below.
    Click(d.HelpBtn);
    tk::testing::PressKey(d, VK_F1);
    Click(d.CancelBtn);
  });
  EXPECT_EQ(d.ShowModal(), tk::mrCancel);
  EXPECT_TRUE(Settings() == settings);
  EXPECT_EQ(Deck().LearnedState[3], 0);
  EXPECT_EQ(HelpTopics(), (std::vector<int>{14, 14}));
}

// A refused OK names the fields as the dialog shows them ("From Question", "To Question"), never
// the data file's keys, and puts the user back in the field at fault, its text selected, on its
// page: in the range dialog and in the history dialog, whose range is on its second page.
TEST_F(Dialogs, ARefusedRangeNamesTheFieldsShownAndGoesBackToTheFieldAtFault) {
  LoadDeck();
  // LoadDeck's deck has five pairs, so the texts below read "5" and the "to beyond" case uses 10.
  const int32_t n = Deck().PairCount;
  const std::string pairs = std::to_string(n);
  struct Case {
    const char* what;
    std::string low, high, frequency;
    int field;  // 0 From Question, 1 To Question, 2 the frequency
    std::string says;
  } cases[] = {
      {"from 0", "0", "2", "50", 0, "\"From Question\" Is 0: It Must Be 1 Or More."},
      {"from 1 to 1", "1", "1", "50", 1, "\"From Question\" Is 1 And \"To Question\" Is 1: \"To Question\" Must Be From 2 To " + pairs + "."},
      {"from the last pair", pairs, pairs, "50", 0, "\"From Question\" Must Be Less Than " + pairs},
      {"to beyond the deck", "1", std::to_string(n + 5), "50", 1,
       "\"To Question\" Is " + std::to_string(n + 5) + ", But This Deck Has " + pairs + " Pairs: \"To Question\" Must Be " + pairs + " Or Less."},
      {"a frequency of 100", "1", "2", "100", 2, "Error In Frequency Value"},
      {"to that is no number", "1", "x", "50", 1, "'x' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      TFRange d;
      WhileModal([&] {
        Click(d.RBNotNamed);
        Retype(d.EditLowRange, c.low);
        Retype(d.EditHighRange, c.high);
        Retype(d.EditFrequency, c.frequency);
        platform::test::ClearBoxes();
        Click(d.OKBtn);
        EXPECT_TRUE(d.Visible());
        ASSERT_FALSE(Texts().empty());
        EXPECT_NE(Texts()[0].find(c.says), std::string::npos) << Texts()[0];
        for (const std::string& t : Texts()) EXPECT_EQ(t.find("Range Is"), std::string::npos) << t;
        // c.field picks the edit that must hold the focus after the refusal.
        tk::Edit* fields[] = {&d.EditLowRange, &d.EditHighRange, &d.EditFrequency};
        EXPECT_TRUE(fields[c.field]->Focused());
        Click(d.CancelBtn);
      });
      EXPECT_EQ(d.ShowModal(), tk::mrCancel);
    }
    // The frequency case is checked only in the range dialog.
    if (c.field == 2) continue;
    TFHistory h;
    WhileModal([&] {
      h.TabbedNotebook1.SetPageIndex(1);
      Click(h.RBNotNamed);
      Retype(h.EditLowRange, c.low);
      Retype(h.EditHighRange, c.high);
      // The test moves to page 0 before OK, so that the refusal must bring the range page back.
      h.TabbedNotebook1.SetPageIndex(0);
      platform::test::ClearBoxes();
      Click(h.OKBtn);
      ASSERT_FALSE(Texts().empty());
      EXPECT_NE(Texts()[0].find(c.says), std::string::npos) << Texts()[0];
      EXPECT_EQ(h.TabbedNotebook1.PageIndex(), 1);
      EXPECT_TRUE((c.field == 0 ? h.EditLowRange : h.EditHighRange).Focused());
      Click(h.CancelBtn);
    });
    EXPECT_EQ(h.ShowModal(), tk::mrCancel);
  }
  // A weight of the history dialog: back on the first page, in its field.
  TFHistory h;
  WhileModal([&] {
    // The threshold is typed on page 0 and OK is pressed from page 1. The refusal must return to
    // page 0 with this edit focused.
    Retype(h.EditLongDayThreshold, "12");
    h.TabbedNotebook1.SetPageIndex(1);
    Click(h.OKBtn);
    EXPECT_EQ(h.TabbedNotebook1.PageIndex(), 0);
    EXPECT_TRUE(h.EditLongDayThreshold.Focused());
    Click(h.CancelBtn);
  });
  EXPECT_EQ(h.ShowModal(), tk::mrCancel);
}

// ---- The options dialog over a recording host. ---------------------------------------------------------

TEST_F(Dialogs, HelpWithoutAWholeHelpFileSaysSoInTheProgramsBoxAndTheDialogGoesOn) {
  LoadDeck();
  // The help file's path comes from the program folder, which holds no help file at first.
  test::SetProgramFolder(Dir());  // a folder without the help file
  std::string stub;
  ASSERT_TRUE(platform::test::WriteStubHelpFile(Path("stub.hlp")));
  ASSERT_TRUE(platform::ReadWholeFile(Path("stub.hlp"), stub));
  struct Case { const char* what; bool present; std::string bytes; const char* says; };
  // There are two cases: no file at all, and a file holding only the first 10 bytes of a stub help
  // file.
  const Case cases[] = {{"missing", false, "", "cannot be found"}, {"cut short", true, stub.substr(0, 10), "damaged"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.present) { ASSERT_TRUE(platform::WriteFileAtomic(HelpFilePath(), c.bytes)); }
    platform::test::ClearBoxes();
    platform::test::HelpRequests().clear();
    TFHistory d;
    WhileModal([&] {
      Click(d.HelpBtn);
      tk::testing::PressKey(d, VK_F1);
      Click(d.CancelBtn);
    });
    EXPECT_EQ(d.ShowModal(), tk::mrCancel);
    // Neither the Help button nor F1 reaches the viewer. Each gives one box captioned with the
    // program's title, naming the path and the reason.
    EXPECT_TRUE(platform::test::HelpRequests().empty());
    ASSERT_EQ(Texts().size(), 2u);
    for (const auto& box : platform::test::Boxes()) {
      EXPECT_EQ(box.caption, tk::Application::Title());
      EXPECT_NE(box.text.find(HelpFilePath()), std::string::npos) << box.text;
      EXPECT_NE(box.text.find(c.says), std::string::npos) << box.text;
    }
  }
  // The program folder is put back so later tests find their own help file.
  test::SetProgramFolder("");
}

TEST_F(Dialogs, OptionsDialogLooksRightOnEveryPageAndRemembersThePage) {
  LoadDeck();
  {
    TFOptionsDlg d(host_);
    WhileModal([&] {
      // SetUp resets the program state, so no page is remembered and the dialog opens on the
      // fallback page.
      EXPECT_EQ(d.TabbedNotebook1.PageIndex(), 2);  // "&Q&&A Modes" at first
      EXPECT_TRUE(d.RBNoPriority.Checked());
      EXPECT_EQ(d.ClientWidth(), 444);
      EXPECT_EQ(d.ClientHeight(), 350);
      // Each page's Help button asks for that page's topic, in page order. F1 on the last page
      // gives the fifth topic.
      for (int page = 0; page < 4; ++page) {
        d.TabbedNotebook1.SetPageIndex(page);
        EXPECT_TRUE(LooksRight(d)) << "page " << page;
        Click(d.HelpBtn);
      }
      tk::testing::PressKey(d, VK_F1);
      Click(d.CancelBtn);
    });
    EXPECT_EQ(d.ShowModal(), tk::mrCancel);
  }
  EXPECT_EQ(HelpTopics(), (std::vector<int>{29, 41, 40, 39, 9}));
  // Even a cancelled dialog remembers the page last shown, so the next dialog opens on index 3.
  EXPECT_EQ(Program().LastOptionsPage, "&View");
  TFOptionsDlg again(host_);
  WhileModal([&] {
    EXPECT_EQ(again.TabbedNotebook1.PageIndex(), 3);
    Click(again.CancelBtn);
  });
  again.ShowModal();
}

TEST_F(Dialogs, OptionsDialogStopsTheTimersAndBringsBackOnlyTheWindowThatWasShown) {
  LoadDeck();
  struct Case {
    const char* name;
    bool questionShown, answerShown;
    bool questionTimer, answerTimer;
    const char* shownLater;  // nullptr: none
  } cases[] = {
      {"question on screen", true, false, true, false, "ShowStudyWindowLater question"},
      {"answer on screen", false, true, true, true, "ShowStudyWindowLater answer"},
      {"the pair editor in their place", false, false, true, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh host. Index 0 is the question window and index 1 the answer window,
    // both for shown and for timers.
    host_ = test::RecordingHost();
    host_.shown[0] = c.questionShown;
    host_.shown[1] = c.answerShown;
    host_.timers[0] = c.questionTimer;
    host_.timers[1] = c.answerTimer;
    TFOptionsDlg d(host_);
    WhileModal([&] {
      // Both timers are stopped for as long as the dialog is open.
      EXPECT_FALSE(host_.timers[0] || host_.timers[1]);
      Click(d.CancelBtn);
    });
    d.ShowModal();
    // On closing, each timer returns to its earlier state. Only the window that was shown is
    // brought back, by a single ShowStudyWindowLater, and none is when the pair editor had them
    // hidden.
    EXPECT_EQ(host_.timers[0], c.questionTimer);
    EXPECT_EQ(host_.timers[1], c.answerTimer);
    EXPECT_EQ(host_.Count("ShowStudyWindowLater question") + host_.Count("ShowStudyWindowLater answer"),
              c.shownLater ? 1 : 0);
    if (c.shownLater) {
      EXPECT_EQ(host_.Count(c.shownLater), 1);
    }
  }
}

// A refused OK followed by Cancel leaves the settings and the data file as they were; a conversion
// error takes over nothing.
TEST_F(Dialogs, OptionsDialogRefusalThenCancelAndConversionError) {
  LoadDeck();
  const DeckSettings settings = Settings();
  const std::string file = DataFile();
  TFOptionsDlg d(host_);
  WhileModal([&] {
    Click(d.RBUseHistory);
    // History mode with the timer on and 0 seconds is refused with the 1-to-60 message.
    Click(d.CheckBoxUseTimer);
    Retype(d.EditNumSeconds, "0");
    Click(d.OKBtn);
    EXPECT_EQ(Texts(),
              std::vector<std::string>{
                  "Error In Display Answer After Value - Must Be An Integer Between 1 and 60 - Please Re-enter"});
    EXPECT_TRUE(Settings() == settings);
    platform::test::ClearBoxes();
    // An empty edit gives a conversion error and takes over nothing.
    Retype(d.EditNumSeconds, "");
    Click(d.OKBtn);
    EXPECT_EQ(Texts(), std::vector<std::string>{"'' is not a valid integer value"});
    EXPECT_TRUE(Settings() == settings);
    EXPECT_TRUE(d.Visible());
    Click(d.CancelBtn);
  });
  EXPECT_EQ(d.ShowModal(), tk::mrCancel);
  EXPECT_TRUE(Settings() == settings);
  EXPECT_EQ(DataFile(), file);
  // The close writes what is in memory: the deck opens again without a settings error.
  CloseDeckFiles();
  FreeDeck();
  LoadDeck();
  EXPECT_EQ(Deck().LoadStatus, 1);
  EXPECT_EQ(Settings().UseHistory, 0);
}

// A number far too long for the edit: the box that refuses it is a real one this time, and it lies
// on the screen, the number shortened in its text.
TEST_F(Dialogs, TheBoxRefusingAVeryLongNumberFitsTheScreen) {
  LoadDeck();
  TFOptionsDlg d(host_);
  RECT box{};
  std::string shown;
  WhileModal([&] {
    // Six hundred nines cannot be converted, so OK will show the conversion error box.
    Retype(d.EditNumSeconds, std::string(600, '9'));
    const platform::StandIns* recorder = platform::InstalledStandIns();
    platform::StandIns realBoxes = *recorder;
    realBoxes.messageBox = nullptr;
    platform::InstallStandIns(&realBoxes);
    WhileModal([&] {
      HWND found = nullptr;
      EnumThreadWindows(GetCurrentThreadId(), FindSystemDialog, reinterpret_cast<LPARAM>(&found));
      ASSERT_NE(found, nullptr);
      GetWindowRect(found, &box);
      for (int id : {0xFFFF, 100}) {  // the text's control in Windows' box and in Wine's
        char text[1000] = {};
        if (GetDlgItemTextA(found, id, text, sizeof text) > 0) shown = text;
      }
      // Posting IDOK closes the real box so the outer action can go on.
      PostMessageA(found, WM_COMMAND, IDOK, 0);
    });
    Click(d.OKBtn);
    platform::InstallStandIns(recorder);
    Click(d.CancelBtn);
  });
  EXPECT_EQ(d.ShowModal(), tk::mrCancel);
  EXPECT_GT(box.right, box.left);
  EXPECT_GE(box.left, 0);
  EXPECT_GE(box.top, 0);
  EXPECT_LE(box.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_LE(box.bottom, GetSystemMetrics(SM_CYSCREEN));
  // The number is shortened with "..." in the box's text, which still carries the conversion
  // message.
  EXPECT_NE(shown.find("..."), std::string::npos) << shown;
  EXPECT_NE(shown.find("is not a valid integer value"), std::string::npos) << shown;
}

TEST_F(Dialogs, OptionsDialogTakesOverOnOk) {
  LoadDeck();
  // Pair 2's list state is set so the ReEnable button's effect can be seen before OK is pressed.
  Deck().ListState[2] = 2;
  TFOptionsDlg d(host_);
  WhileModal([&] {
    Click(d.RBUseHistory);
    d.TabbedNotebook1.SetPageIndex(3);
    Click(d.CBCenter);
    Retype(d.EditAutoATime, "8");
    d.TabbedNotebook1.SetPageIndex(1);
    Click(d.RBUseGraphicsDIR);
    Retype(d.EditGraphicsDir, Dir());
    d.TabbedNotebook1.SetPageIndex(2);
    Click(d.BitBtnReEnableList);  // at once
    EXPECT_EQ(Deck().ListState[2], 0);
    Click(d.OKBtn);
  });
  EXPECT_EQ(d.ShowModal(), tk::mrOk);
  EXPECT_EQ(Settings().UseHistory, 1);
  EXPECT_EQ(Settings().NoPriority, 0);
  EXPECT_EQ(Settings().Center, 1);
  EXPECT_EQ(Settings().AutoATime, 8);
  EXPECT_EQ(Settings().UseGraphicsDIR, 1);
  // The folder taken over gains a closing backslash.
  EXPECT_EQ(Settings().GraphicsDIR, Dir() + "\\");
  EXPECT_GE(host_.Count("ApplyStudyTextSettings"), 1);
  EXPECT_EQ(Titles(), std::vector<std::string>{"Priority List"});
}

TEST_F(Dialogs, ModeSpecificOptionsOpensTheDialogOfTheModeChosenSoFar) {
  LoadDeck();
  TFOptionsDlg d(host_);
  std::string opened;
  WhileModal([&] {
    Click(d.RBUseRange);  // chosen, not yet taken over
    WhileModal([&] {
      opened = tk::Application::ModalForm()->Caption();
      auto* range = dynamic_cast<TFRange*>(tk::Application::ModalForm());
      ASSERT_NE(range, nullptr);
      Click(range->CancelBtn);
    });
    // This button opens the dialog of the mode chosen in the options dialog; the cancelled options
    // then leave UseRange at 0.
    Click(d.BitBtn4);
    Click(d.CancelBtn);
  });
  d.ShowModal();
  EXPECT_EQ(opened, "Options For Priority Questions From Range Mode");
  EXPECT_EQ(Settings().UseRange, 0);
}

// The colour and font buttons go through the system's dialogs and act at once, also when the
// options dialog is then cancelled.
TEST_F(Dialogs, ColourAndFontButtonsActAtOnce) {
  LoadDeck();
  TFOptionsDlg d(host_);
  WhileModal([&] {
    d.TabbedNotebook1.SetPageIndex(0);
    // The colour dialog starts on this value, and its OK returns the value unchanged.
    d.ColorDialog1.Value = tk::Rgb(10, 20, 30);  // where the colour dialog starts
    WhileModal(PressOkOfSystemDialog);
    Click(d.BitBtnMWColor);
    d.ColorDialog1.Value = tk::Rgb(200, 100, 50);
    WhileModal(PressOkOfSystemDialog);
    Click(d.BitAColor);
    WhileModal(PressOkOfSystemDialog);
    Click(d.BitBtnQFont);
    Click(d.CancelBtn);
  });
  d.ShowModal();
  EXPECT_EQ(Settings().MWCurBkGndColor, int32_t(tk::Rgb(10, 20, 30)));
  EXPECT_EQ(host_.colour, int32_t(tk::Rgb(10, 20, 30)));
  EXPECT_EQ(Settings().ACurBkGndColor, int32_t(tk::Rgb(200, 100, 50)));
  // The question background is never touched here, so it keeps the loaded value.
  EXPECT_EQ(Settings().QCurBkGndColor, 12632256);
  // The font dialog starts on the question font; its OK takes it over as it stands.
  EXPECT_EQ(Settings().QFontSize, 12);
  EXPECT_EQ(Settings().QFontStyle, fsBold);
  EXPECT_GE(host_.Count("ApplyStudyTextSettings"), 2);
}

// Forty categories are more than fit in the list at once; all of them must appear in deck order,
// and the statistics window must count 40.
TEST_F(Dialogs, ModeDialogOfFortyCategoriesListsThemAll) {
  std::vector<std::string> categories;
  for (int i = 1; i <= 40; ++i) categories.push_back("Topic" + std::to_string(i));
  Load(categories);
  TFHistory d;
  WhileModal([&] {
    EXPECT_EQ(d.CBUseNamedRange.Items(), categories);
    Click(d.CancelBtn);
  });
  d.ShowModal();
  TFStats s;
  WhileModal([&] {
    EXPECT_EQ(s.LCategories.Caption(), "40");
    Click(s.OKBtn);
  });
  s.ShowModal();
}

// ---- In the whole program, with the study windows. ------------------------------------------------------

TEST_F(ProgramDialogs, OptionsFromTheQuestionWindowStopsItsTimerAndBringsItBack) {
  OpenDeck();
  WhileModal([&] {
    // This action runs for the options dialog that the question window's menu opens below.
    auto* d = dynamic_cast<TFOptionsDlg*>(tk::Application::ModalForm());
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(FQuestion->Timer1.Enabled());
    EXPECT_FALSE(FAnswer->Timer1.Enabled());
    d->TabbedNotebook1.SetPageIndex(3);
    Click(d->CBCenter);
    Click(d->OKBtn);
  });
  tk::testing::ClickMenu(FQuestion->RealOptions);
  tk::testing::Pump();
  // After OK, the question window is shown again with its timer running and its text centred. The
  // answer window stays hidden with its timer off.
  EXPECT_TRUE(FQuestion->Timer1.Enabled());
  EXPECT_FALSE(FAnswer->Timer1.Enabled());
  EXPECT_TRUE(tk::testing::IsShowing(*FQuestion));
  EXPECT_FALSE(tk::testing::IsShowing(*FAnswer));
  EXPECT_EQ(FQuestion->Memo1.GetAlignment(), tk::Alignment::Center);
}

// While the pair editor has the study windows hidden, closing the options dialog shows none of them.
TEST_F(ProgramDialogs, OptionsFromTheMainMenuWhileTheStudyWindowsAreHidden) {
  OpenDeck();
  // Hiding the question window stands in for the pair editor hiding the study windows.
  FQuestion->Hide();  // as the pair editor hides them
  WhileModal([&] { Click(dynamic_cast<TFOptionsDlg*>(tk::Application::ModalForm())->CancelBtn); });
  tk::testing::ClickMenu(*main_->DialogItem("Options1"));
  tk::testing::Pump();
  EXPECT_FALSE(tk::testing::IsShowing(*FQuestion));
  EXPECT_FALSE(tk::testing::IsShowing(*FAnswer));
  EXPECT_TRUE(FQuestion->Timer1.Enabled());  // it runs for the whole program
}

}  // namespace
