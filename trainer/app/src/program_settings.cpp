// The program settings file and the program-wide values of the main window.
#include "app/program_settings.h"

#include <cctype>

#include "deck/deck_state.h"
#include "deck/settings.h"
#include "deck/tostring.h"
#include "platform/platform.h"

namespace cw {

// Filled by ReadIni; if it stays empty the program stops.
std::string WindowsDir;
std::string HelpFileName = "CRDWSE40.HLP";
std::string LastOptionsPage = "Q&&A Modes";
// These starting values match the defaults AppReadInfo writes when the settings file lacks the
// key.
int32_t MainLeft = 10, MainTop = 10, MainWidth = 535, MainHeight = 240;

namespace {
// An empty value means ProgramFolder asks the platform for the running program's folder.
std::string g_programFolder;  // chosen by a test; "" = the running program's folder
const char kIniName[] = "CARDWISE.INI";
}  // namespace

// The result always ends with a backslash, so callers can append a file name directly.
std::string ProgramFolder() {
  if (!g_programFolder.empty()) return g_programFolder;
  return platform::IncludeTrailingBackslash(platform::ProgramDirectory());
}

std::string SampleDeckPath() { return ProgramFolder() + "EXAMPLES\\CRDWSE40.CWS"; }

void IniWriteStr(const std::string& key, const std::string& value) {
  platform::WriteProfileValue(IniSection.c_str(), key.c_str(), value.c_str(), ProgramIniPath.c_str());
}

// A missing key gives an empty string; the read is limited to a 257-character buffer.
std::string IniReadStr(const std::string& key) {
  return platform::ProfileString(IniSection, key, "", ProgramIniPath, 257);
}

void IniWriteInt(const std::string& key, int32_t value) { IniWriteStr(key, std::to_string(value)); }

// A missing key returns kIniMissing, which AppReadInfo uses to tell an absent value from a stored
// one.
int32_t IniReadInt(const std::string& key) {
  return int32_t(platform::ProfileInt(IniSection.c_str(), key.c_str(), kIniMissing, ProgramIniPath.c_str()));
}

// For example, year 1234, month 5 and day 6 give "1234 5 6"; the spaces become zeros, making
// "12340506", which is parsed to 12340506. Parsing stops at the first non-digit.
int32_t MakeToday(int year, int month, int day) {
  TOstring b(20);
  b.AddInteger(year, 4);
  b.AddInteger(month, 2);
  b.AddInteger(day, 2);
  std::string s = b.Str().substr(0, 8);
  for (char& c : s)
    if (c == ' ') c = '0';
  int32_t v = 0;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    v = v * 10 + (c - '0');
  }
  return v;
}

// The writability test creates and removes a unique file; an empty folder means the current
// folder.
bool FolderWritable(const std::string& folder) {
  std::string probe = platform::CreateUniqueFile(folder.empty() ? "." : folder, "CWP");
  if (probe.empty()) return false;
  platform::RemoveFile(probe);
  return true;
}

// If the program folder cannot be written, the bare file name is returned. Otherwise a copy in the
// Windows folder is copied into the program folder, and the program-folder path is returned even
// if no file exists there yet.
std::string LocateProgramIni(const std::string& programFolder, const std::string& windowsDir) {
  std::string folder = platform::IncludeTrailingBackslash(programFolder);
  if (!FolderWritable(folder)) return kIniName;
  std::string here = folder + kIniName;
  if (platform::FileExists(here)) return here;
  std::string there = platform::IncludeTrailingBackslash(windowsDir) + kIniName;
  if (!windowsDir.empty() && platform::FileExists(there)) platform::CopyFileTo(there, here, false);
  return here;
}

// Each missing integer key is written back with its default so the file then holds every key; a
// missing or empty StartDIR is written as empty and leaves StartDIR as it was.
void AppReadInfo() {
  struct IntKey { const char* key; int32_t* variable; int32_t def; };
  const IntKey before[] = {{"MainLeft", &MainLeft, 10}, {"MainTop", &MainTop, 10},
                           {"MainWidth", &MainWidth, 535}, {"MainHeight", &MainHeight, 240}};
  const IntKey after[] = {{"UseLastOpenDIR", &UseLastOpenDIR, 1}, {"UseStartDIR", &UseStartDIR, 0},
                          {"AutoSavePair", &AutoSavePair, 0}, {"AutoResetPage", &AutoResetPage, 1}};
  auto readInt = [](const IntKey& k) {
    int32_t v = IniReadInt(k.key);
    if (v == kIniMissing) {
      v = k.def;
      IniWriteInt(k.key, v);
    }
    *k.variable = v;
  };
  for (const IntKey& k : before) readInt(k);
  std::string dir = IniReadStr("StartDIR");
  if (!dir.empty()) StartDIR = dir;
  else IniWriteStr("StartDIR", "");
  for (const IntKey& k : after) readInt(k);
}

// Only the exact arguments /H and /h match.
bool IsPromotionSwitch(const std::string& arg) { return arg == "/H" || arg == "/h"; }

namespace test {
void SetProgramFolder(const std::string& folder) {
  // An empty folder goes back to using the running program's folder.
  g_programFolder = folder.empty() ? "" : platform::IncludeTrailingBackslash(folder);
}
}  // namespace test

}  // namespace cw
