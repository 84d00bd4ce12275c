// frmMain, the multimedia report, without its window: the device list, the report text of the
// device chosen and the timer limits.
#pragma once

#include <string>
#include <vector>

#include "reports/mm_capabilities.h"

namespace sysv {

extern const char* const kMmCaption;        // "Multimedia capabilities"
extern const char* const kMmPrompt;         // the line above the list
extern const char* const kTimerLimits;      // "Timer limits in milliseconds:"
extern const char* const kInvalidUnit;      // the message for an out-of-range unit
extern const char* const kInvalidType;      // the message for an unknown kind
extern const char* const kNoMmDevices;      // the report when there is no device at all

struct MmEntry {
  std::string text;  // "Wave output unit 0"
  int kind = 0;
  int unit = 0;
};
// One entry per device, kind by kind (mixer, wave input, wave output, MIDI input, MIDI output,
// auxiliary), units in order.
std::vector<MmEntry> DeviceEntries(const clsMMCapabilities& caps);
// The report of the device last read, by its kind: label, tab, value; lines joined by CR LF.
std::string DeviceReport(const clsMMCapabilities& caps, int kind);
// The report of a device the system could not read.
std::string QueryFailedReport(const std::string& device, uint32_t error);
std::string TimerMinText(const clsMMCapabilities& caps);  // "Min: 1"
std::string TimerMaxText(const clsMMCapabilities& caps);  // "Max: 1000000"

// What the report does to its window.
class MmView {
 public:
  virtual ~MmView() = default;
  virtual void SetTimerTexts(const std::string& min, const std::string& max) = 0;
  virtual void AddDevice(const std::string& text) = 0;
  // Selects the entry; the window then runs DeviceChosen for it as for a user's choice.
  virtual void SelectDevice(int index) = 0;
  virtual void SetReport(const std::string& text) = 0;
  virtual void Message(const std::string& text) = 0;  // exclamation icon, OK, the program's title
};

class MultimediaReport {
 public:
  MultimediaReport(MmApi& api, MmView& view) : caps_(api), view_(view) {}
  // Reads the devices, lists them and shows the first one (or says there is none).
  void Load();
  // The user (or Load) chose entry `index`.
  void DeviceChosen(int index);

  const std::vector<MmEntry>& Entries() const { return entries_; }
  const clsMMCapabilities& Caps() const { return caps_; }

 private:
  clsMMCapabilities caps_;
  MmView& view_;
  std::vector<MmEntry> entries_;
};

}  // namespace sysv
