// The pair editor in use under Wine: opened over a study run on a small deck, driven through its
// buttons, fields and pages as a user would, with the study windows and the message boxes of the
// platform seam.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "answer.h"
#include "deck/deck_files.h"
#include "deck/markup.h"
#include "deck/settings.h"
#include "deck/trainer_state.h"
#include "editor/save_pair.h"
#include "editor_form.h"
#include "engine/selection.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "question.h"
#include "study_windows.h"
#include "toolkit/held_windows.h"
#include "toolkit/testing.h"
#include "trainer/testing.h"
#include "viewers.h"

using namespace cw;
using tk::testing::Click;
using tk::testing::EnabledWindows;
using tk::testing::TypeText;

namespace {

// The deck of these tests: a standard pair with a picture, a multiple-choice pair, a fill-in pair
// and a standard pair with a sound.
const char kDeck[] =
    "[Cardwise]\r\n"
    "; the editor's test deck\r\n"
    "Q1=<NAM>ANIMALS<BMP>cat.bmp%Which animal is this?\r\nA1=<HC1>It purrs.%A cat\r\n"
    "Q2=<NAM>ANIMALS<MC1>Cat<MC2>Dog<MC3>Cow<HC1>It guards the house.%Which one barks?\r\nA2=<FIB>2\r\n"
    "Q3=<NAM>PLANTS<FIB>x%Name a tree.\r\nA3=<MC1>oak<MC2>an oak%Oak, for example.\r\n"
    "Q4=<WAV>tone.wav%Which sound is this?^Listen.\r\nA4=A tone\r\n";

// Types text at the end of what the field holds.
bool Append(tk::Edit& e, const std::string& text) {
  e.SetSelStart(int(e.Text().size()));
  return TypeText(e, text);
}

std::vector<std::string> Titles() {
  std::vector<std::string> t;
  for (const auto& b : platform::test::Boxes()) t.push_back(b.caption);
  return t;
}

// While the next message box stands open, no window of the program may take input.
void ExpectHeldWhileNextBox(const std::string& prompt) {
  platform::test::WhileNextBoxOpen([prompt] {
    EXPECT_EQ(EnabledWindows(), std::vector<std::string>{}) << "while " << prompt << " is open";
  });
}

// The main window as far as the editor and the study windows ask for it.
class EditorHost : public test::RecordingHost {
 public:
  bool keys = false;
  void ShowEditor() override {
    RecordingHost::ShowEditor();
    ShowEditorAgain();
  }
  bool CloseEditor() override {
    RecordingHost::CloseEditor();
    return CloseEditorForDeck();
  }
  void SetEditorKeysEnabled(bool on) override { keys = on; }
};

EditorHost& Host() {
  static EditorHost host;
  return host;
}

// The editor with its browse dialog answered by the test.
class ScriptedEditor : public TFEditor {
 public:
  using TFEditor::TFEditor;
  static std::string chosen;  // the file the dialog returns; empty: cancelled
  static int browsed;
  bool ExecuteBrowseDlg() override {
    ++browsed;
    lastFilterIndex = BrowseDlg.FilterIndex;
    lastInitialDir = BrowseDlg.InitialDir;
    BrowseDlg.FileName = chosen;
    return !chosen.empty();
  }
  int lastFilterIndex = 0;
  std::string lastInitialDir;
};
std::string ScriptedEditor::chosen;
int ScriptedEditor::browsed = 0;

class EditorWindow : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    tk::HeldWindows::SetTaskModalBoxes(true);  // as the program runs
    CreateStudyWindows(Host());
    test::SetEditorFactory([](CardwiseHost& host) -> TFEditor* { return new ScriptedEditor(host); });
  }
  static void TearDownTestSuite() {
    DestroyEditor();
    test::SetEditorFactory(nullptr);
    DestroyStudyWindows();
    tk::HeldWindows::SetTaskModalBoxes(false);
  }

  void SetUp() override {
    dir_ = platform::FullPath(std::string("editor_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    Wipe();
    ASSERT_TRUE(platform::MakeDirectory(dir_));
    State() = TrainerState();
    Deck().Today = 20261214;
    Deck().ProgramIniPath = dir_ + "\\CARDWISE.INI";
    platform::test::ClearBoxes();
    Host().calls.clear();
    Host().onCloseDeck = [this] { CloseDeck(); };
    ScriptedEditor::chosen.clear();
    ScriptedEditor::browsed = 0;
    // A picture of 64 x 48, its left half red, its right half blue.
    ASSERT_TRUE(platform::ReadWholeFile(platform::FullPath("editordata\\cat.bmp"), picture_));
  }
  void TearDown() override {
    if (Deck().SessionActive == 1 && !CloseDeck()) {
      E().EndEditing();  // a test that ends on a change the editor cannot save
      CloseDeck();
    }
    tk::testing::Pump();
    platform::ChangeDirectory(platform::ExtractFileDir(dir_));
    State() = TrainerState();
    Wipe();
  }

  std::string Path(const std::string& name) const { return dir_ + "\\" + name; }
  std::string Read(const std::string& name) const {
    std::string s;
    platform::ReadWholeFile(Path(name), s);
    return s;
  }
  // The opening road of the main window, reduced to what the editor and the study windows need:
  // the deck loaded, its run started on pair `first`, the question window shown.
  void Open(int32_t first = 1, bool readOnly = false, const std::string& deck = kDeck) {
    ASSERT_TRUE(platform::WriteFileAtomic(Path("EDIT.CWS"), deck));
    ASSERT_TRUE(platform::WriteFileAtomic(Path("cat.bmp"), picture_));
    ASSERT_TRUE(platform::WriteFileAtomic(Path("tone.wav"), "not really a sound"));
    Deck().DeckFileName = Path("EDIT.CWS");
    SetCompanionNames();
    Deck().DeckDir = dir_ + "\\";
    Deck().ReadOnlyDeck = readOnly ? 1 : 0;
    platform::ChangeDirectory(dir_);
    LoadDeck();
    ASSERT_EQ(Deck().LoadStatus, 1);
    Settings().AutoSavePair = 0;
    Settings().AutoResetPage = 1;
    Deck().ShuffleInit = 1;
    Deck().SessionActive = 1;
    Deck().CurrentPair = first;
    Deck().PreviousPair = first;
    FQuestion->Show();
    platform::test::ClearBoxes();
  }
  // The close-deck command of the main window: false when the editor's close step stopped it.
  bool CloseDeck() {
    if (Deck().EditStoreActive == 1 && !Host().CloseEditor()) return false;
    Deck().SessionActive = 0;
    FQuestion->Close();
    FAnswer->Close();
    FullSlide->Close();
    CloseDeckFiles();
    FreeDeck();
    return true;
  }
  void Wipe() {
    for (const std::string& n : platform::FindFiles(dir_ + "\\*")) {
      platform::SetReadOnly(dir_ + "\\" + n, false);
      platform::RemoveFile(dir_ + "\\" + n);
    }
    platform::RemoveFolder(dir_);
  }

  static TFEditor& E() { return *FEditor; }
  // Chooses a page by its tab, as a click on the tab does.
  static void Page(int page) {
    E().TabSet.SetPageIndex(page);
    tk::testing::Pump();
  }
  static ScriptedEditor& Scripted() { return static_cast<ScriptedEditor&>(*FEditor); }
  static bool Showing(tk::Form* f) { return f && tk::testing::IsShowing(*f); }
  // Every page of the editor passes the look checks.
  static void ExpectEveryPageLooksRight(const std::string& state) {
    for (int page = 0; page < 4; ++page) {
      E().TabSet.SetPageIndex(page);
      tk::testing::Pump();
      EXPECT_TRUE(tk::testing::LooksRight(E())) << state << ", page " << page + 1;
    }
    E().TabSet.SetPageIndex(0);
  }

  std::string dir_, picture_;
};

TEST_F(EditorWindow, TakesTheStudyWindowsPlaceAndGivesItBack) {
  Open(2);
  ASSERT_TRUE(Showing(FQuestion));
  OpenEditor(Host(), Deck().CurrentPair);
  ASSERT_TRUE(Showing(FEditor));
  EXPECT_FALSE(Showing(FQuestion));
  EXPECT_TRUE(Host().keys);
  EXPECT_EQ(E().ClientWidth(), 624);
  EXPECT_EQ(E().ClientHeight(), 413);
  // In the middle of the screen, not over the main window's menu.
  EXPECT_EQ(E().Left(), (tk::Screen::WidthPixels() - E().Width()) / 2);
  EXPECT_EQ(E().Top(), (tk::Screen::HeightPixels() - E().Height()) / 2);
  EXPECT_EQ(E().Caption(), "Cardwise Q&A Editor - Editing Pair 2 Of 4 In " + Path("EDIT.CWS"));
  // Pair 2 as the editor shows it: a multiple-choice pair with choice 2 correct and no answer text.
  EXPECT_TRUE(E().RBMultipleChoice.Checked());
  EXPECT_FALSE(E().RBStandard.Checked());
  EXPECT_EQ(E().EMC2.Text(), "Dog");
  EXPECT_TRUE(E().RBCorrect.Checked());
  EXPECT_EQ(E().ECorrect.Text(), "2");
  EXPECT_EQ(E().ECategory.Text(), "ANIMALS");
  EXPECT_EQ(E().EH1.Text(), "It guards the house.");
  EXPECT_EQ(E().AMemo.Text(), ExplanationText());
  EXPECT_TRUE(E().EMC1.Enabled());
  EXPECT_FALSE(E().EFIB1.Enabled());
  EXPECT_FALSE(E().EditorDirty());
  EXPECT_TRUE(E().BBDown.Enabled());
  EXPECT_TRUE(E().BBUp.Enabled());
  ExpectEveryPageLooksRight("a multiple-choice pair");

  // Closing without changes asks nothing and brings the question window back on the same pair.
  Click(E().BBClose);
  EXPECT_FALSE(Showing(FEditor));
  EXPECT_FALSE(Host().keys);
  EXPECT_TRUE(Titles().empty());
  tk::testing::Pump();
  EXPECT_TRUE(Showing(FQuestion));
  EXPECT_EQ(Deck().CurrentPair, 2);
  EXPECT_EQ(Deck().SessionActive, 1);
  EXPECT_EQ(Deck().CorrectToday[2] + Deck().IncorrectToday[2], 0);
  // Nothing was saved: the deck text is not written again.
  const std::string before = Read("EDIT.CWS");
  CloseDeck();
  EXPECT_EQ(Read("EDIT.CWS"), before);
}

TEST_F(EditorWindow, EveryKindOfPairAndTheAddingStateLookRight) {
  Open(1);
  // From the answer window the editor takes that window's place.
  Click(FQuestion->BBDispAns);
  ASSERT_TRUE(Showing(FAnswer));
  OpenEditor(Host(), 1);
  EXPECT_FALSE(Showing(FAnswer));
  EXPECT_EQ(Deck().CorrectToday[1] + Deck().IncorrectToday[1], 0);  // nothing recorded
  EXPECT_TRUE(E().RBStandard.Checked());
  EXPECT_EQ(E().EQBMP.Text(), "cat.bmp");
  EXPECT_EQ(E().ECMT1.Text(), "It purrs.");
  EXPECT_FALSE(E().BBDown.Enabled());
  EXPECT_FALSE(E().EMC1.Enabled());
  ExpectEveryPageLooksRight("a standard pair");
  Click(E().BBUp);
  Click(E().BBUp);
  EXPECT_EQ(Deck().CurrentPair, 3);
  EXPECT_TRUE(E().RBFillIn.Checked());
  EXPECT_EQ(E().EFIB2.Text(), "an oak");
  EXPECT_EQ(E().AMemo.Text(), "Oak, for example.");
  EXPECT_TRUE(E().EFIB1.Enabled());
  ExpectEveryPageLooksRight("a fill-in pair");
  Click(E().BBUp);
  EXPECT_EQ(E().QMemo.Text(), "Which sound is this?\r\nListen.");
  EXPECT_FALSE(E().BBUp.Enabled());
  // Adding: empty fields, the category of the pair shown before (pair 4 has none, so pair 3's
  // category is shown by moving back first).
  Click(E().BBDown);
  Click(E().BBAddPair);
  EXPECT_EQ(Deck().CurrentPair, 5);
  EXPECT_EQ(E().Caption(), "Cardwise Q&A Editor - Adding Pair 5 To " + Path("EDIT.CWS"));
  EXPECT_EQ(E().ECategory.Text(), "PLANTS");
  EXPECT_EQ(E().QMemo.Text(), "");
  EXPECT_EQ(E().EFIB1.Text(), "");
  EXPECT_TRUE(E().RBStandard.Checked());
  EXPECT_TRUE(E().BBDown.Enabled());
  EXPECT_FALSE(E().BBUp.Enabled());
  EXPECT_FALSE(E().EditorDirty());
  ExpectEveryPageLooksRight("adding a pair");
  EXPECT_TRUE(Titles().empty()) << Titles()[0];
}

TEST_F(EditorWindow, EditingMarksThePairAndSaveStoresIt) {
  Open(2);
  OpenEditor(Host(), 2);
  // Typing into the correct-answer number marks the pair changed.
  EXPECT_FALSE(E().EditorDirty());  // filling the fields marks nothing
  E().ECorrect.SetSelStart(0);
  E().ECorrect.SetSelLength(1);
  ASSERT_TRUE(TypeText(E().ECorrect, "3"));  // typed over the 2
  EXPECT_TRUE(E().EditorDirty());
  EXPECT_EQ(E().ECorrect.Text(), "3");
  ASSERT_TRUE(Append(E().QMemo, " (two words)"));
  Click(E().BBSave);
  EXPECT_FALSE(E().EditorDirty());
  EXPECT_TRUE(Titles().empty()) << Titles()[0];
  EXPECT_EQ(PairText(2),
            "Q2=<NAM>ANIMALS<MC1>Cat<MC2>Dog<MC3>Cow<HC1>It guards the house.%Which one barks? (two words)$#$!"
            "A2=<FIB>3");
  // A change of type marks the pair and switches the field groups.
  Click(E().RBFillIn);
  EXPECT_TRUE(E().EditorDirty());
  EXPECT_FALSE(E().EMC1.Enabled());
  EXPECT_TRUE(E().EFIB1.Enabled());
  Page(1);
  ASSERT_TRUE(Append(E().EFIB1, "woof"));
  Click(E().BBSave);
  EXPECT_EQ(PairText(2), "Q2=<NAM>ANIMALS<FIB><HC1>It guards the house.%Which one barks? (two words)$#$!A2=<MC1>woof");
  // The deck text file gets the pair when the deck closes.
  CloseDeck();
  EXPECT_NE(Read("EDIT.CWS").find("Q2=<NAM>ANIMALS<FIB><HC1>It guards the house.%Which one barks? (two words)\r\n"
                                  "A2=<MC1>woof\r\n"),
            std::string::npos);
}

// Each editor entry (Ctrl+A, Ctrl+E, Ctrl+I, File New) puts the focus where the user types: the
// keys typed right after it go into the text of the page shown, never nowhere, nor into the button
// used last.
TEST_F(EditorWindow, EachEntryPutsTheFocusInTheTextOfThePageShown) {
  Open(2);
  OpenEditor(Host(), 2);
  EXPECT_TRUE(E().QMemo.Focused());
  tk::testing::PressKey(E(), 'W');
  EXPECT_EQ(E().QMemo.Text(), "wWhich one barks?");
  platform::test::QueueAnswer(platform::ID_NO);
  Click(E().BBClose);  // the button takes the focus
  ASSERT_FALSE(Showing(FEditor));

  // Without Auto-reset Page the editor comes back on the page shown last.
  Settings().AutoResetPage = 0;
  struct Case {
    int page;
    tk::Edit* field;
  } cases[] = {{1, &E().AMemo}, {2, &E().EQAVI}, {3, &E().EH1}, {0, &E().QMemo}};
  for (const Case& c : cases) {
    OpenEditor(Host(), 2);
    Page(c.page);
    Click(E().BBClose);
    OpenEditor(Host(), 2);
    EXPECT_TRUE(c.field->Focused()) << "page " << c.page + 1;
    const std::string before = c.field->Text();
    tk::testing::PressKey(E(), 'W');
    EXPECT_EQ(c.field->Text(), "w" + before) << "page " << c.page + 1;
    platform::test::QueueAnswer(platform::ID_NO);
    Click(E().BBClose);
  }
  // A new pair: its question text.
  Settings().AutoResetPage = 1;
  OpenEditor(Host(), Deck().PairCount + 1);
  EXPECT_TRUE(E().QMemo.Focused());
  EXPECT_TRUE(tk::testing::LooksRight(E()));
  EXPECT_EQ(Titles(), std::vector<std::string>(5, "Save Current Changes?"));
}

TEST_F(EditorWindow, MovingSavesOrAsksFirst) {
  Open(1);
  OpenEditor(Host(), 1);
  // Previous on pair 1 (its button is off, Ctrl+P still runs it): only the save step; the pair is
  // shown again.
  EXPECT_FALSE(E().BBDown.Enabled());
  E().BBDownClick();
  EXPECT_EQ(Deck().CurrentPair, 1);
  EXPECT_TRUE(Titles().empty());

  // Changed, auto-save off: the question; No drops the change and moves.
  Page(1);
  ASSERT_TRUE(Append(E().AMemo, "!"));
  platform::test::QueueAnswer(platform::ID_NO);
  Click(E().BBUp);
  ASSERT_EQ(Titles(), std::vector<std::string>{"Save Current Changes?"});
  EXPECT_EQ(platform::test::Boxes()[0].text, "Save Changes To Current Pair?");
  EXPECT_EQ(platform::test::Boxes()[0].style,
            unsigned(platform::MB_YESNO_ | platform::MB_ICONASTERISK_ | platform::MB_SYSTEMMODAL_));
  EXPECT_EQ(Deck().CurrentPair, 2);
  EXPECT_EQ(Deck().EditCount, 0);
  // Yes saves and moves.
  platform::test::ClearBoxes();
  ASSERT_TRUE(Append(E().EMC3, "s"));
  platform::test::QueueAnswer(platform::ID_YES);
  Click(E().BBDown);
  EXPECT_EQ(Deck().CurrentPair, 1);
  EXPECT_NE(PairText(2).find("<MC3>Cows"), std::string::npos);
  // Auto-save: saved on the move without a question; the choice is written to the program settings.
  platform::test::ClearBoxes();
  Click(E().CBAutoSavePair);
  EXPECT_EQ(Settings().AutoSavePair, 1);
  EXPECT_EQ(platform::ProfileString("CARDWISE", "AutoSavePair", "", Deck().ProgramIniPath), "1");
  Page(3);
  ASSERT_TRUE(Append(E().EH1, "Whiskers."));
  Click(E().BBUp);
  EXPECT_TRUE(Titles().empty());
  EXPECT_EQ(Deck().CurrentPair, 2);
  EXPECT_NE(PairText(1).find("<HC1>Whiskers."), std::string::npos);

  // Go to: a number outside the deck or a text is refused without a move.
  for (const char* text : {"0", "-1", "abc", "5"}) {
    platform::test::ClearBoxes();
    E().EGoToPair.SetText(text);
    Click(E().BBGoToPair);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Error"}) << text;
    EXPECT_EQ(Deck().CurrentPair, 2) << text;
  }
  E().EGoToPair.SetText("4");
  Click(E().BBGoToPair);
  EXPECT_EQ(Deck().CurrentPair, 4);
  // Auto-reset shows the question page on each move.
  E().TabSet.SetPageIndex(3);
  Click(E().BBDown);
  EXPECT_EQ(E().TabSet.PageIndex(), 0);
  EXPECT_TRUE(E().PageQuestion.Visible());
  EXPECT_FALSE(E().PageHints.Visible());
}

TEST_F(EditorWindow, ARefusedSaveStopsTheMoveAndShowsTheField) {
  Open(2);
  OpenEditor(Host(), 2);
  Settings().AutoSavePair = 1;
  ASSERT_TRUE(Append(E().EMC2, "<"));
  Page(3);
  // The refusal offers to leave the pair without its changes; No stays.
  platform::test::QueueAnswer(platform::ID_NO);
  Click(E().BBUp);
  EXPECT_EQ(Titles(), std::vector<std::string>{"Invalid Character"});
  EXPECT_EQ(platform::test::Boxes()[0].style,
            unsigned(platform::MB_YESNO_ | platform::MB_DEFBUTTON2_ | platform::MB_ICONHAND_));
  EXPECT_EQ(Deck().CurrentPair, 2);
  EXPECT_TRUE(E().EditorDirty());
  EXPECT_EQ(E().EMC2.Text(), "Dog<");
  EXPECT_EQ(E().TabSet.PageIndex(), 0);  // the page of the refused field
  EXPECT_TRUE(E().EMC2.Focused());
  // A correct-answer number that is no number gets a message, and Close stops as well.
  E().EMC2.SetText("Dog");
  E().ECorrect.SetText("x");
  platform::test::ClearBoxes();
  platform::test::QueueAnswer(platform::ID_NO);
  Click(E().BBClose);
  EXPECT_EQ(Titles(), std::vector<std::string>{"Invalid Correct Answer"});
  EXPECT_TRUE(Showing(FEditor));
  // The key may not point at an empty choice.
  platform::test::ClearBoxes();
  E().ECorrect.SetText("5");
  Click(E().BBSave);
  EXPECT_EQ(Titles(), std::vector<std::string>{"Invalid Correct Answer"});
  EXPECT_EQ(Deck().EditCount, 0);

  // The way out: Yes leaves the pair without its changes, on a move and on Close Editor, and the
  // refusal does not come back.
  platform::test::ClearBoxes();
  platform::test::QueueAnswer(platform::ID_YES);
  Click(E().BBUp);
  EXPECT_EQ(Titles(), std::vector<std::string>{"Invalid Correct Answer"});
  EXPECT_EQ(Deck().CurrentPair, 3);
  EXPECT_FALSE(E().EditorDirty());
  Page(3);
  ASSERT_TRUE(Append(E().EH1, "<"));
  platform::test::ClearBoxes();
  platform::test::QueueAnswer(platform::ID_YES);
  Click(E().BBClose);
  EXPECT_EQ(Titles(), std::vector<std::string>{"Invalid Character"});
  EXPECT_FALSE(Showing(FEditor));
  EXPECT_EQ(Deck().EditCount, 0);
  tk::testing::Pump();
  EXPECT_TRUE(Showing(FQuestion));
}

TEST_F(EditorWindow, AddingPairs) {
  Open(3);
  OpenEditor(Host(), Deck().PairCount + 1);
  EXPECT_EQ(Deck().PairBeforeEdit, 3);
  EXPECT_EQ(E().Caption(), "Cardwise Q&A Editor - Adding Pair 5 To " + Path("EDIT.CWS"));
  ASSERT_TRUE(Append(E().QMemo, "What is a baby cat called?\rIn one word."));
  Page(1);
  ASSERT_TRUE(Append(E().AMemo, "A kitten"));
  ASSERT_TRUE(Append(E().ECategory, "ANIMALS"));
  Click(E().BBSave);
  ASSERT_TRUE(Titles().empty()) << Titles()[0];
  EXPECT_EQ(Deck().PairCount, 5);
  EXPECT_EQ(PairText(5), "Q5=<NAM>ANIMALS%What is a baby cat called?^In one word.$#$!A5=A kitten");
  EXPECT_EQ(Deck().PairLastDay[5], 20261214);
  EXPECT_EQ(Deck().PairCategory[5], "ANIMALS");
  EXPECT_EQ(E().Caption(), "Cardwise Q&A Editor - Editing Pair 5 Of 5 In " + Path("EDIT.CWS"));
  // Add Pair after a saved pair: the next one; its save step with auto-save adds pair 6 first.
  Settings().AutoSavePair = 1;
  Click(E().BBAddPair);
  EXPECT_EQ(Deck().CurrentPair, 6);
  ASSERT_TRUE(Append(E().QMemo, "Q6"));
  Click(E().BBAddPair);
  EXPECT_EQ(Deck().PairCount, 6);
  EXPECT_EQ(Deck().CurrentPair, 7);
  // Closing the editor returns to the pair on screen before.
  Click(E().BBClose);
  tk::testing::Pump();
  EXPECT_EQ(Deck().CurrentPair, 3);
  EXPECT_TRUE(Showing(FQuestion));
  CloseDeck();
  const std::string text = Read("EDIT.CWS");
  // Pair 6 took the category shown before it.
  EXPECT_NE(text.find("Q5=<NAM>ANIMALS%What is a baby cat called?^In one word.\r\nA5=A kitten\r\n"
                      "Q6=<NAM>ANIMALS%Q6\r\nA6=\r\n"),
            std::string::npos);
  EXPECT_EQ(text.find("[Cardwise]\r\n; the editor's test deck\r\n"), 0u);  // the lines around the pairs stay
  EXPECT_NE(Read("EDIT.CWD").find("Q&A6=20261214"), std::string::npos);
}

TEST_F(EditorWindow, RunShowsThePairAndComesBack) {
  Open(1);
  OpenEditor(Host(), 2);
  // Changed: Run saves first, then the study windows show the pair without recording anything.
  ASSERT_TRUE(Append(E().QMemo, "?"));
  Click(E().BBRunPair);
  EXPECT_FALSE(Showing(FEditor));
  ASSERT_TRUE(Showing(FQuestion));
  EXPECT_EQ(Deck().RunFromEditor, 1);
  EXPECT_EQ(FQuestion->Memo1.Text().rfind("Which one barks??\r\n", 0), 0u) << FQuestion->Memo1.Text();
  EXPECT_EQ(Deck().EditCount, 1);
  Click(FQuestion->BBMC2);
  ASSERT_TRUE(Showing(FAnswer));
  Click(FAnswer->BBNextQ);
  EXPECT_TRUE(Showing(FEditor));
  EXPECT_FALSE(Showing(FAnswer));
  EXPECT_FALSE(Showing(FQuestion));
  EXPECT_EQ(Deck().RunFromEditor, 0);
  EXPECT_EQ(Deck().CurrentPair, 2);
  EXPECT_EQ(Deck().CorrectToday[2] + Deck().IncorrectToday[2], 0);
  // Unchanged: Run saves nothing.
  Click(E().BBRunPair);
  EXPECT_EQ(Deck().EditCount, 1);
  ASSERT_TRUE(Showing(FQuestion));
  // An editor entry during the run brings the editor back on the pair run.
  OpenEditor(Host(), Deck().CurrentPair);
  EXPECT_TRUE(Showing(FEditor));
  EXPECT_FALSE(Showing(FQuestion));
  EXPECT_EQ(Deck().RunFromEditor, 0);
  EXPECT_EQ(Deck().PairBeforeEdit, 1);
  // A new pair that was never saved cannot run.
  Click(E().BBAddPair);
  platform::test::ClearBoxes();
  Click(E().BBRunPair);
  EXPECT_EQ(Titles(), std::vector<std::string>{"Run Current Pair"});
  EXPECT_TRUE(Showing(FEditor));
  Click(E().BBClose);
  tk::testing::Pump();
  EXPECT_EQ(Deck().CurrentPair, 1);
  EXPECT_TRUE(Showing(FQuestion));
}

TEST_F(EditorWindow, CloseAsksYesNoOrCancel) {
  struct Case { int answer; bool saved, open; } cases[] = {
      {platform::ID_CANCEL, false, true}, {platform::ID_NO, false, false}, {platform::ID_YES, true, false}};
  Open(4);
  for (const Case& c : cases) {
    OpenEditor(Host(), 4);
    Page(1);
    ASSERT_TRUE(Append(E().AMemo, "!"));
    platform::test::ClearBoxes();
    platform::test::QueueAnswer(c.answer);
    Click(E().BBClose);
    ASSERT_EQ(Titles(), std::vector<std::string>{"Save Current Changes?"}) << c.answer;
    EXPECT_EQ(platform::test::Boxes()[0].style,
              unsigned(platform::MB_YESNOCANCEL_ | platform::MB_ICONASTERISK_ | platform::MB_SYSTEMMODAL_));
    EXPECT_EQ(Showing(FEditor), c.open) << c.answer;
    EXPECT_EQ(PairText(4).find("A tone!") != std::string::npos, c.saved) << c.answer;
    if (c.open) {
      EXPECT_TRUE(E().EditorDirty());
      EXPECT_EQ(E().AMemo.Text(), "A tone!");
      Click(E().BBSave);
      EXPECT_NE(PairText(4).find("A tone!"), std::string::npos);
      Click(E().BBClose);
      // Back to the state before the saved change, for the next case.
      PairFields f = ReadPairFields(4);
      f.answer = "A tone";
      Deck().CurrentPair = 4;
      ASSERT_TRUE(SavePair(f));
    }
    tk::testing::Pump();
    EXPECT_TRUE(Showing(FQuestion)) << c.answer;
  }
}

TEST_F(EditorWindow, AReadOnlyDeckSaysSoOnceAndKeepsEditsUntilTheClose) {
  Open(1, true);
  const std::string before = Read("EDIT.CWS");
  OpenEditor(Host(), 1);
  EXPECT_EQ(Titles(), std::vector<std::string>{"Editor Read-Only Warning"});
  EXPECT_EQ(E().Caption(), "Cardwise Q&A Editor - Editing Pair 1 Of 4 In " + Path("EDIT.CWS") + " (Read-Only)");
  ASSERT_TRUE(Append(E().QMemo, "!"));
  Click(E().BBSave);
  EXPECT_EQ(Deck().EditCount, 1);
  Click(E().BBClose);
  tk::testing::Pump();
  // Shown on the question window as edited.
  EXPECT_EQ(FQuestion->Memo1.Text(), "Which animal is this?!");
  OpenEditor(Host(), 1);
  EXPECT_EQ(Titles().size(), 1u);  // once
  CloseDeck();
  EXPECT_FALSE(Showing(FEditor));
  EXPECT_EQ(Read("EDIT.CWS"), before);
}

TEST_F(EditorWindow, ClosingTheDeckHidesTheEditorAndTheNextDeckGetsANewOne) {
  Open(1);
  OpenEditor(Host(), 1);
  TFEditor* first = FEditor;
  ASSERT_TRUE(Append(E().QMemo, "!"));
  platform::test::QueueAnswer(platform::ID_NO);  // the editor's close step: the change is dropped
  ASSERT_TRUE(CloseDeck());
  EXPECT_FALSE(Showing(first));
  EXPECT_EQ(Host().Count("CloseEditor"), 1);
  EXPECT_FALSE(Host().keys);
  // No deck: no editor, and the editor of the closed deck neither saves nor moves nor comes back.
  OpenEditor(Host(), 1);
  EXPECT_FALSE(Showing(FEditor));
  EXPECT_FALSE(E().SavePair());
  Open(1);
  E().QMemo.SetText(E().QMemo.Text() + "?");  // a change in the hidden editor of the closed deck
  EXPECT_FALSE(E().SavePair());
  E().MoveTo(TFEditor::Move::To, 2);
  ShowEditorAgain();
  EXPECT_FALSE(Showing(FEditor));
  EXPECT_EQ(Deck().EditCount, 0);
  EXPECT_EQ(PairText(1).find('?', PairText(1).find('?') + 1), std::string::npos) << PairText(1);
  OpenEditor(Host(), 1);
  EXPECT_TRUE(Showing(FEditor));
  EXPECT_EQ(Deck().EditStoreActive, 1);
  EXPECT_EQ(E().QMemo.Text(), "Which animal is this?");
}

TEST_F(EditorWindow, ClosingTheDeckRunsTheEditorsCloseStepFirst) {
  // The deck's close (any command that closes it) asks the editor first: with Auto-save on a
  // changed pair is saved; off, the user chooses. Cancel or a refused save keeps the deck open with
  // the editor and its changes, and writes nothing.
  struct Case {
    const char* what;
    int autoSave, answer;
    const char* typed;
    bool closes, saved;
    std::vector<std::string> titles;
  } cases[] = {
      {"Yes", 0, platform::ID_YES, "!", true, true, {"Save Current Changes?"}},
      {"No", 0, platform::ID_NO, "!", true, false, {"Save Current Changes?"}},
      {"Cancel", 0, platform::ID_CANCEL, "!", false, false, {"Save Current Changes?"}},
      {"Auto-save", 1, 0, "!", true, true, {}},
      {"Auto-save refused", 1, platform::ID_NO, "$#$!", false, false, {"Invalid Character"}},
      {"Yes refused", 0, platform::ID_YES, "$#$!", false, false, {"Save Current Changes?", "Invalid Character"}},
  };
  for (const Case& c : cases) {
    Open(1);
    OpenEditor(Host(), 1);
    Settings().AutoSavePair = c.autoSave;
    ASSERT_TRUE(Append(E().QMemo, c.typed));
    const std::string deck = Read("EDIT.CWS"), data = Read("EDIT.CWD");
    const size_t windows = EnabledWindows().size();
    platform::test::ClearBoxes();
    if (c.answer) platform::test::QueueAnswer(c.answer);
    for (size_t k = 0; k < c.titles.size(); ++k) ExpectHeldWhileNextBox(c.what);
    EXPECT_EQ(CloseDeck(), c.closes) << c.what;
    EXPECT_EQ(Titles(), c.titles) << c.what;
    EXPECT_EQ(Read("EDIT.CWS").find("Which animal is this?!") != std::string::npos, c.saved) << c.what;
    if (c.closes) {
      EXPECT_FALSE(Showing(FEditor)) << c.what;
      EXPECT_EQ(Deck().SessionActive, 0) << c.what;
      continue;
    }
    // Nothing closed, nothing written: the editor is on screen with its change.
    EXPECT_TRUE(Showing(FEditor)) << c.what;
    EXPECT_TRUE(E().EditorDirty()) << c.what;
    EXPECT_EQ(E().QMemo.Text(), std::string("Which animal is this?") + c.typed) << c.what;
    EXPECT_EQ(Deck().SessionActive, 1) << c.what;
    EXPECT_TRUE(DeckAllocated()) << c.what;
    EXPECT_EQ(Read("EDIT.CWS"), deck) << c.what;
    EXPECT_EQ(Read("EDIT.CWD"), data) << c.what;
    EXPECT_EQ(EnabledWindows().size(), windows) << "every window takes input again after " << c.what;
    Settings().AutoSavePair = 0;
    platform::test::QueueAnswer(platform::ID_NO);
    ASSERT_TRUE(CloseDeck()) << c.what;
  }
}

TEST_F(EditorWindow, EveryPromptOfTheEditorHoldsTheProgram) {
  // The pair editor is modeless and the study windows are windows of their own: while any of the
  // editor's prompts stands open, none of them takes input, and afterwards all of them do again.
  Open(2);
  OpenEditor(Host(), 2);
  const size_t windows = EnabledWindows().size();
  ASSERT_GE(windows, 4u);  // the editor, the question and answer windows, the picture viewer...
  // Each step brings up one box.
  struct Prompt { const char* what; std::function<void()> open; } prompts[] = {
      {"the move's question", [] {
         Append(E().QMemo, "!");
         platform::test::QueueAnswer(platform::ID_NO);
         Click(E().BBUp);
       }},
      {"the pair number error", [] {
         E().EGoToPair.SetText("0");
         Click(E().BBGoToPair);
       }},
      {"the run's refusal", [] {
         Click(E().BBAddPair);
         Click(E().BBRunPair);
       }},
      {"a refused save", [] {
         Append(E().QMemo, "<");
         Click(E().BBSave);
       }},
      {"the close's question", [] {
         platform::test::QueueAnswer(platform::ID_CANCEL);
         Click(E().BBClose);
       }},
  };
  for (const Prompt& p : prompts) {
    platform::test::ClearBoxes();
    ExpectHeldWhileNextBox(p.what);
    p.open();
    EXPECT_EQ(Titles().size(), 1u) << p.what;
    EXPECT_EQ(EnabledWindows().size(), windows) << "after " << p.what;
    EXPECT_TRUE(Showing(FEditor)) << p.what;
  }
  EXPECT_EQ(Read("EDIT.CWS"), kDeck);
  E().EndEditing();  // the refused change is dropped
}

TEST_F(EditorWindow, FileButtons) {
  Open(1);
  OpenEditor(Host(), 1);
  E().TabSet.SetPageIndex(2);
  // Browse: a file of the deck's folder goes in by its name alone, another one with its path.
  ScriptedEditor::chosen = Path("cat.bmp");
  Click(E().BQBMP);
  EXPECT_EQ(Scripted().lastFilterIndex, 2);
  EXPECT_EQ(Scripted().lastInitialDir, dir_ + "\\");
  EXPECT_EQ(E().EQBMP.Text(), "cat.bmp");
  ScriptedEditor::chosen = "C:\\elsewhere\\song.mid";
  Click(E().BAAVI);
  EXPECT_EQ(Scripted().lastFilterIndex, 1);
  EXPECT_EQ(E().EAAVI.Text(), "C:\\elsewhere\\song.mid");
  EXPECT_TRUE(E().EditorDirty());
  ScriptedEditor::chosen.clear();
  Click(E().BQAVI);  // cancelled: nothing changes
  EXPECT_EQ(E().EQAVI.Text(), "");
  EXPECT_EQ(ScriptedEditor::browsed, 3);

  // Display: the picture viewer shows the picture.
  FBmpview->Hide();
  Click(E().BQPBMP);
  EXPECT_TRUE(Showing(FBmpview));
  FBmpview->Hide();
  // Play: a file the multimedia system cannot play is reported; a missing one by the file check.
  E().EQAVI.SetText("tone.wav");
  platform::test::ClearBoxes();
  Click(E().BQPAVI);
  EXPECT_EQ(Titles(), std::vector<std::string>{"Can't Play Multi-Media File"});
  EXPECT_FALSE(E().EditorMediaOpen());
  E().EQAVI.SetText("missing.wav");
  platform::test::ClearBoxes();
  Click(E().BQPAVI);
  EXPECT_EQ(Titles(), std::vector<std::string>{"Missing Multi-Media File"});
  // An empty field does nothing.
  E().EABMP.SetText("");
  platform::test::ClearBoxes();
  Click(E().BAPBMP);
  EXPECT_TRUE(Titles().empty());
  EXPECT_FALSE(Showing(FBmpview));
}

}  // namespace

