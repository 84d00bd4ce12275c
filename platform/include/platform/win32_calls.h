// The system calls that older Windows versions lack, looked up at run time so that a program that
// uses them still starts where they are missing. Windows only: included by window and system code
// of the Win32 side, never by logic code (which stays on platform/platform.h).
//
// Each call is looked up once, on the first use of Optional(); an entry is nullptr where the system
// lacks the call, and the caller then takes its older way. Callers read the table at each use, so
// that a test can put a table of its own in its place (ReplaceOptional) and so run the older ways.
#pragma once

#include <windows.h>
#include <psapi.h>

namespace platform::win32 {

struct OptionalCalls {
  // kernel32: memory status past 4 GB, processor times, the memory manager's page counts
  // (the psapi call under its kernel32 name), the file cache's limits, free space past 2 GB.
  BOOL(WINAPI* GlobalMemoryStatusEx)(MEMORYSTATUSEX*) = nullptr;
  BOOL(WINAPI* GetSystemTimes)(FILETIME* idle, FILETIME* kernel, FILETIME* user) = nullptr;
  BOOL(WINAPI* K32GetPerformanceInfo)(PERFORMANCE_INFORMATION*, DWORD size) = nullptr;
  BOOL(WINAPI* GetSystemFileCacheSize)(SIZE_T* minimum, SIZE_T* maximum, DWORD* flags) = nullptr;
  BOOL(WINAPI* GetDiskFreeSpaceExA)(LPCSTR root, PULARGE_INTEGER callerFree, PULARGE_INTEGER total,
                                    PULARGE_INTEGER totalFree) = nullptr;
  // user32 (Windows 8 on): where the message being handled came from (the keyboard or the mouse, or
  // a message posted or sent by a program).
  BOOL(WINAPI* GetCurrentInputMessageSource)(INPUT_MESSAGE_SOURCE* source) = nullptr;
};
const OptionalCalls& Optional();

// Puts calls in place of the table Optional() gives (an entry nullptr stands for a system that
// lacks the call) and returns the table it replaced, for the caller to put back. For tests.
OptionalCalls ReplaceOptional(const OptionalCalls& calls);

// The table replaced for one scope: the system's own again at its end.
class ScopedOptionalCalls {
 public:
  explicit ScopedOptionalCalls(const OptionalCalls& calls) : saved_(ReplaceOptional(calls)) {}
  ~ScopedOptionalCalls() { ReplaceOptional(saved_); }
  ScopedOptionalCalls(const ScopedOptionalCalls&) = delete;
  ScopedOptionalCalls& operator=(const ScopedOptionalCalls&) = delete;

 private:
  OptionalCalls saved_;
};

}  // namespace platform::win32
