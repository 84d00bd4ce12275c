#include "system_stats.h"

#include <windows.h>
#include <psapi.h>

#include <cstdint>

namespace sysv {

RegistryStats::~RegistryStats() { Close(); }

bool RegistryStats::Open() {
  Close();
  HKEY key = nullptr;
  if (RegOpenKeyA(HKEY_DYN_DATA, "PerfStats\\StatData", &key) != ERROR_SUCCESS) return false;
  key_ = key;
  return true;
}

bool RegistryStats::Read(const char* name, int64_t& value) {
  if (!key_) return false;
  BYTE data[4] = {};
  DWORD type = REG_BINARY, size = sizeof data;
  if (RegQueryValueExA(HKEY(key_), name, nullptr, &type, data, &size) != ERROR_SUCCESS || size != 4) return false;
  // A 4-byte value, read as a signed 32-bit number.
  value = int32_t(uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24);
  return true;
}

void RegistryStats::Close() {
  if (key_) RegCloseKey(HKEY(key_));
  key_ = nullptr;
}

namespace {
uint64_t FileTimeValue(const FILETIME& f) { return uint64_t(f.dwHighDateTime) << 32 | f.dwLowDateTime; }

using GetSystemTimesFn = BOOL(WINAPI*)(FILETIME*, FILETIME*, FILETIME*);
using GetPerformanceInfoFn = BOOL(WINAPI*)(PERFORMANCE_INFORMATION*, DWORD);
using GetSystemFileCacheSizeFn = BOOL(WINAPI*)(SIZE_T*, SIZE_T*, DWORD*);
using GlobalMemoryStatusExFn = BOOL(WINAPI*)(MEMORYSTATUSEX*);

template <class F>
F Kernel32(const char* name) {
  HMODULE k = GetModuleHandleA("kernel32.dll");
  return k ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(k, name))) : nullptr;
}
}  // namespace

bool RegistryStats::MemoryStatus(int64_t& totalPhysical, int32_t& memoryLoad) {
  // The newer call is looked up at run time, so the program still starts where it is missing.
  static auto statusEx = Kernel32<GlobalMemoryStatusExFn>("GlobalMemoryStatusEx");
  MEMORYSTATUSEX ex{};
  ex.dwLength = sizeof ex;
  if (statusEx && statusEx(&ex)) {
    totalPhysical = ex.ullTotalPhys > uint64_t(INT64_MAX) ? INT64_MAX : int64_t(ex.ullTotalPhys);
    memoryLoad = int32_t(ex.dwMemoryLoad);
    return true;
  }
  MEMORYSTATUS ms{};
  ms.dwLength = sizeof ms;
  GlobalMemoryStatus(&ms);
  totalPhysical = int64_t(ms.dwTotalPhys);
  memoryLoad = int32_t(ms.dwMemoryLoad);
  return true;
}

void WindowsSampler::Sample(SystemSample& s) {
  // The newer calls are looked up at run time, so the program still starts where they are missing.
  static auto getTimes = Kernel32<GetSystemTimesFn>("GetSystemTimes");
  static auto getPerf = Kernel32<GetPerformanceInfoFn>("K32GetPerformanceInfo");
  static auto getCache = Kernel32<GetSystemFileCacheSizeFn>("GetSystemFileCacheSize");
  FILETIME idle, kernel, user;
  if (getTimes && getTimes(&idle, &kernel, &user)) {
    s.haveTimes = true;
    s.clockMs = GetTickCount();
    s.idle = FileTimeValue(idle);
    s.kernel = FileTimeValue(kernel);
    s.user = FileTimeValue(user);
  }
  PERFORMANCE_INFORMATION pi{};
  pi.cb = sizeof pi;
  if (getPerf && getPerf(&pi, sizeof pi) && pi.PageSize > 0) {
    s.haveThreads = pi.ThreadCount > 0;
    s.threads = pi.ThreadCount;
    s.havePages = true;
    s.commitTotal = pi.CommitTotal;
    s.commitLimit = pi.CommitLimit;
    s.physicalTotal = pi.PhysicalTotal;
    s.physicalAvailable = pi.PhysicalAvailable;
    s.systemCache = pi.SystemCache;
    s.kernelNonpaged = pi.KernelNonpaged;
    SIZE_T minBytes = 0, maxBytes = 0;
    DWORD flags = 0;
    if (getCache && getCache(&minBytes, &maxBytes, &flags)) {
      s.haveCacheLimits = true;
      s.cacheMin = minBytes / pi.PageSize;
      s.cacheMax = maxBytes / pi.PageSize;
    }
  }
}

std::string ThousandsSeparator() {
  char buf[8] = {};
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, buf, sizeof buf) > 0) return buf;
  return ",";
}

ProcessorFacts ReadProcessorFacts() {
  SYSTEM_INFO si{};
  GetSystemInfo(&si);
  ProcessorFacts f;
  f.architecture = si.wProcessorArchitecture;
  f.processorType = si.dwProcessorType;
  f.pageSize = si.dwPageSize;
  f.processors = si.dwNumberOfProcessors;
  f.activeMask = uint64_t(si.dwActiveProcessorMask);
  return f;
}

}  // namespace sysv
