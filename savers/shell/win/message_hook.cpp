/*
 * Three guards for one window, built on hooks shared by every instance. MessageHook lists itself
 * in a process-wide vector when enabled. The first hook enabled on a window subclasses it with
 * FilterProc to catch sent messages, and the first hook enabled at all installs a WH_GETMESSAGE
 * hook on the calling thread to catch posted ones; both paths call Deliver. MinimiseLock adds a
 * thread CBT hook that refuses minimise requests for locked windows. ClickLock runs a low-level
 * mouse hook on a thread of its own, which records dropped clicks under a mutex and notifies the
 * window; the window's thread then drains them with Dropped. Each system hook is removed when its
 * list empties.
 */
#include "message_hook.h"

#include <algorithm>
#include <mutex>

#include "saver/logic.h"

namespace saver {

namespace {
std::vector<MessageHook*>& ActiveHooks() {
  static std::vector<MessageHook*> hooks;
  return hooks;
}
// One WH_GETMESSAGE hook serves every MessageHook on the thread: it is set by the first enable and
// released when the list is empty.
HHOOK g_getMessageHook = nullptr;
// A posted message the hook delivered and let through: the window-procedure filter does not deliver
// it a second time when it is dispatched.
struct Delivered { HWND hwnd; UINT msg; WPARAM wp; LPARAM lp; bool set; } g_delivered{};
// True only while GetMessageProc runs Deliver; FromQueue reports it.
bool g_fromQueue = false;  // the hook delivers a message taken off the queue

LRESULT CALLBACK GetMessageProc(int code, WPARAM wp, LPARAM lp) {
  // Only a message being removed is delivered, so a PM_NOREMOVE peek of the same message does not
  // run the events twice. A message with no window (a thread message such as WM_HOTKEY) goes to
  // every hook that watches its number.
  if (code == HC_ACTION && wp == PM_REMOVE) {
    MSG* m = reinterpret_cast<MSG*>(lp);
    // A copy, so an event that enables or disables a hook does not invalidate the loop.
    std::vector<MessageHook*> hooks = ActiveHooks();
    for (MessageHook* h : hooks) {
      if ((m->hwnd == h->Window() || m->hwnd == nullptr) && h->Watches(m->message)) {
        UINT msg = m->message;
        g_fromQueue = true;
        bool discard = h->Deliver(m->hwnd, msg, m->wParam, m->lParam);
        g_fromQueue = false;
        // A discarded message becomes WM_NULL, which does nothing when dispatched. Otherwise the
        // number the event may have rewritten is what gets dispatched.
        m->message = discard ? WM_NULL : msg;
        // Marked so that FilterProc, on seeing these four values again at dispatch, runs no event
        // a second time.
        if (!discard) g_delivered = {m->hwnd, m->message, m->wParam, m->lParam, true};
      }
    }
  }
  return CallNextHookEx(g_getMessageHook, code, wp, lp);
}

MessageHook* HookFor(HWND hwnd) {
  for (MessageHook* h : ActiveHooks())
    if (h->Window() == hwnd) return h;
  return nullptr;
}

// The window procedure filter: every hook on the window sees a watched message first.
LRESULT CALLBACK FilterProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // The mark matches once and is then cleared, so a later identical message that is sent is
  // delivered normally.
  bool already = g_delivered.set && g_delivered.hwnd == hwnd && g_delivered.msg == msg && g_delivered.wp == wp &&
                 g_delivered.lp == lp;
  if (already) g_delivered.set = false;
  std::vector<MessageHook*> hooks = ActiveHooks();
  for (MessageHook* h : hooks) {
    if (already || h->Window() != hwnd) continue;
    // The first hook that discards ends the message with 0, and the window's own procedure never
    // sees it.
    if (h->Watches(msg) && h->Deliver(hwnd, msg, wp, lp)) return 0;
  }
  // The filter is installed once per window, by the first hook enabled on it.
  WNDPROC prev = nullptr;
  // Only the hook that subclassed the window, or the one it handed the procedure to, holds it.
  for (MessageHook* h : ActiveHooks())
    if (h->Window() == hwnd && h->PreviousProc()) prev = h->PreviousProc();
  if (!prev) return DefWindowProcA(hwnd, msg, wp, lp);
  return CallWindowProcA(prev, hwnd, msg, wp, lp);
}
}  // namespace

MessageHook::~MessageHook() { SetHookEnabled(false); }

bool MessageHook::FromQueue() { return g_fromQueue; }

