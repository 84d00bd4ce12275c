// Fakes for the monitor's window-free logic: a statistics source from a table, displays that keep
// what they were given, a host that records what the mode logic asks of the windows and one that
// records which of the program's windows the monitor and tray asked for.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "monitor/modes.h"
#include "monitor/refresh.h"
#include "monitor/sysvane_host.h"

namespace sysv::fake {

struct Stats : StatsSource {
  bool opens = true;
  std::map<std::string, int64_t> values;
  bool memoryOk = true;
  int64_t totalPhysical = 16777216;
  int32_t memoryLoad = 42;
  int opened = 0, closed = 0;
  std::vector<std::string> reads;
  std::function<void(int openNumber)> onOpen;  // runs at the start of each pass
  bool Open() override {
    ++opened;
    if (onOpen) onOpen(opened);
    return opens;
  }
  bool Read(const char* name, int64_t& value) override {
    reads.push_back(name);
    auto it = values.find(name);
    if (it == values.end()) return false;
    value = it->second;
    return true;
  }
  void Close() override { ++closed; }
  bool MemoryStatus(int64_t& total, int32_t& load) override {
    if (!memoryOk) return false;
    total = totalPhysical;
    load = memoryLoad;
    return true;
  }
  // Every statistic present, each with its own value (index + 1) * 1000 + 7.
  void FillAll();
};

struct Displays : MonitorDisplays {
  std::map<int, std::string> lcd;
  std::map<int, int> bar;
  std::map<int, std::string> panel;
  int writes = 0;
  void SetDisplay(int index, const std::string& text) override { lcd[index] = text; ++writes; }
  void SetRate(int b, int position, const std::string& text) override {
    bar[b] = position;
    panel[b] = text;
    ++writes;
  }
};

struct Host : MonitorHost {
  bool timer = true, shown = true, awakeEnabled = false, marksHigh = false;
  bool trayOk = true;
  int icon = 1;
  std::string tip = "Sysvane";
  int resumes = 0;
  std::vector<std::string> log;
  // Runs inside each yield (a menu command chosen while the loop runs); returns false to end.
  std::function<bool(int yieldNumber)> onYield;
  int yields = 0;
  void SetTimer(bool on) override { timer = on; log.push_back(on ? "timer on" : "timer off"); }
  bool SetTrayIcon(int image, const std::string& t) override {
    log.push_back("icon " + std::to_string(image) + " " + t);
    if (!trayOk) return false;
    icon = image;
    tip = t;
    return true;
  }
  void ShowMonitor(bool v) override { shown = v; log.push_back(v ? "show" : "hide"); }
  void EnableAwake() override { awakeEnabled = true; }
  void SetMarks(bool high) override { marksHigh = high; }
  bool YieldToQueue() override {
    ++yields;
    return onYield ? onYield(yields) : true;
  }
  void PostResume() override { ++resumes; log.push_back("post resume"); }
};

// The program's host of the windows: a table of reports (Sysvane's three, listed in neither
// menu's order) and which window it was asked to open, a report by its id.
struct Windows : SysvaneHost {
  std::vector<ReportItem> reports = {{"screen/printer", "&Screen/Printer", 2, 1},
                                     {"disk", "&Disk Info", 0, 2},
                                     {"multimedia", "&Multimedia", 1, 0}};
  std::vector<std::string> opened;
  void ShowAbout() override { opened.push_back("about"); }
  std::vector<ReportItem> Reports() const override { return reports; }
  void OpenReport(const std::string& id) override { opened.push_back(id); }
};

inline void Stats::FillAll() {
  for (int i = 0; i < kStatCount; ++i) values[kStatNames[i]] = (i + 1) * 1000 + 7;
  values["VMM\\cpgSwapFileDefective"] = 0;
  values["KERNEL\\CPUUsage"] = 37;
  values["Kernel\\Threads"] = 45;
  values["Kernel\\VMs"] = 2;
}

}  // namespace sysv::fake
