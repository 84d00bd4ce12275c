// Control: the common base of the window-backed controls.
#include <windows.h>
#include <commctrl.h>
#include <windowsx.h>

#include <stdexcept>

#include <algorithm>
#include <unordered_map>

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/menu.h"

namespace tk {

namespace detail {
namespace {
// The link from each window of the toolkit to its object, kept in the process: another program
// may remove or set a window's properties, but never reaches this.
std::unordered_map<HWND, Control*>& Links() {
  static std::unordered_map<HWND, Control*> links;
  return links;
}
}  // namespace
// Linking a handle again replaces its entry, so after a window is re-created under a handle the
// system reused, the newest object wins.
void Link(HWND h, Control* c) { Links()[h] = c; }
void Unlink(HWND h, const Control* c) {
  auto it = Links().find(h);
  // An entry is erased only while it still names this object, so an older object that once held a
  // reused handle cannot remove the link of the object that holds it now.
  if (it != Links().end() && it->second == c) Links().erase(it);
}
}  // namespace detail
using detail::Link;
using detail::Unlink;

namespace {

// Reads the screen's logical pixels per inch on the given axis and falls back to 96 when the
// device reports nothing usable, so the twip divisions below never divide by zero.
int ScreenDpi(int index) {
  HDC dc = GetDC(nullptr);
  int v = GetDeviceCaps(dc, index);
  ReleaseDC(nullptr, dc);
  return v > 0 ? v : 96;
}
}  // namespace

// Mouse messages carry no Alt flag, so Alt comes from the keyboard state and the other bits from
// the message's key flags; a left press with Shift held gives ssShift | ssLeft, plus ssAlt if Alt
// is down.
int MouseShiftState(WPARAM keys) {
  int s = Application::KeyShiftState() & ssAlt;
  if (keys & MK_SHIFT) s |= ssShift;
  if (keys & MK_CONTROL) s |= ssCtrl;
  if (keys & MK_LBUTTON) s |= ssLeft;
  if (keys & MK_RBUTTON) s |= ssRight;
  if (keys & MK_MBUTTON) s |= ssMiddle;
  return s;
}

// Any other message, the left double click included, counts as the left button.
MouseButton MouseButtonOf(UINT msg) {
  switch (msg) {
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK: return MouseButton::Right;
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK: return MouseButton::Middle;
    default: return MouseButton::Left;
  }
}

// ---- colours, fonts, screen ----

COLORREF ToColorRef(Color c, COLORREF fallback) {
  // clDefault and clNone both give the caller's fallback; a value with the top bit set names a
  // system colour by the index in its low byte; anything else is taken as its low 24 bits.
  if (c == clDefault || c == clNone) return fallback;
  if (c & 0x80000000u) return GetSysColor(int(c & 0xFF));
  return COLORREF(c & 0xFFFFFF);
}

bool Font::operator==(const Font& o) const {
  return name == o.name && size == o.size && height == o.height && bold == o.bold && italic == o.italic &&
         underline == o.underline && strikeOut == o.strikeOut && color == o.color;
}

namespace {
BOOL CALLBACK AddMonitor(HMONITOR m, HDC, LPRECT, LPARAM lp) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // A monitor whose information cannot be read is skipped, and returning TRUE keeps the
  // enumeration going.
  if (!GetMonitorInfoA(m, &info)) return TRUE;
  auto* list = reinterpret_cast<std::vector<MonitorArea>*>(lp);
  const MonitorArea area{info.rcMonitor, info.rcWork};
  // The primary monitor is put first, so element 0 of the result is the primary whenever the
  // system flags one.
  if (info.dwFlags & MONITORINFOF_PRIMARY) list->insert(list->begin(), area);
  else list->push_back(area);
  return TRUE;
}
}  // namespace

std::vector<MonitorArea> Screen::Monitors() {
  std::vector<MonitorArea> list;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&list));
  // When enumeration yields nothing, one entry is built from the whole screen size and the
  // system's work area, so callers get at least one monitor.
  if (list.empty()) {
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT work = screen;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    list.push_back(MonitorArea{screen, work});
  }
  return list;
}

int Screen::WidthPixels() { return GetSystemMetrics(SM_CXSCREEN); }
int Screen::HeightPixels() { return GetSystemMetrics(SM_CYSCREEN); }
// Twips are 1440 per inch: at 96 dots per inch this gives 15, at 120 it gives 12, and integer
// division drops any remainder.
int Screen::TwipsPerPixelX() { return 1440 / ScreenDpi(LOGPIXELSX); }
int Screen::TwipsPerPixelY() { return 1440 / ScreenDpi(LOGPIXELSY); }
// MulDiv rounds to the nearest pixel: 1440 twips at 15 twips per pixel gives 96 pixels, and 7
// twips gives 0.
int Screen::TwipsToPixelsX(int twips) { return MulDiv(twips, 1, TwipsPerPixelX()); }
int Screen::TwipsToPixelsY(int twips) { return MulDiv(twips, 1, TwipsPerPixelY()); }

