#include <gtest/gtest.h>

#include "fakes.h"
#include "platform/platform.h"
#include "platform/testing.h"

using namespace sysv;

namespace {
struct Modes : ::testing::Test {
  fake::Stats src;
  fake::Displays d;
  fake::Host host;
  MonitorModes m{host, src, d};
  void SetUp() override {
    src.FillAll();
    StopMonitor = 0;
    platform::test::ClearBoxes();
  }
  const std::vector<platform::test::RecordedBox>& boxes() { return platform::test::Boxes(); }
};
}  // namespace

// Every way into a mode leaves the windows as that mode looks (LookOf): the timer, the tray image
// and tip, and whether the monitor shows.
TEST_F(Modes, EachWayIntoAModeLeavesItsLook) {
  auto expectLook = [&](Mode mode, const char* why) {
    SCOPED_TRACE(why);
    EXPECT_EQ(m.CurrentMode(), mode);
    const ModeLook look = LookOf(mode);
    EXPECT_EQ(host.timer, look.timer);
    EXPECT_EQ(host.icon, look.icon);
    EXPECT_EQ(host.tip, look.tip);
    EXPECT_EQ(host.shown, look.shown);
  };
  m.Sleep();
  expectLook(Mode::Sleeping, "asleep from the regular timer");
  m.Awake();
  expectLook(Mode::Regular, "awake into the regular timer");
  host.onYield = [&](int n) {
    if (n == 1) expectLook(Mode::HighPerformance, "high performance, inside its loop");
    if (n == 2) m.Sleep();  // the loop ends after this pass
    return true;
  };
  m.HighPerformance();
  expectLook(Mode::Sleeping, "asleep after the loop");
  host.onYield = [](int) { return false; };
  m.Awake();
  m.ResumeLoop();
  expectLook(Mode::HighPerformance, "awake into high performance");
  m.RegularTimer();
  expectLook(Mode::Regular, "the regular timer chosen");
  host.onYield = [&](int) {
    m.RegularTimer();
    return true;
  };
  m.HighPerformance();
  expectLook(Mode::Regular, "the regular timer chosen inside the loop");
}

TEST_F(Modes, HighPerformanceLoopsUntilRegularTimerStopsIt) {
  host.onYield = [&](int n) {
    EXPECT_FALSE(host.timer);
    EXPECT_EQ(host.icon, kIconHighPerf);
    EXPECT_TRUE(m.LoopRunning());
    if (n == 3) m.RegularTimer();  // chosen from the menu while the loop yields
    return true;
  };
  m.HighPerformance();
  EXPECT_EQ(m.Passes(), 3);  // the loop ends after the pass in whose yield the item was chosen
  EXPECT_FALSE(m.LoopRunning());
  EXPECT_EQ(m.CurrentMode(), Mode::Regular);
  EXPECT_TRUE(host.timer);
  EXPECT_EQ(host.icon, kIconRegular);
  EXPECT_FALSE(host.marksHigh);
  EXPECT_EQ(StopMonitor, 0);  // cleared when the high-performance handler returns
}

TEST_F(Modes, HighPerformanceChosenWhileItsLoopRunsDoesNothing) {
  host.onYield = [&](int n) {
    if (n == 1) m.HighPerformance();  // would start a second loop inside the first
    return n < 4;
  };
  m.HighPerformance();
  EXPECT_EQ(m.Passes(), 4);
  EXPECT_EQ(host.yields, 4);
}

