// What another program may do to a running saver's window, as one table: minimise it, hide it,
// move or size it, take it out of the top-most band, clear its visibility, take the foreground from
// it, send it the last message of a window's life, make it another window's child, clip it to a
// region, make it see-through, show a top-most window of its own in front of it, disable it or its
// prompt; close its toolkit's helper window, remove or forge the link from its window to the saver,
// flood it with posted messages while changing it or typing, set a disabling or child style,
// switch its drawing off, raise a top-most window in front of it again and again and click there.
// The saver's tests make each change from another thread and from another process; the saver
// undoes it at once and stays covering the screen.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

namespace savertest {

// The toolkit's helper window (where its timers live) of the thread that shows w.
inline HWND HelperOf(HWND w) {
  const DWORD thread = GetWindowThreadProcessId(w, nullptr);
  for (HWND h = FindWindowExA(HWND_MESSAGE, nullptr, "tkHelper", nullptr); h;
       h = FindWindowExA(HWND_MESSAGE, h, "tkHelper", nullptr))
    if (GetWindowThreadProcessId(h, nullptr) == thread) return h;
  return nullptr;
}

// The window is shown, enabled (unless its own prompt holds it), not minimised, top level, without a
// region, over the whole screen, top-most, neither layered nor click-through, and no shown window
// of another program lies in front of it.
inline ::testing::AssertionResult Covering(HWND w) {
  RECT r;
  GetWindowRect(w, &r);
  if (!IsWindow(w)) return ::testing::AssertionFailure() << "gone";
  if (!IsWindowVisible(w)) return ::testing::AssertionFailure() << "hidden";
  if (GetAncestor(w, GA_PARENT) != GetDesktopWindow()) return ::testing::AssertionFailure() << "a child";
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  const bool clipped = GetWindowRgn(w, region) != ERROR;
  DeleteObject(region);
  if (clipped) return ::testing::AssertionFailure() << "clipped to a region";
  if (GetWindowLongA(w, GWL_EXSTYLE) & (WS_EX_LAYERED | WS_EX_TRANSPARENT))
    return ::testing::AssertionFailure() << "see-through";
  if (IsIconic(w)) return ::testing::AssertionFailure() << "minimised";
  if (r.left != 0 || r.top != 0 || r.right != GetSystemMetrics(SM_CXSCREEN) ||
      r.bottom != GetSystemMetrics(SM_CYSCREEN))
    return ::testing::AssertionFailure() << "at " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  if (!(GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOPMOST)) return ::testing::AssertionFailure() << "not topmost";
  const DWORD saverThread = GetWindowThreadProcessId(w, nullptr);
  bool held = false;  // by its own prompt or notice
  for (HWND h = GetTopWindow(nullptr); h && h != w; h = GetWindow(h, GW_HWNDNEXT)) {
    if (GetWindowThreadProcessId(h, nullptr) == saverThread && IsWindowVisible(h)) held = true;
    if (GetWindowThreadProcessId(h, nullptr) != saverThread && IsWindowVisible(h)) {
      char caption[128] = {};
      GetWindowTextA(h, caption, sizeof caption);
      return ::testing::AssertionFailure() << "behind \"" << caption << "\"";
    }
  }
  if (!held && !IsWindowEnabled(w)) return ::testing::AssertionFailure() << "disabled";
  if (GetWindowLongA(w, GWL_STYLE) & WS_CHILD) return ::testing::AssertionFailure() << "of the child style";
  if (!HelperOf(w)) return ::testing::AssertionFailure() << "without its helper window (its timers)";
  return ::testing::AssertionSuccess();
}

// Whether the foreground window belongs to the process that owns w.
inline bool ForegroundIsWith(HWND w) {
  DWORD owner = 0, foreground = 0;
  GetWindowThreadProcessId(w, &owner);
  HWND fg = GetForegroundWindow();
  if (!fg) return false;
  GetWindowThreadProcessId(fg, &foreground);
  return foreground == owner;
}

// Pumps the calling thread's messages for a while, or until done() holds.
template <class Done>
void PumpUntil(Done done, DWORD ms) {
  const DWORD start = GetTickCount();
  while (!done() && GetTickCount() - start < ms) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  }
}

