// Opening, running, closing and copying the one open deck, and the deck files in Notepad: the
// main window's deck routines, written against the program's host so that they need no window
// code of their own.
#pragma once

#include <cstdint>
#include <string>

#include "deck/cardwise_host.h"

namespace cw {

// Opens the deck named by DeckFileName (no deck may be open) and starts its study run.
void InitCWSFile(CardwiseHost& host);
// Starts the study run of the open deck.
void RunCWSFile(CardwiseHost& host);
// The close of the open deck (the "Exit This Q&A File" command): closes the editor and the study
// windows, writes the deck's settings and history back unless it is read-only, frees it. The
// editor's own close step runs first (its changed pair saved, or the user asked); when the user
// cancels it or the save is refused, nothing is closed and it returns false. When the files cannot
// be written while the deck holds pairs saved in the editor, the user may try again, close without
// those pairs, or keep the deck open: then it returns false too. Either way the deck and its run go
// on, and the caller's road (another deck, the end of the program) stops.
bool CloseDeck(CardwiseHost& host);
// Save As: copies both deck files under a new name (chosen in the host's save dialog) and opens
// the copy.
void SaveDeckAs(CardwiseHost& host);

// The start folder of the deck file dialogs: the folder of the newest recent deck when
// UseLastOpenDIR is 1, else the folder part of StartDIR when UseStartDIR is 1, else current.
std::string DialogStartFolder(const std::string& current);

// Starts a program and waits for its end; its exit code, or -1 when it cannot be started.
int32_t RunAndWait(const std::string& application, const std::string& commandLine, int showMode);
// Edit > Notepad on the deck text file, then reads the settings again.
void EditDeckInNotepad(CardwiseHost& host);
// Notepad on the deck data file after a failed settings check, then reads the settings again.
void EditDataFileInNotepad(CardwiseHost& host);

}  // namespace cw
