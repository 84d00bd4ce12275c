// The captioned panels of Sysvane's windows: the inspector's 3-D panels with one raised or lowered
// bevel and long captions wrapped onto further lines.
#pragma once

#include <memory>
#include <string>

#include "threed_controls.h"

namespace sysv {

// One raised or lowered bevel, long captions wrapped: the look of every captioned panel here.
void StylePanel(tk::Panel& p, bool lowered);

std::unique_ptr<insp::SSPanel> MakePanel(tk::Control& parent, const std::string& caption, bool lowered,
                                         int index = 0);

}  // namespace sysv
