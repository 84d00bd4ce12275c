/*
 * Checks the text the drawing-capability reports build from a device's capability values, and the
 * CapsReport controller that switches between screen and printer. The free report functions read
 * fake::Device objects, each holding an index-to-value map and a pointer to an int that counts
 * contexts still open. The controller tests wire a fake window's clicks back to the report's
 * DeviceChosen and CategoryChosen. They then check the strings the window received, its two
 * selections, its message boxes and that the open count is back to zero.
 */
#include <gtest/gtest.h>

#include "device_fakes.h"
#include "reports/gdi_reports.h"

using namespace sysv;

namespace {
// Builds a one-entry fake device and returns the report for one category, so each table row needs
// only a capability index and its value; the open counter is local and never checked.
std::string Flags(int category, int index, int value) {
  int open = 0;
  fake::Device dc({{index, value}}, &open);
  return CategoryReport(category, dc);
}

// Capability values of a printer-like device; kTextCaps is in the map but the general report
// leaves it out, since kPrinterGeneral has no text line.
const std::map<int, int> kPrinter = {
    {kDriverVersion, 0x0400}, {kHorzSize, 203}, {kVertSize, 271}, {kHorzRes, 4800}, {kVertRes, 6396},
    {kBitsPixel, 1},          {kPlanes, 1},     {kNumBrushes, -1}, {kNumPens, -1},   {kNumMarkers, 0},
    {kNumFonts, 35},          {kNumColors, 2},  {kAspectX, 600},   {kAspectY, 600},  {kAspectXY, 848},
    {kLogPixelsX, 600},       {kLogPixelsY, 600}, {kTextCaps, 0x7807},
};
// Expected general report for kPrinter, one figure per line in a fixed order, with extra tabs
// after short labels; 0x0400 is shown as "4.0", high byte then low byte.
const char* const kPrinterGeneral =
    "Driver version:\t\t4.0\r\n"
    "Horizontal size in millimeters:\t203\r\n"
    "Vertical size in millimeters:\t271\r\n"
    "Horizontal width in pixels:\t4800\r\n"
    "Vertical width in pixels:\t6396\r\n"
    "Number of bits per pixel:\t1\r\n"
    "Number of planes:\t\t1\r\n"
    "Number of brushes:\t\t-1\r\n"
    "Number of pens:\t\t-1\r\n"
    "Number of markers:\t\t0\r\n"
    "Number of fonts:\t\t35\r\n"
    "Number of colors supported:\t2\r\n"
    "Length of the X leg:\t\t600\r\n"
    "Length of the Y leg:\t\t600\r\n"
    "Length of the hypotenuse:\t848\r\n"
    "Logical pixels/inch in X:\t600\r\n"
    "Logical pixels/inch in Y:\t600\r\n";
}  // namespace

TEST(GdiReports, GeneralFiguresOfAPrinter) {
  int open = 0;
  fake::Device dc(kPrinter, &open);
  EXPECT_EQ(ReportGeneralCaps(dc), kPrinterGeneral);
  // A sparse device where only two lines are checked: -1 colors is printed as is, and 0x030A
  // becomes "3.10" because the low byte 0x0A is written in decimal as 10.
  fake::Device screen({{kNumColors, -1}, {kDriverVersion, 0x030A}}, &open);
  std::string s = ReportGeneralCaps(screen);
  EXPECT_NE(s.find("Number of colors supported:\t-1\r\n"), std::string::npos);
  // rfind from position 0 can only match at the start, so this asserts the report begins with the
  // version line.
  EXPECT_EQ(s.rfind("Driver version:\t\t3.10\r\n", 0), 0u);
}

