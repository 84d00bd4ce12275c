// CoverGuard: the running saver keeps its covering state (CoverState in saver/logic.h), whatever
// another program does to its window. It answers what Windows tells the window (place, size,
// z-order, a region, a new parent, styles, enabling, redrawing switched off, a destroy message that
// is not the window's own end), looks at what Windows never tells (another window put in front) on
// each tick of the scene and, while the scene stands still (its own prompt or notice is up, or the
// window stands in for one taken down), on a timer of its own; it takes the foreground back from
// another program, and no click reaches another program's window meanwhile. Its reactions run
// before the window's next message (tk::Application::Soon), never behind what other programs post,
// and its timers run however busy the queue is. A window gone all the same (its parent went with
// it) is told on the next of those looks, also while the prompt is up. An outside change is input
// for a saver without protection; losing the foreground, or a click on another program's window,
// is input for every saver.
#pragma once

#include <functional>
#include <memory>

#include "message_hook.h"
#include "saver/logic.h"
#include "toolkit/toolkit.h"

namespace saver {

// The private messages of the saver window, all numbered here: its first activation and a key
// taken off the queue (its CoverGuard posts none: it answers before the next message).
enum SaverWindowMessage : UINT { kShown = tk::kFormMessage, kKeyPressed };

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
  void Stop();   // the guard ends with its window
  // The saver ends and its process goes next: as Stop, but clicks stay dropped until the process
  // is gone (a click in between would reach the window behind the saver).
  void End();
  bool Active() const;
  // Messages of the window that tell of a change, seen before the window's own handling; true when
  // the message is answered here (with 0).
  bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
  // Input taken off the queue (a key): answered before the window's next message, however many
  // messages other programs posted before it.
  void InputSoon();
  // Looks at the state and brings it back (on the scene's tick).
  void Check();
  // Whether the scene's ticks run (and look, with Check): meanwhile the guard's own timer rests.
  void SceneTicks(bool running);
  // A change refused or undone: the rest is done before the next message, never inside another
  // program's request.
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
  // Runs work before the window's next message, once however often it is asked meanwhile (pending
  // is cleared as it runs).
  void Soon(bool CoverGuard::*pending, void (CoverGuard::*work)());
  void Restore();
  void Changed();
  void CheckForeground();
  void TakeForeground();
  void ClickRefused();
  void Input() { input_(); }
  void WatchTheFront();

  tk::Form& window_;
  std::function<void()> input_;
  std::function<bool()> protection_;
  std::function<void()> lost_;
  MinimiseLock minimiseLock_;
  ClickLock clickLock_;
  std::shared_ptr<CoverGuard*> self_;  // what the work for Soon holds (gone with the guard)
  HRGN probe_ = nullptr;  // receives the window's region, when it has one
  bool active_ = false, restoring_ = false, sceneTicks_ = false;
  bool checkPending_ = false, changePending_ = false, restorePending_ = false, clickPending_ = false, inputPending_ = false;
  ReclaimPacer pacer_{250};
  tk::Timer reclaimTimer_{250, false};  // a reclaim that waits for the pacer
  tk::Timer dialogTimer_{100, false};   // looks while its own dialog is up, and for a window gone
  tk::Timer frontTimer_{10, false};     // looks at the front for a while after a window stood there
  DWORD frontSince_ = 0;
  int reclaims_ = 0;
};

}  // namespace saver
