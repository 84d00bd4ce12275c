// What differs between the savers that share the shell.
#pragma once

#include <cstdint>
#include <string>

namespace saver {

// How a saver turns the text of a number setting into a number: Fernwood takes the numeric value
// of the text (an empty or non-numeric text gives 0); Wingdale converts the whole text to an
// integer, and a text that is no number leaves the setting at its default.
enum class NumberRule { NumericValue, WholeInteger };

// A number setting of the settings dialog: a frame with a scroll bar and a label at each end.
struct ScrollSetting {
  std::string key;               // its key in the saver's section
  std::string frame;             // the frame's caption; empty: the saver has no such setting
  int min = 0, max = 10;         // the scroll bar's range
  std::string lowLabel, highLabel;
};

struct SaverProfile {
  std::string programName;   // "Fernwood"
  std::string title;         // program title, e.g. "SCRNSAVE :FernwoodSaver"
  std::string section;       // section of korvelss.ini
  std::string saverName;     // "FernwoodSaver": settings dialog and about box
  uint32_t windowColour = 0; // COLORREF (red in the low byte)
  int tickWrap = 13;         // the tick runs 1 .. tickWrap - 1
  // The animation speed ("FishSpeed"); without it the saver runs at speed 1.
  ScrollSetting speed{"FishSpeed", "", 0, 10, "Fast", "Slow"};
  // The highest sprite index ("NumFish", the number of planes minus one); without it the scene
  // gets fixedSpriteCount.
  ScrollSetting count{"NumFish", "", 0, 5, "1", "6"};
  int fixedSpriteCount = 0;
  NumberRule numberRule = NumberRule::NumericValue;
  // The settings dialog of a saver without number settings: the protection check box and button
  // without a frame, one Exit button, and the protection flag written however the dialog closes.
  bool fixedSetup = false;
};

}  // namespace saver
