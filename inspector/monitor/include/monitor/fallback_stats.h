// The monitor's figures where the dynamic statistics key has no values (the NT family, Wine):
// the same figures computed from the system's present interfaces.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "monitor/refresh.h"

namespace sysv {

// One reading of the present interfaces. Page counts are in pages of the system's page size.
struct SystemSample {
  bool haveTimes = false;        // system times: idle, kernel (idle included) and user, any unit
  uint64_t idle = 0, kernel = 0, user = 0;
  bool haveThreads = false;      // threads of all processes
  int64_t threads = 0;
  bool havePages = false;        // memory and performance information
  uint64_t commitTotal = 0, commitLimit = 0, physicalTotal = 0, physicalAvailable = 0,
           systemCache = 0, kernelNonpaged = 0;
  bool haveCacheLimits = false;  // the file cache's least and greatest size, in pages
  uint64_t cacheMin = 0, cacheMax = 0;
};

class SystemSampler {
 public:
  virtual ~SystemSampler() = default;
  virtual void Sample(SystemSample& s) = 0;
};

// The fourteen statistics from two successive samples (processor usage needs the times of both).
class FallbackFigures {
 public:
  // Takes a new sample; false when it holds nothing at all.
  bool Update(const SystemSample& s);
  // A statistic by its value name; false for one this system cannot give ("Kernel\\VMs": there are
  // no virtual DOS machines on these systems).
  bool Get(const std::string& name, int32_t& value) const;
 private:
  std::map<std::string, int32_t> values_;
  bool havePrevious_ = false;
  SystemSample previous_;
};

// The statistics key when it has values, otherwise the fallback figures; Open() fails only when
// neither gives anything. Once the key has given nothing, only the fallback is asked.
class LayeredStats : public StatsSource {
 public:
  LayeredStats(StatsSource& key, SystemSampler& sampler) : key_(key), sampler_(sampler) {}
  bool Open() override;
  bool Read(const char* name, int32_t& value) override;
  void Close() override;
  bool MemoryStatus(int32_t& totalPhysical, int32_t& memoryLoad) override {
    return key_.MemoryStatus(totalPhysical, memoryLoad);
  }
  bool UsingKey() const { return usingKey_; }
 private:
  StatsSource& key_;
  SystemSampler& sampler_;
  FallbackFigures fallback_;
  bool usingKey_ = false;
  bool keyless_ = false;
};

}  // namespace sysv
