// Where the report windows go (scaled to the screen on a screen of exactly 12000 x 9000 twips, then
// made a little smaller, and centred clear of the task bar) and how their text boxes look.
#pragma once

#include "toolkit/toolkit.h"

namespace sysv {

// The screen size the report windows are placed for, in twips; zero: the real screen (tests set it).
struct ReportScreen {
  static int WidthTwips, HeightTwips;
};

void PlaceReport(tk::Form& form, int lessHeightTwips, int lessWidthTwips);

// The text box of a report: read-only, in the reports' font, with tab stops that line up the
// values after their labels (one or two tabs).
void PrepareReportBox(tk::Edit& box);

}  // namespace sysv
