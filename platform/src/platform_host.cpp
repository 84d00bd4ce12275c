// The seam on a POSIX host, for native tests. It follows the Win32 contract (the contract tests
// run the same cases against the real API under Wine).
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "backend.h"
#include "ini.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace platform {

namespace {
// This is the code LastError reports. Only failing calls set it and success never clears it; it is
// one plain global for the whole process.
uint32_t g_lastError = 0;
constexpr uint32_t kErrFileNotFound = 2, kErrPathNotFound = 3, kErrAccessDenied = 5, kErrWriteProtect = 19,
                   kErrFileExists = 80, kErrPrivilegeNotHeld = 1314;

// This reads errno, so it must run right after the failing POSIX call. Any errno not listed
// becomes access denied; for example, ENOSPC gives 5.
void setErrno() {
  switch (errno) {
    case ENOENT: g_lastError = kErrFileNotFound; break;
    case ENOTDIR: g_lastError = kErrPathNotFound; break;
    case EEXIST: g_lastError = kErrFileExists; break;
    case EROFS: g_lastError = kErrWriteProtect; break;
    default: g_lastError = kErrAccessDenied;
  }
}

// "C:\\A\\B" -> "/A/B", "A\\B" -> "A/B".
std::string hostPath(const std::string& path) {
  std::string p = path;
  for (char& c : p)
    if (c == '\\') c = '/';
  // Backslashes are turned into slashes first, then a drive letter is dropped, so "D:\x" and
  // "C:\x" both give "/x", while "C:x" gives the relative "x".
  if (p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':') p = p.substr(2);
  return p;
}

bool readText(const std::string& path, std::string& out) { return ReadWholeFile(path, out); }

// A profile file named without any folder lives in the Windows folder.
std::string profilePath(const char* file) {
  std::string f = file;
  // A backslash, slash or colon anywhere counts as a folder. For example, "app.ini" becomes
  // WindowsDirectory() + "/app.ini".
  if (f.find_first_of("\\/:") == std::string::npos) return WindowsDirectory() + "/" + f;
  return f;
}

// Copies text into a profile buffer the way the profile functions do: cut to size - 1.
unsigned long copyOut(const std::string& s, char* buffer, unsigned long size) {
  // The caller must pass size >= 1, because size - 1 would wrap at 0. For example, "hello" with
  // size 4 gives "hel" and returns 3.
  size_t n = s.size() < size - 1 ? s.size() : size - 1;
  std::memcpy(buffer, s.data(), n);
  buffer[n] = '\0';
  return static_cast<unsigned long>(n);
}

// A list of NUL-terminated names ending in a second NUL; cut lists end in two NULs and report
// size - 2.
unsigned long copyList(const std::vector<std::string>& names, char* buffer, unsigned long size) {
  // A list needs two NULs, so size 1 can hold only an empty string.
  if (size == 0) return 0;
  if (size == 1) { buffer[0] = '\0'; return 0; }
  unsigned long at = 0;
  for (const std::string& n : names) {
    // Each name needs room for itself, its NUL, and the final NUL. For example, {"ab","cd"} with
    // size 5 stores "ab\0", finds that "cd" does not fit, writes NULs at 3 and 4, and returns 3.
    if (at + n.size() + 1 > size - 1) {
      // Cut: copy what fits and terminate twice.
      size_t fit = size - 1 - at >= 1 ? size - 2 - at : 0;
      std::memcpy(buffer + at, n.data(), fit);
      buffer[size - 2] = '\0';
      buffer[size - 1] = '\0';
      return size - 2;
    }
    std::memcpy(buffer + at, n.data(), n.size());
    at += static_cast<unsigned long>(n.size());
    buffer[at++] = '\0';
  }
  // The closing NUL is written here; an empty list gives a single NUL and returns 0.
  buffer[at] = '\0';
  return at;
}

}  // namespace

