// The long-lived windows that the program creates after the main window: the study windows of
// kv_study (full-screen picture view, question window, answer window, picture viewer).
// CreateProgramWindows is the program's one entry point for making them; the statistics window
// is made for each use by the File Statistics command.
#pragma once

#include "study_windows.h"
#include "toolkit/form.h"

namespace cw {

// Creates the four windows, hidden, in the order full-screen view, question, answer, viewer
// (through cw::CreateStudyWindows, with host as their host).
void CreateProgramWindows(CardwiseHost& host);
// Destroys them and the pair editor (end of the program, tests).
void DestroyProgramWindows();

}  // namespace cw
