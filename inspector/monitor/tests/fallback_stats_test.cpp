#include <gtest/gtest.h>

#include <functional>

#include "fakes.h"
#include "monitor/fallback_stats.h"

using namespace sysv;

namespace {
struct Sampler : SystemSampler {
  std::vector<SystemSample> samples;
  size_t next = 0;
  void Sample(SystemSample& s) override { s = samples.at(next < samples.size() ? next++ : samples.size() - 1); }
};
SystemSample Pages() {
  SystemSample s;
  s.havePages = true;
  s.physicalTotal = 1000;
  s.physicalAvailable = 400;
  s.commitTotal = 900;
  s.commitLimit = 1500;
  s.systemCache = 100;
  s.kernelNonpaged = 50;
  return s;
}
}  // namespace

TEST(FallbackFigures, ProcessorUsageFromTheSystemTimesOfAPeriodApart) {
  FallbackFigures f;
  SystemSample a;
  a.haveTimes = true;
  a.clockMs = 1000;
  a.idle = 1000, a.kernel = 3000, a.user = 1000;  // kernel time includes idle time
  ASSERT_TRUE(f.Update(a));
  int64_t v = -1;
  ASSERT_TRUE(f.Get("KERNEL\\CPUUsage", v));
  EXPECT_EQ(v, 0);  // nothing to compare with yet
  SystemSample b = a;
  b.clockMs += 250;
  b.idle += 300, b.kernel += 600, b.user += 400;  // 1000 elapsed, 300 idle
  f.Update(b);
  ASSERT_TRUE(f.Get("KERNEL\\CPUUsage", v));
  EXPECT_EQ(v, 70);
  EXPECT_FALSE(f.Get("Kernel\\VMs", v));
  EXPECT_FALSE(f.Get("VMM\\cpgFree", v));
}

namespace {
// A machine of eight processors that counts its times per processor in ticks of 10 ms, as the
// system times are kept: each tick adds 8 to the total and the number of busy processors to the
// busy time. busyAt(t) gives how many are busy in the tick that starts at millisecond t.
struct TickingMachine {
  std::function<int(uint32_t)> busyAt;
  uint32_t now = 0;
  uint64_t total = 0, busy = 0;
  void RunTo(uint32_t t) {
    for (; now < t; ++now)
      if (now % 10 == 0) {
        total += 8;
        busy += uint64_t(busyAt(now));
      }
  }
  int32_t Read(UsageWindow& w, uint32_t t) {
    RunTo(t);
    return w.Add(t, total - busy, total);
  }
};
// 60 % busy: 5, 5, 5, 5 and 4 of the 8 processors in turn (4.8 on average).
int SixtyPerCent(uint32_t t) { return (t / 10) % 5 == 4 ? 4 : 5; }
}  // namespace

TEST(UsageWindow, HighPerformancePassesShowTheUsageOfTheLastPeriodNotOfTheLastMillisecond) {
  // Regular ticks for a second, then a pass every millisecond for three: each pass sees at most
  // one new tick of the system times, so the usage since the pass before is 0 or 100.
  TickingMachine m{SixtyPerCent};
  UsageWindow w;
  for (uint32_t t = 0; t <= 1000; t += 250) m.Read(w, t);
  EXPECT_EQ(w.LastWindowMs(), 250u);
  int shown = 0;
  for (uint32_t t = 1001; t <= 4000; ++t) {
    const int32_t usage = m.Read(w, t);
    ASSERT_GE(usage, 59) << "at " << t;
    ASSERT_LE(usage, 61) << "at " << t;
    ASSERT_GE(w.LastWindowMs(), UsageWindow::kPeriodMs) << "at " << t;
    // In the first period after the change the window reaches back to a regular tick (at most
    // two periods); then it is a period and at most one kept step.
    const uint32_t longest = t < 1250 ? 2 * UsageWindow::kPeriodMs : UsageWindow::kPeriodMs + UsageWindow::kKeepStepMs;
    ASSERT_LE(w.LastWindowMs(), longest) << "at " << t;
    ++shown;
  }
  EXPECT_EQ(shown, 3000);
}

