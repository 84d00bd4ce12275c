#include "report_windows.h"

#include "about_box.h"

namespace sysv {

ReportWindows::ReportWindows() = default;
ReportWindows::~ReportWindows() = default;

void ReportWindows::ShowAbout() {
  frmDlgInfo box;
  box.ShowModal();
}

std::vector<ReportItem> ReportWindows::Reports() const {
  std::vector<ReportItem> items;
  for (const ReportRow& row : ReportTable()) items.push_back(row.item);
  return items;
}

void ReportWindows::OpenReport(const std::string& id) {
  for (const ReportRow& row : ReportTable()) {
    if (row.item.id != id) continue;
    // Loaded on its first opening and after it was closed; shown, or brought to the front.
    std::unique_ptr<tk::Form>& window = windows_[id];
    if (!window || window->Destroyed()) window = row.open(sources_);
    window->Show();
    return;
  }
}

tk::Form* ReportWindows::Opened(const std::string& id) const {
  auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : it->second.get();
}

}  // namespace sysv
