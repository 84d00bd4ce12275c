// The monitor's statistics on Windows: the dynamic statistics key, and the present interfaces
// where that key has no values.
#pragma once

#include <memory>
#include <string>

#include "monitor/fallback_stats.h"

namespace sysv {

// "PerfStats\StatData" under HKEY_DYN_DATA, and the system's memory status for the memory figures.
class RegistryStats : public StatsSource {
 public:
  ~RegistryStats() override;
  bool Open() override;
  bool Read(const char* name, int64_t& value) override;
  void Close() override;
  // The 64-bit memory status where the system has it (all of today's memory), otherwise the
  // 32-bit one of the first systems.
  bool MemoryStatus(int64_t& totalPhysical, int32_t& memoryLoad) override;
 private:
  void* key_ = nullptr;
};

// System times every pass; the performance information (with the thread count) and the file
// cache limits, the costly part, once a second.
class WindowsSampler : public SystemSampler {
 public:
  void Sample(SystemSample& s) override;
 private:
  PerformancePart performance_;
};

// The statistics the monitor reads: the key when it has values, otherwise the fallback.
class SystemStats : public StatsSource {
 public:
  SystemStats() : layered_(key_, sampler_) {}
  bool Open() override { return layered_.Open(); }
  bool Read(const char* name, int64_t& value) override { return layered_.Read(name, value); }
  void Close() override { layered_.Close(); }
  bool MemoryStatus(int64_t& t, int32_t& l) override { return layered_.MemoryStatus(t, l); }
 private:
  RegistryStats key_;
  WindowsSampler sampler_;
  LayeredStats layered_;
};

// The user's thousands separator ("," when the locale gives none).
std::string ThousandsSeparator();

// The processor facts of GetSystemInfo.
struct ProcessorFacts {
  unsigned architecture = 0;
  unsigned long processorType = 0, pageSize = 0, processors = 0;
  uint64_t activeMask = 0;
};
ProcessorFacts ReadProcessorFacts();

}  // namespace sysv
