// The window-free rules of the program: deck paths, File New, the Notepad command line, the
// running-copy caption test, the program settings file and the recent decks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/deck_paths.h"
#include "app/deck_session.h"
#include "deck/program_settings.h"
#include "app/recent_decks.h"
#include "deck/settings.h"
#include "dialogs/mode_settings.h"
#include "engine/selection.h"
#include "deck/trainer_state.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "trainer/testing.h"

namespace {

// A fresh folder for one test, removed with its files afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string base = platform::CurrentDirectory();
    for (int i = 0;; ++i) {
      path_ = platform::IncludeTrailingBackslash(base) + "app_core_tmp" + std::to_string(i);
      if (!platform::DirectoryExists(path_) && platform::MakeDirectory(path_)) break;
    }
  }
  ~TempFolder() {
    for (const std::string& f : platform::FindFiles(Path("*"))) {
      platform::SetReadOnly(Path(f), false);
      platform::RemoveFile(Path(f));
    }
    platform::RemoveFolder(path_);
  }
  const std::string& Dir() const { return path_; }
  std::string Path(const std::string& name) const { return platform::IncludeTrailingBackslash(path_) + name; }
 private:
  std::string path_;
};

TEST(DeckPaths, FolderAndExtensionFollowTheLastSeparator) {
  struct Case { const char* path; const char* folder; const char* ext; bool deck; };
  const Case cases[] = {
      {"C:\\DECKS\\GEO.CWS", "C:\\DECKS\\", ".CWS", true},
      {"C:\\DECKS\\geo.cws", "C:\\DECKS\\", ".cws", true},
      {"GEO.CWS", "", ".CWS", true},
      {"C:GEO.CwS", "C:", ".CwS", true},
      {"C:\\MY.DIR\\GEO", "C:\\MY.DIR\\", "", false},
      {"C:\\DECKS\\GEO.TXT", "C:\\DECKS\\", ".TXT", false},
      {"EXAMPLES\\CRDWSE40.CWS", "EXAMPLES\\", ".CWS", true},
      {"C:\\GEO.CWS.BAK", "C:\\", ".BAK", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(cw::DeckFolderPart(c.path), c.folder);
    EXPECT_EQ(cw::DeckExtension(c.path), c.ext);
    EXPECT_EQ(cw::IsDeckExtension(c.path), c.deck);
  }
  EXPECT_EQ(cw::FolderToEnter("C:\\DECKS\\"), "C:\\DECKS");
  EXPECT_EQ(cw::FolderToEnter("C:\\"), "C:\\");
  EXPECT_EQ(cw::FolderToEnter("EXAMPLES\\"), "EXAMPLES");
}

TEST(DeckPaths, TheWholePathAnOpenUses) {
  cw::test::SetProgramFolder("C:\\PROG\\");
  EXPECT_EQ(cw::DeckPathToOpen("GEO.CWS"), "C:\\PROG\\GEO.CWS");  // no folder part: the program folder
  EXPECT_EQ(cw::DeckPathToOpen(std::string(300, 'G')).size(), 255u);
#ifdef _WIN32  // whole paths in the Windows form
  EXPECT_EQ(cw::DeckPathToOpen("D:\\DECKS\\GEO.CWS"), "D:\\DECKS\\GEO.CWS");
  EXPECT_EQ(cw::DeckPathToOpen("EXAMPLES\\CRDWSE40.CWS"),
            platform::IncludeTrailingBackslash(platform::CurrentDirectory()) + "EXAMPLES\\CRDWSE40.CWS");
#endif
  cw::test::SetProgramFolder("");
}

TEST(DeckPaths, SaveAsAndNewNames) {
  EXPECT_EQ(cw::WithDeckExtension("C:\\D\\GEO"), "C:\\D\\GEO.CWS");
  EXPECT_EQ(cw::WithDeckExtension("C:\\MY.DIR\\GEO"), "C:\\MY.DIR\\GEO");  // a dot anywhere counts
  EXPECT_EQ(cw::WithDeckExtension("GEO.cws"), "GEO.cws");
  EXPECT_EQ(cw::DataCopyName("C:\\D\\GEO.CWS"), "C:\\D\\GEO.CWD");
  EXPECT_EQ(cw::DataCopyName("C:\\D\\geo.cws"), "C:\\D\\geo.CWD");

  TempFolder t;
  ASSERT_TRUE(platform::WriteFileAtomic(t.Path("OLD.CWS"), "x"));
  EXPECT_EQ(cw::CheckNewDeckName(t.Path("OLD.CWS")), cw::NewDeckCheck::Exists);
  EXPECT_EQ(cw::CheckNewDeckName(t.Path("NEW.CWS")), cw::NewDeckCheck::Ok);
  EXPECT_EQ(cw::CheckNewDeckName(t.Path("NEW.cws")), cw::NewDeckCheck::BadExtension);
  EXPECT_EQ(cw::CheckNewDeckName(t.Path("NEW.TXT")), cw::NewDeckCheck::BadExtension);
  EXPECT_TRUE(cw::SameDeckFile(t.Path("OLD.CWS"), t.Path("OLD.CWS")));
  EXPECT_FALSE(cw::SameDeckFile(t.Path("OLD.CWS"), t.Path("NEW.CWS")));
}

TEST(DeckPaths, NewDeckTemplateHasSevenCrLfLines) {
  std::string t = cw::NewDeckTemplate();
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < t.size()) {
    size_t end = t.find("\r\n", pos);
    ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
    lines.push_back(t.substr(pos, end - pos));
    pos = end + 2;
  }
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "[Cardwise]");
  EXPECT_EQ(lines[1].size(), 335u);
  EXPECT_EQ(lines[1].back(), ' ');
  EXPECT_NE(lines[1].find("requirements.^ ^Simply overwrite"), std::string::npos);
  EXPECT_EQ(lines[6], "A3=Third dummy answer");
}

