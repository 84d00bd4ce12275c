// toolkit_sample: a small window with a menu, a few controls, a picture and a timer-driven label.
//   toolkit_sample.exe [/quit-after MS]
#include <windows.h>

#include <cstdlib>

#include "sample_forms.h"

namespace {

unsigned QuitAfter() {
  for (int i = 1; i + 1 < __argc; ++i) {
    if (lstrcmpiA(__argv[i], "/quit-after") == 0) return unsigned(std::strtoul(__argv[i + 1], nullptr, 10));
  }
  return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  tk::Application::Initialize();
  tk::Application::SetTitle("Toolkit Sample");
  sample::SampleForm main(QuitAfter());
  tk::Application::Run(main);
  return 0;
}
