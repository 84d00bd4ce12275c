/*
 * Supplies the toolkit-free arithmetic behind form placement, plus the test switches the system
 * side reads. CenterPosition centres a form in twips and moves it half the task bar's thickness
 * away from the bar. HiveFromName maps exact hive names to the Hive enum. ScaleFactors and
 * ScalePlaces scale a form and its controls by the ratio of the screen to the design screen. The
 * test namespace sets file-local state (recorded sounds, a fixed task bar), and the detail
 * functions hand that state to genutils_os.cpp.
 */
#include "utils/genutils.h"

#include <cmath>

namespace insp {

Placement CenterPosition(double screenW, double screenH, double formW, double formH, const BarRect& bar,
                         double twipsPerPixelX, double twipsPerPixelY) {
  // Free space is rounded to whole twips and is negative when the form is larger than the screen.
  // Halving is long division, so it truncates toward zero: -1001 / 2 gives -500.
  const long freeW = std::lround(screenW - formW), freeH = std::lround(screenH - formH);
  Placement p;
  // A bar wider than it is tall counts as horizontal. An all-zero rectangle (no bar) takes the
  // vertical branch with right 0, so x is plain freeW / 2.
  if (bar.right - bar.left > bar.bottom - bar.top) {
    // For a bottom bar of 30 pixels at 15 twips, 450 / 2 = 225 twips up. A top bar counts only its
    // bottom edge, so the part above the screen is ignored: bottom 28 gives 420 / 2 = 210 down.
    if (bar.top > 0) p.y = freeH / 2 - std::lround((bar.bottom - bar.top) * twipsPerPixelY) / 2;  // at the bottom
    else p.y = freeH / 2 + std::lround(bar.bottom * twipsPerPixelY) / 2;                          // at the top
    p.x = freeW / 2;
  } else {
    p.y = freeH / 2;
    // The left case likewise uses only the right edge: right 62 at 15 twips gives 930 / 2 = 465 to
    // the right.
    if (bar.left > 0) p.x = freeW / 2 - std::lround((bar.right - bar.left) * twipsPerPixelX) / 2;  // at the right
    else p.x = freeW / 2 + std::lround(bar.right * twipsPerPixelX) / 2;  // at the left, or none
  }
  return p;
}

Hive HiveFromName(const std::string& name) {
  // Names are compared exactly, so letter case and spaces must match. Any other text gives
  // kNoHive.
  static const struct { const char* name; Hive hive; } table[] = {
      {"HKEY_CLASSES_ROOT", kClassesRoot}, {"HKEY_CURRENT_CONFIG", kCurrentConfig},
      {"HKEY_CURRENT_USER", kCurrentUser}, {"HKEY_DYN_DATA", kDynData},
      {"HKEY_LOCAL_MACHINE", kLocalMachine}, {"HKEY_PERFORMANCE_DATA", kPerformanceData},
      {"HKEY_USERS", kUsers},
  };
  for (const auto& e : table)
    if (name == e.name) return e.hive;
  return kNoHive;
}

bool ScaleFactors(double screenW, double screenH, float& fx, float& fy) {
  // Example: 12000 / 9600 = 1.25.
  fx = float(screenW / kDesignWidthTwips);
  fy = float(screenH / kDesignHeightTwips);
  // Returns false only when both factors are exactly 1, telling the caller there is nothing to
  // change.
  return !(fx == 1.0f && fy == 1.0f);
}

void ScalePlaces(float fx, float fy, ScaledForm& form, std::vector<ScaledControl>& controls) {
  form.left *= fx;
  form.top *= fy;
  form.width *= fx;
  form.height *= fy;
  for (ScaledControl& c : controls) {
    if (c.kind == ScaledControl::NoPlace) continue;  // timers, menus, lines
    c.left *= fx;
    c.top *= fy;
    c.width *= fx;
    if (c.kind == ScaledControl::DropDownCombo) continue;  // its height follows its font
    c.height *= fy;
    // Text fonts follow the horizontal factor only: 8 at 1.25 becomes 10. Combos keep both height
    // and font.
    if (c.kind == ScaledControl::TextControl) c.fontSize *= fx;
  }
}

namespace {
bool recordingSounds = false;
bool fixedBar = false, fixedBarFound = false;
BarRect fixedBarRect;
}  // namespace

namespace test {
void RecordSounds(bool on) { recordingSounds = on; }
std::vector<PlayedSound>& Sounds() {
  static std::vector<PlayedSound> sounds;
  return sounds;
}
void SetTaskBar(const BarRect* bar, bool found) {
  // Passing a bar, or reporting not found, fixes the answer. A null bar with found true returns to
  // the real lookup.
  fixedBar = bar != nullptr || !found;
  fixedBarFound = found && bar != nullptr;
  fixedBarRect = bar ? *bar : BarRect();
}
}  // namespace test

namespace detail {
bool RecordingSounds() { return recordingSounds; }
bool FixedTaskBar(BarRect& r, bool& found) {
  // False tells TaskBarRect to ask the system.
  if (!fixedBar) return false;
  // A fixed "not found" still yields an all-zero rectangle.
  r = fixedBarFound ? fixedBarRect : BarRect();
  found = fixedBarFound;
  return true;
}
}  // namespace detail

}  // namespace insp
