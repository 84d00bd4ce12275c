#include <gtest/gtest.h>

#include "fakes.h"
#include "monitor/figures.h"

using namespace sysv;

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
  struct Where { const char* name; int display; } where[] = {
      {"VMM\\cpgFree", 1}, {"VMM\\cpgLocked", 2}, {"VMM\\cpgDiskcacheMin", 3}, {"VMM\\cpgDiskcacheMac", 4},
      {"VMM\\cpgDiskCache", 5}, {"VMM\\cpgCommit", 6}, {"VMM\\cpgSwapFileInUse", 7}, {"VMM\\cpgSwapFile", 8},
      {"VMM\\cpgSwap", 10}, {"VMM\\cpgOther", 11},
  };
  for (const Where& w : where) EXPECT_EQ(d.lcd[w.display], FormatFigure(src.values[w.name])) << w.name;
  EXPECT_EQ(d.lcd[0], "16,777,216");
  EXPECT_EQ(d.lcd[9], "0");  // no defects: shows 0, not an empty display
  EXPECT_EQ(d.bar[0], 37);
  EXPECT_EQ(d.panel[0], "37%");
  EXPECT_EQ(d.panel[1], "45");
  EXPECT_EQ(d.panel[2], "2");
  EXPECT_EQ(d.bar[3], 42);
  EXPECT_EQ(d.panel[3], "42%");
}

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

TEST(RefreshPass, NoStatisticsChangesNothing) {
  fake::Stats src;
  src.FillAll();
  src.opens = false;
  fake::Displays d;
  EXPECT_EQ(RefreshPass(src, d), PassResult::NoStatistics);
  EXPECT_EQ(d.writes, 0);
  EXPECT_EQ(src.closed, 0);
}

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
  EXPECT_EQ(drawn.writes, 12 + 4) << "the first pass draws everything";
  drawn.writes = 0;
  RefreshPass(src, changed);
  EXPECT_EQ(drawn.writes, 0);

  src.values["VMM\\cpgFree"] = 1;            // a display
  src.values["Kernel\\Threads"] = 75;        // the bar stays full, its panel changes
  src.values.erase("VMM\\cpgOther");         // a figure that cannot be read any more
  RefreshPass(src, changed);
  EXPECT_EQ(drawn.writes, 3);
  EXPECT_EQ(drawn.lcd[1], "1");
  EXPECT_EQ(drawn.panel[1], "75");
  EXPECT_EQ(drawn.lcd[11], kMissingDisplay);

  // Back to the figure of two passes ago: drawn again.
  drawn.writes = 0;
  src.values["VMM\\cpgFree"] = 1007;
  RefreshPass(src, changed);
  EXPECT_EQ(drawn.writes, 1);
  EXPECT_EQ(drawn.lcd[1], "1,007");
}
