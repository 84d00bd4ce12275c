// The program's host of the monitor and tray windows: the about box, and the disk, multimedia and
// screen/printer reports. A report window is loaded when it is first opened, shown modelessly and
// brought to the front when it is open already; closed, it unloads, and the next opening loads it
// afresh.
#pragma once

#include <memory>

#include "disk_form.h"
#include "mm_form.h"
#include "monitor/sysvane_host.h"
#include "snp_form.h"
#include "reports/system_queries.h"

namespace sysv {

class ReportWindows : public SysvaneHost {
 public:
  // The reports read the system.
  ReportWindows();
  // The reports read the given drives, devices and device contexts (tests).
  ReportWindows(DriveApi& drives, MmApi& multimedia, CapsSource& devices);
  ~ReportWindows() override;

  void ShowAbout() override;  // modal
  void ShowDiskInfo() override;
  void ShowMultimedia() override;
  void ShowScreenPrinter() override;

  // The windows last opened (nullptr before the first opening).
  DiskForm* Disk() const { return disk_.get(); }
  MmForm* Multimedia() const { return multimedia_.get(); }
  SnpForm* ScreenPrinter() const { return screenPrinter_.get(); }

 private:
  std::unique_ptr<SystemDrives> systemDrives_;
  std::unique_ptr<SystemMultimedia> systemMultimedia_;
  std::unique_ptr<SystemDeviceCaps> systemDevices_;
  DriveApi& drives_;
  MmApi& multimediaApi_;
  CapsSource& devices_;
  std::unique_ptr<DiskForm> disk_;
  std::unique_ptr<MmForm> multimedia_;
  std::unique_ptr<SnpForm> screenPrinter_;
};

}  // namespace sysv
