// Sysvane: the splash loads the monitor window, which keeps the icon in the notification area.
#include <windows.h>

#include "about_box.h"
#include "monitor_form.h"
#include "splash.h"
#include "toolkit/toolkit.h"
#include "tray_form.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  tk::Application::Initialize();
  tk::Application::SetTitle("Sysvane");
  // The tray form is built before the monitor form that takes it; locals are destroyed in reverse
  // order, so the monitor goes first.
  sysv::TrayForm tray;
  sysv::MonitorForm monitor(tray);
  HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(sysv::kIdiProgram));
  SendMessageA(monitor.hwnd(), WM_SETICON, ICON_BIG, LPARAM(icon));
  SendMessageA(monitor.hwnd(), WM_SETICON, ICON_SMALL, LPARAM(icon));
  // ShowAbout is static, so it is one about-box setting for every monitor form, shown modally.
  sysv::MonitorForm::ShowAbout = [] {
    sysv::AboutBox box;
    box.ShowModal();
  };
  // The monitor's window, display and timer start only through this callback, which the splash
  // holds.
  sysv::Welcome splash([&monitor] {
    monitor.Create();
    monitor.Show();
    monitor.Timer1.SetEnabled(true);
  });
  splash.Start();
  tk::Application::Run();
  return 0;
}
