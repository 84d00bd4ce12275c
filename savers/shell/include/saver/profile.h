// What differs between the savers that share the shell.
#pragma once

#include <cstdint>
#include <string>

namespace saver {

struct SaverProfile {
  std::string programName;   // "Fernwood": also names the single-instance lock
  std::string title;         // program title, e.g. "SCRNSAVE :FernwoodSaver"
  std::string section;       // section of korvelss.ini
  std::string saverName;     // "FernwoodSaver": settings dialog and about box
  uint32_t windowColour = 0; // COLORREF (red in the low byte)
  int tickWrap = 13;         // the tick runs 1 .. tickWrap - 1
  // Settings dialog: the speed frame (empty: no speed setting) and the scroll bar's range.
  std::string speedFrame;
  int speedMin = 0, speedMax = 10;
};

}  // namespace saver
