#include "report_windows.h"

#include "about_box.h"

namespace sysv {

void ReportWindows::ShowAbout() {
  frmDlgInfo box;
  box.ShowModal();
}

}  // namespace sysv
