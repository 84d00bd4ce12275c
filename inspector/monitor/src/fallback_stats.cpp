#include "monitor/fallback_stats.h"

#include <algorithm>
#include <limits>

namespace sysv {

namespace {
int32_t Clamp(int64_t v) {
  if (v < 0) return 0;
  return v > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : int32_t(v);
}
int32_t ClampU(uint64_t v) { return Clamp(v > uint64_t(INT64_MAX) ? INT64_MAX : int64_t(v)); }
}  // namespace

bool FallbackFigures::Update(const SystemSample& s) {
  values_.clear();
  if (s.haveTimes) {
    int32_t usage = 0;
    if (havePrevious_ && previous_.haveTimes) {
      uint64_t total = (s.kernel - previous_.kernel) + (s.user - previous_.user);
      uint64_t idle = s.idle - previous_.idle;
      if (total > 0 && idle <= total) usage = int32_t((100 * (total - idle) + total / 2) / total);
    }
    values_["KERNEL\\CPUUsage"] = usage;
  }
  if (s.haveThreads) values_["Kernel\\Threads"] = Clamp(s.threads);
  if (s.havePages) {
    uint64_t inUse = s.physicalTotal > s.physicalAvailable ? s.physicalTotal - s.physicalAvailable : 0;
    uint64_t swapFile = s.commitLimit > s.physicalTotal ? s.commitLimit - s.physicalTotal : 0;
    uint64_t swapInUse = s.commitTotal > inUse ? s.commitTotal - inUse : 0;
    // Pages that never go to the swap file: the file cache (kept by its files) and the locked pool.
    uint64_t other = std::min(inUse, s.systemCache + s.kernelNonpaged);
    values_["VMM\\cpgFree"] = ClampU(s.physicalAvailable);
    values_["VMM\\cpgCommit"] = ClampU(s.commitTotal);
    values_["VMM\\cpgSwapFile"] = ClampU(swapFile);
    values_["VMM\\cpgSwapFileInUse"] = ClampU(std::min(swapInUse, swapFile));
    values_["VMM\\cpgDiskCache"] = ClampU(s.systemCache);
    values_["VMM\\cpgLocked"] = ClampU(s.kernelNonpaged);
    values_["VMM\\cpgSwapFileDefective"] = 0;  // these systems report no defective swap pages
    values_["VMM\\cpgSwap"] = ClampU(inUse - other);
    values_["VMM\\cpgOther"] = ClampU(other);
  }
  if (s.haveCacheLimits) {
    values_["VMM\\cpgDiskcacheMin"] = ClampU(s.cacheMin);
    values_["VMM\\cpgDiskcacheMac"] = ClampU(s.cacheMax);
  }
  previous_ = s;
  havePrevious_ = true;
  return !values_.empty();
}

bool FallbackFigures::Get(const std::string& name, int32_t& value) const {
  auto it = values_.find(name);
  if (it == values_.end()) return false;
  value = it->second;
  return true;
}

bool LayeredStats::Open() {
  usingKey_ = false;
  if (!keyless_ && key_.Open()) {
    int32_t probe = 0;
    if (key_.Read("KERNEL\\CPUUsage", probe)) {
      usingKey_ = true;
      return true;
    }
    key_.Close();
  }
  // A system whose key gives no statistics does not start giving them: it is not asked again.
  keyless_ = true;
  SystemSample s;
  sampler_.Sample(s);
  return fallback_.Update(s);
}

bool LayeredStats::Read(const char* name, int32_t& value) {
  if (usingKey_) return key_.Read(name, value);
  return fallback_.Get(name, value);
}

void LayeredStats::Close() {
  if (usingKey_) key_.Close();
  usingKey_ = false;
}

}  // namespace sysv
