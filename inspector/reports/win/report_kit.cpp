#include "report_kit.h"

#include "genutils_forms.h"
#include "monitor/modes.h"
#include "platform/platform.h"

namespace sysv {

int ReportScreen::WidthTwips = 0;
int ReportScreen::HeightTwips = 0;

void PlaceReport(tk::Form& form, int lessHeightTwips, int lessWidthTwips) {
  const int w = ReportScreen::WidthTwips ? ReportScreen::WidthTwips : tk::Screen::WidthTwips();
  const int h = ReportScreen::HeightTwips ? ReportScreen::HeightTwips : tk::Screen::HeightTwips();
  if (w == 12000 && h == 9000) {
    insp::ScaleFormToScreen(form, w, h);
    form.SetHeightTwips(form.HeightTwips() - lessHeightTwips);
    form.SetWidthTwips(form.WidthTwips() - lessWidthTwips);
  }
  insp::CenterForm(form);
}

void ReportMessage(tk::Form& form, const std::string& text, bool error) {
  platform::MsgBox(form.hwnd(), text, kProgramTitle,
                   platform::MB_OK_ | (error ? platform::MB_ICONHAND_ : platform::MB_ICONEXCLAMATION_));
}

void ReportShadows::Draw(tk::Form& form, std::initializer_list<tk::Control*> controls) {
  if (surface_) return;
  surface_ = std::make_unique<insp::FormSurface>(form);
  for (tk::Control* c : controls) {
    insp::ControlPart part(*c, *surface_);
    shadow3D_.DropShadow(part);
  }
  shadow3D_.Offset(3);
}

void PrepareReportBox(tk::Edit& box) {
  box.SetReadOnly(true);
  box.SetFont(tk::Font{"MS Sans Serif", 8});
  // A label of one tab ends past the first stop, a label of two tabs before it: the values line up
  // at the second stop (the multimedia reports' shorter labels at the first). The first stop lies
  // between the longest label of two tabs and the shortest of one in every size the font takes
  // (8 points, and 10 on a screen of 800 x 600): their widths in the font's dialog units change
  // with its size.
  box.SetTabStops({kReportTabStops[0], kReportTabStops[1]});
}

}  // namespace sysv
