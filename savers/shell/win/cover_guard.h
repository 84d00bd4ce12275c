// CoverGuard: the running saver keeps its covering state (CoverState in saver/logic.h), whatever
// another program does to its window. It answers what Windows tells the window (place, size,
// z-order, styles, enabling, a destroy message that is not the window's own end), looks at what
// Windows never tells (a region, a parent, another window put in front) on each tick of the scene
// and, while the saver's own prompt or notice is up and the scene stands still, on a timer of its
// own; and it takes the foreground back from another program. A window gone all the same (its
// parent went with it) is told on that timer, also while the prompt is up. An outside change is input for a
// saver without protection; losing the foreground is input for every saver.
#pragma once

#include <functional>

#include "message_hook.h"
#include "saver/logic.h"
#include "toolkit/toolkit.h"

namespace saver {

// The private messages of the saver window, all numbered here: the window's own (its first
// activation, a key taken off the queue) and those its CoverGuard posts to it.
enum SaverWindowMessage : UINT { kShown = tk::kFormMessage, kKeyPressed, kCheckForeground, kOutsideChange, kRestore };

class CoverGuard {
 public:
  // window: the saver window; input: what the saver does on input (its end request); protection:
  // whether only the password ends it; lost: what the saver does when its window is gone while
  // the guard runs (taken down from outside: its own end stops the guard first).
  CoverGuard(tk::Form& window, std::function<void()> input, std::function<bool()> protection,
             std::function<void()> lost = {});
  ~CoverGuard();
  CoverGuard(const CoverGuard&) = delete;
  CoverGuard& operator=(const CoverGuard&) = delete;

  void Start();  // the window is being shown: from here on it keeps covering
  void Stop();   // the saver ends
  bool Active() const;
  // Messages of the window that tell of a change, seen before the window's own handling; true when
  // the message is answered here (with 0).
  bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  // The guard's own posted messages; true when msg was one.
  bool UserMessage(UINT msg);
  // Looks at the state and brings it back (on the scene's tick).
  void Check();
  // A change refused or undone: the rest is done from the queue, never inside another program's
  // request.
  void OutsideChange();
  // Full screen, top-most, shown and in front; its own prompt or notice stays in front of it.
  void Cover();
  HWND OwnDialog() const;  // the prompt or the notice while it is shown
  void KeepDialogsInFront();
  int Reclaims() const { return reclaims_; }

 private:
  CoverState Observe() const;
  bool OtherWindowInFront(HWND w) const;
  bool Repair();  // true when something was brought back
  void KeepPlace(WINDOWPOS& pos);
  void PostOnce(bool& posted, UINT msg);
  void CheckForeground();
  void TakeForeground();

  tk::Form& window_;
  std::function<void()> input_;
  std::function<bool()> protection_;
  std::function<void()> lost_;
  MinimiseLock minimiseLock_;
  HRGN probe_ = nullptr;  // receives the window's region, when it has one
  bool active_ = false, restoring_ = false;
  bool checkPosted_ = false, changePosted_ = false, restorePosted_ = false;
  ReclaimPacer pacer_{250};
  tk::Timer reclaimTimer_{250, false};  // a reclaim that waits for the pacer
  tk::Timer dialogTimer_{100, false};   // looks while its own dialog is up, and for a window gone
  int reclaims_ = 0;
};

}  // namespace saver
