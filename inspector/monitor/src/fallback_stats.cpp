#include "monitor/fallback_stats.h"

#include <algorithm>
#include <limits>

namespace sysv {

namespace {
// A count of the system's as a figure (figures are signed 64-bit).
int64_t Figure(uint64_t v) {
  return v > uint64_t(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max() : int64_t(v);
}
}  // namespace

int32_t UsageWindow::Add(uint32_t clockMs, uint64_t idle, uint64_t kernelAndUser) {
  const Reading now{clockMs, idle, kernelAndUser};
  auto age = [clockMs](const Reading& r) { return uint32_t(clockMs - r.clock); };  // the clock wraps
  // Where the window starts: the pass before when it came about a period ago, otherwise the
  // newest kept reading at least a period old.
  bool found = false;
  Reading start{};
  if (havePrevious_ && age(previous_) >= kPeriodMs - kTickSlackMs) {
    start = previous_;
    found = true;
  } else {
    for (size_t i = kept_.size(); i-- > 0;) {
      if (age(kept_[i]) < kPeriodMs) continue;
      start = kept_[i];
      found = true;
      kept_.erase(kept_.begin(), kept_.begin() + std::ptrdiff_t(i));  // older ones are never needed again
      break;
    }
  }
  if (found) {
    if (now.total < start.total || now.idle < start.idle) {
      kept_.clear();  // the system's counts started again: so does the window
    } else {
      const uint64_t total = now.total - start.total, idleTime = now.idle - start.idle;
      if (total > 0 && idleTime <= total) {
        shown_ = int32_t((100 * (total - idleTime) + total / 2) / total);
        lastWindow_ = age(start);
      }
    }
  }
  if (kept_.empty() || age(kept_.back()) >= kKeepStepMs) kept_.push_back(now);
  previous_ = now;
  havePrevious_ = true;
  return shown_;
}

void PerformancePart::Fill(SystemSample& s, uint32_t clockMs, const std::function<void(SystemSample&)>& take) {
  if (!taken_ || uint32_t(clockMs - last_) >= kPeriodMs - UsageWindow::kTickSlackMs) {  // the clock wraps
    kept_ = SystemSample{};
    take(kept_);
    taken_ = true;
    last_ = clockMs;
  }
  static_cast<PerformanceFigures&>(s) = kept_;
}

bool FallbackFigures::Update(const SystemSample& s) {
  values_.clear();
  if (s.haveTimes) values_["KERNEL\\CPUUsage"] = usage_.Add(s.clockMs, s.idle, s.kernel + s.user);
  if (s.haveThreads) values_["Kernel\\Threads"] = std::max<int64_t>(0, s.threads);
  if (s.havePages) {
    uint64_t inUse = s.physicalTotal > s.physicalAvailable ? s.physicalTotal - s.physicalAvailable : 0;
    uint64_t swapFile = s.commitLimit > s.physicalTotal ? s.commitLimit - s.physicalTotal : 0;
    uint64_t swapInUse = s.commitTotal > inUse ? s.commitTotal - inUse : 0;
    // Pages that never go to the swap file: the file cache (kept by its files) and the locked pool.
    uint64_t other = std::min(inUse, s.systemCache + s.kernelNonpaged);
    values_["VMM\\cpgFree"] = Figure(s.physicalAvailable);
    values_["VMM\\cpgCommit"] = Figure(s.commitTotal);
    values_["VMM\\cpgSwapFile"] = Figure(swapFile);
    values_["VMM\\cpgSwapFileInUse"] = Figure(std::min(swapInUse, swapFile));
    values_["VMM\\cpgDiskCache"] = Figure(s.systemCache);
    values_["VMM\\cpgLocked"] = Figure(s.kernelNonpaged);
    values_["VMM\\cpgSwapFileDefective"] = 0;  // these systems report no defective swap pages
    values_["VMM\\cpgSwap"] = Figure(inUse - other);
    values_["VMM\\cpgOther"] = Figure(other);
  }
  if (s.haveCacheLimits) {
    values_["VMM\\cpgDiskcacheMin"] = Figure(s.cacheMin);
    values_["VMM\\cpgDiskcacheMac"] = Figure(s.cacheMax);
  }
  return !values_.empty();
}

bool FallbackFigures::Get(const std::string& name, int64_t& value) const {
  auto it = values_.find(name);
  if (it == values_.end()) return false;
  value = it->second;
  return true;
}

bool LayeredStats::Open() {
  usingKey_ = false;
  if (!keyless_ && key_.Open()) {
    int64_t probe = 0;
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

bool LayeredStats::Read(const char* name, int64_t& value) {
  if (usingKey_) return key_.Read(name, value);
  return fallback_.Get(name, value);
}

void LayeredStats::Close() {
  if (usingKey_) key_.Close();
  usingKey_ = false;
}

}  // namespace sysv
