// The savers' settings file korvelss.ini (one section per saver) and the values read from it.
#pragma once

#include <string>
#include <vector>

#include "saver/profile.h"

namespace saver {

// GetPrivateProfileStringA with an empty default and a 128-character buffer: a missing file,
// section or key gives "", a longer value is cut to 127 characters.
std::string ReadIniString(const std::string& file, const std::string& section, const std::string& key);
// WritePrivateProfileStringA; returns false when the file could not be written.
bool WriteIniString(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value);
// The program file's folder, a backslash and "korvelss.ini".
std::string SettingsPathFor(const std::string& programDirectory);

// The numeric value of a text: leading blanks, an optional sign, digits and one decimal point;
// reading stops at the first other character; an empty or non-numeric text gives 0. Converted to
// an integer, halves rounding to the even neighbour.
int NumericValue(const std::string& text);
// Only "True", exactly, turns protection on.
bool ParseProtected(const std::string& text);
int Clamp(int v, int lo, int hi);

// The settings the shell holds for one run.
struct SaverSettings {
  bool passwordProtected = false;  // PasswordProtected
  std::string storedPassword;      // StoredPassword
  int speedSetting = 0;            // SpeedSetting
};
// Reads "PWProtected" and "Password" of the section.
SaverSettings ReadProtection(const std::string& iniPath, const std::string& section);
// Conversion of the whole text to an integer: blanks around an optional sign, digits and at most
// one decimal point (halves round to the even neighbour). False, and value untouched, for an empty
// text, any other character or a number beyond the 32-bit range.
bool IntegerValue(const std::string& text, int& value);
// The number a setting's text gives under the saver's rule (0 when it gives none).
int SettingNumber(const std::string& text, NumberRule rule);
// The running speed from "FishSpeed": 0 (also missing or no number) runs as 1; a hand-edited value
// outside 1..10 is clamped, so the timer interval always lies within ten times the shortest.
int RunningSpeed(const std::string& fishSpeedText, NumberRule rule = NumberRule::NumericValue);

// The speed and sprite count a saver runs with.
struct SceneSettings {
  int speedSetting = 1;  // SpeedSetting
  int spriteCount = 0;   // SpriteCount: the highest sprite index
};
// Reads "FishSpeed" and "NumFish" of the section as the profile has them: a saver without a speed
// runs at 1, one without a count gets its fixed count; a hand-edited count outside the dialog's
// range (or no number: one plane) is clamped to it.
SceneSettings ReadSceneSettings(const std::string& iniPath, const SaverProfile& profile);
// The value a scroll bar of the settings dialog starts at: the setting's number clamped to the
// scroll bar's range.
int ScrollStart(const std::string& text, const ScrollSetting& setting, NumberRule rule);

// What the settings dialog's Exit writes: each number setting only when its scroll bar was moved
// from where it started, then "PWProtected" always.
struct IniWrite {
  std::string key, value;
  bool operator==(const IniWrite& o) const { return key == o.key && value == o.value; }
};
struct ScrollValue {
  std::string key;
  int value = 0, atLoad = 0;
};
std::vector<IniWrite> SetupExitWrites(const std::vector<ScrollValue>& scrolls, bool checked);

}  // namespace saver
