// Fixture of the in-process tests of the program: a fresh program folder and deck folder under the
// test's working folder, the sample deck copied in, the main window and the four long-lived
// windows created as the program creates them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/deck_paths.h"
#include "deck/program_settings.h"
#include "app/recent_decks.h"
#include "deck/settings.h"
#include "deck/trainer_state.h"
#include "main_form.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "program_windows.h"
#include "toolkit/held_windows.h"
#include "toolkit/testing.h"

namespace apptest {

inline std::string ReadFile(const std::string& path) {
  std::string s;
  platform::ReadWholeFile(path, s);
  return s;
}

inline void RemoveTree(const std::string& dir) {
  for (const std::string& f : platform::FindFiles(platform::IncludeTrailingBackslash(dir) + "*", true)) {
    std::string p = platform::IncludeTrailingBackslash(dir) + f;
    if (platform::DirectoryExists(p)) {
      RemoveTree(p);
    } else {
      platform::SetReadOnly(p, false);
      platform::RemoveFile(p);
    }
  }
  platform::RemoveFolder(dir);
}

// The main window with its deck file dialogs answered by the test: dialogs fills the dialog's
// FileName and returns what the dialog would (unset: the real dialogs).
class ScriptedMain : public TFMain {
 public:
  std::function<bool(cw::DeckFileDialog& dialog)> dialogs;
  bool ExecuteFileDialog(cw::DeckFileDialog& dialog) override {
    return dialogs ? dialogs(dialog) : TFMain::ExecuteFileDialog(dialog);
  }
};

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start_ = platform::CurrentDirectory();
    root_ = platform::FullPath(platform::IncludeTrailingBackslash(start_) + "app_main_tmp");
    RemoveTree(root_);
    ASSERT_TRUE(platform::MakeDirectory(root_));
    ASSERT_TRUE(platform::MakeDirectory(Prog("")));
    ASSERT_TRUE(platform::MakeDirectory(Prog("EXAMPLES")));
    ASSERT_TRUE(platform::MakeDirectory(Decks("")));
    ASSERT_TRUE(platform::CopyFileTo(SAMPLE_DECK, Prog("EXAMPLES\\CRDWSE40.CWS"), false));
    ASSERT_TRUE(platform::CopyFileTo(SAMPLE_DECK, Decks("GEO.CWS"), false));
    ASSERT_TRUE(platform::CopyFileTo(SAMPLE_DECK, Decks("MOON.CWS"), false));
    cw::test::SetProgramFolder(Prog(""));
    cw::test::SetNotepadProgram(NOTEPAD_STANDIN);
    notepadLog_ = platform::ExtractFileDir(platform::FullPath(NOTEPAD_STANDIN)) + "\\notepad_args.txt";
    platform::RemoveFile(notepadLog_);
    platform::test::ClearBoxes();
    platform::SystemTime day;
    day.year = 2026;
    day.month = 12;
    day.day = 14;
    day.hour = 10;
    platform::test::SetClock(&day);
    cw::State() = cw::TrainerState();
    cw::Program().RecentFiles = {};
    tk::HeldWindows::SetTaskModalBoxes(true);  // as the program runs
  }

  void TearDown() override {
    if (main_) {
      if (cw::Deck().SessionActive) main_->FileExitQAClick();
      cw::DestroyProgramWindows();
      main_.reset();
    }
    platform::test::SetClock(nullptr);
    tk::HeldWindows::SetTaskModalBoxes(false);
    cw::test::SetProgramFolder("");
    cw::test::SetNotepadProgram("");
    cw::State() = cw::TrainerState();
    platform::ChangeDirectory(start_);
    platform::WriteProfileValue(nullptr, nullptr, nullptr, nullptr);
    RemoveTree(root_);
  }

  // Creates the windows as the program block does and shows the main window with args as the
  // command line after the program's own path.
  void Start(const std::vector<std::string>& args = {}) {
    cw::Program().ProgramArgs = {Prog("cardwise.exe")};
    cw::Program().ProgramArgs.insert(cw::Program().ProgramArgs.end(), args.begin(), args.end());
    main_ = std::make_unique<ScriptedMain>();
    main_->Create();
    cw::CreateProgramWindows(*main_);
    main_->Show();
    tk::testing::Pump();
  }

  std::string Prog(const std::string& name) const { return root_ + "\\prog\\" + name; }
  std::string Decks(const std::string& name) const { return root_ + "\\decks\\" + name; }
  std::string Ini(const char* key) const {
    return platform::ProfileString("CARDWISE", key, "<none>", Prog("CARDWISE.INI"));
  }
  bool Shown(tk::Form* f) const { return f && tk::testing::IsShowing(*f); }
  bool BoxShown(const std::string& title) const {
    for (const auto& b : platform::test::Boxes())
      if (b.caption == title) return true;
    return false;
  }
  std::vector<std::string> BoxTitles() const {
    std::vector<std::string> t;
    for (const auto& b : platform::test::Boxes()) t.push_back(b.caption);
    return t;
  }

  std::string start_, root_, notepadLog_;
  std::unique_ptr<ScriptedMain> main_;
};

}  // namespace apptest
