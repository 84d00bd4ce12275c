// Shuffled random numbers: the sequence is pinned by values computed independently from the
// generator's formulas (exact rational arithmetic, not this code's integer shortcut).
#include <gtest/gtest.h>

#include <vector>

#include "deck/random.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace cw {
namespace {

platform::SystemTime ClockAt(int hour, int minute, int second, int ms) {
  platform::SystemTime t;
  t.year = 2026; t.month = 12; t.day = 14;
  t.hour = hour; t.minute = minute; t.second = second; t.milliseconds = ms;
  return t;
}

class RandomTest : public testing::Test {
 protected:
  void SetUp() override {
    ShuffleTable.fill(0);
    GeneratorSeed = 0;
    ShuffleInit = 1;
  }
  void TearDown() override { platform::test::SetClock(nullptr); }
  void FixClock(int msSinceMidnight) {
    clock_ = ClockAt(msSinceMidnight / 3600000, msSinceMidnight / 60000 % 60,
                     msSinceMidnight / 1000 % 60, msSinceMidnight % 1000);
    platform::test::SetClock(&clock_);
  }
  // The one slot that a call changed (the slot it handed out and refilled).
  static int ChangedSlot(const std::array<uint32_t, kShuffleSlots + 1>& before) {
    int changed = 0;
    for (int j = 1; j <= kShuffleSlots; ++j)
      if (ShuffleTable[j] != before[j]) changed = changed == 0 ? j : -1;
    return changed;
  }
  platform::SystemTime clock_;
};

TEST_F(RandomTest, GeneratorStepsFromZero) {
  GeneratorSeed = 0;
  EXPECT_EQ(NextUniform(), 1.0 / 4294967296.0);
  EXPECT_EQ(GeneratorSeed, 1u);
  EXPECT_EQ(NextState(), 134775814u);
  // Wraps modulo 2^32 and stays below 1.
  GeneratorSeed = 0xFFFFFFFFu;
  EXPECT_EQ(NextState(), static_cast<uint32_t>(0xFFFFFFFFull * 134775813ull + 1ull));
}

TEST_F(RandomTest, SeedIsMillisecondsSinceMidnightUtc) {
  struct { int h, m, s, ms; uint32_t seed; } cases[] = {
      {0, 0, 0, 0, 0u}, {12, 34, 56, 789, 45296789u}, {23, 59, 59, 999, 86399999u}, {12, 0, 0, 0, 43200000u}};
  for (const auto& c : cases) {
    clock_ = ClockAt(c.h, c.m, c.s, c.ms);
    platform::test::SetClock(&clock_);
    GeneratorSeed = 777;
    SeedFromClock();
    EXPECT_EQ(GeneratorSeed, c.seed) << c.h << ":" << c.m << ":" << c.s << "." << c.ms;
    NextState();
    SeedFromClock();  // the same millisecond gives the same state again
    EXPECT_EQ(GeneratorSeed, c.seed);
  }
}

// Known sequences: after a refill at a fixed clock, each call's bound, result and the slot it used.
TEST_F(RandomTest, KnownSequencesAfterARefill) {
  struct Step { int32_t n, result; int slot; };
  struct Run { int clockMs; std::vector<Step> steps; uint32_t seedAfter; };
  const Run runs[] = {
      {0, {{100, 54, 12}, {100, 61, 184}, {1, 0, 170}, {5000, 28, 194}, {100, 46, 31}, {7, 3, 163},
           {5000, 1630, 4}, {2, 0, 111}}, 2014002094u},
      {43200000, {{100, 20, 58}, {100, 81, 19}, {1, 0, 40}, {5000, 1015, 48}, {100, 51, 10},
                  {7, 3, 175}, {5000, 2403, 183}, {2, 1, 57}}, 1614510510u},
      {86399999, {{100, 56, 22}, {100, 25, 62}, {1, 0, 134}, {5000, 2764, 54}, {100, 29, 87},
                  {7, 6, 116}, {5000, 3022, 8}, {2, 0, 20}}, 1342771445u},
      {45296789, {{100, 87, 5}, {100, 63, 122}, {1, 0, 68}, {5000, 3306, 167}, {100, 90, 168},
                  {7, 4, 34}, {5000, 2467, 56}, {2, 0, 173}}, 58265947u},
  };
  for (const Run& run : runs) {
    SetUp();
    FixClock(run.clockMs);
    bool first = true;
    for (const Step& s : run.steps) {
      std::array<uint32_t, kShuffleSlots + 1> before = ShuffleTable;
      const int32_t r = RandomIndex(s.n, ShuffleInit);
      EXPECT_EQ(r, s.result) << "clock " << run.clockMs << " n " << s.n;
      if (!first) {
        EXPECT_EQ(ChangedSlot(before), s.slot) << "clock " << run.clockMs << " n " << s.n;
      }
      EXPECT_EQ(ShuffleInit, 0);
      first = false;
    }
    EXPECT_EQ(GeneratorSeed, run.seedAfter) << "clock " << run.clockMs;
  }
  // The first call at other bounds after the same refills.
  struct { int clockMs; int32_t n, result; } firsts[] = {
      {0, 5000, 2703}, {43200000, 5000, 1008}, {86399999, 5000, 2842}, {0, 1, 0}, {43200000, 1, 0}};
  for (const auto& f : firsts) {
    SetUp();
    FixClock(f.clockMs);
    EXPECT_EQ(RandomIndex(f.n, 1), f.result) << "clock " << f.clockMs << " n " << f.n;
  }
}

TEST_F(RandomTest, FirstCallHandsOutTheDrawThatFilledTheChosenSlot) {
  FixClock(45296789);
  RandomIndex(100, 1);
  // Replay the generator by hand: 197 discarded, 197 table values, then the slot draw (the 395th).
  GeneratorSeed = 45296789u;
  std::vector<uint32_t> draws;
  for (int i = 0; i < 396; ++i) draws.push_back(NextState());
  const int j = static_cast<int>((static_cast<uint64_t>(draws[394]) * 197) >> 32) + 1;
  EXPECT_EQ(j, 5);
  SetUp();
  FixClock(45296789);
  const int32_t r = RandomIndex(5000, 1);
  EXPECT_EQ(r, ScaleToIndex(draws[196 + j], 5000));  // the (197 + j)-th draw
  EXPECT_EQ(ShuffleTable[j], draws[395]);            // refilled with the 396th
  EXPECT_EQ(GeneratorSeed, draws[395]);
  for (int s = 1; s <= kShuffleSlots; ++s)
    if (s != j) {
      EXPECT_EQ(ShuffleTable[s], draws[196 + s]) << "slot " << s;
    }
}

TEST_F(RandomTest, RefillsOnlyWhenInitIsExactlyOne) {
  FixClock(43200000);
  // Never filled and not asked to refill: the empty table hands out zeros, no clock read.
  for (int32_t init : {0, 2, -1}) {
    SetUp();
    GeneratorSeed = 99;
    EXPECT_EQ(RandomIndex(100, init), 0);
    EXPECT_EQ(ShuffleInit, 1) << "the flag is left alone without a refill";
    EXPECT_EQ(GeneratorSeed, (99u * 134775813u + 1u) * 134775813u + 1u) << "two steps, init " << init;
  }
  // A refill at init 1 even when the table is full: the result restarts from the clock.
  SetUp();
  const int32_t first = RandomIndex(100, 1);
  RandomIndex(100, ShuffleInit);
  RandomIndex(100, ShuffleInit);
  EXPECT_EQ(RandomIndex(100, 1), first);
}

TEST_F(RandomTest, EachCallAfterTheRefillTakesTwoSteps) {
  FixClock(0);
  RandomIndex(100, 1);
  for (int32_t n : {1, 1, 100, 5000}) {
    uint32_t expected = GeneratorSeed;
    expected = expected * 134775813u + 1u;
    expected = expected * 134775813u + 1u;
    const int32_t r = RandomIndex(n, ShuffleInit);
    EXPECT_EQ(GeneratorSeed, expected);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, n);
  }
}

