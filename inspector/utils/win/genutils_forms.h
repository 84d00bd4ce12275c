// The GenUtils routines that move forms of the form toolkit: centring in the part of the screen the
// task bar leaves free, and scaling a form with its controls from the 640 x 480 design screen.
#pragma once

#include "utils/genutils.h"
#include "toolkit/toolkit.h"

namespace insp {

void CenterForm(tk::Form& form);
void ScaleFormToScreen(tk::Form& form);
// The same for a given screen size in twips (the real one: tk::Screen).
void ScaleFormToScreen(tk::Form& form, double screenWidthTwips, double screenHeightTwips);

}  // namespace insp
