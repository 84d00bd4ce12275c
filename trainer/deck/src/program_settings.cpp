// The program settings file and the program-wide values of the main window.
#include "deck/program_settings.h"

#include <cctype>

#include "deck/settings.h"
#include "deck/tostring.h"
#include "deck/trainer_state.h"
#include "platform/platform.h"

namespace cw {

// A function-local static gives one ProgramState for the whole program, created on the first call.
ProgramState& Program() {
  static ProgramState program;
  return program;
}

namespace {
std::string g_programFolder;  // chosen by a test; "" = the running program's folder
const char kIniName[] = "CARDWISE.INI";
}  // namespace

// A folder set through test::SetProgramFolder overrides the running program's folder; both forms
// end in a backslash.
std::string ProgramFolder() {
  if (!g_programFolder.empty()) return g_programFolder;
  return platform::IncludeTrailingBackslash(platform::ProgramDirectory());
}

std::string SampleDeckPath() { return ProgramFolder() + "EXAMPLES\\CRDWSE40.CWS"; }

void IniWriteStr(const std::string& key, const std::string& value) {
  platform::WriteProfileValue(Deck().IniSection.c_str(), key.c_str(), value.c_str(), Deck().ProgramIniPath.c_str());
}

// Reads a key of the deck's IniSection from ProgramIniPath, giving an empty string when the key is
// absent.
std::string IniReadStr(const std::string& key) {
  return platform::ProfileString(Deck().IniSection, key, "", Deck().ProgramIniPath, 257);
}

void IniWriteInt(const std::string& key, int32_t value) { IniWriteStr(key, std::to_string(value)); }

// A key the file lacks returns kIniMissing, which AppReadInfo uses to tell a missing key from a
// stored value.
int32_t IniReadInt(const std::string& key) {
  return int32_t(
      platform::ProfileInt(Deck().IniSection.c_str(), key.c_str(), kIniMissing, Deck().ProgramIniPath.c_str()));
}

// Joins year, month and day, padded to widths 4, 2 and 2, into one number of the form YYYYMMDD;
// padding blanks become zeros, and only the first eight characters count, up to the first
// non-digit.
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

bool FolderWritable(const std::string& folder) { return platform::FolderWritable(folder, "X2Y3Z1A4.ZZZ"); }

// Uses CARDWISE.INI in the program folder when that folder is writable, first copying one from
// windowsDir if only that one exists; an unwritable folder yields the bare file name.
std::string LocateProgramIni(const std::string& programFolder, const std::string& windowsDir) {
  std::string folder = platform::IncludeTrailingBackslash(programFolder);
  if (!FolderWritable(folder)) return kIniName;
  std::string here = folder + kIniName;
  if (platform::FileExists(here)) return here;
  std::string there = platform::IncludeTrailingBackslash(windowsDir) + kIniName;
  if (!windowsDir.empty() && platform::FileExists(there)) platform::CopyFileTo(there, here, false);
  return here;
}

// Loads window geometry and folder preferences; each integer key absent from the file is written
// back with its default, and an absent or empty StartDIR is written as empty, leaving
// Settings().StartDIR unchanged.
void AppReadInfo() {
  struct IntKey { const char* key; int32_t* variable; int32_t def; };
  const IntKey before[] = {{"MainLeft", &Program().MainLeft, 10}, {"MainTop", &Program().MainTop, 10},
                           {"MainWidth", &Program().MainWidth, 535}, {"MainHeight", &Program().MainHeight, 240}};
  const IntKey after[] = {{"UseLastOpenDIR", &Settings().UseLastOpenDIR, 1},
                          {"UseStartDIR", &Settings().UseStartDIR, 0},
                          {"AutoSavePair", &Settings().AutoSavePair, 0},
                          {"AutoResetPage", &Settings().AutoResetPage, 1}};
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
  if (!dir.empty()) Settings().StartDIR = dir;
  else IniWriteStr("StartDIR", "");
  for (const IntKey& k : after) readInt(k);
}

bool IsPromotionSwitch(const std::string& arg) { return arg == "/H" || arg == "/h"; }

namespace test {
void SetProgramFolder(const std::string& folder) {
  // An empty folder clears the override; any other folder gets a trailing backslash.
  g_programFolder = folder.empty() ? "" : platform::IncludeTrailingBackslash(folder);
}
}  // namespace test

}  // namespace cw
