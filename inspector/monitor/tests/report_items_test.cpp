/*
 * Tests two report-menu helpers. InMenuOrder sorts a report table by a chosen place field, with
 * ids breaking ties, whatever order the table is given in. WithoutAccessKey removes the ampersand
 * access-key markers from a caption for the tray. Ids reduces each result to its ids, so every
 * expectation compares plain string lists.
 */
#include <gtest/gtest.h>

#include "monitor/sysvane_host.h"

using namespace sysv;

namespace {
std::vector<std::string> Ids(const std::vector<ReportItem>& items) {
  std::vector<std::string> ids;
  for (const ReportItem& r : items) ids.push_back(r.id);
  return ids;
}
}  // namespace

TEST(ReportItems, EachMenuOrdersTheReportsByItsOwnPlaceWhateverTheTablesOrder) {
  // The fields are id, caption, monitor place and tray place. Disk has monitor place 0, multimedia
  // 1 and screen/printer 2, which gives the first expected order. Their tray places 2, 0 and 1
  // give the second.
  const std::vector<ReportItem> table = {{"screen/printer", "&Screen/Printer", 2, 1},
                                         {"disk", "&Disk Info", 0, 2},
                                         {"multimedia", "&Multimedia", 1, 0}};
  std::vector<ReportItem> reversed(table.rbegin(), table.rend());
  for (const auto& t : {table, reversed}) {
    EXPECT_EQ(Ids(InMenuOrder(t, &ReportItem::monitorPlace)),
              (std::vector<std::string>{"disk", "multimedia", "screen/printer"}));
    EXPECT_EQ(Ids(InMenuOrder(t, &ReportItem::trayPlace)),
              (std::vector<std::string>{"multimedia", "screen/printer", "disk"}));
  }
  // Two reports given one place: by their ids, not by where the table lists them.
  std::vector<ReportItem> tie = {{"b", "B", 1, 1}, {"a", "A", 1, 1}, {"c", "C", 0, 0}};
  // "c" has place 0 and comes first. "a" and "b" share place 1 and follow in id order.
  EXPECT_EQ(Ids(InMenuOrder(tie, &ReportItem::monitorPlace)), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_TRUE(InMenuOrder({}, &ReportItem::trayPlace).empty());
}

TEST(ReportItems, TheTrayShowsACaptionWithoutItsAccessKey) {
  struct Case { const char* caption; const char* shown; };
  const Case cases[] = {
      {"&Disk Info", "Disk Info"}, {"Screen/&Printer", "Screen/Printer"}, {"Plain", "Plain"},
      {"Tom && Jerry", "Tom & Jerry"}, {"&&&Both", "&Both"}, {"End&", "End&"}, {"", ""},
  };
  // "&&" stands for one literal ampersand, so "&&&Both" keeps one "&" and drops the marker before
  // "B". A lone trailing "&" stays.
  for (const Case& c : cases) EXPECT_EQ(WithoutAccessKey(c.caption), c.shown) << c.caption;
}