TEST(UsageWindow, TheShownFigureFollowsTheWindow) {
  // Every processor busy until second 2, then all idle; a pass every millisecond from second 1.
  TickingMachine m{[](uint32_t t) { return t < 2000 ? 8 : 0; }};
  UsageWindow w;
  m.Read(w, 750);
  m.Read(w, 1000);
  struct Row { uint32_t t; int low, high; } rows[] = {
      {1999, 100, 100},  // the window lies in the busy second
      {2000, 100, 100},
      {2062, 73, 77},    // a quarter of the window idle
      {2125, 47, 53},    // half
      {2200, 15, 26},    // a fifth still busy
      {2266, 0, 0},      // the window starts after the change
      {2500, 0, 0},
  };
  uint32_t t = 1001;
  for (const Row& r : rows) {
    int32_t usage = 0;
    for (; t <= r.t; ++t) usage = m.Read(w, t);
    EXPECT_GE(usage, r.low) << "at " << r.t;
    EXPECT_LE(usage, r.high) << "at " << r.t;
  }
}

TEST(UsageWindow, RegularTicksMeasureFromTheTickBeforeEvenAlittleEarlyOrLate) {
  TickingMachine m{SixtyPerCent};
  UsageWindow w;
  struct Row { uint32_t t; uint32_t window; } rows[] = {
      {0, 0},       // the first reading: nothing to measure yet (0 shown)
      {120, 0},     // too soon after it
      {250, 250},   // a tick: from the tick before
      {495, 245},   // a little early
      {757, 262},   // a little late
      {907, 412},   // very early after a late one: back to a reading a period old
      {1157, 250},
  };
  for (const Row& r : rows) {
    const int32_t usage = m.Read(w, r.t);
    EXPECT_EQ(w.LastWindowMs(), r.window) << "at " << r.t;
    if (r.window == 0) EXPECT_EQ(usage, 0) << "at " << r.t;
    else EXPECT_NEAR(usage, 60, 2) << "at " << r.t;
  }
}

TEST(UsageWindow, CountsThatStartAgainKeepTheFigureShown) {
  UsageWindow w;
  w.Add(0, 0, 0);
  EXPECT_EQ(w.Add(250, 100, 1000), 90);
  EXPECT_EQ(w.Add(500, 50, 400), 90);  // the system's counts went back: nothing to measure
  EXPECT_EQ(w.Add(750, 150, 600), 50);  // measured again from the new counts
}

TEST(FallbackFigures, PageCountsFromMemoryInformation) {
  FallbackFigures f;
  SystemSample s = Pages();
  s.haveThreads = true;
  s.threads = 812;
  ASSERT_TRUE(f.Update(s));
  struct Row { const char* name; int32_t v; } rows[] = {
      {"Kernel\\Threads", 812}, {"VMM\\cpgFree", 400}, {"VMM\\cpgCommit", 900}, {"VMM\\cpgSwapFile", 500},
      {"VMM\\cpgSwapFileInUse", 300}, {"VMM\\cpgDiskCache", 100}, {"VMM\\cpgLocked", 50},
      {"VMM\\cpgSwapFileDefective", 0}, {"VMM\\cpgSwap", 450}, {"VMM\\cpgOther", 150},
  };
  for (const Row& r : rows) {
    int64_t v = -1;
    ASSERT_TRUE(f.Get(r.name, v)) << r.name;
    EXPECT_EQ(v, r.v) << r.name;
  }
  int64_t v;
  EXPECT_FALSE(f.Get("VMM\\cpgDiskcacheMin", v));  // no cache limits in this sample
  // Page counts beyond 32 bits (16 PB in 4 KB pages) are shown whole.
  SystemSample huge = Pages();
  huge.physicalAvailable = 1ull << 40;
  huge.physicalTotal = 1ull << 42;
  huge.commitTotal = 3ull << 40;
  huge.commitLimit = 5ull << 40;
  f.Update(huge);
  struct Big { const char* name; int64_t v; } big[] = {
      {"VMM\\cpgFree", int64_t(1) << 40}, {"VMM\\cpgCommit", int64_t(3) << 40}, {"VMM\\cpgSwapFile", int64_t(1) << 40},
  };
  for (const Big& b : big) {
    ASSERT_TRUE(f.Get(b.name, v)) << b.name;
    EXPECT_EQ(v, b.v) << b.name;
  }
}