TEST_F(Modes, SleepEndsTheLoopAndAwakeResumesItFromTheMessageLoop) {
  host.onYield = [&](int n) {
    if (n == 2) m.Sleep();
    return true;
  };
  m.HighPerformance();
  EXPECT_EQ(m.Passes(), 2);
  EXPECT_EQ(m.CurrentMode(), Mode::Sleeping);
  EXPECT_FALSE(host.shown);
  EXPECT_TRUE(host.awakeEnabled);
  EXPECT_EQ(host.icon, kIconSleeping);
  EXPECT_EQ(host.tip, "Sleeping");
  EXPECT_TRUE(m.HighPerfChecked());  // the marks stay while asleep

  m.ResumeLoop();  // a resume while asleep starts nothing
  EXPECT_EQ(m.Passes(), 2);

  m.Awake();
  EXPECT_TRUE(host.shown);
  EXPECT_EQ(host.icon, kIconHighPerf);
  EXPECT_EQ(host.tip, "Sysvane");
  EXPECT_EQ(host.resumes, 1);
  EXPECT_FALSE(host.timer);
  host.onYield = [&](int n) { return n < 7; };
  m.ResumeLoop();  // what the posted message runs
  EXPECT_EQ(m.Passes(), 2 + 5);
}

TEST_F(Modes, AwakeInRegularModeSwitchesTheTimerOn) {
  m.Sleep();
  EXPECT_FALSE(host.timer);
  EXPECT_EQ(StopMonitor, 1);
  m.Awake();
  EXPECT_TRUE(host.shown);
  EXPECT_TRUE(host.timer);
  EXPECT_EQ(host.icon, kIconRegular);
  EXPECT_EQ(host.tip, "Sysvane");
  EXPECT_EQ(host.resumes, 0);
  // Awake while awake changes nothing visible.
  m.Awake();
  EXPECT_TRUE(host.shown);
  EXPECT_EQ(host.icon, kIconRegular);
}

TEST_F(Modes, AwakeWhileTheLoopIsStillWindingDownKeepsItRunning) {
  host.onYield = [&](int n) {
    if (n == 1) {
      m.Sleep();
      m.Awake();  // both handled in the same yield
    }
    return n < 3;
  };
  m.HighPerformance();
  EXPECT_EQ(host.resumes, 0);  // no second loop asked for
  EXPECT_EQ(m.Passes(), 3);
}

TEST_F(Modes, CorruptionStopsTheTimerBeforeOneMessage) {
  src.values["VMM\\cpgSwapFileDefective"] = 3;
  // The box records the timer's state at the moment it is shown.
  host.timer = true;
  m.TimerTick();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, kCorruptionMessage);
  EXPECT_EQ(boxes()[0].caption, "Sysvane");
  EXPECT_EQ(boxes()[0].style, unsigned(platform::MB_ICONHAND_));
  ASSERT_GE(host.log.size(), 1u);
  EXPECT_EQ(host.log.back(), "timer off");  // switched off before the box
  EXPECT_FALSE(host.timer);
  EXPECT_EQ(StopMonitor, 1);
  EXPECT_EQ(d.lcd[9], "3");
  // Restarting with the regular timer brings the message again while the count stays.
  m.RegularTimer();
  m.TimerTick();
  EXPECT_EQ(boxes().size(), 2u);
}

TEST_F(Modes, CorruptionEndsTheHighPerformanceLoopWithOneMessage) {
  src.values["VMM\\cpgSwapFileDefective"] = -1;
  host.onYield = [&](int n) { return n < 10; };
  m.HighPerformance();
  EXPECT_EQ(m.Passes(), 1);
  EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(Modes, WithoutStatisticsTheLoopReturnsAtOnce) {
  src.opens = false;
  m.HighPerformance();
  EXPECT_EQ(m.Passes(), 1);
  EXPECT_EQ(host.yields, 0);
  EXPECT_TRUE(m.HighPerfChecked());
}

TEST_F(Modes, ProgramEndingInsideTheYieldEndsTheLoop) {
  host.onYield = [&](int n) {
    m.Stop();  // "Close Sysvane" from the tray menu
    return false;
  };
  m.HighPerformance();
  EXPECT_EQ(m.Passes(), 1);
  EXPECT_FALSE(m.LoopRunning());
}

TEST_F(Modes, TrayRefusalShowsTheMessageAndTheModeChangeGoesOn) {
  host.trayOk = false;
  m.Sleep();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Unable to add icon to system tray!");
  EXPECT_EQ(boxes()[0].caption, "Sysvane");
  EXPECT_FALSE(host.shown);
  EXPECT_EQ(m.CurrentMode(), Mode::Sleeping);
}
