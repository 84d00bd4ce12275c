/*
 * Sorts report entries for a menu by one chosen integer member, ties broken by id, and strips
 * access-key ampersands from captions.
 */
#include "monitor/sysvane_host.h"

#include <algorithm>
#include <tuple>

namespace sysv {

std::vector<ReportItem> InMenuOrder(std::vector<ReportItem> reports, int ReportItem::*place) {
  std::sort(reports.begin(), reports.end(), [place](const ReportItem& a, const ReportItem& b) {
    return std::tie(a.*place, a.id) < std::tie(b.*place, b.id);
  });
  return reports;
}

std::string WithoutAccessKey(const std::string& caption) {
  std::string shown;
  for (size_t i = 0; i < caption.size(); ++i) {
    // An '&' is dropped and the character after it kept, so "&&" shows one '&'; a trailing '&'
    // stays.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

}  // namespace sysv