TEST(DeckPaths, NotepadCommandLineIsQuotedAndNeverCut) {
  std::string line;
  std::string longPath = "C:\\" + std::string(196, 'D') + ".CWS";  // 203 characters
  ASSERT_TRUE(cw::NotepadCommandLine(longPath, line));
  EXPECT_EQ(line, "NOTEPAD.EXE \"" + longPath + "\"");
  ASSERT_TRUE(cw::NotepadCommandLine("C:\\MY DECKS\\A.CWD", line));
  EXPECT_EQ(line, "NOTEPAD.EXE \"C:\\MY DECKS\\A.CWD\"");
  // 12 + 2 + 241 = 255 fits; one more character would be cut, so it is refused.
  std::string fits(241, 'x'), over(242, 'x');
  EXPECT_TRUE(cw::NotepadCommandLine(fits, line));
  EXPECT_FALSE(cw::NotepadCommandLine(over, line));
  // The program is the system's Notepad by its full path, never a file found beside a deck.
  std::string notepad = cw::NotepadProgram();
  EXPECT_EQ(notepad, platform::IncludeTrailingBackslash(platform::WindowsDirectory()) + "NOTEPAD.EXE");
}

TEST(RunningCopy, CaptionTestLooksAtEightAsciiLetters) {
  struct Case { const char* caption; bool match; };
  const Case cases[] = {{"Cardwise32 v4.0", true}, {"CARDWISE", true}, {"cardwiseX", true},
                        {"Cardwis", false}, {"", false}, {"Card wise", false}, {"XCardwise", false},
                        {"Cardwis\xC9", false}};
  for (const Case& c : cases) EXPECT_EQ(cw::IsRunningCopyCaption(c.caption), c.match) << c.caption;
}

TEST(ProgramSettings, TodayIsEightDigits) {
  EXPECT_EQ(cw::MakeToday(2026, 12, 14), 20261214);
  EXPECT_EQ(cw::MakeToday(2000, 1, 2), 20000102);
  EXPECT_EQ(cw::MakeToday(1999, 10, 9), 19991009);
}

TEST(ProgramSettings, SwitchInAnyCase) {
  EXPECT_TRUE(cw::IsPromotionSwitch("/H"));
  EXPECT_TRUE(cw::IsPromotionSwitch("/h"));
  EXPECT_FALSE(cw::IsPromotionSwitch("/HX"));
  EXPECT_FALSE(cw::IsPromotionSwitch("H"));
}

class ProgramIni : public ::testing::Test {
 protected:
  void SetUp() override {
    cw::Deck().IniSection = "CARDWISE";
    cw::Deck().ProgramIniPath = t.Path("CARDWISE.INI");
    cw::Settings().StartDIR.clear();
  }
  void TearDown() override {
    platform::WriteProfileValue(nullptr, nullptr, nullptr, cw::Deck().ProgramIniPath.c_str());
  }
  std::string Value(const char* key) {
    return platform::ProfileString("CARDWISE", key, "<none>", cw::Deck().ProgramIniPath);
  }
  TempFolder t;
};

TEST_F(ProgramIni, FirstStartWritesEveryDefault) {
  cw::AppReadInfo();
  const std::pair<const char*, const char*> expected[] = {
      {"MainLeft", "10"}, {"MainTop", "10"}, {"MainWidth", "535"}, {"MainHeight", "240"}, {"StartDIR", ""},
      {"UseLastOpenDIR", "1"}, {"UseStartDIR", "0"}, {"AutoSavePair", "0"}, {"AutoResetPage", "1"}};
  for (const auto& e : expected) EXPECT_EQ(Value(e.first), e.second) << e.first;
  EXPECT_EQ(cw::Program().MainWidth, 535);
  EXPECT_EQ(cw::Settings().UseLastOpenDIR, 1);
  EXPECT_EQ(cw::Settings().AutoResetPage, 1);
}

TEST_F(ProgramIni, StoredThirtyThousandCountsAsMissingAndOtherValuesStay) {
  cw::IniWriteStr("MainLeft", "30000");
  cw::IniWriteStr("MainTop", "-20");
  cw::IniWriteStr("MainWidth", "abc");  // no number reads as 0
  cw::IniWriteStr("StartDIR", "C:\\DECKS\\");
  cw::IniWriteStr("UseStartDIR", "  1");
  cw::AppReadInfo();
  EXPECT_EQ(cw::Program().MainLeft, 10);
  EXPECT_EQ(Value("MainLeft"), "10");
  EXPECT_EQ(cw::Program().MainTop, -20);
  EXPECT_EQ(cw::Program().MainWidth, 0);
  EXPECT_EQ(cw::Settings().StartDIR, "C:\\DECKS\\");
  EXPECT_EQ(cw::Settings().UseStartDIR, 1);
  EXPECT_EQ(Value("StartDIR"), "C:\\DECKS\\");
}

