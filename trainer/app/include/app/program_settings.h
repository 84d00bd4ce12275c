// The program settings file CARDWISE.INI (section "CARDWISE"): where it lives, its four access
// routines and the start-up keys, plus the other program-wide values of the main window.
#pragma once

#include <cstdint>
#include <string>

namespace cw {

// An integer key that is missing reads as this value; callers then use the key's default and
// write that default back at once.
constexpr int32_t kIniMissing = 30000;

extern std::string WindowsDir;       // the Windows folder, read at start-up
extern std::string HelpFileName;     // "CRDWSE40.HLP"
extern std::string LastOptionsPage;  // options page to open first
extern int32_t MainLeft, MainTop, MainWidth, MainHeight;  // main window bounds in pixels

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

// True when a new file can be created in folder. The probe uses a file name that does not exist
// yet and removes only the file it created.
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
