/*
 * Answers the disk report's questions from Win32: the logical drive list, each root's type, the
 * network name behind a drive letter, the Windows folder, free space and the system's text for an
 * error number. FreeSpace is the only call that touches the medium. It runs under QuietErrors so
 * that an empty or missing drive returns an error code rather than raising a system box. Byte
 * counts come from GetDiskFreeSpaceExA when the platform layer provides it; otherwise only the
 * cluster figures are filled.
 */
#include <windows.h>
#include <winnetwk.h>

#include <cstring>
#include <vector>

#include "platform/win32_calls.h"
#include "reports/system_queries.h"

namespace sysv {

namespace {
// Turns the system's "drive not ready" and "cannot open" boxes off while alive.
class QuietErrors {
 public:
  // SetErrorMode returns the previous mode, which the destructor puts back, so the quiet mode
  // lasts exactly as long as this object.
  QuietErrors() : old_(SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX)) {}
  ~QuietErrors() { SetErrorMode(old_); }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;
 private:
  UINT old_;
};
}  // namespace

std::string SystemDrives::LogicalDriveStrings() {
  std::vector<char> buf(128, '\0');
  DWORD n = GetLogicalDriveStringsA(DWORD(buf.size()), buf.data());
  // When the list does not fit, the call returns the length it needs. The buffer is grown once to
  // that length plus one, and a second shortfall gives n = 0, an empty list.
  if (n >= buf.size()) {  // too small: n is the size needed
    buf.assign(n + 1, '\0');
    n = GetLogicalDriveStringsA(DWORD(buf.size()), buf.data());
    if (n >= buf.size()) n = 0;
  }
  return std::string(buf.data(), n);
}

unsigned SystemDrives::DriveType(const std::string& root) { return GetDriveTypeA(root.c_str()); }

bool SystemDrives::NetworkName(const std::string& drive, std::string& name) {
  char buf[256] = {};
  // One byte less than the buffer, so the zeroed final byte always ends the name; strnlen also
  // bounds the copy at 255.
  DWORD len = 255;
  if (WNetGetConnectionA(drive.c_str(), buf, &len) != NO_ERROR) return false;
  name.assign(buf, strnlen(buf, 255));
  return true;
}

std::string SystemDrives::WindowsDirectory() {
  char buf[MAX_PATH + 1] = {};
  UINT n = GetWindowsDirectoryA(buf, MAX_PATH);
  // A result of 0 is a failure, and one of MAX_PATH or more is a required length rather than a
  // copied path; both give an empty string.
  return n > 0 && n < MAX_PATH ? std::string(buf, n) : std::string();
}

bool SystemDrives::FreeSpace(const std::string& root, DiskSpace& space, uint32_t& error) {
  if (root.empty()) {
    error = ERROR_INVALID_NAME;
    return false;
  }
  // Without this, asking an empty floppy drive for its space could stop the program with a system
  // prompt.
  QuietErrors quiet;
  DWORD spc = 0, bps = 0, freeClusters = 0, totalClusters = 0;
  if (!GetDiskFreeSpaceA(root.c_str(), &spc, &bps, &freeClusters, &totalClusters)) {
    error = GetLastError();
    return false;
  }
  // Resets the output first so haveBytes and the byte fields stay false and zero unless the 64-bit
  // query below succeeds.
  space = DiskSpace{};
  space.sectorsPerCluster = spc;
  space.bytesPerSector = bps;
  space.freeClusters = freeClusters;
  space.totalClusters = totalClusters;
  ULARGE_INTEGER callerFree{}, total{}, totalFree{};
  const auto ex = platform::win32::Optional().GetDiskFreeSpaceExA;
  // freeBytes takes the volume's total free bytes, not the part free to the caller.
  if (ex && ex(root.c_str(), &callerFree, &total, &totalFree)) {
    space.haveBytes = true;
    space.totalBytes = total.QuadPart;
    space.freeBytes = totalFree.QuadPart;
  }
  return true;
}

std::string SystemDrives::ErrorText(uint32_t error) {
  char buf[512] = {};
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
                           nullptr, error, 0, buf, sizeof buf, nullptr);
  // A failed lookup returns 0 and gives an empty text, which callers treat as having no system
  // description. A result equal to the buffer size is also treated as empty.
  std::string text(buf, n < sizeof buf ? n : 0);
  // One line, without the final full stop and blanks.
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  while (!text.empty() && (text.back() == ' ' || text.back() == '.')) text.pop_back();
  return text;
}

}  // namespace sysv
