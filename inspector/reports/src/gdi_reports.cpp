/*
 * Produces the text of the screen and printer report. The general figures come from a table
 * pairing labels with capability indexes. Five flag categories each have a table of bits, turned
 * into one line per supported feature. CapsReport drives the view: choosing a device brings the
 * category back to general information, and choosing a category opens the device anew and writes
 * that category's report. A missing default printer produces a message and sends the view back to
 * the screen.
 */
#include "reports/gdi_reports.h"

#include "reports/mm_capabilities.h"

namespace sysv {

const char* const kSnpCaption = "Screen and Printer capabilities";
const char* const kSnpPrompt = "Select a device and capability category for details";
const char* const kNoPrinters = "No printers found!";
const std::vector<std::string> kCapsDevices = {"Screen", "Default Printer"};
const std::vector<std::string> kCapsCategories = {"General Information", "Raster Capabilities",
                                                  "Curve Capabilities",  "Line Capabilities",
                                                  "Polygon Capabilities", "Text Capabilities"};

namespace {
const char* const kCrLf = "\r\n";

// tabs is how many tab characters follow the label: two for the shorter labels, one for the longer
// ones.
struct GeneralLine { const char* label; int tabs; int index; };
const GeneralLine kGeneral[] = {
    {"Driver version:", 2, kDriverVersion},
    {"Horizontal size in millimeters:", 1, kHorzSize},
    {"Vertical size in millimeters:", 1, kVertSize},
    {"Horizontal width in pixels:", 1, kHorzRes},
    {"Vertical width in pixels:", 1, kVertRes},
    {"Number of bits per pixel:", 1, kBitsPixel},
    {"Number of planes:", 2, kPlanes},
    {"Number of brushes:", 2, kNumBrushes},
    {"Number of pens:", 2, kNumPens},
    {"Number of markers:", 2, kNumMarkers},
    {"Number of fonts:", 2, kNumFonts},
    {"Number of colors supported:", 1, kNumColors},
    {"Length of the X leg:", 2, kAspectX},
    {"Length of the Y leg:", 2, kAspectY},
    {"Length of the hypotenuse:", 1, kAspectXY},
    {"Logical pixels/inch in X:", 1, kLogPixelsX},
    {"Logical pixels/inch in Y:", 1, kLogPixelsY},
};

// A supported feature: the line shown when its bit is set (or, for an inverted flag, clear).
struct Flag { unsigned bit; const char* line; bool inverted = false; };
// index is the capability asked for; none is the whole text when that value is 0, and heading
// starts the text otherwise.
struct FlagReport { int index; const char* heading; const char* none; std::vector<Flag> flags; };

const FlagReport kRaster = {kRasterCaps, "These raster features are supported:", "Raster features not supported",
                            {{0x1, "Standard BLT"},
                             {0x2, "Requires banding support"},
                             {0x4, "Requires scaling support"},
                             {0x8, "Bitmaps >64K"},
                             {0x10, "GDI 2.0 output calls"},
                             {0x80, "DIB to memory"},
                             {0x100, "Palettes"},
                             {0x200, "DIBitsToDevice API"},
                             {0x400, "Fonts files >64K"},
                             {0x800, "StretchBlt API"},
                             {0x1000, "FloodFill API"},
                             {0x2000, "StretchDIBits API"}}};
const FlagReport kCurve = {kCurveCaps, "These curve types can be drawn:", "Curves not supported",
                           {{0x1, "Circles"},
                            {0x2, "Pie wedges"},
                            {0x4, "Chord arcs"},
                            {0x8, "Ellipese"},
                            {0x10, "Wide lines"},
                            {0x20, "Styled lines"},
                            {0x40, "Wide styled lines"},
                            {0x80, "Interiors"},
                            {0x100, "Rounded rectangles"}}};
const FlagReport kLine = {kLineCaps, "These line types can be drawn:", "Lines not supported",
                          {{0x2, "Polylines"},
                           {0x4, "Markers"},
                           {0x8, "Polymarkers"},
                           {0x10, "Wide lines"},
                           {0x20, "Styled lines"},
                           {0x40, "Wide styled lines"},
                           {0x80, "Interiors"}}};
const FlagReport kPolygon = {kPolygonalCaps, "These Polygonal types can be drawn:", "Polygonals not supported",
                             {{0x1, "Polygons"},
                              {0x2, "Rectangles"},
                              {0x4, "Winding polygons"},
                              {0x4, "Trapezoids"},  // the same bit
                              {0x8, "Scanlines"},
                              {0x10, "Wide borders"},
                              {0x20, "Styled borders"},
                              {0x40, "Wide styled borders"},
                              {0x80, "Interiors"}}};
const FlagReport kText = {kTextCaps, "Available text functions and attributes:", "Text functions not supported",
                          {{0x1, "Output precision by character"},
                           {0x2, "Output precision by stroke"},
                           {0x4, "Clip precision by stroke"},
                           {0x8, "90 degree character rotation"},
                           {0x10, "Any degree character rotation"},
                           {0x20, "Independent X and Y scaling"},
                           {0x40, "Scale ability - Double"},
                           {0x80, "Scale ability - Integer"},
                           {0x100, "Scale ability - Continuous"},
                           {0x200, "Embolding - Double"},
                           {0x400, "Italics"},
                           {0x800, "Underline"},
                           {0x1000, "Strike out"},
                           {0x2000, "Raster font support"},
                           {0x4000, "Vector font support"},
                           // Set, the bit says the device cannot scroll by bit-block transfer.
                           {0x10000, "BLT based text scrolling", true}}};

// A value of 0 gives the none text alone. Otherwise the heading, a blank line, and one CR LF-ended
// line per matching flag, in table order: raster 0x801 gives "Standard BLT" and "StretchBlt API".
// A nonzero value with no listed bit set (raster 0x40) gives the heading with no lines. An
// inverted flag is shown when its bit is clear.
std::string Flags(const FlagReport& r, DeviceCaps& dc) {
  // The int result is read as unsigned so that its high bits test like the others.
  unsigned value = unsigned(dc.Caps(r.index));
  if (value == 0) return r.none;
  std::string text = std::string(r.heading) + kCrLf + kCrLf;
  for (const Flag& f : r.flags)
    if (((value & f.bit) != 0) != f.inverted) text += std::string(f.line) + kCrLf;
  return text;
}
}  // namespace

// Every line, the last included, ends with CR LF. The driver version goes through
// DriverVersionText, so 0x400 shows as "4.0"; every other figure is plain decimal.
std::string ReportGeneralCaps(DeviceCaps& dc) {
  std::string text;
  for (const GeneralLine& l : kGeneral) {
    int v = dc.Caps(l.index);
    std::string value = l.index == kDriverVersion ? DriverVersionText(uint32_t(v)) : std::to_string(v);
    text += std::string(l.label) + std::string(size_t(l.tabs), '\t') + value + kCrLf;
  }
  return text;
}

std::string ReportRasterCaps(DeviceCaps& dc) { return Flags(kRaster, dc); }
std::string ReportCurveCaps(DeviceCaps& dc) { return Flags(kCurve, dc); }
std::string ReportLineCaps(DeviceCaps& dc) { return Flags(kLine, dc); }
std::string ReportPolygonCaps(DeviceCaps& dc) { return Flags(kPolygon, dc); }
std::string ReportTextCaps(DeviceCaps& dc) { return Flags(kText, dc); }

// A category outside the six gives empty text.
std::string CategoryReport(int category, DeviceCaps& dc) {
  switch (category) {
    case kGeneralInfo: return ReportGeneralCaps(dc);
    case kRasterInfo: return ReportRasterCaps(dc);
    case kCurveInfo: return ReportCurveCaps(dc);
    case kLineInfo: return ReportLineCaps(dc);
    case kPolygonInfo: return ReportPolygonCaps(dc);
    case kTextInfo: return ReportTextCaps(dc);
    default: return std::string();
  }
}

void CapsReport::Load() { view_.SelectDevice(kScreenDevice); }

// Either way a device change leads to general information: when that category is already chosen,
// its report is written here; otherwise the view is asked to select it.
void CapsReport::DeviceChosen() {
  if (view_.CategoryIndex() != kGeneralInfo)
    view_.SelectCategory(kGeneralInfo);
  else
    CategoryChosen();
}

void CapsReport::CategoryChosen() {
  // Any device index from 1 up means the default printer; 0 and below mean the screen.
  CapsDevice device = view_.DeviceIndex() >= 1 ? kDefaultPrinter : kScreenDevice;
  std::unique_ptr<DeviceCaps> dc = source_.Open(device);
  // A screen that cannot be opened only empties the report; a printer that cannot be opened is
  // handled next, with a message.
  if (!dc && device == kScreenDevice) {
    view_.SetReport(std::string());  // the screen cannot be read: nothing to show
    return;
  }
  if (!dc) {
    view_.Message(kNoPrinters);
    // Choosing the screen shows its general information; nothing more is written here.
    view_.SelectDevice(kScreenDevice);
    return;
  }
  // dc is a unique_ptr, so the opened device is released when this call returns.
  view_.SetReport(CategoryReport(view_.CategoryIndex(), *dc));
}

}  // namespace sysv
