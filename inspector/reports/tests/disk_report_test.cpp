/*
 * Drives DiskReport through the fake drive source and window and checks what the window is given.
 * GetDrives lists the drives, selects the one holding the Windows folder, and reads its space at
 * once only when it is a fixed or network drive. DriveChosen reads the chosen drive and shows its
 * figures or an error box. After a failure or a refused choice, the list, caption and figures stay
 * on the drive last shown. FiguresOf and FigureTexts turn a DiskSpace into the six texts, and
 * DriveErrorText builds the error wording.
 */
#include <gtest/gtest.h>

#include "device_fakes.h"
#include "reports/disk_report.h"

using namespace sysv;

namespace {
// Binary units, so 4 GB of 4096-byte clusters is exactly 1048576 clusters.
constexpr uint64_t GB = uint64_t(1) << 30, TB = uint64_t(1) << 40;

struct DiskReportTest : ::testing::Test {
  fake::Drives api;
  fake::DiskWindow window;
  // Declared after api and window, so both exist before the report is built from them.
  DiskReport report{api, window};
  void Drive(const std::string& root, unsigned type, DiskSpace space = fake::Space(10 * GB, 4 * GB),
             const std::string& network = "", uint32_t error = 0) {
    // The default space is 10 GB with 4 GB free.
    api.drives.push_back({root, type, network, space, error});
  }
};
}  // namespace

TEST_F(DiskReportTest, FloppyBesideTheWindowsDriveListsBothAndShowsTheWindowsDrive) {
  Drive("A:\\", kDriveRemovable, {}, "", kErrorNotReady);
  Drive("C:\\", kDriveFixed, fake::Space(10 * GB, 4 * GB));
  report.GetDrives();
  EXPECT_EQ(window.entries, (std::vector<std::string>{"A:\\  [removable]", "C:\\  [fixed disk]"}));
  EXPECT_EQ(window.selected, 1);
  EXPECT_EQ(window.caption, "Disk Information (C:\\)");
  // In order: sectors per cluster, bytes per sector, free clusters (4 GB / 4096), total, free and
  // used bytes (10 GB minus 4 GB).
  EXPECT_EQ(window.figures, (std::array<std::string, 6>{"8", "512", "1048576", "10737418240", "4294967296",
                                                       "6442450944"}));
  EXPECT_EQ(api.queried, (std::vector<std::string>{"C:\\"})) << "the empty floppy is not touched at load";
  EXPECT_TRUE(window.messages.empty());
}

TEST_F(DiskReportTest, EntriesByDriveTypeInUpperCase) {
  Drive("a:\\", kDriveRemovable);
  Drive("c:\\", kDriveFixed);
  Drive("D:\\", kDriveCdRom);
  Drive("E:\\", kDriveRamDisk);
  Drive("F:\\", kDriveUnknown);
  Drive("G:\\", kDriveNoRootDir);
  Drive("X:\\", kDriveRemote, {}, "\\\\server\\share");
  Drive("Y:\\", kDriveRemote, {}, "");  // its network name cannot be obtained
  report.GetDrives();
  // Unknown and rootless drives and a network drive without a name get no entry; a named network
  // drive shows its name after five blanks instead of a type.
  EXPECT_EQ(window.entries, (std::vector<std::string>{"A:\\  [removable]", "C:\\  [fixed disk]", "D:\\  [CD-ROM]",
                                                     "E:\\  [ramdisk]", "X:\\     \\\\server\\share"}));
}

