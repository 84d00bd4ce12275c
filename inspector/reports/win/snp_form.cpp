#include "snp_form.h"

namespace sysv {

// Its row in the report table: "&Screen/Printer", third in the monitor's menu bar and second among
// the reports in the tray's menu.
const ReportRow SnpForm::Row =
    AddReport({{"screen/printer", "&Screen/Printer", 2, 1}, 0, &OpenOn<SnpForm, CapsSource, SystemDeviceCaps>});

namespace snp_form_layout {
constexpr int kClientWidth = 5085, kClientHeight = 4230;
}  // namespace snp_form_layout

SnpForm::SnpForm(CapsSource& source) : report_(source, *this) {
  using namespace snp_form_layout;
  tk::Form::SetCaption(kSnpCaption);
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons(tk::biSystemMenu | tk::biMinimize);
  SetBoundsTwips(0, 0, kClientWidth, kClientHeight);
  SetClientSize(tk::Screen::TwipsToPixelsX(kClientWidth), tk::Screen::TwipsToPixelsY(kClientHeight));
  lblInfo.SetBoundsTwips(120, 90, 4845, 225);
  cboDevices.SetBoundsTwips(120, 420, 2205, 315);
  cboCapabilities.SetBoundsTwips(2760, 420, 2205, 315);
  PrepareReportBox(txtInfo);  // its design font: scaled with the window, as the labels' are
  txtInfo.SetBoundsTwips(120, 840, 4845, 3225);
  cboDevices.OnClick = [this] { report_.DeviceChosen(); };
  cboCapabilities.OnClick = [this] { report_.CategoryChosen(); };
}

void SnpForm::Form_Load() {
  PlaceReport(*this, 145, 30);
  cboDevices.SetItems(kCapsDevices);
  cboCapabilities.SetItems(kCapsCategories);
  report_.Load();
}

}  // namespace sysv
