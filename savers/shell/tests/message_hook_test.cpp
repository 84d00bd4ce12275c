// The message hook: watched messages reach the event before the window, posted and sent alike, and
// a discarded message never reaches the window.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "message_hook.h"
#include "saver/logic.h"
#include "toolkit/testing.h"

using saver::MessageHook;
namespace tt = tk::testing;

namespace {
class CountingForm : public tk::Form {
 public:
  std::vector<UINT> seen;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg == WM_SYSCOMMAND || msg == WM_HOTKEY || msg == WM_APP + 5) seen.push_back(msg);
    if (msg == WM_SYSCOMMAND && (wp & 0xFFF0) == SC_SCREENSAVE) return 0;  // never start a saver here
    return tk::Form::HandleMessage(msg, wp, lp);
  }
};
}  // namespace

TEST(SaverMessageHook, DiscardsPostedAndSentMessagesBeforeTheWindowSeesThem) {
  CountingForm form;
  MessageHook hook;
  std::vector<UINT> events;
  hook.Watch(form.hwnd(), {WM_SYSCOMMAND, WM_HOTKEY});
  hook.OnMessage = [&](HWND, UINT& msg, WPARAM wp, LPARAM lp, bool& discard) {
    events.push_back(msg);
    if (saver::IsScreenSaveRequest(msg, wp) || saver::IsCtrlEscHotKey(msg, lp)) {
      discard = true;
      msg = 0;
    }
  };
  // Off: the window gets everything.
  PostMessageA(form.hwnd(), WM_SYSCOMMAND, SC_SCREENSAVE, 0);
  tt::Pump();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(form.seen.size(), 1u);
  form.seen.clear();

  hook.SetHookEnabled(true);
  ASSERT_TRUE(hook.HookEnabled());
  PostMessageA(form.hwnd(), WM_SYSCOMMAND, SC_SCREENSAVE, 0);          // posted, discarded
  SendMessageA(form.hwnd(), WM_SYSCOMMAND, SC_SCREENSAVE, 0);          // sent, discarded
  PostMessageA(form.hwnd(), WM_HOTKEY, 1, MAKELPARAM(MOD_CONTROL, VK_ESCAPE));  // Ctrl+Esc, discarded
  PostMessageA(form.hwnd(), WM_HOTKEY, 1, MAKELPARAM(MOD_ALT, VK_TAB));        // passes
  PostMessageA(form.hwnd(), WM_APP + 5, 0, 0);                                   // not watched
  tt::Pump();
  EXPECT_EQ(events, (std::vector<UINT>{WM_SYSCOMMAND, WM_SYSCOMMAND, WM_HOTKEY, WM_HOTKEY}));  // once each
  EXPECT_EQ(form.seen, (std::vector<UINT>{WM_HOTKEY, WM_APP + 5}));

  // Off again: the window procedure is the form's own once more.
  hook.SetHookEnabled(false);
  events.clear();
  form.seen.clear();
  SendMessageA(form.hwnd(), WM_SYSCOMMAND, SC_SCREENSAVE, 0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(form.seen.size(), 1u);
}

TEST(SaverMessageHook, TwoHooksOnOneWindowAndActivation) {
  CountingForm form;
  MessageHook sys, act;
  int activations = 0, sysCommands = 0;
  sys.Watch(form.hwnd(), {WM_SYSCOMMAND});
  sys.OnMessage = [&](HWND, UINT&, WPARAM, LPARAM, bool& discard) {
    ++sysCommands;
    discard = true;
  };
  act.Watch(form.hwnd(), {WM_ACTIVATE});
  act.OnMessage = [&](HWND, UINT&, WPARAM wp, LPARAM, bool&) {
    if (saver::ActivationStoresForeground(wp)) ++activations;
  };
  act.SetHookEnabled(true);
  sys.SetHookEnabled(true);
  SendMessageA(form.hwnd(), WM_ACTIVATE, WA_INACTIVE, 0);
  EXPECT_EQ(activations, 0);
  SendMessageA(form.hwnd(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_GE(activations, 1);  // (the form's own focus handling may activate it once more)
  SendMessageA(form.hwnd(), WM_SYSCOMMAND, SC_SCREENSAVE, 0);
  EXPECT_EQ(sysCommands, 1);
  EXPECT_TRUE(form.seen.empty());
  // The first hook switched off hands the filter to the other; both off restores the window.
  act.SetHookEnabled(false);
  SendMessageA(form.hwnd(), WM_SYSCOMMAND, SC_SCREENSAVE, 0);
  EXPECT_EQ(sysCommands, 2);
  EXPECT_TRUE(form.seen.empty());
  sys.SetHookEnabled(false);
  SendMessageA(form.hwnd(), WM_SYSCOMMAND, SC_SCREENSAVE, 0);
  EXPECT_EQ(sysCommands, 2);
  EXPECT_EQ(form.seen.size(), 1u);
}

namespace {
// A top-most window of a thread of its own (another program's, to the lock) that counts the
// button presses that reach it.
class PressCounter {
 public:
  PressCounter() {
    ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, &PressCounter::Run, this, 0, &id_);
    WaitForSingleObject(ready_, 5000);
  }
  ~PressCounter() {
    PostThreadMessageA(id_, WM_QUIT, 0, 0);
    WaitForSingleObject(thread_, 5000);
    CloseHandle(thread_);
    CloseHandle(ready_);
  }
  int Presses() const { return presses_; }

 private:
  static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN) ++reinterpret_cast<PressCounter*>(GetWindowLongPtrA(h, GWLP_USERDATA))->presses_;
    return DefWindowProcA(h, m, w, l);
  }
  static DWORD WINAPI Run(LPVOID self) {
    auto* c = static_cast<PressCounter*>(self);
    WNDCLASSA wc{};
    wc.lpfnWndProc = &PressCounter::Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "saverTestPressCounter";
    RegisterClassA(&wc);
    HWND w = CreateWindowExA(WS_EX_TOPMOST, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 100, 100, 200, 200,
                             nullptr, nullptr, wc.hInstance, nullptr);
    SetWindowLongPtrA(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(c));
    MSG m;
    PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE);
    SetEvent(c->ready_);
    while (GetMessageA(&m, nullptr, 0, 0) > 0) DispatchMessageA(&m);
    DestroyWindow(w);
    return 0;
  }
  HANDLE ready_ = nullptr, thread_ = nullptr;
  DWORD id_ = 0;
  std::atomic<int> presses_{0};
};

