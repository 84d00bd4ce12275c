// The monitor and tray windows under Wine, with a table of statistics in place of the system's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "fakes.h"
#include "monitor_form.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "platform/win32_calls.h"
#include "system_stats.h"
#include "toolkit/testing.h"
#include "tray_form.h"

using namespace sysv;
namespace tt = tk::testing;

namespace {

// One call to the shell's notify-icon function as the replacement saw it: the action, plus the
// icon handle and tip copied at the moment of the call.
struct NotifyCall { DWORD what; HICON icon; std::string tip; };

// Builds a tray form and a monitor form over the fake statistics and report table. The shell's
// notify-icon call is replaced, so each call is recorded and a test can make the shell refuse.
struct MonitorWindows : ::testing::Test {
  fake::Stats stats;
  fake::Windows windows;
  std::vector<NotifyCall> notes;
  // What the replaced notify-icon call answers; false acts as a shell with no notification area.
  bool shellTakes = true;
  std::unique_ptr<TrayForm> tray;
  std::unique_ptr<MonitorForm> monitor;
  // Counts openings of the tray menu. Load swaps the real popup for this counter, so a right click
  // does not block inside a menu loop.
  int menus = 0;
  std::function<void()> realMenu;  // the tray's own popup menu

  // Clears the recorded boxes, the application's terminated flag and StopMonitor, which earlier
  // tests may leave set. All statistics are filled before any form reads them.
  void SetUp() override {
    platform::test::ClearBoxes();
    tk::Application::ResetTerminated();
    StopMonitor = 0;
    stats.FillAll();
    test::SetNotifyIcon([this](DWORD what, NOTIFYICONDATAA* d) {
      notes.push_back({what, d->hIcon, d->szTip});
      return shellTakes ? TRUE : FALSE;
    });
  }
  // The monitor, built on the tray, is destroyed first. Then the notify replacement and the forced
  // screen size are removed, so later tests see the real shell and the real screen.
  void TearDown() override {
    monitor.reset();
    tray.reset();
    test::SetNotifyIcon(nullptr);
    MonitorForm::ScreenWidthTwips = MonitorForm::ScreenHeightTwips = 0;
    tk::Application::ResetTerminated();
  }
  // Zero sizes leave the real screen. Nonzero ones are set in the monitor's static twip fields
  // before the forms are built, so the layout reads them.
  void Load(int screenW = 0, int screenH = 0) {
    MonitorForm::ScreenWidthTwips = screenW;
    MonitorForm::ScreenHeightTwips = screenH;
    tray = std::make_unique<TrayForm>(windows);
    monitor = std::make_unique<MonitorForm>(*tray, windows, &stats);
    // Keeps the tray's own menu for the test that needs the real popup, then puts the counter in
    // its place.
    realMenu = tray->ShowMenu;
    tray->ShowMenu = [this] { ++menus; };
    monitor->Create();
    monitor->Show();
    // Pumps the queue so creation and the first timer-driven refresh settle before any assertion.
    tt::Pump();
  }
  std::string Tip() const { return TrayIconData.szTip; }
  // Maps the tray's present icon handle back to its index in the tray's Image1 list, or -1 if none
  // matches, for comparison with the kIcon constants.
  int IconIndex() const {
    for (int i = 0; i < 3; ++i)
      if (TrayIconData.hIcon == tray->Image1[i]) return i;
    return -1;
  }
};

}  // namespace

// Only the 12000 by 9000 twip screen gets the scaled, centred layout. The 9600 and 15360 twip
// screens keep the design's place and size.
TEST_F(MonitorWindows, DesignPlaceAtEveryScreenButTwelveThousandByNineThousandTwips) {
  struct Screen { int w, h; bool scaled; } screens[] = {
      {9600, 7200, false}, {15360, 11520, false}, {12000, 9000, true},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.w);
    Load(s.w, s.h);
    // Twips per pixel, used to turn design twips into pixels and to size the tolerances of two
    // pixels.
    int tppx = tk::Screen::TwipsPerPixelX(), tppy = tk::Screen::TwipsPerPixelY();
    // The design's client area is 7215 by 6015 twips.
    const int designClientW = tk::Screen::TwipsToPixelsX(7215), designClientH = tk::Screen::TwipsToPixelsY(6015);
    tk::Control& frame2 = *monitor->SSframe[2];
    if (!s.scaled) {
      EXPECT_EQ(monitor->Left(), tk::Screen::TwipsToPixelsX(1500));
      EXPECT_EQ(monitor->Top(), tk::Screen::TwipsToPixelsY(705));
      EXPECT_EQ(monitor->ClientWidth(), designClientW);
      EXPECT_EQ(monitor->ClientHeight(), designClientH);
      EXPECT_EQ(frame2.Top(), tk::Screen::TwipsToPixelsY(2880));
    } else {
      // 1.25 times larger, 175 twips lower and 30 twips narrower, centred on the 12000 x 9000 screen.
      EXPECT_NEAR(frame2.TopTwips(), 2880 * 1.25, 2 * tppy);
      EXPECT_NEAR(monitor->SSPanel37[11]->WidthTwips(), 2055 * 1.25, 2 * tppx);
      EXPECT_GT(monitor->ClientWidth(), designClientW * 5 / 4 - 4);
      // The screen's width in pixels less the window's width; a centred window's Left is about
      // half of this.
      int freeW = 12000 / tppx - monitor->Width();
      EXPECT_NEAR(monitor->Left(), freeW / 2, 40);  // within half a task bar of the centre
      EXPECT_GE(monitor->Top(), 0);
    }
    // Each rate's bar and value panel scale as the panels around them: its panel ends where the
    // processor facts' last panel ends, as wide as in the design at this scale, the bar starts
    // where the displays do.
    const double f = s.scaled ? 1.25 : 1;
    const tk::Control& lastFact = *monitor->SSPanel[25];
    for (auto& rate : monitor->ProgressBar1) {
      EXPECT_NEAR(rate->Left() + rate->Width(), lastFact.Left() + lastFact.Width(), 1);
      EXPECT_NEAR(rate->Left(), monitor->SSPanel37[1]->Left(), 1);
      const RECT bar = rate->BarRect();
      // The gap from the bar's right end to the control's right edge is 60 twips plus 495 twips,
      // scaled by f. Unscaled at 15 twips per pixel this is 555 / 15 = 37 pixels.
      EXPECT_NEAR(rate->ClientWidth() - bar.right, (6600 - 6540) * f / tppx + 495 * f / tppx, 2);
      // The bar is 4980 twips long scaled by f: at 1.25 and 15 twips per pixel it is 415 pixels.
      EXPECT_NEAR(bar.right - bar.left, 4980 * f / tppx, 2);
    }
    // All twelve displays lie inside the window's client area.
    for (auto& box : monitor->SSPanel37) {
      // The bottom-right pixel of each display box, mapped into the monitor's client coordinates.
      POINT p{box->Width() - 1, box->Height() - 1};
      MapWindowPoints(box->hwnd(), monitor->hwnd(), &p, 1);
      EXPECT_LE(p.y, monitor->ClientHeight());
      EXPECT_LE(p.x, monitor->ClientWidth());
    }
    // Destroyed inside the loop, so the next Load builds fresh forms for the next screen size.
    monitor.reset();
    tray.reset();
  }
}

