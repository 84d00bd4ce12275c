/*
 * Reads and writes the saver's ini values through the platform profile calls and turns their text
 * into numbers under a saver's NumberRule. NumericValue takes the longest numeric prefix, while
 * IntegerValue needs the whole text to be a number. RunningSpeed, ScrollStart and
 * ReadSceneSettings clamp the result into range, and SetupExitWrites lists what the settings
 * dialog saves.
 */
#include "saver/settings.h"

#include <cmath>
#include <cstdlib>

#include "platform/platform.h"

namespace saver {

std::string ReadIniString(const std::string& file, const std::string& section, const std::string& key) {
  char buffer[128] = {};
  unsigned long n = platform::ProfileString(section.c_str(), key.c_str(), "", buffer, sizeof buffer, file.c_str());
  // The count is held to the buffer's 127 characters before the string is built from it.
  if (n > sizeof buffer - 1) n = sizeof buffer - 1;
  return std::string(buffer, n);
}

bool WriteIniString(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value) {
  return platform::WriteProfileValue(section.c_str(), key.c_str(), value.c_str(), file.c_str());
}

std::string SettingsPathFor(const std::string& dir) {
  std::string d = dir;
  // One trailing backslash is dropped, so "C:\Savers\" and "C:\Savers" both give
  // "C:\Savers\korvelss.ini".
  if (!d.empty() && d.back() == '\\') d.pop_back();
  return d + "\\korvelss.ini";
}

// " -3.5kg" collects "-3.5" and rounds to -4, and "2.5" rounds to 2; a lone "." or "+" gives 0,
// and values beyond ±2e9 are held at that bound before the cast.
int NumericValue(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string num;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) num += text[i++];
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      num += c;
      digits = true;
    } else if (c == '.' && !point) {
      num += c;
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0;
  double v = std::strtod(num.c_str(), nullptr);
  if (v > 2e9) return 2000000000;
  if (v < -2e9) return -2000000000;
  return static_cast<int>(std::nearbyint(v));
}

bool ParseProtected(const std::string& text) { return text == "True"; }

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

SaverSettings ReadProtection(const std::string& iniPath, const std::string& section) {
  SaverSettings s;
  s.passwordProtected = ParseProtected(ReadIniString(iniPath, section, "PWProtected"));
  s.storedPassword = ReadIniString(iniPath, section, "Password");
  return s;
}

// Blanks are trimmed at both ends, then every character must be a sign, a digit or the one point:
// "12 " gives 12 and "12a" fails. The range test comes after rounding, so "2147483647.4" still
// passes.
bool IntegerValue(const std::string& text, int& value) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  size_t i = b;
  if (i < e && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < e; ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  double v = std::nearbyint(std::strtod(text.substr(b, e - b).c_str(), nullptr));
  if (v > 2147483647.0 || v < -2147483648.0) return false;
  value = static_cast<int>(v);
  return true;
}

int SettingNumber(const std::string& text, NumberRule rule) {
  if (rule == NumberRule::NumericValue) return NumericValue(text);
  int v = 0;
  return IntegerValue(text, v) ? v : 0;
}

// A missing or zero speed runs at 1, "15" runs at 10 and "-3" at 1.
int RunningSpeed(const std::string& text, NumberRule rule) {
  int v = SettingNumber(text, rule);
  if (v == 0) v = 1;
  return Clamp(v, 1, 10);
}

SceneSettings ReadSceneSettings(const std::string& iniPath, const SaverProfile& profile) {
  SceneSettings s;
  // A profile without a speed frame keeps the default speed of 1 without reading the file.
  if (!profile.speed.frame.empty())
    s.speedSetting = RunningSpeed(ReadIniString(iniPath, profile.section, profile.speed.key), profile.numberRule);
  s.spriteCount = profile.count.frame.empty()
                      ? profile.fixedSpriteCount
                      : ScrollStart(ReadIniString(iniPath, profile.section, profile.count.key), profile.count,
                                    profile.numberRule);
  return s;
}

int ScrollStart(const std::string& text, const ScrollSetting& setting, NumberRule rule) {
  return Clamp(SettingNumber(text, rule), setting.min, setting.max);
}

// Writes keep the order of the scroll bars, with "PWProtected" last: a bar at 5 that loaded at 3
// writes "5", and one left where it loaded writes nothing.
std::vector<IniWrite> SetupExitWrites(const std::vector<ScrollValue>& scrolls, bool checked) {
  std::vector<IniWrite> w;
  for (const ScrollValue& s : scrolls)
    if (s.value != s.atLoad) w.push_back({s.key, std::to_string(s.value)});
  w.push_back({"PWProtected", checked ? "True" : "False"});
  return w;
}

}  // namespace saver
