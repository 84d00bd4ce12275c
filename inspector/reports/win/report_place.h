// Where the report windows go: scaled to the screen on a screen of exactly 12000 x 9000 twips (then
// made a little smaller), and centred clear of the task bar.
#pragma once

#include "toolkit/toolkit.h"

namespace sysv {

// The screen size the report windows are placed for, in twips; zero: the real screen (tests set it).
struct ReportScreen {
  static int WidthTwips, HeightTwips;
};

void PlaceReport(tk::Form& form, int lessHeightTwips, int lessWidthTwips);

}  // namespace sysv
