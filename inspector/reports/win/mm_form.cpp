#include "mm_form.h"

#include "reports/system_queries.h"

namespace sysv {

// Its row in the report table: "&Multimedia", second in the monitor's menu bar and first among the
// reports in the tray's menu.
const ReportRow MmForm::Row = AddReport({{"multimedia", "&Multimedia", 1, 0}, 0, &OpenOn<MmForm, MmApi, SystemMultimedia>});

namespace mm_form_layout {
constexpr int kClientWidth = 5085, kClientHeight = 4620;
struct TimerLabel { int x, w; };
// The first ends where the second begins; the last reaches the text box's right edge: the
// greatest period can have seven digits.
const TimerLabel kTimerLabels[3] = {{120, 2160}, {2280, 975}, {3360, 1605}};
}  // namespace mm_form_layout

MmForm::MmForm(MmApi& api) : report_(api, *this) {
  using namespace mm_form_layout;
  tk::Form::SetCaption(kMmCaption);
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons(tk::biSystemMenu | tk::biMinimize);
  SetBoundsTwips(0, 0, kClientWidth, kClientHeight);
  SetClientSize(tk::Screen::TwipsToPixelsX(kClientWidth), tk::Screen::TwipsToPixelsY(kClientHeight));
  lblInfo.SetBoundsTwips(120, 90, 4845, 225);
  cboDevices.SetBoundsTwips(120, 420, 4845, 315);
  PrepareReportBox(txtInfo);  // its design font: scaled with the window, as the labels' are
  txtInfo.SetBoundsTwips(120, 870, 4845, 3225);
  for (size_t i = 0; i < 3; ++i) {
    lblTimer[i] = std::make_unique<tk::Label>(*this, i == 0 ? kTimerLimits : "");
    lblTimer[i]->SetBoundsTwips(kTimerLabels[i].x, 4260, kTimerLabels[i].w, 225);
  }
  cboDevices.OnClick = [this] { report_.DeviceChosen(cboDevices.ItemIndex()); };
}

void MmForm::Form_Load() {
  PlaceReport(*this, 145, 30);
  report_.Load();
}

void MmForm::SetTimerTexts(const std::string& min, const std::string& max) {
  lblTimer[1]->SetCaption(min);
  lblTimer[2]->SetCaption(max);
}

}  // namespace sysv
