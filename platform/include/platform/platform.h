// The narrow seam between the programs' logic and the operating system.
//
// Logic code includes only this header, never <windows.h>. The win32 backend calls the real API;
// the host backend (Linux) implements the same contract for native tests. Both pass one contract
// test suite. Strings are narrow (ANSI) as the programs are ANSI programs.
//
// Paths are Windows paths ("C:\\DECKS\\A.CWS", "EXAMPLES\\X.CWS"). The host backend maps a drive
// prefix "X:\\" to "/" and backslashes to slashes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// ---- Profile strings (INI files), with the semantics of the Win32 profile functions. ----------

// GetPrivateProfileStringA. section == nullptr lists the section names, key == nullptr lists the
// keys of the section (each NUL-terminated, the list ends with a second NUL). Returns the number
// of characters copied, not counting the terminating NUL. def == nullptr reads as "".
unsigned long ProfileString(const char* section, const char* key, const char* def, char* buffer,
                            unsigned long size, const char* file);
// Convenience over ProfileString with a buffer of the given size (value cut to size - 1).
std::string ProfileString(const std::string& section, const std::string& key, const std::string& def,
                          const std::string& file, unsigned long size = 256);
// GetPrivateProfileIntA.
unsigned int ProfileInt(const char* section, const char* key, int def, const char* file);
// WritePrivateProfileStringA. key == nullptr deletes the section, value == nullptr deletes the key,
// all three nullptr flushes the cache. Returns false on failure (for example a read-only file).
bool WriteProfileValue(const char* section, const char* key, const char* value, const char* file);

// ---- Message boxes. -------------------------------------------------------------------------

// Styles and results with the Win32 values.
enum : unsigned {
  MB_OK_ = 0x0, MB_OKCANCEL_ = 0x1, MB_ABORTRETRYIGNORE_ = 0x2, MB_YESNOCANCEL_ = 0x3,
  MB_YESNO_ = 0x4, MB_RETRYCANCEL_ = 0x5,
  MB_ICONHAND_ = 0x10, MB_ICONQUESTION_ = 0x20, MB_ICONEXCLAMATION_ = 0x30, MB_ICONASTERISK_ = 0x40,
  MB_DEFBUTTON2_ = 0x100, MB_SYSTEMMODAL_ = 0x1000, MB_TASKMODAL_ = 0x2000,
};
enum : int { ID_OK = 1, ID_CANCEL = 2, ID_ABORT = 3, ID_RETRY = 4, ID_IGNORE = 5, ID_YES = 6, ID_NO = 7 };

// MessageBoxA. Windows headers define MessageBox and friends as macros, hence the other names. owner
// is a window handle (HWND) or nullptr. The style goes to the system as it is: MB_SYSTEMMODAL_ keeps
// the box above every window, MB_TASKMODAL_ has the system hold the thread's windows for a box
// without owner (the modal hold below holds them whatever the style). Test programs answer it through a stand-in (platform/testing.h).
int MsgBox(void* owner, const std::string& text, const std::string& caption, unsigned style);

// The hold around every box and every wait for a program: while one is installed, every MsgBox
// (also one a stand-in answers) is held from before the box opens until it is answered, and so is
// every RunAndWait until the program it started has ended, whatever the box's owner and style.
// Which windows are held and what they get back is the window layer's rule: hold() is called
// before the box opens or the program starts and returns what is called once the box has been
// answered or the program has ended. None at start: a program switches task-modal boxes on with
// the window layer's switch (tk::HeldWindows::SetTaskModalBoxes), which installs its hold here.
// The host backend, which has no windows, runs the hold all the same.
using ModalHold = std::function<std::function<void()>()>;
void SetModalHold(ModalHold hold);

// The text a box shows for text, so that the box fits the screen: a word (a run without blanks or
// line breaks) wider than one line of the box is shortened in its middle to "..." so that it fits
// one line; fitsLine says whether a word fits. Everything else stays as it is. The win32 backend
// applies it to every box it shows, with the width of the screen in the box's font.
std::string FitBoxText(const std::string& text, const std::function<bool(const std::string&)>& fitsLine);