// Switched off around the change so the filter and the list follow the new window; it is switched
// back on only if it was on before.
void MessageHook::Watch(HWND window, std::vector<UINT> messages) {
  bool was = enabled_;
  SetHookEnabled(false);
  window_ = window;
  messages_ = std::move(messages);
  SetHookEnabled(was);
}

bool MessageHook::Watches(UINT msg) const {
  return std::find(messages_.begin(), messages_.end(), msg) != messages_.end();
}

bool MessageHook::Deliver(HWND hwnd, UINT& msg, WPARAM wParam, LPARAM lParam) {
  bool discard = false;
  if (OnMessage) OnMessage(hwnd, msg, wParam, lParam, discard);
  return discard;
}

void MessageHook::SetHookEnabled(bool on) {
  if (on == enabled_) return;
  auto& hooks = ActiveHooks();
  if (on) {
    // With no live window, enabling does nothing and enabled_ stays false.
    if (!window_ || !IsWindow(window_)) return;
    // Checked before push_back, so the window is subclassed only when no other enabled hook is on
    // it.
    if (!HookFor(window_)) {
      previous_ = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FilterProc)));
    }
    hooks.push_back(this);
    if (!g_getMessageHook)
      g_getMessageHook = SetWindowsHookExA(WH_GETMESSAGE, &GetMessageProc, nullptr, GetCurrentThreadId());
    enabled_ = true;
    return;
  }
  hooks.erase(std::remove(hooks.begin(), hooks.end(), this), hooks.end());
  enabled_ = false;
  // Only the holder of the previous procedure acts. It passes the procedure to a remaining hook,
  // or puts it back when this was the last hook on the window.
  if (previous_) {
    MessageHook* other = HookFor(window_);
    if (other) {
      // Another hook on the window keeps the filter: hand the previous procedure on.
      if (!other->previous_) other->previous_ = previous_;
    } else if (IsWindow(window_)) {
      SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    }
    previous_ = nullptr;
  }
  if (hooks.empty() && g_getMessageHook) {
    UnhookWindowsHookEx(g_getMessageHook);
    g_getMessageHook = nullptr;
  }
}

// ---- MinimiseLock ---------------------------------------------------------------------------------

namespace {
std::vector<MinimiseLock*>& Locks() {
  static std::vector<MinimiseLock*> locks;
  return locks;
}
HHOOK g_cbtHook = nullptr;

LRESULT CALLBACK CbtProc(int code, WPARAM wp, LPARAM lp) {
  // For HCBT_MINMAX, wp is the window and the low word of lp is the show command; a nonzero return
  // cancels the change.
  if (code == HCBT_MINMAX && IsMinimiseCommand(LOWORD(lp))) {
    for (MinimiseLock* l : Locks()) {
      if (l->Window() != reinterpret_cast<HWND>(wp)) continue;
      // The first lock on the window answers, so OnRefused runs once per refused request.
      if (l->OnRefused) l->OnRefused();
      return 1;  // refused
    }
  }
  return CallNextHookEx(g_cbtHook, code, wp, lp);
}
}  // namespace

MinimiseLock::~MinimiseLock() { Unlock(); }

void MinimiseLock::Lock(HWND window) {
  // Unlocking first keeps each lock in the list at most once.
  Unlock();
  if (!window || !IsWindow(window)) return;
  window_ = window;
  Locks().push_back(this);
  if (!g_cbtHook) g_cbtHook = SetWindowsHookExA(WH_CBT, &CbtProc, nullptr, GetCurrentThreadId());
}

void MinimiseLock::Unlock() {
  if (!window_) return;
  auto& locks = Locks();
  locks.erase(std::remove(locks.begin(), locks.end(), this), locks.end());
  window_ = nullptr;
  if (locks.empty() && g_cbtHook) {
    UnhookWindowsHookEx(g_cbtHook);
    g_cbtHook = nullptr;
  }
}

// ---- ClickLock --------------------------------------------------------------------------------------

// The low-level mouse hook and the thread it runs on. The system waits a limited time for a
// low-level hook's answer and passes the event on without it, so the hook lives on a thread that
// does nothing else: however busy the saver's window thread is, a click is answered at once.
struct ClickHook {
  static ClickHook& Get() {
    static ClickHook h;
    return h;
  }
  std::mutex lock;
  std::vector<ClickLock*> locks;  // guarded by lock
  HANDLE thread = nullptr;
  DWORD threadId = 0;

  static bool IsButton(WPARAM msg) {
    switch (msg) {
      case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_RBUTTONDOWN: case WM_RBUTTONUP:
      case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_XBUTTONDOWN: case WM_XBUTTONUP:
        return true;
      default:
        return false;
    }
  }

