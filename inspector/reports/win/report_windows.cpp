#include "report_windows.h"

#include "about_box.h"

namespace sysv {

void ReportWindows::ShowAbout() {
  AboutBox box;
  box.ShowModal();
}

}  // namespace sysv
