// The program settings file CARDWISE.INI (section "CARDWISE"): where it lives, its four access
// routines and the start-up keys, plus the other program-wide values of the main window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace cw {

// An integer key that is missing reads as this value; callers then use the key's default and
// write that default back at once.
constexpr int32_t kIniMissing = 30000;

// The number of recent decks the File menu lists.
constexpr int RecentFileSlots = 5;

// The program-wide values of the main window, one instance (Program()); a fresh ProgramState is
// the state at program start.
struct ProgramState {
  std::string WindowsDir;                         // the Windows folder, read at start-up
  std::string HelpFileName = "CRDWSE40.HLP";
  std::string LastOptionsPage = "Q&&A Modes";     // options page to open first
  int32_t MainLeft = 10, MainTop = 10, MainWidth = 535, MainHeight = 240;  // main window bounds in pixels
  // The recent decks, newest first: places 0..4 are the list; place 5 takes the entry pushed out
  // while the list is shifted.
  std::array<std::string, RecentFileSlots + 1> RecentFiles;
  // The command line: argument 0 is the program's path. Set before the main window is created.
  std::vector<std::string> ProgramArgs;
};
ProgramState& Program();

// The program folder with a trailing backslash (the folder of the running program, unless a
// test has chosen another).
std::string ProgramFolder();
// The sample deck below the program folder.
std::string SampleDeckPath();

// Access to the program settings file ProgramIniPath, section IniSection.
void IniWriteStr(const std::string& key, const std::string& value);
std::string IniReadStr(const std::string& key);  // at most 256 characters; "" when missing
void IniWriteInt(const std::string& key, int32_t value);  // plain decimal text
int32_t IniReadInt(const std::string& key);               // kIniMissing when missing

// Today as the number YYYYMMDD.
int32_t MakeToday(int year, int month, int day);

// The write-protection probe: true when a new file can really be created (and is deleted again)
// in folder. The probe file is "X2Y3Z1A4.ZZZ", or a numbered name beside it when a file of that
// name exists; a file that was there is never touched.
bool FolderWritable(const std::string& folder);

// Chooses the program settings file: the program folder's CARDWISE.INI when that folder is
// writable (copying the Windows folder's file there when only that one exists), otherwise the
// bare name, which the profile functions take from the Windows folder.
std::string LocateProgramIni(const std::string& programFolder, const std::string& windowsDir);

// Reads the nine start-up keys, writing the default of each missing one back at once.
void AppReadInfo();

// The command-line switch "/H" in any letter case.
bool IsPromotionSwitch(const std::string& arg);

namespace test {
// Makes ProgramFolder() return folder (with or without trailing backslash); "" restores it.
void SetProgramFolder(const std::string& folder);
}  // namespace test

}  // namespace cw