TEST(LayeredStats, KeyWithValuesWinsOtherwiseTheFallbackAndOtherwiseNothing) {
  fake::Stats key;
  Sampler sampler;
  sampler.samples = {Pages()};
  LayeredStats layered(key, sampler);

  key.FillAll();
  ASSERT_TRUE(layered.Open());
  EXPECT_TRUE(layered.UsingKey());
  int64_t v = 0;
  ASSERT_TRUE(layered.Read("VMM\\cpgFree", v));
  EXPECT_EQ(v, key.values["VMM\\cpgFree"]);
  layered.Close();
  EXPECT_EQ(key.closed, 1);

  key.values.clear();  // the key opens but holds no values (the NT family, Wine)
  ASSERT_TRUE(layered.Open());
  EXPECT_FALSE(layered.UsingKey());
  EXPECT_EQ(key.closed, 2);
  ASSERT_TRUE(layered.Read("VMM\\cpgFree", v));
  EXPECT_EQ(v, 400);
  layered.Close();

  key.opens = false;
  sampler.samples = {SystemSample{}};
  sampler.next = 0;
  EXPECT_FALSE(layered.Open());
  fake::Displays d;
  EXPECT_EQ(RefreshPass(layered, d), PassResult::NoStatistics);
  EXPECT_EQ(d.writes, 0);
}

TEST(LayeredStats, AKeyWithoutStatisticsIsNotAskedAgain) {
  fake::Stats key;  // opens, holds no values
  Sampler sampler;
  sampler.samples = {Pages()};
  LayeredStats layered(key, sampler);
  for (int pass = 0; pass < 5; ++pass) {
    ASSERT_TRUE(layered.Open());
    EXPECT_FALSE(layered.UsingKey());
    layered.Close();
  }
  EXPECT_EQ(key.opened, 1);
  EXPECT_EQ(key.closed, 1);
}

TEST(PerformancePart, TakenAtMostOnceASecondWhateverTheTicks) {
  struct Case {
    const char* what;
    std::vector<uint32_t> ticks;     // the clock of each pass
    std::vector<uint32_t> takings;   // the passes' clocks at which the part is taken anew
  } cases[] = {
      {"regular ticks", {0, 250, 500, 750, 1000, 1250, 1500, 1750, 2000}, {0, 1000, 2000}},
      {"regular ticks a little early or late", {0, 249, 498, 747, 996, 1247, 1496, 1745, 1993}, {0, 996, 1993}},
      {"high performance passes", {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 950, 1000, 1900, 1950}, {0, 950, 1900}},
      {"a long pause", {0, 5000, 5250, 6000}, {0, 5000, 6000}},
      {"the clock wraps", {0xFFFFFF00u, 0xFFFFFFF0u, 0x00000300u, 0x00000400u}, {0xFFFFFF00u, 0x00000300u}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PerformancePart part;
    std::vector<uint32_t> takings;
    for (uint32_t t : c.ticks) {
      SystemSample s = Pages();
      s.haveThreads = false;
      part.Fill(s, t, [&](SystemSample& p) {
        takings.push_back(t);
        p = Pages();
        p.haveThreads = true;
        p.threads = t;  // which taking the figures come from
        p.haveCacheLimits = true;
        p.cacheMin = 1, p.cacheMax = 2;
      });
      ASSERT_FALSE(takings.empty());
      EXPECT_TRUE(s.haveThreads && s.havePages && s.haveCacheLimits) << "at " << t;
      EXPECT_EQ(s.threads, takings.back()) << "the figures of the last taking, at " << t;
    }
    EXPECT_EQ(takings, c.takings);
  }
}

TEST(PerformancePart, AFailedTakingGivesNoFiguresUntilTheNextTaking) {
  PerformancePart part;
  bool fails = false;
  auto take = [&](SystemSample& p) {
    if (fails) return;
    p = Pages();
    p.haveThreads = true, p.threads = 7;
  };
  SystemSample s;
  part.Fill(s, 0, take);
  EXPECT_TRUE(s.havePages && s.haveThreads);
  fails = true;
  for (uint32_t t : {250u, 500u, 750u}) {
    s = SystemSample{};
    part.Fill(s, t, take);
    EXPECT_EQ(s.threads, 7);
    EXPECT_EQ(s.physicalAvailable, Pages().physicalAvailable);
  }
  s = SystemSample{};
  part.Fill(s, 1000, take);
  EXPECT_FALSE(s.havePages || s.haveThreads || s.haveCacheLimits) << "nothing kept from before the failed taking";
  fails = false;
  part.Fill(s, 1250, take);
  EXPECT_FALSE(s.havePages) << "the next taking is a second after the failed one";
  part.Fill(s, 2000, take);
  EXPECT_TRUE(s.havePages && s.haveThreads);
}
