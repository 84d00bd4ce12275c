// Test support of the trainer: a host that records what the deck routines, the engine and the
// study windows ask of the main window, and picture files for decks.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "deck/cardwise_host.h"
#include "platform/platform.h"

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

// Writes a 24-bit bitmap file of w x h pixels; pixel(x, y) gives the colour 0xRRGGBB of each,
// y counted from the top. False when the file cannot be written.
inline bool WriteBitmapFile(const std::string& path, int w, int h, const std::function<uint32_t(int x, int y)>& pixel) {
  const int row = (w * 3 + 3) & ~3;
  std::string b(54 + size_t(row) * size_t(h), '\0');
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = char((v >> (8 * i)) & 255);
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, uint32_t(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, uint32_t(w));
  put32(22, uint32_t(h));
  b[26] = 1;
  b[28] = 24;
  for (int y = 0; y < h; ++y)  // rows are stored bottom up, each pixel as blue, green, red
    for (int x = 0; x < w; ++x) {
      const uint32_t c = pixel(x, h - 1 - y);
      const size_t at = 54 + size_t(y) * size_t(row) + size_t(x) * 3;
      b[at] = char(c & 255);
      b[at + 1] = char((c >> 8) & 255);
      b[at + 2] = char((c >> 16) & 255);
    }
  return platform::WriteFileAtomic(path, b);
}

}  // namespace cw::test
