// What the trainer's deck routines, engine and study windows ask of the program around them: the
// main window and the windows and dialogs it owns. The main window implements it and hands itself
// to the study windows when it makes them and to the deck routines when it calls them; tests hand
// in a recording fake (deck/recording_host.h).
#pragma once

#include <cstdint>
#include <string>

namespace cw {

// One use of a deck file dialog: which dialog, its title ("" keeps the dialog's own) and, after a
// choice, the chosen file name.
struct DeckFileDialog {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  std::string Title;
  std::string FileName;
};

// The four selection modes, each with a dialog for its own settings.
enum class SelectionMode { NoPriority, List, Range, History };

// The two study windows.
enum class StudyWindow { Question, Answer };

class CardwiseHost {
 public:
  virtual ~CardwiseHost() = default;

  // ---- The main window. -------------------------------------------------------------------------
  // The window that owns the application-modal message boxes of the deck routines (nullptr: none).
  virtual void* OwnerWindow() = 0;
  // The main window's background colour (a colour value with red in the low byte).
  virtual void SetMainWindowColour(int32_t colour) = 0;
  // The seven deck menu items: Save As, File Statistics, Exit This Q&A File, Print Test Card,
  // Print Deck, the Edit menu and Options.
  virtual void SetDeckMenusEnabled(bool on) = 0;
  virtual void UpdateUsedFileMenu() = 0;
  // Shows a deck file dialog, starting in the folder the deck settings choose; false when it is
  // cancelled, otherwise dialog.FileName holds the chosen name.
  virtual bool ExecuteFileDialog(DeckFileDialog& dialog) = 0;

  // ---- The open deck. -----------------------------------------------------------------------------
  // The close-deck command ("Exit This Q&A File"): closes the editor and the study windows, writes
  // the deck back and frees it. The deck stays open when the editor's close step is cancelled
  // (SessionActive tells).
  virtual void CloseDeck() = 0;
  // Notepad on the deck text file, then the settings read again.
  virtual void EditDeckInNotepad() = 0;

  // ---- The study windows. -------------------------------------------------------------------------
  // Shows the question window: at once, or later from the message loop when later is set.
  virtual void ShowQuestion(bool later) = 0;
  // Closes the question window, the answer window and the full-screen picture view, in this order.
  virtual void CloseStudyWindows() = 0;

  // ---- Dialogs and windows of the main window. --------------------------------------------------
  virtual void ShowOptions() = 0;
  virtual void ShowModeDialog(SelectionMode mode) = 0;
  virtual void ShowStatistics() = 0;

  // ---- The study windows under the options dialog. ------------------------------------------------
  // Whether a study window is on screen, and whether its one-second timer runs.
  virtual bool StudyWindowShown(StudyWindow window) = 0;
  virtual bool StudyTimerRunning(StudyWindow window) = 0;
  virtual void SetStudyTimer(StudyWindow window, bool on) = 0;
  // Shows a study window later, from the message loop (its deferred show).
  virtual void ShowStudyWindowLater(StudyWindow window) = 0;
  // The study windows' text boxes take the colours, fonts and alignment of the settings, and
  // their captions name the selection mode of the settings.
  virtual void ApplyStudyTextSettings() = 0;

  // ---- The pair editor. ---------------------------------------------------------------------------
  virtual void EditCurrentPair() = 0;  // "Edit Current Q&A Pair"
  virtual void InsertNewPair() = 0;    // "Insert New Q&A Pair"
  virtual void ShowEditor() = 0;       // brings the editor back after a pair run from it
  // The deck is closing: the editor's own close step runs (a changed pair is saved, or the user is
  // asked whether to save it), then the editor is put away for good. False when the user cancelled
  // or the save was refused: the editor stays as it was, and the close and the command that asked
  // for it stop.
  virtual bool CloseEditor() = 0;
  // The main window's keys that move the editor to the next and previous pair (Ctrl+N, Ctrl+P):
  // on while the editor is shown.
  virtual void SetEditorKeysEnabled(bool on) {}
};

}  // namespace cw
