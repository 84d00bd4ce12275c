// The reports over the real system under Wine: its drives, its multimedia layer and the screen's
// drawing capabilities (a Wine prefix has no printer).
#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include "device_fakes.h"
#include "platform/win32_calls.h"
#include "reports/system_queries.h"

using namespace sysv;

// Runs the disk report on the real drives with a fake window. The first drive it chooses must be
// C: as a fixed disk, and the six figures must be written exactly once. Figures 3, 4 and 5 are the
// total, free and used bytes, so used must equal total minus free.
TEST(SystemDrives, TheWindowsDriveCIsListedChosenAndRead) {
  SystemDrives drives;
  fake::DiskWindow window;
  DiskReport report(drives, window);
  report.GetDrives();
  ASSERT_GE(report.Selected(), 0);
  EXPECT_EQ(report.Drives()[size_t(report.Selected())].text, "C:\\  [fixed disk]");
  EXPECT_EQ(window.caption, "Disk Information (C:\\)");
  EXPECT_TRUE(window.messages.empty());
  ASSERT_EQ(window.figureWrites, 1);
  uint64_t total = std::stoull(window.figures[3]), free = std::stoull(window.figures[4]),
           used = std::stoull(window.figures[5]);
  EXPECT_GT(total, 0u);
  EXPECT_EQ(used, total - free);
  ULARGE_INTEGER callerFree{}, sysTotal{}, sysFree{};
  ASSERT_TRUE(GetDiskFreeSpaceExA("C:\\", &callerFree, &sysTotal, &sysFree));
  // GetDiskFreeSpaceExA gives the full 64-bit size, so a drive larger than 2 GB must show its true
  // total here and not a clipped one.
  EXPECT_EQ(total, sysTotal.QuadPart) << "the true size, also beyond 2 GB";
  for (const std::string& s : window.figures) EXPECT_LE(int(s.size()), kFigureDigits);

  DiskSpace space;
  uint32_t error = 0;
  // An empty root fails. A drive letter the prefix lacks also fails and must leave a nonzero error
  // code.
  EXPECT_FALSE(drives.FreeSpace("", space, error));
  EXPECT_FALSE(drives.FreeSpace("Q:\\", space, error));
  EXPECT_NE(error, 0u);
}

// A system without the free-space call past 2 GB: the drive is read by its clusters alone, which is
// what the report then shows.
TEST(SystemDrives, WithoutTheLargeFreeSpaceCallTheClustersAreRead) {
  // An empty OptionalCalls set takes the large free-space call away for this scope, so FreeSpace
  // has only the cluster figures; haveBytes is false.
  platform::win32::ScopedOptionalCalls older{platform::win32::OptionalCalls{}};
  SystemDrives drives;
  DiskSpace space;
  uint32_t error = 0;
  ASSERT_TRUE(drives.FreeSpace("C:\\", space, error));
  EXPECT_FALSE(space.haveBytes);
  EXPECT_GT(space.totalClusters, 0u);
  EXPECT_GT(space.bytesPerSector, 0u);
  DWORD spc = 0, bps = 0, freeClusters = 0, totalClusters = 0;
  ASSERT_TRUE(GetDiskFreeSpaceA("C:\\", &spc, &bps, &freeClusters, &totalClusters));
  EXPECT_EQ(space.totalClusters, totalClusters);
  fake::DiskWindow window;
  DiskReport report(drives, window);
  report.GetDrives();
  EXPECT_TRUE(window.messages.empty());
  ASSERT_EQ(window.figureWrites, 1);
  // The total is derived from the clusters: for example, 1000 clusters × 8 sectors per cluster ×
  // 512 bytes per sector = 4096000.
  EXPECT_EQ(window.figures[3], std::to_string(uint64_t(totalClusters) * spc * bps));  // the total size
}

