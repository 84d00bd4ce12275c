// The disk, multimedia and drawing-capability windows under Wine, on tables of drives and devices
// and on the real system (a Wine prefix: drives C: and Z:, no sound device, no printer).
#include <windows.h>

#include <gtest/gtest.h>

#include <set>

#include "device_fakes.h"
#include "disk_form.h"
#include "utils/helpagent.h"
#include "mm_form.h"
#include "monitor_form.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "report_kit.h"
#include "report_windows.h"
#include "snp_form.h"
#include "reports/system_queries.h"
#include "toolkit/testing.h"
#include "tray_form.h"

using namespace sysv;
namespace tt = tk::testing;

namespace {
// Byte sizes as powers of two: GB is 2^30 and TB is 2^40.
constexpr uint64_t GB = uint64_t(1) << 30, TB = uint64_t(1) << 40;

// SetUp forgets message boxes recorded by earlier tests. TearDown sets the screen twips back to 0,
// because some tests set them and later forms would otherwise be scaled.
struct ReportWindowTest : ::testing::Test {
  void SetUp() override { platform::test::ClearBoxes(); }
  void TearDown() override { ReportScreen::WidthTwips = ReportScreen::HeightTwips = 0; }
  // Shows a form and pumps the message queue so its load handlers run before the test inspects it.
  template <class F>
  static void Open(F& form) {
    form.Show();
    tt::Pump();
  }
  // Texts of the message boxes shown since SetUp, in the order they appeared.
  static std::vector<std::string> Messages() {
    std::vector<std::string> m;
    for (const auto& b : platform::test::Boxes()) m.push_back(b.text);
    return m;
  }
};

// The program's report windows over fakes: one fixed drive C:, no multimedia device, no printer.
struct FakeReports {
  fake::Drives drives;
  fake::Multimedia mm;
  fake::Devices devices;
  ReportWindows windows;
  // Registers each fake as the source for its interface, so every report window opened through
  // windows reads fakes rather than the system.
  FakeReports() {
    drives.drives = {{"C:\\", kDriveFixed, "", fake::Space(10 * GB, 4 * GB), 0}};
    windows.Sources().Use<DriveApi>(drives);
    windows.Sources().Use<MmApi>(mm);
    windows.Sources().Use<CapsSource>(devices);
  }
};

// Caption of each figure display of a disk form, in display order.
std::vector<std::string> Captions(const DiskForm& f) {
  std::vector<std::string> c;
  for (const auto& l : f.Displays()) c.push_back(l->Caption());
  return c;
}
}  // namespace

