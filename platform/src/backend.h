// Shared by the backends and the recorder; not part of the seam.
#pragma once

namespace platform::detail {

// The answer of a message box that nobody answers: its first button (OK, Yes, Abort or Retry).
int FirstButton(unsigned style);

}  // namespace platform::detail
