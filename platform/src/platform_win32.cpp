// The seam over the real Win32 API.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "backend.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace platform {

unsigned long ProfileString(const char* section, const char* key, const char* def, char* buffer,
                            unsigned long size, const char* file) {
  return GetPrivateProfileStringA(section, key, def, buffer, size, file);
}

unsigned int ProfileInt(const char* section, const char* key, int def, const char* file) {
  return GetPrivateProfileIntA(section, key, def, file);
}

namespace {
// Windows refuses to write a read-only file; Wine running as root does not, so the test is made
// here as well and both behave as Windows does.
bool readOnlyTarget(const char* file) {
  DWORD a = GetFileAttributesA(file);
  if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY) && !(a & FILE_ATTRIBUTE_DIRECTORY)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return true;
  }
  return false;
}
}  // namespace

bool WriteProfileValue(const char* section, const char* key, const char* value, const char* file) {
  if (!section) {
    // A flush of the cache reports nothing: the error of the call before it stays readable.
    const DWORD before = GetLastError();
    const bool flushed = WritePrivateProfileStringA(section, key, value, file) != FALSE;
    SetLastError(before);
    return flushed;
  }
  if (file && readOnlyTarget(file)) return false;
  return WritePrivateProfileStringA(section, key, value, file) != FALSE;
}

namespace {
// Whether a word fits one line of a box on this screen: the box's own font, the screen's width less
// the box's frame, margins and icon.
class BoxLine {
 public:
  BoxLine() : dc_(GetDC(nullptr)) {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
      font_ = CreateFontIndirectA(&metrics.lfMessageFont);
    old_ = font_ ? SelectObject(dc_, font_) : nullptr;
    width_ = GetSystemMetrics(SM_CXSCREEN) - 160;
  }
  ~BoxLine() {
    if (old_) SelectObject(dc_, old_);
    if (font_) DeleteObject(font_);
    ReleaseDC(nullptr, dc_);
  }
  BoxLine(const BoxLine&) = delete;
  BoxLine& operator=(const BoxLine&) = delete;
  bool Fits(const std::string& word) const {
    SIZE size{};
    return GetTextExtentPoint32A(dc_, word.c_str(), int(word.size()), &size) && size.cx <= width_;
  }

 private:
  HDC dc_;
  HFONT font_ = nullptr;
  HGDIOBJ old_ = nullptr;
  int width_;
};
}  // namespace

int MsgBox(void* owner, const std::string& text, const std::string& caption, unsigned style) {
  detail::ModalHoldScope held;
  const StandIns* s = InstalledStandIns();
  if (s && s->messageBox) return s->messageBox(owner, text, caption, style);
  std::string shown;
  {
    const BoxLine line;
    shown = FitBoxText(text, [&line](const std::string& word) { return line.Fits(word); });
  }
  return MessageBoxA(static_cast<HWND>(owner), shown.c_str(), caption.c_str(), style);
}

bool FileExists(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

uint32_t FileAttributes(const std::string& path) { return GetFileAttributesA(path.c_str()); }

bool SetReadOnly(const std::string& path, bool readOnly) {
  DWORD a = GetFileAttributesA(path.c_str());
  if (a == INVALID_FILE_ATTRIBUTES) return false;
  a = readOnly ? (a | FILE_ATTRIBUTE_READONLY) : (a & ~DWORD(FILE_ATTRIBUTE_READONLY));
  if (a == 0) a = FILE_ATTRIBUTE_NORMAL;
  return SetFileAttributesA(path.c_str(), a) != FALSE;
}

std::vector<std::string> FindFiles(const std::string& pattern, bool includeFolders) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA(pattern.c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return names;
  do {
    std::string n = fd.cFileName;
    if (n == "." || n == "..") continue;
    if ((fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !includeFolders) continue;
    names.push_back(n);
  } while (FindNextFileA(h, &fd));
  FindClose(h);
  return names;
}

bool CopyFileTo(const std::string& from, const std::string& to, bool failIfExists) {
  return CopyFileA(from.c_str(), to.c_str(), failIfExists) != FALSE;
}

bool RemoveFile(const std::string& path) { return DeleteFileA(path.c_str()) != FALSE; }

bool RenameFile(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

bool MakeDirectory(const std::string& path) { return CreateDirectoryA(path.c_str(), nullptr) != FALSE; }

bool RemoveFolder(const std::string& path) { return RemoveDirectoryA(path.c_str()) != FALSE; }

bool ReadWholeFile(const std::string& path, std::string& contents) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  contents.clear();
  LARGE_INTEGER size;
  if (GetFileSizeEx(h, &size) && size.QuadPart > 0) contents.reserve(static_cast<size_t>(size.QuadPart));
  char buf[65536];
  DWORD got = 0;
  bool ok = true;
  for (;;) {
    if (!::ReadFile(h, buf, sizeof buf, &got, nullptr)) { ok = false; break; }
    if (got == 0) break;
    contents.append(buf, got);
  }
  CloseHandle(h);
  return ok;
}

std::string CreateUniqueFile(const std::string& dir, const std::string& prefix) {
  char path[MAX_PATH + 1];
  SetLastError(ERROR_SUCCESS);
  if (GetTempFileNameA(dir.empty() ? "." : dir.c_str(), prefix.c_str(), 0, path) == 0) return "";
  // Wine returns a number for a folder it cannot write (with the error set) without making the
  // file: only a file that is there counts.
  const DWORD err = GetLastError();
  if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) {
    SetLastError(err != ERROR_SUCCESS ? err : ERROR_CANNOT_MAKE);
    return "";
  }
  return path;
}

bool CreateNewFile(const std::string& path) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  return CloseHandle(h) != FALSE;
}