// The scaling k / 2^32 * (n - 0.001), truncated: boundaries where the result steps, and the top.
TEST_F(RandomTest, ScalingBoundaries) {
  struct { uint32_t k; int32_t n, result; } cases[] = {
      {0u, 1, 0}, {0xFFFFFFFFu, 1, 0},
      {2148557926u, 2, 0}, {2148557927u, 2, 1}, {0xFFFFFFFFu, 2, 1},
      {4252060143u, 100, 98}, {4252060144u, 100, 99}, {0xFFFFFFFFu, 100, 99}, {0u, 100, 0},
      {4294109161u, 5000, 4998}, {4294109162u, 5000, 4999}, {0xFFFFFFFFu, 5000, 4999},
      // Bounds far above any pair count still scale exactly (no 64-bit overflow).
      {0xFFFFFFFFu, 2147483647, 2147483646}, {123456789u, 2147483647, 61728394},
      // No caller passes n < 1; such bounds give 0.
      {0xFFFFFFFFu, 0, 0}, {0xFFFFFFFFu, -5, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ScaleToIndex(c.k, c.n), c.result) << c.k << " n " << c.n;
  // Shares for n = 100: 0..98 each take 1000 of every 99999 values of k, 99 takes 999.
  auto firstK = [](int32_t v) {  // smallest k with ScaleToIndex(k, 100) >= v, by bisection
    uint64_t lo = 0, hi = 0x100000000ull;
    while (lo < hi) {
      const uint64_t mid = (lo + hi) / 2;
      if (ScaleToIndex(static_cast<uint32_t>(mid), 100) >= v) hi = mid; else lo = mid + 1;
    }
    return lo;
  };
  const double unit = 4294967296.0 / 99999.0;
  for (int32_t v = 1; v < 100; ++v) {
    const double width = static_cast<double>(firstK(v) - firstK(v - 1));
    EXPECT_NEAR(width, 1000 * unit, 1.0) << v - 1;
  }
  EXPECT_NEAR(static_cast<double>(0x100000000ull - firstK(99)), 999 * unit, 1.0);
}

}  // namespace
}  // namespace cw
