// Sysvane: the splash loads the monitor window, which keeps the icon in the notification area.
#include <windows.h>

#include "monitor_form.h"
#include "report_windows.h"
#include "splash.h"
#include "toolkit/toolkit.h"
#include "tray_form.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  tk::Application::Initialize();
  tk::Application::SetTitle("Sysvane");
  sysv::ReportWindows windows;
  sysv::TrayForm tray(windows);
  sysv::MonitorForm monitor(tray, windows);
  monitor.SetIcon(tk::ResourceIcon(sysv::kIdiProgram));
  sysv::Welcome splash([&monitor] {
    monitor.Create();
    monitor.Show();
    monitor.Timer1.SetEnabled(true);
  });
  splash.Start();
  tk::Application::Run();
  return 0;
}
