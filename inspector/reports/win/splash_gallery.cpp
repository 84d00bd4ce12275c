// sysv_splash_gallery [/hold MS]: Sysvane's splash as it stands while the monitor window loads,
// here a monitor that takes MS milliseconds (20000 unless given) and then ends the program; for
// screenshots.
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "splash.h"
#include "toolkit/toolkit.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  unsigned hold = 20000;
  for (int i = 1; i + 1 < __argc; ++i)
    if (_stricmp(__argv[i], "/hold") == 0) hold = unsigned(std::strtoul(__argv[i + 1], nullptr, 10));
  tk::Application::Initialize();
  tk::Application::SetTitle("Sysvane");
  sysv::Welcome splash([hold] {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < hold && !tk::Application::Terminated()) {
      tk::Application::ProcessMessages();
      Sleep(20);
    }
    tk::Application::Terminate();
  });
  splash.Start();
  tk::Application::Run();
  return 0;
}