// Another program's window, made by the calling thread, takes the foreground and keeps it as long
// as it can (at most a few seconds), answering its messages; then it goes. Wine may hand the
// foreground back to the saver window without the saver ever hearing that it went (no
// deactivation reaches it); when the saver window alone has it again a moment later (no prompt
// of its own, not ended), the other program takes it once more, at most twice.
inline void TakeTheForeground(HWND saver) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "SaverTestOtherProgram";
  RegisterClassA(&wc);  // fails harmlessly when a row before registered it
  HWND other = CreateWindowExA(0, wc.lpszClassName, "Another program", WS_OVERLAPPEDWINDOW, 40, 40, 320, 200, nullptr,
                               nullptr, wc.hInstance, nullptr);
  ShowWindow(other, SW_SHOW);
  for (int attempt = 0; attempt < 3; ++attempt) {
    SetForegroundWindow(other);
    PumpUntil([&] { return GetForegroundWindow() != other; }, 5000);
    PumpUntil([&] { return !IsWindow(saver) || GetForegroundWindow() != saver; }, 1000);
    if (!IsWindow(saver) || GetForegroundWindow() != saver) break;
  }
  DestroyWindow(other);
}

struct OutsideChange {
  const char* what;
  void (*make)(HWND saver);
  // Input for a protected saver too: its prompt comes, and it takes the foreground back. Taking
  // the foreground is; so is hiding the saver while it is active: the hide is refused, but the
  // system hands the activation on to another window all the same.
  bool asks;
  bool outsideOnly;  // means something only from another thread (the saver's own thread may do it)
  bool onPrompt = false;  // made to the saver's prompt: only while it asks
  // Wine itself may put the saver back in front of this before the saver looks; from another
  // process it then never sees the change (a protected saver is covering either way).
  bool wineMayUndo = false;
  bool otherProcessOnly = false;  // means something only from another process (a flood of another thread
                                  // meets the test's own loop, not the saver's)
};

// Windows a change left open for the checks after it (another program's window in front); the
// table closes them after each row.
inline std::vector<HWND>& LeftOpen() {
  static std::vector<HWND> windows;
  return windows;
}
inline void CloseWhatRowsLeftOpen() {
  for (HWND h : LeftOpen()) DestroyWindow(h);
  LeftOpen().clear();
}

// A plain window of another program, made by the calling thread.
inline HWND AnotherProgramsWindow(DWORD exStyle, DWORD style, const char* caption) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "SaverTestOtherProgram";
  RegisterClassA(&wc);  // fails harmlessly when it is registered already
  return CreateWindowExA(exStyle, wc.lpszClassName, caption, style, 40, 40, 320, 200, nullptr, nullptr, wc.hInstance,
                         nullptr);
}

// The saver's prompt (a shown window of the saver's thread other than the saver's).
inline HWND PromptOf(HWND saver) {
  HWND found = nullptr;
  for (HWND h = GetTopWindow(nullptr); h && !found; h = GetWindow(h, GW_HWNDNEXT))
    if (h != saver && IsWindowVisible(h) && GetWindowThreadProcessId(h, nullptr) == GetWindowThreadProcessId(saver, nullptr))
      found = h;
  return found;
}

// The password box of the saver's prompt.
inline HWND PasswordBoxOf(HWND saver) { return FindWindowExA(PromptOf(saver), nullptr, "Edit", nullptr); }
// The prompt's button with this caption.
inline HWND PromptButton(HWND saver, const char* caption) {
  return FindWindowExA(PromptOf(saver), nullptr, "Button", caption);
}
// A message sent as another program sends it, waiting at most a moment for the answer.
inline void Send(HWND h, UINT msg, WPARAM wp = 0, LPARAM lp = 0) {
  SendMessageTimeoutA(h, msg, wp, lp, SMTO_ABORTIFHUNG, 2000, nullptr);
}

