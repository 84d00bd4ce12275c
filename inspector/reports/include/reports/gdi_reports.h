// GdiReports and frmSnP, the drawing-capability reports, without their window: what they ask the
// system (the drawing capabilities of a device, the screen or the default printer, as the
// system's graphics interface describes them: on Windows an information context per report,
// in tests a table of values), the six report texts and the choice of device and category.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sysv {

// The capability indices the reports read (the system's values).
enum : int {
  kDriverVersion = 0, kHorzSize = 4, kVertSize = 6, kHorzRes = 8, kVertRes = 10, kBitsPixel = 12,
  kPlanes = 14, kNumBrushes = 16, kNumPens = 18, kNumMarkers = 20, kNumFonts = 22, kNumColors = 24,
  kCurveCaps = 28, kLineCaps = 30, kPolygonalCaps = 32, kTextCaps = 34, kRasterCaps = 38,
  kAspectX = 40, kAspectY = 42, kAspectXY = 44, kLogPixelsX = 88, kLogPixelsY = 90,
};

// One open device; closing it (destruction) gives its context back to the system.
class DeviceCaps {
 public:
  virtual ~DeviceCaps() = default;
  virtual int Caps(int index) = 0;
};

enum CapsDevice : int { kScreenDevice = 0, kDefaultPrinter = 1 };

class CapsSource {
 public:
  virtual ~CapsSource() = default;
  // The device opened for one report; nullptr when there is no such device (no printer).
  virtual std::unique_ptr<DeviceCaps> Open(CapsDevice device) = 0;
};

// ---- The system's devices (Windows) ------------------------------------------------------------

// An information context: a device's figures without drawing; deleted with the object.
class InfoContext : public DeviceCaps {
 public:
  explicit InfoContext(void* dc) : dc_(dc) {}
  ~InfoContext() override;
  InfoContext(const InfoContext&) = delete;
  InfoContext& operator=(const InfoContext&) = delete;
  int Caps(int index) override;
  void* Handle() const { return dc_; }
 private:
  void* dc_;
};

// The screen through an information context of the display, the default printer through one of
// the printer named as the user's default; each report opens its own and closes it after.
class SystemDeviceCaps : public CapsSource {
 public:
  std::unique_ptr<sysv::DeviceCaps> Open(CapsDevice device) override;
  // The default printer as the system names it: device, driver and port; false without one.
  static bool DefaultPrinter(std::string& device, std::string& driver, std::string& port);
};

// ---- The reports ---------------------------------------------------------------------------------

extern const char* const kSnpCaption;     // "Screen and Printer capabilities"
extern const char* const kSnpPrompt;      // the line above the lists
extern const char* const kNoPrinters;     // "No printers found!"
extern const std::vector<std::string> kCapsDevices;     // "Screen", "Default Printer"
extern const std::vector<std::string> kCapsCategories;  // "General Information" ... "Text Capabilities"

enum CapsCategory : int { kGeneralInfo = 0, kRasterInfo, kCurveInfo, kLineInfo, kPolygonInfo, kTextInfo };

// The seventeen lines of general figures, each ending in CR LF.
std::string ReportGeneralCaps(DeviceCaps& dc);
// A flag report: the category's "not supported" text for 0, otherwise its heading, an empty line
// and one line per supported feature, each ending in CR LF.
std::string ReportRasterCaps(DeviceCaps& dc);
std::string ReportCurveCaps(DeviceCaps& dc);
std::string ReportLineCaps(DeviceCaps& dc);
std::string ReportPolygonCaps(DeviceCaps& dc);
std::string ReportTextCaps(DeviceCaps& dc);
std::string CategoryReport(int category, DeviceCaps& dc);

// What the report does to its window.
class CapsView {
 public:
  virtual ~CapsView() = default;
  virtual int DeviceIndex() const = 0;
  virtual int CategoryIndex() const = 0;
  // Select an entry; the window then runs DeviceChosen / CategoryChosen as for a user's choice.
  virtual void SelectDevice(int index) = 0;
  virtual void SelectCategory(int index) = 0;
  virtual void SetReport(const std::string& text) = 0;
  virtual void Message(const std::string& text) = 0;  // exclamation icon, OK, the program's title
};

class CapsReport {
 public:
  CapsReport(CapsSource& source, CapsView& view) : source_(source), view_(view) {}
  // Shows the screen's general information.
  void Load();
  // A device was chosen: its general information is shown.
  void DeviceChosen();
  // A category was chosen: the chosen device's report of it is shown. Without a printer: the
  // message, and the screen is chosen again (which shows its general information).
  void CategoryChosen();

 private:
  CapsSource& source_;
  CapsView& view_;
};

}  // namespace sysv
