// Timer: a window timer of the toolkit's thread. It ticks while Enabled and Interval > 0, and
// each tick runs OnTimer under the default error handler. New timers are enabled with an
// interval of 1000 ms (set Enabled false for a timer that is "off at design").
// Setting Enabled or Interval restarts the count from zero. A timer held back by a queue that never
// empties (Windows makes a timer's message only when no other is waiting) runs all the same from
// the check before each message, once it is a whole interval late; a tick message that comes most
// of an interval early (posted by another program) is not one of its ticks. The ticks keep the
// system's beat: the tick that follows a late one on the beat runs, and however many tick messages
// come, the timer runs no more often than its interval.
#pragma once

#include "toolkit/base.h"

namespace tk {

class Timer {
 public:
  explicit Timer(unsigned intervalMs = 1000, bool enabled = true);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned ms);
  bool Running() const { return running_; }   // a system timer is set

  // Runs OnTimer as a tick would: only while Enabled and Interval > 0.
  void Fire();
  Event OnTimer;

  intptr_t Tag = 0;

  static void Tick(UINT_PTR id);   // internal: WM_TIMER of the helper window
  static void FireOverdue();       // internal: runs the timers a busy queue held back
  static void StartAgain();        // internal: sets every running timer on a new helper window
 private:
  void Update();
  void Due();
  void Took(DWORD now);  // a tick was taken at now: when the next one falls due
  DWORD due_ = 0;  // when the next tick falls due (tick count)
  bool enabled_;
  unsigned interval_;
  bool running_ = false;
  UINT_PTR id_;
};

}  // namespace tk