// ---- construction ----

Control::Control() { Application::Initialize(); }

Control::Control(Control& parent, const char* windowClass, DWORD style, DWORD exStyle) {
  Application::Initialize();
  CreateChild(parent, windowClass, style, exStyle);
}

void Control::CreateChild(Control& parent, const char* windowClass, DWORD style, DWORD exStyle) {
  // parent_ and className_ are stored before the window exists, so RecreateWindow can later
  // rebuild it from the same parent and class.
  parent_ = &parent;
  className_ = windowClass;
  // Each child window takes the next control id, starting at 0x4000 and shared by every control in
  // the process; it is the id carried in notifications to the parent.
  static int nextId = 0x4000;
  // The window starts at 10 by 10 pixels at the parent's origin; WS_CHILD and WS_CLIPSIBLINGS are
  // added to whatever style the caller gives.
  HWND h = CreateWindowExA(exStyle, windowClass, "", style | WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 10, 10,
                           parent.hwnd(), reinterpret_cast<HMENU>(static_cast<intptr_t>(nextId++)),
                           Application::Instance(), nullptr);
  // On failure this throws after parent_ is set but before the object is listed among the parent's
  // children or linked to a window.
  if (!h) throw std::runtime_error(std::string("Cannot create a window of class ") + windowClass);
  // RecreateWindow calls this again for an object already in the list, so it is added only once.
  if (std::find(parent.children_.begin(), parent.children_.end(), this) == parent.children_.end())
    parent.children_.push_back(this);
  // Linking and subclassing come before the font message, so that message and every later one pass
  // through SubclassProc.
  Attach(h);
  // The font is the control's own or the one it inherits; FALSE skips an immediate redraw.
  SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), FALSE);
}

// The previous window procedure is kept so that CallDefault and the destructor can hand messages
// back to it.
void Control::Attach(HWND h) {
  hwnd_ = h;
  Link(h, this);
  oldProc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
}

Control::~Control() {
  // The object leaves the parent's list first, then its children are orphaned so their own
  // destructors do not reach into this object's list.
  if (parent_) {
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
  }
  for (Control* child : children_) child->parent_ = nullptr;
  if (hwnd_) {
    HWND h = hwnd_;
    // hwnd_ is cleared, the link removed and the old procedure put back before DestroyWindow, so
    // the destruction messages no longer reach this half-destroyed object.
    hwnd_ = nullptr;
    Unlink(h, this);
    if (oldProc_) SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(oldProc_));
    // Destroying this window also destroys its children's windows; each child is still linked, so
    // its WM_NCDESTROY clears its hwnd_ through SubclassProc.
    DestroyWindow(h);
  }
  // The font and the cached background brush belong to this object and are freed only here or when
  // replaced.
  if (hfont_) DeleteObject(hfont_);
  if (brush_) DeleteObject(brush_);
}

// Used when a style change needs a new window: everything the new window would lose (text, place,
// size, enabled state, place in the z-order, hint, focus) is read first and restored on the new
// window.
void Control::RecreateWindow(DWORD style, DWORD exStyle) {
  // Top-level windows and controls whose parent has no window are left as they are.
  if (!hwnd_ || !parent_ || !parent_->hwnd()) return;
  std::string text = Caption();
  RECT r;
  GetWindowRect(hwnd_, &r);
  // The window rectangle is in screen coordinates; mapping both corners into the parent gives the
  // position SetBounds expects.
  MapWindowPoints(nullptr, parent_->hwnd(), reinterpret_cast<POINT*>(&r), 2);
  bool enabled = IsWindowEnabled(hwnd_) != FALSE;
  // The sibling before this one fixes its place in the z-order, which is also its tab order;
  // without one the new window goes to the top.
  HWND prev = GetWindow(hwnd_, GW_HWNDPREV);
  bool focused = GetFocus() == hwnd_;
  HWND old = hwnd_;
  // The old window is unlinked and given back its own procedure before it is destroyed, so none of
  // its destruction messages reach this object.
  hwnd_ = nullptr;
  Unlink(old, this);
  SetWindowLongPtrA(old, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(oldProc_));
  DestroyWindow(old);
  // The new window is created hidden and shown only once it is in place, so it never appears at
  // the origin with the default size.
  CreateChild(*parent_, className_.c_str(), style & ~WS_VISIBLE, exStyle);
  SetWindowPos(hwnd_, prev ? prev : HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOACTIVATE);
  SetWindowTextA(hwnd_, text.c_str());
  EnableWindow(hwnd_, enabled);
  // SW_SHOWNA shows it without taking activation.
  if (style & WS_VISIBLE) ShowWindow(hwnd_, SW_SHOWNA);
  if (!hint_.empty()) {
    // hint_ is cleared first so that SetHint sees a hint being added rather than changed and
    // registers the new window with the tooltip.
    std::string h = hint_;
    hint_.clear();
    SetHint(h);
  }
  if (focused) ::SetFocus(hwnd_);
}

