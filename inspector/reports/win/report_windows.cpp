#include "report_windows.h"

#include "about_box.h"

namespace sysv {

namespace {
// Loads the window on its first opening and after it was closed; shows it, or brings it to the
// front when it is shown already.
template <class Window, class Source>
void Open(std::unique_ptr<Window>& window, Source& source) {
  if (!window || window->Destroyed()) window = std::make_unique<Window>(source);
  window->Show();
}
}  // namespace

ReportWindows::ReportWindows()
    : systemDrives_(std::make_unique<SystemDrives>()),
      systemMultimedia_(std::make_unique<SystemMultimedia>()),
      systemDevices_(std::make_unique<SystemDeviceCaps>()),
      drives_(*systemDrives_),
      multimediaApi_(*systemMultimedia_),
      devices_(*systemDevices_) {}

ReportWindows::ReportWindows(DriveApi& drives, MmApi& multimedia, CapsSource& devices)
    : drives_(drives), multimediaApi_(multimedia), devices_(devices) {}

ReportWindows::~ReportWindows() = default;

void ReportWindows::ShowAbout() {
  frmDlgInfo box;
  box.ShowModal();
}

void ReportWindows::ShowDiskInfo() { Open(disk_, drives_); }
void ReportWindows::ShowMultimedia() { Open(multimedia_, multimediaApi_); }
void ReportWindows::ShowScreenPrinter() { Open(screenPrinter_, devices_); }

}  // namespace sysv