TEST_F(ReportWindowTest, DiskReportShowsTheWindowsDriveAndRefusesACdDrive) {
  fake::Drives drives;
  // A is removable and not ready, C fixed with 4 TB of which 1 TB is free, D a CD-ROM, and N a
  // remote share with all 2 TB free.
  drives.drives = {{"A:\\", kDriveRemovable, "", {}, kErrorNotReady},
                   {"C:\\", kDriveFixed, "", fake::Space(4 * TB, 1 * TB), 0},
                   {"D:\\", kDriveCdRom, "", {}, 0},
                   {"N:\\", kDriveRemote, "\\\\srv\\data", fake::Space(2 * TB, 2 * TB), 0}};
  DiskForm form(drives);
  Open(form);
  EXPECT_EQ(form.Caption(), "Disk Information (C:\\)");
  // The remote drive lists its share path instead of a bracketed type.
  EXPECT_EQ(form.Combo1.Items(), (std::vector<std::string>{"A:\\  [removable]", "C:\\  [fixed disk]",
                                                          "D:\\  [CD-ROM]", "N:\\     \\\\srv\\data"}));
  EXPECT_EQ(form.Combo1.ItemIndex(), 1);
  // Figures for C: in display order, where 8 × 512 × 268435456 = 1099511627776, the free bytes,
  // and 4398046511104 − 1099511627776 = 3298534883328.
  const std::vector<std::string> c = {"8", "512", "268435456", "4398046511104", "1099511627776", "3298534883328"};
  EXPECT_EQ(Captions(form), c);
  EXPECT_EQ(drives.queried.size(), 1u) << "the drive is read once at load";
  // Fourteen digits fit in every display.
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_GE(form.SSpanel1[k]->ClientWidth(), insp::lcdstrip::kWideWidth * kFigureDigits);
    EXPECT_EQ(form.Displays()[k]->ForeColor(), 0x00FF00u);
  }

  // A drive not shown: the list goes back to the drive the caption and the figures name, before
  // the box comes up (the list named the other drive over them while the box was open).
  int listedWhileBoxOpen = -2;
  platform::test::WhileNextBoxOpen([&] { listedWhileBoxOpen = form.Combo1.ItemIndex(); });
  // Index 2 is D:, which is refused with a warning box while the list and the figures stay on C:.
  ASSERT_TRUE(tt::ChooseItem(form.Combo1, 2));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Cannot check CD-ROM drives"}));
  EXPECT_EQ(platform::test::Boxes()[0].caption, "Sysvane");
  // Warnings use the program's caption, an OK button and the exclamation icon.
  EXPECT_EQ(platform::test::Boxes()[0].style, unsigned(platform::MB_OK_ | platform::MB_ICONEXCLAMATION_));
  EXPECT_EQ(listedWhileBoxOpen, 1);
  EXPECT_EQ(form.Combo1.ItemIndex(), 1);
  EXPECT_EQ(Captions(form), c);
  platform::test::WhileNextBoxOpen([&] { listedWhileBoxOpen = form.Combo1.ItemIndex(); });
  // A drive that is not ready gets a box with its error number and the hand icon; C: stays listed
  // and shown.
  ASSERT_TRUE(tt::ChooseItem(form.Combo1, 0));
  EXPECT_EQ(Messages().back(), "Drive A:\\ is not ready (error 21).");
  EXPECT_EQ(platform::test::Boxes().back().style, unsigned(platform::MB_OK_ | platform::MB_ICONHAND_));
  EXPECT_EQ(listedWhileBoxOpen, 1);
  EXPECT_EQ(form.Combo1.ItemIndex(), 1);
  EXPECT_EQ(Captions(form), c);
  EXPECT_EQ(form.Caption(), "Disk Information (C:\\)");
  // A remote drive is accepted: the caption changes, and the sixth display, its used space, reads
  // 0 since all 2 TB are free.
  ASSERT_TRUE(tt::ChooseItem(form.Combo1, 3));
  EXPECT_EQ(form.Caption(), "Disk Information (N:\\)");
  EXPECT_EQ(form.Combo1.ItemIndex(), 3);
  EXPECT_EQ(form.Displays()[5]->Caption(), "0");

  // The Done menu item destroys the form.
  tt::ClickMenu(form.mnUDone);
  EXPECT_TRUE(form.Destroyed());
}

// Under Wine, C: is listed as a fixed disk and chosen, and display 3 matches the total bytes the
// API reports, as 4398046511104 did for the fake drive.
TEST_F(ReportWindowTest, DiskReportOnTheRealDrivesChoosesC) {
  SystemDrives drives;
  DiskForm form(drives);
  Open(form);
  EXPECT_EQ(form.Caption(), "Disk Information (C:\\)");
  ASSERT_GE(form.Combo1.ItemIndex(), 0);
  EXPECT_EQ(form.Combo1.Item(form.Combo1.ItemIndex()), "C:\\  [fixed disk]");
  ULARGE_INTEGER callerFree{}, total{}, totalFree{};
  ASSERT_TRUE(GetDiskFreeSpaceExA("C:\\", &callerFree, &total, &totalFree));
  EXPECT_EQ(form.Displays()[3]->Caption(), std::to_string(total.QuadPart));
  EXPECT_TRUE(platform::test::Boxes().empty());
}

