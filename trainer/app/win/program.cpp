// Program start: one copy at a time, the five long-lived windows, the message loop.
#include "program.h"

#include "app/deck_paths.h"
#include "deck/program_settings.h"
#include "dialog_parts.h"
#include "main_form.h"
#include "platform/platform.h"
#include "program_windows.h"
#include "toolkit/held_windows.h"

namespace cw {

HWND RunningWindow = nullptr;

namespace {
char g_caption[100];
}

BOOL CALLBACK FindRunningInstance(HWND window, LPARAM) {
  g_caption[0] = 0;
  GetWindowTextA(window, g_caption, sizeof g_caption);
  if (IsRunningCopyCaption(g_caption)) RunningWindow = window;
  return TRUE;
}

bool HandOverToRunningCopy() {
  RunningWindow = nullptr;
  EnumWindows(FindRunningInstance, 0);
  if (!RunningWindow) return false;
  if (IsIconic(RunningWindow)) ShowWindow(RunningWindow, SW_RESTORE);
  else BringWindowToTop(RunningWindow);
  return true;
}

int ProgramBlock(const std::vector<std::string>& args) {
  if (HandOverToRunningCopy()) return 0;
  tk::Application::SetTitle("Cardwise");
  // One command at a time: while any message box of the program is open, no other window of it
  // takes input.
  tk::HeldWindows::SetTaskModalBoxes(true);
  tk::Application::SetHelpHandler(OpenHelpTopic);  // F1 on a window with a help context
  Program().ProgramArgs = args;
  {
    TFMain main;
    tk::Application::SetMainForm(&main);
    main.Create();
    if (tk::Application::Terminated()) return tk::Application::ExitCode();  // it could not start
    CreateProgramWindows(main);
    tk::Application::Run(main);
    DestroyProgramWindows();
  }
  return 0;
}

}  // namespace cw