TEST_F(MonitorWindows, LoadAddsTheIconShowsProcessorFactsAndStartsTheTimer) {
  Load();
  ASSERT_GE(notes.size(), 1u);
  // The first shell call is the add; the later fields are read from the global icon data the tray
  // filled.
  EXPECT_EQ(notes[0].what, DWORD(NIM_ADD));
  EXPECT_EQ(Tip(), "Sysvane");
  EXPECT_EQ(IconIndex(), kIconRegular);
  EXPECT_EQ(TrayIconData.uID, 1u);
  EXPECT_EQ(TrayIconData.uCallbackMessage, 512u);
  EXPECT_EQ(TrayIconData.uFlags, UINT(NIF_MESSAGE | NIF_ICON | NIF_TIP));
  EXPECT_EQ(TrayIconData.hWnd, tray->hwnd());
  // Byte 8 of the tip must be a space. FillTip pads the buffer with spaces, and the seven-letter
  // tip's null is at byte 7.
  EXPECT_EQ(std::memchr(TrayIconData.szTip + 8, ' ', 1), TrayIconData.szTip + 8);
  EXPECT_TRUE(monitor->Timer1.Enabled());
  EXPECT_TRUE(monitor->mnuPerf.Checked());
  EXPECT_FALSE(monitor->mnuHighPerf.Checked());
  SYSTEM_INFO si;
  GetSystemInfo(&si);
  // The page size in KB and the processor count are compared with what GetSystemInfo reports for
  // the machine the test runs on.
  EXPECT_EQ(monitor->SSPanel[23]->Caption(), std::to_string(si.dwPageSize / 1024) + " KB");
  EXPECT_EQ(monitor->SSPanel[24]->Caption(), std::to_string(si.dwNumberOfProcessors));
  EXPECT_FALSE(monitor->SSPanel[25]->Caption().empty());
  EXPECT_EQ(monitor->Caption(), "Sysvane");
  EXPECT_TRUE(platform::test::Boxes().empty());
}

// A system without the newer calls: the memory figures come from the 32-bit memory status, and the
// fallback statistics have no times, pages or cache limits to show (instead of figures read through
// an empty entry).
TEST(SystemStatistics, WithoutTheNewerCallsTheOlderWaysAnswer) {
  // With every call present, the sampler has times and pages.
  SystemSample full;
  WindowsSampler().Sample(full);
  EXPECT_TRUE(full.haveTimes);
  EXPECT_TRUE(full.havePages);

  // For the rest of the test the table of optional calls is empty, as on a system without the
  // newer calls.
  platform::win32::ScopedOptionalCalls older{platform::win32::OptionalCalls{}};
  RegistryStats key;
  int64_t total = 0;
  int32_t load = -1;
  // The total and load then come from GlobalMemoryStatus, which is read directly below for
  // comparison.
  ASSERT_TRUE(key.MemoryStatus(total, load));
  MEMORYSTATUS ms{};
  ms.dwLength = sizeof ms;
  GlobalMemoryStatus(&ms);
  EXPECT_EQ(total, int64_t(ms.dwTotalPhys));
  EXPECT_GE(load, 0);
  EXPECT_LE(load, 100);
  SystemSample s;
  WindowsSampler().Sample(s);
  EXPECT_FALSE(s.haveTimes);
  EXPECT_FALSE(s.havePages);
  EXPECT_FALSE(s.haveCacheLimits);
  EXPECT_FALSE(s.haveThreads);
}