TEST_F(ReportWindowTest, DiskReportHelpAsksForItsTopic) {
  fake::Drives drives;
  drives.drives = {{"C:\\", kDriveFixed, "", fake::Space(10 * GB, 4 * GB), 0}};
  DiskForm form(drives);
  Open(form);
  // Help file beside the program. When none exists a stub is written and then removed right after
  // the click, so the directory is left as it was found.
  const std::string file = platform::ProgramDirectory() + "\\Menkara95.HLP";
  const bool stub = !platform::FileExists(file);  // the build may have put the real one there
  if (stub) { ASSERT_TRUE(platform::test::WriteStubHelpFile(file)); }
  platform::test::HelpRequests().clear();
  tt::ClickMenu(form.mnuHelp);
  if (stub) platform::RemoveFile(file);
  const std::vector<platform::HelpRequest> calls = platform::test::HelpRequests();
  // Exactly one help request: a context lookup in that file for topic 1038, owned by the form's
  // window.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].file, file);
  EXPECT_EQ(calls[0].command, unsigned(platform::HELP_CONTEXT_));
  EXPECT_EQ(calls[0].data, 1038u);
  EXPECT_EQ(calls[0].owner, static_cast<void*>(form.hwnd()));
  EXPECT_TRUE(platform::test::Boxes().empty());
}

TEST_F(ReportWindowTest, ReportWindowsAreScaledOnlyOnATwelveThousandByNineThousandScreen) {
  fake::Drives drives;
  drives.drives = {{"C:\\", kDriveFixed, "", fake::Space(10 * GB, 4 * GB), 0}};
  // Unscaled panel width, taken from a form destroyed at the end of its block before the screen
  // size is set.
  int designWidth = 0;
  {
    DiskForm form(drives);
    Open(form);
    designWidth = form.SSpanel1[0]->Width();
  }
  // 12000 by 9000 twips is the screen size the windows are scaled for. The panel must grow by
  // 1.25, within 2 pixels, the same ratio as 10-point to 8-point type.
  ReportScreen::WidthTwips = 12000;
  ReportScreen::HeightTwips = 9000;
  DiskForm form(drives);
  Open(form);
  EXPECT_NEAR(form.SSpanel1[0]->Width(), designWidth * 1.25, 2);
  EXPECT_TRUE(tt::LooksRight(form));
}

// The column at which each line's value starts in a report box, in dialog units of the box's
// font: the tab stop its tabs reach after its label (the edit control's own reckoning: a quarter
// of the font's average character width, the average of the 52 letters).
std::set<int> ValueColumns(tk::Edit& box) {
  // Measurements use the box's own font, selected into a screen DC; the old object is restored and
  // the DC released at the end.
  HDC dc = GetDC(box.hwnd());
  HGDIOBJ old = SelectObject(dc, HFONT(SendMessageA(box.hwnd(), WM_GETFONT, 0, 0)));
  SIZE letters{};
  GetTextExtentPoint32A(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
  // The arithmetic is integer until the result becomes double: if the 52 letters are 312 pixels
  // wide, 312 / 26 = 12, plus 1 is 13, and halving gives 6.
  const double average = (letters.cx / 26 + 1) / 2;
  std::set<int> columns;
  std::string text = box.Text();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) {
      SIZE label{};
      GetTextExtentPoint32A(dc, line.data(), int(tab), &label);
      // Label width in dialog units: a 60-pixel label with average 6 reaches 60 × 4 / 6 = 40.
      double at = label.cx * 4 / average;
      int column = -1;
      // Each tab moves to the first stop strictly past the current position, so consecutive tabs
      // pass successive stops; -1 means no stop was left.
      for (size_t k = tab; k < line.size() && line[k] == '\t'; ++k) {
        column = -1;
        for (int stop : kReportTabStops)
          if (stop > at) {
            column = stop;
            break;
          }
        at = column;
      }
      // Lines without a tab add nothing, and the set lets the tests require one column shared by
      // every value line.
      columns.insert(column);
    }
    // Skips the CR LF pair; after the last line start passes the size and the loop ends.
    start = end + 2;
  }
  SelectObject(dc, old);
  ReleaseDC(box.hwnd(), dc);
  return columns;
}