namespace {
// Another program reading the target for a moment (an indexer, a virus scanner, a backup) holds it
// open, and Windows refuses to replace a file that is open; the replace is tried again for up to
// two seconds before the failure is reported.
bool replaceWhenFree(const std::string& from, const std::string& to) {
  for (int waited = 0;; waited += 50) {
    if (RenameFile(from, to)) return true;
    const DWORD err = GetLastError();
    const bool busy = err == ERROR_SHARING_VIOLATION || err == ERROR_ACCESS_DENIED || err == ERROR_LOCK_VIOLATION;
    if (!busy || waited >= 2000) {
      SetLastError(err);
      return false;
    }
    Sleep(50);
  }
}
}  // namespace

bool WriteFileAtomic(const std::string& path, const std::string& contents) {
  std::string dir = ExtractFileDir(path);
  std::string temp = CreateUniqueFile(dir.empty() ? "." : dir, "kvw");
  if (temp.empty()) return false;
  HANDLE h = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  bool ok = h != INVALID_HANDLE_VALUE;
  if (ok) {
    size_t done = 0;
    while (ok && done < contents.size()) {
      DWORD chunk = DWORD(std::min<size_t>(contents.size() - done, 1 << 20)), wrote = 0;
      ok = ::WriteFile(h, contents.data() + done, chunk, &wrote, nullptr) && wrote == chunk;
      done += wrote;
    }
    ok = FlushFileBuffers(h) && ok;
    ok = CloseHandle(h) && ok;
  }
  if (ok && readOnlyTarget(path.c_str())) ok = false;
  if (ok) ok = replaceWhenFree(temp, path);
  if (!ok) {
    DWORD err = GetLastError();
    DeleteFileA(temp.c_str());
    SetLastError(err);
  }
  return ok;
}

uint32_t LastError() { return GetLastError(); }

std::string CurrentDirectory() {
  char buf[MAX_PATH + 1];
  DWORD n = GetCurrentDirectoryA(sizeof buf, buf);
  return n && n < sizeof buf ? std::string(buf, n) : "";
}

bool ChangeDirectory(const std::string& path) { return SetCurrentDirectoryA(path.c_str()) != FALSE; }

std::string ProgramPath() {
  char buf[MAX_PATH + 1];
  DWORD n = GetModuleFileNameA(nullptr, buf, sizeof buf);
  return n && n < sizeof buf ? std::string(buf, n) : "";
}

std::string ProgramDirectory() {
  std::string dir = ExtractFileDir(ProgramPath());
  if (dir.size() > 3 && dir.back() == '\\') dir.pop_back();
  return dir;
}

std::string WindowsDirectory() {
  char buf[MAX_PATH + 1];
  UINT n = GetWindowsDirectoryA(buf, sizeof buf);
  return n && n < sizeof buf ? std::string(buf, n) : "";
}

std::string FullPath(const std::string& path) {
  char buf[MAX_PATH + 1];
  DWORD n = GetFullPathNameA(path.c_str(), sizeof buf, buf, nullptr);
  return n && n < sizeof buf ? std::string(buf, n) : path;
}

namespace {
SystemTime fromWin(const SYSTEMTIME& st) {
  return {st.wYear, st.wMonth, st.wDayOfWeek, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds};
}
int g_waitDepth = 0;
}  // namespace

SystemTime UtcTime() {
  const StandIns* s = InstalledStandIns();
  if (s && s->utcTime) return s->utcTime();
  SYSTEMTIME st;
  GetSystemTime(&st);
  return fromWin(st);
}

SystemTime LocalTime() {
  const StandIns* s = InstalledStandIns();
  if (s && s->localTime) return s->localTime();
  SYSTEMTIME st;
  GetLocalTime(&st);
  return fromWin(st);
}

uint32_t TickCount() { return GetTickCount(); }

WaitCursor::WaitCursor() : previous_(SetCursor(LoadCursor(nullptr, IDC_WAIT))) { ++g_waitDepth; }
WaitCursor::~WaitCursor() {
  --g_waitDepth;
  SetCursor(static_cast<HCURSOR>(previous_));
}
int WaitCursorDepth() { return g_waitDepth; }

int SystemMetric(int index) { return GetSystemMetrics(index); }

