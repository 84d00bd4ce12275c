// The dialogs' window tests: the shared helpers and the two fixtures, a dialog alone over a
// recording host (Dialogs) and in the whole program with the study windows (ProgramDialogs). Each
// window's tests are a file of their own, tests/<window>_windows_test.cpp, found by the build.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "deck/program_settings.h"
#include "deck/settings.h"
#include "deck/trainer_state.h"
#include "dialog_parts.h"
#include "dialogs_fixture.h"
#include "help_topics/cardwise.h"
#include "main_form.h"
#include "program_windows.h"
#include "question.h"
#include "answer.h"
#include "toolkit/application.h"
#include "toolkit/testing.h"
#include "trainer/testing.h"

namespace dialogstest {

// Replaces the text of an edit as a user does: everything selected, then typed over.
inline void Retype(tk::Edit& edit, const std::string& text) {
  edit.SetFocus();
  edit.SelectAll();
  if (text.empty()) {
    tk::testing::PressKey(edit, VK_DELETE);
  } else {
    tk::testing::TypeText(edit, text);
  }
  EXPECT_EQ(edit.Caption(), text);
}

// Keeps the first visible system dialog ("#32770") in the HWND that found points to.
inline BOOL CALLBACK FindSystemDialog(HWND w, LPARAM found) {
  char cls[16] = {};
  GetClassNameA(w, cls, sizeof cls);
  if (IsWindowVisible(w) && std::string(cls) == "#32770") {
    *reinterpret_cast<HWND*>(found) = w;
    return FALSE;
  }
  return TRUE;
}

// The system dialog of this thread that is open now (colour, font), answered with OK.
inline void PressOkOfSystemDialog() {
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindSystemDialog, reinterpret_cast<LPARAM>(&dialog));
  ASSERT_NE(dialog, nullptr);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(dialog, IDOK)));
}

// The topics the help viewer was asked for, in order.
inline std::vector<int> HelpTopics() {
  std::vector<int> topics;
  for (const platform::HelpRequest& r : platform::test::HelpRequests())
    if (r.command == platform::HELP_CONTEXT_) topics.push_back(int(r.data));
  return topics;
}

class Dialogs : public DeckFixture {
 protected:
  void SetUp() override {
    DeckFixture::SetUp();
    cw::Program() = cw::ProgramState();
    // The program's F1 handler, and a help file beside the test program that the opener takes.
    tk::Application::SetHelpHandler(cw::OpenHelpTopic);
    helpStub_ = !platform::FileExists(cw::HelpFilePath());
    if (helpStub_) { ASSERT_TRUE(platform::test::WriteStubHelpFile(cw::HelpFilePath())); }
    platform::test::HelpRequests().clear();
  }
  void TearDown() override {
    tk::Application::SetHelpHandler(nullptr);
    if (helpStub_) platform::RemoveFile(cw::HelpFilePath());
    EXPECT_EQ(tk::testing::PendingModalActions(), 0);
    DeckFixture::TearDown();
  }
  // A deck of five pairs in two categories (and one without), the study run going on.
  void LoadDeck() {
    Load({"Verb", "Noun", "Verb", "", "Noun"});
    cw::Deck().SessionActive = 1;
  }
  cw::test::RecordingHost host_;
  bool helpStub_ = false;
};

class ProgramDialogs : public Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    cw::test::SetProgramFolder(Dir());
    cw::Program().ProgramArgs = {Path("cardwise.exe")};
    main_ = std::make_unique<TFMain>();
    main_->Create();
    cw::CreateProgramWindows(*main_);
    main_->Show();
    tk::testing::Pump();
  }
  void TearDown() override {
    if (cw::Deck().SessionActive) main_->FileExitQAClick();
    cw::DestroyProgramWindows();
    main_.reset();
    cw::test::SetProgramFolder("");
    Dialogs::TearDown();
  }
  void OpenDeck() {
    Load({"Verb", "Noun", "Verb"});
    cw::FreeDeck();
    cw::Deck().DeckFileName = Path("DECK.CWS");
    main_->InitCWSFile();
    tk::testing::Pump();
    ASSERT_EQ(cw::Deck().SessionActive, 1) << ::testing::PrintToString(Titles());
    ASSERT_TRUE(tk::testing::IsShowing(*cw::FQuestion));
  }
  std::unique_ptr<TFMain> main_;
};

}  // namespace dialogstest