TEST_F(ProgramIni, LocationRule) {
  TempFolder windows;
  // Nothing anywhere: the program folder's file, created later.
  EXPECT_EQ(cw::LocateProgramIni(t.Dir(), windows.Dir()), t.Path("CARDWISE.INI"));
  EXPECT_FALSE(platform::FileExists(t.Path("CARDWISE.INI")));
  // Only the Windows folder has one: it is copied into the program folder.
  ASSERT_TRUE(platform::WriteFileAtomic(windows.Path("CARDWISE.INI"), "[CARDWISE]\r\nMainLeft=77\r\n"));
  EXPECT_EQ(cw::LocateProgramIni(t.Dir(), windows.Dir()), t.Path("CARDWISE.INI"));
  EXPECT_EQ(platform::ProfileString("CARDWISE", "MainLeft", "", t.Path("CARDWISE.INI")), "77");
  // The program folder's own file wins from then on.
  ASSERT_TRUE(platform::WriteFileAtomic(windows.Path("CARDWISE.INI"), "[CARDWISE]\r\nMainLeft=88\r\n"));
  EXPECT_EQ(cw::LocateProgramIni(t.Dir(), windows.Dir()), t.Path("CARDWISE.INI"));
  EXPECT_EQ(platform::ProfileString("CARDWISE", "MainLeft", "", t.Path("CARDWISE.INI")), "77");
  // The probe left nothing behind.
  for (const std::string& f : platform::FindFiles(t.Path("*"))) EXPECT_EQ(f, "CARDWISE.INI");
}

TEST_F(ProgramIni, ProbeNeverTouchesAUsersFile) {
  ASSERT_TRUE(platform::WriteFileAtomic(t.Path("X2Y3Z1A4.ZZZ"), "keep me"));
  EXPECT_TRUE(cw::FolderWritable(t.Dir()));
  std::string text;
  ASSERT_TRUE(platform::ReadWholeFile(t.Path("X2Y3Z1A4.ZZZ"), text));
  EXPECT_EQ(text, "keep me");
  EXPECT_EQ(platform::FindFiles(t.Path("*")).size(), 1u);
  EXPECT_FALSE(cw::FolderWritable(t.Path("missing")));
}

TEST_F(ProgramIni, RecentDecksMoveToTheTopAndTheSixthDropsOut) {
  struct Step { const char* open; std::vector<std::string> after; };
  const Step steps[] = {
      {"A", {"A"}},
      {"B", {"B", "A"}},
      {"C", {"C", "B", "A"}},
      {"D", {"D", "C", "B", "A"}},
      {"E", {"E", "D", "C", "B", "A"}},
      {"C", {"C", "E", "D", "B", "A"}},  // third becomes first, fourth and fifth stay
      {"F", {"F", "C", "E", "D", "B"}},  // a sixth pushes the fifth out
      {"f", {"f", "F", "C", "E", "D"}},  // letter case makes another entry
  };
  for (const Step& s : steps) {
    cw::AddUsedFile(s.open);
    cw::ReadUsedFiles();
    for (size_t i = 0; i < s.after.size(); ++i)
      EXPECT_EQ(cw::Program().RecentFiles[i], s.after[i]) << "after " << s.open;
  }
  EXPECT_EQ(cw::UsedFileCaption(0), "&1  f");
  EXPECT_EQ(cw::UsedFileCaption(4), "&5  D");
}

TEST_F(ProgramIni, RecentDecksDuplicateAndHandEditedList) {
  for (int i = 1; i <= 5; ++i) cw::IniWriteStr("UsedFilePath" + std::to_string(i), std::string(1, char('A' + i - 1)));
  cw::IniWriteStr("UsedFilePath4", "B");  // edited by hand: B twice
  cw::AddUsedFile("B");                    // the later copy goes; the earlier moves down one place
  cw::ReadUsedFiles();
  const char* expected[] = {"B", "A", "B", "C", "E"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(cw::Program().RecentFiles[size_t(i)], expected[i]);
  // A caption holds the whole path as the list keeps it (the caption cuts nothing of it).
  cw::AddUsedFile(std::string(300, 'p'));
  cw::ReadUsedFiles();
  const std::string& kept = cw::Program().RecentFiles[0];
  EXPECT_GE(kept.size(), 250u);
  EXPECT_EQ(kept, std::string(kept.size(), 'p'));
  EXPECT_EQ(cw::UsedFileCaption(0), "&1  " + kept);
}

// The deck routines reach the main window only through the host they are given.
class DeckRoutines : public ::testing::Test {
 protected:
  void SetUp() override {
    start_ = platform::CurrentDirectory();
    cw::State() = cw::TrainerState();
    cw::Program().RecentFiles = {};
    cw::Deck().Today = 20261214;
    cw::Deck().ProgramIniPath = t.Path("CARDWISE.INI");
    platform::test::ClearBoxes();
    ASSERT_TRUE(platform::WriteFileAtomic(t.Path("PAIRS.CWS"), "[Cardwise]\r\nQ1=One?\r\nA1=1\r\nQ2=Two?\r\nA2=2\r\n"));
    ASSERT_TRUE(platform::WriteFileAtomic(t.Path("PAIRS.CWD"),
                                          "[CARDWISE]\r\nNoPriority=1\r\nHighRange=2\r\nMWCurBkGndColor=255\r\n"));
    cw::Deck().DeckFileName = t.Path("PAIRS.CWS");
  }
  void TearDown() override {
    platform::ChangeDirectory(start_);
    platform::WriteProfileValue(nullptr, nullptr, nullptr, nullptr);
    cw::State() = cw::TrainerState();
  }
  std::string start_;
  TempFolder t;
  cw::test::RecordingHost host;
};

TEST_F(DeckRoutines, OpenAndCloseTellTheMainWindow) {
  cw::InitCWSFile(host);
  ASSERT_EQ(cw::Deck().SessionActive, 1);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"UpdateUsedFileMenu", "SetMainWindowColour", "SetDeckMenusEnabled on",
                                                  "ShowQuestion"}));
  EXPECT_EQ(host.colour, 255);
  EXPECT_EQ(cw::Deck().CurrentPair, 1);

  host.calls.clear();
  cw::CreateEditStore();  // the pair editor was opened on this deck
  cw::CloseDeck(host);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"CloseEditor", "CloseStudyWindows", "SetDeckMenusEnabled off"}));
  EXPECT_EQ(cw::Deck().SessionActive, 0);
  EXPECT_FALSE(cw::DeckAllocated());
  EXPECT_TRUE(platform::test::Boxes().empty());
}