  static LRESULT CALLBACK MouseProc(int code, WPARAM wp, LPARAM lp) {
    if (code == HC_ACTION && IsButton(wp)) {
      const auto* info = reinterpret_cast<MSLLHOOKSTRUCT*>(lp);
      HWND under = WindowFromPoint(info->pt);
      // The decision is made on the top-level window under the pointer, not on the child control.
      HWND top = under ? GetAncestor(under, GA_ROOT) : nullptr;
      const DWORD thread = top ? GetWindowThreadProcessId(top, nullptr) : 0;
      ClickHook& h = Get();
      std::unique_lock<std::mutex> guard(h.lock);
      for (ClickLock* l : h.locks) {
        const bool own = thread == GetWindowThreadProcessId(l->window_, nullptr);
        // A click over a shown, enabled top-level window of the locked window's thread is left to
        // the next lock; if every lock skips it, it passes on.
        if (own && top != l->window_ && IsWindowEnabled(top) && IsWindowVisible(top)) continue;  // its prompt
        // Recorded as (other program, time): the flag is true when the window under the pointer
        // belongs to another thread.
        l->dropped_.emplace_back(!own, info->time);
        const HWND window = l->window_;
        const UINT message = l->message_;
        // Released before notifying. SendNotifyMessageA to another thread does not wait, so the
        // hook answers at once.
        guard.unlock();
        SendNotifyMessageA(window, message, 0, 0);
        return 1;  // dropped
      }
    }
    return CallNextHookEx(nullptr, code, wp, lp);
  }

  static DWORD WINAPI Run(LPVOID ready) {
    HHOOK hook = SetWindowsHookExA(WH_MOUSE_LL, &MouseProc, GetModuleHandleA(nullptr), 0);
    MSG m;
    // Creating the queue before ready is signalled keeps Stop's PostThreadMessageA from failing.
    // The loop also lets the low-level hook be called.
    PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE);  // (the thread's queue, for the quit message)
    SetEvent(static_cast<HANDLE>(ready));
    while (GetMessageA(&m, nullptr, 0, 0) > 0) DispatchMessageA(&m);
    if (hook) UnhookWindowsHookEx(hook);
    return 0;
  }

  // Called with no lock held, on the thread that locks and unlocks.
  void Start() {
    if (thread) return;
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!ready) return;
    thread = CreateThread(nullptr, 0, &Run, ready, 0, &threadId);
    // Waits up to 5 seconds, so the hook is normally in place before Lock returns.
    if (thread) WaitForSingleObject(ready, 5000);
    CloseHandle(ready);
  }
  void Stop() {
    if (!thread) return;
    PostThreadMessageA(threadId, WM_QUIT, 0, 0);
    WaitForSingleObject(thread, 5000);
    CloseHandle(thread);
    thread = nullptr;
    threadId = 0;
  }
};

ClickLock::~ClickLock() { Unlock(); }

void ClickLock::Lock(HWND window, UINT message) {
  if (!window || !IsWindow(window)) {
    Unlock();
    return;
  }
  ClickHook& h = ClickHook::Get();
  {
    std::lock_guard<std::mutex> guard(h.lock);
    // A lock that is already on only changes its window and message, so it stays listed once.
    if (!window_) h.locks.push_back(this);
    window_ = window;
    message_ = message;
  }
  h.Start();
}

void ClickLock::Unlock() {
  if (!window_) return;
  ClickHook& h = ClickHook::Get();
  bool last = false;
  {
    std::lock_guard<std::mutex> guard(h.lock);
    h.locks.erase(std::remove(h.locks.begin(), h.locks.end(), this), h.locks.end());
    window_ = nullptr;
    dropped_.clear();
    last = h.locks.empty();
  }
  // Stopped outside the mutex, so waiting for the thread cannot block a MouseProc that is waiting
  // for the same mutex.
  if (last) h.Stop();
}

void ClickLock::Dropped() {
  std::vector<std::pair<bool, DWORD>> clicks;
  {
    std::lock_guard<std::mutex> guard(ClickHook::Get().lock);
    // Swapped under the lock, with the callbacks run outside it, so OnDropped may call Lock or
    // Unlock. Example: two clicks dropped before the first notification is handled are both run on
    // that notification, and the second notification runs nothing.
    clicks.swap(dropped_);
  }
  for (const auto& c : clicks)
    if (OnDropped) OnDropped(c.first, c.second);
}

}  // namespace saver
