// Window-free pieces of the monitor: number formatting, the processor facts and the bar rules.
#pragma once

#include <cstdint>
#include <string>

namespace sysv {

// The "###,###,###" pattern: digits grouped by three with the given thousands separator, no
// leading zeros, a minus sign for a negative figure and an empty text for zero. Figures are 64-bit:
// the memory of today's machines in bytes does not fit the old interfaces' 32 bits.
std::string FormatFigure(int64_t value, const std::string& separator = ",");

// The text a display shows for a figure that could not be read.
extern const char* const kMissingDisplay;
// The text a value panel shows for a rate that could not be read.
extern const char* const kMissingPanel;

// A swap-file defect count other than zero (negative counts included) means corruption.
bool SwapFileCorrupt(int64_t defectiveCount);

// The four rates: 0 processor usage (per cent), 1 threads, 2 virtual machines, 3 memory load.
constexpr int kBarCount = 4;
int BarMaximum(int bar);                 // 100, 60, 100, 100
int BarPosition(int bar, int64_t value); // the value kept inside 0..maximum
// The value panel's text: the true value (also beyond the bar's range), "%" after the per cents.
std::string BarPanelText(int bar, int64_t value);

// Processor facts from the system information record. An empty text leaves the panel unchanged.
std::string ArchitectureText(unsigned code);
std::string ProcessorTypeText(unsigned long type);
std::string PageSizeText(unsigned long bytes);        // "4 KB" for 4096
int ActiveProcessorCount(uint64_t mask);              // bits set

}  // namespace sysv