// Another program takes the foreground and its window then goes: the foreground is left to no
// window, or to whichever the system picks.
inline void LeaveTheForegroundToNoWindow(HWND saver) {
  HWND other = AnotherProgramsWindow(0, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Another program");
  SetForegroundWindow(other);
  PumpUntil([&] { return GetForegroundWindow() == other; }, 2000);
  DestroyWindow(other);
}

// The saver made a child of another program's window. That window goes once the saver is top
// level again (a saver still inside it would go with it).
inline void MakeAChild(HWND saver) {
  HWND other = AnotherProgramsWindow(0, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Another program");
  SetParent(saver, other);
  PumpUntil([&] { return GetAncestor(saver, GA_PARENT) != other; }, 3000);
  DestroyWindow(other);
}

// Whether a lies in front of b in the z-order.
inline bool InFrontOf(HWND a, HWND b) {
  for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) {
    if (h == a) return true;
    if (h == b) return false;
  }
  return false;
}

// Another program's top-most window shown in front of the saver without taking the activation
// (placed in front again until it was seen there: Wine may slip it in behind a top-most window of
// another program); it stays open for the checks, answering its messages until the saver is in
// front of it again (or ended, or at most a few seconds).
inline void ShowATopmostWindowInFront(HWND saver) {
  HWND other = AnotherProgramsWindow(WS_EX_TOPMOST, WS_POPUP | WS_BORDER, "Another program in front");
  bool seen = false;
  PumpUntil([&] {
    if (!IsWindow(saver) || !IsWindowVisible(saver)) return true;
    if (seen) return InFrontOf(saver, other);
    SetWindowPos(other, HWND_TOPMOST, 100, 100, 400, 300, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    seen = InFrontOf(other, saver);
    return false;
  }, 3000);
  LeftOpen().push_back(other);
}

// Posts the saver window plain messages, thousands a second, from a thread of its own while it
// lives (another program flooding the saver's queue).
class Flood {
 public:
  explicit Flood(HWND target) : target_(target) { thread_ = CreateThread(nullptr, 0, &Run, this, 0, nullptr); }
  ~Flood() {
    stop_ = true;
    WaitForSingleObject(thread_, 10000);
    CloseHandle(thread_);
  }
  long Posted() const { return posted_; }

 private:
  static DWORD WINAPI Run(LPVOID p) {
    auto* f = static_cast<Flood*>(p);
    const UINT kinds[] = {WM_NULL, WM_PAINT, WM_TIMER};
    for (unsigned i = 0; !f->stop_; ++i) {
      if (PostMessageA(f->target_, kinds[i % 3], 1, 0)) ++f->posted_;
      if (i % 64 == 63) Sleep(0);
    }
    return 0;
  }
  HWND target_;
  HANDLE thread_ = nullptr;
  std::atomic<bool> stop_{false};
  std::atomic<long> posted_{0};
};

// Whether the saver answered input: its prompt is up, or it ended.
inline bool Answered(HWND saver) { return !IsWindow(saver) || !IsWindowVisible(saver) || PromptOf(saver) != nullptr; }

// During a flood, a region is set (the saver must take it off within a moment), or a key is
// pressed (the saver must answer it within a moment); the flood goes on a while after that.
inline void RegionDuringAFlood(HWND saver) {
  Flood flood(saver);
  Sleep(300);
  SetWindowRgn(saver, CreateRectRgn(0, 0, 200, 150), TRUE);
  const DWORD start = GetTickCount();
  HRGN probe = CreateRectRgn(0, 0, 0, 0);
  while (IsWindow(saver) && GetWindowRgn(saver, probe) != ERROR && GetTickCount() - start < 3000) Sleep(5);
  DeleteObject(probe);
  EXPECT_LT(GetTickCount() - start, 1000u) << "the region stayed during the flood";
  Sleep(300);
  if (IsWindow(saver)) {
    EXPECT_GT(flood.Posted(), 200);
  }
}
inline void KeyDuringAFlood(HWND saver) {
  Flood flood(saver);
  Sleep(300);
  keybd_event(VK_SHIFT, 0, 0, 0);
  keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
  const DWORD start = GetTickCount();
  while (!Answered(saver) && GetTickCount() - start < 3000) Sleep(5);
  EXPECT_LT(GetTickCount() - start, 1000u) << "the key waited behind the flood";
  Sleep(300);
}

// Closes the toolkit's helper window of the saver's thread every way a message can, then shows a
// top-most window in front of the saver (which only its timers see).
inline void CloseItsHelper(HWND saver) {
  HWND helper = HelperOf(saver);
  ASSERT_NE(helper, nullptr);
  PostMessageA(helper, WM_CLOSE, 0, 0);
  PostMessageA(helper, WM_SYSCOMMAND, SC_CLOSE, 0);
  SendMessageA(helper, WM_CLOSE, 0, 0);
  SendMessageA(helper, WM_DESTROY, 0, 0);
  SendMessageA(helper, WM_NCDESTROY, 0, 0);
  PostMessageA(helper, WM_NCDESTROY, 0, 0);
  Sleep(200);
  ShowATopmostWindowInFront(saver);
}

// The window property another program may remove or set, then a move of the saver.
inline void ForgeTheLink(HWND saver, bool remove) {
  if (remove) RemovePropA(saver, "tk.control");
  else SetPropA(saver, "tk.control", reinterpret_cast<HANDLE>(static_cast<intptr_t>(0x12345670)));
  MoveWindow(saver, 0, 0, 200, 150, TRUE);
}

// A window of another program: top-most, raised in front of the saver again and again (every 5 to
// 100 ms) for two seconds while a click lands on it every 60 ms. No click may reach it, and it
// stands in front of the saver a share of the time (Windows tells the saver nothing: it looks at the
// front every 10 ms once a window stood there, and a loaded machine stretches that; before, it
// looked on each tick of its scene, or ten times a second while its prompt was up).
struct Raiser {
  HWND saver;
  std::atomic<bool> stop{false};
  std::atomic<long> clicks{0};
  HWND window = nullptr;
  static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN)
      ++reinterpret_cast<Raiser*>(GetWindowLongPtrA(h, GWLP_USERDATA))->clicks;
    return DefWindowProcA(h, msg, wp, lp);
  }
  static DWORD WINAPI Run(LPVOID p) {
    auto* r = static_cast<Raiser*>(p);
    WNDCLASSA wc{};
    wc.lpfnWndProc = &Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "SaverTestRaiser";
    RegisterClassA(&wc);
    r->window = CreateWindowExA(WS_EX_TOPMOST, wc.lpszClassName, "Raised again and again", WS_POPUP | WS_BORDER, 100,
                                100, 400, 300, nullptr, nullptr, wc.hInstance, nullptr);
    SetWindowLongPtrA(r->window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(r));
    const int pauses[] = {5, 20, 100, 10, 50};
    for (unsigned i = 0; !r->stop; ++i) {
      SetWindowPos(r->window, HWND_TOPMOST, 100, 100, 400, 300, SWP_SHOWWINDOW | SWP_NOACTIVATE);
      PumpUntil([r] { return r->stop.load(); }, pauses[i % 5]);
    }
    DestroyWindow(r->window);
    return 0;
  }
};
inline void RaiseAgainAndAgain(HWND saver) {
  Raiser r{saver};
  HANDLE t = CreateThread(nullptr, 0, &Raiser::Run, &r, 0, nullptr);
  while (!r.window) Sleep(1);
  const DWORD start = GetTickCount();
  int samples = 0, inFront = 0;
  DWORD lastClick = start;
  while (GetTickCount() - start < 2000 && IsWindow(saver) && IsWindowVisible(saver)) {
    ++samples;
    if (InFrontOf(r.window, saver)) ++inFront;
    if (GetTickCount() - lastClick >= 60) {
      lastClick = GetTickCount();
      // A click in the middle of the other window (the pointer goes back to rest afterwards).
      POINT rest;
      GetCursorPos(&rest);
      SetCursorPos(300, 250);
      mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
      mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
      SetCursorPos(rest.x, rest.y);
    }
    Sleep(2);
  }
  const bool saverThere = IsWindow(saver) && IsWindowVisible(saver);
  r.stop = true;
  WaitForSingleObject(t, 10000);
  CloseHandle(t);
  EXPECT_EQ(r.clicks.load(), 0) << "clicks reached the other window";
  if (saverThere && samples > 0) {
    std::printf("[ measure  ] raised again and again: in front of the saver in %d of %d samples (%d %%)%s\n",
                inFront, samples, inFront * 100 / samples, PromptOf(saver) ? ", its prompt up" : "");
    std::fflush(stdout);
    EXPECT_LT(inFront * 100 / samples, 60) << "% of the time in front of the saver";
  }
}