// Only a window the toolkit linked, and only while its object still holds that window.
Control* Control::FromHandle(HWND h) {
  if (!h) return nullptr;
  auto it = detail::Links().find(h);
  // The second test rejects a handle whose object has since moved on to another window.
  return it != detail::Links().end() && it->second->hwnd_ == h ? it->second : nullptr;
}

Form* Control::OwnerForm() const {
  const Control* c = this;
  while (c) {
    // The walk starts with this object, so a form is its own owner form; a control with no form
    // among its ancestors gets null.
    if (auto* f = dynamic_cast<const Form*>(c)) return const_cast<Form*>(f);
    c = c->parent_;
  }
  return nullptr;
}

LRESULT Control::CallDefault(UINT msg, WPARAM wp, LPARAM lp) {
  // Messages go to the procedure the window had before subclassing; only without one does the
  // system default handle them.
  if (oldProc_) return CallWindowProcA(oldProc_, hwnd_, msg, wp, lp);
  return DefWindowProcA(hwnd_, msg, wp, lp);
}

LRESULT CALLBACK Control::SubclassProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Control* c = FromHandle(h);
  // Without a linked object the message gets only the system default handling.
  if (!c) return DefWindowProcA(h, msg, wp, lp);
  // WM_NCDESTROY is the last message a window gets: the link and hwnd_ are dropped first so
  // nothing reaches the object afterwards, while the old procedure still sees the message.
  if (msg == WM_NCDESTROY) {
    WNDPROC old = c->oldProc_;
    Unlink(h, c);
    c->hwnd_ = nullptr;
    return old ? CallWindowProcA(old, h, msg, wp, lp) : DefWindowProcA(h, msg, wp, lp);
  }
  // The user hook sees every message first; when it returns true its result is returned and
  // neither the control nor the default procedure sees the message.
  if (c->OnMessage) {
    LRESULT result = 0;
    bool stop = false;
    Application::Guard([&] { stop = c->OnMessage(msg, wp, lp, result); });
    if (stop) return result;
  }
  return c->HandleMessage(msg, wp, lp);
}

// Messages every control (and form) handles the same way: notifications of its children are
// passed back to the child objects, mouse and key input raise the events.
LRESULT Control::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
      // A command from a menu or accelerator carries no window handle, so only control
      // notifications are passed back to the child, with the notification code from the high word.
      if (lp) {
        if (Control* child = FromHandle(reinterpret_cast<HWND>(lp))) {
          Application::Guard([&] { child->Command(HIWORD(wp)); });
          return 0;
        }
      }
      break;
    case WM_NOTIFY: {
      auto* nm = reinterpret_cast<NMHDR*>(lp);
      // Notifications from windows the toolkit did not link fall through to the default procedure.
      if (Control* child = FromHandle(nm->hwndFrom)) {
        LRESULT r = 0;
        Application::Guard([&] { r = child->Notify(nm); });
        return r;
      }
      break;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (lp) {
        if (Control* child = FromHandle(reinterpret_cast<HWND>(lp))) {
          // For a scroll bar control the low word is the scroll code and the high word the thumb
          // position.
          Application::Guard([&] { child->Scrolled(LOWORD(wp), HIWORD(wp)); });
          return 0;
        }
      }
      break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR: {
      Control* child = FromHandle(reinterpret_cast<HWND>(lp));
      // The edit part of a combo box is not linked by the toolkit, so its colours are asked of its
      // parent, the combo box.
      if (!child && msg == WM_CTLCOLOREDIT) child = FromHandle(GetParent(reinterpret_cast<HWND>(lp)));  // combo's edit
      if (child) {
        // A null brush from the child leaves the message to the default procedure.
        if (HBRUSH b = child->CtlColor(reinterpret_cast<HDC>(wp))) return reinterpret_cast<LRESULT>(b);
      }
      break;
    }
    case WM_DRAWITEM: {
      auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
      if (di->CtlType == ODT_BUTTON) {
        // Only the toolkit's own buttons are drawn here; any other owner-drawn item falls through.
        if (auto* b = dynamic_cast<Button*>(FromHandle(di->hwndItem))) {
          b->DrawItem(di);
          return TRUE;
        }
      }
      break;
    }
    case WM_CONTEXTMENU:
      // The menu opens only for a request about this very window, not for one passed up from a
      // child.
      if (popup_ && reinterpret_cast<HWND>(wp) == hwnd_) {
        int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
        // An lp of -1 means the menu was asked for from the keyboard, so it opens at the centre of
        // the window, in screen coordinates.
        if (lp == -1) {
          RECT r;
          GetWindowRect(hwnd_, &r);
          x = (r.left + r.right) / 2;
          y = (r.top + r.bottom) / 2;
        }
        PopupMenu* p = popup_;
        Application::Guard([&] { p->Popup(x, y); });
        return 0;
      }
      break;
    case WM_SIZE:
      // Children are realigned to the new client size, and the message still goes on to the
      // default handling.
      AlignChildren();
      break;
    case WM_SETCURSOR:
      // The cursor is set only over the client area, so borders keep their sizing cursors.
      if (cursor_ && LOWORD(lp) == HTCLIENT) {
        ::SetCursor(cursor_);
        return TRUE;
      }
      break;
    default:
      break;
  }
  bool handled = false;
  // Anything not answered above goes to the mouse and key events; only what sets handled replaces
  // the default processing, everything else still reaches it.
  LRESULT r = MouseAndKeys(msg, wp, lp, handled);
  if (handled) return r;
  return CallDefault(msg, wp, lp);
}

