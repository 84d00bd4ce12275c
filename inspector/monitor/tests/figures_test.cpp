/*
 * Checks the pure helpers behind the monitor's displays. These are the grouping of 64-bit figures
 * by thousands with a chosen separator, the swap-file corruption rule, bar clamping set against
 * the panel's true value, and the processor fact tables with the active-processor count.
 */
#include <gtest/gtest.h>

#include <climits>

#include "monitor/figures.h"

using namespace sysv;

TEST(FigureFormat, GroupsByThreeWithZeroAsEmptyText) {
  // Zero formats as empty text, not "0". INT64_MIN checks that the sign is handled for the one
  // value whose magnitude does not fit in int64_t.
  struct Case { int64_t v; const char* text; } cases[] = {
      {0, ""}, {5, "5"}, {999, "999"}, {1000, "1,000"}, {1234, "1,234"}, {123456, "123,456"},
      {1234567, "1,234,567"}, {123456789, "123,456,789"}, {INT32_MAX, "2,147,483,647"},
      {-1, "-1"}, {-1234, "-1,234"}, {INT32_MIN, "-2,147,483,648"},
      // Beyond 32 bits: 4 GB, 24 GB and 1 TB of memory in bytes, 5 billion pages, the extremes.
      {int64_t(1) << 32, "4,294,967,296"}, {int64_t(24) << 30, "25,769,803,776"},
      {int64_t(1) << 40, "1,099,511,627,776"}, {5000000000, "5,000,000,000"},
      {INT64_MAX, "9,223,372,036,854,775,807"}, {INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFigure(c.v), c.text) << c.v;
  // The second argument is the group separator; an empty one gives the digits ungrouped.
  EXPECT_EQ(FormatFigure(1234567, "."), "1.234.567");
  EXPECT_EQ(FormatFigure(1234567, ""), "1234567");
}

TEST(FigureFormat, CorruptionIsAnyCountOtherThanZero) {
  EXPECT_FALSE(SwapFileCorrupt(0));
  EXPECT_TRUE(SwapFileCorrupt(3));
  EXPECT_TRUE(SwapFileCorrupt(-1));  // a negative count is corruption too
  EXPECT_TRUE(SwapFileCorrupt(INT32_MIN));
}

// Bar 1's maximum is 60, so a value of 75 puts the bar at 60 while its panel still reads 75. Bars
// 0 and 3 show a percent sign, bar 2 does not.
TEST(Bars, PositionStaysInRangeWhileThePanelShowsTheTrueValue) {
  EXPECT_EQ(BarMaximum(0), 100);
  EXPECT_EQ(BarMaximum(1), 60);
  EXPECT_EQ(BarPosition(1, 60), 60);
  EXPECT_EQ(BarPosition(1, 75), 60);
  EXPECT_EQ(BarPanelText(1, 75), "75");
  EXPECT_EQ(BarPosition(0, -5), 0);
  EXPECT_EQ(BarPanelText(0, 37), "37%");
  EXPECT_EQ(BarPanelText(3, 100), "100%");
  EXPECT_EQ(BarPanelText(2, 0), "0");
}

TEST(ProcessorFacts, TablesAndCounts) {
  EXPECT_EQ(ArchitectureText(0), "Intel Microprocessor");
  EXPECT_EQ(ArchitectureText(3), "PowerPC Microprocessor");
  EXPECT_EQ(ArchitectureText(0xFFFF), "Unknown Microprocessor");
  EXPECT_EQ(ArchitectureText(9), "");  // AMD64: the panel stays as it was
  EXPECT_EQ(ProcessorTypeText(586), "Genuine Pentium Processor");
  EXPECT_EQ(ProcessorTypeText(21064), "ALPHA 21064 Processor");
  EXPECT_EQ(ProcessorTypeText(8664), "");
  EXPECT_EQ(PageSizeText(4096), "4 KB");
  EXPECT_EQ(PageSizeText(65536), "64 KB");
  // The count is the number of set bits in the mask: 3 has two bits set, 0xFF eight, and 0 none.
  EXPECT_EQ(ActiveProcessorCount(3), 2);
  EXPECT_EQ(ActiveProcessorCount(0xFF), 8);
  EXPECT_EQ(ActiveProcessorCount(0), 0);
}