TEST(GdiReports, FlagReportsWithNothingSomeAndEverything) {
  // A value of 0 gives one "not supported" sentence with no heading or line break; set bits give a
  // heading, a blank line, then one line per reported flag. 0x3FFF sets 14 bits but lists 12
  // names, matching the 0x60 row where bits 0x20 and 0x40 give only the heading. Polygonal bit 0x4
  // alone gives two lines, so 0xFF gives nine. Text value 0x10000 lists nothing by itself, yet
  // with it set the scrolling line that 0x1 alone brings is absent.
  struct Case { int category, index, value; const char* text; } cases[] = {
      {kRasterInfo, kRasterCaps, 0, "Raster features not supported"},
      {kCurveInfo, kCurveCaps, 0, "Curves not supported"},
      {kLineInfo, kLineCaps, 0, "Lines not supported"},
      {kPolygonInfo, kPolygonalCaps, 0, "Polygonals not supported"},
      {kTextInfo, kTextCaps, 0, "Text functions not supported"},
      {kRasterInfo, kRasterCaps, 0x3FFF,
       "These raster features are supported:\r\n\r\nStandard BLT\r\nRequires banding support\r\n"
       "Requires scaling support\r\nBitmaps >64K\r\nGDI 2.0 output calls\r\nDIB to memory\r\nPalettes\r\n"
       "DIBitsToDevice API\r\nFonts files >64K\r\nStretchBlt API\r\nFloodFill API\r\nStretchDIBits API\r\n"},
      {kRasterInfo, kRasterCaps, 0x60, "These raster features are supported:\r\n\r\n"},  // unreported bits only
      {kCurveInfo, kCurveCaps, 0x1FF,
       "These curve types can be drawn:\r\n\r\nCircles\r\nPie wedges\r\nChord arcs\r\nEllipese\r\nWide lines\r\n"
       "Styled lines\r\nWide styled lines\r\nInteriors\r\nRounded rectangles\r\n"},
      {kLineInfo, kLineCaps, 0xFF,
       "These line types can be drawn:\r\n\r\nPolylines\r\nMarkers\r\nPolymarkers\r\nWide lines\r\nStyled lines\r\n"
       "Wide styled lines\r\nInteriors\r\n"},
      {kPolygonInfo, kPolygonalCaps, 0x4,
       "These Polygonal types can be drawn:\r\n\r\nWinding polygons\r\nTrapezoids\r\n"},
      {kPolygonInfo, kPolygonalCaps, 0xFF,
       "These Polygonal types can be drawn:\r\n\r\nPolygons\r\nRectangles\r\nWinding polygons\r\nTrapezoids\r\n"
       "Scanlines\r\nWide borders\r\nStyled borders\r\nWide styled borders\r\nInteriors\r\n"},
      {kTextInfo, kTextCaps, 0x1,
       "Available text functions and attributes:\r\n\r\nOutput precision by character\r\nBLT based text scrolling\r\n"},
      {kTextInfo, kTextCaps, 0x10000, "Available text functions and attributes:\r\n\r\n"},
      {kTextInfo, kTextCaps, 0x7807 | 0x8000 | 0x10000,
       "Available text functions and attributes:\r\n\r\nOutput precision by character\r\nOutput precision by stroke\r\n"
       "Clip precision by stroke\r\nUnderline\r\nStrike out\r\nRaster font support\r\nVector font support\r\n"},
  };
  for (const Case& c : cases) {
    // The rows share one EXPECT, so the expected text labels any failure.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Flags(c.category, c.index, c.value), c.text);
  }
}

namespace {
// Screen and printer maps are filled in SetUp, and the window's click hooks call back into the
// report, so SelectCategory and SelectDevice take the same path a user's choice would.
struct CapsReportTest : ::testing::Test {
  fake::Devices devices;
  fake::CapsWindow window;
  CapsReport report{devices, window};
  void SetUp() override {
    devices.screen = {{kHorzRes, 1024}, {kVertRes, 768}, {kNumColors, -1}, {kTextCaps, 0x7807}};
    devices.printer = kPrinter;
    window.deviceClick = [this] { report.DeviceChosen(); };
    window.categoryClick = [this] { report.CategoryChosen(); };
  }
  // Expected screen general text, built by the free function from the same map, so the controller
  // tests compare against it rather than a literal.
  std::string ScreenGeneral() {
    int open = 0;
    fake::Device dc(devices.screen, &open);
    return ReportGeneralCaps(dc);
  }
};
}  // namespace

TEST_F(CapsReportTest, OpeningShowsTheScreensGeneralInformation) {
  report.Load();
  EXPECT_EQ(window.device, 0);
  EXPECT_EQ(window.category, 0);
  EXPECT_EQ(window.reports, (std::vector<std::string>{ScreenGeneral()}));
  EXPECT_EQ(devices.open, 0) << "every context is given back";
}

TEST_F(CapsReportTest, ChoosingThePrinterGoesBackToGeneralInformation) {
  report.Load();
  window.SelectCategory(kTextInfo);
  EXPECT_EQ(window.reports.back().rfind("Available text functions and attributes:", 0), 0u);
  window.SelectDevice(1);
  EXPECT_EQ(window.category, kGeneralInfo);
  EXPECT_EQ(window.reports.back(), kPrinterGeneral);
  window.SelectCategory(kTextInfo);
  // The printer's text report must equal the flag report of kPrinter's text value 0x7807.
  EXPECT_EQ(window.reports.back(), Flags(kTextInfo, kTextCaps, 0x7807));
  // Four reports: the screen's on load, its text report, the printer's general one forced by the
  // device change, then the printer's text report.
  EXPECT_EQ(window.reports.size(), 4u);
  EXPECT_EQ(devices.open, 0);
  EXPECT_TRUE(window.messages.empty());
}

TEST_F(CapsReportTest, WithoutAPrinterOneMessageAndTheScreenOnce) {
  // With havePrinter false, choosing the printer must show one message, reset both choices to 0
  // and write the screen's general report once; opened shows the printer context tried before the
  // screen's.
  devices.havePrinter = false;
  report.Load();
  window.SelectCategory(kRasterInfo);
  // Cleared so only what the device choice causes is compared below.
  window.reports.clear();
  devices.opened.clear();
  window.SelectDevice(1);
  EXPECT_EQ(window.messages, (std::vector<std::string>{"No printers found!"}));
  EXPECT_EQ(window.device, 0);
  EXPECT_EQ(window.category, 0);
  EXPECT_EQ(window.reports, (std::vector<std::string>{ScreenGeneral()})) << "no printer report over the screen's";
  EXPECT_EQ(devices.opened, (std::vector<CapsDevice>{kDefaultPrinter, kScreenDevice}));
  EXPECT_EQ(devices.open, 0);
}
