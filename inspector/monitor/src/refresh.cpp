/*
 * Runs one refresh pass: it reads the fourteen statistics in kSteps order, sends each to its
 * display or bar, and after Close fills display 0 and bar 3 from the memory status. ChangedOnly
 * sits between a pass and the real displays. For each index it keeps the latest figure and the one
 * last drawn, and it forwards only the ones that differ.
 */
#include "monitor/refresh.h"

#include "monitor/figures.h"

namespace sysv {

namespace {
enum Target { kDisplay, kBar, kDefective };
struct Step {
  const char* name;
  Target target;
  int index;           // display or bar
  bool zeroShowsZero;  // an empty text shows "0"
};
// The reading order of a pass and where each figure goes.
const Step kSteps[kStatCount] = {
    {"VMM\\cpgFree", kDisplay, 1, false},
    {"KERNEL\\CPUUsage", kBar, 0, false},
    {"Kernel\\Threads", kBar, 1, false},
    {"Kernel\\VMs", kBar, 2, false},
    {"VMM\\cpgDiskcacheMin", kDisplay, 3, false},
    {"VMM\\cpgDiskcacheMac", kDisplay, 4, false},
    {"VMM\\cpgCommit", kDisplay, 6, true},
    {"VMM\\cpgSwapFile", kDisplay, 8, false},
    {"VMM\\cpgSwapFileInUse", kDisplay, 7, false},
    {"VMM\\cpgDiskCache", kDisplay, 5, false},
    {"VMM\\cpgLocked", kDisplay, 2, false},
    {"VMM\\cpgSwapFileDefective", kDefective, 9, true},
    {"VMM\\cpgSwap", kDisplay, 10, false},
    {"VMM\\cpgOther", kDisplay, 11, false},
};
}  // namespace

// Built from kSteps, so these names always follow the order in which a pass reads them.
const char* const kStatNames[kStatCount] = {
    kSteps[0].name, kSteps[1].name, kSteps[2].name,  kSteps[3].name,  kSteps[4].name,
    kSteps[5].name, kSteps[6].name, kSteps[7].name,  kSteps[8].name,  kSteps[9].name,
    kSteps[10].name, kSteps[11].name, kSteps[12].name, kSteps[13].name,
};

PassResult RefreshPass(StatsSource& source, MonitorDisplays& out, const std::string& separator) {
  if (!source.Open()) return PassResult::NoStatistics;
  bool corrupt = false;
  for (const Step& s : kSteps) {
    int64_t value = 0;
    bool ok = source.Read(s.name, value);
    if (s.target == kBar) {
      if (ok)
        out.SetRate(s.index, BarPosition(s.index, value), BarPanelText(s.index, value));
      else
        out.SetRate(s.index, 0, kMissingPanel);
      continue;
    }
    std::string text = ok ? FormatFigure(value, separator) : kMissingDisplay;
    // FormatFigure returns an empty text for 0, so the commit and defect counts would show blank;
    // the other displays stay blank at zero.
    if (ok && text.empty() && s.zeroShowsZero) text = "0";
    out.SetDisplay(s.index, text);
    // The defect count is shown before corruption is flagged, and the remaining reads still run
    // before Corrupt is returned.
    if (s.target == kDefective && ok && SwapFileCorrupt(value)) corrupt = true;
  }
  source.Close();
  int64_t total = 0;
  int32_t load = 0;
  if (source.MemoryStatus(total, load)) {
    out.SetDisplay(0, FormatFigure(total, separator));
    out.SetRate(3, BarPosition(3, load), BarPanelText(3, load));
  } else {
    out.SetDisplay(0, kMissingDisplay);
    out.SetRate(3, 0, kMissingPanel);
  }
  return corrupt ? PassResult::Corrupt : PassResult::Done;
}

ChangedOnly::Slot& ChangedOnly::At(std::vector<Slot>& slots, int index) {
  // Slots are created on first use and start unset, so a display or bar needs no registration
  // before its first figure.
  if (size_t(index) >= slots.size()) slots.resize(size_t(index) + 1);
  return slots[size_t(index)];
}

void ChangedOnly::Pass(bool rate, int index) {
  Slot& s = At(rate ? rates_ : displays_, index);
  // Whole Figures are compared, so a bar is redrawn when either its position or its panel text
  // changes.
  if (held_ || !s.latest.set || s.latest == s.shown) return;
  s.shown = s.latest;
  if (rate) out_.SetRate(index, s.shown.position, s.shown.text);
  else out_.SetDisplay(index, s.shown.text);
}

void ChangedOnly::SetDisplay(int index, const std::string& text) {
  At(displays_, index).latest = {true, 0, text};
  Pass(false, index);
}

void ChangedOnly::SetRate(int bar, int position, const std::string& panelText) {
  At(rates_, bar).latest = {true, position, panelText};
  Pass(true, bar);
}

void ChangedOnly::Release() {
  held_ = false;
  // While held, only latest was updated, so each slot is drawn at most once here: a value that
  // changed several times is drawn once, and one that went back to the shown value is not drawn.
  for (size_t i = 0; i < displays_.size(); ++i) Pass(false, int(i));
  for (size_t i = 0; i < rates_.size(); ++i) Pass(true, int(i));
}

}  // namespace sysv