// Mouse and key events of a child control. Clicks of the standard controls come from their
// notifications; for the toolkit's own window classes (panel, picture) a press and release over
// the control is a click.
LRESULT Control::MouseAndKeys(UINT msg, WPARAM wp, LPARAM lp, bool& handled) {
  // Whether this is one of the toolkit's own classes decides if clicks and double clicks are
  // raised from the mouse here or left to the child's notifications.
  bool ownClass = ClicksFromMouse();
  int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      MouseButton b = MouseButtonOf(msg);
      // A left double click adds ssDouble; the press before it has already raised OnMouseDown on
      // its own.
      int shift = MouseShiftState(wp) | (msg == WM_LBUTTONDBLCLK ? ssDouble : 0);
      // mouseDown_ records a left press over this control so that a left release counts as a click
      // only when it ends a press that began here.
      if (msg == WM_LBUTTONDOWN) mouseDown_ = true;
      if (OnMouseDown) Application::Guard([&] { OnMouseDown(b, shift, x, y); });
      if (msg == WM_LBUTTONDBLCLK && ownClass && OnDblClick) Application::Guard([&] { OnDblClick(); });
      // The toolkit's own classes do not take the focus on a click by themselves, so one that is a
      // tab stop is focused here.
      if (ownClass && msg == WM_LBUTTONDOWN && TabStop()) ::SetFocus(hwnd_);
      break;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      MouseButton b = MouseButtonOf(msg);
      int shift = MouseShiftState(wp);
      // Press left, drag out and back, release: mouseDown_ is still true, so it is a click; a
      // release with no press here, such as after a press on another window, is not.
      bool click = msg == WM_LBUTTONUP && mouseDown_;
      if (msg == WM_LBUTTONUP) mouseDown_ = false;
      if (OnMouseUp) Application::Guard([&] { OnMouseUp(b, shift, x, y); });
      if (click && ownClass && OnClick) Application::Guard([&] { OnClick(); });
      break;
    }
    case WM_MOUSEMOVE:
      if (OnMouseMove) Application::Guard([&] { OnMouseMove(MouseShiftState(wp), x, y); });
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP: {
      // Only these three messages reach the key events; WM_SYSKEYDOWN adds ssAlt to the shift
      // state.
      KeyEvent& ev = msg == WM_KEYUP ? OnKeyUp : OnKeyDown;
      if (ev) {
        int key = int(wp);
        int shift = Application::KeyShiftState() | (msg == WM_SYSKEYDOWN ? ssAlt : 0);
        Application::Guard([&] { ev(key, shift); });
        // The handler gets the key by reference: setting it to 0 swallows the message, and setting
        // another value passes that key on to the default processing instead of the original.
        if (key == 0) {
          handled = true;
          return 0;
        }
        if (key != int(wp)) {
          handled = true;
          return CallDefault(msg, WPARAM(key), lp);
        }
      }
      break;
    }
    case WM_CHAR:
      if (OnKeyPress) {
        // As with keys, the handler may clear the character to swallow it or change it to replace
        // it; a changed character is passed on as an unsigned byte.
        char k = char(wp);
        Application::Guard([&] { OnKeyPress(k); });
        if (k == 0) {
          handled = true;
          return 0;
        }
        if (k != char(wp)) {
          handled = true;
          return CallDefault(msg, WPARAM(static_cast<unsigned char>(k)), lp);
        }
      }
      break;
    case WM_SETFOCUS:
      // The owner form learns of the new focus before OnEnter runs.
      if (Form* f = OwnerForm()) f->FocusChanged(hwnd_);
      if (OnEnter) Application::Guard([&] { OnEnter(); });
      break;
    case WM_KILLFOCUS:
      if (OnExit) Application::Guard([&] { OnExit(); });
      break;
    default:
      break;
  }
  return 0;
}

