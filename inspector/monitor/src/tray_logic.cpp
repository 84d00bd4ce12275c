/*
 * Keeps the tray menu's logic apart from its windows: the message texts, the filling of the tip
 * buffer, a gate that stops tray callbacks from nesting, and the session commands. The two DOS
 * commands look for their file in a fixed order of folders through a passed-in existence check,
 * then start it with its path quoted. Shutdown and restart first ask a task-modal question whose
 * default is No. A refusal or failure is reported in a box with the hand icon.
 */
#include "monitor/tray_logic.h"

#include <cstring>

#include "monitor/modes.h"
#include "platform/platform.h"

namespace sysv {

const char* const kTrayDeleteFailed = "Unable to delete icon from system tray!";
const char* const kNoDosShortcut = "Can't find \"Exit To Dos.pif\".  Aborting Procedure";
const char* const kDosShortcutFailed = "Couldn't start \"Exit To Dos.pif\".  Aborting Procedure";
const char* const kNoCommandCom =
    "Couldn't execute COMMAND.COM. The probable problems are that COMMAND.COM is not in your path or "
    "your Window's TEMP disk is full.";
const char* const kShutDownRefused = "Windows refused to shut down the computer.";
const char* const kRestartRefused = "Windows refused to restart the computer.";
const char* const kShutDownQuestion = "Do you want to shut down the computer now?";
const char* const kRestartQuestion = "Do you want to restart the computer now?";
const char* const kRestartInDosQuestion =
    "Do you want to restart the computer in MS-DOS mode now? Windows will be closed.";

// Spaces fill all 64 bytes, at most 63 characters are copied, and a null ends them. A 70-character
// text is cut to 63. With "Sysvane" the null sits at byte 7 and byte 8 stays a space.
void FillTip(char (&tip)[64], const std::string& text) {
  std::memset(tip, ' ', sizeof tip);
  size_t n = text.size() < 63 ? text.size() : 63;
  std::memcpy(tip, text.data(), n);
  tip[n] = '\0';
}

// While a call is already inside, returns false and does nothing, so a right-button release that
// arrives during the menu opens no second one. busy_ is cleared on return and on an exception, so
// the gate cannot stay shut. Other messages pass the gate and return false.
bool TrayCallbackGate::Handle(unsigned mouseMessage, const std::function<void()>& openMenu) {
  if (busy_) return false;
  busy_ = true;
  bool opened = false;
  if (mouseMessage == kRightButtonUp) {
    try {
      openMenu();
    } catch (...) {
      busy_ = false;
      throw;
    }
    opened = true;
  }
  busy_ = false;
  return opened;
}

namespace {
// An empty folder gives an empty path, which FirstExisting skips rather than probing a bare
// relative name.
std::string Under(const std::string& dir, const std::string& rest) {
  if (dir.empty()) return std::string();
  return platform::IncludeTrailingBackslash(dir) + rest;
}
std::string FirstExisting(std::initializer_list<std::string> paths,
                          const std::function<bool(const std::string&)>& fileExists) {
  for (const std::string& p : paths)
    if (!p.empty() && fileExists(p)) return p;
  return std::string();
}
}  // namespace

// Order decides: the windows folder's pif subfolder, then the windows folder, then the system
// folder. The first that exists wins, and the result is empty if none does.
std::string FindDosShortcut(const std::string& windowsDir, const std::string& systemDir,
                            const std::function<bool(const std::string&)>& fileExists) {
  return FirstExisting({Under(windowsDir, "pif\\exit to dos.pif"), Under(windowsDir, "exit to dos.pif"),
                        Under(systemDir, "exit to dos.pif")},
                       fileExists);
}

// The system folder is tried before the windows folder.
std::string FindCommandCom(const std::string& windowsDir, const std::string& systemDir,
                           const std::function<bool(const std::string&)>& fileExists) {
  return FirstExisting({Under(systemDir, "command.com"), Under(windowsDir, "command.com")}, fileExists);
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

namespace {
constexpr int kShowNormal = 1;  // SW_SHOWNORMAL: a normal window with the focus
bool Exists(const std::string& p) { return platform::FileExists(p); }
void Critical(const char* text) {
  platform::MsgBox(nullptr, text, kProgramTitle, platform::MB_OK_ | platform::MB_ICONHAND_);
}
}  // namespace

// True only for Yes. No is the default button, so pressing Enter keeps the session.
bool ConfirmSessionEnd(const char* question) {
  return platform::MsgBox(nullptr, question, kProgramTitle,
                          platform::MB_YESNO_ | platform::MB_ICONQUESTION_ | platform::MB_DEFBUTTON2_ |
                              platform::MB_TASKMODAL_) == platform::ID_YES;
}

// The shortcut must be found before any question is asked. With endsSession false it starts
// without asking.
void RestartInDos(const SystemFolders& folders, bool endsSession) {
  std::string path = FindDosShortcut(folders.windows, folders.system, Exists);
  if (path.empty()) {
    Critical(kNoDosShortcut);
    return;
  }
  if (endsSession && !ConfirmSessionEnd(kRestartInDosQuestion)) return;
  if (!platform::StartProcess(path, Quoted(path), kShowNormal)) Critical(kDosShortcutFailed);
}

// A missing file and a failed start both give the same COMMAND.COM message.
void ShellToDos(const SystemFolders& folders) {
  std::string path = FindCommandCom(folders.windows, folders.system, Exists);
  if (path.empty() || !platform::StartProcess(path, Quoted(path), kShowNormal)) Critical(kNoCommandCom);
}

void ShutDownComputer() {
  if (!ConfirmSessionEnd(kShutDownQuestion)) return;
  if (!platform::EndSession(false)) Critical(kShutDownRefused);
}

void RestartComputer() {
  if (!ConfirmSessionEnd(kRestartQuestion)) return;
  if (!platform::EndSession(true)) Critical(kRestartRefused);
}

}  // namespace sysv