TEST_F(MonitorWindows, RefreshShowsTheFiguresBarsAndPanels) {
  Load();
  stats.values["Kernel\\Threads"] = 75;
  // Display 6 reads "0", display 10 stays empty, and display 11, whose statistic is erased, reads
  // "---". So displays differ in how they show zero or a missing figure.
  stats.values["VMM\\cpgCommit"] = 0;
  stats.values["VMM\\cpgSwap"] = 0;
  stats.values["VMM\\cpgFree"] = 1234567;
  stats.values.erase("VMM\\cpgOther");
  tt::FireTimer(monitor->Timer1);
  EXPECT_EQ(monitor->lcd[1]->Caption(), "1,234,567");
  EXPECT_EQ(monitor->lcd[0]->Caption(), "16,777,216");
  EXPECT_EQ(monitor->lcd[6]->Caption(), "0");
  EXPECT_EQ(monitor->lcd[10]->Caption(), "");
  EXPECT_EQ(monitor->lcd[9]->Caption(), "0");
  EXPECT_EQ(monitor->lcd[11]->Caption(), "---");
  // FillAll sets the usage to 37 and the fake's memory load is 42. Threads at 75 exceed bar 1's
  // maximum, so bar 1 sits at 60 while its panel reads 75. Bar 2 shows the VMs count of 2 with no
  // percent sign.
  EXPECT_EQ(monitor->ProgressBar1[0]->Position(), 37);
  EXPECT_EQ(monitor->ProgressBar1[0]->Caption(), "37%");
  EXPECT_EQ(monitor->ProgressBar1[1]->Position(), 60);
  EXPECT_EQ(monitor->ProgressBar1[1]->Caption(), "75");
  EXPECT_EQ(monitor->ProgressBar1[2]->Caption(), "2");
  EXPECT_EQ(monitor->ProgressBar1[3]->Position(), 42);
  EXPECT_EQ(monitor->ProgressBar1[3]->Caption(), "42%");
  // The regular timer really ticks: the new figure shows within a few of its periods.
  stats.values["KERNEL\\CPUUsage"] = 81;
  // Pumps in steps of 20 ms, at most 100 times (two seconds), until a pass of the real timer picks
  // up 81.
  for (int i = 0; i < 100 && monitor->ProgressBar1[0]->Caption() != "81%"; ++i) tt::PumpFor(20);
  EXPECT_EQ(monitor->ProgressBar1[0]->Caption(), "81%");
}

TEST_F(MonitorWindows, CorruptionShowsRedCountOneMessageAndStopsRefreshing) {
  Load();
  stats.values["VMM\\cpgSwapFileDefective"] = 3;
  // One pass reads the defective count of 3: the display shows it, one box appears and the timer
  // is switched off.
  tt::FireTimer(monitor->Timer1);
  EXPECT_EQ(monitor->lcd[9]->Caption(), "3");
  EXPECT_EQ(monitor->lcd[9]->ForeColor(), 0xFFu);
  ASSERT_EQ(platform::test::Boxes().size(), 1u);
  EXPECT_EQ(platform::test::Boxes()[0].text, kCorruptionMessage);
  EXPECT_FALSE(monitor->Timer1.Enabled());
  stats.values["KERNEL\\CPUUsage"] = 99;
  // With the timer off for 600 ms no pass runs, so the usage keeps its first figure and no second
  // box appears.
  tt::PumpFor(600);
  EXPECT_EQ(monitor->ProgressBar1[0]->Caption(), "37%");  // the figures no longer change
  EXPECT_EQ(platform::test::Boxes().size(), 1u);
}

TEST_F(MonitorWindows, ModeChangesMoveIconTipTimerAndWindow) {
  Load();
  // Sleep hides the window, stops the timer, shows the sleeping icon and tip, and enables the
  // tray's Awake item.
  tt::ClickMenu(monitor->RestBar);  // Sleep
  EXPECT_EQ(IconIndex(), kIconSleeping);
  EXPECT_EQ(Tip(), "Sleeping");
  EXPECT_FALSE(monitor->Visible());
  EXPECT_FALSE(monitor->Timer1.Enabled());
  EXPECT_TRUE(tray->mnuShow.Enabled());
  tt::ClickMenu(tray->mnuShow);  // Awake Sysvane
  EXPECT_TRUE(monitor->Visible());
  EXPECT_EQ(IconIndex(), kIconRegular);
  EXPECT_EQ(Tip(), "Sysvane");
  EXPECT_TRUE(monitor->Timer1.Enabled());

  // High performance: runs until Sleep is chosen during its sixth pass.
  int passesBefore = monitor->Modes().Passes();
  int opensBefore = stats.opened;
  // The fake's Open runs at the start of each pass, so Sleep is chosen from inside the sixth pass
  // after this point.
  stats.onOpen = [&](int n) {
    if (n == opensBefore + 6) tt::ClickMenu(monitor->RestBar);
  };
  // The loop runs inside this menu handler, so ClickMenu returns only after Sleep ends the loop.
  tt::ClickMenu(monitor->mnuHighPerf);  // returns when Sleep ends the loop
  EXPECT_FALSE(monitor->Visible());
  EXPECT_EQ(monitor->Modes().Passes(), passesBefore + 6);
  EXPECT_TRUE(monitor->mnuHighPerf.Checked());
  EXPECT_FALSE(monitor->mnuPerf.Checked());
  EXPECT_EQ(IconIndex(), kIconSleeping);

  // Waking in high-performance mode shows the wide-open eyes and resumes the loop from the queue,
  // which runs until "&Regular Timer" is chosen during its fifth pass.
  int passesAsleep = monitor->Modes().Passes();
  opensBefore = stats.opened;
  stats.onOpen = [&](int n) {
    if (n == opensBefore + 5) tt::ClickMenu(monitor->mnuPerf);
  };
  // Awake in high-performance mode only posts a resume, so no pass runs inside this handler; the
  // loop starts when the queue is pumped.
  tt::ClickMenu(tray->mnuShow);
  EXPECT_EQ(IconIndex(), kIconHighPerf);
  EXPECT_EQ(monitor->Modes().Passes(), passesAsleep);  // not from inside the menu handler
  tt::Pump();
  // The five passes run from the pumped resume, and the fifth pass's choice of the regular timer
  // ends the loop and restarts the timer.
  EXPECT_EQ(monitor->Modes().Passes(), passesAsleep + 5);
  EXPECT_FALSE(monitor->Modes().LoopRunning());
  EXPECT_EQ(IconIndex(), kIconRegular);
  EXPECT_TRUE(monitor->Timer1.Enabled());
  stats.onOpen = nullptr;
  EXPECT_TRUE(platform::test::Boxes().empty());
}

