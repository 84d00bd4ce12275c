// sysv_gallery [/quit-after MS]: shows the display gallery; with /quit-after it closes itself
// after MS milliseconds (for screenshots).
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "gallery.h"
#include "toolkit/toolkit.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  unsigned quitAfter = 0;
  for (int i = 1; i + 1 < __argc; ++i)
    if (_stricmp(__argv[i], "/quit-after") == 0) quitAfter = unsigned(std::strtoul(__argv[i + 1], nullptr, 10));
  tk::Application::SetTitle("Sysvane");
  insp::frmGallery gallery;
  tk::Timer quit(quitAfter, quitAfter > 0);
  quit.OnTimer = [&gallery] { gallery.Close(); };
  gallery.Show();
  tk::Application::Run(gallery);
  return 0;
}