TEST_F(DeckRoutines, AFailedWriteOfEditedPairsCanKeepTheDeckOpen) {
  cw::InitCWSFile(host);
  ASSERT_EQ(cw::Deck().SessionActive, 1);
  cw::CreateEditStore();
  cw::StoreEditedPair(2, "Q2=Edited?$#$!A2=2");
  const std::string before = "[Cardwise]\r\nQ1=One?\r\nA1=1\r\nQ2=Two?\r\nA2=2\r\n";
  ASSERT_TRUE(platform::SetReadOnly(t.Path("PAIRS.CWS"), true));
  auto titles = [] {
    std::vector<std::string> v;
    for (const auto& b : platform::test::Boxes()) v.push_back(b.caption);
    return v;
  };

  // Cancel: the deck stays open with its edit and its run goes on.
  host.calls.clear();
  platform::test::QueueAnswer(platform::ID_OK);  // the input/output error
  platform::test::QueueAnswer(platform::ID_CANCEL);
  EXPECT_FALSE(cw::CloseDeck(host));
  EXPECT_EQ(titles(), (std::vector<std::string>{"Cardwise", "Edits Not Saved"}));
  EXPECT_EQ(platform::test::Boxes()[1].style, unsigned(platform::MB_YESNOCANCEL_ | platform::MB_ICONEXCLAMATION_));
  EXPECT_EQ(cw::Deck().SessionActive, 1);
  EXPECT_EQ(cw::PairText(2), "Q2=Edited?$#$!A2=2");
  EXPECT_EQ(host.Count("ShowQuestion later"), 1);
  EXPECT_EQ(host.Count("SetDeckMenusEnabled off"), 0);
  std::string text;
  ASSERT_TRUE(platform::ReadWholeFile(t.Path("PAIRS.CWS"), text));
  EXPECT_EQ(text, before);

  // Save As stops too: the copy would lack the edit.
  host.onFileDialog = [&](cw::DeckFileDialog& d) {
    d.FileName = t.Path("COPY.CWS");
    return true;
  };
  platform::test::ClearBoxes();
  platform::test::QueueAnswer(platform::ID_OK);
  platform::test::QueueAnswer(platform::ID_CANCEL);
  cw::SaveDeckAs(host);
  EXPECT_FALSE(platform::FileExists(t.Path("COPY.CWS")));
  EXPECT_EQ(cw::Deck().SessionActive, 1);

  // Yes tries again; No then closes the deck without the edit.
  platform::test::ClearBoxes();
  for (int answer : {platform::ID_OK, platform::ID_YES, platform::ID_OK, platform::ID_NO})
    platform::test::QueueAnswer(answer);
  EXPECT_TRUE(cw::CloseDeck(host));
  EXPECT_EQ(titles(), (std::vector<std::string>{"Cardwise", "Edits Not Saved", "Cardwise", "Edits Not Saved"}));
  EXPECT_EQ(cw::Deck().SessionActive, 0);
  EXPECT_FALSE(cw::DeckAllocated());
  platform::SetReadOnly(t.Path("PAIRS.CWS"), false);

  // Once the file can be written, the close writes the edit.
  cw::Deck().DeckFileName = t.Path("PAIRS.CWS");
  cw::InitCWSFile(host);
  ASSERT_EQ(cw::Deck().SessionActive, 1);
  cw::CreateEditStore();
  cw::StoreEditedPair(2, "Q2=Edited?$#$!A2=2");
  platform::test::ClearBoxes();
  EXPECT_TRUE(cw::CloseDeck(host));
  EXPECT_TRUE(platform::test::Boxes().empty());
  ASSERT_TRUE(platform::ReadWholeFile(t.Path("PAIRS.CWS"), text));
  EXPECT_EQ(text, "[Cardwise]\r\nQ1=One?\r\nA1=1\r\nQ2=Edited?\r\nA2=2\r\n");
}

