// Test support of the trainer: a host that records what the deck routines, the engine and the
// study windows ask of the main window.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "deck/cardwise_host.h"

namespace cw::test {

// Records every call by name ("CloseDeck", "ShowQuestion later", "SetDeckMenusEnabled on", ...)
// and does nothing else, unless the test gives a call something to do.
class RecordingHost : public CardwiseHost {
 public:
  std::vector<std::string> calls;
  std::function<void()> onCloseDeck;                    // the close-deck command's work
  std::function<void()> onShowEditor;                   // the editor coming back
  std::function<bool()> onCloseEditor;                  // the editor's close step; unset: it closes
  std::function<bool(DeckFileDialog&)> onFileDialog;    // answers the file dialogs; unset: cancelled
  int32_t colour = -1;                                  // the last main window colour

  int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }

  void* OwnerWindow() override { return nullptr; }
  void SetMainWindowColour(int32_t c) override {
    colour = c;
    calls.push_back("SetMainWindowColour");
  }
  void SetDeckMenusEnabled(bool on) override {
    calls.push_back(on ? "SetDeckMenusEnabled on" : "SetDeckMenusEnabled off");
  }
  void UpdateUsedFileMenu() override { calls.push_back("UpdateUsedFileMenu"); }
  bool ExecuteFileDialog(DeckFileDialog& dialog) override {
    calls.push_back("ExecuteFileDialog");
    return onFileDialog ? onFileDialog(dialog) : false;
  }
  void CloseDeck() override {
    calls.push_back("CloseDeck");
    if (onCloseDeck) onCloseDeck();
  }
  void EditDeckInNotepad() override { calls.push_back("EditDeckInNotepad"); }
  void ShowQuestion(bool later) override { calls.push_back(later ? "ShowQuestion later" : "ShowQuestion"); }
  void CloseStudyWindows() override { calls.push_back("CloseStudyWindows"); }
  void ShowOptions() override { calls.push_back("ShowOptions"); }
  void ShowModeDialog(SelectionMode) override { calls.push_back("ShowModeDialog"); }
  void ShowStatistics() override { calls.push_back("ShowStatistics"); }
  // The study windows as the options dialog finds them: shown[] and timers[] (question, answer).
  bool shown[2] = {false, false};
  bool timers[2] = {true, false};
  bool StudyWindowShown(StudyWindow w) override { return shown[int(w)]; }
  bool StudyTimerRunning(StudyWindow w) override { return timers[int(w)]; }
  void SetStudyTimer(StudyWindow w, bool on) override {
    timers[int(w)] = on;
    calls.push_back(std::string(w == StudyWindow::Question ? "SetStudyTimer question " : "SetStudyTimer answer ") +
                    (on ? "on" : "off"));
  }
  void ShowStudyWindowLater(StudyWindow w) override {
    calls.push_back(w == StudyWindow::Question ? "ShowStudyWindowLater question" : "ShowStudyWindowLater answer");
  }
  void ApplyStudyTextSettings() override { calls.push_back("ApplyStudyTextSettings"); }
  void EditCurrentPair() override { calls.push_back("EditCurrentPair"); }
  void InsertNewPair() override { calls.push_back("InsertNewPair"); }
  void ShowEditor() override {
    calls.push_back("ShowEditor");
    if (onShowEditor) onShowEditor();
  }
  bool CloseEditor() override {
    calls.push_back("CloseEditor");
    return onCloseEditor ? onCloseEditor() : true;
  }
};

}  // namespace cw::test
