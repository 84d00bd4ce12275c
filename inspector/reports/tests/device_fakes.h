// Fakes for the disk, multimedia and drawing-capability reports: the system's answers from tables,
// and views that keep what the reports show and choose entries as the window's lists do (a choice
// made by code runs the list's click at once).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "reports/disk_report.h"
#include "reports/gdi_reports.h"
#include "reports/mm_report.h"

namespace sysv::fake {

// ---- Drives ------------------------------------------------------------------------------------
struct Drive {
  std::string root;  // as the system lists it
  unsigned type = kDriveFixed;
  std::string networkName;  // empty: the name cannot be obtained
  DiskSpace space;
  uint32_t error = 0;       // not 0: the drive cannot be read
};

// A drive of `bytes` with 4096-byte clusters, `freeBytes` free, as the 64-bit query reports it.
inline DiskSpace Space(uint64_t bytes, uint64_t freeBytes, bool haveBytes = true) {
  DiskSpace s;
  s.sectorsPerCluster = 8;
  s.bytesPerSector = 512;
  // Eight 512-byte sectors make a 4096-byte cluster, so 10 GB gives 2621440 clusters. Counts above
  // 32 bits are cut as the 32-bit query would cut them.
  s.totalClusters = uint32_t(bytes / 4096);
  s.freeClusters = uint32_t(freeBytes / 4096);
  s.haveBytes = haveBytes;
  s.totalBytes = bytes;
  s.freeBytes = freeBytes;
  return s;
}

struct Drives : DriveApi {
  std::vector<Drive> drives;
  std::string windowsDirectory = "C:\\WINDOWS";
  std::vector<std::string> queried;  // roots asked for their space
  const Drive* Find(const std::string& root) const {
    for (const Drive& d : drives)
      if (d.root.size() >= 2 && root.size() >= 2 && std::toupper(d.root[0]) == root[0] && root[1] == ':') return &d;
    return nullptr;
  }
  std::string LogicalDriveStrings() override {
    std::string s;
    // Each root ends with a NUL, as in the system's list.
    for (const Drive& d : drives) s += d.root + '\0';
    return s;
  }
  unsigned DriveType(const std::string& root) override {
    const Drive* d = Find(root);
    // A letter not in the table has no root directory.
    return d ? d->type : kDriveNoRootDir;
  }
  bool NetworkName(const std::string& drive, std::string& name) override {
    EXPECT_EQ(drive.size(), 2u) << "the drive letter and colon";
    const Drive* d = Find(drive);
    if (!d || d->networkName.empty()) return false;
    name = d->networkName;
    return true;
  }
  std::string WindowsDirectory() override { return windowsDirectory; }
  bool FreeSpace(const std::string& root, DiskSpace& space, uint32_t& error) override {
    EXPECT_FALSE(root.empty()) << "an empty path is never queried";
    queried.push_back(root);
    const Drive* d = Find(root);
    if (!d || d->error) {
      // A letter not in the table fails with error 3.
      error = d ? d->error : 3;
      return false;
    }
    space = d->space;
    return true;
  }
  std::map<uint32_t, std::string> systemTexts;  // the system's descriptions of error numbers
  std::string ErrorText(uint32_t error) override {
    auto it = systemTexts.find(error);
    // An error with no entry gets an empty text, as a failed system lookup would.
    return it == systemTexts.end() ? std::string() : it->second;
  }
};

struct DiskWindow : DiskView {
  std::vector<std::string> entries;
  int selected = -1;
  std::string caption;
  std::array<std::string, 6> figures;
  int figureWrites = 0;
  std::vector<std::string> messages;
  std::vector<MessageKind> messageKinds;
  void AddDrive(const std::string& text) override { entries.push_back(text); }
  void SelectDrive(int index) override { selected = index; }
  void SetCaption(const std::string& c) override { caption = c; }
  void ShowFigures(const std::array<std::string, 6>& t) override {
    figures = t;
    // The count lets tests see whether a failed choice rewrote the figures.
    ++figureWrites;
  }
  void Message(const std::string& text, MessageKind kind) override {
    messages.push_back(text);
    messageKinds.push_back(kind);
  }
};

// ---- Multimedia --------------------------------------------------------------------------------
inline MmCapsRecord Record(uint16_t mid, uint16_t pid, uint32_t version, const char* name) {
  MmCapsRecord r;
  r.mid = mid;
  r.pid = pid;
  r.driverVersion = version;
  // A name of 32 characters fills the field without a NUL.
  std::memcpy(r.name, name, std::min(std::strlen(name), sizeof r.name));
  return r;
}

struct Multimedia : MmApi {
  std::array<std::vector<MmCapsRecord>, kMmKinds> devices;
  std::map<std::pair<int, unsigned>, uint32_t> failures;  // kind, unit -> result code
  uint32_t timerMin = 1, timerMax = 1000000;
  int reads = 0;
  unsigned DeviceCount(int kind) override { return unsigned(devices[size_t(kind)].size()); }
  uint32_t TimerCaps(uint32_t& lo, uint32_t& hi) override {
    lo = timerMin;
    hi = timerMax;
    return 0;
  }
  uint32_t DeviceCaps(int kind, unsigned unit, MmCapsRecord& record) override {
    ++reads;
    auto f = failures.find({kind, unit});
    // A listed failure wins even for a unit that exists; a unit past the table gets the bad-device
    // code.
    if (f != failures.end()) return f->second;
    if (unit >= devices[size_t(kind)].size()) return kMmBadDeviceId;
    record = devices[size_t(kind)][unit];
    return 0;
  }
};

struct MmWindow : MmView {
  std::function<void(int)> click;  // the list's click: the report's DeviceChosen
  std::string timerMin, timerMax;
  std::vector<std::string> entries;
  int selected = -1;
  std::string report;
  int reportWrites = 0;
  std::vector<std::string> messages;
  void SetTimerTexts(const std::string& lo, const std::string& hi) override {
    timerMin = lo;
    timerMax = hi;
  }
  void AddDevice(const std::string& text) override { entries.push_back(text); }
  void SelectDevice(int index) override {
    selected = index;
    // As on the real list, selecting from code runs the click at once, so the report sees its own
    // selection.
    if (click) click(index);
  }
  void SetReport(const std::string& text) override {
    report = text;
    ++reportWrites;
  }
  void Message(const std::string& text) override { messages.push_back(text); }
};

// ---- Drawing capabilities --------------------------------------------------------------------
struct Device : DeviceCaps {
  std::map<int, int> values;  // missing indices read 0
  int* open = nullptr;
  // The shared counter rises here and falls in the destructor, so a test can check that every
  // context given out was released.
  Device(std::map<int, int> v, int* openCount) : values(std::move(v)), open(openCount) { ++*open; }
  ~Device() override { --*open; }
  int Caps(int index) override {
    auto it = values.find(index);
    return it == values.end() ? 0 : it->second;
  }
};

struct Devices : CapsSource {
  std::map<int, int> screen, printer;
  bool havePrinter = true;
  int open = 0;                 // contexts not given back yet
  std::vector<CapsDevice> opened;
  std::unique_ptr<DeviceCaps> Open(CapsDevice d) override {
    opened.push_back(d);
    // With no printer, Open returns null as the system source does when no default printer is set.
    if (d == kDefaultPrinter && !havePrinter) return nullptr;
    // The device gets its own copy of the values, so later changes to these maps do not reach a
    // device already open.
    return std::make_unique<Device>(d == kScreenDevice ? screen : printer, &open);
  }
};

struct CapsWindow : CapsView {
  std::function<void()> deviceClick, categoryClick;
  int device = -1, category = -1;
  std::vector<std::string> reports;  // every text written, in order
  std::vector<std::string> messages;
  int DeviceIndex() const override { return device; }
  int CategoryIndex() const override { return category; }
  void SelectDevice(int index) override {
    device = index;
    // Runs the click after the index is stored, so a report reading DeviceIndex during the click
    // sees the new value.
    if (deviceClick) deviceClick();
  }
  void SelectCategory(int index) override {
    category = index;
    if (categoryClick) categoryClick();
  }
  void SetReport(const std::string& text) override { reports.push_back(text); }
  void Message(const std::string& text) override { messages.push_back(text); }
};

}  // namespace sysv::fake
