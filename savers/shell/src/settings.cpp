#include "saver/settings.h"

#include <cmath>
#include <cstdlib>

#include "platform/platform.h"

namespace saver {

std::string ReadIniString(const std::string& file, const std::string& section, const std::string& key) {
  char buffer[128] = {};
  unsigned long n = platform::ProfileString(section.c_str(), key.c_str(), "", buffer, sizeof buffer, file.c_str());
  if (n > sizeof buffer - 1) n = sizeof buffer - 1;
  return std::string(buffer, n);
}

bool WriteIniString(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value) {
  return platform::WriteProfileValue(section.c_str(), key.c_str(), value.c_str(), file.c_str());
}

std::string SettingsPathFor(const std::string& dir) {
  std::string d = dir;
  if (!d.empty() && d.back() == '\\') d.pop_back();
  return d + "\\korvelss.ini";
}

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

int RunningSpeed(const std::string& text) {
  int v = NumericValue(text);
  if (v == 0) v = 1;
  return Clamp(v, 1, 10);
}

std::vector<IniWrite> SetupExitWrites(bool hasSpeed, int scrollSpeed, int speedAtLoad, bool checked) {
  std::vector<IniWrite> w;
  if (hasSpeed && scrollSpeed != speedAtLoad) w.push_back({"FishSpeed", std::to_string(scrollSpeed)});
  w.push_back({"PWProtected", checked ? "True" : "False"});
  return w;
}

}  // namespace saver
