/*
 * Checks RefreshPass, which reads each statistic from a source such as fake::Stats and writes the
 * figures to a MonitorDisplays as display texts and as bars with panel texts, returning Done,
 * NoStatistics or Corrupt. fake::Displays records what landed on each display, bar and panel and
 * counts the writes, so the tests compare the screen against FormatFigure of the source's values.
 * ChangedOnly sits between a pass and a displays object and forwards only what differs from what
 * it last drew. Hold stops drawing, and Release draws the present figures once.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fakes.h"
#include "monitor/figures.h"

using namespace sysv;

// With a full source, each table entry names the statistic whose figure must land on that display
// index.
TEST(RefreshPass, EveryFigureLandsInItsDisplayBarAndPanel) {
  fake::Stats src;
  src.FillAll();
  fake::Displays d;
  ASSERT_EQ(RefreshPass(src, d), PassResult::Done);
  // Reading order as the pass makes it, then the key is closed.
  ASSERT_EQ(src.reads.size(), size_t(kStatCount));
  EXPECT_EQ(src.reads.front(), "VMM\\cpgFree");
  EXPECT_EQ(src.reads.back(), "VMM\\cpgOther");
  EXPECT_EQ(src.closed, 1);
  // Display 0 holds total physical memory and display 9 the defect count, so neither is in this
  // page table.
  struct Where { const char* name; int display; } where[] = {
      {"VMM\\cpgFree", 1}, {"VMM\\cpgLocked", 2}, {"VMM\\cpgDiskcacheMin", 3}, {"VMM\\cpgDiskcacheMac", 4},
      {"VMM\\cpgDiskCache", 5}, {"VMM\\cpgCommit", 6}, {"VMM\\cpgSwapFileInUse", 7}, {"VMM\\cpgSwapFile", 8},
      {"VMM\\cpgSwap", 10}, {"VMM\\cpgOther", 11},
  };
  for (const Where& w : where) EXPECT_EQ(d.lcd[w.display], FormatFigure(src.values[w.name])) << w.name;
  EXPECT_EQ(d.lcd[0], "16,777,216");
  EXPECT_EQ(d.lcd[9], "0");  // no defects: shows 0, not an empty display
  // Bar 0 and panel 0 carry processor usage as a percentage. Panel 1 holds the thread count and
  // panel 2 the VM count, both without a percent sign. Bar 3 and panel 3 carry memory load.
  EXPECT_EQ(d.bar[0], 37);
  EXPECT_EQ(d.panel[0], "37%");
  EXPECT_EQ(d.panel[1], "45");
  EXPECT_EQ(d.panel[2], "2");
  EXPECT_EQ(d.bar[3], 42);
  EXPECT_EQ(d.panel[3], "42%");
}

// Total physical memory feeds display 0 and cpgFree feeds display 1, so each case checks both
// paths at sizes from exactly 2^32 to past 2^40.
TEST(RefreshPass, FiguresBeyondThirtyTwoBitsShowWhole) {
  struct Case { int64_t totalPhysical, pages; const char* total; const char* free; } cases[] = {
      {int64_t(24) << 30, 3000000, "25,769,803,776", "3,000,000"},         // 24 GB
      {int64_t(1) << 32, 1, "4,294,967,296", "1"},                          // 4 GB: not cut to 0
      {int64_t(3) << 40, int64_t(5) << 30, "3,298,534,883,328", "5,368,709,120"},  // 3 TB, 2^32+ pages
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    fake::Stats src;
    src.FillAll();
    src.totalPhysical = c.totalPhysical;
    src.values["VMM\\cpgFree"] = c.pages;
    fake::Displays d;
    ASSERT_EQ(RefreshPass(src, d), PassResult::Done);
    EXPECT_EQ(d.lcd[0], c.total);
    EXPECT_EQ(d.lcd[1], c.free);
  }
}

// With every statistic zero, page displays go empty, while commit on display 6, defects on display
// 9 and the thread panel still show 0.
TEST(RefreshPass, ZeroFiguresShowEmptyExceptCommitAndDefects) {
  fake::Stats src;
  for (int i = 0; i < kStatCount; ++i) src.values[kStatNames[i]] = 0;
  fake::Displays d;
  ASSERT_EQ(RefreshPass(src, d), PassResult::Done);
  for (int i : {1, 2, 3, 4, 5, 7, 8, 10, 11}) EXPECT_EQ(d.lcd[i], "") << i;
  EXPECT_EQ(d.lcd[6], "0");
  EXPECT_EQ(d.lcd[9], "0");
  EXPECT_EQ(d.panel[1], "0");
}

// When the statistics cannot be opened, the pass returns before any write and closes nothing, so
// closed stays 0.
TEST(RefreshPass, NoStatisticsChangesNothing) {
  fake::Stats src;
  src.FillAll();
  src.opens = false;
  fake::Displays d;
  EXPECT_EQ(RefreshPass(src, d), PassResult::NoStatistics);
  EXPECT_EQ(d.writes, 0);
  EXPECT_EQ(src.closed, 0);
}

// A missing cpgDiskcacheMac must leave display 3 on cpgDiskcacheMin and show missing on display 4.
// A failed memory read leaves display 0 and panel 3 missing, and a missing VM count zeroes bar 2.
TEST(RefreshPass, UnreadableFigureShowsMissingNotItsNeighbour) {
  fake::Stats src;
  src.FillAll();
  src.values.erase("VMM\\cpgDiskcacheMac");  // read right after cpgDiskcacheMin
  src.values.erase("Kernel\\VMs");           // read right after the thread count
  src.memoryOk = false;
  fake::Displays d;
  ASSERT_EQ(RefreshPass(src, d), PassResult::Done);
  EXPECT_EQ(d.lcd[3], FormatFigure(src.values["VMM\\cpgDiskcacheMin"]));
  EXPECT_EQ(d.lcd[4], kMissingDisplay);
  EXPECT_EQ(d.bar[2], 0);
  EXPECT_EQ(d.panel[2], kMissingPanel);
  EXPECT_EQ(d.lcd[0], kMissingDisplay);
  EXPECT_EQ(d.panel[3], kMissingPanel);
}

// The thread bar tops out at 60, so 60, 61 and 250 all fill it while the panel keeps the real
// count.
TEST(RefreshPass, ThreadsAboveTheBarFillItAndShowTheTrueNumber) {
  fake::Stats src;
  src.FillAll();
  for (int threads : {60, 61, 250}) {
    src.values["Kernel\\Threads"] = threads;
    fake::Displays d;
    RefreshPass(src, d);
    EXPECT_EQ(d.bar[1], 60);
    EXPECT_EQ(d.panel[1], std::to_string(threads));
  }
}

// Any nonzero defect count, positive or negative, gives Corrupt, yet every display is still
// written.
TEST(RefreshPass, DefectCountsOtherThanZeroAreCorruption) {
  for (int32_t defects : {3, -2}) {
    fake::Stats src;
    src.FillAll();
    src.values["VMM\\cpgSwapFileDefective"] = defects;
    fake::Displays d;
    EXPECT_EQ(RefreshPass(src, d), PassResult::Corrupt) << defects;
    EXPECT_EQ(d.lcd[9], FormatFigure(defects));
    EXPECT_EQ(d.lcd[11], FormatFigure(src.values["VMM\\cpgOther"]));  // the pass still completes
  }
}

TEST(ChangedOnly, APassDrawsOnlyTheFiguresThatChanged) {
  fake::Stats src;
  src.FillAll();
  fake::Displays drawn;
  ChangedOnly changed(drawn);
  ASSERT_EQ(RefreshPass(src, changed), PassResult::Done);
  // Twelve displays plus four bars make sixteen writes.
  EXPECT_EQ(drawn.writes, 12 + 4) << "the first pass draws everything";
  drawn.writes = 0;
  RefreshPass(src, changed);
  EXPECT_EQ(drawn.writes, 0);

  src.values["VMM\\cpgFree"] = 1;            // a display
  src.values["Kernel\\Threads"] = 75;        // the bar stays full, its panel changes
  src.values.erase("VMM\\cpgOther");         // a figure that cannot be read any more
  RefreshPass(src, changed);
  // Three writes: display 1, the thread panel (its bar stays at 60) and the missing cpgOther.
  EXPECT_EQ(drawn.writes, 3);
  EXPECT_EQ(drawn.lcd[1], "1");
  EXPECT_EQ(drawn.panel[1], "75");
  EXPECT_EQ(drawn.lcd[11], kMissingDisplay);

  // Back to the figure of two passes ago: drawn again.
  drawn.writes = 0;
  // ChangedOnly compares with what it drew last, not with older passes, so going back to 1007
  // counts as a change.
  src.values["VMM\\cpgFree"] = 1007;
  RefreshPass(src, changed);
  EXPECT_EQ(drawn.writes, 1);
  EXPECT_EQ(drawn.lcd[1], "1,007");
}

TEST(ChangedOnly, WhatAPassDrawsForOldAndNewFigures) {
  // The figures of a pass changed one at a time from a full first pass: what is drawn again.
  struct Case {
    const char* what;
    std::function<void(fake::Stats&)> change;
    std::vector<int> displays;  // displays drawn again
    std::vector<int> rates;     // bars (with their panels) drawn again
  } cases[] = {
      {"nothing changed", [](fake::Stats&) {}, {}, {}},
      {"free memory", [](fake::Stats& s) { s.values["VMM\\cpgFree"] += 1; }, {1}, {}},
      {"processor usage", [](fake::Stats& s) { s.values["KERNEL\\CPUUsage"] = 38; }, {}, {0}},
      {"threads beyond the bar: only the panel's text", [](fake::Stats& s) { s.values["Kernel\\Threads"] = 300; },
       {}, {1}},
      {"memory load and total memory", [](fake::Stats& s) { s.memoryLoad = 43; s.totalPhysical *= 2; }, {0}, {3}},
      {"a figure that cannot be read any more", [](fake::Stats& s) { s.values.erase("VMM\\cpgLocked"); }, {2}, {}},
      {"a figure set to what it was", [](fake::Stats& s) { s.values["VMM\\cpgCommit"] += 0; }, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake::Stats src;
    src.FillAll();
    // The bar is already full at 250, so raising threads to 300 changes only the panel text, yet
    // that still redraws bar 1 through SetRate.
    src.values["Kernel\\Threads"] = 250;  // beyond the bar's 60
    struct Log : MonitorDisplays {
      std::vector<int> displays, rates;
      void SetDisplay(int index, const std::string&) override { displays.push_back(index); }
      void SetRate(int bar, int, const std::string&) override { rates.push_back(bar); }
    } log;
    ChangedOnly changed(log);
    RefreshPass(src, changed);
    log.displays.clear();
    log.rates.clear();
    // The logs are cleared after the first pass, so they hold only the indices the second pass
    // draws, in drawing order.
    c.change(src);
    RefreshPass(src, changed);
    EXPECT_EQ(log.displays, c.displays);
    EXPECT_EQ(log.rates, c.rates);
  }
}

// While held, passes keep ChangedOnly's figures current but draw nothing. Release then draws only
// where those figures differ from the screen.
TEST(ChangedOnly, HeldFiguresAreDrawnOnceAtReleaseAndOnlyWhereTheyDifferFromTheScreen) {
  fake::Stats src;
  src.FillAll();
  fake::Displays drawn;
  ChangedOnly changed(drawn);
  RefreshPass(src, changed);
  const std::string shownFree = drawn.lcd[1];
  drawn.writes = 0;

  changed.Hold();  // hidden or minimised
  for (int pass = 0; pass < 5; ++pass) {
    src.values["VMM\\cpgFree"] = 5000 + pass;                   // changes every pass
    src.values["VMM\\cpgLocked"] = 900 + pass;
    src.values["KERNEL\\CPUUsage"] = 10 + pass;
    RefreshPass(src, changed);
  }
  src.values["VMM\\cpgLocked"] = 1234;  // changed while held ...
  RefreshPass(src, changed);
  EXPECT_EQ(drawn.writes, 0) << "nothing is drawn while held";
  EXPECT_EQ(drawn.lcd[1], shownFree);

  changed.Release();  // shown again: the present figures, each once
  // Three writes for display 1, display 2 and bar 0 with its panel, each drawn once after six held
  // passes.
  EXPECT_EQ(drawn.writes, 3);
  EXPECT_EQ(drawn.lcd[1], "5,004");
  EXPECT_EQ(drawn.lcd[2], "1,234");
  EXPECT_EQ(drawn.panel[0], "14%");
  EXPECT_EQ(drawn.bar[0], 14);

  // A figure that went away and came back while held is not drawn again.
  drawn.writes = 0;
  // Free memory goes to 1 and back while held. At Release it equals the screen, so nothing is
  // drawn and Held turns false.
  const int64_t free = src.values["VMM\\cpgFree"];
  changed.Hold();
  src.values["VMM\\cpgFree"] = 1;
  RefreshPass(src, changed);
  src.values["VMM\\cpgFree"] = free;
  RefreshPass(src, changed);
  changed.Release();
  EXPECT_EQ(drawn.writes, 0);
  EXPECT_FALSE(changed.Held());
}