namespace {

// The focus's way through the editor with Tab (or Shift+Tab) from the control that has it, until
// it comes back there.
std::vector<HWND> TabRound(tk::Form& f, int shift) {
  std::vector<HWND> way;
  const HWND start = GetFocus();
  for (int k = 0; k < 100; ++k) {
    tk::testing::PressKey(f, VK_TAB, shift);
    way.push_back(GetFocus());
    if (GetFocus() == start) break;
  }
  return way;
}

TEST_F(EditorWindow, TheKeyboardAloneMovesThroughTheEditor) {
  Open(1);
  OpenEditor(Host(), 1);
  // Tab runs through strip, the page shown and the buttons, and Shift+Tab the same way back.
  E().TabSet.SetFocus();
  const std::vector<HWND> forward = TabRound(E(), 0);
  ASSERT_GT(forward.size(), 3u);
  EXPECT_EQ(forward.back(), E().TabSet.hwnd());
  EXPECT_TRUE(IsChild(E().PageQuestion.hwnd(), forward.front())) << "the page comes after the strip";
  const auto at = [&](const tk::Control& c) { return std::find(forward.begin(), forward.end(), c.hwnd()); };
  EXPECT_LT(at(E().QMemo), at(E().BBSave));
  EXPECT_LT(at(E().BBSave), at(E().BBUp));
  EXPECT_NE(at(E().EGoToPair), forward.end());
  for (HWND h : forward) EXPECT_TRUE(IsWindowVisible(h) && IsWindowEnabled(h));
  std::vector<HWND> backward = TabRound(E(), tk::ssShift);
  std::vector<HWND> expected(forward.rbegin() + 1, forward.rend());
  expected.push_back(E().TabSet.hwnd());
  EXPECT_EQ(backward, expected);
  // On another page Tab reaches that page's fields.
  tk::testing::PressKey(E(), VK_TAB, tk::ssCtrl);
  EXPECT_EQ(E().TabSet.PageIndex(), 1);
  tk::testing::PressKey(E(), VK_TAB);
  EXPECT_TRUE(E().AMemo.Focused());

  // Enter in the go-to box goes to the pair typed there; the button drawn as the default follows.
  E().EGoToPair.SetText("");
  E().EGoToPair.SetFocus();
  EXPECT_TRUE(E().BBGoToPair.ShownAsDefault());
  EXPECT_FALSE(E().BBSave.ShownAsDefault());
  ASSERT_TRUE(TypeText(E().EGoToPair, "3"));
  tk::testing::PressKey(E(), VK_RETURN);
  EXPECT_EQ(Deck().CurrentPair, 3);
  EXPECT_TRUE(Titles().empty());
  E().BBAddPair.SetFocus();
  EXPECT_TRUE(E().BBAddPair.ShownAsDefault());
  EXPECT_FALSE(E().BBGoToPair.ShownAsDefault());
  // Elsewhere Enter still saves.
  ASSERT_TRUE(Append(E().ECategory, "S"));
  tk::testing::PressKey(E(), VK_RETURN);
  EXPECT_TRUE(E().BBSave.ShownAsDefault());
  EXPECT_EQ(Deck().CurrentPair, 3);
  EXPECT_NE(PairText(3).find("<NAM>PLANTSS"), std::string::npos);

  // Ctrl+N and Ctrl+P (the main window's items run the arrows) from another page with Auto-reset
  // Page: the question page, with the focus in its text, whether it was in a field or on the strip.
  ASSERT_EQ(Settings().AutoResetPage, 1);
  Page(1);
  E().AMemo.SetFocus();
  E().BBUpClick();
  EXPECT_EQ(Deck().CurrentPair, 4);
  EXPECT_EQ(E().TabSet.PageIndex(), 0);
  EXPECT_TRUE(E().QMemo.Focused());
  tk::testing::PressKey(E(), 'W');
  EXPECT_EQ(E().QMemo.Text().substr(0, 2), "wW");
  platform::test::QueueAnswer(platform::ID_NO);
  Page(3);
  E().TabSet.SetFocus();
  E().BBDownClick();
  EXPECT_EQ(Deck().CurrentPair, 3);
  EXPECT_TRUE(E().QMemo.Focused());
  EXPECT_EQ(Titles(), std::vector<std::string>{"Save Current Changes?"});
}

// A hand-made pair with a 400-character hint, a hint holding "%" and a 23-character category:
// only its question text is edited, Alt+S saves, and the deck file holds the pair at once with
// every other field as it was, byte for byte.
TEST_F(EditorWindow, ALongHintPairSavedAfterAnEditKeepsEveryOtherField) {
  const std::string hint(400, 'h');
  const std::string deck = "[Cardwise]\r\nQ1=<NAM>A-CATEGORY-OF-23-CHARS<HC1>" + hint +
                           "<HC2>50% off<WAV>tone.wav%Which hint?\r\nA1=An answer\r\nQ2=two\r\nA2=dos\r\n";
  Open(1, false, deck);
  OpenEditor(Host(), 1);
  EXPECT_EQ(E().EH1.Text().size(), 300u);  // the field shows what the study windows show
  ASSERT_TRUE(Append(E().QMemo, " (edited)"));
  tk::testing::PressKey(E(), 'S', tk::ssAlt);
  EXPECT_TRUE(Titles().empty()) << Titles()[0];
  EXPECT_FALSE(E().EditorDirty());
  std::string expected = deck;
  expected.replace(expected.find("Which hint?"), 11, "Which hint? (edited)");
  EXPECT_EQ(Read("EDIT.CWS"), expected);  // written by the save, before any close
  tk::testing::PressKey(E(), 'E', tk::ssAlt);
  ASSERT_TRUE(CloseDeck());
  EXPECT_EQ(Read("EDIT.CWS"), expected);
}

// The sample deck's fill-in pair saved unchanged through the editor: no question, and the deck file
// stays byte for byte.
TEST_F(EditorWindow, TheSampleDecksFillInPairSavedUnchangedLeavesTheFile) {
  std::string sample;
  ASSERT_TRUE(platform::ReadWholeFile(SAMPLE_DECK, sample));
  Open(3, false, sample);
  OpenEditor(Host(), 3);
  EXPECT_TRUE(E().RBFillIn.Checked());
  tk::testing::PressKey(E(), 'S', tk::ssAlt);
  tk::testing::PressKey(E(), 'E', tk::ssAlt);
  EXPECT_FALSE(Showing(FEditor));
  EXPECT_TRUE(Titles().empty());
  ASSERT_TRUE(CloseDeck());
  EXPECT_EQ(Read("EDIT.CWS"), sample);
}

}  // namespace

