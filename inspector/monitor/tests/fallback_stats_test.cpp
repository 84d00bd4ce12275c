#include <gtest/gtest.h>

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

TEST(FallbackFigures, ProcessorUsageFromTwoSamplesOfTheSystemTimes) {
  FallbackFigures f;
  SystemSample a;
  a.haveTimes = true;
  a.idle = 1000, a.kernel = 3000, a.user = 1000;  // kernel time includes idle time
  ASSERT_TRUE(f.Update(a));
  int32_t v = -1;
  ASSERT_TRUE(f.Get("KERNEL\\CPUUsage", v));
  EXPECT_EQ(v, 0);  // nothing to compare with yet
  SystemSample b = a;
  b.idle += 300, b.kernel += 600, b.user += 400;  // 1000 elapsed, 300 idle
  f.Update(b);
  ASSERT_TRUE(f.Get("KERNEL\\CPUUsage", v));
  EXPECT_EQ(v, 70);
  EXPECT_FALSE(f.Get("Kernel\\VMs", v));
  EXPECT_FALSE(f.Get("VMM\\cpgFree", v));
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
    int32_t v = -1;
    ASSERT_TRUE(f.Get(r.name, v)) << r.name;
    EXPECT_EQ(v, r.v) << r.name;
  }
  int32_t v;
  EXPECT_FALSE(f.Get("VMM\\cpgDiskcacheMin", v));  // no cache limits in this sample
  SystemSample huge = Pages();
  huge.physicalAvailable = 1ull << 40;
  huge.physicalTotal = 1ull << 41;
  f.Update(huge);
  ASSERT_TRUE(f.Get("VMM\\cpgFree", v));
  EXPECT_EQ(v, INT32_MAX);
}

TEST(LayeredStats, KeyWithValuesWinsOtherwiseTheFallbackAndOtherwiseNothing) {
  fake::Stats key;
  Sampler sampler;
  sampler.samples = {Pages()};
  LayeredStats layered(key, sampler);

  key.FillAll();
  ASSERT_TRUE(layered.Open());
  EXPECT_TRUE(layered.UsingKey());
  int32_t v = 0;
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
