// The program's host of the monitor and tray windows: the about box, and the reports of the
// report table. A report window is loaded when it is first opened, shown modelessly and brought to
// the front when it is open already; closed, it unloads, and the next opening loads it afresh.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "monitor/sysvane_host.h"
#include "report_table.h"

namespace sysv {

class ReportWindows : public SysvaneHost {
 public:
  ReportWindows();
  ~ReportWindows() override;

  // What the reports read: the system, unless a test gives its own (Sources().Use<DriveApi>(...)).
  ReportSources& Sources() { return sources_; }

  void ShowAbout() override;  // modal
  // The rows of the report table.
  std::vector<ReportItem> Reports() const override;
  void OpenReport(const std::string& id) override;

  // The window of that report last opened (nullptr before the first opening).
  tk::Form* Opened(const std::string& id) const;
  template <class Window>
  Window* Opened(const std::string& id) const { return dynamic_cast<Window*>(Opened(id)); }

 private:
  ReportSources sources_;
  std::map<std::string, std::unique_ptr<tk::Form>> windows_;
};

}  // namespace sysv
