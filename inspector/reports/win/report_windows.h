// The program's host of the monitor and tray windows: the about box, and the disk, multimedia and
// screen/printer reports, which are not part of the program yet (their menu items open nothing).
#pragma once

#include "monitor/sysvane_host.h"

namespace sysv {

class ReportWindows : public SysvaneHost {
 public:
  void ShowAbout() override;  // modal
  void ShowDiskInfo() override {}
  void ShowMultimedia() override {}
  void ShowScreenPrinter() override {}
};

}  // namespace sysv