namespace {
bool startProcess(const std::string& application, const std::string& commandLine, int showCommand,
                  bool wait, unsigned long* exitCode) {
  const StandIns* s = InstalledStandIns();
  if (s && s->startProcess) return s->startProcess(application, commandLine, wait, exitCode);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = WORD(showCommand);
  PROCESS_INFORMATION pi{};
  std::string cmd = commandLine;  // CreateProcessA may write into its command line
  if (!CreateProcessA(application.empty() ? nullptr : application.c_str(), &cmd[0], nullptr, nullptr,
                      FALSE, 0, nullptr, nullptr, &si, &pi))
    return false;
  if (wait) {
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    if (exitCode) *exitCode = code;
    // What the system queued for this thread while it waited (the other program taking the
    // foreground, then its end) is handled now, while the caller still holds its windows: a
    // deactivation handled after the activation is given back would take it away again. The
    // program's own timers and the messages it posted itself (WM_USER and above) are not the
    // system's: they stay queued for the program's loop, which runs them once its windows are
    // given back.
    MSG msg;
    const UINT systemRanges[][2] = {{0, WM_TIMER - 1}, {WM_TIMER + 1, WM_USER - 1}};
    for (const auto& range : systemRanges) {
      bool quit = false;
      while (!quit && PeekMessageA(&msg, nullptr, range[0], range[1], PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
          PostQuitMessage(int(msg.wParam));
          quit = true;
          break;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
      if (quit) break;
    }
  }
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return true;
}
}  // namespace

bool RunAndWait(const std::string& application, const std::string& commandLine, int showCommand,
                unsigned long* exitCode) {
  detail::ModalHoldScope held;
  return startProcess(application, commandLine, showCommand, true, exitCode);
}

bool StartProcess(const std::string& application, const std::string& commandLine, int showCommand) {
  return startProcess(application, commandLine, showCommand, false, nullptr);
}

namespace {
// Another program may hold the clipboard for a moment: a few tries, a short wait between them.
bool openClipboard() {
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (OpenClipboard(nullptr)) return true;
    Sleep(20);
  }
  return false;
}
}  // namespace

bool SetClipboardText(const std::string& text) {
  const StandIns* s = InstalledStandIns();
  if (s && s->setClipboardText) return s->setClipboardText(text);
  const size_t length = std::min(text.find('\0'), text.size());
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, length + 1);
  if (!memory) return false;
  char* bytes = static_cast<char*>(GlobalLock(memory));
  if (!bytes) {
    GlobalFree(memory);
    return false;
  }
  std::copy(text.begin(), text.begin() + std::ptrdiff_t(length), bytes);
  bytes[length] = '\0';
  GlobalUnlock(memory);
  if (!openClipboard()) {
    GlobalFree(memory);
    return false;
  }
  // The clipboard owns the memory once it has taken it.
  const bool ok = EmptyClipboard() && SetClipboardData(CF_TEXT, memory) != nullptr;
  CloseClipboard();
  if (!ok) GlobalFree(memory);
  return ok;
}

bool GetClipboardText(std::string& text) {
  const StandIns* s = InstalledStandIns();
  if (s && s->getClipboardText) return s->getClipboardText(text);
  if (!IsClipboardFormatAvailable(CF_TEXT) || !openClipboard()) return false;
  bool ok = false;
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
      // The text ends at its NUL, and never past the memory the clipboard holds.
      const size_t size = GlobalSize(data);
      size_t n = 0;
      while (n < size && bytes[n]) ++n;
      text.assign(bytes, n);
      GlobalUnlock(data);
      ok = true;
    }
  }
  CloseClipboard();
  return ok;
}

bool EndSession(bool restart) {
  const StandIns* s = InstalledStandIns();
  if (s && s->endSession) return s->endSession(restart);
  // On the NT family the shutdown right must be switched on in the process token first; on a
  // system without security (Windows 95) the token calls fail and are not needed.
  HANDLE token = nullptr;
  if (OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
    TOKEN_PRIVILEGES tp{};
    tp.PrivilegeCount = 1;
    tp.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    if (LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &tp.Privileges[0].Luid))
      AdjustTokenPrivileges(token, FALSE, &tp, 0, nullptr, nullptr);
    CloseHandle(token);
  }
  UINT flags = restart ? EWX_REBOOT : (EWX_SHUTDOWN | EWX_POWEROFF);
  return ExitWindowsEx(flags, SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_FLAG_PLANNED) != FALSE;
}

namespace detail {
bool CallHelpViewer(const HelpRequest& request) {
  ULONG_PTR data = request.data;
  HELPWININFOA place{};
  if (request.command == HELP_KEY_ || request.command == HELP_PARTIALKEY_) {
    data = reinterpret_cast<ULONG_PTR>(request.keyword.c_str());
  } else if (request.hasWinPos) {
    place.wStructSize = request.winPos.structSize;
    place.x = request.winPos.x;
    place.y = request.winPos.y;
    place.dx = request.winPos.dx;
    place.dy = request.winPos.dy;
    place.wMax = request.winPos.show;
    place.rgchMember[0] = request.winPos.member[0];
    place.rgchMember[1] = request.winPos.member[1];
    data = reinterpret_cast<ULONG_PTR>(&place);
  }
  return WinHelpA(static_cast<HWND>(request.owner), request.file.c_str(), request.command, data) != FALSE;
}
}  // namespace detail

}  // namespace platform
