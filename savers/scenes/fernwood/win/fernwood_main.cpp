// Fernwood.scr: the saver shell with the dinosaur scene.
#include <windows.h>

#include "fernwood/dino_scene.h"
#include "shell.h"

namespace {
// The red window colour and tick wrap 13 match the values the window test passes straight to
// frmSaver.
saver::SaverProfile FernwoodProfile() {
  saver::SaverProfile p;
  p.programName = "Fernwood";
  p.title = "SCRNSAVE :FernwoodSaver";
  p.section = "Fernwood";
  p.saverName = "FernwoodSaver";
  p.windowColour = RGB(255, 0, 0);
  p.tickWrap = 13;
  p.speed.frame = "Dinosaur Speed";
  p.fixedSpriteCount = 3;
  return p;
}
}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  // A function-local static, built on the first call and alive until the program exits, so it
  // outlives the whole saver run.
  static const saver::SaverProfile profile = FernwoodProfile();
  fernwood::DinoScene scene(saver::ClockRandom());
  // A null command line is passed on as an empty string.
  return saver::RunSaverProgram(profile, scene, commandLine ? commandLine : "");
}
