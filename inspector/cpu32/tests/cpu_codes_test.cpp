/*
 * Checks the code mappings with fixed inputs and no processor.
 */
#include <gtest/gtest.h>

#include "cpu32/cpu_codes.h"

TEST(Cpu32Codes, GenerationFromFamily) {
  // Families above 5, extended ones included, all map to 5.
  struct Case { bool cpuid; unsigned family; int code; } cases[] = {
      {false, 0, 3}, {true, 3, 3}, {true, 4, 4}, {true, 5, 5}, {true, 6, 5}, {true, 0x17, 5}, {true, 0x19, 5},
  };
  for (const Case& c : cases) EXPECT_EQ(cpu32::GenerationCode(c.cpuid, c.family), c.code) << c.family;
}

TEST(Cpu32Codes, FamilyIncludesExtendedFamily) {
  // 0x543 shifted right by 8 and masked with 0xF gives 5.
  EXPECT_EQ(cpu32::FamilyOf(0x00000543u), 5u);     // Pentium MMX
  EXPECT_EQ(cpu32::FamilyOf(0x000906EAu), 6u);     // family 6, extended model bits ignored
  EXPECT_EQ(cpu32::FamilyOf(0x00A20F10u), 0x19u);  // family 15 + extended 10
}

TEST(Cpu32Codes, CoprocessorAndClock) {
  EXPECT_EQ(cpu32::CoprocessorCode(true, true), -1);
  EXPECT_EQ(cpu32::CoprocessorCode(true, false), 0);
  EXPECT_EQ(cpu32::CoprocessorCode(false, true), 0);
  // 11,650,000 cycles over 50,000 µs gives 233.
  EXPECT_EQ(cpu32::ClockMhz(233'000'000ull / 20, 50'000), 233);
  EXPECT_EQ(cpu32::ClockMhz(1'499'600, 1'000), 1500);  // rounded
  EXPECT_EQ(cpu32::ClockMhz(5, 0), 0);
  // 100,000,000 MHz exceeds int16_t, so it is clamped to 32767.
  EXPECT_EQ(cpu32::ClockMhz(100'000'000'000ull, 1'000), 32767);
}