// Results depend on which pointers are null. A null section lists the named sections. A key reads
// one value. A named section with a null key lists its keys. An empty section name with a null key
// gives "".
unsigned long ProfileString(const char* section, const char* key, const char* def, char* buffer,
                            unsigned long size, const char* file) {
  if (!buffer || size == 0) return 0;
  std::string text;
  if (!file) { buffer[0] = '\0'; return 0; }
  // The file is read again on every call, so each read sees what is on disk now.
  readText(profilePath(file), text);  // a missing file reads as an empty one
  host::IniFile ini = host::IniFile::Parse(text);
  if (!section) {
    std::vector<std::string> names;
    for (const auto& s : ini.sections)
      if (!s.name.empty()) names.push_back(s.name);
    return copyList(names, buffer, size);
  }
  if (key) return copyOut(ini.ReadValue(section, key, def, size), buffer, size);
  if (section[0]) {
    std::vector<std::string> names;
    if (host::IniSection* s = ini.FindSection(section))
      for (const auto& k : s->keys)
        if (!k.name.empty()) names.push_back(k.name);
    unsigned long n = copyList(names, buffer, size);
    // An empty list (missing section or no named keys) falls back to the default, trimmed and cut
    // through ReadValue on an empty IniFile, where the lookup finds no key.
    if (!buffer[0]) return copyOut(host::IniFile().ReadValue(section, "", def, size), buffer, size);  // the default
    return n;
  }
  buffer[0] = '\0';
  return 0;
}

unsigned int ProfileInt(const char* section, const char* key, int def, const char* file) {
  char buf[30];
  // Passing "" as the default means a missing key reads as empty, and ProfileIntFromValue then
  // returns def. Values longer than 29 characters are cut before parsing.
  ProfileString(section, key, "", buf, sizeof buf, file);
  return host::ProfileIntFromValue(buf, def);
}

bool WriteProfileValue(const char* section, const char* key, const char* value, const char* file) {
  if (!file) return false;
  if (!section) return false;  // flushing: every write is already on disk; the call says FALSE
  std::string text;
  std::string path = profilePath(file);
  bool existed = readText(path, text);
  // A missing file starts out as empty text.
  host::IniFile ini = existed ? host::IniFile::Parse(text) : host::IniFile::Parse("");
  if (!key) {
    // Delete the first section of that name.
    for (size_t i = 0; i < ini.sections.size(); ++i)
      if (!ini.sections[i].name.empty() && ini.FindSection(section) == &ini.sections[i]) {
        ini.sections.erase(ini.sections.begin() + long(i));
        break;
      }
  } else if (!value) {
    if (host::IniSection* s = ini.FindSection(section)) {
      std::string want = host::TrimProfile(key);
      for (size_t i = 0; i < s->keys.size(); ++i)
        if (ini.FindKey(section, key) == &s->keys[i]) {
          s->keys.erase(s->keys.begin() + long(i));
          break;
        }
    }
  } else if (!ini.SetValue(section, key, value) && existed) {
    return true;
  }
  std::string out = ini.Serialize();
  // Unchanged output is not rewritten, so even a read-only file reports success when nothing
  // changes.
  if (existed && out == text) return true;
  // A read-only file is refused with access denied before any open, so the result does not depend
  // on what the host process may write.
  if (existed && (FileAttributes(path) & ATTR_READONLY)) { g_lastError = kErrAccessDenied; return false; }
  // The file is overwritten in place in binary mode, so the CRLF line ends from Serialize are kept
  // byte for byte.
  FILE* f = std::fopen(hostPath(path).c_str(), "wb");
  if (!f) { setErrno(); return false; }
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok;
}

int MsgBox(void* owner, const std::string& text, const std::string& caption, unsigned style) {
  detail::ModalHoldScope held;
  const StandIns* s = InstalledStandIns();
  if (s && s->messageBox) return s->messageBox(owner, text, caption, style);
  // No one to answer: the text goes to the error output and the first button answers.
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
  return detail::FirstButton(style);
}