// The Windows folder's letter is matched in any case. A letter not listed, an empty path or a
// network path falls back to entry 0. Each case reads one drive, and its total is (entry + 1) × 10
// GB.
TEST_F(DiskReportTest, TheWindowsDriveIsChosenWhereverItIsAndInAnyCase) {
  struct Case { const char* windows; int selected; const char* caption; } cases[] = {
      {"C:\\WINDOWS", 0, "Disk Information (C:\\)"},   // first of three, not the last
      {"c:\\windows", 0, "Disk Information (C:\\)"},   // lower case
      {"d:\\Win", 1, "Disk Information (D:\\)"},
      {"Z:\\WINDOWS", 2, "Disk Information (Z:\\)"},   // the last
      {"Q:\\WINDOWS", 0, "Disk Information (C:\\)"},   // not listed: the first drive
      {"", 0, "Disk Information (C:\\)"},              // unknown: the first drive
      {"\\\\srv\\win", 0, "Disk Information (C:\\)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.windows);
    fake::Drives drives;
    fake::DiskWindow view;
    drives.drives = {{"C:\\", kDriveFixed, "", fake::Space(10 * GB, 1 * GB), 0},
                     {"D:\\", kDriveFixed, "", fake::Space(20 * GB, 2 * GB), 0},
                     {"Z:\\", kDriveFixed, "", fake::Space(30 * GB, 3 * GB), 0}};
    drives.windowsDirectory = c.windows;
    DiskReport r(drives, view);
    r.GetDrives();
    EXPECT_EQ(view.selected, c.selected);
    EXPECT_EQ(view.caption, c.caption);
    ASSERT_EQ(drives.queried.size(), 1u);
    EXPECT_EQ(view.figures[3], std::to_string((c.selected + 1) * 10 * GB));
  }
}

TEST_F(DiskReportTest, LargeAndFullDrivesShowTheirTrueSizes) {
  struct Case { const char* name; DiskSpace space; const char* total; const char* free; const char* used; } cases[] = {
      {"4 TB", fake::Space(4 * TB, 1 * TB), "4398046511104", "1099511627776", "3298534883328"},
      {"4 TB, cluster counts only", fake::Space(4 * TB, 1 * TB, false), "4398046511104", "1099511627776",
       "3298534883328"},
      {"2 GB exactly", fake::Space(2 * GB, 0), "2147483648", "0", "2147483648"},
      {"full", fake::Space(500 * GB, 0), "536870912000", "0", "536870912000"},
      {"empty", fake::Space(8 * GB, 8 * GB), "8589934592", "8589934592", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With byte counts missing, the totals come from the clusters: 4 TB is 2^30 clusters of 4096
    // bytes, which gives the same 4398046511104. Used is total minus free.
    std::array<std::string, 6> t = FigureTexts(FiguresOf(c.space));
    EXPECT_EQ(t[3], c.total);
    EXPECT_EQ(t[4], c.free);
    EXPECT_EQ(t[5], c.used);
    EXPECT_EQ(t[2], std::to_string(c.space.freeClusters));
    for (const std::string& s : t) EXPECT_LE(int(s.size()), kFigureDigits);
  }
  // A full disk: free clusters and free bytes are 0.
  EXPECT_EQ(FigureTexts(FiguresOf(fake::Space(500 * GB, 0)))[2], "0");
}

TEST_F(DiskReportTest, FreeClustersBeyondThirtyTwoBitsComeFromTheByteCounts) {
  // When byte counts exist, free clusters are free bytes divided by the cluster size, so 16 TB /
  // 4096 gives 4294967296 where the 32-bit field holds 0.
  struct Case { const char* name; DiskSpace space; const char* freeClusters; } cases[] = {
      // 32 TB with 20 TB free in 4 KB clusters: 5368709120 free clusters, whose low 32 bits are
      // 1073741824 (what the 32-bit query holds).
      {"20 TB free", fake::Space(32 * TB, 20 * TB), "5368709120"},
      {"exactly 2^32 clusters free", fake::Space(20 * TB, 16 * TB), "4294967296"},  // low bits: 0
      {"below 2^32", fake::Space(4 * TB, 1 * TB), "268435456"},
      {"no byte counts: the cluster count as given", fake::Space(4 * TB, 1 * TB, false), "268435456"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::array<std::string, 6> t = FigureTexts(FiguresOf(c.space));
    EXPECT_EQ(t[2], c.freeClusters);
    for (const std::string& s : t) EXPECT_LE(int(s.size()), kFigureDigits);
  }
  // A cluster size of 0 (a drive that reports no geometry) divides nothing.
  DiskSpace odd = fake::Space(1 * TB, 1 * TB);
  odd.sectorsPerCluster = 0;
  // With a zero cluster size the given count is kept rather than divided.
  EXPECT_EQ(FiguresOf(odd).freeClusters, odd.freeClusters);
}

TEST(DriveErrors, EachErrorSaysWhatItIs) {
  // Error 21 says "is not ready"; other known codes use the report's words even when the system
  // has a text. An unknown code takes the system's text when there is one, and otherwise only its
  // number.
  struct Case { uint32_t error; const char* systemText; const char* text; } cases[] = {
      {kErrorNotReady, "", "Drive X:\\ is not ready (error 21)."},
      {kErrorPathNotFound, "", "Drive X:\\ cannot be read: the path was not found (error 3)."},
      {kErrorFileNotFound, "", "Drive X:\\ cannot be read: the file was not found (error 2)."},
      {kErrorAccessDenied, "", "Drive X:\\ cannot be read: access is denied (error 5)."},
      {kErrorInvalidDrive, "", "Drive X:\\ cannot be read: the drive does not exist (error 15)."},
      {kErrorCrc, "", "Drive X:\\ cannot be read: the disk has a data error (error 23)."},
      {kErrorGenFailure, "", "Drive X:\\ cannot be read: the device is not working (error 31)."},
      {kErrorBadNetPath, "", "Drive X:\\ cannot be read: the network path was not found (error 53)."},
      {kErrorUnexpectedNetError, "", "Drive X:\\ cannot be read: an unexpected network error occurred (error 59)."},
      {kErrorNetNameDeleted, "", "Drive X:\\ cannot be read: the network name is no longer available (error 64)."},
      {kErrorBadNetName, "", "Drive X:\\ cannot be read: the network name cannot be found (error 67)."},
      {kErrorInvalidName, "", "Drive X:\\ cannot be read: the drive name is not valid (error 123)."},
      {kErrorUnrecognizedVolume, "", "Drive X:\\ cannot be read: the disk has no file system that Windows knows (error 1005)."},
      {kErrorDeviceNotConnected, "", "Drive X:\\ cannot be read: the device is not connected (error 1167)."},
      {kErrorNoNetwork, "", "Drive X:\\ cannot be read: the network is not present or not started (error 1222)."},
      {kErrorLogonFailure, "", "Drive X:\\ cannot be read: the user name or password was not accepted (error 1326)."},
      // The report's own words win over the system's; other errors take the system's text.
      {kErrorPathNotFound, "The system cannot find the path specified",
       "Drive X:\\ cannot be read: the path was not found (error 3)."},
      {1231, "The network location cannot be reached", "Drive X:\\ cannot be read: The network location cannot be reached (error 1231)."},
      {4242, "", "Drive X:\\ cannot be read (error 4242)."},
  };
  for (const Case& c : cases) EXPECT_EQ(DriveErrorText("X:\\", c.error, c.systemText), c.text) << c.error;
}

TEST_F(DiskReportTest, AFolderThatIsGoneIsReportedAsAPathNotFound) {
  // A drive letter given to a folder that no longer exists: the system answers "path not found".
  Drive("C:\\", kDriveFixed, fake::Space(10 * GB, 4 * GB));
  Drive("S:\\", kDriveFixed, {}, "", kErrorPathNotFound);
  Drive("T:\\", kDriveFixed, {}, "", 1231);
  api.systemTexts[1231] = "The network location cannot be reached";
  report.GetDrives();
  report.DriveChosen(1);
  report.DriveChosen(2);
  // Listed as a fixed disk; by the time it is chosen its folder is gone and the system no longer
  // finds a root there: it is asked all the same and says why.
  api.drives[1].type = kDriveNoRootDir;
  // A drive now rootless is still queried when chosen, so the box gives the system's reason rather
  // than nothing. Across all three failures the caption stays on C: and the figures are written
  // only once, at load.
  report.DriveChosen(1);
  EXPECT_EQ(window.messages, (std::vector<std::string>{
                                 "Drive S:\\ cannot be read: the path was not found (error 3).",
                                 "Drive T:\\ cannot be read: The network location cannot be reached (error 1231).",
                                 "Drive S:\\ cannot be read: the path was not found (error 3)."}));
  EXPECT_EQ(window.caption, "Disk Information (C:\\)");
  EXPECT_EQ(window.figureWrites, 1);
}

TEST_F(DiskReportTest, ChoosingACdDriveIsRefusedAndLeavesTheFigures) {
  Drive("C:\\", kDriveFixed, fake::Space(10 * GB, 4 * GB));
  Drive("D:\\", kDriveCdRom);
  report.GetDrives();
  auto before = window.figures;
  report.DriveChosen(1);
  // A CD-ROM choice is refused before any query, so the drive is never touched.
  EXPECT_EQ(window.messages, (std::vector<std::string>{"Cannot check CD-ROM drives"}));
  EXPECT_EQ(window.figures, before);
  EXPECT_EQ(window.caption, "Disk Information (C:\\)");
  EXPECT_EQ(api.queried, (std::vector<std::string>{"C:\\"}));
}

TEST_F(DiskReportTest, ADriveThatCannotBeReadIsReportedAndChangesNothing) {
  Drive("A:\\", kDriveRemovable, {}, "", kErrorNotReady);
  Drive("C:\\", kDriveFixed, fake::Space(10 * GB, 4 * GB));
  Drive("N:\\", kDriveRemote, {}, "\\\\gone\\share", 53);
  report.GetDrives();
  auto before = window.figures;
  report.DriveChosen(0);
  report.DriveChosen(2);
  // Neither failure writes the figures or moves the caption.
  EXPECT_EQ(window.messages, (std::vector<std::string>{
                                 "Drive A:\\ is not ready (error 21).",
                                 "Drive N:\\ cannot be read: the network path was not found (error 53)."}));
  EXPECT_EQ(window.figures, before);
  EXPECT_EQ(window.figureWrites, 1);
  EXPECT_EQ(window.caption, "Disk Information (C:\\)");
}

// After a drive that is not shown, the list goes back to the drive whose caption and figures stay
// on the screen; the box that says why has the error icon when the drive cannot be read.
TEST(DiskReportFaults, ListCaptionAndFiguresAlwaysNameOneDrive) {
  using Kind = DiskView::MessageKind;
  // One user choice, with an optional drive taken away just before it.
  struct Step {
    int chosen;
    const char* removedFirst = nullptr;  // this drive is taken away just before
  };
  struct Case {
    const char* name;
    const char* windows;
    std::vector<Step> steps;
    int list;             // the entry the list names at the end
    const char* caption;  // the caption's drive
    const char* total;    // the total shown: whose figures they are ("" none)
    const char* box;      // the last box
    Kind kind;
  } cases[] = {
      {"a mapped drive whose folder is gone", "C:\\W", {{5}}, 1, "C:\\", "10737418240",
       "Drive S:\\ cannot be read: the path was not found (error 3).", Kind::Error},
      {"a network drive whose server is gone", "C:\\W", {{4}}, 1, "C:\\", "10737418240",
       "Drive N:\\ cannot be read: the network path was not found (error 53).", Kind::Error},
      {"an empty floppy drive", "C:\\W", {{0}}, 1, "C:\\", "10737418240", "Drive A:\\ is not ready (error 21).",
       Kind::Error},
      {"a CD-ROM drive", "C:\\W", {{2}}, 1, "C:\\", "10737418240", "Cannot check CD-ROM drives", Kind::Notice},
      {"a ramdisk, then a CD-ROM drive", "C:\\W", {{3}, {2}}, 3, "E:\\", "67108864", "Cannot check CD-ROM drives",
       Kind::Notice},
      {"a ramdisk, then a mapped drive whose folder is gone", "C:\\W", {{3}, {5}}, 3, "E:\\", "67108864",
       "Drive S:\\ cannot be read: the path was not found (error 3).", Kind::Error},
      {"a drive removed while the report is open", "C:\\W", {{6}, {1}, {6, "U:\\"}}, 1, "C:\\", "10737418240",
       "Drive U:\\ cannot be read: the drive does not exist (error 15).", Kind::Error},
      {"the drive shown is removed and chosen again", "C:\\W", {{6}, {6, "U:\\"}}, 6, "U:\\", "1457664",
       "Drive U:\\ cannot be read: the drive does not exist (error 15).", Kind::Error},
      {"the Windows drive cannot be read at load", "N:\\W", {}, 4, "N:\\", "",
       "Drive N:\\ cannot be read: the network path was not found (error 53).", Kind::Error},
      {"the Windows drive unread, then a drive gone", "N:\\W", {{5}}, 4, "N:\\", "",
       "Drive S:\\ cannot be read: the path was not found (error 3).", Kind::Error},
      {"failures, then a drive that is read", "C:\\W", {{5}, {2}, {4}, {3}}, 3, "E:\\", "67108864",
       "Drive N:\\ cannot be read: the network path was not found (error 53).", Kind::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake::Drives api;
    fake::DiskWindow window;
    // Entries 0–6 are A, C, D, E, N, S and U. N and S always fail, A is not ready, and D is a
    // CD-ROM.
    api.drives = {{"A:\\", kDriveRemovable, "", {}, kErrorNotReady},
                  {"C:\\", kDriveFixed, "", fake::Space(10 * GB, 4 * GB), 0},
                  {"D:\\", kDriveCdRom, "", {}, 0},
                  {"E:\\", kDriveRamDisk, "", fake::Space(64 * 1024 * 1024, 1024 * 1024), 0},
                  {"N:\\", kDriveRemote, "\\gone\\share", {}, kErrorBadNetPath},
                  {"S:\\", kDriveFixed, "", {}, kErrorPathNotFound},
                  {"U:\\", kDriveRemovable, "", fake::Space(1457664, 0), 0}};
    api.windowsDirectory = c.windows;
    DiskReport report(api, window);
    report.GetDrives();
    for (const Step& step : c.steps) {
      // Taking a drive away makes it rootless and makes its query fail with error 15.
      if (step.removedFirst)
        for (fake::Drive& d : api.drives)
          if (d.root == step.removedFirst) {
            d.type = kDriveNoRootDir;
            d.error = kErrorInvalidDrive;
          }
      // The list already marks the entry before the report's click runs, so the report must set it
      // back after a failure.
      window.selected = step.chosen;  // the user's choice marks the entry
      report.DriveChosen(step.chosen);
    }
    EXPECT_EQ(window.selected, c.list);
    EXPECT_EQ(report.Selected(), c.list);
    EXPECT_EQ(window.caption, DiskCaption(c.caption));
    // When the Windows drive N: fails at load nothing was ever shown, so the total stays empty and
    // the list stays on N: through later failures. When U: is shown and then fails, the list stays
    // on U: with its old figures.
    EXPECT_EQ(window.figures[3], c.total);
    ASSERT_FALSE(window.messages.empty());
    EXPECT_EQ(window.messages.back(), c.box);
    // A refused CD-ROM gives a notice; a read failure gives an error box.
    EXPECT_EQ(window.messageKinds.back(), c.kind);
  }
}

TEST_F(DiskReportTest, ChoosingADriveShowsItsFiguresAndNamesIt) {
  Drive("C:\\", kDriveFixed, fake::Space(10 * GB, 4 * GB));
  Drive("E:\\", kDriveRamDisk, fake::Space(64 * 1024 * 1024, 1024 * 1024));
  Drive("F:\\", kDriveRemovable, fake::Space(1457664, 0));
  report.GetDrives();
  report.DriveChosen(1);
  EXPECT_EQ(window.caption, "Disk Information (E:\\)");
  EXPECT_EQ(window.figures[3], "67108864");
  report.DriveChosen(2);
  EXPECT_EQ(window.caption, "Disk Information (F:\\)");
  EXPECT_EQ(window.figures[5], "1457664");
  report.DriveChosen(7);   // no such entry
  report.DriveChosen(-1);  // nothing chosen
  // Only C: at load, then E: and F:; entries 7 and -1 are ignored without a query.
  EXPECT_EQ(api.queried.size(), 3u);
}

TEST_F(DiskReportTest, AtLoadOnlyFixedAndNetworkDrivesAreRead) {
  // The Windows folder lies on a network drive that does not answer: reported, nothing shown.
  Drive("N:\\", kDriveRemote, {}, "\\\\srv\\c", 67);
  api.windowsDirectory = "N:\\WINDOWS";
  // A network drive holding the Windows folder is read at load; its failure is reported and no
  // figures are written, yet the caption still names it.
  report.GetDrives();
  EXPECT_EQ(window.messages,
            (std::vector<std::string>{"Drive N:\\ cannot be read: the network name cannot be found (error 67)."}));
  EXPECT_EQ(window.figureWrites, 0);
  EXPECT_EQ(window.caption, "Disk Information (N:\\)");

  // A removable drive first in the list while the Windows drive is unknown: not read at load.
  fake::Drives drives;
  fake::DiskWindow view;
  drives.drives = {{"A:\\", kDriveRemovable, "", fake::Space(1457664, 0), 0}};
  drives.windowsDirectory = "";
  DiskReport r(drives, view);
  // A removable drive is not read at load even when it falls back as the first entry, but the
  // caption still names it.
  r.GetDrives();
  EXPECT_TRUE(drives.queried.empty());
  EXPECT_EQ(view.caption, "Disk Information (A:\\)");
}

TEST_F(DiskReportTest, NoDrivesNothingSelectedNothingRead) {
  report.GetDrives();
  EXPECT_TRUE(window.entries.empty());
  EXPECT_EQ(window.selected, -1);
  EXPECT_EQ(report.Selected(), -1);
  EXPECT_TRUE(api.queried.empty());
  // With no entries, choosing entry 0 reads nothing.
  report.DriveChosen(0);
  EXPECT_TRUE(api.queried.empty());
}

TEST(DriveStrings, SplitsTheSystemListIntoUpperCaseRoots) {
  // Roots are upper-cased and the empty string after the final NUL gives no entry.
  EXPECT_EQ(SplitDriveStrings(std::string("a:\\\0c:\\\0z:\\\0", 13)),
            (std::vector<std::string>{"A:\\", "C:\\", "Z:\\"}));
  EXPECT_TRUE(SplitDriveStrings(std::string("\0", 1)).empty());
  EXPECT_TRUE(SplitDriveStrings("").empty());
  // A list cut off without its final NUL still gives its last root.
  EXPECT_EQ(SplitDriveStrings(std::string("C:\\\0D:\\", 7)), (std::vector<std::string>{"C:\\", "D:\\"}));
}