// The twelve displays' texts fit their boxes: the cells of the shown text in the display's glyph
// size within the box's inside.
::testing::AssertionResult DisplaysFit(MonitorForm& m) {
  for (int i = 0; i < 12; ++i) {
    const insp::clsLCD& l = *m.lcd[size_t(i)];
    int width = 0;
    // Commas, dots and colons take the narrow cell and every other character a digit cell. For
    // example "1,234" needs four digit widths plus one narrow width.
    for (char ch : l.Caption()) width += (ch == ',' || ch == '.' || ch == ':') ? l.NarrowWidth() : l.DigitWidth();
    if (width > m.SSPanel37[size_t(i)]->ClientWidth())
      return ::testing::AssertionFailure() << "display " << i << " \"" << l.Caption() << "\" needs " << width
                                           << " pixels in " << m.SSPanel37[size_t(i)]->ClientWidth();
    if (l.GlyphHeight() > m.SSPanel37[size_t(i)]->ClientHeight())
      return ::testing::AssertionFailure() << "display " << i << " glyphs are higher than the box";
  }
  return ::testing::AssertionSuccess();
}

TEST_F(MonitorWindows, EveryModeLooksRightWithTheLargestFigures) {
  // Page counts beyond 32 bits (some 20 TB), and the total physical memory in bytes of a 24 GB
  // machine and the largest figure of fourteen digits (some 90 TB).
  for (auto& v : stats.values) v.second = 5000000000;
  stats.values["VMM\\cpgSwapFileDefective"] = 0;
  stats.values["KERNEL\\CPUUsage"] = 100;
  stats.values["Kernel\\Threads"] = 9999;
  stats.values["Kernel\\VMs"] = 100;
  stats.memoryLoad = 100;
  // Each case gives a screen (0 for the real one), the physical memory total, the text display 0
  // must show and the glyph height expected for it.
  struct Case { int screen; int64_t total; const char* text; int glyphs; } cases[] = {
      {0, int64_t(24) << 30, "25,769,803,776", 20},
      {12000, int64_t(24) << 30, "25,769,803,776", 24},
      {0, 99999999999999, "99,999,999,999,999", 15},
      {12000, 99999999999999, "99,999,999,999,999", 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " on screen " + std::to_string(c.screen));
    stats.totalPhysical = c.total;
    // The height is three quarters of the width, so 12000 gives the scaled 9000-twip layout.
    Load(c.screen, c.screen * 3 / 4);
    tt::FireTimer(monitor->Timer1);
    EXPECT_EQ(monitor->lcd[0]->Caption(), c.text);
    EXPECT_EQ(monitor->lcd[1]->Caption(), "5,000,000,000");
    EXPECT_TRUE(tt::LooksRight(*monitor)) << "regular timer";
    EXPECT_TRUE(tt::LooksRight(*tray));
    EXPECT_TRUE(DisplaysFit(*monitor));
    // A display takes smaller glyphs where its box is too narrow for 25-pixel ones, and then
    // stands centred beside its label.
    EXPECT_EQ(monitor->lcd[0]->GlyphHeight(), c.glyphs);
    for (int i = 0; i < 12; ++i) {
      // Displays at the full 25-pixel glyphs are skipped; only those that shrank must be centred.
      if (monitor->lcd[size_t(i)]->GlyphHeight() == 25) continue;
      // Display 0's label is panel 10, display 1's is panel 9, and display i's otherwise panel 9 +
      // i.
      const tk::Control& label = *monitor->SSPanel[size_t(i == 0 ? 10 : i == 1 ? 9 : 9 + i)];
      const tk::Control& box = *monitor->SSPanel37[size_t(i)];
      // The gap above the box equals the gap below it within a pixel, so the box is centred on its
      // label's height.
      EXPECT_NEAR(box.Top() - label.Top(), label.Top() + label.Height() - box.Top() - box.Height(), 1) << i;
    }
    // High performance, looked at during its third pass, then back to the regular timer.
    const int opensBefore = stats.opened;
    bool looked = false;
    // At the third pass after this point the window is checked in high-performance mode, then the
    // regular timer is chosen, which ends the loop.
    stats.onOpen = [&](int n) {
      if (n != opensBefore + 3) return;
      EXPECT_TRUE(tt::LooksRight(*monitor)) << "high performance";
      looked = true;
      tt::ClickMenu(monitor->mnuPerf);
    };
    tt::ClickMenu(monitor->mnuHighPerf);
    EXPECT_TRUE(looked);
    stats.onOpen = nullptr;
    tt::ClickMenu(monitor->RestBar);  // asleep: the window is hidden, its layout the same
    EXPECT_TRUE(tt::LooksRight(*monitor)) << "asleep";
    tt::ClickMenu(tray->mnuShow);
    EXPECT_TRUE(tt::LooksRight(*monitor)) << "awake again";
    // Smaller figures take the full glyphs again.
    stats.totalPhysical = 16777216;
    tt::FireTimer(monitor->Timer1);
    EXPECT_EQ(monitor->lcd[0]->GlyphHeight(), 25);
    EXPECT_TRUE(DisplaysFit(*monitor));
    EXPECT_TRUE(tt::LooksRight(*monitor)) << "smaller figure";
    monitor.reset();
    tray.reset();
  }
  EXPECT_TRUE(platform::test::Boxes().empty());
}

TEST_F(MonitorWindows, MenuOpensOnlyOnRightButtonRelease) {
  Load();
  // Each of these values comes as the lParam of the tray's callback message, and none opens the
  // menu. The test expects only 517 to open it.
  for (unsigned msg : {513u, 514u, 515u, 516u, 518u, 512u})
    SendMessageA(tray->hwnd(), 512, 0, LPARAM(msg));
  EXPECT_EQ(menus, 0);
  SendMessageA(tray->hwnd(), 512, 0, 517);
  EXPECT_EQ(menus, 1);
}