TEST_F(ReportWindowTest, ReportTextBoxesScaleWithTheirLabels) {
  fake::Multimedia mm;
  for (int kind = 0; kind < kMmKinds; ++kind) mm.devices[kind] = {fake::Record(1, 100, 0x0500, "Device")};
  fake::Devices devices;
  devices.screen = {{kHorzRes, 1024}, {kVertRes, 768}, {kBitsPixel, 32}};
  // Runs unscaled (0 twips) and on the 12000 by 9000 twips screen.
  for (int screen : {0, 12000}) {
    SCOPED_TRACE(screen);
    ReportScreen::WidthTwips = screen;
    ReportScreen::HeightTwips = screen * 3 / 4;
    // The labels' 8 points and the text boxes' 8 points both become 10 on the larger screen.
    const int size = screen == 12000 ? 10 : 8;
    MmForm mmForm(mm);
    Open(mmForm);
    EXPECT_EQ(mmForm.txtInfo.GetFont().size, size);
    // The timer label's font must match the text box's at each size.
    EXPECT_EQ(mmForm.lblTimer[0]->GetFont().size, mmForm.txtInfo.GetFont().size);
    EXPECT_TRUE(mmForm.txtInfo.ReadOnly());
    EXPECT_TRUE(tt::LooksRight(mmForm));
    // The values line up in one column in every size: the multimedia reports' at the first stop.
    for (int e = 0; e < mmForm.cboDevices.ItemCount(); ++e) {
      ASSERT_TRUE(tt::ChooseItem(mmForm.cboDevices, e));
      EXPECT_EQ(ValueColumns(mmForm.txtInfo), std::set<int>{kReportTabStops[0]}) << e;
    }
    SnpForm snpForm(devices);
    Open(snpForm);
    EXPECT_EQ(snpForm.txtInfo.GetFont().size, size);
    EXPECT_EQ(snpForm.lblInfo.GetFont().size, snpForm.txtInfo.GetFont().size);
    EXPECT_TRUE(snpForm.txtInfo.ReadOnly());
    EXPECT_TRUE(tt::LooksRight(snpForm));
    // The screen's general report reaches the second stop: short labels carry two tabs so their
    // values land where one tab puts the longer labels' values.
    EXPECT_EQ(ValueColumns(snpForm.txtInfo), std::set<int>{kReportTabStops[1]});
  }
  EXPECT_TRUE(platform::test::Boxes().empty());
}

// Only kinds that have units are listed, in kind order, and the first is selected and shown.
TEST_F(ReportWindowTest, MultimediaReportListsTheDevicesAndShowsTheFirst) {
  fake::Multimedia mm;
  MmCapsRecord synth = fake::Record(1, 101, 0x0500, "Synth");
  synth.channelMask = 0xFFFF;
  mm.devices[kWaveOut] = {fake::Record(1, 100, 0x0500, "Speakers")};
  mm.devices[kMidiOut] = {synth};
  MmForm form(mm);
  Open(form);
  EXPECT_EQ(form.Caption(), "Multimedia capabilities");
  EXPECT_EQ(form.cboDevices.Items(), (std::vector<std::string>{"Wave output unit 0", "Midi output unit 0"}));
  EXPECT_EQ(form.cboDevices.ItemIndex(), 0);
  EXPECT_EQ(form.txtInfo.Text().rfind("Manufacturer ID:\t1\r\nProduct ID:\t100\r\nDriver version:\t5.0\r\n"
                                      "Product Name:\tSpeakers\r\n",
                                      0),
            0u);
  EXPECT_TRUE(form.txtInfo.ReadOnly());
  EXPECT_EQ(form.lblTimer[0]->Caption(), "Timer limits in milliseconds:");
  EXPECT_EQ(form.lblTimer[1]->Caption(), "Min: 1");
  EXPECT_EQ(form.lblTimer[2]->Caption(), "Max: 1000000");
  // Choosing the MIDI output unit shows its 0xFFFF channel mask as -1.
  ASSERT_TRUE(tt::ChooseItem(form.cboDevices, 1));
  EXPECT_NE(form.txtInfo.Text().find("Channel mask:\t-1\r\n"), std::string::npos);
  EXPECT_TRUE(platform::test::Boxes().empty());
}