// ---- place and size ----

namespace {
// Gives a child window's rectangle in its parent's client coordinates, a top-level window's in
// screen coordinates, and an empty rectangle for a null handle.
RECT ParentRect(HWND h) {
  RECT r{};
  if (!h) return r;
  GetWindowRect(h, &r);
  HWND parent = (GetWindowLongA(h, GWL_STYLE) & WS_CHILD) ? GetParent(h) : nullptr;
  if (parent) MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}
}  // namespace

int Control::Left() const { return ParentRect(hwnd_).left; }
int Control::Top() const { return ParentRect(hwnd_).top; }
int Control::Width() const {
  RECT r = ParentRect(hwnd_);
  return r.right - r.left;
}
int Control::Height() const {
  RECT r = ParentRect(hwnd_);
  return r.bottom - r.top;
}
// Each single setter reads the other three values from the live window; without a window SetBounds
// does nothing.
void Control::SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
void Control::SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
void Control::SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
void Control::SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
void Control::SetBounds(int left, int top, int width, int height) {
  if (!hwnd_) return;
  // Negative sizes become 0; the z-order and activation are left alone.
  SetWindowPos(hwnd_, nullptr, left, top, std::max(0, width), std::max(0, height), SWP_NOZORDER | SWP_NOACTIVATE);
}
// Each value is converted on its own axis: at 15 twips per pixel, a left of 1440 and a width of
// 2880 give 96 and 192 pixels.
void Control::SetBoundsTwips(int left, int top, int width, int height) {
  SetBounds(Screen::TwipsToPixelsX(left), Screen::TwipsToPixelsY(top), Screen::TwipsToPixelsX(width),
            Screen::TwipsToPixelsY(height));
}
// The client rectangle starts at 0,0, so its right and bottom are the client size; without a
// window both are 0.
int Control::ClientWidth() const {
  RECT r{};
  if (hwnd_) GetClientRect(hwnd_, &r);
  return r.right;
}
int Control::ClientHeight() const {
  RECT r{};
  if (hwnd_) GetClientRect(hwnd_, &r);
  return r.bottom;
}
void Control::SetClientSize(int width, int height) {
  if (!hwnd_) return;
  // The frame is the difference between window and client size: a window 200 wide with a 196-wide
  // client gives dw 4, so a client width of 300 asks for 304.
  int dw = Width() - ClientWidth(), dh = Height() - ClientHeight();
  SetBounds(Left(), Top(), width + dw, height + dh);
}

void Control::SetAlign(Align a) {
  align_ = a;
  // The parent realigns all its children at once.
  if (parent_) parent_->AlignChildren();
}

void Control::AlignChildren() {
  if (!hwnd_) return;
  bool any = false;
  // Nothing moves while no child is aligned, so children placed by hand keep their bounds through
  // a resize.
  for (Control* c : children_) any = any || c->align_ != Align::None;
  if (!any) return;
  // A child counts by its own visibility, not by whether its window is on screen: a form that is
  // hidden (before its first show, or between two shows) lays out its children all the same. A
  // hidden aligned child takes no room from the others; it is placed at its edge as if it were the
  // only one of its alignment shown, so that one of several alternative panels shows in place.
  RECT r;
  GetClientRect(hwnd_, &r);
  // Edges are filled in this order, each aligned child taking its room off the remaining rectangle
  // r. With a 400 by 300 client: a top child 30 high gets 0,0,400,30 and r.top becomes 30; a
  // bottom child 20 high gets 0,280,400,20; a left child 100 wide gets 0,30,100,250; a client
  // child gets 100,30,300,250.
  for (Align pass : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client}) {
    // Where the pass's first child would go; hidden children are placed here.
    const RECT passStart = r;
    for (Control* c : children_) {
      if (c->align_ != pass || !c->hwnd_) continue;
      const bool shown = c->Visible();
      const RECT current = r;
      if (!shown) r = passStart;
      // The child keeps its own height on the top and bottom edges and its own width on the left
      // and right; the other dimension is stretched over the remaining room.
      int w = c->Width(), h = c->Height();
      switch (pass) {
        case Align::Top: c->SetBounds(r.left, r.top, r.right - r.left, h); r.top += h; break;
        case Align::Bottom: c->SetBounds(r.left, r.bottom - h, r.right - r.left, h); r.bottom -= h; break;
        case Align::Left: c->SetBounds(r.left, r.top, w, r.bottom - r.top); r.left += w; break;
        case Align::Right: c->SetBounds(r.right - w, r.top, w, r.bottom - r.top); r.right -= w; break;
        // Every client-aligned child gets the same remaining rectangle, and r is not reduced by
        // it.
        case Align::Client: c->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top); break;
        default: break;
      }
      if (!shown) r = current;
    }
  }
}

