// Shared by the backends and the recorder; not part of the seam.
#pragma once

#include <functional>

namespace platform::detail {

// The answer of a message box that nobody answers: its first button (OK, Yes, Abort or Retry).
int FirstButton(unsigned style);

// The installed box hold taken for one box, when task-modal boxes are on (else nothing): the
// release runs when the box has been answered, also when its stand-in throws.
class BoxHoldScope {
 public:
  BoxHoldScope();
  ~BoxHoldScope();
  BoxHoldScope(const BoxHoldScope&) = delete;
  BoxHoldScope& operator=(const BoxHoldScope&) = delete;

 private:
  std::function<void()> release_;
};

}  // namespace platform::detail