// A click of each button in the middle of the counter's window, a moment after it starts.
DWORD WINAPI ClickInTheMiddle(LPVOID) {
  Sleep(100);
  SetCursorPos(200, 200);
  const DWORD buttons[][2] = {{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
                              {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
                              {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}};
  for (const auto& b : buttons) {
    mouse_event(b[0], 0, 0, 0, 0);
    mouse_event(b[1], 0, 0, 0, 0);
  }
  return 0;
}

class ClickLockForm : public tk::Form {
 public:
  saver::ClickLock* lock = nullptr;
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg == WM_APP + 7 && lock) {
      lock->Dropped();
      return 0;
    }
    return tk::Form::HandleMessage(msg, wp, lp);
  }
};
}  // namespace

// The system passes a mouse event on when a low-level hook does not answer in time (two seconds
// under Wine): a click on another program's window is dropped however long the locking thread
// is held up, and the lock's thread hears of it when it takes its messages again. A message
// nobody dropped a click for runs nothing.
TEST(SaverClickLock, DropsAClickOnAnotherWindowWhileTheLockingThreadIsHeldUp) {
  PressCounter other;
  ClickLockForm form;
  saver::ClickLock lock;
  form.lock = &lock;
  std::vector<bool> dropped;
  lock.OnDropped = [&](bool fromOther, DWORD) { dropped.push_back(fromOther); };
  lock.Lock(form.hwnd(), WM_APP + 7);
  SendMessageA(form.hwnd(), WM_APP + 7, 0, 0);  // as another program may
  EXPECT_TRUE(dropped.empty());

  POINT rest;
  GetCursorPos(&rest);
  HANDLE clicker = CreateThread(nullptr, 0, &ClickInTheMiddle, nullptr, 0, nullptr);
  Sleep(2600);  // held up, taking no message
  WaitForSingleObject(clicker, 10000);
  CloseHandle(clicker);
  SetCursorPos(rest.x, rest.y);
  tt::PumpFor(300);
  lock.Unlock();
  tt::PumpFor(100);
  EXPECT_EQ(other.Presses(), 0) << "a click reached the other window";
  EXPECT_EQ(dropped.size(), 6u) << "every press and release dropped and told";
  ASSERT_FALSE(dropped.empty());
  for (bool fromOther : dropped) EXPECT_TRUE(fromOther);
}
