// The program block: the single-instance test, the long-lived windows and the message loop.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

namespace cw {

// Set by FindRunningInstance: the last top-level window whose caption marks a running copy.
extern HWND RunningWindow;
// The EnumWindows callback: looks at one window's caption; always continues.
BOOL CALLBACK FindRunningInstance(HWND window, LPARAM unused);
// Looks for a running copy; when one is found it is restored (when minimised) or brought to the
// top, and true is returned.
bool HandOverToRunningCopy();
// The whole program: returns the exit code.
int ProgramBlock(const std::vector<std::string>& args);

}  // namespace cw
