// GenUtils: the routines several inspector windows share: the click sound, centring a window in the
// part of the screen the task bar leaves free, reading one registry value by hive name, and scaling
// a window with its controls from the 640 x 480 design screen to the actual screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace insp {

// ---- Click sound. ---------------------------------------------------------------------------------

// Plays "click.wav" from the program's folder in the background; nothing sounds when it is missing.
void PlayClickSound();

// ---- Centring. ------------------------------------------------------------------------------------

struct BarRect { long left = 0, top = 0, right = 0, bottom = 0; };
// The task bar's window rectangle in pixels; false (and zeros) when there is no task bar, or only
// an empty one.
bool TaskBarRect(BarRect& r);

struct Placement { long x = 0, y = 0; };
// Where a window of formW x formH twips goes on a screen of screenW x screenH twips so that it is
// centred and then shifted by half the bar's thickness away from the bar (bar in pixels; all zeros
// when there is none).
Placement CenterPosition(double screenW, double screenH, double formW, double formH, const BarRect& bar,
                         double twipsPerPixelX, double twipsPerPixelY);

// ---- Registry. ------------------------------------------------------------------------------------

enum Hive { kNoHive = 0, kClassesRoot, kCurrentConfig, kCurrentUser, kDynData, kLocalMachine,
            kPerformanceData, kUsers };
// The hive for one of the seven hive names ("HKEY_LOCAL_MACHINE"; exact, case-sensitive), or kNoHive.
Hive HiveFromName(const std::string& name);
// Reads one value; type receives the value's registry type, or -1 after a failure in closing the key
// or an error while reading. An unknown hive, a key that cannot be opened or a missing value give
// "". The text is returned as read, of the reported length (a string keeps its closing NUL).
std::string kuvGetRegEntry(const std::string& hive, const std::string& subkey, const std::string& valueName,
                           long& type);

// ---- Scaling to the screen. -------------------------------------------------------------------------

constexpr double kDesignWidthTwips = 9600, kDesignHeightTwips = 7200;

// A control as ScaleFormToScreen sees it: its kind and place (twips, relative to its container).
struct ScaledControl {
  enum Kind { Plain, NoPlace, DropDownCombo, TextControl } kind = Plain;  // TextControl: labels, text boxes
  double left = 0, top = 0, width = 0, height = 0;
  double fontSize = 0;
};
struct ScaledForm { double left = 0, top = 0, width = 0, height = 0; };

// The factors for a screen of screenW x screenH twips; false when both are exactly 1 (nothing moves).
bool ScaleFactors(double screenW, double screenH, float& fx, float& fy);
// Applies the factors to a window and its controls.
void ScalePlaces(float fx, float fy, ScaledForm& form, std::vector<ScaledControl>& controls);

// ---- Test support. ----------------------------------------------------------------------------------
namespace test {
// While recording, PlayClickSound plays nothing and keeps the path and flags it would have used.
struct PlayedSound { std::string path; unsigned flags = 0; };
void RecordSounds(bool on);
std::vector<PlayedSound>& Sounds();
// A fixed task bar for TaskBarRect (nullptr returns to the real one; found false means no bar).
void SetTaskBar(const BarRect* bar, bool found = true);
}  // namespace test

}  // namespace insp
