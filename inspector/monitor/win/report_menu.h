// The report items of the monitor's menu bar and of the tray's menu, made from the host's table
// where they stand among the window's other items: each report one item, in its place among the
// reports; choosing one opens its report through the host.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "monitor/sysvane_host.h"
#include "toolkit/toolkit.h"

namespace sysv {

class ReportMenuItems {
 public:
  enum class Menu { Monitor, Tray };
  // Appends the items to parent: the window declares this where the items stand among its own.
  ReportMenuItems(tk::MenuItem& parent, SysvaneHost& host, Menu menu);
  ReportMenuItems(const ReportMenuItems&) = delete;
  ReportMenuItems& operator=(const ReportMenuItems&) = delete;

  // The items in menu order.
  std::vector<tk::MenuItem*> Items() const;
  // The item of the report of that id; nullptr for none.
  tk::MenuItem* Item(const std::string& id) const;

 private:
  struct Entry {
    std::string id;
    std::unique_ptr<tk::MenuItem> item;
  };
  std::vector<Entry> entries_;
};

}  // namespace sysv