// ---- state ----

bool Control::Visible() const { return hwnd_ && (GetWindowLongA(hwnd_, GWL_STYLE) & WS_VISIBLE); }
void Control::SetVisible(bool v) {
  if (!hwnd_ || Visible() == v) return;
  // The focus is tested before hiding, because once hidden the control no longer holds it.
  const bool hadFocus = !v && Focused();
  ShowWindow(hwnd_, v ? SW_SHOWNA : SW_HIDE);
  // Only aligned controls change the layout, since a hidden aligned child takes no room.
  if (align_ != Align::None && parent_) parent_->AlignChildren();
  // The owner form is told even when the control did not hold the focus, with hadFocus false.
  if (!v) FocusLeft(hadFocus);
}
bool Control::Enabled() const { return hwnd_ && IsWindowEnabled(hwnd_); }
void Control::SetEnabled(bool v) {
  if (!hwnd_) return;
  const bool hadFocus = !v && Focused();
  EnableWindow(hwnd_, v);
  if (!v) FocusLeft(hadFocus);
}

void Control::FocusLeft(bool hadFocus) {
  if (!parent_ || !hwnd_) return;  // a form handles its own focus
  // The form gets the window that can no longer hold the focus and whether it held it.
  if (Form* f = OwnerForm()) f->FocusLeaves(hwnd_, hadFocus);
}

std::string Control::Caption() const {
  if (!hwnd_) return "";
  int n = GetWindowTextLengthA(hwnd_);
  // One extra byte takes the terminating null GetWindowTextA writes; the string is then cut to the
  // count actually copied, which is 0 on failure.
  std::string s(size_t(n) + 1, '\0');
  n = GetWindowTextA(hwnd_, &s[0], n + 1);
  s.resize(size_t(std::max(0, n)));
  return s;
}
void Control::SetCaption(const std::string& s) {
  if (hwnd_) SetWindowTextA(hwnd_, s.c_str());
}

// ---- colours and fonts ----

void Control::DefaultColors(Color& back, Color& text) const {
  back = clDefault;  // the parent's colour
  text = clBtnText;
}

COLORREF Control::BackColorRef() const {
  Color c = color_;
  // With no colour of its own a control takes the default of its type; when that is still
  // clDefault or clNone, its parent's colour, up to the button face colour for a control without a
  // parent.
  if (c == clDefault) {
    Color t;
    DefaultColors(c, t);
  }
  if (c == clDefault || c == clNone) return parent_ ? parent_->BackColorRef() : GetSysColor(COLOR_BTNFACE);
  return ToColorRef(c);
}

COLORREF Control::TextColorRef() const {
  Color c = font_.color;
  // The text colour comes from the font; a default one is taken from the type's defaults, and
  // failing that the button text colour.
  if (c == clDefault) {
    Color b;
    DefaultColors(b, c);
  }
  return ToColorRef(c, GetSysColor(COLOR_BTNTEXT));
}

void Control::SetColor(Color c) {
  color_ = c;
  Invalidate();
  // Children are repainted too, since those without a colour of their own inherit this one.
  for (Control* child : children_) child->Invalidate();
}

void Control::SetFontColor(Color c) {
  font_.color = c;
  Invalidate();
}

HBRUSH Control::CtlColor(HDC dc) {
  COLORREF back = BackColorRef();
  SetTextColor(dc, TextColorRef());
  SetBkColor(dc, back);
  // One brush is kept per control and replaced only when the background colour changes, so
  // repeated colour messages do not create a brush each time; the old one is deleted first.
  if (!brush_ || brushColor_ != back) {
    if (brush_) DeleteObject(brush_);
    brush_ = CreateSolidBrush(back);
    brushColor_ = back;
  }
  return brush_;
}