TEST_F(DeckRoutines, AStoppedEditorCloseStepKeepsTheDeckOpenAndWritesNothing) {
  cw::InitCWSFile(host);
  ASSERT_EQ(cw::Deck().SessionActive, 1);
  cw::CreateEditStore();
  cw::StoreEditedPair(2, "Q2=Edited?$#$!A2=2");
  std::string deck, data, text;
  ASSERT_TRUE(platform::ReadWholeFile(t.Path("PAIRS.CWS"), deck));
  ASSERT_TRUE(platform::ReadWholeFile(t.Path("PAIRS.CWD"), data));
  host.onCloseEditor = [] { return false; };  // the user cancelled the editor's question
  host.onFileDialog = [&](cw::DeckFileDialog& d) {
    d.FileName = t.Path("COPY.CWS");
    return true;
  };
  host.calls.clear();
  EXPECT_FALSE(cw::CloseDeck(host));
  cw::SaveDeckAs(host);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"CloseEditor", "ExecuteFileDialog", "CloseEditor"}));
  EXPECT_EQ(cw::Deck().SessionActive, 1);
  EXPECT_TRUE(cw::DeckAllocated());
  EXPECT_EQ(cw::PairText(2), "Q2=Edited?$#$!A2=2");
  EXPECT_FALSE(platform::FileExists(t.Path("COPY.CWS")));
  EXPECT_EQ(cw::IniReadStr("UsedFilePath1"), cw::Deck().DeckFileName) << "Save As left the recent list alone";
  ASSERT_TRUE(platform::ReadWholeFile(t.Path("PAIRS.CWS"), text));
  EXPECT_EQ(text, deck);
  ASSERT_TRUE(platform::ReadWholeFile(t.Path("PAIRS.CWD"), text));
  EXPECT_EQ(text, data);
  host.onCloseEditor = nullptr;
  EXPECT_TRUE(cw::CloseDeck(host));
  ASSERT_TRUE(platform::ReadWholeFile(t.Path("PAIRS.CWS"), text));
  EXPECT_EQ(text, "[Cardwise]\r\nQ1=One?\r\nA1=1\r\nQ2=Edited?\r\nA2=2\r\n");
}

TEST_F(DeckRoutines, SaveAsAsksTheHostsSaveDialog) {
  cw::InitCWSFile(host);
  ASSERT_EQ(cw::Deck().SessionActive, 1);
  host.calls.clear();
  int asked = 0;
  host.onFileDialog = [&](cw::DeckFileDialog& d) {
    ++asked;
    EXPECT_EQ(d.kind, cw::DeckFileDialog::Kind::Save);
    EXPECT_EQ(d.Title, "Save Current File To New .CWS File");
    d.FileName = t.Path("COPY");
    return asked == 2;  // cancelled the first time
  };
  cw::SaveDeckAs(host);
  EXPECT_EQ(host.calls, std::vector<std::string>{"ExecuteFileDialog"});
  EXPECT_TRUE(cw::SameDeckFile(cw::Deck().DeckFileName, t.Path("PAIRS.CWS"))) << cw::Deck().DeckFileName;
  cw::SaveDeckAs(host);
  EXPECT_TRUE(cw::SameDeckFile(cw::Deck().DeckFileName, t.Path("COPY.CWS"))) << cw::Deck().DeckFileName;
  EXPECT_EQ(cw::Deck().SessionActive, 1);
  EXPECT_EQ(host.Count("CloseStudyWindows"), 1);  // the copy is opened after the deck is closed
  EXPECT_EQ(host.Count("ShowQuestion"), 1);
}

// A deck text of n pairs.
std::string DeckOf(int n) {
  std::string text = "[Cardwise]\r\n";
  for (int i = 1; i <= n; ++i)
    text += "Q" + std::to_string(i) + "=Question " + std::to_string(i) + "?\r\nA" + std::to_string(i) + "=Answer " +
            std::to_string(i) + "\r\n";
  return text;
}

