// The savers' settings file korvelss.ini (one section per saver) and the values read from it.
#pragma once

#include <string>
#include <vector>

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
// The running speed from "FishSpeed": 0 (also missing or non-numeric) runs as 1; a hand-edited
// value outside 1..10 is clamped, so the timer interval is always 20 to 200 ms.
int RunningSpeed(const std::string& fishSpeedText);

// What the settings dialog's Exit writes: "FishSpeed" only when the scroll bar changed, then
// "PWProtected" always.
struct IniWrite {
  std::string key, value;
  bool operator==(const IniWrite& o) const { return key == o.key && value == o.value; }
};
std::vector<IniWrite> SetupExitWrites(bool hasSpeed, int scrollSpeed, int speedAtLoad, bool checked);

}  // namespace saver