bool FileExists(const std::string& path) {
  struct stat st;
  // Only regular files count; a folder gives false.
  return stat(hostPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st;
  return stat(hostPath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

uint32_t FileAttributes(const std::string& path) {
  struct stat st;
  if (stat(hostPath(path).c_str(), &st) != 0) { setErrno(); return ATTR_INVALID; }
  uint32_t a = 0;
  if (S_ISDIR(st.st_mode)) a |= ATTR_DIRECTORY;
  // Read-only means the owner write bit is clear; every non-folder also gets the archive bit.
  if (!(st.st_mode & S_IWUSR)) a |= ATTR_READONLY;
  if (!S_ISDIR(st.st_mode)) a |= ATTR_ARCHIVE;
  return a;
}

bool SetReadOnly(const std::string& path, bool readOnly) {
  struct stat st;
  std::string p = hostPath(path);
  if (stat(p.c_str(), &st) != 0) { setErrno(); return false; }
  mode_t m = st.st_mode & 07777;
  // Making a file read-only clears all three write bits, while undoing it adds back only the
  // owner's. For example, 0666 becomes 0444, then 0644.
  m = readOnly ? (m & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)) : (m | S_IWUSR);
  return chmod(p.c_str(), m) == 0;
}

std::vector<std::string> FindFiles(const std::string& pattern, bool includeFolders) {
  std::vector<std::string> names;
  std::string p = hostPath(pattern);
  size_t slash = p.rfind('/');
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : p.substr(0, slash));
  std::string mask = slash == std::string::npos ? p : p.substr(slash + 1);
  DIR* d = opendir(dir.c_str());
  if (!d) return names;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    // Windows wildcards ignore letter case; "*.*" matches names without a dot too.
    if (mask != "*.*" && fnmatch(mask.c_str(), n.c_str(), FNM_CASEFOLD) != 0) continue;
    // This stat follows links. Names come back without their folder, in readdir order, unsorted.
    bool isDir = DirectoryExists(dir + "/" + n);
    if (isDir && !includeFolders) continue;
    names.push_back(n);
  }
  closedir(d);
  return names;
}

bool CopyFileTo(const std::string& from, const std::string& to, bool failIfExists) {
  std::string data;
  // The source is read first, so a missing source fails before the target is checked; an existing
  // folder at the target also counts as existing.
  if (!ReadWholeFile(from, data)) return false;
  if (failIfExists && (FileExists(to) || DirectoryExists(to))) { g_lastError = kErrFileExists; return false; }
  if (FileExists(to) && (FileAttributes(to) & ATTR_READONLY)) { g_lastError = kErrAccessDenied; return false; }
  FILE* f = std::fopen(hostPath(to).c_str(), "wb");
  if (!f) { setErrno(); return false; }
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  ok = std::fclose(f) == 0 && ok;
  // A read-only source makes its copy read-only too.
  if (ok && (FileAttributes(from) & ATTR_READONLY)) SetReadOnly(to, true);
  return ok;
}

bool RemoveFile(const std::string& path) {
  if (!FileExists(path)) { g_lastError = kErrFileNotFound; return false; }
  // On POSIX, unlink needs only write access to the folder, so the read-only attribute is checked
  // here to refuse the deletion the way the Win32 contract does.
  if (FileAttributes(path) & ATTR_READONLY) { g_lastError = kErrAccessDenied; return false; }
  if (unlink(hostPath(path).c_str()) != 0) { setErrno(); return false; }
  return true;
}

bool RenameFile(const std::string& from, const std::string& to) {
  // On POSIX, std::rename replaces an existing target.
  if (std::rename(hostPath(from).c_str(), hostPath(to).c_str()) != 0) { setErrno(); return false; }
  return true;
}

bool MakeDirectory(const std::string& path) {
  // The 0777 mode is reduced by the process umask.
  if (mkdir(hostPath(path).c_str(), 0777) != 0) { setErrno(); return false; }
  return true;
}

bool RemoveFolder(const std::string& path) {
  if (rmdir(hostPath(path).c_str()) != 0) { setErrno(); return false; }
  return true;
}

