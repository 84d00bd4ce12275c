/*
 * Checks the text helpers behind the about box without a window: the operating-system line for
 * each platform code, the processor, coprocessor and speed texts, and the cutting of registry
 * strings at their first NUL.
 */
#include <gtest/gtest.h>

#include "reports/about_logic.h"

using namespace sysv;

TEST(AboutTexts, OperatingSystemByVersionRecord) {
  // The minor number is printed with two digits (0 as "00", 10 as "10"), and platform 1 shows the
  // low word of the build (0x07CE is 1998). An unknown platform 3 gives no system name but still
  // shows the version.
  struct Case { unsigned long platform, major, minor, build; const char* text; } cases[] = {
      {1, 4, 0, 0x040003B6, "Microsoft Windows 95 Version: 4.00 Build 950"},
      {2, 4, 0, 1381, "Microsoft Windows NT Version: 4.00 Build 1381"},
      {1, 4, 10, 0x040A07CE, "Microsoft Windows 95 Version: 4.10 Build 1998"},
      {0, 3, 11, 0, "Win32s Subsystem on Windows 3.x Version: 3.11 Build 0"},
      {3, 10, 0, 19045, " Version: 10.00 Build 19045"},
  };
  for (const Case& c : cases) EXPECT_EQ(OsText(c.platform, c.major, c.minor, c.build), c.text);
}

TEST(AboutTexts, ProcessorTablesLeaveUnknownCodesEmpty) {
  EXPECT_EQ(CpuTypeText(0), "8088");
  EXPECT_EQ(CpuTypeText(3), "80386");
  EXPECT_EQ(CpuTypeText(5), "Pentium\xAE");
  EXPECT_EQ(CpuTypeText(6), "");
  EXPECT_EQ(CpuTypeText(-1), "");
  EXPECT_EQ(CoprocessorText(-1), "Internal");
  EXPECT_EQ(CoprocessorText(0), "None");
  EXPECT_EQ(CoprocessorText(3), "80387");
  EXPECT_EQ(CoprocessorText(4), "");
  EXPECT_EQ(CpuSpeedText(233), "233 MHz");
}

// Everything from the first NUL on is dropped, and a string with no NUL is kept whole.
TEST(AboutTexts, RegistryStringEndsAtItsNul) {
  EXPECT_EQ(TrimAtNul(std::string("Ada Lovelace\0", 13)), "Ada Lovelace");
  EXPECT_EQ(TrimAtNul(std::string("A\0junk", 6)), "A");
  EXPECT_EQ(TrimAtNul(""), "");
  EXPECT_EQ(TrimAtNul("plain"), "plain");
}