// While the shut-down question is up, a second click on the icon.
int g_menusDuringQuestion = -1;
// Lets the free function below read the fixture's menu counter.
int* g_menus = nullptr;
// Replaces the message box. It records the box as the recorder would, and while the question would
// be up it sends the tray a second right-button release. It notes how many menus have opened by
// then and answers No.
int ClickIconDuringQuestion(void*, const std::string& text, const std::string& caption, unsigned style) {
  platform::test::Boxes().push_back({text, caption, style, platform::ID_NO});
  SendMessageA(frmTray->hwnd(), kTrayCallbackMessage, 0, LPARAM(kRightButtonUp));
  g_menusDuringQuestion = *g_menus;
  return platform::ID_NO;
}

TEST_F(MonitorWindows, TheTrayMenusCommandRunsInsideTheCallbackSoASecondClickWaitsForItsQuestion) {
  Load();
  platform::test::SessionEnds().clear();
  std::function<void()> real = realMenu;
  // Wraps the real popup. Down and Return are posted first, so the popup's own message loop
  // chooses the first item and the menu returns with that command run.
  tray->ShowMenu = [this, real] {
    ++menus;
    // The keys the menu's own loop reads: the first item, "Shut down the computer", chosen.
    PostMessageA(tray->hwnd(), WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(tray->hwnd(), WM_KEYDOWN, VK_RETURN, 0);
    real();
  };
  // The installed platform hooks are copied with only the message box changed, and restored after
  // the click so later boxes go to the recorder again.
  const platform::StandIns* recorder = platform::InstalledStandIns();
  platform::StandIns askAndClick = *recorder;
  askAndClick.messageBox = ClickIconDuringQuestion;
  g_menus = &menus;
  platform::InstallStandIns(&askAndClick);
  // The command, and with it the question, runs inside this callback. A nested click during the
  // question must not open a second menu.
  SendMessageA(tray->hwnd(), kTrayCallbackMessage, 0, LPARAM(kRightButtonUp));
  platform::InstallStandIns(recorder);
  ASSERT_EQ(platform::test::Boxes().size(), 1u);
  EXPECT_EQ(platform::test::Boxes()[0].text, kShutDownQuestion);
  EXPECT_EQ(g_menusDuringQuestion, 1) << "no second menu while the question is up";
  EXPECT_EQ(menus, 1);
  // No was answered, so no shutdown or restart is recorded.
  EXPECT_TRUE(platform::test::SessionEnds().empty()) << "No keeps the session";
}

TEST_F(MonitorWindows, AboutAndReportWindowsOpenThroughTheProgramsHost) {
  Load();
  tt::ClickMenu(monitor->mnuHelpWin2);
  for (ReportMenuItems* menu : {&monitor->mnuReports, &tray->mnuReports})
    for (tk::MenuItem* item : menu->Items()) tt::ClickMenu(*item);
  // After "about" come the monitor's items, then the tray's. The monitor sorts the table by its
  // first number (0, 1, 2 gives disk, multimedia, screen/printer). The tray sorts by its second
  // (0, 1, 2 gives multimedia, screen/printer, disk).
  EXPECT_EQ(windows.opened, (std::vector<std::string>{"about", "disk", "multimedia", "screen/printer", "multimedia",
                                                      "screen/printer", "disk"}));
  // An id that is not in the table gives no item.
  EXPECT_EQ(monitor->mnuReports.Item("nothing"), nullptr);
}

// The menu as the system shows it: each item's text, "-" for a separator.
std::vector<std::string> ShownMenu(HMENU menu) {
  std::vector<std::string> items;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[128] = {};
    GetMenuStringA(menu, UINT(i), text, sizeof text, MF_BYPOSITION);
    // A separator has no text, so its state flag is checked and it is shown as "-".
    items.push_back((GetMenuState(menu, UINT(i), MF_BYPOSITION) & MF_SEPARATOR) ? "-" : text);
  }
  return items;
}

TEST_F(MonitorWindows, TheReportItemsStandInBothMenusWhereTheyAlwaysStood) {
  Load();
  // The monitor's menu bar keeps the access-key ampersands. The tray menu below shows the captions
  // with them stripped.
  EXPECT_EQ(ShownMenu(GetMenu(monitor->hwnd())),
            (std::vector<std::string>{"Slee&p", "&Disk Info", "&Multimedia", "&Screen/Printer", "&Timing", "&Help"}));
  EXPECT_EQ(ShownMenu(tray->mnuShutDown.Handle()),
            (std::vector<std::string>{"Shut down the computer", "Restart the computer", "Restart in DOS",
                                      "Shell to DOS", "-", "Multimedia", "Screen/Printer", "Disk Info",
                                      "Awake Sysvane", "Close Sysvane", "-", "Cancel"}));
}

TEST_F(MonitorWindows, AReportAddedToTheTableStandsInBothMenusAtItsPlaces) {
  // The new entry has place 1 in the monitor menu, a tie with multimedia broken by id ("fourth" <
  // "multimedia"), and place 3 in the tray, after disk's 2.
  windows.reports.push_back({"fourth", "&Fourth", 1, 3});
  Load();
  EXPECT_EQ(ShownMenu(GetMenu(monitor->hwnd())),
            (std::vector<std::string>{"Slee&p", "&Disk Info", "&Fourth", "&Multimedia", "&Screen/Printer", "&Timing",
                                      "&Help"}));
  EXPECT_EQ(ShownMenu(tray->mnuShutDown.Handle()),
            (std::vector<std::string>{"Shut down the computer", "Restart the computer", "Restart in DOS",
                                      "Shell to DOS", "-", "Multimedia", "Screen/Printer", "Disk Info", "Fourth",
                                      "Awake Sysvane", "Close Sysvane", "-", "Cancel"}));
  tt::ClickMenu(*monitor->mnuReports.Item("fourth"));
  tt::ClickMenu(*tray->mnuReports.Item("fourth"));
  EXPECT_EQ(windows.opened, (std::vector<std::string>{"fourth", "fourth"}));
}

