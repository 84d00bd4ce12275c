// CoverGuard: the running saver keeps its covering state (CoverState in saver/logic.h), whatever
// another program does to its window. It answers what Windows tells the window (place, size,
// z-order, a region, a new parent, styles, enabling, redrawing switched off, a destroy message that
// is not the window's own end) and what the system tells of other programs' windows (a window made,
// shown, moved, put in front or activated: a WinEvent hook, where the system raises those events);
// where nothing tells it of another window put in front, it looks on each tick of the scene and,
// while the scene stands still (its own prompt or notice is up, or the window stands in for one
// taken down), on a timer of its own, and after a window stood in front (or was made) about every
// millisecond for a while, from a thread of its own (FrontWatch). It takes the foreground back from
// another program, and no click reaches another program's window meanwhile. Its reactions run
// before the window's next message (tk::Application::Soon), never behind what other programs post,
// and its timers run however busy the queue is. A window gone all the same (its parent went with
// it) is told on the next of those looks, also while the prompt is up. An outside change is input
// for a saver without protection; losing the foreground, or a click on another program's window,
// is input for every saver.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "message_hook.h"
#include "saver/logic.h"
#include "toolkit/toolkit.h"

namespace saver {

// The private messages of the saver window, all numbered here: its first activation, a key taken
// off the queue, and another window seen in front by its FrontWatch (its CoverGuard posts none: it
// answers before the next message).
enum SaverWindowMessage : UINT { kShown = tk::kFormMessage, kKeyPressed, kFrontSeen, kClickDropped };

// Whether a shown window of another thread that reaches onto the screen lies in front of w.
bool OtherWindowInFront(HWND w);

// Looks at the front of the z-order from a thread of its own, about every millisecond for a while
// after it was alerted, and tells the window (a sent notification, ahead of anything posted) when
// another thread's window stands in front of it; one notification at a time, until the window
// says it was answered. It changes nothing itself: the window's thread answers. Not alerted, it
// waits and makes no call.
class FrontWatch {
 public:
  FrontWatch() = default;
  ~FrontWatch();
  FrontWatch(const FrontWatch&) = delete;
  FrontWatch& operator=(const FrontWatch&) = delete;

  void Start(HWND window, UINT message);
  void Stop();
  bool Running() const { return thread_ != nullptr; }
  void Alert(DWORD forMs);  // looks often from now on, for forMs
  void Answered();          // the window took the last notification: the next may go

 private:
  static DWORD WINAPI Run(LPVOID self);
  HWND window_ = nullptr;
  UINT message_ = 0;
  HANDLE thread_ = nullptr, wake_ = nullptr;
  std::atomic<bool> stop_{false}, told_{false};
  std::atomic<DWORD> until_{0};
};

class CoverGuard {
 public:
  // window: the saver window; input: what the saver does on input made at a time (message time; its
  // end request); protection:
  // whether only the password ends it; lost: what the saver does when its window is gone while
  // the guard runs (taken down from outside: its own end stops the guard first).
  CoverGuard(tk::Form& window, std::function<void(DWORD madeAt)> input, std::function<bool()> protection,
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
  // Input taken off the queue (a key) or a click on the saver, made at madeAt (message time):
  // answered before the window's next message, however many messages other programs posted before
  // it.
  void InputSoon(DWORD madeAt);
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
  // Another window may have come in front (the system told, or a look saw one): when one stands
  // there, the saver and its dialog come in front again, and that is input for a saver without
  // protection. The one answer to a window in front, whatever saw it.
  void AnswerTheFront();

 private:
  static void CALLBACK FrontEvent(HWINEVENTHOOK hook, DWORD event, HWND hwnd, LONG object, LONG child, DWORD thread,
                                  DWORD time);
  void HookFrontEvents(bool on);
  CoverState Observe() const;
  bool InFront() const;  // another window stands in front of the saver or its dialog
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
  void Input() { input_(GetTickCount()); }
  void UserInput() { input_(inputMadeAt_); }
  void WatchTheFront();

  tk::Form& window_;
  std::function<void(DWORD madeAt)> input_;
  std::function<bool()> protection_;
  std::function<void()> lost_;
  MinimiseLock minimiseLock_;
  ClickLock clickLock_;
  std::shared_ptr<CoverGuard*> self_;  // what the work for Soon holds (gone with the guard)
  HRGN probe_ = nullptr;  // receives the window's region, when it has one
  bool active_ = false, restoring_ = false, sceneTicks_ = false;
  bool checkPending_ = false, changePending_ = false, restorePending_ = false, clickPending_ = false, inputPending_ = false,
       frontPending_ = false;
  DWORD inputMadeAt_ = 0;  // of the input waiting for Soon (the latest)
  ReclaimPacer pacer_{250};
  tk::Timer reclaimTimer_{250, false};  // a reclaim that waits for the pacer
  tk::Timer dialogTimer_{100, false};   // looks while its own dialog is up, and for a window gone
  FrontWatch watch_;
  std::vector<HWINEVENTHOOK> frontHooks_;
  int reclaims_ = 0;
};

}  // namespace saver