Font Control::GetFont() const {
  // Without a font of its own a control reports its parent's font, or a default Font at the top,
  // with its own colour kept.
  if (ownFont_) return font_;
  Font f = parent_ ? parent_->GetFont() : Font{};
  f.color = font_.color;
  return f;
}

HFONT Control::FontHandle() const {
  // An inherited handle belongs to the ancestor that made it, so a child never frees a font it did
  // not create.
  if (ownFont_ && hfont_) return hfont_;
  if (parent_) return parent_->FontHandle();
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void Control::SetFont(const Font& f) {
  font_ = f;
  ownFont_ = true;
  LOGFONTA lf{};
  // Starting from the stock GUI font keeps its character set and other fields for anything the
  // Font does not set.
  GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  // A negative height asks for the character height without internal leading. Points are converted
  // with the screen's dots per inch: 9 points give -12 pixels at 96 and -15 at 120; the 96-based
  // value here is replaced just below unless height is given in pixels.
  lf.lfHeight = f.height ? -f.height : -MulDiv(f.size, 96, 72);
  {
    HDC dc = GetDC(nullptr);
    if (!f.height) lf.lfHeight = -MulDiv(f.size, GetDeviceCaps(dc, LOGPIXELSY), 72);
    ReleaseDC(nullptr, dc);
  }
  lf.lfWidth = 0;
  lf.lfWeight = f.bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = f.italic;
  lf.lfUnderline = f.underline;
  lf.lfStrikeOut = f.strikeOut;
  // An empty name keeps the stock font's face; a longer name is cut to LF_FACESIZE characters,
  // terminator included.
  if (!f.name.empty()) lstrcpynA(lf.lfFaceName, f.name.c_str(), LF_FACESIZE);
  HFONT old = hfont_;
  hfont_ = CreateFontIndirectA(&lf);
  ApplyFont();
  // The old font is freed only after the window and all inheriting children have switched to the
  // new one, so none of them is left holding a deleted handle.
  if (old) DeleteObject(old);
}

SIZE Control::TextExtent(const std::string& text) const {
  SIZE s{0, 0};
  HDC dc = GetDC(hwnd_);
  {
    // The font is selected into the device context only for the measurement and put back before
    // the context is released.
    ScopedSelect font(dc, FontHandle());
    GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &s);
  }
  ReleaseDC(hwnd_, dc);
  return s;
}

void Control::ApplyFont() {
  // TRUE makes the window redraw with the new font.
  if (hwnd_) SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), TRUE);
  FontChanged();
  Invalidate();
}

void Control::FontChanged() {
  // The change goes down the tree: each child without its own font takes the new inherited handle
  // and passes it on to its children; those with their own font keep it.
  for (Control* c : children_) {
    if (!c->ownFont_) c->ApplyFont();
  }
}

// ---- hints, focus, order ----

void Control::SetHint(const std::string& s) {
  Form* f = OwnerForm();
  // Without a window or owner form, or for a form itself, the text is only stored; RecreateWindow
  // registers a stored hint once the control has a window again.
  if (!hwnd_ || !f || f == this) {
    hint_ = s;
    return;
  }
  HWND tip = f->ToolTip();
  TOOLINFOA ti{};
  ti.cbSize = TTTOOLINFOA_V1_SIZE;
  // The tool is the control's own window, identified by its handle, and TTF_SUBCLASS lets the
  // tooltip watch that window's mouse messages itself.
  ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  ti.hwnd = f->hwnd();
  ti.uId = reinterpret_cast<UINT_PTR>(hwnd_);
  ti.lpszText = const_cast<char*>(s.c_str());
  // The initial delay of the form's shared tooltip is set again from the application's hint pause
  // on every call.
  SendMessageA(tip, TTM_SETDELAYTIME, TTDT_INITIAL, Application::HintPause());
  // The old and new text decide the message: empty to non-empty adds the tool, non-empty to empty
  // removes it, a change of text updates it, and empty to empty sends nothing.
  if (hint_.empty() && !s.empty()) SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
  else if (!hint_.empty() && s.empty()) SendMessageA(tip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
  else if (!s.empty()) SendMessageA(tip, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&ti));
  hint_ = s;
}

bool Control::TabStop() const { return hwnd_ && (GetWindowLongA(hwnd_, GWL_STYLE) & WS_TABSTOP); }
void Control::SetTabStop(bool on) {
  if (!hwnd_) return;
  LONG st = GetWindowLongA(hwnd_, GWL_STYLE);
  // Only the WS_TABSTOP bit changes; every other style bit is written back as read.
  SetWindowLongA(hwnd_, GWL_STYLE, on ? (st | WS_TABSTOP) : (st & ~WS_TABSTOP));
}