// A deck of 1, 2, 3 or 10 pairs opens without a box after a deck whose name and range differ, with
// the settings of its own (stored, or the built-in ones fitted to its size), and is studied in every
// selection mode.
TEST_F(DeckRoutines, EveryDeckOpensWithSettingsOfItsOwn) {
  enum class Data { None, HistoryOnly, OwnSettings };
  struct Case {
    int pairs;
    Data data;
    const char* name;  // the deck name it ends with
    int32_t high;      // the high end of the range it ends with
    uint16_t useRange;
  };
  const Case cases[] = {
      {1, Data::None, "", 1, 0},         {1, Data::HistoryOnly, "", 1, 0},  {1, Data::OwnSettings, "Small", 1, 1},
      {2, Data::None, "", 2, 0},         {2, Data::HistoryOnly, "", 2, 0},  {2, Data::OwnSettings, "Small", 2, 1},
      {3, Data::None, "", 3, 0},         {3, Data::HistoryOnly, "", 3, 0},  {3, Data::OwnSettings, "Small", 3, 1},
      {10, Data::None, "", 3, 0},        {10, Data::OwnSettings, "Small", 10, 1},
  };
  platform::test::RecordProcesses(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pairs) + " pairs, data file " + std::to_string(int(c.data)));
    // The deck before: the sample deck's name ("Demo Deck") and its range set to 5..10 in the range
    // mode by the range dialog; its font a preference that carries over.
    const std::string sample = t.Path("CRDWSE40.CWS");
    ASSERT_TRUE(platform::WriteFileAtomic(sample, DeckOf(10)));
    ASSERT_TRUE(platform::WriteFileAtomic(t.Path("CRDWSE40.CWD"), "[CARDWISE]\r\nNoPriority=0\r\nUseRange=1\r\n"));
    cw::Deck().DeckFileName = sample;
    cw::InitCWSFile(host);
    ASSERT_EQ(cw::Deck().SessionActive, 1);
    ASSERT_EQ(cw::Settings().DeckName, "Demo Deck");
    ASSERT_TRUE(cw::ConfirmRange({"60", "5", "10", cw::RangeChoice::Numbers, ""}));
    cw::Settings().QFontName = "Courier";
    ASSERT_TRUE(cw::CloseDeck(host));

    const std::string deck = t.Path("SMALL.CWS"), data = t.Path("SMALL.CWD");
    platform::RemoveFile(data);
    ASSERT_TRUE(platform::WriteFileAtomic(deck, DeckOf(c.pairs)));
    if (c.data == Data::HistoryOnly) {
      ASSERT_TRUE(platform::WriteFileAtomic(data, "[CARDWISE]\r\nQ&A1=20261201 1    1 0 0000\r\n"));
    }
    if (c.data == Data::OwnSettings) {
      ASSERT_TRUE(platform::WriteFileAtomic(data, "[CARDWISE]\r\nNoPriority=0\r\nUseRange=1\r\nLowRange=1\r\n"
                                                  "HighRange=" + std::to_string(c.pairs) + "\r\nDeckName=Small\r\n"));
    }
    platform::test::ClearBoxes();
    cw::Deck().DeckFileName = deck;
    cw::InitCWSFile(host);
    EXPECT_TRUE(platform::test::Boxes().empty()) << platform::test::Boxes()[0].text;
    ASSERT_EQ(cw::Deck().SessionActive, 1);
    const cw::DeckSettings& s = cw::Settings();
    EXPECT_EQ(s.DeckName, c.name);
    EXPECT_EQ(s.LowRange, 1);
    EXPECT_EQ(s.HighRange, c.high);
    EXPECT_EQ(s.UseRange, c.useRange);
    EXPECT_EQ(s.NoPriority, c.useRange ? 0 : 1);
    EXPECT_EQ(s.Frequency, 50);
    EXPECT_EQ(s.QFontName, c.data == Data::OwnSettings ? "Arial" : "Courier");  // a stored deck reads its own

    // Every selection mode: the options dialog's check passes, and the pairs drawn are the deck's.
    struct Mode {
      uint16_t noPriority, list, range, history, entireFile;
    };
    for (const Mode m : {Mode{1, 0, 0, 0, 1}, Mode{0, 1, 0, 0, 1}, Mode{0, 0, 1, 0, 1}, Mode{0, 0, 0, 1, 1},
                         Mode{0, 0, 0, 1, 0}}) {
      cw::DeckSettings& w = cw::Settings();
      w.NoPriority = m.noPriority;
      w.UseList = m.list;
      w.UseRange = m.range;
      w.UseHistory = m.history;
      w.UseEntireFile = m.entireFile;
      EXPECT_EQ(cw::CheckSetUp(), 1);
      for (int step = 0; step < 12; ++step) {
        cw::SelectNextPair(host);
        EXPECT_GE(cw::Deck().CurrentPair, 1);
        EXPECT_LE(cw::Deck().CurrentPair, c.pairs);
      }
    }
    for (const auto& b : platform::test::Boxes()) ADD_FAILURE() << b.caption << ": " << b.text;
    platform::test::ClearBoxes();
    cw::Settings().NoPriority = c.useRange ? 0 : 1;
    cw::Settings().UseRange = c.useRange;
    cw::Settings().UseHistory = 0;
    cw::Settings().UseEntireFile = 1;
    ASSERT_TRUE(cw::CloseDeck(host));
    EXPECT_EQ(platform::ProfileString("CARDWISE", "HighRange", "", data), std::to_string(c.high));
    EXPECT_EQ(platform::ProfileString("CARDWISE", "DeckName", "<none>", data), c.name);
    // Opened again, it keeps what it was closed with.
    cw::Deck().DeckFileName = deck;
    cw::InitCWSFile(host);
    for (const auto& b : platform::test::Boxes()) ADD_FAILURE() << b.caption << ": " << b.text;
    EXPECT_EQ(cw::Settings().HighRange, c.high);
    ASSERT_TRUE(cw::CloseDeck(host));
  }
  platform::test::RecordProcesses(false);
}

// A deck whose stored settings fail its check does not open, and its values reach no other deck:
// the next deck without settings of its own opens as if the failed deck had never been read.
TEST_F(DeckRoutines, AFailedDeckLeavesNothingBehind) {
  platform::test::RecordProcesses(true);
  cw::Settings().QFontName = "Courier";
  ASSERT_TRUE(platform::WriteFileAtomic(t.Path("BAD.CWS"), DeckOf(3)));
  ASSERT_TRUE(platform::WriteFileAtomic(t.Path("BAD.CWD"), "[CARDWISE]\r\nNoPriority=0\r\nUseRange=1\r\nHighRange=7\r\n"
                                                           "DeckName=Bad\r\nNumSeconds=99\r\n"));
  cw::Deck().DeckFileName = t.Path("BAD.CWS");
  cw::InitCWSFile(host);
  EXPECT_EQ(cw::Deck().SessionActive, 0);
  // One box for the failed rule (then its read after Notepad, once more), and the open's own box.
  std::vector<std::string> titles;
  for (const auto& b : platform::test::Boxes()) titles.push_back(b.caption);
  EXPECT_EQ(titles, (std::vector<std::string>{"Data Error", "Q&A SetUp Data Error", "Data Error"}));
  const cw::DeckSettings before = cw::Settings();
  EXPECT_EQ(before.NumSeconds, 5);
  EXPECT_EQ(before.DeckName, "");
  EXPECT_EQ(before.QFontName, "Courier");

  platform::test::ClearBoxes();
  ASSERT_TRUE(platform::WriteFileAtomic(t.Path("NEW.CWS"), cw::NewDeckTemplate()));
  cw::Deck().DeckFileName = t.Path("NEW.CWS");
  cw::InitCWSFile(host);
  EXPECT_TRUE(platform::test::Boxes().empty());
  ASSERT_EQ(cw::Deck().SessionActive, 1);
  cw::DeckSettings expected;
  expected.QFontName = "Courier";
  EXPECT_EQ(cw::Settings(), expected);
  ASSERT_TRUE(cw::CloseDeck(host));
  platform::test::RecordProcesses(false);
}