// The list has one entry per unit the capabilities found. With none, nothing is selected and the
// box shows kNoMmDevices; the Min label follows the timer limit read.
TEST_F(ReportWindowTest, MultimediaReportOnTheRealSystem) {
  SystemMultimedia mm;
  MmForm form(mm);
  Open(form);
  const clsMMCapabilities& caps = form.Report().Caps();
  int sum = 0;
  for (int k = 0; k < kMmKinds; ++k) sum += caps.Units(k);
  EXPECT_EQ(form.cboDevices.ItemCount(), sum);
  if (sum == 0) {
    EXPECT_EQ(form.cboDevices.ItemIndex(), -1);
    EXPECT_EQ(form.txtInfo.Text(), kNoMmDevices);
  } else {
    EXPECT_EQ(form.cboDevices.ItemIndex(), 0);
  }
  EXPECT_EQ(form.lblTimer[1]->Caption(), "Min: " + std::to_string(caps.TimerMilliMin()));
  EXPECT_TRUE(platform::test::Boxes().empty());
}

// With no printer, choosing it raises one warning box, puts both lists back on their first items
// and leaves the screen's general text unchanged.
TEST_F(ReportWindowTest, ScreenReportWithoutAPrinterGoesBackToTheScreen) {
  SystemDeviceCaps source;
  SnpForm form(source);
  Open(form);
  EXPECT_EQ(form.Caption(), "Screen and Printer capabilities");
  EXPECT_EQ(form.cboDevices.Items(), (std::vector<std::string>{"Screen", "Default Printer"}));
  EXPECT_EQ(form.cboCapabilities.ItemCount(), 6);
  EXPECT_EQ(form.cboDevices.ItemIndex(), 0);
  EXPECT_EQ(form.cboCapabilities.Item(form.cboCapabilities.ItemIndex()), "General Information");
  const std::string general = form.txtInfo.Text();
  EXPECT_NE(general.find("Horizontal width in pixels:\t" + std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "\r\n"),
            std::string::npos);
  EXPECT_TRUE(form.txtInfo.ReadOnly());

  ASSERT_TRUE(tt::ChooseItem(form.cboCapabilities, "Text Capabilities"));
  EXPECT_EQ(form.txtInfo.Text().rfind("Available text functions and attributes:", 0), 0u);
  ASSERT_TRUE(tt::ChooseItem(form.cboDevices, "Default Printer"));
  ASSERT_EQ(platform::test::Boxes().size(), 1u);
  EXPECT_EQ(platform::test::Boxes()[0].text, "No printers found!");
  EXPECT_EQ(platform::test::Boxes()[0].caption, "Sysvane");
  EXPECT_EQ(platform::test::Boxes()[0].style, unsigned(platform::MB_OK_ | platform::MB_ICONEXCLAMATION_));
  EXPECT_EQ(form.cboDevices.ItemIndex(), 0);
  EXPECT_EQ(form.cboCapabilities.ItemIndex(), 0);
  EXPECT_EQ(form.txtInfo.Text(), general);
}

TEST_F(ReportWindowTest, ChoosingThePrinterShowsItsGeneralInformation) {
  fake::Devices devices;
  devices.screen = {{kHorzRes, 1024}};
  devices.printer = {{kHorzRes, 4800}, {kDriverVersion, 0x0400}, {kTextCaps, 0x1}};
  SnpForm form(devices);
  Open(form);
  // Text capabilities (index 5) are chosen on the screen first; switching to the printer then
  // drops the category back to general information and shows the printer's figures.
  ASSERT_TRUE(tt::ChooseItem(form.cboCapabilities, 5));
  ASSERT_TRUE(tt::ChooseItem(form.cboDevices, 1));
  EXPECT_EQ(form.cboCapabilities.ItemIndex(), 0);
  EXPECT_EQ(form.txtInfo.Text().rfind("Driver version:\t\t4.0\r\n", 0), 0u);
  EXPECT_NE(form.txtInfo.Text().find("Horizontal width in pixels:\t4800\r\n"), std::string::npos);
  // Text report of value 0x1, the same two lines as in the flag table; devices.open at 0 shows
  // each context was released.
  ASSERT_TRUE(tt::ChooseItem(form.cboCapabilities, 5));
  EXPECT_EQ(form.txtInfo.Text(),
            "Available text functions and attributes:\r\n\r\nOutput precision by character\r\n"
            "BLT based text scrolling\r\n");
  EXPECT_EQ(devices.open, 0);
  EXPECT_TRUE(platform::test::Boxes().empty());
}

