// The monitor's figures where the dynamic statistics key has no values (the NT family, Wine):
// the same figures computed from the system's present interfaces.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "monitor/refresh.h"

namespace sysv {

// One reading of the present interfaces. Page counts are in pages of the system's page size.
// The figures of the system's performance information (PerformancePart takes them).
struct PerformanceFigures {
  bool haveThreads = false;      // threads of all processes
  int64_t threads = 0;
  bool havePages = false;        // memory and performance information
  uint64_t commitTotal = 0, commitLimit = 0, physicalTotal = 0, physicalAvailable = 0,
           systemCache = 0, kernelNonpaged = 0;
  bool haveCacheLimits = false;  // the file cache's least and greatest size, in pages
  uint64_t cacheMin = 0, cacheMax = 0;
};
struct SystemSample : PerformanceFigures {
  bool haveTimes = false;        // system times: idle, kernel (idle included) and user, any unit
  uint64_t idle = 0, kernel = 0, user = 0;
  uint32_t clockMs = 0;          // the system's millisecond clock when the times were read
};

class SystemSampler {
 public:
  virtual ~SystemSampler() = default;
  virtual void Sample(SystemSample& s) = 0;
};

// Processor usage in per cent over a window of at least the regular refresh period, however often
// it is asked: the system counts its times in ticks of 10 to 16 ms, so the usage of the last
// millisecond is 0 or 100. A pass that comes about one period after the one before it (the
// regular timer, whose ticks come a little early or late) measures from that pass; faster passes
// (high performance) measure from the latest reading at least a period old. Until a window is
// complete the figure shown before stays.
class UsageWindow {
 public:
  static constexpr uint32_t kPeriodMs = 250;   // the regular timer's period
  static constexpr uint32_t kTickSlackMs = 50; // how early a regular tick may come
  static constexpr uint32_t kKeepStepMs = 16;  // readings kept for the window: one per 16 ms

  // A reading of the system times (busy = kernel + user, idle included in kernel) at clockMs;
  // returns the usage to show.
  int32_t Add(uint32_t clockMs, uint64_t idle, uint64_t kernelAndUser);
  // The length of the window the last figure was measured over, in ms (0: none yet).
  uint32_t LastWindowMs() const { return lastWindow_; }

 private:
  struct Reading { uint32_t clock; uint64_t idle, total; };
  std::deque<Reading> kept_;  // oldest first, at least kKeepStepMs apart
  bool havePrevious_ = false;
  Reading previous_{};
  int32_t shown_ = 0;
  uint32_t lastWindow_ = 0;
};

// The part of a reading that is costly to take: the performance information (the memory pages,
// the file cache's limits and the thread count, which the system finds by walking every process;
// under Wine a listing of all processes by its server). It is taken at most once a second, the
// passes between (the regular timer's, four a second, or faster ones) giving the figures of the
// last taking; a tick that comes a little early still takes it.
class PerformancePart {
 public:
  static constexpr uint32_t kPeriodMs = 1000;
  // Fills the part's figures of s (threads, pages and cache limits) at clockMs: taken anew by
  // take when due, otherwise those of the last taking.
  void Fill(SystemSample& s, uint32_t clockMs, const std::function<void(SystemSample&)>& take);
 private:
  bool taken_ = false;
  uint32_t last_ = 0;
  SystemSample kept_;
};

// The fourteen statistics from successive samples (processor usage needs the times of earlier ones).
class FallbackFigures {
 public:
  // Takes a new sample; false when it holds nothing at all.
  bool Update(const SystemSample& s);
  // A statistic by its value name; false for one this system cannot give ("Kernel\\VMs": there are
  // no virtual DOS machines on these systems).
  bool Get(const std::string& name, int64_t& value) const;
 private:
  std::map<std::string, int64_t> values_;
  UsageWindow usage_;
};

// The statistics key when it has values, otherwise the fallback figures; Open() fails only when
// neither gives anything. Once the key has given nothing, only the fallback is asked.
class LayeredStats : public StatsSource {
 public:
  LayeredStats(StatsSource& key, SystemSampler& sampler) : key_(key), sampler_(sampler) {}
  bool Open() override;
  bool Read(const char* name, int64_t& value) override;
  void Close() override;
  bool MemoryStatus(int64_t& totalPhysical, int32_t& memoryLoad) override {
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
