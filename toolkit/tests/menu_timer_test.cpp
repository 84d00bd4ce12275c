// Timers and menus with their shortcuts.
#include <gtest/gtest.h>

#include <functional>
#include <windows.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/testing.h"
#include "toolkit/dialogs.h"
#include "toolkit/testing.h"

namespace tt = tk::testing;

namespace {

TEST(Timer, FiresOnlyWhenEnabledWithAnInterval) {
  tk::Timer t(1000, false);
  int ticks = 0;
  t.OnTimer = [&] { ++ticks; };
  tt::FireTimer(t);
  EXPECT_EQ(ticks, 0);
  EXPECT_FALSE(t.Running());
  t.SetEnabled(true);
  tt::FireTimer(t);
  EXPECT_EQ(ticks, 1);
  t.SetInterval(0);
  EXPECT_FALSE(t.Running());
  tt::FireTimer(t);
  EXPECT_EQ(ticks, 1);
}

TEST(Timer, RealTicksComeThroughTheMessageLoop) {
  tk::Timer on(20), off(20, false);
  int onTicks = 0, offTicks = 0;
  on.OnTimer = [&] { ++onTicks; };
  off.OnTimer = [&] { ++offTicks; };
  tt::PumpFor(250);
  EXPECT_GE(onTicks, 2);
  EXPECT_EQ(offTicks, 0);
  on.SetEnabled(false);
  int stopped = onTicks;
  tt::PumpFor(100);
  EXPECT_EQ(onTicks, stopped);
}

TEST(Timer, AnExceptionInATickIsReportedAndTheTimerGoesOn) {
  platform::test::ClearBoxes();
  tk::Timer t(20);
  int ticks = 0;
  t.OnTimer = [&] {
    if (++ticks == 1) throw std::runtime_error("tick failed");
  };
  tt::PumpFor(200);
  EXPECT_GE(ticks, 2);
  ASSERT_GE(platform::test::Boxes().size(), 1u);
  EXPECT_EQ(platform::test::Boxes()[0].text, "tick failed");
}

namespace {
int TicksIn(tk::Timer& t, unsigned ms) {
  int ticks = 0;
  t.OnTimer = [&] { ++ticks; };
  tt::PumpFor(ms);
  t.OnTimer = nullptr;
  return ticks;
}
}  // namespace

// The helper window where the timers live outlives whatever another program sends or posts it;
// made the child of another window that is then destroyed, it is made again with every timer.
TEST(Timer, TheHelperWindowOutlivesWhatOtherProgramsDoToIt) {
  tk::Timer t(20);
  const HWND helper = tk::Application::HelperWindow();
  tt::FromAnotherThread([helper] {
    PostMessageA(helper, WM_CLOSE, 0, 0);
    PostMessageA(helper, WM_SYSCOMMAND, SC_CLOSE, 0);
    SendMessageA(helper, WM_CLOSE, 0, 0);
    SendMessageA(helper, WM_SYSCOMMAND, SC_CLOSE, 0);
    SendMessageA(helper, WM_DESTROY, 0, 0);
    SendMessageA(helper, WM_NCDESTROY, 0, 0);
    PostMessageA(helper, WM_NCDESTROY, 0, 0);
  });
  EXPECT_TRUE(IsWindow(helper));
  EXPECT_EQ(tk::Application::HelperWindow(), helper);
  EXPECT_GE(TicksIn(t, 300), 3) << "closed and destroyed by messages";
  // The parent race: another thread's window becomes its parent and is destroyed at once.
  tt::FromAnotherThread([helper] {
    HWND other = CreateWindowExA(0, "STATIC", "another program", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                 nullptr);
    SetParent(helper, other);
    DestroyWindow(other);
  });
  const HWND now = tk::Application::HelperWindow();
  EXPECT_TRUE(IsWindow(now));
  EXPECT_EQ(GetWindowThreadProcessId(now, nullptr), GetCurrentThreadId());
  EXPECT_GE(TicksIn(t, 300), 3) << "given another parent";
}

namespace {
// Posts plain messages to a window, as fast as it can, until stopped.
struct Flood {
  HWND target;
  volatile LONG stop = 0;
  static DWORD WINAPI Run(LPVOID p) {
    auto* f = static_cast<Flood*>(p);
    const UINT kinds[] = {WM_NULL, WM_PAINT, WM_TIMER};
    for (unsigned i = 0; !f->stop; ++i) {
      PostMessageA(f->target, kinds[i % 3], 1, 0);
      if (i % 64 == 63) Sleep(0);
    }
    return 0;
  }
};
}  // namespace

// Another program posting thousands of messages a second holds back neither the timers, nor input,
// nor the work a handler leaves for after its message, nor a DoEvents of the program.
TEST(Timer, AFloodOfPostedMessagesHoldsBackNeitherTicksNorInput) {
  tk::Form f;
  f.Show();
  tt::Pump();
  tk::Timer t(20);
  int ticks = 0, keys = 0, soon = 0;
  t.OnTimer = [&] { ++ticks; };
  f.OnMessage = [&](UINT msg, WPARAM&, LPARAM&, LRESULT&) {
    if (msg == WM_KEYDOWN) ++keys;
    return false;
  };
  Flood flood{f.hwnd()};
  HANDLE thread = CreateThread(nullptr, 0, &Flood::Run, &flood, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  Sleep(100);  // a queue full of posted messages
  DWORD start = GetTickCount();
  tk::Application::ProcessMessages();
  EXPECT_LT(GetTickCount() - start, 200u) << "DoEvents returns";
  SetForegroundWindow(f.hwnd());
  keybd_event(VK_SHIFT, 0, 0, 0);
  keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
  tk::Application::Soon([&] { ++soon; });
  start = GetTickCount();
  while (GetTickCount() - start < 600) tk::Application::HandleOneMessage();
  InterlockedExchange(&flood.stop, 1);
  WaitForSingleObject(thread, 10000);
  CloseHandle(thread);
  MSG m;
  while (PeekMessageA(&m, f.hwnd(), 0, 0, PM_REMOVE)) {
  }
  tt::Pump();
  EXPECT_GE(ticks, 6);
  EXPECT_GE(keys, 1);
  EXPECT_EQ(soon, 1);
  t.OnTimer = nullptr;
  f.OnMessage = nullptr;
}

// Wine keeps a timer on its beat: a tick taken late is followed by the next on the beat, however
// soon; that one is a tick of its own, not one to drop (the scene would lose a frame under load).
TEST(Timer, ATickTakenLateIsFollowedByTheNextOnTheBeat) {
  tk::Timer t(400);
  int ticks = 0;
  DWORD first = 0;
  std::string times;
  t.OnTimer = [&] {
    if (!first) first = GetTickCount();
    ++ticks;
    times += " " + std::to_string(GetTickCount() - first);
  };
  const DWORD start = GetTickCount();
  while (ticks == 0 && GetTickCount() - start < 2000) tk::Application::HandleOneMessage();
  ASSERT_EQ(ticks, 1);
  // Busy past the next tick, until most of the way to the one after it: the next one waits, late.
  while (GetTickCount() - first < 730) Sleep(1);
  ticks = 0;
  while (GetTickCount() - first < 960) {
    tt::Pump();
    Sleep(1);
  }
  EXPECT_EQ(ticks, 2) << "the late tick and the one on the beat after it; ticks at" << times;
  t.OnTimer = nullptr;
}

namespace {
// Posts tick messages of one timer to a window, as fast as it can, until stopped.
struct ForgedTicks {
  HWND target;
  WPARAM id;
  volatile LONG stop = 0;
  static DWORD WINAPI Run(LPVOID p) {
    auto* f = static_cast<ForgedTicks*>(p);
    for (unsigned i = 0; !f->stop; ++i) {
      PostMessageA(f->target, WM_TIMER, f->id, 0);
      if (i % 16 == 15) Sleep(0);
    }
    return 0;
  }
};
}  // namespace

// Another program posting a timer's tick messages, many in each interval, runs it no more often
// than its interval; its own ticks still come.
TEST(Timer, TickMessagesPostedByAnotherProgramRunNothingExtra) {
  tk::Timer t(100);
  const HWND helper = tk::Application::HelperWindow();
  // The timer's number, as another program watching the queue sees it.
  MSG m{};
  const DWORD start = GetTickCount();
  while (!PeekMessageA(&m, helper, WM_TIMER, WM_TIMER, PM_NOREMOVE) && GetTickCount() - start < 2000) Sleep(5);
  ASSERT_EQ(m.message, UINT(WM_TIMER));
  tt::Pump();
  int ticks = 0;
  t.OnTimer = [&] { ++ticks; };
  ForgedTicks forged{helper, m.wParam};
  HANDLE thread = CreateThread(nullptr, 0, &ForgedTicks::Run, &forged, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  const DWORD from = GetTickCount();
  while (GetTickCount() - from < 1000) tk::Application::HandleOneMessage();
  InterlockedExchange(&forged.stop, 1);
  WaitForSingleObject(thread, 10000);
  CloseHandle(thread);
  const int during = ticks;
  tt::Pump();
  EXPECT_LE(during, 11) << "one second of a timer of 100 ms";
  EXPECT_GE(during, 5);
  t.OnTimer = nullptr;
}

// A tick message posted for a timer that is off (no interval, or not enabled) runs nothing and
// harms nothing.
TEST(Timer, TickMessagesForATimerThatIsOffRunNothing) {
  tk::Timer noInterval(0), disabled(50, false), probe(20);
  int ticks = 0;
  noInterval.OnTimer = [&] { ++ticks; };
  disabled.OnTimer = [&] { ++ticks; };
  // The timers are numbered in turn: the probe's number, seen in the queue, gives the other two.
  const HWND helper = tk::Application::HelperWindow();
  MSG m{};
  const DWORD start = GetTickCount();
  while (!PeekMessageA(&m, helper, WM_TIMER, WM_TIMER, PM_NOREMOVE) && GetTickCount() - start < 2000) Sleep(5);
  ASSERT_EQ(m.message, UINT(WM_TIMER));
  const WPARAM probeId = m.wParam;
  tt::FromAnotherThread([helper, probeId] {
    for (int i = 0; i < 50; ++i) {
      PostMessageA(helper, WM_TIMER, probeId - 1, 0);
      PostMessageA(helper, WM_TIMER, probeId - 2, 0);
    }
  });
  tt::PumpFor(100);
  EXPECT_EQ(ticks, 0);
}

TEST(ShortCut, Parsing) {
  struct Case {
    const char* text;
    bool ok;
    int vk, shift;
  };
  const Case cases[] = {
      {"", true, 0, 0},
      {"Ctrl+O", true, 'O', tk::ssCtrl},
      {"ctrl+o", true, 'O', tk::ssCtrl},
      {"Shift+Ctrl+S", true, 'S', tk::ssCtrl | tk::ssShift},
      {"Alt+X", true, 'X', tk::ssAlt},
      {"F1", true, VK_F1, 0},
      {"F12", true, VK_F12, 0},
      {"Del", true, VK_DELETE, 0},
      {"Ctrl+Del", true, VK_DELETE, tk::ssCtrl},
      {"Ins", true, VK_INSERT, 0},
      {"Ctrl+1", true, '1', tk::ssCtrl},
      {"PgDn", true, VK_NEXT, 0},
      {"Hyper+K", false, 0, 0},
      {"F99", false, 0, 0},
      {"Ctrl+Banana", false, 0, 0},
  };
  for (const Case& c : cases) {
    int vk = -1, shift = -1;
    EXPECT_EQ(tk::ParseShortCut(c.text, vk, shift), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(vk, c.vk) << c.text;
      EXPECT_EQ(shift, c.shift) << c.text;
    }
  }
}

struct MenuForm : tk::Form {
  tk::MainMenu MainMenu1{*this};
  tk::MenuItem File1{MainMenu1, "&File"};
  tk::MenuItem FileOpen{File1, "&Open...", "Ctrl+O"};
  tk::MenuItem N1{File1, "-"};
  tk::MenuItem FileExit{File1, "E&xit"};
  tk::MenuItem Edit1{MainMenu1, "&Edit"};
  tk::MenuItem ENextPair{Edit1, "&Next Pair", "Ctrl+N"};
  tk::MenuItem Timing{MainMenu1, "&Timing"};
  tk::MenuItem HighPerf{Timing, "&High Performance"};
  tk::MenuItem Regular{Timing, "&Regular Timer"};
  tk::MenuItem Help1{MainMenu1, "\b&Help"};
  tk::MenuItem HelpContents{Help1, "&Contents", "F1"};
  std::vector<std::string> log;
  MenuForm() {
    FileOpen.OnClick = [this] { log.push_back("open"); };
    FileExit.OnClick = [this] { log.push_back("exit"); };
    ENextPair.OnClick = [this] { log.push_back("next"); };
    HelpContents.OnClick = [this] { log.push_back("help"); };
    HighPerf.SetRadioItem(true);
    Regular.SetRadioItem(true);
    Regular.SetChecked(true);
  }
};

std::string MenuText(HMENU m, int pos) {
  char buf[128] = {};
  GetMenuStringA(m, UINT(pos), buf, sizeof buf, MF_BYPOSITION);
  return buf;
}

class MenuTest : public ::testing::Test {
 protected:
  void TearDown() override {
    tk::Application::SetMainForm(nullptr);
    tt::Pump();
  }
};

TEST_F(MenuTest, TheMenuBarShowsCaptionsShortcutsAndStates) {
  MenuForm f;
  HMENU bar = GetMenu(f.hwnd());
  ASSERT_EQ(bar, f.MainMenu1.Handle());
  EXPECT_EQ(GetMenuItemCount(bar), 4);
  EXPECT_EQ(MenuText(bar, 0), "&File");
  EXPECT_EQ(MenuText(bar, 3), "&Help");
  MENUITEMINFOA mi{};
  mi.cbSize = sizeof mi;
  mi.fMask = MIIM_FTYPE;
  GetMenuItemInfoA(bar, 3, TRUE, &mi);
  EXPECT_TRUE(mi.fType & MFT_RIGHTJUSTIFY) << "a leading backspace puts Help at the right end";
  HMENU file = GetSubMenu(bar, 0);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(MenuText(file, 0), "&Open...\tCtrl+O");
  EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR, UINT(MF_SEPARATOR));
  f.FileExit.SetEnabled(false);
  EXPECT_TRUE(GetMenuState(file, 2, MF_BYPOSITION) & MF_GRAYED);
  f.FileExit.SetVisible(false);
  EXPECT_EQ(GetMenuItemCount(file), 2);
  f.FileExit.SetVisible(true);
  EXPECT_EQ(GetMenuItemCount(file), 3);
  f.FileOpen.SetCaption("&Open Deck...");
  EXPECT_EQ(MenuText(file, 0), "&Open Deck...\tCtrl+O");
  {
    tk::MenuItem extra(f.File1, "&Recent");
    EXPECT_EQ(GetMenuItemCount(file), 4);
  }
  EXPECT_EQ(GetMenuItemCount(file), 3);
}

// An item made at a place stands there, counting hidden items and separators, on the bar as in a
// menu, and works as any other item: its shortcut, its click.
TEST_F(MenuTest, AnItemMadeAtAPlaceStandsThereAndWorks) {
  MenuForm f;
  tk::Edit e(f);
  f.Show();
  f.FileOpen.SetVisible(false);
  tk::MenuItem stats(f.File1, 2, "&Statistics", "Ctrl+S");
  stats.OnClick = [&] { f.log.push_back("stats"); };
  EXPECT_EQ(f.File1.Items(), (std::vector<tk::MenuItem*>{&f.FileOpen, &f.N1, &stats, &f.FileExit}));
  HMENU file = GetSubMenu(GetMenu(f.hwnd()), 0);
  EXPECT_EQ(MenuText(file, 1), "&Statistics\tCtrl+S") << "after the separator, the hidden item not shown";
  tk::MenuItem options(f.MainMenu1, 2, "&Options");
  tk::MenuItem last(f.Edit1, 99, "&Last");
  HMENU bar = GetMenu(f.hwnd());
  EXPECT_EQ(MenuText(bar, 2), "&Options");
  EXPECT_EQ(MenuText(bar, 3), "&Timing");
  EXPECT_EQ(f.Edit1.Items().back(), &last);
  tt::PressKey(e, 'S', tk::ssCtrl);
  tt::ClickMenu(stats);
  EXPECT_EQ(f.log, (std::vector<std::string>{"stats", "stats"}));
}

TEST_F(MenuTest, ClickRunsTheHandlerOnlyWhenEnabled) {
  MenuForm f;
  tt::ClickMenu(f.FileExit);
  f.FileExit.SetEnabled(false);
  tt::ClickMenu(f.FileExit);
  EXPECT_EQ(f.log, (std::vector<std::string>{"exit"}));
  // The window's command message from a real menu selection arrives the same way.
  f.FileExit.SetEnabled(true);
  SendMessageA(f.hwnd(), WM_COMMAND, f.FileExit.Command(), 0);
  EXPECT_EQ(f.log.size(), 2u);
}

TEST_F(MenuTest, RadioItemsOfAGroupExcludeEachOther) {
  MenuForm f;
  EXPECT_TRUE(f.Regular.Checked());
  f.HighPerf.SetChecked(true);
  EXPECT_FALSE(f.Regular.Checked());
  HMENU timing = GetSubMenu(GetMenu(f.hwnd()), 2);
  EXPECT_TRUE(GetMenuState(timing, 0, MF_BYPOSITION) & MF_CHECKED);
  EXPECT_FALSE(GetMenuState(timing, 1, MF_BYPOSITION) & MF_CHECKED);
}

TEST_F(MenuTest, ShortcutsWorkWhileTheItemAndItsParentsAreEnabled) {
  MenuForm f;
  tk::Edit e(f);
  f.Show();
  tt::PressKey(e, 'O', tk::ssCtrl);
  tt::PressKey(f, VK_F1);
  EXPECT_EQ(f.log, (std::vector<std::string>{"open", "help"}));
  EXPECT_EQ(e.Text(), "") << "the shortcut key is not typed";
  f.File1.SetEnabled(false);
  tt::PressKey(e, 'O', tk::ssCtrl);
  EXPECT_EQ(f.log.size(), 2u) << "a disabled parent blocks the shortcut";
  f.File1.SetEnabled(true);
  f.FileOpen.SetVisible(false);
  tt::PressKey(e, 'O', tk::ssCtrl);
  EXPECT_EQ(f.log.back(), "open") << "a hidden item still answers its shortcut";
  tt::PressKey(e, 'O');  // without Ctrl: just a letter
  EXPECT_EQ(e.Text(), "o");
}

TEST_F(MenuTest, MainFormShortcutsWorkFromOtherModelessFormsButNotWhileTheProgramIsHeld) {
  MenuForm main;
  tk::Application::SetMainForm(&main);
  main.Show();
  tk::Form study;
  tk::Edit memo(study);
  study.Show();
  tt::PressKey(memo, 'N', tk::ssCtrl);
  EXPECT_EQ(main.log, (std::vector<std::string>{"next"}));

  tk::Form dialog;
  tk::Edit field(dialog);
  tt::WhileModal([&] { tt::PressKey(field, 'N', tk::ssCtrl); dialog.Close(); });
  dialog.ShowModal();
  EXPECT_EQ(main.log.size(), 1u);

  // A message box holds the program (the main form disabled): a command that still reaches the
  // form (sent, posted, or from a shortcut of another form) is dropped.
  EnableWindow(main.hwnd(), FALSE);
  tt::ClickMenu(main.FileExit);
  PostMessageA(main.hwnd(), WM_COMMAND, main.FileOpen.Command(), 0);
  tt::Pump();
  tt::PressKey(memo, 'N', tk::ssCtrl);
  EXPECT_EQ(main.log.size(), 1u);
  EnableWindow(main.hwnd(), TRUE);
  PostMessageA(main.hwnd(), WM_COMMAND, main.FileOpen.Command(), 0);
  tt::Pump();
  EXPECT_EQ(main.log, (std::vector<std::string>{"next", "open"}));
}

// F1 on a form with a help context opens that context, before the main form's F1 item; a form
// without one leaves F1 to the menu, and without a help handler F1 is an ordinary key.
TEST_F(MenuTest, F1OpensTheHelpContextOfTheFormItComesFrom) {
  std::vector<int> help;
  tk::Application::SetHelpHandler([&](int context) { help.push_back(context); });
  MenuForm main;
  tk::Application::SetMainForm(&main);
  main.Show();
  tk::Form study, plain;
  tk::Edit memo(study), field(plain);
  study.SetHelpContext(16);
  study.Show();
  plain.Show();
  tt::PressKey(memo, VK_F1);
  tt::PressKey(field, VK_F1);
  tt::PressKey(main, VK_F1);
  tt::PressKey(memo, VK_F1, tk::ssShift);  // Shift+F1 is no help key
  EXPECT_EQ(help, std::vector<int>{16});
  EXPECT_EQ(main.log, (std::vector<std::string>{"help", "help"}));
  tk::Application::SetHelpHandler(nullptr);
  tt::PressKey(memo, VK_F1);
  EXPECT_EQ(main.log.size(), 3u);
  EXPECT_EQ(help.size(), 1u);
}

TEST_F(MenuTest, PopupMenuShortcutsAndContextOwner) {
  tk::Form f;
  tk::PopupMenu PopupMenu3(f);
  tk::MenuItem Reset(PopupMenu3, "Reset Status Bar Statistics", "Ctrl+R");
  int resets = 0;
  Reset.OnClick = [&] { ++resets; };
  tk::Panel bar(f);
  bar.SetPopupMenu(&PopupMenu3);
  EXPECT_EQ(bar.GetPopupMenu(), &PopupMenu3);
  f.Show();
  tt::PressKey(f, 'R', tk::ssCtrl);
  tt::ClickMenu(Reset);
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(Reset.OwnerForm(), &f);
}

// Shift+F10 and the Menu key open, at the focus, the context menu a right click opens there: the
// focus's own, else the nearest container's around it, else the form's first; a form with no
// context menu of its own leaves the keys to the focus's own menu (an edit's). One rule for every
// window with a context menu, whatever has the focus, and no second menu at the key's release.
TEST_F(MenuTest, TheKeyboardOpensTheContextMenuAtTheFocus) {
  tk::Form f;
  f.SetBounds(40, 40, 400, 300);
  tk::PopupMenu formMenu(f), barMenu(f), memoMenu(f);
  tk::MenuItem options(formMenu, "Options"), reset(barMenu, "Reset"), copy(memoMenu, "Copy");
  tk::Panel bar(f);
  bar.SetBounds(0, 0, 400, 40);
  bar.SetPopupMenu(&barMenu);
  tk::Button inBar(bar, "In the bar");
  inBar.SetBounds(4, 4, 100, 30);
  tk::Edit memo(f, tk::Edit::Options{true, true});
  memo.SetBounds(10, 50, 200, 100);
  memo.SetPopupMenu(&memoMenu);
  tk::Button button(f, "Button");
  button.SetBounds(10, 200, 100, 30);
  tk::Edit field(f);
  field.SetBounds(220, 200, 100, 24);
  f.Show();
  tt::Pump();

  std::vector<std::string> opened;
  const auto watch = [&](tk::PopupMenu& m, const char* name) {
    m.OnPopup = [&opened, &f, name] {
      opened.push_back(name);
      // The menu's own loop takes the key: it closes the menu again.
      PostMessageA(f.hwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    };
  };
  watch(formMenu, "form");
  watch(barMenu, "bar");
  watch(memoMenu, "memo");
  struct Case {
    const char* focus;
    tk::Control* control;
    const char* menu;
  } cases[] = {
      {"the memo, its own menu", &memo, "memo"},
      {"a button in the bar, the bar's menu", &inBar, "bar"},
      {"a button on the form, the form's first menu", &button, "form"},
      {"an edit without a menu of its own, the form's first menu", &field, "form"},
      {"the form itself", &f, "form"},
  };
  for (const Case& c : cases)
    for (int key : {VK_F10, VK_APPS}) {
      SCOPED_TRACE(std::string(c.focus) + (key == VK_F10 ? ", Shift+F10" : ", the Menu key"));
      opened.clear();
      c.control->SetFocus();
      if (c.control == &f) ::SetFocus(f.hwnd());
      ASSERT_TRUE(tt::PressKey(f, key, key == VK_F10 ? tk::ssShift : 0));
      tt::Pump();
      EXPECT_EQ(opened, std::vector<std::string>{c.menu});
      EXPECT_TRUE(c.control->Focused() || c.control == &f);
    }
}

HWND contextMenuTo = nullptr;
LRESULT CALLBACK SeeContextMenu(int code, WPARAM wp, LPARAM lp) {
  const auto* m = reinterpret_cast<const CWPSTRUCT*>(lp);
  if (code == HC_ACTION && m->message == WM_CONTEXTMENU && !contextMenuTo) contextMenuTo = m->hwnd;
  return CallNextHookEx(nullptr, code, wp, lp);
}

// A form without context menus of its own (the pair editor): both keys reach the edit with the
// focus, whose own menu (Undo, Cut, Copy, Paste) opens; the Menu key too, which the system's
// default handling under Wine never turns into a context menu.
TEST_F(MenuTest, WithoutMenusOfItsOwnAFormLeavesTheKeysToTheEditsOwnMenu) {
  tk::Form f;
  f.SetBounds(40, 40, 300, 200);
  tk::Edit text(f, tk::Edit::Options{true, true});
  text.SetBounds(10, 10, 200, 100);
  f.Show();
  tt::Pump();
  HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, SeeContextMenu, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  for (int key : {VK_F10, VK_APPS}) {
    SCOPED_TRACE(key == VK_F10 ? "Shift+F10" : "the Menu key");
    contextMenuTo = nullptr;
    text.SetFocus();
    // Closes the edit's menu once it is open (its loop takes the key).
    PostMessageA(text.hwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    tt::PressKey(f, key, key == VK_F10 ? tk::ssShift : 0);
    tt::Pump();
    EXPECT_EQ(contextMenuTo, text.hwnd());
  }
  UnhookWindowsHookEx(hook);
}

}  // namespace

namespace {

// The harness reaches the system's own modal dialogs too.
TEST(CommonDialogs, ColorDialogAnsweredThroughWhileModal) {
  tk::ColorDialog dlg;
  dlg.Value = tk::Rgb(0, 128, 0);
  dlg.PreventFullOpen = true;
  bool sawDialog = false;
  tt::WhileModal([&] {
    HWND box = GetActiveWindow();
    char cls[16] = {};
    GetClassNameA(box, cls, sizeof cls);
    sawDialog = std::string(cls) == "#32770";
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  EXPECT_TRUE(dlg.Execute());
  EXPECT_TRUE(sawDialog);
  EXPECT_EQ(dlg.Value, tk::Rgb(0, 128, 0));
  tt::WhileModal([&] { PostMessageA(GetActiveWindow(), WM_COMMAND, IDCANCEL, 0); });
  EXPECT_FALSE(dlg.Execute());
}

BOOL CALLBACK FindShownSystemDialog(HWND h, LPARAM out) {
  char cls[16] = {};
  GetClassNameA(h, cls, sizeof cls);
  if (std::string(cls) != "#32770" || !IsWindowVisible(h)) return TRUE;
  *reinterpret_cast<HWND*>(out) = h;
  return FALSE;
}

// The shown system dialog of this thread (found by its class: while other programs run at the same
// time, the dialog need not be the active window).
HWND SystemDialog() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindShownSystemDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

// A system dialog holds every window of the program, as a modal form does, not only its owner:
// nothing else can be clicked or typed into while it is up. Afterwards each takes input again and
// the window that was active before (where the command was given) is active again.
TEST(CommonDialogs, HoldEveryWindowOfTheProgramWhileOpen) {
  tk::Form owner, other, hidden;
  owner.SetCaption("Owner");
  other.SetCaption("Other");
  owner.Show();
  other.Show();
  SetActiveWindow(owner.hwnd());
  tk::OpenDialog open;
  tk::SaveDialog save;
  tk::ColorDialog colour;
  tk::FontDialog font;
  colour.PreventFullOpen = true;
  font.Value.name = "Arial";
  font.Value.size = 10;
  const struct {
    const char* name;
    std::function<bool()> execute;
  } dialogs[] = {{"open", [&] { return open.Execute(owner.hwnd()); }},
                 {"save", [&] { return save.Execute(owner.hwnd()); }},
                 {"colour", [&] { return colour.Execute(owner.hwnd()); }},
                 {"font", [&] { return font.Execute(); }}};
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.name);
    SetActiveWindow(owner.hwnd());
    bool ownerEnabled = true, otherEnabled = true, dialogEnabled = false;
    tt::WhileModal([&] {
      HWND box = SystemDialog();
      ownerEnabled = IsWindowEnabled(owner.hwnd()) != FALSE;
      otherEnabled = IsWindowEnabled(other.hwnd()) != FALSE;
      dialogEnabled = box && box != owner.hwnd() && IsWindowEnabled(box) != FALSE;
      PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_FALSE(d.execute());
    EXPECT_TRUE(dialogEnabled);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_FALSE(otherEnabled);
    EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
    EXPECT_TRUE(IsWindowEnabled(other.hwnd()));
    // A window that was hidden is left as it was, and is not disabled behind the user's back.
    EXPECT_TRUE(IsWindowEnabled(hidden.hwnd()));
    EXPECT_EQ(GetActiveWindow(), owner.hwnd());
  }
  // A dialog owned by the main window, opened by a shortcut typed in another window: the keys go
  // back to that window.
  SetActiveWindow(other.hwnd());
  tt::WhileModal([&] { PostMessageA(SystemDialog(), WM_COMMAND, IDCANCEL, 0); });
  EXPECT_FALSE(open.Execute(owner.hwnd()));
  EXPECT_EQ(GetActiveWindow(), other.hwnd());
}

}  // namespace