TEST_F(ReportWindowTest, TheMonitorAndTrayMenusOpenTheReports) {
  // The notify-icon call is replaced by one that reports success, and cleared only after the inner
  // block has destroyed the tray and monitor forms.
  test::SetNotifyIcon([](DWORD, NOTIFYICONDATAA*) { return TRUE; });
  FakeReports fakes;
  fake::Drives& drives = fakes.drives;
  ReportWindows& windows = fakes.windows;
  {
    TrayForm tray(windows);
    MonitorForm monitor(tray, windows);
    monitor.Create();
    // Timer stopped so no tick runs while menus are clicked.
    monitor.Timer1.SetEnabled(false);

    tt::ClickMenu(*monitor.mnuReports.Item("disk"));
    ASSERT_TRUE(windows.Opened<DiskForm>("disk"));
    EXPECT_TRUE(tt::IsShowing(*windows.Opened("disk")));
    EXPECT_EQ(windows.Opened("disk")->Caption(), "Disk Information (C:\\)");
    tt::ClickMenu(*monitor.mnuReports.Item("multimedia"));
    ASSERT_TRUE(windows.Opened<MmForm>("multimedia"));
    EXPECT_TRUE(tt::IsShowing(*windows.Opened("multimedia")));
    EXPECT_EQ(windows.Opened<MmForm>("multimedia")->txtInfo.Text(), kNoMmDevices);
    tt::ClickMenu(*monitor.mnuReports.Item("screen/printer"));
    ASSERT_TRUE(windows.Opened<SnpForm>("screen/printer"));
    EXPECT_TRUE(tt::IsShowing(*windows.Opened("screen/printer")));

    // Opened again while open: the same window. Closed: the next opening loads a new one.
    DiskForm* first = windows.Opened<DiskForm>("disk");
    // The tray's disk item returns the window the monitor opened and reads no drive again. Once
    // that window is closed, the next click builds a new one and the drives are queried a second
    // time.
    tt::ClickMenu(*tray.mnuReports.Item("disk"));
    EXPECT_EQ(windows.Opened("disk"), first);
    EXPECT_EQ(drives.queried.size(), 1u);
    tt::ClickMenu(first->mnUDone);
    EXPECT_TRUE(first->Destroyed());
    tt::ClickMenu(*tray.mnuReports.Item("disk"));
    EXPECT_TRUE(tt::IsShowing(*windows.Opened("disk")));
    EXPECT_EQ(drives.queried.size(), 2u);

    // Closing the screen/printer and multimedia windows leaves destroyed forms, which the tray's
    // items then replace with new windows that show.
    windows.Opened("screen/printer")->Close();
    windows.Opened("multimedia")->Close();
    EXPECT_TRUE(windows.Opened("multimedia")->Destroyed());
    tt::ClickMenu(*tray.mnuReports.Item("multimedia"));
    EXPECT_TRUE(tt::IsShowing(*windows.Opened("multimedia")));
    tt::ClickMenu(*tray.mnuReports.Item("screen/printer"));
    EXPECT_TRUE(tt::IsShowing(*windows.Opened("screen/printer")));
    EXPECT_TRUE(platform::test::Boxes().empty());
  }
  test::SetNotifyIcon(nullptr);
}

namespace {
// Menu item captions in order, skipping any caption in leaveOut.
std::vector<std::string> Captions(const std::vector<tk::MenuItem*>& items, const std::set<std::string>& leaveOut = {}) {
  std::vector<std::string> c;
  for (const tk::MenuItem* i : items)
    if (!leaveOut.count(i->Caption())) c.push_back(i->Caption());
  return c;
}
}  // namespace

