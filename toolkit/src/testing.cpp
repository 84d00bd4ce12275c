// The in-process GUI test harness.
#include "toolkit/testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>
#include <sstream>

namespace tk::testing {

namespace {

// Returns false after adding a non-fatal test failure when the control has no window, is not
// visible, or it or any window holding it is disabled. IsWindowVisible also needs every parent to
// be visible, so a control on a hidden form fails here.
bool Usable(const Control& c, const char* what) {
  HWND h = c.hwnd();
  if (!h) {
    ADD_FAILURE() << what << ": the control has no window";
    return false;
  }
  if (!IsWindowVisible(h)) {
    ADD_FAILURE() << what << ": the control is not visible";
    return false;
  }
  // Walks from the control up through its parents. The first window without WS_CHILD is still
  // checked for being enabled and then ends the walk, so the top-level window's owner is never
  // looked at.
  for (HWND w = h; w; w = GetParent(w)) {
    if (!IsWindowEnabled(w)) {
      ADD_FAILURE() << what << ": the control (or a window holding it) is disabled";
      return false;
    }
    if (!(GetWindowLongA(w, GWL_STYLE) & WS_CHILD)) break;
  }
  return true;
}

HWND ParentOf(const Control& c) { return GetParent(c.hwnd()); }

// Buttons and check boxes are driven by their own click messages rather than by made-up mouse
// input.
bool IsButtonLike(const Control& c) {
  return dynamic_cast<const Button*>(&c) || dynamic_cast<const CheckBox*>(&c);
}

// ---- queued actions for modal loops ----

struct Pending {
  // The action to run once a modal loop other than the last one seen is current.
  std::function<void()> fn;
  // GetTickCount value after which the action is dropped with a failure. For example, queued at
  // tick 10000 with a timeout of 2000 gives 12000.
  DWORD deadline;
};

// A modal loop: a system dialog's window, or the serial of a ShowModal loop.
struct LoopKey {
  // Set when a visible, enabled system dialog runs on this thread; it takes precedence over
  // serial.
  HWND dialog = nullptr;
  // The toolkit's modal serial, used only when no system dialog was found.
  int serial = 0;
  bool operator==(const LoopKey& o) const { return dialog == o.dialog && serial == o.serial; }
  // False for the empty key, which means no modal loop is running.
  bool Any() const { return dialog || serial; }
};

// last is the loop the front action must not run in. window hosts the timer. running records
// whether that timer is set, so WhileModal sets it at most once while actions wait.
struct ModalQueue {
  std::deque<Pending> queue;
  LoopKey last;
  HWND window = nullptr;
  bool running = false;
};

// One queue per process, shared by WhileModal, QueueProc and PendingModalActions.
ModalQueue& Q() {
  static ModalQueue q;
  return q;
}

// Matches the standard system dialog class. Enumeration always goes on, so the last matching
// window that EnumThreadWindows reports is the one kept.
BOOL CALLBACK FindDialog(HWND h, LPARAM lp) {
  char cls[16] = {};
  GetClassNameA(h, cls, sizeof cls);
  if (std::string(cls) == "#32770" && IsWindowVisible(h) && IsWindowEnabled(h)) {
    *reinterpret_cast<HWND*>(lp) = h;
  }
  return TRUE;
}

// Yields a key for the dialog, or for the visible ShowModal form's serial, or an empty key.
// Comparing two keys tells a newly opened modal loop from the one seen before.
LoopKey CurrentModalLoop() {
  LoopKey k;
  EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&k.dialog));
  if (k.dialog) return k;
  Form* f = Application::ModalForm();
  if (f && f->hwnd() && f->Visible()) k.serial = Application::ModalSerial();
  return k;
}

// Timer id on the queue window; other timer ids on it fall to DefWindowProcA.
const UINT_PTR kModalTimer = 1;

// Runs on each 10 ms tick, inside whatever message loop is pumping this thread, including a modal
// one. That is how actions run while a dialog waits. With an empty queue it stops the timer.
// Otherwise it runs the front action only if the current loop differs from the last one recorded.
// So two queued actions run in two different modal loops, in order.
LRESULT CALLBACK QueueProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != WM_TIMER || wp != kModalTimer) return DefWindowProcA(h, msg, wp, lp);
  ModalQueue& q = Q();
  if (q.queue.empty()) {
    KillTimer(h, kModalTimer);
    q.running = false;
    return 0;
  }
  LoopKey now = CurrentModalLoop();
  if (now.Any() && !(now == q.last)) {
    q.last = now;
    // The action is moved out and popped before it runs, so it may queue more actions or open
    // another dialog. Any action it queues onto an empty queue waits for a loop other than the
    // current one.
    Pending p = std::move(q.queue.front());
    q.queue.pop_front();
    p.fn();
    return 0;
  }
  // On timeout only the front action is dropped. last stays as it was, so the next action still
  // needs a loop other than the last one that ran.
  if (GetTickCount() > q.queue.front().deadline) {
    q.queue.pop_front();
    ADD_FAILURE() << "WhileModal: no modal window came up in time";
  }
  return 0;
}

