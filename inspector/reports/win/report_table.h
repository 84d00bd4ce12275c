// Sysvane's reports, one row each: its item in the monitor's and the tray's menus, its help topic
// and how its window is made. A report's own window file adds its row when the program starts, so
// a new report is its own files and is listed nowhere else; the program's host (report_windows.h)
// gives the rows to the menus and opens the windows by them.
#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "monitor/sysvane_host.h"
#include "toolkit/toolkit.h"

namespace sysv {

// What the report windows read: one source of each kind (DriveApi, MmApi, CapsSource, ...), the
// system's unless a test gives its own.
class ReportSources {
  template <class T> struct Exactly { using type = T; };

 public:
  // The source of kind Api is source from now on (tests); the caller keeps it alive as long as
  // the windows. The kind is named, never deduced: Use<DriveApi>(fakeDrives).
  template <class Api>
  void Use(typename Exactly<Api>::type& source) { given_[typeid(Api)] = &source; }
  // The source of kind Api: the one given, else the system's (a System, made at its first use and
  // kept for the next windows).
  template <class Api, class System>
  Api& Get() {
    auto given = given_.find(typeid(Api));
    if (given != given_.end()) return *static_cast<Api*>(given->second);
    std::shared_ptr<void>& own = own_[typeid(Api)];
    if (!own) own = std::make_shared<System>();
    return *static_cast<System*>(own.get());
  }

 private:
  std::map<std::type_index, void*> given_;
  std::map<std::type_index, std::shared_ptr<void>> own_;
};

struct ReportRow {
  ReportItem item;      // its id, its menu caption and its places in the two menus
  int helpContext = 0;  // its topic in the help files (help_topics/sysvane.h); 0: it has none
  std::unique_ptr<tk::Form> (*open)(ReportSources& sources) = nullptr;  // makes its window
};

// Adds a report's row and gives it back: a report's window file keeps it as its form's static
// `Row`, which adds it before the program's first line runs.
ReportRow AddReport(ReportRow row);
// Every report added, in the order added (which differs from build to build: the menus order
// the reports by their places).
const std::vector<ReportRow>& ReportTable();

// The opener of a report whose window reads one source: a Window over the source of kind Api,
// whose system's source is a System.
template <class Window, class Api, class System>
std::unique_ptr<tk::Form> OpenOn(ReportSources& sources) {
  return std::make_unique<Window>(sources.Get<Api, System>());
}

}  // namespace sysv
