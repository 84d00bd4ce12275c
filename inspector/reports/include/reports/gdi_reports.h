// GdiReports and frmSnP, the drawing-capability reports, without their window: the six report
// texts and the choice of device and category.
#pragma once

#include <string>
#include <vector>

#include "reports/device_caps.h"

namespace sysv {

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
