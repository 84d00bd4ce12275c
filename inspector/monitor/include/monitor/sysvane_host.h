// What Sysvane's monitor and tray windows ask of the program around them: the windows that other
// parts of the program bring. The program passes one host to both windows when it makes them, so
// that the monitor does not depend on the windows it opens; the reports plug in here as rows of
// the host's table, and both windows build their report items from it.
#pragma once

#include <string>
#include <vector>

namespace sysv {

// One report as the menus show it.
struct ReportItem {
  std::string id;       // the name the host opens it by
  std::string caption;  // the monitor's item ("&Disk Info"); the tray shows it without its access key
  int monitorPlace = 0;  // its place among the reports in the monitor's menu bar (smaller first)
  int trayPlace = 0;     // its place among the reports in the tray's menu
};

class SysvaneHost {
 public:
  virtual ~SysvaneHost() = default;
  virtual void ShowAbout() = 0;  // "&About this program"
  // The reports, each once, in no particular order.
  virtual std::vector<ReportItem> Reports() const = 0;
  // Opens the report of that id; an id of no report opens nothing.
  virtual void OpenReport(const std::string& id) = 0;
};

// The reports in the order of the given place (&ReportItem::monitorPlace or ::trayPlace); reports
// of one place keep their id's order, so the order never hangs on the order of the table.
std::vector<ReportItem> InMenuOrder(std::vector<ReportItem> reports, int ReportItem::*place);
// A caption as a menu without access keys shows it: "&Disk Info" -> "Disk Info", "&&" -> "&".
std::string WithoutAccessKey(const std::string& caption);

}  // namespace sysv
