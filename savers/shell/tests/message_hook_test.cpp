// The message hook: watched messages reach the event before the window, posted and sent alike, and
// a discarded message never reaches the window.
#include <windows.h>

#include <gtest/gtest.h>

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
