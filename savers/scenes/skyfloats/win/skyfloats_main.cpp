// Skyfloats.scr: the saver shell with the hot-air craft scene. It has no speed or count setting:
// speed 1 and five craft.
#include <windows.h>

#include "shell.h"
#include "skyfloats/hot_air_scene.h"

namespace {
saver::SaverProfile SkyfloatsProfile() {
  saver::SaverProfile p;
  p.programName = "Skyfloats";
  p.title = "SCRNSAVE:Skyfloat Saver";
  p.section = "Skyfloat";
  p.saverName = "SkyfloatSaver";
  p.windowColour = RGB(0, 0, 255);
  p.tickWrap = 31;
  p.fixedSpriteCount = skyfloats::kCraft - 1;
  p.fixedSetup = true;
  return p;
}
}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  static const saver::SaverProfile profile = SkyfloatsProfile();
  skyfloats::HotAirScene scene(saver::ClockRandom());
  return saver::RunSaverProgram(profile, scene, commandLine ? commandLine : "");
}