// A message-only window (HWND_MESSAGE) is created on first use and cached, so its timer messages
// reach QueueProc from any loop on this thread. If creation fails, it is tried again on the next
// call.
HWND QueueWindow() {
  ModalQueue& q = Q();
  if (!q.window) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = QueueProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "tkTestQueue";
    RegisterClassA(&wc);
    q.window = CreateWindowExA(0, "tkTestQueue", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
  }
  return q.window;
}

// x goes in the low word and y in the high word, in client coordinates, as mouse messages expect.
LPARAM Point(int x, int y) { return MAKELPARAM(x, y); }

// The button flag is added only for a press, so release and move messages carry modifier flags
// alone. MouseMove passes Left with down false, so it never sets MK_LBUTTON.
WPARAM MouseKeys(MouseButton b, int shift, bool down) {
  WPARAM w = 0;
  if (shift & ssShift) w |= MK_SHIFT;
  if (shift & ssCtrl) w |= MK_CONTROL;
  if (down) w |= b == MouseButton::Left ? MK_LBUTTON : b == MouseButton::Right ? MK_RBUTTON : MK_MBUTTON;
  return w;
}

// Returns the character a key press would produce, or 0 for none. Alt gives none here because
// SendKey handles it. Ctrl with a letter gives a control code: Ctrl+C is 'C' - 'A' + 1 = 3. Ctrl
// with any other key gives none. Letters are lower case unless Shift is held: 'Q' becomes 'q'.
// Digits ignore Shift.
char CharFor(int vk, int shift) {
  if (shift & ssAlt) return 0;
  if (vk >= 'A' && vk <= 'Z') {
    if (shift & ssCtrl) return char(vk - 'A' + 1);
    return (shift & ssShift) ? char(vk) : char(vk - 'A' + 'a');
  }
  if (shift & ssCtrl) return 0;
  if (vk >= '0' && vk <= '9') return char(vk);
  switch (vk) {
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return 27;
    case VK_TAB: return '\t';
    case VK_BACK: return 8;
    case VK_SPACE: return ' ';
    default: return 0;
  }
}

// Sends the key press, an optional character, and then the release, each through the application's
// dispatch. The down message may close or destroy the target, so the later steps check IsWindow.
// Always returns true.
bool SendKey(HWND target, int vk, int shift) {
  ScopedShift s(shift);
  MSG down{};
  down.hwnd = target;
  down.message = (shift & ssAlt) ? WM_SYSKEYDOWN : WM_KEYDOWN;
  down.wParam = WPARAM(vk);
  down.lParam = 1;
  // A key the application consumes on key down produces no character, as with a real keyboard.
  bool consumed = Application::Dispatch(down, false);
  if (!consumed && (shift & ssAlt) && !(shift & ssCtrl) &&
      ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))) {
    // Alt and a letter or digit gives the system character, as the keyboard does. One that no
    // control takes is not handed on: the window's own handling would open the menu bar and wait.
    MSG c{};
    c.hwnd = target;
    c.message = WM_SYSCHAR;
    // Letters become lower case unless Shift is held, so Alt+F gives 'f'. Digits always stay
    // unchanged because they are below 'A'.
    c.wParam = WPARAM(vk >= 'A' && !(shift & ssShift) ? vk - 'A' + 'a' : vk);
    c.lParam = LPARAM(0x20000001);
    // The system character goes only to the root form's PreviewKey and is never dispatched to the
    // window.
    if (auto* form = dynamic_cast<Form*>(Control::FromHandle(GetAncestor(target, GA_ROOT)))) form->PreviewKey(c);
  } else if (!consumed) {
    char ch = CharFor(vk, shift);
    if (ch && IsWindow(target)) {
      MSG c{};
      c.hwnd = target;
      c.message = WM_CHAR;
      c.wParam = WPARAM(static_cast<unsigned char>(ch));
      c.lParam = 1;
      Application::Dispatch(c, false);
    }
  }
  // The release is skipped when the press or character destroyed the target.
  if (IsWindow(target)) {
    MSG up{};
    up.hwnd = target;
    up.message = (shift & ssAlt) ? WM_SYSKEYUP : WM_KEYUP;
    up.wParam = WPARAM(vk);
    up.lParam = LPARAM(0xC0000001);
    Application::Dispatch(up, false);
  }
  return true;
}

}  // namespace