// The changes, each as another program makes it.
inline void Place(HWND w, HWND after, int x, int y, int cx, int cy, UINT flags) {
  SetWindowPos(w, after, x, y, cx, cy, flags);
}
constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE;
constexpr UINT kKeepZ = SWP_NOZORDER | SWP_NOACTIVATE;

inline const OutsideChange kOutsideChanges[] = {
    {"SW_MINIMIZE", [](HWND w) { ShowWindow(w, SW_MINIMIZE); }, false, false},
    {"SW_SHOWMINIMIZED", [](HWND w) { ShowWindow(w, SW_SHOWMINIMIZED); }, false, false},
    {"SW_SHOWMINNOACTIVE", [](HWND w) { ShowWindow(w, SW_SHOWMINNOACTIVE); }, false, false},
    {"SW_FORCEMINIMIZE", [](HWND w) { ShowWindow(w, SW_FORCEMINIMIZE); }, false, false},
    {"CloseWindow", [](HWND w) { CloseWindow(w); }, false, false},
    {"SC_MINIMIZE posted", [](HWND w) { PostMessageA(w, WM_SYSCOMMAND, SC_MINIMIZE, 0); }, false, false},
    {"SC_MINIMIZE sent", [](HWND w) { SendMessageA(w, WM_SYSCOMMAND, SC_MINIMIZE, 0); }, false, false},
    {"SW_HIDE", [](HWND w) { ShowWindow(w, SW_HIDE); }, true, false},
    {"SWP_HIDEWINDOW", [](HWND w) { Place(w, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | kKeepPlace | kKeepZ); }, false,
     false},
    {"ShowWindowAsync SW_HIDE", [](HWND w) { ShowWindowAsync(w, SW_HIDE); }, true, false},
    {"SetWindowPos to 900,700", [](HWND w) { Place(w, nullptr, 900, 700, 0, 0, SWP_NOSIZE | kKeepZ); }, false, false},
    {"SetWindowPos off the screen", [](HWND w) { Place(w, nullptr, -5000, -5000, 0, 0, SWP_NOSIZE | kKeepZ); }, false,
     false},
    {"MoveWindow to 900,700",
     [](HWND w) { MoveWindow(w, 900, 700, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), TRUE); },
     false, false},
    {"SetWindowPos to 200 x 150", [](HWND w) { Place(w, nullptr, 0, 0, 200, 150, SWP_NOMOVE | kKeepZ); }, false, false},
    {"MoveWindow to 200 x 150", [](HWND w) { MoveWindow(w, 0, 0, 200, 150, TRUE); }, false, false},
    {"SWP_NOSENDCHANGING to 900,700, 200 x 150",
     [](HWND w) { Place(w, nullptr, 900, 700, 200, 150, kKeepZ | SWP_NOSENDCHANGING); }, false, false},
    {"HWND_NOTOPMOST", [](HWND w) { Place(w, HWND_NOTOPMOST, 0, 0, 0, 0, kKeepPlace); }, false, false},
    {"HWND_BOTTOM", [](HWND w) { Place(w, HWND_BOTTOM, 0, 0, 0, 0, kKeepPlace | SWP_NOACTIVATE); }, false, false},
    {"WS_VISIBLE cleared",
     [](HWND w) { SetWindowLongA(w, GWL_STYLE, GetWindowLongA(w, GWL_STYLE) & ~WS_VISIBLE); }, false, false},
    {"WS_EX_TOPMOST cleared",
     [](HWND w) { SetWindowLongA(w, GWL_EXSTYLE, GetWindowLongA(w, GWL_EXSTYLE) & ~WS_EX_TOPMOST); }, false, false},
    {"SetForegroundWindow on another program", &TakeTheForeground, true, true},
    {"WM_NCDESTROY posted", [](HWND w) { PostMessageA(w, WM_NCDESTROY, 0, 0); }, false, false},
    {"WM_NCDESTROY sent", [](HWND w) { SendMessageA(w, WM_NCDESTROY, 0, 0); }, false, false},
    {"SetParent to another program's window", &MakeAChild, true, false},
    {"SetWindowRgn 200 x 150", [](HWND w) { SetWindowRgn(w, CreateRectRgn(0, 0, 200, 150), TRUE); }, false, false},
    {"WS_EX_LAYERED with alpha 0",
     [](HWND w) {
       SetWindowLongA(w, GWL_EXSTYLE, GetWindowLongA(w, GWL_EXSTYLE) | WS_EX_LAYERED);
       SetLayeredWindowAttributes(w, 0, 0, LWA_ALPHA);
     },
     false, false},
    {"WS_EX_TRANSPARENT set",
     [](HWND w) { SetWindowLongA(w, GWL_EXSTYLE, GetWindowLongA(w, GWL_EXSTYLE) | WS_EX_TRANSPARENT); }, false,
     false},
    {"a top-most window shown in front with SWP_NOACTIVATE", &ShowATopmostWindowInFront, false, true, false, true},
    {"EnableWindow FALSE", [](HWND w) { EnableWindow(w, FALSE); }, false, false},
    {"EnableWindow FALSE on its prompt", [](HWND w) { EnableWindow(PromptOf(w), FALSE); }, false, true, true},
    {"SW_HIDE on its prompt", [](HWND w) { ShowWindow(PromptOf(w), SW_HIDE); }, false, true, true},
    {"its helper window closed, destroyed and SC_CLOSE, then a window in front", &CloseItsHelper, false, true, false,
     true},
    {"its link property removed, then moved", [](HWND w) { ForgeTheLink(w, true); }, false, false},
    {"its link property set to another value, then moved", [](HWND w) { ForgeTheLink(w, false); }, false, false},
    {"a region set during a flood of posted messages", &RegionDuringAFlood, false, true, false, false, true},
    {"a key pressed during a flood of posted messages", &KeyDuringAFlood, true, true, false, false, true},
    {"WS_DISABLED set as a style",
     [](HWND w) { SetWindowLongA(w, GWL_STYLE, GetWindowLongA(w, GWL_STYLE) | WS_DISABLED); }, false, false},
    {"WS_CHILD set as a style",
     [](HWND w) { SetWindowLongA(w, GWL_STYLE, GetWindowLongA(w, GWL_STYLE) | WS_CHILD); }, false, false},
    {"WM_SETREDRAW FALSE", [](HWND w) { SendMessageA(w, WM_SETREDRAW, FALSE, 0); }, false, false},
    {"a top-most window raised again and again and clicked", &RaiseAgainAndAgain, true, true, false, false, true},
    {"WM_TIMER posted with another program's callback, WM_CANCELMODE sent, then a region",
     [](HWND w) {
       const LPARAM callback = static_cast<LPARAM>(0x12345670);
       for (HWND h : {w, HelperOf(w)}) {
         for (WPARAM id = 0; id < 8; ++id) PostMessageA(h, WM_TIMER, id, callback);
         SendMessageA(h, WM_CANCELMODE, 0, 0);
       }
       Sleep(200);
       SetWindowRgn(w, CreateRectRgn(0, 0, 200, 150), TRUE);
     },
     false, true, false, false, true},
    // What would close, spoil or disable the prompt: each is turned away (the prompt stays up, the
    // same window, with the keys), and the password typed after them all still ends the saver.
    {"WM_CLOSE posted to its prompt", [](HWND w) { PostMessageA(PromptOf(w), WM_CLOSE, 0, 0); }, false, true, true},
    {"WM_CLOSE sent to its prompt", [](HWND w) { Send(PromptOf(w), WM_CLOSE); }, false, true, true},
    {"SC_CLOSE posted and sent to its prompt",
     [](HWND w) {
       PostMessageA(PromptOf(w), WM_SYSCOMMAND, SC_CLOSE, 0);
       Send(PromptOf(w), WM_SYSCOMMAND, SC_CLOSE);
     },
     false, true, true},
    {"Cancel clicked by BM_CLICK and WM_COMMAND, posted and sent",
     [](HWND w) {
       HWND cancel = PromptButton(w, "&Cancel");
       PostMessageA(cancel, BM_CLICK, 0, 0);
       Send(cancel, BM_CLICK);
       const WPARAM clicked = MAKEWPARAM(GetDlgCtrlID(cancel), BN_CLICKED);
       PostMessageA(PromptOf(w), WM_COMMAND, clicked, reinterpret_cast<LPARAM>(cancel));
       Send(PromptOf(w), WM_COMMAND, clicked, reinterpret_cast<LPARAM>(cancel));
       PostMessageA(PromptOf(w), WM_COMMAND, IDCANCEL, 0);
     },
     false, true, true},
    {"Esc and a click posted to its prompt",
     [](HWND w) {
       PostMessageA(PasswordBoxOf(w), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
       HWND cancel = PromptButton(w, "&Cancel");
       PostMessageA(cancel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
       PostMessageA(cancel, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
     },
     false, true, true},
    {"WM_NCDESTROY posted to its prompt and its password box",
     [](HWND w) {
       PostMessageA(PasswordBoxOf(w), WM_NCDESTROY, 0, 0);
       PostMessageA(PromptOf(w), WM_NCDESTROY, 0, 0);
     },
     false, true, true},
    {"WM_NCDESTROY sent to its prompt and its password box",
     [](HWND w) {
       Send(PasswordBoxOf(w), WM_NCDESTROY);
       Send(PromptOf(w), WM_NCDESTROY);
     },
     false, true, true},
    {"EM_SETREADONLY posted and sent to its password box",
     [](HWND w) {
       PostMessageA(PasswordBoxOf(w), EM_SETREADONLY, TRUE, 0);
       Send(PasswordBoxOf(w), EM_SETREADONLY, TRUE);
     },
     false, true, true},
    {"WM_TIMER posted and sent to its prompt and its password box",
     [](HWND w) {
       for (HWND h : {PromptOf(w), PasswordBoxOf(w)}) {
         for (WPARAM id = 0; id < 8; ++id) PostMessageA(h, WM_TIMER, id, 0);
         Send(h, WM_TIMER, 1);
       }
     },
     false, true, true},
    {"WM_SETTEXT and typing sent to its password box",
     [](HWND w) {
       Send(PasswordBoxOf(w), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Raptor"));
       Send(PasswordBoxOf(w), WM_CHAR, 'x');
       PostMessageA(PasswordBoxOf(w), WM_CHAR, 'x', 0);
     },
     false, true, true},
    {"EM_SETPASSWORDCHAR 0 posted and sent to its password box",
     [](HWND w) {
       PostMessageA(PasswordBoxOf(w), EM_SETPASSWORDCHAR, 0, 0);
       Send(PasswordBoxOf(w), EM_SETPASSWORDCHAR, 0);
     },
     false, true, true},
    {"EnableWindow FALSE on its password box", [](HWND w) { EnableWindow(PasswordBoxOf(w), FALSE); }, false, true,
     true},
    {"WS_DISABLED set and the box hidden",
     [](HWND w) {
       HWND box = PasswordBoxOf(w);
       SetWindowLongA(box, GWL_STYLE, GetWindowLongA(box, GWL_STYLE) | WS_DISABLED | ES_READONLY);
       ShowWindow(box, SW_HIDE);
     },
     false, true, true},
    {"the foreground left to no window", &LeaveTheForegroundToNoWindow, false, true, true},
};

}  // namespace savertest