namespace {

// Ctrl+N and Ctrl+P (KeyMove, what the main window's hidden items run) from any control, on any
// page, with or without Auto-reset Page: the pair moves and what the user types next goes into
// its question text. Alt+S then Ctrl+N left the focus on Save, and the typed question was lost.
TEST_F(EditorWindow, CtrlNAndCtrlPPutTheFocusInTheQuestionTextFromAnyControl) {
  Open(2);
  OpenEditor(Host(), 2);
  struct Case {
    const char* from;
    int page;
    std::function<void()> focus;
  } cases[] = {
      {"Save, by Alt+S", 0, [] { tk::testing::PressKey(E(), 'S', tk::ssAlt); }},
      {"the go-to field", 0, [] { E().EGoToPair.SetFocus(); }},
      {"Auto-save Edits", 0, [] { E().CBAutoSavePair.SetFocus(); }},
      {"a choice", 0, [] { E().EMC1.SetFocus(); }},
      {"the tab strip on the hints page", 3, [] { E().TabSet.SetFocus(); }},
      {"a hint", 3, [] { E().EH1.SetFocus(); }},
      {"the answer text", 1, [] { E().AMemo.SetFocus(); }},
  };
  for (uint16_t reset : {uint16_t(0), uint16_t(1)}) {
    Settings().AutoResetPage = reset;
    for (const Case& c : cases)
      for (bool next : {true, false}) {
        SCOPED_TRACE(std::string(c.from) + (next ? ", Ctrl+N" : ", Ctrl+P") + (reset ? ", Auto-reset Page" : ""));
        Page(c.page);
        c.focus();
        const int32_t before = Deck().CurrentPair;
        E().KeyMove(next);
        EXPECT_EQ(Deck().CurrentPair, next ? before + 1 : before - 1);
        EXPECT_EQ(E().TabSet.PageIndex(), 0);
        ASSERT_TRUE(E().QMemo.Focused());
        const std::string text = E().QMemo.Text();
        tk::testing::PressKey(E(), 'W');
        EXPECT_EQ(E().QMemo.Text(), "w" + text);
        // The typed letter is a change: the next move asks, and No drops it.
        platform::test::QueueAnswer(platform::ID_NO);
        E().KeyMove(!next);
        platform::test::ClearBoxes();
        EXPECT_EQ(Deck().CurrentPair, before);
      }
  }
  // A save the move cannot make keeps the focus in the refused field.
  Settings().AutoSavePair = 1;
  Page(3);
  ASSERT_TRUE(Append(E().EH1, "<"));
  platform::test::QueueAnswer(platform::ID_NO);  // stay on the pair
  E().KeyMove(true);
  EXPECT_EQ(Deck().CurrentPair, 2);
  EXPECT_TRUE(E().EH1.Focused());
  EXPECT_FALSE(Titles().empty());
}

}  // namespace
