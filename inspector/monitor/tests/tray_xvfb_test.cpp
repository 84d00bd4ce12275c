// With a real X server the notification area takes the icon, and the icon goes with the program.
#include <gtest/gtest.h>

#include "fakes.h"
#include "monitor_form.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "toolkit/testing.h"
#include "tray_form.h"

using namespace sysv;

TEST(TrayOnScreen, IconAppearsWithTheProgramAndGoesWithIt) {
  platform::test::ClearBoxes();
  fake::Stats stats;
  stats.FillAll();
  fake::Windows windows;
  NOTIFYICONDATAA probe{};
  {
    TrayForm tray(windows);
    MonitorForm monitor(tray, windows, &stats);
    monitor.Create();
    monitor.Show();
    tk::testing::Pump();
    EXPECT_TRUE(platform::test::Boxes().empty()) << platform::test::Boxes()[0].text;
    probe = TrayIconData;
    // The icon is there: the system accepts changes to it.
    EXPECT_TRUE(Shell_NotifyIconA(NIM_MODIFY, &probe));
    tk::testing::ClickMenu(monitor.RestBar);
    EXPECT_TRUE(platform::test::Boxes().empty());
    tk::testing::ClickMenu(tray.mnuClose);
    EXPECT_TRUE(tray.Destroyed());
    EXPECT_TRUE(monitor.Destroyed());
  }
  EXPECT_TRUE(platform::test::Boxes().empty());
  // Gone: the system no longer knows the icon.
  EXPECT_FALSE(Shell_NotifyIconA(NIM_MODIFY, &probe));
  tk::Application::ResetTerminated();
}