// ---- Files and folders. -----------------------------------------------------------------------

enum : uint32_t {
  ATTR_READONLY = 0x1, ATTR_HIDDEN = 0x2, ATTR_SYSTEM = 0x4, ATTR_DIRECTORY = 0x10,
  ATTR_ARCHIVE = 0x20, ATTR_NORMAL = 0x80, ATTR_INVALID = 0xFFFFFFFFu,
};
bool FileExists(const std::string& path);             // an existing file, not a folder
bool DirectoryExists(const std::string& path);
uint32_t FileAttributes(const std::string& path);     // ATTR_INVALID when missing
bool SetReadOnly(const std::string& path, bool readOnly);
// Names (not paths) of the files matching a wildcard pattern such as "C:\\DECKS\\*.CWS"; folders
// are left out unless includeFolders. "." and ".." are never listed.
std::vector<std::string> FindFiles(const std::string& pattern, bool includeFolders = false);
bool CopyFileTo(const std::string& from, const std::string& to, bool failIfExists);
bool RemoveFile(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);  // replaces an existing target
bool MakeDirectory(const std::string& path);
bool RemoveFolder(const std::string& path);            // an empty folder
// Whole-file reads and writes (binary). ReadWholeFile returns false when the file cannot be read.
bool ReadWholeFile(const std::string& path, std::string& contents);
// Writes to a new temporary file in the target's folder, then replaces the target. On failure the
// previous file is untouched and the temporary file removed.
bool WriteFileAtomic(const std::string& path, const std::string& contents);
// GetTempFileNameA: creates a new empty file with a unique name in dir and returns its path, or
// "" on failure (for example a write-protected folder). Only a file that really exists counts: a
// system may hand out a name without having made the file.
std::string CreateUniqueFile(const std::string& dir, const std::string& prefix);
// Creates a new empty file at path; false when it cannot be made, also when a file or folder of
// that name exists already (nothing is then touched).
bool CreateNewFile(const std::string& path);
// The write-protection probe of a folder: a new empty file of the name probeName (or, when a file
// of that name exists, of that name with its last two characters numbered) is created in folder,
// closed and deleted at once. True when that worked; an existing file is never opened, emptied or
// deleted. On failure LastError() tells why.
bool FolderWritable(const std::string& folder, const std::string& probeName);
uint32_t LastError();                                  // GetLastError after a failed call; a later
                                                       // flush of the profile cache keeps it

std::string CurrentDirectory();                        // no trailing backslash (but "C:\\")
bool ChangeDirectory(const std::string& path);
std::string ProgramPath();                             // full path of the running program
std::string ProgramDirectory();                        // its folder, no trailing backslash
std::string WindowsDirectory();                        // "" when it cannot be found
std::string FullPath(const std::string& path);         // GetFullPathNameA

// Path text helpers (Windows rules: "\\" or "/" separate, "X:" is a drive).
std::string ExtractFileDir(const std::string& path);   // "C:\\A\\B.CWS" -> "C:\\A"
std::string ExtractFileName(const std::string& path);  // -> "B.CWS"
std::string ExtractFileExt(const std::string& path);   // -> ".CWS" ("" when none)
std::string IncludeTrailingBackslash(const std::string& dir);

// ---- Clock. -------------------------------------------------------------------------------------

struct SystemTime {
  int year = 0, month = 0, dayOfWeek = 0, day = 0, hour = 0, minute = 0, second = 0, milliseconds = 0;
};
SystemTime UtcTime();          // GetSystemTime
SystemTime LocalTime();        // GetLocalTime
uint32_t TickCount();          // GetTickCount

// ---- Cursor and screen. -------------------------------------------------------------------------

// Shows the hourglass while alive and restores the previous cursor after.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
 private:
  void* previous_;
};
int WaitCursorDepth();         // how many WaitCursor objects are alive (tests)

