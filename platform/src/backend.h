// Shared by the backends and the recorder; not part of the seam.
#pragma once

#include "platform/platform.h"
#include <functional>

namespace platform::detail {

// The answer of a message box that nobody answers: its first button (OK, Yes, Abort or Retry).
int FirstButton(unsigned style);

// The help viewer itself (WinHelpA), called on the help courier's thread; the host backend has
// none and answers false.
bool CallHelpViewer(const HelpRequest& request);

// The installed modal hold taken for one box or one wait for a program, when task-modal boxes are
// on (else nothing): the release runs at the end of the scope, also when a stand-in throws.
class ModalHoldScope {
 public:
  ModalHoldScope();
  ~ModalHoldScope();
  ModalHoldScope(const ModalHoldScope&) = delete;
  ModalHoldScope& operator=(const ModalHoldScope&) = delete;

 private:
  std::function<void()> release_;
};

}  // namespace platform::detail
