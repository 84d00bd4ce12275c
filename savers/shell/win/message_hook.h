// A message hook on one window: each watched message is delivered to the event before it takes
// effect, with the window, the message number (writable), wParam, lParam and a discard flag. Setting
// the discard flag keeps the message from taking effect.
//
// Posted messages (WM_HOTKEY, a posted WM_SYSCOMMAND) are caught by a WH_GETMESSAGE hook of the
// window's thread (SetWindowsHookExA); sent messages (WM_ACTIVATE, a sent WM_SYSCOMMAND) by a
// window-procedure filter placed in front of the window's own procedure.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace saver {

class MessageHook {
 public:
  using HookEvent = std::function<void(HWND hwnd, UINT& msg, WPARAM wParam, LPARAM lParam, bool& discard)>;

  MessageHook() = default;
  ~MessageHook();
  MessageHook(const MessageHook&) = delete;
  MessageHook& operator=(const MessageHook&) = delete;

  // The window and messages to watch; set before the hook is switched on.
  void Watch(HWND window, std::vector<UINT> messages);
  HookEvent OnMessage;

  bool HookEnabled() const { return enabled_; }
  void SetHookEnabled(bool on);

  // While an event runs: whether its message was taken off the queue (posted; its time is
  // GetMessageTime()) rather than sent (made now).
  static bool FromQueue();
  // Runs the event for a message of the watched window (true = discard). Used by both paths.
  bool Deliver(HWND hwnd, UINT& msg, WPARAM wParam, LPARAM lParam);
  bool Watches(UINT msg) const;
  HWND Window() const { return window_; }
  WNDPROC PreviousProc() const { return previous_; }

 private:
  HWND window_ = nullptr;
  std::vector<UINT> messages_;
  bool enabled_ = false;
  WNDPROC previous_ = nullptr;
};

// Refuses every request to minimise one window (ShowWindow, CloseWindow, the system command
// Minimize), also from another program, before it takes effect: a CBT hook of the window's thread
// turns the minimise away.
class MinimiseLock {
 public:
  MinimiseLock() = default;
  ~MinimiseLock();
  MinimiseLock(const MinimiseLock&) = delete;
  MinimiseLock& operator=(const MinimiseLock&) = delete;

  void Lock(HWND window);
  void Unlock();
  HWND Window() const { return window_; }
  // Runs (inside the refused request) each time a minimise is turned away.
  std::function<void()> OnRefused;

 private:
  HWND window_ = nullptr;
};

// Keeps mouse clicks from every window but one window's own dialog while it is on: a low-level mouse
// hook of the process drops each press and release of a button before any window hears of it,
// unless it lies over a shown, enabled window of the same thread other than the window itself (its
// prompt). (Windows picks the window under the pointer only after the hook: another program's
// window raised at that moment would get a click the hook let through for the window beneath.)
class ClickLock {
 public:
  ClickLock() = default;
  ~ClickLock();
  ClickLock(const ClickLock&) = delete;
  ClickLock& operator=(const ClickLock&) = delete;

  // Drops every click on window and on other programs' windows (not on the window's own prompt
  // or notice). The mouse hook answers from a thread of its own, so a window thread that is busy
  // or held up never lets a click through; each dropped click is told to window by message (sent
  // as a notification) and is run by Dropped on the window's thread.
  void Lock(HWND window, UINT message);
  void Unlock();
  HWND Window() const { return window_; }
  // The window's message: runs OnDropped for each click dropped since the last call. A message
  // nobody dropped a click for (another program's) runs nothing.
  void Dropped();
  // Runs on the window's thread for each dropped click: (true) it lay over another program's
  // window, (false) over the locked window; made is the click's time.
  std::function<void(bool other, DWORD made)> OnDropped;

 private:
  friend struct ClickHook;
  HWND window_ = nullptr;
  UINT message_ = 0;
  std::vector<std::pair<bool, DWORD>> dropped_;  // guarded by the hook's lock
};

}  // namespace saver
