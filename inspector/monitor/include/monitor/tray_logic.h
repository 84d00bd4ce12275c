// Window-free parts of the tray window: the tip text, the callback gate and the system commands.
#pragma once

#include <functional>
#include <string>

namespace sysv {

// The tip field of the notification-icon record: the text, a NUL, the rest filled with spaces
// (the text is cut to 63 characters).
void FillTip(char (&tip)[64], const std::string& text);

// The icon's callback: only a right-button release (517) opens the menu, and not while a menu
// opened by an earlier callback is still up.
class TrayCallbackGate {
 public:
  // Returns true when openMenu ran.
  bool Handle(unsigned mouseMessage, const std::function<void()>& openMenu);
  bool Busy() const { return busy_; }
 private:
  bool busy_ = false;
};
constexpr unsigned kRightButtonUp = 517;

// Texts of the tray's messages.
extern const char* const kTrayDeleteFailed;    // "Unable to delete icon from system tray!"
extern const char* const kNoDosShortcut;       // "Can't find "Exit To Dos.pif".  Aborting Procedure"
extern const char* const kDosShortcutFailed;   // the found shortcut did not start
extern const char* const kNoCommandCom;        // "Couldn't execute COMMAND.COM. ..."
extern const char* const kShutDownRefused;
extern const char* const kRestartRefused;
// The questions asked before a command ends the Windows session.
extern const char* const kShutDownQuestion;
extern const char* const kRestartQuestion;
extern const char* const kRestartInDosQuestion;

// Asks before the session ends: a Yes/No box with the question icon and the program's title, No
// the default button (a stray Enter keeps the session), task-modal (the program's other windows
// wait for the answer). True for Yes.
bool ConfirmSessionEnd(const char* question);

// The first existing of windowsDir\pif\exit to dos.pif, windowsDir\exit to dos.pif and
// systemDir\exit to dos.pif; empty folders give no candidate (never the current drive). "" when
// none exists.
std::string FindDosShortcut(const std::string& windowsDir, const std::string& systemDir,
                            const std::function<bool(const std::string&)>& fileExists);
// The command interpreter by full path: systemDir\command.com, then windowsDir\command.com.
std::string FindCommandCom(const std::string& windowsDir, const std::string& systemDir,
                           const std::function<bool(const std::string&)>& fileExists);
std::string Quoted(const std::string& path);

// The tray menu's system commands, through the platform seam (processes, session end, boxes).
struct SystemFolders {
  std::string windows, system;
};
// Starts the MS-DOS-mode shortcut; where starting it ends the Windows session (the Windows 95
// family restarts in MS-DOS mode), only after the user said Yes.
void RestartInDos(const SystemFolders& folders, bool endsSession);
void ShellToDos(const SystemFolders& folders);
// Both ask first and end the session only after a Yes.
void ShutDownComputer();
void RestartComputer();

}  // namespace sysv
