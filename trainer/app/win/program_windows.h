// The long-lived windows that the program creates after the main window: the study windows of
// kv_study (full-screen picture view, question window, answer window, picture viewer) and the
// statistics window. CreateProgramWindows is the program's one entry point for making them.
#pragma once

#include "study_windows.h"
#include "toolkit/form.h"

namespace cw {

// The statistics window (null before CreateProgramWindows). A plain form until the statistics
// window of its own is part of the program.
extern tk::Form* FStats;

// Creates the five windows, hidden, in the order full-screen view, question, answer, viewer,
// statistics (the first four through cw::CreateStudyWindows, with host as their host).
void CreateProgramWindows(CardwiseHost& host);
// Destroys them and the pair editor (end of the program, tests).
void DestroyProgramWindows();

}  // namespace cw