bool ReadWholeFile(const std::string& path, std::string& contents) {
  std::string p = hostPath(path);
  struct stat st;
  // A folder or a missing path fails with file not found, and contents is left as it was.
  if (stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) { g_lastError = kErrFileNotFound; return false; }
  FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) { setErrno(); return false; }
  contents.clear();
  contents.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) contents.append(buf, n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

std::string CreateUniqueFile(const std::string& dir, const std::string& prefix) {
  std::string base = hostPath(dir.empty() ? "." : dir);
  if (!DirectoryExists(base)) { g_lastError = kErrPathNotFound; return ""; }
  // The counter is static and starts from the low 16 bits of the pid, so different processes
  // usually start at different names.
  static unsigned counter = unsigned(getpid()) & 0xFFFF;
  for (int tries = 0; tries < 65536; ++tries) {
    counter = (counter + 1) & 0xFFFF;
    // The counter wraps from 0xFFFF to 0, and 0 is skipped, so names use 1 to FFFF and 65536 tries
    // reach each value.
    if (counter == 0) continue;
    char name[32];
    // Up to three characters of the prefix come before the counter in hex: prefix "kvw" with
    // counter 0x1A gives "kvw1A.TMP".
    std::snprintf(name, sizeof name, "%.3s%X.TMP", prefix.c_str(), counter);
    std::string path = base + "/" + name;
    // O_EXCL makes creation and the uniqueness check one step; any error other than EEXIST ends
    // the search.
    int fd = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0666);
    if (fd >= 0) {
      close(fd);
      return path;
    }
    if (errno != EEXIST) { setErrno(); return ""; }
  }
  g_lastError = kErrFileExists;
  return "";
}

bool CreateNewFile(const std::string& path) {
  int fd = open(hostPath(path).c_str(), O_CREAT | O_EXCL | O_WRONLY, 0666);
  if (fd < 0) {
    setErrno();
    return false;
  }
  return close(fd) == 0;
}

bool WriteFileAtomic(const std::string& path, const std::string& contents) {
  std::string dir = ExtractFileDir(path);
  // The temporary file sits in the target's folder, so the rename stays within one file system and
  // swaps the name in one step.
  std::string temp = CreateUniqueFile(dir.empty() ? "." : dir, "kvw");
  if (temp.empty()) return false;
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) setErrno();
  bool ok = f != nullptr;
  if (ok) {
    ok = std::fwrite(contents.data(), 1, contents.size(), f) == contents.size();
    // Data is flushed and synced before the rename so it is on disk before the target name points
    // at it; fclose still runs after an earlier failure.
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
  }
  if (ok && FileExists(path) && (FileAttributes(path) & ATTR_READONLY)) {
    g_lastError = kErrAccessDenied;
    ok = false;
  }
  if (ok) ok = RenameFile(temp, path);
  if (!ok) {
    // If no code was recorded, this falls back to access denied; the temporary file is removed on
    // every failure after it was created.
    uint32_t err = g_lastError ? g_lastError : kErrAccessDenied;
    unlink(temp.c_str());
    g_lastError = err;
  }
  return ok;
}

uint32_t LastError() { return g_lastError; }

std::string CurrentDirectory() {
  char buf[4096];
  // Returns "" when the path is longer than the buffer.
  return getcwd(buf, sizeof buf) ? buf : "";
}

bool ChangeDirectory(const std::string& path) { return chdir(hostPath(path).c_str()) == 0; }

std::string ProgramPath() {
  char buf[4096];
  // This uses Linux's /proc. readlink adds no NUL, so its length builds the string.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, size_t(n)) : "";
}

std::string ProgramDirectory() { return ExtractFileDir(ProgramPath()); }

std::string WindowsDirectory() {
  // A stand-in Windows folder for native tests; KV_HOST_WINDIR chooses another.
  const char* env = std::getenv("KV_HOST_WINDIR");
  // Only the default folder is created; a folder named by the variable must already exist, or the
  // result is "".
  std::string dir = env ? env : "/tmp/kv-host-windows";
  if (!env) mkdir(dir.c_str(), 0777);
  return DirectoryExists(dir) ? dir : "";
}

std::string FullPath(const std::string& path) {
  std::string p = hostPath(path);
  if (!p.empty() && p[0] == '/') return p;
  // A relative path is joined to the current folder without resolving "." or "..".
  return CurrentDirectory() + "/" + p;
}

namespace {
int g_waitDepth = 0;
SystemTime fromTm(const std::tm& t, int ms) {
  // tm counts years from 1900 and months from 0; fields follow SystemTime's order, with the day of
  // the week before the day.
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_wday, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, ms};
}
}  // namespace

SystemTime UtcTime() {
  const StandIns* s = InstalledStandIns();
  if (s && s->utcTime) return s->utcTime();
  timeval tv;
  gettimeofday(&tv, nullptr);
  std::tm t;
  gmtime_r(&tv.tv_sec, &t);
  return fromTm(t, int(tv.tv_usec / 1000));
}