TEST_F(MonitorWindows, RefusedTrayGivesMessagesAndTheProgramGoesOn) {
  // Every notify-icon call fails, the add included.
  shellTakes = false;  // as with no notification area at all
  Load();
  ASSERT_EQ(platform::test::Boxes().size(), 1u);
  EXPECT_EQ(platform::test::Boxes()[0].text, "Unable to add icon to system tray!");
  tt::ClickMenu(monitor->RestBar);
  // Sleep tries to change the icon, is refused again, and shows a second box; the window still
  // hides.
  EXPECT_EQ(platform::test::Boxes().size(), 2u);
  EXPECT_FALSE(monitor->Visible());
  tt::ClickMenu(tray->mnuClose);
  EXPECT_TRUE(tray->Destroyed());
  // Closing tries no delete of an icon that was never added, so no third box appears.
  EXPECT_EQ(platform::test::Boxes().size(), 2u);  // nothing to delete: no further message
}

// "Close Sysvane" chosen while the high-performance loop yields.
void CALLBACK CloseFromTimer(HWND h, UINT, UINT_PTR id, DWORD) {
  // Kills its own timer first so it fires only once, then chooses Close from the tray while the
  // high-performance loop yields.
  KillTimer(h, id);
  tk::testing::ClickMenu(frmTray->mnuClose);
}

TEST_F(MonitorWindows, CloseSysvaneDuringHighPerformanceEndsTheProgramAndRemovesTheIcon) {
  Load();
  // A 150 ms timer on the monitor's window, so it fires during the loop's yields.
  SetTimer(monitor->hwnd(), 79, 150, &CloseFromTimer);
  tt::ClickMenu(monitor->mnuHighPerf);
  EXPECT_TRUE(tk::Application::Terminated());
  EXPECT_TRUE(monitor->Destroyed());
  EXPECT_TRUE(tray->Destroyed());
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back().what, DWORD(NIM_DELETE));
  EXPECT_FALSE(monitor->Modes().LoopRunning());
}

TEST_F(MonitorWindows, HelpOpensItsTopicAndTheEndOfTheProgramClosesTheViewer) {
  Load();
  const std::string file = platform::ProgramDirectory() + "\\Sysvane.HLP";
  // If the build left no help file here, a small one is written so the viewer request has a file
  // to name.
  const bool stub = !platform::FileExists(file);  // the build may have put the real one there
  if (stub) { ASSERT_TRUE(platform::test::WriteStubHelpFile(file)); }
  platform::test::HelpRequests().clear();
  tt::ClickMenu(monitor->mnuHelpWin0);
  // The file written here is removed right after the click; the recorded request keeps its name.
  if (stub) platform::RemoveFile(file);
  ASSERT_EQ(platform::test::HelpRequests().size(), 1u);
  EXPECT_EQ(platform::test::HelpRequests()[0].command, unsigned(platform::HELP_CONTEXT_));
  // The topic is asked for by context number 1036.
  EXPECT_EQ(platform::test::HelpRequests()[0].data, 1036u);
  EXPECT_EQ(platform::test::HelpRequests()[0].file, file);
  EXPECT_TRUE(platform::test::Boxes().empty());
  tt::ClickMenu(monitor->mnUExit);
  EXPECT_TRUE(tk::Application::Terminated());
  ASSERT_EQ(platform::test::HelpRequests().size(), 2u);
  EXPECT_EQ(platform::test::HelpRequests()[1].command, unsigned(platform::HELP_QUIT_));
  EXPECT_EQ(platform::test::HelpRequests()[1].file, file);
  // The quit request at the end goes to the same owner window that opened the topic.
  EXPECT_EQ(platform::test::HelpRequests()[1].owner, platform::test::HelpRequests()[0].owner);
}

TEST_F(MonitorWindows, ExitAndClosingTheWindowEndTheProgram) {
  Load();
  tt::ClickMenu(monitor->mnUExit);
  EXPECT_TRUE(tk::Application::Terminated());
  EXPECT_TRUE(monitor->Destroyed());
  EXPECT_TRUE(tray->Destroyed());
  // Exit leaves StopMonitor at 1, which would stop any running loop.
  EXPECT_EQ(StopMonitor, 1);
  monitor.reset();
  tray.reset();
  // The terminated flag is reset, so the second Load starts as a running application.
  tk::Application::ResetTerminated();
  notes.clear();
  Load();
  // Closing the monitor's window also destroys the tray, and the last shell call deletes the icon.
  monitor->Close();
  EXPECT_TRUE(monitor->Destroyed());
  EXPECT_TRUE(tray->Destroyed());
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back().what, DWORD(NIM_DELETE));
}

namespace {
// The controls of the window that wait to be painted (their update region is not empty).
void Waiting(tk::Control& c, std::vector<tk::Control*>& out) {
  // Recurses through every descendant, so controls nested in frames are found too.
  for (tk::Control* child : c.Children()) {
    RECT r;
    // GetUpdateRect with FALSE returns nonzero when the update region is not empty, and it erases
    // nothing.
    if (GetUpdateRect(child->hwnd(), &r, FALSE)) out.push_back(child);
    Waiting(*child, out);
  }
}
std::vector<tk::Control*> Waiting(tk::Form& f) {
  std::vector<tk::Control*> out;
  RECT r;
  // The form itself is counted as well as its controls.
  if (GetUpdateRect(f.hwnd(), &r, FALSE)) out.push_back(&f);
  Waiting(f, out);
  return out;
}

// The picture a display's box keeps, pixel by pixel.
std::vector<tk::Color> BoxPixels(tk::PictureBox& box) {
  std::vector<tk::Color> out;
  // Row by row, so two drawings compare equal only if every pixel matches at the same place.
  for (int y = 0; y < box.ClientHeight(); ++y)
    for (int x = 0; x < box.ClientWidth(); ++x) out.push_back(box.Pixel(x, y));
  return out;
}
}  // namespace