int Control::TabOrder() const {
  if (!hwnd_ || !GetParent(hwnd_)) return 0;
  int i = 0;
  // The index is the number of siblings before this window in the z-order, the order tab
  // navigation follows; the first child gives 0.
  for (HWND h = GetWindow(hwnd_, GW_HWNDPREV); h; h = GetWindow(h, GW_HWNDPREV)) ++i;
  return i;
}

void Control::SetTabOrder(int index) {
  if (!hwnd_ || !GetParent(hwnd_)) return;
  HWND first = GetWindow(hwnd_, GW_HWNDFIRST);
  HWND after = HWND_TOP;
  int i = 0;
  // Siblings are counted without this window. With siblings A, B, C and this window D, index 1
  // passes A, sets after to A, and D moves between A and B; index 0 keeps HWND_TOP, and an index
  // past the end puts the window last.
  for (HWND h = first; h && i < index; h = GetWindow(h, GW_HWNDNEXT)) {
    if (h == hwnd_) continue;
    after = h;
    ++i;
  }
  SetWindowPos(hwnd_, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Control::SetFocus() {
  if (hwnd_) ::SetFocus(hwnd_);
}
bool Control::Focused() const {
  HWND f = GetFocus();
  // Also true when a window inside this control, such as the edit part of a combo box, has the
  // focus.
  return hwnd_ && f && (f == hwnd_ || IsChild(hwnd_, f));
}
bool Control::CanFocus() const {
  // Every window from this one up to its top-level window must be visible and enabled; the walk
  // stops at the first window without WS_CHILD.
  for (HWND h = hwnd_; h; h = GetParent(h)) {
    if (!IsWindowVisible(h) || !IsWindowEnabled(h)) return false;
    if (!(GetWindowLongA(h, GWL_STYLE) & WS_CHILD)) break;
  }
  return hwnd_ != nullptr;
}

void Control::Invalidate() {
  if (!hwnd_) return;
  // TRUE erases the background before the next paint.
  InvalidateRect(hwnd_, nullptr, TRUE);
  // Children clipped out of this window's painting that show it behind them are redrawn with it.
  for (Control* c : children_)
    if (c->hwnd_ && c->ShowsParent()) InvalidateRect(c->hwnd_, nullptr, FALSE);
}

void Control::PaintBackgroundInto(HDC dc, const RECT& area) {
  if (!hwnd_) return;
  // area is a rectangle in this control's client coordinates; only the area's size is filled in
  // the device context.
  const RECT all{0, 0, area.right - area.left, area.bottom - area.top};
  FillSolid(dc, all, BackColorRef());
  POINT old{};
  // Moving the viewport origin by minus the area's corner makes this control's point area.left,
  // area.top land at the context's 0,0: an area starting at 50,20 shows what the control has at
  // 50,20 in the context's top-left corner.
  OffsetViewportOrgEx(dc, -area.left, -area.top, &old);
  SendMessageA(hwnd_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  SetViewportOrgEx(dc, old.x, old.y, nullptr);
}
void Control::Refresh() {
  // Unlike Invalidate this paints at once, children included.
  if (hwnd_) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}
void Control::BringToFront() {
  if (hwnd_) SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
void Control::SendToBack() {
  if (hwnd_) SetWindowPos(hwnd_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// ---- windowless children ----

void Control::AddGraphic(GraphicControl* g) { graphics_.push_back(g); }
void Control::RemoveGraphic(GraphicControl* g) {
  graphics_.erase(std::remove(graphics_.begin(), graphics_.end(), g), graphics_.end());
}
void Control::PaintGraphics(HDC dc) {
  // Graphic controls are painted in the order they were added, so later ones cover earlier ones;
  // hidden ones are skipped.
  for (GraphicControl* g : graphics_) {
    if (g->Visible()) g->Paint(dc);
  }
}

// The parent must outlive this object: it registers with the parent here, and the destructor uses
// the parent again.
GraphicControl::GraphicControl(Control& parent) : parent_(&parent) { parent.AddGraphic(this); }
GraphicControl::~GraphicControl() {
  parent_->RemoveGraphic(this);
  // The parent is repainted so the area the graphic covered is drawn without it.
  parent_->Invalidate();
}
void GraphicControl::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  Invalidate();
}
// A windowless control has no area of its own to repaint, so the whole parent is invalidated.
void GraphicControl::Invalidate() { parent_->Invalidate(); }

}  // namespace tk