// Handles messages until the queue has been found empty twice in a row, with a 5 second limit for
// loops that keep posting. Each message resets the idle count.
void Pump() {
  Application::Initialize();
  DWORD start = GetTickCount();
  MSG m;
  int idle = 0;
  // Unsigned subtraction of tick counts stays correct when GetTickCount wraps.
  while (idle < 2 && GetTickCount() - start < 5000) {
    if (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      idle = 0;
      if (m.message == WM_QUIT) continue;  // Terminate() has set its flag already
      Application::Dispatch(m);
    } else {
      ++idle;
    }
  }
}

// Handles messages for the full ms even when idle. It waits up to 5 ms for new input between
// checks instead of spinning. WM_QUIT is dropped so the test can go on.
void PumpFor(unsigned ms) {
  Application::Initialize();
  DWORD start = GetTickCount();
  MSG m;
  while (GetTickCount() - start < ms) {
    if (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (m.message != WM_QUIT) Application::Dispatch(m);
    } else {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
  }
}

namespace {
// Thread entry point that calls the std::function passed by address.
DWORD WINAPI RunCall(LPVOID p) {
  (*static_cast<std::function<void()>*>(p))();
  return 0;
}
}  // namespace

// make lives on this stack. The thread may use it because this function does not return until the
// thread has ended. While waiting, messages sent or posted to this thread by the worker are
// pumped, so the worker can make calls that need the window thread to answer. The loop ends when
// the thread handle is signalled or the wait fails.
void FromAnotherThread(std::function<void()> make) {
  HANDLE t = CreateThread(nullptr, 0, &RunCall, &make, 0, nullptr);
  if (!t) throw std::runtime_error("Cannot start a thread");
  while (MsgWaitForMultipleObjects(1, &t, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) Pump();
  CloseHandle(t);
  // Handles anything the thread posted just before it ended.
  Pump();
}

// Other controls get a left press and release at the client centre: a 75x23 client gives (37,11).
bool Click(Control& c) {
  if (!Usable(c, "Click")) return false;
  if (IsButtonLike(c)) {
    SendMessageA(c.hwnd(), BM_CLICK, 0, 0);
    return true;
  }
  int x = c.ClientWidth() / 2, y = c.ClientHeight() / 2;
  return MouseDown(c, x, y) && MouseUp(c, x, y);
}

// A button gets the parent notification for a double click directly. Other controls get the four
// messages a real double click produces: press, release, double click, release. These go by
// SendMessageA and not through the application's dispatch.
bool DblClick(Control& c) {
  if (!Usable(c, "DblClick")) return false;
  int x = c.ClientWidth() / 2, y = c.ClientHeight() / 2;
  if (IsButtonLike(c)) {
    SendMessageA(GetParent(c.hwnd()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(c.hwnd()), BN_DOUBLECLICKED),
                 reinterpret_cast<LPARAM>(c.hwnd()));
    return true;
  }
  HWND h = c.hwnd();
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, Point(x, y));
  SendMessageA(h, WM_LBUTTONUP, 0, Point(x, y));
  SendMessageA(h, WM_LBUTTONDBLCLK, MK_LBUTTON, Point(x, y));
  SendMessageA(h, WM_LBUTTONUP, 0, Point(x, y));
  return true;
}

bool MouseDown(Control& c, int x, int y, MouseButton b, int shift) {
  if (!Usable(c, "MouseDown")) return false;
  ScopedShift s(shift);
  // Any button other than Left or Right is sent as the middle button.
  UINT msg = b == MouseButton::Left ? WM_LBUTTONDOWN : b == MouseButton::Right ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
  SendMessageA(c.hwnd(), msg, MouseKeys(b, shift, true), Point(x, y));
  return true;
}

bool MouseUp(Control& c, int x, int y, MouseButton b, int shift) {
  if (!Usable(c, "MouseUp")) return false;
  ScopedShift s(shift);
  UINT msg = b == MouseButton::Left ? WM_LBUTTONUP : b == MouseButton::Right ? WM_RBUTTONUP : WM_MBUTTONUP;
  SendMessageA(c.hwnd(), msg, MouseKeys(b, shift, false), Point(x, y));
  return true;
}

bool MouseMove(Control& c, int x, int y, int shift) {
  if (!Usable(c, "MouseMove")) return false;
  ScopedShift s(shift);
  SendMessageA(c.hwnd(), WM_MOUSEMOVE, MouseKeys(MouseButton::Left, shift, false), Point(x, y));
  return true;
}

// Sets focus first, then sends each character as WM_CHAR through dispatch. Line breaks and tabs go
// through SendKey as full key presses, so the form can act on Enter or Tab. "\r\n" therefore
// presses Enter twice. Returns false if the edit's window goes away partway, for example after
// Enter closes its form.
bool TypeText(Edit& e, const std::string& text) {
  if (!Usable(e, "TypeText")) return false;
  e.SetFocus();
  for (char ch : text) {
    if (!e.hwnd()) return false;
    if (ch == '\r' || ch == '\n') {
      SendKey(e.hwnd(), VK_RETURN, 0);
      continue;
    }
    if (ch == '\t') {
      SendKey(e.hwnd(), VK_TAB, 0);
      continue;
    }
    MSG m{};
    m.hwnd = e.hwnd();
    m.message = WM_CHAR;
    m.wParam = WPARAM(static_cast<unsigned char>(ch));
    m.lParam = 1;
    Application::Dispatch(m, false);
  }
  return true;
}

bool PressKey(Form& f, int vk, int shift) {
  if (!Usable(f, "PressKey")) return false;
  HWND focus = GetFocus();
  // The focused window is used only if it belongs to this form; otherwise the form itself gets the
  // key.
  HWND target = (focus && GetAncestor(focus, GA_ROOT) == f.hwnd()) ? focus : f.hwnd();
  return SendKey(target, vk, shift);
}

bool PressKey(Control& c, int vk, int shift) {
  if (!Usable(c, "PressKey")) return false;
  // Focus is set first, so GetFocus can point to a child window that took it.
  c.SetFocus();
  HWND target = c.hwnd();
  HWND focus = GetFocus();
  if (focus && IsChild(target, focus)) target = focus;  // the edit inside a combo box
  return SendKey(target, vk, shift);
}

bool ChooseItem(ComboBox& c, int index) {
  if (!Usable(c, "ChooseItem")) return false;
  // Out-of-range indexes fail the test before Choose is called.
  if (index < 0 || index >= c.ItemCount()) {
    ADD_FAILURE() << "ChooseItem: no item " << index;
    return false;
  }
  c.Choose(index);
  return true;
}

bool ChooseItem(ComboBox& c, const std::string& text) {
  // The search runs before the usability check, which the index overload then makes.
  int i = c.IndexOf(text);
  if (i < 0) {
    ADD_FAILURE() << "ChooseItem: no item \"" << text << "\"";
    return false;
  }
  return ChooseItem(c, i);
}

bool ChooseItem(ListBox& l, int index) {
  if (!Usable(l, "ChooseItem")) return false;
  if (index < 0 || index >= l.ItemCount()) {
    ADD_FAILURE() << "ChooseItem: no item " << index;
    return false;
  }
  // The selection-change notification is then sent to the parent by hand, as a user's click would
  // cause.
  l.SetSelected(index, true);
  SendMessageA(ParentOf(l), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(l.hwnd()), LBN_SELCHANGE), reinterpret_cast<LPARAM>(l.hwnd()));
  return true;
}