TEST_F(MonitorWindows, APassPaintsOnlyTheDisplaysBarsAndPanelsWhoseFigureChanged) {
  Load();
  // The timer is off, so only the explicit ticks below make passes.
  monitor->Timer1.SetEnabled(false);  // the passes are made here
  monitor->Modes().TimerTick();
  tt::Pump();
  // A precondition: nothing is waiting to be painted before the checks.
  ASSERT_TRUE(Waiting(*monitor).empty());
  monitor->Modes().TimerTick();  // the same figures
  EXPECT_TRUE(Waiting(*monitor).empty()) << "a pass whose figures did not change paints nothing";
  // Adding 1 changes only the last digit of the free-page figure.
  stats.values["VMM\\cpgFree"] += 1;
  stats.values["KERNEL\\CPUUsage"] = 55;
  monitor->Modes().TimerTick();
  // The changed display and the bar with its value panel wait to be painted, and nothing else.
  const std::vector<tk::Control*> waiting = Waiting(*monitor);
  auto waits = [&](tk::Control& c) { return std::find(waiting.begin(), waiting.end(), &c) != waiting.end(); };
  EXPECT_TRUE(waits(*monitor->SSPanel37[1]));
  EXPECT_TRUE(waits(*monitor->ProgressBar1[0]));
  for (tk::Control* c : waiting)
    EXPECT_TRUE(c == monitor->SSPanel37[1].get() || c == monitor->ProgressBar1[0].get()) << "nothing else is painted";
  EXPECT_EQ(monitor->ProgressBar1[0]->Position(), 55);
  RECT part;
  GetUpdateRect(monitor->SSPanel37[1]->hwnd(), &part, FALSE);
  // Less than half the display's width is invalidated, which fits only the changed last glyph.
  EXPECT_LT(part.right - part.left, monitor->SSPanel37[1]->ClientWidth() / 2) << "of the display, its last glyph";
  tt::Pump();
  // What the display's box keeps after drawing only the changed glyphs is what a whole new
  // drawing of the text gives: no fragment of the old figure is left.
  for (int64_t free : {int64_t(5008), int64_t(5009), int64_t(5090), int64_t(4999), int64_t(5999), int64_t(9)}) {
    SCOPED_TRACE(free);
    stats.values["VMM\\cpgFree"] = free;
    monitor->Modes().TimerTick();
    const std::vector<tk::Color> drawn = BoxPixels(*monitor->SSPanel37[1]);
    // Redraws the whole text, whose pixels must match those left by the partial drawing.
    monitor->lcd[1]->Redisplay();
    EXPECT_EQ(drawn, BoxPixels(*monitor->SSPanel37[1]));
  }
  EXPECT_TRUE(tt::LooksRight(*monitor));
}

namespace {
// Counts the paints of a control's child windows: every WM_PAINT their window procedures receive,
// whether taken from the queue or sent by a window that paints itself at once.
class PaintCount {
 public:
  // Replaces the window procedure of every descendant of the control with the counting one.
  explicit PaintCount(tk::Control& c) { Watch(c); }
  ~PaintCount() {
    // Puts each original procedure back and empties the shared maps, so a later PaintCount starts
    // clean.
    for (auto& [h, proc] : Procs()) SetWindowLongPtrA(h, GWLP_WNDPROC, LONG_PTR(proc));
    Procs().clear();
    Counts().clear();
  }
  PaintCount(const PaintCount&) = delete;
  PaintCount& operator=(const PaintCount&) = delete;
  int Total() const {
    int n = 0;
    for (const auto& [h, count] : Counts()) n += count;
    return n;
  }
  int Of(const tk::Control& c) const {
    auto it = Counts().find(c.hwnd());
    return it == Counts().end() ? 0 : it->second;
  }
  void Clear() { Counts().clear(); }

 private:
  void Watch(tk::Control& c) {
    for (tk::Control* child : c.Children()) {
      Procs()[child->hwnd()] = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrA(child->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Counting)));
      Watch(*child);
    }
  }
  // The maps are static because Counting is a free window procedure with no object to reach. This
  // means only one PaintCount can watch at a time.
  static std::map<HWND, WNDPROC>& Procs() {
    static std::map<HWND, WNDPROC> procs;
    return procs;
  }
  static std::map<HWND, int>& Counts() {
    static std::map<HWND, int> counts;
    return counts;
  }
  static LRESULT CALLBACK Counting(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    // Counts the paint, then forwards every message to the control's own procedure.
    if (msg == WM_PAINT) ++Counts()[h];
    return CallWindowProcA(Procs()[h], h, msg, wp, lp);
  }
};
}  // namespace

