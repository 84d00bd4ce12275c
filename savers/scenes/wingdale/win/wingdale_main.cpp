// Wingdale.scr: the saver shell with the aircraft scene.
#include <windows.h>

#include "shell.h"
#include "wingdale/aircraft_scene.h"

namespace {
// The count setting holds the highest plane index, so its range 0..kMaxSpriteCount is labelled "1"
// to "6"; WholeInteger leaves a text that is no number at the setting's default.
saver::SaverProfile WingdaleProfile() {
  saver::SaverProfile p;
  p.programName = "Wingdale";
  p.title = "SCRNSAVE: Wingdale";
  p.section = "Wingdale";
  p.saverName = "WingdaleSaver";
  p.windowColour = RGB(0, 0, 255);
  // With a wrap of 31 the tick runs 1 to 30 and then starts again at 1.
  p.tickWrap = 31;
  p.speed = {"FishSpeed", "Plane Speed", 1, 10, "Fast", "Slow"};
  p.count = {"NumFish", "Number of Planes", 0, wingdale::kMaxSpriteCount, "1", "6"};
  p.numberRule = saver::NumberRule::WholeInteger;
  return p;
}
}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  static const saver::SaverProfile profile = WingdaleProfile();
  wingdale::AircraftScene scene(saver::ClockRandom());
  // A null command line is passed on as empty, which ParseMode treats as a run of the saver.
  return saver::RunSaverProgram(profile, scene, commandLine ? commandLine : "");
}
