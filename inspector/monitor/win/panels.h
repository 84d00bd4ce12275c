// The captioned panels of Sysvane's windows: the inspector's 3-D panels with one raised or lowered
// bevel and long captions wrapped onto further lines.
#pragma once

#include <memory>
#include <string>

#include "threed_controls.h"

namespace sysv {

std::unique_ptr<insp::SSPanel> MakePanel(tk::Control& parent, const std::string& caption, bool lowered,
                                         int index = 0);

}  // namespace sysv