// What a deck takes from elsewhere (the values the deck before left in memory, the read defaults of
// the keys its data file lacks) is a value the check accepts and one that keeps its text readable,
// else the built-in value; a folder that is gone stops no deck; what the data file holds after the
// close is what the deck held itself or what it ran with, never a value it did not hold.
TEST_F(DeckRoutines, CarriedAndMissingValuesAreOnesTheDeckCanUse) {
  const std::string gone = t.Path("GONE\\"), pictures = t.Path("PICS\\");
  ASSERT_TRUE(platform::MakeDirectory(pictures));
  const int32_t white = 0xFFFFFF, black = 0, grey = 0xC0C0C0;
  using Keys = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* name;
    std::function<void(cw::DeckSettings&)> last;  // the settings the deck before left in memory
    std::string data;                             // its data file; empty: none
    std::vector<std::string> notes;               // the texts the open's boxes begin with
    std::function<void(const cw::DeckSettings&)> opened;  // the settings the deck runs with
    Keys closed;                                  // keys of its data file after the close
  };
  const std::string stored = "[CARDWISE]\r\nNoPriority=1\r\nHighRange=2\r\nLastDayUsed=20261201\r\n";
  const Case cases[] = {
      {"picture folder gone",
       [&](cw::DeckSettings& s) { s.UseGraphicsDIR = 1, s.GraphicsDIR = gone; }, "", {},
       [](const cw::DeckSettings& s) { EXPECT_EQ(s.UseGraphicsDIR, 0); EXPECT_EQ(s.GraphicsDIR, ""); },
       {{"UseGraphicsDIR", "0"}, {"GraphicsDIR", ""}}},
      {"media folder gone",
       [&](cw::DeckSettings& s) { s.UseSoundDIR = 1, s.SoundDIR = gone; }, "", {},
       [](const cw::DeckSettings& s) { EXPECT_EQ(s.UseSoundDIR, 0); EXPECT_EQ(s.SoundDIR, ""); },
       {{"UseSoundDIR", "0"}, {"SoundDIR", ""}}},
      {"picture folder not in use, gone",
       [&](cw::DeckSettings& s) { s.UseGraphicsDIR = 0, s.GraphicsDIR = gone; }, "", {},
       [](const cw::DeckSettings& s) { EXPECT_EQ(s.UseGraphicsDIR, 0); EXPECT_EQ(s.GraphicsDIR, ""); },
       {{"UseGraphicsDIR", "0"}, {"GraphicsDIR", ""}}},
      {"picture folder in use, empty",
       [&](cw::DeckSettings& s) { s.UseGraphicsDIR = 1, s.GraphicsDIR = ""; }, "", {},
       [](const cw::DeckSettings& s) { EXPECT_EQ(s.UseGraphicsDIR, 0); }, {{"UseGraphicsDIR", "0"}}},
      {"picture folder there",
       [&](cw::DeckSettings& s) { s.UseGraphicsDIR = 1, s.GraphicsDIR = pictures; }, "", {},
       [&](const cw::DeckSettings& s) { EXPECT_EQ(s.UseGraphicsDIR, 1); EXPECT_EQ(s.GraphicsDIR, pictures); },
       {{"UseGraphicsDIR", "1"}, {"GraphicsDIR", pictures}}},
      {"answer first, questions only, check case",
       [](cw::DeckSettings& s) { s.Backwards = 1, s.QOnly = 1, s.CheckCase = 1, s.Center = 1; }, "", {},
       [](const cw::DeckSettings& s) {
         EXPECT_EQ(s.Backwards, 0); EXPECT_EQ(s.QOnly, 0); EXPECT_EQ(s.CheckCase, 0);
         EXPECT_EQ(s.Center, 1);  // a preference: carried
       },
       {{"Backwards", "0"}, {"QOnly", "0"}, {"CheckCase", "0"}, {"Center", "1"}}},
      {"display time out of range", [](cw::DeckSettings& s) { s.NumSeconds = 99; }, "", {},
       [](const cw::DeckSettings& s) { EXPECT_EQ(s.NumSeconds, 5); }, {{"NumSeconds", "5"}}},
      {"colour keys missing",
       [&](cw::DeckSettings& s) { s.QFontColor = white, s.QCurBkGndColor = black; }, stored, {},
       [](const cw::DeckSettings& s) {
         const cw::DeckSettings builtIn;
         EXPECT_EQ(s.QFontColor, builtIn.QFontColor); EXPECT_EQ(s.AFontColor, builtIn.AFontColor);
         EXPECT_EQ(s.QCurBkGndColor, builtIn.QCurBkGndColor); EXPECT_EQ(s.ACurBkGndColor, builtIn.ACurBkGndColor);
         EXPECT_EQ(s.MWCurBkGndColor, builtIn.MWCurBkGndColor);
       },
       {{"QFontColor", "0"}, {"QCurBkGndColor", "12632256"}, {"MWCurBkGndColor", "8454143"}}},
      {"stored text colour, background missing",
       nullptr, stored + "QFontName=Arial\r\nQFontColor=" + std::to_string(grey) + "\r\n", {},
       [&](const cw::DeckSettings& s) { EXPECT_EQ(s.QFontColor, grey); EXPECT_EQ(s.QCurBkGndColor, black); },
       {{"QFontColor", std::to_string(grey)}, {"QCurBkGndColor", "0"}}},
      {"font name missing on a dark background",
       nullptr, stored + "QFontColor=" + std::to_string(white) + "\r\nQCurBkGndColor=0\r\n", {},
       [&](const cw::DeckSettings& s) {
         EXPECT_EQ(s.QFontName, "Arial"); EXPECT_EQ(s.QFontColor, white); EXPECT_EQ(s.QCurBkGndColor, black);
       },
       {{"QFontName", "Arial"}, {"QFontColor", std::to_string(white)}}},
      {"the deck's own picture folder gone",
       nullptr, stored + "UseGraphicsDIR=1\r\nGraphicsDIR=" + gone + "\r\n",
       {"The Directory Specified For .BMP Files Does Not Exist.\r\n\r\nFor Now"},
       [&](const cw::DeckSettings& s) { EXPECT_EQ(s.UseGraphicsDIR, 0); EXPECT_EQ(s.GraphicsDIR, gone); },
       {{"UseGraphicsDIR", "1"}, {"GraphicsDIR", gone}}},
      {"both of the deck's own folders gone",
       nullptr, stored + "UseGraphicsDIR=1\r\nGraphicsDIR=" + gone + "\r\nUseSoundDIR=1\r\nSoundDIR=" + gone + "\r\n",
       {"The Directory Specified For .BMP Files Does Not Exist.\r\n"
        "The Directory Specified For .AVI,.MID and .WAV Files Does Not Exist.\r\n\r\nFor Now"},
       [](const cw::DeckSettings& s) { EXPECT_EQ(s.UseGraphicsDIR, 0); EXPECT_EQ(s.UseSoundDIR, 0); },
       {{"UseGraphicsDIR", "1"}, {"UseSoundDIR", "1"}}},
  };
  const std::string deck = t.Path("SMALL.CWS"), data = t.Path("SMALL.CWD");
  ASSERT_TRUE(platform::WriteFileAtomic(deck, DeckOf(2)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::RemoveFile(data);
    if (!c.data.empty()) {
      ASSERT_TRUE(platform::WriteFileAtomic(data, c.data));
    }
    cw::Settings() = cw::DeckSettings();
    if (c.last) c.last(cw::Settings());
    platform::test::ClearBoxes();
    cw::Deck().DeckFileName = deck;
    cw::InitCWSFile(host);
    ASSERT_EQ(cw::Deck().SessionActive, 1);
    std::vector<std::string> notes;
    for (const auto& b : platform::test::Boxes()) {
      EXPECT_EQ(b.caption, "Options Data Error");
      notes.push_back(b.text.substr(0, std::min(b.text.size(), c.notes.empty() ? 0 : c.notes[0].size())));
    }
    EXPECT_EQ(notes, c.notes);
    c.opened(cw::Settings());
    ASSERT_TRUE(cw::CloseDeck(host));
    for (const auto& [key, value] : c.closed)
      EXPECT_EQ(platform::ProfileString("CARDWISE", key.c_str(), "<none>", data, 300), value) << key;
  }
  platform::RemoveFolder(pictures);
}