bool Scroll(ScrollBar& s, int code, int pos) {
  if (!Usable(s, "Scroll")) return false;
  // The scroll message goes to the parent, as the scroll bar's own scrolling does. Its direction
  // comes from the SBS_VERT style. pos is packed into 16 bits by MAKEWPARAM.
  bool vertical = GetWindowLongA(s.hwnd(), GWL_STYLE) & SBS_VERT;
  SendMessageA(ParentOf(s), vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(s.hwnd()));
  return true;
}

std::string WindowText(HWND h) {
  // Text longer than 4095 characters is cut off.
  char buf[4096] = {};
  GetWindowTextA(h, buf, sizeof buf);
  return buf;
}

// IsWindowVisible also needs every parent to be visible.
bool IsShowing(const Control& c) { return c.hwnd() && IsWindowVisible(c.hwnd()); }

// Uses the same walk as Usable but reports no failure. A control without a window counts as
// disabled.
bool IsEnabled(const Control& c) {
  for (HWND w = c.hwnd(); w; w = GetParent(w)) {
    if (!IsWindowEnabled(w)) return false;
    if (!(GetWindowLongA(w, GWL_STYLE) & WS_CHILD)) break;
  }
  return c.hwnd() != nullptr;
}

namespace {
BOOL CALLBACK AddEnabledWindow(HWND w, LPARAM list) {
  if (IsWindowEnabled(w)) reinterpret_cast<std::vector<std::string>*>(list)->push_back(WindowText(w));
  return TRUE;
}
}  // namespace

// Lists the text of each enabled top-level window of this thread, hidden ones included, in
// enumeration order.
std::vector<std::string> EnabledWindows() {
  std::vector<std::string> list;
  EnumThreadWindows(GetCurrentThreadId(), AddEnabledWindow, reinterpret_cast<LPARAM>(&list));
  return list;
}