TEST_F(MonitorWindows, ARateIsPaintedOnceWhenWhatItShowsChangesAndNotAtAllOtherwise) {
  Load();
  monitor->Timer1.SetEnabled(false);  // the passes are made here
  // 80 threads is already above bar 1's maximum of 60, so the bar sits at 60 from here on.
  stats.values["Kernel\\Threads"] = 80;
  monitor->Modes().TimerTick();
  tt::Pump();
  // Watches only the frame holding the four rates, so each paint counted belongs to a rate.
  PaintCount paints(*monitor->SSframe[1]);
  struct Case {
    const char* what;
    std::function<void(fake::Stats&)> change;
    // Which rate alone must be painted once; -1 when no single rate is checked.
    int bar;     // the rate that changes, -1: none
    int paints;  // of the rates' frame
  } cases[] = {
      {"the same figures", [](fake::Stats&) {}, -1, 0},
      {"another processor usage: bar and percentage", [](fake::Stats& s) { s.values["KERNEL\\CPUUsage"] = 55; }, 0, 1},
      {"more threads than the bar holds: only the figure", [](fake::Stats& s) { s.values["Kernel\\Threads"] = 90; }, 1, 1},
      {"a memory load as before", [](fake::Stats& s) { s.memoryLoad = 42; }, -1, 0},
      {"usage and memory load at once", [](fake::Stats& s) { s.values["KERNEL\\CPUUsage"] = 3; s.memoryLoad = 97; }, -1, 2},
      {"the usage's figure missing", [](fake::Stats& s) { s.values.erase("KERNEL\\CPUUsage"); }, 0, 1},
      {"still missing", [](fake::Stats&) {}, -1, 0},
  };
  // Rows run in order and each builds on the last: "still missing" counts on the usage already
  // erased.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    paints.Clear();
    c.change(stats);
    monitor->Modes().TimerTick();
    tt::Pump();
    EXPECT_EQ(paints.Total(), c.paints);
    if (c.bar >= 0) EXPECT_EQ(paints.Of(*monitor->ProgressBar1[size_t(c.bar)]), 1);
  }
  // A missing usage shows "--" with the bar at 0.
  EXPECT_EQ(monitor->ProgressBar1[0]->Caption(), "--");
  EXPECT_EQ(monitor->ProgressBar1[0]->Position(), 0);
  EXPECT_EQ(monitor->ProgressBar1[1]->Caption(), "90");
  EXPECT_EQ(monitor->ProgressBar1[3]->Caption(), "97%");
}

TEST_F(MonitorWindows, HiddenOrMinimisedTheMonitorDrawsNothingAndShowsThePresentFiguresWhenSeenAgain) {
  struct Way {
    const char* what;
    std::function<void(MonitorWindows&)> hide, show;
  } ways[] = {
      {"asleep in the tray", [](MonitorWindows& t) { tt::ClickMenu(t.monitor->RestBar); },
       [](MonitorWindows& t) { tt::ClickMenu(t.tray->mnuShow); }},
      {"minimised", [](MonitorWindows& t) { ShowWindow(t.monitor->hwnd(), SW_MINIMIZE); },
       [](MonitorWindows& t) { ShowWindow(t.monitor->hwnd(), SW_RESTORE); }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    Load();
    monitor->Modes().TimerTick();
    tt::Pump();
    const std::string before = monitor->lcd[1]->Caption();
    w.hide(*this);
    tt::Pump();
    // The box's pixels once hidden; passes while unseen must leave them unchanged.
    const std::vector<tk::Color> unseen = BoxPixels(*monitor->SSPanel37[1]);
    for (int pass = 0; pass < 3; ++pass) {
      stats.values["VMM\\cpgFree"] = 700000 + pass;
      stats.values["KERNEL\\CPUUsage"] = 60 + pass;
      monitor->Modes().TimerTick();  // in the tray the timer is off; a pass draws nothing either way
      // A pass while unseen invalidates nothing.
      EXPECT_TRUE(Waiting(*monitor).empty());
      tt::Pump();
    }
    EXPECT_EQ(monitor->lcd[1]->Caption(), before) << "nothing drawn while unseen";
    EXPECT_EQ(BoxPixels(*monitor->SSPanel37[1]), unseen);
    EXPECT_EQ(monitor->ProgressBar1[0]->Caption(), "37%");
    EXPECT_EQ(monitor->ProgressBar1[0]->Position(), 37);
    // Seen again, the monitor shows the figures of the last pass, pass 2: 700,002 free pages and
    // 62 % usage.
    w.show(*this);
    tt::Pump();
    EXPECT_EQ(monitor->lcd[1]->Caption(), "700,002");
    EXPECT_EQ(monitor->ProgressBar1[0]->Caption(), "62%");
    EXPECT_EQ(monitor->ProgressBar1[0]->Position(), 62);
    const std::vector<tk::Color> drawn = BoxPixels(*monitor->SSPanel37[1]);
    // A whole redraw must match what was drawn on showing, so no glyph from before the hiding is
    // left.
    monitor->lcd[1]->Redisplay();
    EXPECT_EQ(drawn, BoxPixels(*monitor->SSPanel37[1]));
    // Uncovered or repainted whole (a colour scheme change): every part paints from what it keeps.
    RedrawWindow(monitor->hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    {
      const std::vector<tk::Control*> waiting = Waiting(*monitor);
      auto waits = [&](tk::Control& c) { return std::find(waiting.begin(), waiting.end(), &c) != waiting.end(); };
      // Each of the twelve displays and four rates must be waiting to paint after the full
      // invalidation.
      for (int i = 0; i < 12; ++i) EXPECT_TRUE(waits(*monitor->SSPanel37[size_t(i)])) << "display " << i;
      for (int i = 0; i < 4; ++i) EXPECT_TRUE(waits(*monitor->ProgressBar1[size_t(i)])) << "rate " << i;
    }
    tt::Pump();
    EXPECT_TRUE(Waiting(*monitor).empty());
    EXPECT_EQ(monitor->lcd[1]->Caption(), "700,002");
    EXPECT_TRUE(tt::LooksRight(*monitor));
    monitor.reset();
    tray.reset();
    // Sleep sets StopMonitor to 1 and the passes changed two statistics, so both are reset before
    // the next way is tried.
    StopMonitor = 0;
    stats.FillAll();
  }
}
