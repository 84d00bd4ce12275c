// What the report windows share: where they go (scaled to the screen on a screen of exactly
// 12000 x 9000 twips, then made a little smaller, and centred clear of the task bar), their
// messages, drop shadows and text boxes.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "display/threed.h"
#include "tk_bridge.h"
#include "toolkit/toolkit.h"

namespace sysv {

// The screen size the report windows are placed for, in twips; zero: the real screen (tests set it).
struct ReportScreen {
  static int WidthTwips, HeightTwips;
};

void PlaceReport(tk::Form& form, int lessHeightTwips, int lessWidthTwips);

// A report's message: an OK button, the program's title, and the exclamation icon (the error icon
// when it tells of an error).
void ReportMessage(tk::Form& form, const std::string& text, bool error = false);

// The drop shadows behind a report's lists and text box, drawn into the window's kept drawing the
// first time it is shown.
class ReportShadows {
 public:
  void Draw(tk::Form& form, std::initializer_list<tk::Control*> controls);
 private:
  std::unique_ptr<insp::FormSurface> surface_;
  insp::cls3D shadow3D_;
};

// The text box of a report: read-only, in the reports' font, with tab stops that line up the
// values after their labels (one or two tabs). Part of the window's design: called before the
// window is placed, so that scaling it to the screen scales the font too (the tab stops follow
// the font).
void PrepareReportBox(tk::Edit& box);
// Its tab stops, in dialog units of its font.
constexpr int kReportTabStops[2] = {64, 94};

}  // namespace sysv