// Queues fn to run inside the next modal loop that opens. Actions queued together run one per
// loop, in order. The timer is started only when it is not already running, and QueueProc stops it
// once the queue empties.
void WhileModal(std::function<void()> fn, unsigned timeoutMs) {
  ModalQueue& q = Q();
  HWND w = QueueWindow();
  // A modal loop that is running already is not the one a new action waits for.
  if (q.queue.empty()) q.last = CurrentModalLoop();
  q.queue.push_back(Pending{std::move(fn), GetTickCount() + timeoutMs});
  if (!q.running) {
    SetTimer(w, kModalTimer, 10, nullptr);
    q.running = true;
  }
}

// Actions still waiting, counting none that ran or timed out.
int PendingModalActions() { return int(Q().queue.size()); }

// ---- Layout check ----

namespace {

// The comparison ignores case; class names longer than 63 characters are cut off before comparing.
bool ClassIs(HWND h, const char* name) {
  char cls[64] = {};
  GetClassNameA(h, cls, sizeof cls);
  return lstrcmpiA(cls, name) == 0;
}

DWORD StyleOf(HWND h) { return DWORD(GetWindowLongA(h, GWL_STYLE)); }

enum class Captioned { None, Label, PushButton, CheckMark };

// Sorts a window into the caption fit check it needs. Text statics and the push, check and radio
// button styles have captions; other classes and styles get None and are not checked.
Captioned CaptionKind(HWND h) {
  const DWORD st = StyleOf(h);
  if (ClassIs(h, "Static")) {
    switch (st & SS_TYPEMASK) {
      case SS_LEFT:
      case SS_CENTER:
      case SS_RIGHT:
      case SS_LEFTNOWORDWRAP:
      case SS_SIMPLE: return Captioned::Label;
      default: return Captioned::None;  // pictures, frames and rectangles
    }
  }
  if (ClassIs(h, "Button")) {
    switch (st & BS_TYPEMASK) {
      case BS_PUSHBUTTON:
      case BS_DEFPUSHBUTTON:
      case BS_OWNERDRAW: return Captioned::PushButton;
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_3STATE:
      case BS_AUTO3STATE:
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON: return Captioned::CheckMark;
      default: return Captioned::None;  // group boxes
    }
  }
  return Captioned::None;
}

// The word used for a control in problem messages. It falls back to the raw class name when no
// name is known.
std::string KindName(HWND h) {
  if (ClassIs(h, "Button")) {
    switch (StyleOf(h) & BS_TYPEMASK) {
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_3STATE:
      case BS_AUTO3STATE: return "check box";
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON: return "radio button";
      case BS_GROUPBOX: return "group box";
      default: return "button";
    }
  }
  const std::pair<const char*, const char*> names[] = {
      {"Static", "label"},        {"Edit", "edit"},         {"tkPanel", "panel"},
      {"tkPicture", "picture"},   {"ComboBox", "combo box"}, {"ListBox", "list box"},
      {"ScrollBar", "scroll bar"}};
  for (const auto& n : names)
    if (ClassIs(h, n.first)) return n.second;
  char cls[64] = {};
  GetClassNameA(h, cls, sizeof cls);
  return cls;
}

// Gives the kind, the caption in quotes (except for edits, whose text is content), then position
// and size, for example: button "OK" (10,20 75x23).
std::string Describe(const Control& c) {
  std::ostringstream o;
  o << KindName(c.hwnd());
  const std::string text = WindowText(c.hwnd());
  if (!text.empty() && !ClassIs(c.hwnd(), "Edit")) o << " \"" << text << "\"";
  o << " (" << c.Left() << "," << c.Top() << " " << c.Width() << "x" << c.Height() << ")";
  return o.str();
}

// Where a control stands, from the form down: form "Question" / panel (0,279 602x70) / button "&1" (...).
std::string PathOf(const Control& c) {
  // Collects the innermost control first and walks up until a Form, then joins the parts in
  // reverse. With no Form above, the path starts at the topmost control.
  std::vector<std::string> parts;
  for (const Control* p = &c; p; p = p->Parent()) {
    if (const auto* f = dynamic_cast<const Form*>(p)) {
      parts.push_back("form \"" + WindowText(f->hwnd()) + "\"");
      break;
    }
    parts.push_back(Describe(*p));
  }
  std::string out;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += (out.empty() ? "" : " / ") + *it;
  return out;
}

// The caption's size in the control's own font: single line, or wrapped at wrapWidth when it is
// not 0. Mnemonic ampersands are left out unless the control shows them.
SIZE TextSize(const Control& c, const std::string& text, int wrapWidth, bool noPrefix) {
  const HWND h = c.hwnd();
  HFONT font = c.FontHandle();
  // Measures with DT_CALCRECT on the control's DC with its font selected, and restores the old
  // font before releasing. Without DT_WORDBREAK the width grows to the single-line width.
  HDC dc = GetDC(h);
  HGDIOBJ old = SelectObject(dc, font);
  RECT r{0, 0, wrapWidth, 0};
  UINT flags = DT_CALCRECT | DT_EXPANDTABS | (noPrefix ? DT_NOPREFIX : 0) | (wrapWidth > 0 ? DT_WORDBREAK : 0);
  DrawTextA(dc, text.c_str(), -1, &r, flags);
  SelectObject(dc, old);
  ReleaseDC(h, dc);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// Room a caption needs besides its text.
constexpr int kButtonMarginX = 4;  // each side of a push button's caption: frame and focus rectangle
// Above and below a push button's caption.
constexpr int kButtonMarginY = 2;
constexpr int kCheckGap = 6;       // between a check mark and its caption, and after the caption

// A panel's caption inside its frame and bevels: one line, or wrapped between words.
void CheckPanelCaption(const Panel& p, std::vector<std::string>& out) {
  // Measures on one line first. Only a word-wrapping panel whose line is too wide is measured
  // again, wrapped at its room. Example: room 100x20 and a 140-pixel line that wraps to 90x32
  // fails on height.
  const std::string text = WindowText(p.hwnd());
  if (text.empty()) return;
  const RECT room = p.CaptionRect();
  const int w = room.right - room.left, ht = room.bottom - room.top;
  SIZE s = TextSize(p, text, 0, true);
  bool wrapped = false;
  if (p.WordWrap() && s.cx > w) {
    s = TextSize(p, text, std::max(1, w), true);
    wrapped = true;
  }
  if (s.cx > w || s.cy > ht) {
    std::ostringstream why;
    why << "caption needs " << s.cx << "x" << s.cy << (wrapped ? " wrapped" : "") << " inside the bevels in " << w
        << "x" << ht;
    out.push_back(PathOf(p) + ": " + why.str());
  }
}

void CheckCaption(const Control& c, std::vector<std::string>& out) {
  // Panels are measured against their caption rect instead of the client area.
  if (const auto* p = dynamic_cast<const Panel*>(&c)) {
    CheckPanelCaption(*p, out);
    return;
  }
  HWND h = c.hwnd();
  const Captioned kind = CaptionKind(h);
  const std::string text = WindowText(h);
  if (kind == Captioned::None || text.empty()) return;
  RECT client{};
  GetClientRect(h, &client);
  const int w = client.right, ht = client.bottom;
  const DWORD st = StyleOf(h);
  std::ostringstream why;
  if (kind == Captioned::Label) {
    const DWORD type = st & SS_TYPEMASK;
    const bool wraps = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
    const bool noPrefix = (st & SS_NOPREFIX) != 0;
    // Left, centre and right statics wrap at the client width; other text statics stay on one
    // line.
    const SIZE s = TextSize(c, text, wraps ? std::max(1, w) : 0, noPrefix);
    if (s.cx > w || s.cy > ht)
      why << "caption needs " << s.cx << "x" << s.cy << (wraps ? " wrapped" : "") << " in " << w << "x" << ht;
  } else if (kind == Captioned::PushButton) {
    int glyph = 0, glyphH = 0;
    if (const auto* b = dynamic_cast<const Button*>(&c)) {
      if (!b->Glyph().Empty()) {
        // A glyph adds its width plus a 4-pixel gap beside the text, and its height competes with
        // the text's height.
        glyph = b->Glyph().Width() + 4;
        glyphH = b->Glyph().Height();
      }
    }
    const bool multiLine = (st & BS_MULTILINE) != 0;
    const int room = w - 2 * kButtonMarginX - glyph;
    const SIZE s = TextSize(c, text, multiLine ? std::max(1, room) : 0, false);
    // Example: a 75-pixel-wide button with 60 pixels of text needs 60 + 8 = 68 and passes; 70
    // pixels of text needs 78 and fails.
    if (s.cx + glyph + 2 * kButtonMarginX > w || std::max<int>(s.cy, glyphH) + 2 * kButtonMarginY > ht)
      why << "caption needs " << s.cx + glyph << "x" << std::max<int>(s.cy, glyphH) << " and a margin in " << w
          << "x" << ht;
  } else {
    // The check mark's width comes from the system; its height is not compared.
    const int mark = GetSystemMetrics(SM_CXMENUCHECK);
    const bool multiLine = (st & BS_MULTILINE) != 0;
    const int room = w - mark - 2 * kCheckGap;
    const SIZE s = TextSize(c, text, multiLine ? std::max(1, room) : 0, false);
    if (s.cx + mark + 2 * kCheckGap > w || s.cy > ht)
      why << "caption needs " << s.cx << "x" << s.cy << " beside its check mark in " << w << "x" << ht;
  }
  if (!why.str().empty()) out.push_back(PathOf(c) + ": " + why.str());
}

// Looks only at the control's own WS_VISIBLE style, not its parents', so controls on a form not
// yet shown are still checked.
bool Shown(const Control& c) { return c.hwnd() && (StyleOf(c.hwnd()) & WS_VISIBLE); }

// Coordinates are in the parent's client area.
RECT PlaceOf(const Control& c) { return RECT{c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()}; }

// For each shown child it reports no size, or lying outside the parent's client area, and checks
// its caption and its own children. Each overlapping pair is reported once, naming the lower one
// as covered. Example: a 60-wide control at x 150 in a 200-wide client ends at 210 and is reported
// as outside.
void CheckContainer(const Control& parent, std::vector<std::string>& out) {
  RECT client{};
  GetClientRect(parent.hwnd(), &client);
  std::vector<const Control*> shown;
  for (const Control* c : parent.Children())
    if (Shown(*c)) shown.push_back(c);
  // Stacking order: the first child window is drawn on top.
  std::map<HWND, int> z;
  int index = 0;
  // Index 0 is the top of the stacking order, so a smaller index means drawn above.
  for (HWND w = GetWindow(parent.hwnd(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) z[w] = index++;
  for (size_t i = 0; i < shown.size(); ++i) {
    const Control& c = *shown[i];
    const RECT r = PlaceOf(c);
    if (r.right <= r.left || r.bottom <= r.top) {
      out.push_back(PathOf(c) + ": has no size");
    } else if (r.left < 0 || r.top < 0 || r.right > client.right || r.bottom > client.bottom) {
      std::ostringstream o;
      o << PathOf(c) << ": lies outside its container's client area (" << client.right << "x" << client.bottom << ")";
      out.push_back(o.str());
    }
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Control& d = *shown[j];
      RECT both{};
      const RECT s = PlaceOf(d);
      // Touching edges do not count, since right and bottom are exclusive: (0,0,10,10) and
      // (10,0,20,10) do not meet.
      if (!IntersectRect(&both, &r, &s)) continue;
      const bool cOnTop = z[c.hwnd()] < z[d.hwnd()];
      const Control& below = cOnTop ? d : c;
      const Control& above = cOnTop ? c : d;
      out.push_back(PathOf(below) + ": is covered by " + Describe(above));
    }
    CheckCaption(c, out);
    CheckContainer(c, out);
  }
}

}  // namespace

namespace {
// The access keys of the shown controls below parent, in the order Alt+key looks for them: the
// first control that shows a key takes it; a later one that shows it too never gets it, and a
// label or group box shows a key that nothing takes.
void CheckKeys(const Control& parent, std::map<char, std::string>& taken, std::vector<std::string>& out) {
  // taken is shared across the whole form, filled depth-first in Children() order, so "first"
  // means first in that walk.
  for (const Control* c : parent.Children()) {
    if (!Shown(*c)) continue;
    std::vector<std::string> captions;
    // A tab control contributes each page's caption.
    if (const auto* strip = dynamic_cast<const TabControl*>(c)) {
      for (int i = 0, n = strip->TabCount(); i < n; ++i) captions.push_back(strip->PageCaption(i));
    } else if (dynamic_cast<const Button*>(c) || dynamic_cast<const CheckBox*>(c)) {
      captions.push_back(c->Caption());
    } else if (dynamic_cast<const Label*>(c) || dynamic_cast<const GroupBox*>(c)) {
      const char key = AccessKeyOf(c->Caption());
      if (key) out.push_back(PathOf(*c) + ": shows the access key Alt+" + key + ", which never reaches it");
    }
    for (const std::string& caption : captions) {
      const char key = AccessKeyOf(caption);
      if (!key) continue;
      const auto at = taken.find(key);
      if (at == taken.end()) {
        taken[key] = caption;
      } else {
        out.push_back(PathOf(*c) + ": \"" + caption + "\" shows the access key Alt+" + key + ", which \"" +
                      at->second + "\" takes first");
      }
    }
    // Each shown child is searched, whatever its kind.
    CheckKeys(*c, taken, out);
  }
}
}  // namespace

std::vector<std::string> CheckAccessKeys(const Form& form) {
  std::vector<std::string> problems;
  std::map<char, std::string> taken;
  // A form without a window yields an empty list.
  if (form.hwnd()) CheckKeys(form, taken, problems);
  return problems;
}

std::vector<std::string> CheckLayout(const Form& form) {
  std::vector<std::string> problems;
  // Layout problems come first, then access-key problems.
  if (form.hwnd()) CheckContainer(form, problems);
  for (std::string& p : CheckAccessKeys(form)) problems.push_back(std::move(p));
  return problems;
}

namespace {

::testing::AssertionResult Listed(const Form& form, const char* what, const std::vector<std::string>& problems) {
  // Builds one assertion: success when there are none; otherwise the count and the form's caption,
  // with each problem on its own indented line.
  if (problems.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult r = ::testing::AssertionFailure();
  r << problems.size() << " " << what << " problem(s) in form \"" << WindowText(form.hwnd()) << "\":";
  for (const std::string& p : problems) r << "\n  " << p;
  return r;
}

// ---- Drawing check ----

bool HasInk(const std::string& caption) {
  // True when the caption has a character that draws: a byte above space other than a lone '&'.
  // "&&" counts because it shows an ampersand. So "&" and " & " have no ink, while "&&" and "a"
  // do.
  for (size_t i = 0; i < caption.size(); ++i) {
    const unsigned char ch = static_cast<unsigned char>(caption[i]);
    if (ch > ' ' && ch != '&') return true;
    if (ch == '&' && i + 1 < caption.size() && caption[i + 1] == '&') return true;
  }
  return false;
}

// Prints the label into a memory surface filled beforehand with the label's ink colour (grey text
// when disabled), then counts matching pixels. None means the text is not drawn in that colour.
// All means nothing else was painted, because untouched pixels keep the fill.
void CheckLabelDrawing(const Label& l, std::vector<std::string>& out) {
  const HWND h = l.hwnd();
  if (!HasInk(WindowText(h))) return;
  RECT client{};
  GetClientRect(h, &client);
  if (client.right <= 0 || client.bottom <= 0) return;  // the layout check reports it
  const bool enabled = IsWindowEnabled(h) != FALSE;
  const COLORREF ink = enabled ? l.TextColorRef() : GetSysColor(COLOR_GRAYTEXT);
  MemorySurface print(client.right, client.bottom, MemorySurface::Format::Dib32);
  print.Fill(ink);
  SendMessageA(h, WM_PRINT, reinterpret_cast<WPARAM>(print.dc()), PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND);
  GdiFlush();
  // Pixels are blue, green, red from the low byte; a COLORREF has red in the low byte.
  const uint32_t want = (uint32_t(GetRValue(ink)) << 16) | (uint32_t(GetGValue(ink)) << 8) | GetBValue(ink);
  // Width and height are multiplied as size_t, so the product cannot overflow int.
  const size_t count = size_t(client.right) * size_t(client.bottom);
  size_t inked = 0;
  for (size_t i = 0; i < count; ++i)
    if ((print.Bits()[i] & 0xFFFFFF) == want) ++inked;
  std::ostringstream why;
  char colour[16];
  wsprintfA(colour, "#%02X%02X%02X", GetRValue(ink), GetGValue(ink), GetBValue(ink));
  if (inked == 0) {
    why << "draws no pixel of its text colour " << colour;
  } else if (inked == count) {
    why << "draws nothing but its text colour " << colour << " (no background behind the text, or one of that colour)";
  }
  if (!why.str().empty()) out.push_back(PathOf(l) + ": " + why.str());
}

// Checks each shown label below parent, descending into every shown child.
void CheckContainerDrawing(const Control& parent, std::vector<std::string>& out) {
  for (const Control* c : parent.Children()) {
    if (!Shown(*c)) continue;
    if (const auto* l = dynamic_cast<const Label*>(c)) CheckLabelDrawing(*l, out);
    CheckContainerDrawing(*c, out);
  }
}

}  // namespace

::testing::AssertionResult LayoutIsClean(const Form& form) { return Listed(form, "layout", CheckLayout(form)); }

std::vector<std::string> CheckDrawing(const Form& form) {
  std::vector<std::string> problems;
  if (form.hwnd()) CheckContainerDrawing(form, problems);
  return problems;
}

::testing::AssertionResult DrawingIsClean(const Form& form) { return Listed(form, "drawing", CheckDrawing(form)); }

::testing::AssertionResult LooksRight(const Form& form) {
  // Layout and drawing problems are reported together in one assertion.
  std::vector<std::string> problems = CheckLayout(form);
  for (std::string& p : CheckDrawing(form)) problems.push_back(std::move(p));
  return Listed(form, "look", problems);
}

}  // namespace tk::testing