// GetSystemMetrics with the Win32 index values.
enum : int { SM_CXSCREEN_ = 0, SM_CYSCREEN_ = 1, SM_CXVSCROLL_ = 2, SM_CYHSCROLL_ = 3,
             SM_CYCAPTION_ = 4, SM_CXBORDER_ = 5, SM_CYBORDER_ = 6, SM_CXFRAME_ = 32, SM_CYFRAME_ = 33,
             SM_CYMENU_ = 15, SM_CXFULLSCREEN_ = 16, SM_CYFULLSCREEN_ = 17 };
int SystemMetric(int index);

// ---- Processes. -------------------------------------------------------------------------------

// CreateProcessA with the given command line (application name left to the command line unless
// application is given) and an unbounded wait for its end. Returns false when it cannot start.
// Nothing of the program runs during the wait; what the system queued for the thread meanwhile
// (activation, paints, input) is handled before it returns, while the windows are still held. The
// program's timers and the messages it posted itself (WM_USER and above) stay queued for its loop.
bool RunAndWait(const std::string& application, const std::string& commandLine, int showCommand,
                unsigned long* exitCode = nullptr);
// Starts a program without waiting.
bool StartProcess(const std::string& application, const std::string& commandLine, int showCommand);

// ---- Clipboard. -----------------------------------------------------------------------------

// Puts text on the clipboard as plain text (CF_TEXT), replacing everything it held. The text ends
// at its first NUL. Returns false when the clipboard cannot be opened (another program holds it)
// or the memory for the text cannot be had; the clipboard is then left as it was.
bool SetClipboardText(const std::string& text);
// The plain text on the clipboard; false when it holds none or cannot be opened.
bool GetClipboardText(std::string& text);

// ---- Help files (the system's help viewer). ------------------------------------------------------

// Commands of the help engine (WinHelpA) with the Win32 values.
enum : unsigned {
  HELP_CONTEXT_ = 1, HELP_QUIT_ = 2, HELP_CONTENTS_ = 3, HELP_INDEX_ = 3, HELP_HELPONHELP_ = 4,
  HELP_CONTEXTPOPUP_ = 8, HELP_KEY_ = 0x101, HELP_PARTIALKEY_ = 0x105, HELP_SETWINPOS_ = 0x203,
};
// The help engine's window-position record (HELP_SETWINPOS_).
struct HelpWinPos {
  int32_t structSize = 26;
  int32_t x = 0, y = 0, dx = 512, dy = 512;
  int32_t show = 8;
  char member[2] = {0, 0};
};
// One call of the help engine.
struct HelpRequest {
  void* owner = nullptr;  // the window asking (HWND)
  std::string file;
  unsigned command = 0;
  uintptr_t data = 0;     // the context number of the context commands
  std::string keyword;    // HELP_KEY_, HELP_PARTIALKEY_
  bool hasWinPos = false;
  HelpWinPos winPos;      // HELP_SETWINPOS_
};

// Whether a file is a help file the viewer can open: it exists, begins as a help file does and is
// as long as its header says.
enum class HelpFileState { Usable, Missing, NotWhole };
HelpFileState CheckHelpFile(const std::string& path);

// The one way to the help viewer. Every command but HELP_QUIT_ checks the file first: a missing or
// cut-short file never reaches the viewer; a box of the program (caption boxCaption, owned by the
// request's owner) says what is wrong and the result is false. A file that passes goes to the
// viewer by a thread of the program's own (platform/help_courier.h), in the order asked, and the
// call returns at once: whatever the viewer does with the file (its own box about a file damaged
// inside, a slow start, no answer), the program's windows go on answering. The result is true
// when the request was handed on. Test programs put a stand-in in place of that road
// (platform/testing.h).
bool OpenHelp(const HelpRequest& request, const std::string& boxCaption);
// Closes the help viewer when the program ends: HELP_QUIT_ for every file and window this program
// opened help with (nothing when it never did), after the requests already handed on; requests
// not yet handed on are dropped. Waits at most two seconds for the viewer, never longer.
void CloseHelp();

// ---- Ending the Windows session. ------------------------------------------------------------

// Shuts the computer down (restart false) or restarts it (restart true), asking for the shutdown
// right first. Returns false when the system refuses; LastError() tells why. Test programs put a
// stand-in in its place (platform/testing.h).
bool EndSession(bool restart);

}  // namespace platform