SystemTime LocalTime() {
  const StandIns* s = InstalledStandIns();
  if (s && s->localTime) return s->localTime();
  timeval tv;
  gettimeofday(&tv, nullptr);
  std::tm t;
  localtime_r(&tv.tv_sec, &t);
  return fromTm(t, int(tv.tv_usec / 1000));
}

uint32_t TickCount() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // Milliseconds from an arbitrary monotonic start, kept to 32 bits, so it wraps about every 49.7
  // days.
  return uint32_t(uint64_t(ts.tv_sec) * 1000 + uint64_t(ts.tv_nsec) / 1000000);
}

// Only the nesting depth is counted; previous_ stays null.
WaitCursor::WaitCursor() : previous_(nullptr) { ++g_waitDepth; }
WaitCursor::~WaitCursor() { --g_waitDepth; }
int WaitCursorDepth() { return g_waitDepth; }

// Fixed values, so tests see the same metrics on any machine; an unknown index gives 0.
int SystemMetric(int index) {
  switch (index) {
    case SM_CXSCREEN_: return 1024;
    case SM_CYSCREEN_: return 768;
    case SM_CXVSCROLL_: case SM_CYHSCROLL_: return 16;
    case SM_CYCAPTION_: return 19;
    case SM_CXBORDER_: case SM_CYBORDER_: return 1;
    case SM_CXFRAME_: case SM_CYFRAME_: return 4;
    case SM_CYMENU_: return 19;
    case SM_CXFULLSCREEN_: return 1024;
    case SM_CYFULLSCREEN_: return 768 - 19 - 28;
    default: return 0;
  }
}

namespace {
bool run(const std::string& application, const std::string& commandLine, bool wait, unsigned long* exitCode) {
  const StandIns* s = InstalledStandIns();
  if (s && s->startProcess) return s->startProcess(application, commandLine, wait, exitCode);
  // The command line runs through the shell only in native tests of our own programs.
  std::string cmd = application.empty() ? commandLine : hostPath(application) + " " + commandLine;
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
    // If the exec fails, the child exits with 127.
    _exit(127);
  }
  // Without waiting, this returns as soon as the fork succeeds.
  if (!wait) return true;
  int status = 0;
  waitpid(pid, &status, 0);
  // Status 127 means the exec failed or the shell found no command, so it is reported as a failure
  // to start, even for a program that itself exits with 127. A child killed by a signal gives exit
  // code 1.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return false;
  if (exitCode) *exitCode = WIFEXITED(status) ? unsigned(WEXITSTATUS(status)) : 1;
  return true;
}
}  // namespace

bool RunAndWait(const std::string& application, const std::string& commandLine, int showCommand,
                unsigned long* exitCode) {
  detail::ModalHoldScope held;
  return run(application, commandLine, true, exitCode);
}

bool StartProcess(const std::string& application, const std::string& commandLine, int showCommand) {
  return run(application, commandLine, false, nullptr);
}

namespace {
// The host's clipboard: one text for the process, as a system clipboard holds one for the session.
struct HostClipboard {
  bool holdsText = false;
  std::string text;
};
HostClipboard& hostClipboard() {
  static HostClipboard c;
  return c;
}
}  // namespace

bool SetClipboardText(const std::string& text) {
  const StandIns* s = InstalledStandIns();
  if (s && s->setClipboardText) return s->setClipboardText(text);
  // The text is cut at the first NUL.
  hostClipboard().text = text.substr(0, text.find('\0'));
  hostClipboard().holdsText = true;
  return true;
}

bool GetClipboardText(std::string& text) {
  const StandIns* s = InstalledStandIns();
  if (s && s->getClipboardText) return s->getClipboardText(text);
  // Reads fail until something has been set.
  if (!hostClipboard().holdsText) return false;
  text = hostClipboard().text;
  return true;
}

bool EndSession(bool restart) {
  const StandIns* s = InstalledStandIns();
  if (s && s->endSession) return s->endSession(restart);
  // The host backend never ends anything: the session belongs to the machine running the tests.
  // It refuses as Windows does for a process without the shutdown right.
  g_lastError = kErrPrivilegeNotHeld;
  return false;
}

namespace detail {
bool CallHelpViewer(const HelpRequest&) { return false; }  // no help viewer here
}  // namespace detail

}  // namespace platform
