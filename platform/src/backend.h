// Shared by the backends and the recorder; not part of the seam.
#pragma once

#include "platform/platform.h"

namespace platform::detail {

// The answer of a message box that nobody answers: its first button (OK, Yes, Abort or Retry).
int FirstButton(unsigned style);

// The help viewer itself (WinHelpA); the host backend has none and answers false.
bool CallHelpViewer(const HelpRequest& request);

}  // namespace platform::detail
