// Opening, running, closing and copying the one open deck, and the deck files in Notepad: the
// main window's deck routines, written against a small view of the main window so that they need
// no window code of their own.
#pragma once

#include <cstdint>
#include <string>

namespace cw {

// What the deck routines ask of the main window.
class MainView {
 public:
  virtual ~MainView() = default;
  // The window that owns the application-modal message boxes (nullptr for none).
  virtual void* OwnerWindow() = 0;
  // The seven deck menu items: Save As, File Statistics, Exit This Q&A File, Print Test Card,
  // Print Deck, the Edit menu and Options.
  virtual void SetDeckMenusEnabled(bool on) = 0;
  virtual void UpdateUsedFileMenu() = 0;
  // Closes the pair editor window.
  virtual void CloseEditor() = 0;
  // Closes the question window, the answer window and the full-screen picture view, in this order.
  virtual void CloseStudyWindows() = 0;
  // Shows the question window: at once, or later from the message loop when later is set.
  virtual void ShowQuestion(bool later) = 0;
  // The Save As dialog: shows it with its start folder and title; false when cancelled.
  virtual bool ChooseSaveAsName(std::string& name) = 0;
};

// Opens the deck named by DeckFileName (no deck may be open) and starts its study run.
void InitCWSFile(MainView& view);
// Starts the study run of the open deck.
void RunCWSFile(MainView& view);
// The close of the open deck (the "Exit This Q&A File" command): closes the editor and the study
// windows, writes the deck's settings and history back unless it is read-only, frees it.
void CloseDeck(MainView& view);
// Save As: copies both deck files under a new name and opens the copy. close runs the main
// window's close command.
void SaveDeckAs(MainView& view);

// The start folder of the deck file dialogs: the folder of the newest recent deck when
// UseLastOpenDIR is 1, else the folder part of StartDIR when UseStartDIR is 1, else current.
std::string DialogStartFolder(const std::string& current);

// Starts a program and waits for its end; its exit code, or -1 when it cannot be started.
int32_t RunAndWait(const std::string& application, const std::string& commandLine, int showMode);
// Edit > Notepad on the deck text file, then reads the settings again.
void EditDeckInNotepad();
// Notepad on the deck data file after a failed settings check, then reads the settings again.
void EditDataFileInNotepad();

}  // namespace cw