// The report table as the program links it: the three reports Sysvane always had, each in both
// menus at the place it always had; every report (a newer one too) an item of both menus in the
// order of its places, opening its own window, once.
TEST_F(ReportWindowTest, TheReportTableGivesTheMenusTheirReportsAndEachRowItsWindow) {
  // Same success-only notify-icon replacement as above, cleared at the end of the test.
  test::SetNotifyIcon([](DWORD, NOTIFYICONDATAA*) { return TRUE; });
  FakeReports fakes;
  ReportWindows& windows = fakes.windows;
  const fake::Devices& devices = fakes.devices;
  const std::vector<ReportItem> rows = windows.Reports();
  std::set<std::string> ids, newer[2];  // newer: the monitor's and the tray's captions of newer reports
  for (const ReportItem& r : rows) {
    // insert's second is false for a repeated id.
    EXPECT_TRUE(ids.insert(r.id).second) << "one row per id: " << r.id;
    if (r.id != "disk" && r.id != "multimedia" && r.id != "screen/printer") {
      newer[0].insert(r.caption);
      // Tray captions carry no access key, so the tray's set holds the stripped captions.
      newer[1].insert(WithoutAccessKey(r.caption));
    }
  }
  for (const char* id : {"disk", "multimedia", "screen/printer"}) EXPECT_TRUE(ids.count(id)) << id;
  // SYSV_REPORT_ROWS is the row count the build defines, so a row not linked into the program
  // fails here.
  EXPECT_EQ(rows.size(), size_t(SYSV_REPORT_ROWS)) << "every row a window file adds is linked into the program";
  {
    TrayForm tray(windows);
    MonitorForm monitor(tray, windows);
    std::vector<std::string> monitorOrder, trayOrder;
    // InMenuOrder orders rows by the given place member; the monitor menu uses captions as they
    // are, the tray menu uses them without access keys.
    for (const ReportItem& r : InMenuOrder(rows, &ReportItem::monitorPlace)) monitorOrder.push_back(r.caption);
    for (const ReportItem& r : InMenuOrder(rows, &ReportItem::trayPlace)) trayOrder.push_back(WithoutAccessKey(r.caption));
    EXPECT_EQ(Captions(monitor.mnuReports.Items()), monitorOrder);
    EXPECT_EQ(Captions(tray.mnuReports.Items()), trayOrder);
    // Less the newer reports' items: the menus as they always were.
    EXPECT_EQ(Captions(monitor.MainMenu1.Items(), newer[0]),
              (std::vector<std::string>{"Slee&p", "&Disk Info", "&Multimedia", "&Screen/Printer", "&Timing", "&Help"}));
    EXPECT_EQ(Captions(tray.mnuShutDown.Items(), newer[1]),
              (std::vector<std::string>{"Shut down the computer", "Restart the computer", "Restart in DOS",
                                        "Shell to DOS", "-", "Multimedia", "Screen/Printer", "Disk Info",
                                        "Awake Sysvane", "Close Sysvane", "-", "Cancel"}));
  }
  // Every row must have an open function. Opening it twice must yield the same window, and closing
  // destroys it before the next row.
  for (const ReportRow& row : ReportTable()) {
    SCOPED_TRACE(row.item.id);
    ASSERT_TRUE(row.open);
    windows.OpenReport(row.item.id);
    tk::Form* window = windows.Opened(row.item.id);
    ASSERT_TRUE(window);
    EXPECT_TRUE(tt::IsShowing(*window));
    windows.OpenReport(row.item.id);
    EXPECT_EQ(windows.Opened(row.item.id), window) << "an open report is brought to the front, not loaded again";
    window->Close();
    EXPECT_TRUE(window->Destroyed());
  }
  EXPECT_EQ(devices.open, 0);  // each device context was given back
  // An unknown id opens nothing and raises no box.
  windows.OpenReport("no such report");
  EXPECT_EQ(windows.Opened("no such report"), nullptr);
  EXPECT_TRUE(platform::test::Boxes().empty());
  test::SetNotifyIcon(nullptr);
}