// A deck that does not open leaves its data file as it found it (none, when the open created it):
// the open would otherwise leave the values in memory there as the deck's own.
TEST_F(DeckRoutines, AFailedOpenLeavesTheDataFileAsItWas) {
  cw::Settings().UseGraphicsDIR = 1;
  cw::Settings().GraphicsDIR = t.Path("GONE\\");
  ASSERT_TRUE(platform::WriteFileAtomic(t.Path("EMPTY.CWS"), "[Cardwise]\r\n\r\n"));
  cw::Deck().DeckFileName = t.Path("EMPTY.CWS");
  cw::InitCWSFile(host);
  EXPECT_EQ(cw::Deck().SessionActive, 0);
  EXPECT_FALSE(platform::FileExists(t.Path("EMPTY.CWD")));
  EXPECT_EQ(cw::Settings().UseGraphicsDIR, 1);  // the settings in memory as they were
  // A data file that was there before is left byte for byte.
  const std::string before = "[CARDWISE]\r\nDeckName=Kept\r\n";
  ASSERT_TRUE(platform::WriteFileAtomic(t.Path("EMPTY.CWD"), before));
  cw::Deck().DeckFileName = t.Path("EMPTY.CWS");
  cw::InitCWSFile(host);
  EXPECT_EQ(cw::Deck().SessionActive, 0);
  std::string after;
  ASSERT_TRUE(platform::ReadWholeFile(t.Path("EMPTY.CWD"), after));
  EXPECT_EQ(after, before);
}

}  // namespace
