/*
 * Reads Windows statistics two ways. RegistryStats holds the dynamic statistics key between Open
 * and Close and reads 4-byte values from it. WindowsSampler fills a SystemSample with the system
 * times on each call and passes a performance query to PerformancePart. Optional entry points are
 * null-checked before use.
 */
#include "system_stats.h"

#include <windows.h>

#include <cstdint>

#include "platform/win32_calls.h"

namespace sysv {

RegistryStats::~RegistryStats() { Close(); }

bool RegistryStats::Open() {
  // Closing first lets Open be called again without leaking the previous handle.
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
  // Only an exact 4-byte value passes: a longer one overflows the buffer and fails the query, and
  // a shorter one fails the size check; bytes FF FF FF FF then give -1.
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
}  // namespace

bool RegistryStats::MemoryStatus(int64_t& totalPhysical, int32_t& memoryLoad) {
  const auto statusEx = platform::win32::Optional().GlobalMemoryStatusEx;
  MEMORYSTATUSEX ex{};
  ex.dwLength = sizeof ex;
  if (statusEx && statusEx(&ex)) {
    // ullTotalPhys is unsigned, so values above INT64_MAX are clamped instead of turning negative.
    totalPhysical = ex.ullTotalPhys > uint64_t(INT64_MAX) ? INT64_MAX : int64_t(ex.ullTotalPhys);
    memoryLoad = int32_t(ex.dwMemoryLoad);
    return true;
  }
  // This is the fallback when the 64-bit call is absent or fails; it reports no failure, so the
  // method returns true.
  MEMORYSTATUS ms{};
  ms.dwLength = sizeof ms;
  GlobalMemoryStatus(&ms);
  totalPhysical = int64_t(ms.dwTotalPhys);
  memoryLoad = int32_t(ms.dwMemoryLoad);
  return true;
}

void WindowsSampler::Sample(SystemSample& s) {
  const platform::win32::OptionalCalls& calls = platform::win32::Optional();
  const auto getTimes = calls.GetSystemTimes;
  FILETIME idle, kernel, user;
  // The tick count is taken once and shared by the times and the performance part, so both carry
  // the same clock.
  const uint32_t clock = GetTickCount();
  if (getTimes && getTimes(&idle, &kernel, &user)) {
    s.haveTimes = true;
    s.clockMs = clock;
    s.idle = FileTimeValue(idle);
    s.kernel = FileTimeValue(kernel);
    s.user = FileTimeValue(user);
  }
  performance_.Fill(s, clock, [&calls](SystemSample& p) {
    const auto getPerf = calls.K32GetPerformanceInfo;
    const auto getCache = calls.GetSystemFileCacheSize;
    PERFORMANCE_INFORMATION pi{};
    pi.cb = sizeof pi;
    // A zero PageSize would make the cache divisions below divide by zero, so the whole block is
    // skipped and havePages stays as it was.
    if (!getPerf || !getPerf(&pi, sizeof pi) || pi.PageSize == 0) return;
    // A zero thread count is still stored, but it is flagged as missing.
    p.haveThreads = pi.ThreadCount > 0;
    p.threads = pi.ThreadCount;
    p.havePages = true;
    p.commitTotal = pi.CommitTotal;
    p.commitLimit = pi.CommitLimit;
    p.physicalTotal = pi.PhysicalTotal;
    p.physicalAvailable = pi.PhysicalAvailable;
    p.systemCache = pi.SystemCache;
    p.kernelNonpaged = pi.KernelNonpaged;
    SIZE_T minBytes = 0, maxBytes = 0;
    DWORD flags = 0;
    if (getCache && getCache(&minBytes, &maxBytes, &flags)) {
      p.haveCacheLimits = true;
      // The limits arrive in bytes and are stored in pages: 4194304 bytes with 4096-byte pages
      // gives 1024.
      p.cacheMin = minBytes / pi.PageSize;
      p.cacheMax = maxBytes / pi.PageSize;
    }
  });
}

std::string ThousandsSeparator() {
  char buf[8] = {};
  // GetLocaleInfoA returns the count including the NUL, so 0 means failure and the comma is used.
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
