// The refresh pass: statistics from a source into the monitor's displays, bars and value panels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sysv {

// Where a pass takes its figures from. Open() is called before the reads and Close() after them
// when Open() succeeded.
class StatsSource {
 public:
  virtual ~StatsSource() = default;
  // False when no statistic can be read now (the pass then changes nothing).
  virtual bool Open() = 0;
  // One statistic by its value name ("VMM\\cpgFree"); false when it cannot be read. The figures
  // are 64-bit: a source whose statistics are 4-byte values gives them as signed 32-bit numbers.
  virtual bool Read(const char* name, int64_t& value) = 0;
  virtual void Close() = 0;
  // Total physical memory in bytes (all of it, also beyond 4 GB) and the memory load in per cent;
  // false when unknown.
  virtual bool MemoryStatus(int64_t& totalPhysical, int32_t& memoryLoad) = 0;
};

// What a pass writes to: the twelve seven-segment displays and the four rates.
class MonitorDisplays {
 public:
  virtual ~MonitorDisplays() = default;
  virtual void SetDisplay(int index, const std::string& text) = 0;
  // The bar's position and the text of its value panel.
  virtual void SetRate(int bar, int position, const std::string& panelText) = 0;
};

// Passes on to the displays only what differs from what they show: a display, bar or panel whose
// figure has not changed since it was last drawn is not drawn again. The first figure of each is
// always passed on. While held (the window hidden or minimised, where nothing is seen) nothing is
// passed on and the figures are only kept; Release passes on those that differ from what the
// displays show, so that a window shown again shows the present figures, each drawn once.
class ChangedOnly : public MonitorDisplays {
 public:
  explicit ChangedOnly(MonitorDisplays& out) : out_(out) {}
  void SetDisplay(int index, const std::string& text) override;
  void SetRate(int bar, int position, const std::string& panelText) override;
  void Hold() { held_ = true; }
  void Release();
  bool Held() const { return held_; }

 private:
  struct Figure {
    bool set = false;
    int position = 0;
    std::string text;
    bool operator==(const Figure& o) const { return set == o.set && position == o.position && text == o.text; }
  };
  struct Slot { Figure latest, shown; };
  static Slot& At(std::vector<Slot>& slots, int index);
  // The one rule: a figure is drawn when it differs from what its display shows.
  void Pass(bool rate, int index);
  MonitorDisplays& out_;
  std::vector<Slot> displays_, rates_;
  bool held_ = false;
};

enum class PassResult { NoStatistics, Done, Corrupt };

// One pass in the fixed order of reads. Every figure is shown as soon as it is read; a figure that
// cannot be read shows as missing. Corrupt: the swap-file defect count is not zero (its display
// already shows it); the caller stops the refresh and tells the user.
PassResult RefreshPass(StatsSource& source, MonitorDisplays& out, const std::string& separator = ",");

// The value names of the statistics, in the order a pass reads them.
constexpr int kStatCount = 14;
extern const char* const kStatNames[kStatCount];

}  // namespace sysv
