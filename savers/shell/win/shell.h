// The saver shell on Windows: the module-level data every form of the shell shares, the system
// lock and its release, and the program's start-up.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "saver/password.h"
#include "saver/profile.h"
#include "saver/scene.h"

namespace saver {

// Module-level data (one set per process).
extern std::string IniPath;          // full path of korvelss.ini
extern std::string SaverSection;     // this saver's section
extern bool PasswordProtected;
extern std::string StoredPassword;   // in its stored form
extern int SpeedSetting;             // 1 to 10 while running
extern int SpriteCount;
extern int16_t PasswordResult;       // kPending, kCorrect, kCancelled, kWrong
extern bool IsWin95;
extern HWND SavedForeground;
extern const SaverProfile* Profile;  // the running saver's profile

// The password checker and random source the dialogs use (the system's by default; tests may
// put cheaper ones in place).
password::Deriver& PasswordDeriver();
password::RandomSource& PasswordRandom();

// Withdraws the running-screen-saver announcement and shows the cursor.
void RestoreSystem();
// ShowCursor loops over the real cursor count.
void HideMouseCursorNow();
void ShowMouseCursorNow();

// The whole program: start-up, mode and message loop. Returns the exit code.
int RunSaverProgram(const SaverProfile& profile, Scene& scene, const std::string& commandLine);

}  // namespace saver