TEST(SystemMultimedia, CountsAndReportsAsTheMultimediaLayerHasThem) {
  SystemMultimedia mm;
  fake::MmWindow window;
  MultimediaReport report(mm, window);
  // Clicks in the fake list go to DeviceChosen, so Load's choice of an entry produces the report
  // text checked below.
  window.click = [&](int i) { report.DeviceChosen(i); };
  report.Load();
  const clsMMCapabilities& caps = report.Caps();
  EXPECT_EQ(caps.MixerUnits(), int(mixerGetNumDevs()));
  EXPECT_EQ(caps.WaveInUnits(), int(waveInGetNumDevs()));
  EXPECT_EQ(caps.WaveOutUnits(), int(waveOutGetNumDevs()));
  EXPECT_EQ(caps.MidiInUnits(), int(midiInGetNumDevs()));
  EXPECT_EQ(caps.MidiOutUnits(), int(midiOutGetNumDevs()));
  EXPECT_EQ(caps.AuxUnits(), int(auxGetNumDevs()));
  size_t sum = 0;
  for (int k = 0; k < kMmKinds; ++k) sum += size_t(caps.Units(k));
  // The list has one entry for every unit of every kind. With no units at all, the report is
  // kNoMmDevices; otherwise it begins with the manufacturer line.
  EXPECT_EQ(window.entries.size(), sum);
  if (sum == 0)
    EXPECT_EQ(window.report, kNoMmDevices);
  else
    EXPECT_EQ(window.report.rfind("Manufacturer ID:\t", 0), 0u) << window.report;
  EXPECT_GE(caps.TimerMilliMin(), 1);
  EXPECT_GE(caps.TimerMilliMax(), caps.TimerMilliMin());
  EXPECT_EQ(window.timerMin, "Min: " + std::to_string(caps.TimerMilliMin()));
  // A unit the layer does not have is a failed query, not a device without capabilities.
  MmCapsRecord r;
  // Unit 1000 lies past every count, so the query must return an error and not kMmNoError.
  EXPECT_NE(mm.DeviceCaps(kWaveOut, 1000, r), kMmNoError);
}

TEST(SystemDeviceCaps, TheScreenIsReadAndNoPrinterLeadsBackToIt) {
  SystemDeviceCaps source;
  std::unique_ptr<DeviceCaps> screen = source.Open(kScreenDevice);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->Caps(kHorzRes), GetSystemMetrics(SM_CXSCREEN));
  std::string general = ReportGeneralCaps(*screen);
  size_t lines = 0;
  // The general report is counted by its CRLF line ends and must have 17 of them.
  for (size_t p = general.find("\r\n"); p != std::string::npos; p = general.find("\r\n", p + 2)) ++lines;
  EXPECT_EQ(lines, 17u);
  screen.reset();

  std::string device, driver, port;
  // Both the DefaultPrinter lookup and Open of the default printer must fail, because the prefix
  // has no printer.
  ASSERT_FALSE(SystemDeviceCaps::DefaultPrinter(device, driver, port)) << "this prefix has a printer: " << device;
  EXPECT_FALSE(source.Open(kDefaultPrinter));

  fake::CapsWindow window;
  CapsReport report(source, window);
  window.deviceClick = [&] { report.DeviceChosen(); };
  window.categoryClick = [&] { report.CategoryChosen(); };
  report.Load();
  window.SelectCategory(kTextInfo);
  window.reports.clear();
  // Device 1 is the printer. Choosing it shows one message and falls back to device 0. The single
  // report that follows is the screen's general one, even though the text category was selected
  // before.
  window.SelectDevice(1);
  EXPECT_EQ(window.messages, (std::vector<std::string>{"No printers found!"}));
  EXPECT_EQ(window.device, 0);
  ASSERT_EQ(window.reports.size(), 1u);
  EXPECT_EQ(window.reports[0], general);
}

// Each of the six categories gets a fresh screen context. Its handle must be a live DC while the
// report runs, and no GDI object at all once the DeviceCaps is destroyed.
TEST(SystemDeviceCaps, EachReportGivesItsContextBack) {
  SystemDeviceCaps source;
  for (int category = 0; category < 6; ++category) {
    std::unique_ptr<DeviceCaps> dc = source.Open(kScreenDevice);
    auto* ic = dynamic_cast<InfoContext*>(dc.get());
    ASSERT_TRUE(ic);
    HDC handle = HDC(ic->Handle());
    EXPECT_EQ(GetObjectType(handle), DWORD(OBJ_DC));
    EXPECT_FALSE(CategoryReport(category, *dc).empty());
    dc.reset();
    EXPECT_EQ(GetObjectType(handle), 0u) << "deleted after its report";
  }
}
