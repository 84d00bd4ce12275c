/*
 * Builds one menu item per report in the host's table, ordered by the tray or monitor place field,
 * and keeps each item with its report id so it can be looked up by id.
 */
#include "report_menu.h"

namespace sysv {

ReportMenuItems::ReportMenuItems(tk::MenuItem& parent, SysvaneHost& host, Menu menu) {
  const bool tray = menu == Menu::Tray;
  for (const ReportItem& r : InMenuOrder(host.Reports(), tray ? &ReportItem::trayPlace : &ReportItem::monitorPlace)) {
    auto item = std::make_unique<tk::MenuItem>(parent, tray ? WithoutAccessKey(r.caption) : r.caption);
    // The lambda copies the id, so the click stays valid after the loop; host is held by reference
    // and must outlive the items.
    item->OnClick = [&host, id = r.id] { host.OpenReport(id); };
    entries_.push_back({r.id, std::move(item)});
  }
}

std::vector<tk::MenuItem*> ReportMenuItems::Items() const {
  std::vector<tk::MenuItem*> items;
  for (const Entry& e : entries_) items.push_back(e.item.get());
  return items;
}

tk::MenuItem* ReportMenuItems::Item(const std::string& id) const {
  for (const Entry& e : entries_)
    if (e.id == id) return e.item.get();
  return nullptr;
}

}  // namespace sysv
