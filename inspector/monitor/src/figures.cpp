/*
 * Turns raw statistics into what the monitor shows: grouped figure texts, bar positions clamped to
 * each bar's range, panel texts, and panel texts for processor codes; it keeps no state.
 */
#include "monitor/figures.h"

#include <bitset>

namespace sysv {

const char* const kMissingDisplay = "---";
const char* const kMissingPanel = "--";

std::string FormatFigure(int64_t value, const std::string& separator) {
  if (value == 0) return std::string();
  const bool negative = value < 0;
  // The magnitude in unsigned arithmetic, so that the most negative figure has one too.
  const uint64_t magnitude = negative ? 0 - uint64_t(value) : uint64_t(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  int n = int(digits.size());
  for (int i = 0; i < n; ++i) {
    // A separator goes before each digit that starts a group of three counted from the right: for
    // 1234567 (n = 7) it falls before i = 1 and i = 4, giving 1,234,567.
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out += digits[size_t(i)];
  }
  return negative ? "-" + out : out;
}

bool SwapFileCorrupt(int64_t defectiveCount) { return defectiveCount != 0; }

int BarMaximum(int bar) { return bar == 1 ? 60 : 100; }

int BarPosition(int bar, int64_t value) {
  // A value above the maximum pins to it: 75 threads on bar 1 gives position 60, while
  // BarPanelText still shows 75.
  if (value < 0) return 0;
  int max = BarMaximum(bar);
  return value > max ? max : int(value);
}

std::string BarPanelText(int bar, int64_t value) {
  std::string s = std::to_string(value);
  if (bar == 0 || bar == 3) s += "%";
  return s;
}

std::string ArchitectureText(unsigned code) {
  switch (code) {
    case 0: return "Intel Microprocessor";
    case 1: return "MIPS Microprocessor";
    case 2: return "ALPHA Microprocessor";
    case 3: return "PowerPC Microprocessor";
    case 0xFFFF: return "Unknown Microprocessor";
    default: return std::string();
  }
}

std::string ProcessorTypeText(unsigned long type) {
  switch (type) {
    case 386: return "386 Processor";
    case 486: return "486 Processor";
    case 586: return "Genuine Pentium Processor";
    case 4000: return "MIPS R4000 Processor";
    case 21064: return "ALPHA 21064 Processor";
    default: return std::string();
  }
}

// Integer division truncates, so 1536 bytes shows as 1 KB.
std::string PageSizeText(unsigned long bytes) { return std::to_string(bytes / 1024) + " KB"; }

int ActiveProcessorCount(uint64_t mask) { return int(std::bitset<64>(mask).count()); }

}  // namespace sysv
