// HelpCourier: hands help requests to the help viewer from a thread of its own, so that the thread
// that asks (a program's window thread) never waits on the viewer. The help engine's call returns
// only when the viewer has handled the request, and the viewer may take its time: it starts first,
// or shows a modal box of its own about the file (which holds the call until a user answers it),
// or does not answer at all. Window-free; the help opener (platform.h) keeps one for the program.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/platform.h"

namespace platform {

// Whether two requests ask the viewer for the same thing.
bool SameHelpRequest(const HelpRequest& a, const HelpRequest& b);

class HelpCourier {
 public:
  // deliver: the call of the viewer, made on the courier's thread; it may take any time.
  using Deliver = std::function<bool(const HelpRequest&)>;
  explicit HelpCourier(Deliver deliver);
  // Leaves a request that the viewer holds to its thread (which ends after it) and drops the
  // requests still waiting; never waits.
  ~HelpCourier();
  HelpCourier(const HelpCourier&) = delete;
  HelpCourier& operator=(const HelpCourier&) = delete;

  // Queues a request and returns at once. The requests reach the viewer one after another in the
  // order sent; a request the same as the last one still waiting, or (with none waiting) as the
  // one the viewer holds, is not queued again: F1 pressed again and again while the viewer holds
  // the request (its box open) asks once. False only when the
  // courier's thread cannot be started (the request is then dropped).
  bool Send(const HelpRequest& request);

  // The program's end: drops the requests still waiting (a topic opened after the program ended
  // would stand alone), queues the last requests (HELP_QUIT_) and waits at most timeoutMs for them
  // to be handed on. When the viewer still holds an earlier request halfway through that time
  // (its box is open, or it does not answer), the last requests go on a new thread of their own:
  // a viewer answers requests while its own box is open, and the one it holds has already reached
  // it, so the order stays. True when the last requests were handed on in time.
  bool Finish(const std::vector<HelpRequest>& last, int timeoutMs);

  // Waits at most timeoutMs until every request sent has been handed on; true when it has.
  bool WaitIdle(int timeoutMs);

 private:
  struct Lane;
  std::shared_ptr<Lane> NewLane();
  Deliver deliver_;
  std::shared_ptr<Lane> lane_;
};

}  // namespace platform
