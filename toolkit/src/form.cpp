// Form: top-level windows, showing and hiding, closing, modal loops and form-level keys.
#include <windows.h>
#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <stdexcept>

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/held_windows.h"
#include "toolkit/menu.h"

namespace tk {

using detail::Link;
using detail::Unlink;

namespace {

DWORD StyleFor(BorderStyle b, int icons) {
  DWORD s = WS_CLIPCHILDREN;
  DWORD sys = (icons & biSystemMenu) ? WS_SYSMENU : 0;
  DWORD minmax = ((icons & biMinimize) ? WS_MINIMIZEBOX : 0) | ((icons & biMaximize) ? WS_MAXIMIZEBOX : 0);
  switch (b) {
    case BorderStyle::Sizeable: return s | WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | sys | (sys ? minmax : 0);
    case BorderStyle::Single: return s | WS_OVERLAPPED | WS_CAPTION | sys | (sys ? minmax : 0);
    case BorderStyle::Dialog: return s | WS_POPUP | WS_CAPTION | sys;
    case BorderStyle::ToolWindow: return s | WS_OVERLAPPED | WS_CAPTION | sys;
    case BorderStyle::SizeToolWin: return s | WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | sys;
    case BorderStyle::None: return s | WS_POPUP;
  }
  return s;
}

DWORD ExStyleFor(BorderStyle b, bool taskbar) {
  DWORD ex = WS_EX_CONTROLPARENT;
  if (b == BorderStyle::Dialog) ex |= WS_EX_DLGMODALFRAME;
  if (b == BorderStyle::ToolWindow || b == BorderStyle::SizeToolWin || !taskbar) ex |= WS_EX_TOOLWINDOW;
  return ex;
}

}  // namespace

Form::Form() {
  Application::Initialize();
  color_ = clDefault;
  HWND h = CreateWindowExA(ExStyleFor(borderStyle_, showInTaskbar_), "tkForm", "", StyleFor(borderStyle_, borderIcons_),
                           CW_USEDEFAULT, CW_USEDEFAULT, 320, 240, nullptr, nullptr, Application::Instance(), this);
  if (!h) throw std::runtime_error("Cannot create a form window");
  Application::FormCreated(this);
}

Form::~Form() {
  ending_ = true;
  LostWindows().erase(std::remove(LostWindows().begin(), LostWindows().end(), this), LostWindows().end());
  if (hwnd_) {
    HWND h = hwnd_;
    hwnd_ = nullptr;
    Unlink(h, this);
    DestroyWindow(h);
  }
  Application::FormDestroyed(this);
}

std::vector<Form*>& Form::LostWindows() {
  static std::vector<Form*> forms;
  return forms;
}

void CALLBACK Form::LetGoOfLostWindows(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  std::vector<Form*> forms;
  forms.swap(LostWindows());
  for (Form* f : forms) {
    if (!f->hwnd_ || IsWindow(f->hwnd_)) continue;
    Unlink(f->hwnd_, f);
    f->hwnd_ = nullptr;
    f->visible_ = false;
    Application::FormDestroyed(f);
  }
}

LRESULT CALLBACK Form::FormProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* f = static_cast<Form*>(reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams);
    Link(h, f);
    f->hwnd_ = h;
  }
  auto* f = dynamic_cast<Form*>(Control::FromHandle(h));
  if (!f) return DefWindowProcA(h, msg, wp, lp);
  if (msg == WM_NCDESTROY && !f->ending_) {
    // Not the end the form started: another program may post or send this to a live window, and
    // the form handles it as any message. Only a window that is really gone (its parent went with
    // it) is let go, once its destruction is over.
    LostWindows().push_back(f);
    SetTimer(nullptr, 0, 0, &LetGoOfLostWindows);
  } else if (msg == WM_NCDESTROY) {
    Unlink(h, f);
    f->hwnd_ = nullptr;
    f->visible_ = false;
    Application::FormDestroyed(f);
    return DefWindowProcA(h, msg, wp, lp);
  }
  if (f->OnMessage) {
    LRESULT result = 0;
    bool stop = false;
    Application::Guard([&] { stop = f->OnMessage(msg, wp, lp, result); });
    if (stop) return result;
  }
  return f->HandleMessage(msg, wp, lp);
}

void Form::DefaultColors(Color& back, Color& text) const {
  back = clBtnFace;
  text = clWindowText;
}

// ---- life ----

void Form::Create() {
  if (created_ || !hwnd_) return;
  created_ = true;
  Application::Guard([&] { FormCreate(); });
  AlignChildren();
  Application::Guard([&] { FormResize(); });
}

void Form::Destroy() {
  if (!hwnd_) return;
  if (created_) Application::Guard([&] { FormDestroy(); });
  visible_ = false;
  ending_ = true;
  if (hwnd_) DestroyWindow(hwnd_);
}

bool Form::Visible() const { return hwnd_ && visible_; }

void Form::SetVisible(bool v) {
  if (!hwnd_) return;
  if (v) {
    if (!created_) Create();
    if (visible_) {
      SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      return;
    }
    visible_ = true;
    Application::Guard([&] { FormShow(); });
    if (!hwnd_ || !visible_) return;  // the show handler hid or destroyed the form
    if (!IsWindowEnabled(hwnd_)) {
      // Held by a modal window or a message box that is open: shown behind it, without taking
      // the activation or the focus from it. The focus goes to the control the form names when
      // the form is next active.
      HWND front = GetActiveWindow();
      ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
      if (front && front != hwnd_)
        SetWindowPos(hwnd_, front, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      if (!lastFocus_ || !Reachable(lastFocus_)) lastFocus_ = NextReachable(nullptr);
      return;
    }
    ShowWindow(hwnd_, SW_SHOW);
    if (topMost_) SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    HWND focus = GetFocus();
    if (GetActiveWindow() == hwnd_) {
      RestoreFocus();
    } else if (!focus || GetAncestor(focus, GA_ROOT) != hwnd_) {
      HWND first = NextReachable(nullptr);
      ::SetFocus(first ? first : hwnd_);
    }
  } else {
    if (!visible_) return;
    visible_ = false;
    RememberFocus();
    // The hide handler runs while the form is still on screen: a form it shows takes the
    // activation from this one directly, never by way of no window or another program's window
    // (which would leave it shown but inactive). A handler that shows this form again keeps it.
    Application::Guard([&] { FormHide(); });
    if (hwnd_ && !visible_) ShowWindow(hwnd_, SW_HIDE);
  }
}

bool Form::CloseQueryAndClose(CloseAction& action) {
  bool can = true;
  try {
    FormCloseQuery(can);
  } catch (...) {
    Application::HandleException(std::current_exception());
    return false;
  }
  if (!can) return false;
  try {
    FormClose(action);
  } catch (...) {
    Application::HandleException(std::current_exception());
    return false;
  }
  return action != CloseAction::None;
}

bool Form::Close() {
  if (!hwnd_) return false;
  if (modal_) {
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    return true;
  }
  CloseAction a = closeAction_;
  if (!CloseQueryAndClose(a)) return false;
  if (Application::MainForm() == this) {
    Application::Terminate();
    return true;
  }
  switch (a) {
    case CloseAction::Hide: Hide(); break;
    case CloseAction::Minimize: SetWindowState(WindowState::Minimized); break;
    case CloseAction::Free: Destroy(); break;
    case CloseAction::None: break;
  }
  return true;
}

int Form::ShowModal() {
  if (!hwnd_) throw std::logic_error("Cannot show a destroyed form");
  if (visible_ || modal_) throw std::logic_error("Cannot make a visible window modal");
  if (!created_) Create();
  modalResult_ = mrNone;
  modal_ = true;
  Application::EnterModal(this);
  bool destroyAfter = false;
  {
    HeldWindows held(HeldWindows::kModalForm, hwnd_);
    EnableWindow(hwnd_, TRUE);
    Show();
    for (;;) {
      if (!hwnd_) {
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        break;
      }
      if (modalResult_ != mrNone) {
        CloseAction a = CloseAction::Hide;
        if (CloseQueryAndClose(a)) {
          destroyAfter = a == CloseAction::Free;
          break;
        }
        modalResult_ = mrNone;
      }
      if (!visible_) {
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        break;
      }
      if (Application::Terminated() || !Application::HandleOneMessage()) {
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        break;
      }
    }
    // The others take input again before the form hides, so that the system hands the activation
    // to one of them; the window that had it gets it back at the end of the hold.
    held.Release();
    if (hwnd_) Hide();
    modal_ = false;
    Application::LeaveModal(this);
  }
  if (destroyAfter) Destroy();
  return modalResult_;
}

// ---- look ----

void Form::ApplyStyle() {
  if (!hwnd_) return;
  LONG keep = GetWindowLongA(hwnd_, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE);
  SetWindowLongA(hwnd_, GWL_STYLE, LONG(StyleFor(borderStyle_, borderIcons_)) | keep);
  LONG exKeep = GetWindowLongA(hwnd_, GWL_EXSTYLE) & WS_EX_TOPMOST;
  SetWindowLongA(hwnd_, GWL_EXSTYLE, LONG(ExStyleFor(borderStyle_, showInTaskbar_)) | exKeep);
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void Form::SetBorderStyle(BorderStyle s) {
  borderStyle_ = s;
  ApplyStyle();
}
void Form::SetBorderIcons(int bits) {
  borderIcons_ = bits;
  ApplyStyle();
}
void Form::SetShowInTaskbar(bool on) {
  showInTaskbar_ = on;
  ApplyStyle();
}
void Form::SetTopMost(bool on) {
  topMost_ = on;
  if (hwnd_) SetWindowPos(hwnd_, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Form::SetDialogFrame(int clientWidth, int clientHeight, bool systemMenu) {
  borderStyle_ = BorderStyle::Dialog;
  borderIcons_ = systemMenu ? biSystemMenu : 0;
  showInTaskbar_ = false;
  ApplyStyle();
  SetClientSize(clientWidth, clientHeight);
}

void Form::SetIcon(HICON icon) {
  if (!icon || !hwnd_) return;
  SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageA(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

WindowState Form::GetWindowState() const {
  if (!hwnd_) return WindowState::Normal;
  if (IsIconic(hwnd_)) return WindowState::Minimized;
  if (IsZoomed(hwnd_)) return WindowState::Maximized;
  return WindowState::Normal;
}

void Form::SetWindowState(WindowState s) {
  if (!hwnd_) return;
  if (visible_) {
    ShowWindow(hwnd_, s == WindowState::Minimized ? SW_MINIMIZE : s == WindowState::Maximized ? SW_MAXIMIZE : SW_SHOWNORMAL);
    if (s == WindowState::Normal && (IsZoomed(hwnd_) || IsIconic(hwnd_))) ShowWindow(hwnd_, SW_RESTORE);
    return;
  }
  // Hidden: change the placement without showing the window.
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  GetWindowPlacement(hwnd_, &wp);
  wp.showCmd = SW_HIDE;
  SetWindowPlacement(hwnd_, &wp);
  LONG st = GetWindowLongA(hwnd_, GWL_STYLE) & ~(WS_MINIMIZE | WS_MAXIMIZE);
  if (s == WindowState::Minimized) st |= WS_MINIMIZE;
  if (s == WindowState::Maximized) st |= WS_MAXIMIZE;
  SetWindowLongA(hwnd_, GWL_STYLE, st);
  if (s == WindowState::Maximized) {
    RECT wa;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &wa, 0);
    SetWindowPos(hwnd_, nullptr, wa.left, wa.top, wa.right - wa.left, wa.bottom - wa.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void Form::CenterOnScreen() {
  SetBounds((Screen::WidthPixels() - Width()) / 2, (Screen::HeightPixels() - Height()) / 2, Width(), Height());
}

HWND Form::ToolTip() {
  if (!tooltip_ && hwnd_) {
    tooltip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0,
                               hwnd_, nullptr, Application::Instance(), nullptr);
    SendMessageA(tooltip_, TTM_SETMAXTIPWIDTH, 0, 400);
    SendMessageA(tooltip_, TTM_ACTIVATE, showHint_, 0);
  }
  return tooltip_;
}

void Form::SetShowHint(bool on) {
  showHint_ = on;
  if (tooltip_) SendMessageA(tooltip_, TTM_ACTIVATE, on, 0);
}

void Form::SetMenu(MainMenu* menu) {
  menu_ = menu;
  if (hwnd_) {
    ::SetMenu(hwnd_, menu ? menu->Handle() : nullptr);
    DrawMenuBar(hwnd_);
  }
}

void Form::AddPopup(PopupMenu* p) { popups_.push_back(p); }
void Form::RemovePopup(PopupMenu* p) { popups_.erase(std::remove(popups_.begin(), popups_.end(), p), popups_.end()); }

void Form::RegisterDefault(Button* b, bool on) {
  if (on) {
    defaultButton_ = b;
  } else {
    if (defaultButton_ == b) defaultButton_ = nullptr;
    if (shownDefault_ == b) shownDefault_ = nullptr;
    enterButtons_.erase(std::remove_if(enterButtons_.begin(), enterButtons_.end(),
                                       [b](const std::pair<HWND, Button*>& e) { return e.second == b; }),
                        enterButtons_.end());
  }
  if (hwnd_ && on) ShowDefaultFor(GetFocus());
}

void Form::SetEnterButton(Control& control, Button& button) {
  for (auto& e : enterButtons_)
    if (e.first == control.hwnd()) {
      e.second = &button;
      return;
    }
  enterButtons_.emplace_back(control.hwnd(), &button);
}

Button* Form::EnterButtonFor(HWND h) const {
  for (; h && hwnd_ && h != hwnd_ && IsChild(hwnd_, h); h = GetParent(h))
    for (const auto& e : enterButtons_)
      if (e.first == h) return e.second;
  return defaultButton_;
}

void Form::ShowDefaultFor(HWND focus) {
  if (!hwnd_) return;
  Button* want = nullptr;
  if (focus && IsChild(hwnd_, focus)) want = dynamic_cast<Button*>(FromHandle(focus));
  if (!want) want = EnterButtonFor(focus);
  if (want == shownDefault_) return;
  if (shownDefault_) shownDefault_->ShowAsDefault(false);
  if (defaultButton_ && defaultButton_ != want) defaultButton_->ShowAsDefault(false);
  shownDefault_ = want;
  if (want) want->ShowAsDefault(true);
}
void Form::RegisterCancel(Button* b, bool on) {
  if (on) cancelButton_ = b;
  else if (cancelButton_ == b) cancelButton_ = nullptr;
}

Control* Form::ActiveControl() const {
  HWND f = GetFocus();
  if (f && hwnd_ && IsChild(hwnd_, f)) {
    for (HWND h = f; h && h != hwnd_; h = GetParent(h)) {
      if (Control* c = FromHandle(h)) return c;
    }
  }
  return FromHandle(lastFocus_);
}

void Form::SetActiveControl(Control* c) {
  if (!c || !c->hwnd() || !hwnd_ || !IsChild(hwnd_, c->hwnd())) return;
  lastFocus_ = c->hwnd();
  if (visible_ && GetActiveWindow() == hwnd_ && Reachable(lastFocus_)) ::SetFocus(lastFocus_);
}

bool Form::Reachable(HWND h) const {
  if (!hwnd_ || !h || h == hwnd_ || !IsChild(hwnd_, h)) return false;
  for (HWND w = h; w && w != hwnd_; w = GetParent(w)) {
    const LONG st = GetWindowLongA(w, GWL_STYLE);
    if (!(st & WS_VISIBLE) || (st & WS_DISABLED)) return false;
  }
  return true;
}

namespace {
// Every window below parent in tab order: each window, then the windows inside it.
void CollectInTabOrder(HWND parent, std::vector<HWND>& order) {
  for (HWND h = GetWindow(parent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
    order.push_back(h);
    CollectInTabOrder(h, order);
  }
}
}  // namespace

HWND Form::NextReachable(HWND from, bool backward) const {
  if (!hwnd_) return nullptr;
  std::vector<HWND> order;
  CollectInTabOrder(hwnd_, order);
  if (backward) std::reverse(order.begin(), order.end());
  const size_t n = order.size();
  const auto at = std::find(order.begin(), order.end(), from);
  const size_t start = at == order.end() ? 0 : size_t(at - order.begin()) + 1;
  for (size_t k = 0; k < n; ++k) {
    HWND h = order[(start + k) % n];
    if (h != from && (GetWindowLongA(h, GWL_STYLE) & WS_TABSTOP) && Reachable(h)) return h;
  }
  return nullptr;
}

void Form::FocusLeaves(HWND from, bool hadFocus) {
  if (!hwnd_ || !from) return;
  const bool remembered = lastFocus_ && (lastFocus_ == from || IsChild(from, lastFocus_));
  if (!hadFocus && !remembered) return;
  HWND next = NextReachable(from);
  if (remembered) lastFocus_ = next;
  if (hadFocus && IsWindowVisible(hwnd_) && GetActiveWindow() == hwnd_) ::SetFocus(next ? next : hwnd_);
}

void Form::RememberFocus() {
  HWND focus = GetFocus();
  if (focus && hwnd_ && IsChild(hwnd_, focus)) lastFocus_ = focus;
}

void Form::RestoreFocus() {
  HWND want = lastFocus_;
  if (want && (!IsWindow(want) || !IsChild(hwnd_, want))) want = nullptr;
  // A control hidden or disabled since it had the focus passes it on in tab order.
  if (want && !Reachable(want)) want = NextReachable(want);
  HWND focus = GetFocus();
  if (want) {
    if (focus != want) ::SetFocus(want);
    return;
  }
  if (focus && focus != hwnd_ && IsChild(hwnd_, focus)) {
    if (!Reachable(focus)) {
      HWND next = NextReachable(focus);
      ::SetFocus(next ? next : hwnd_);
    }
    return;
  }
  // Nothing to go back to (the form opens, or had the focus itself): the first control in tab
  // order, as a dialog opens; the form itself when it has none.
  if (!focus || focus == hwnd_ || GetAncestor(focus, GA_ROOT) != hwnd_) {
    HWND first = NextReachable(nullptr);
    if (focus != (first ? first : hwnd_)) ::SetFocus(first ? first : hwnd_);
  }
}

void Form::PostUserMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd_) PostMessageA(hwnd_, msg, wParam, lParam);
}

// ---- kept drawing ----

void Form::ResizeBackBuffer() {
  if (back_.Empty()) return;
  int w = std::max(ClientWidth(), back_.Width()), h = std::max(ClientHeight(), back_.Height());
  if (w == back_.Width() && h == back_.Height()) return;
  // The buffer only grows: what was drawn stays, the new part takes the form's colour.
  back_.Resize(w, h, BackColorRef());
}

void Form::SetAutoRedraw(bool on) {
  if (on == !back_.Empty()) return;
  if (on) {
    back_ = MemorySurface(ClientWidth(), ClientHeight());
    Cls();
  } else {
    back_.Reset();
    Invalidate();
  }
}

HDC Form::DrawDC() {
  if (back_.Empty()) SetAutoRedraw(true);
  return back_.dc();
}

void Form::Cls() {
  back_.Fill(BackColorRef());
  Invalidate();
}

// ---- keys ----

char AccessKeyOf(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    char key = caption[i + 1];
    CharUpperBuffA(&key, 1);
    return key;
  }
  return 0;
}

namespace {
char MnemonicOf(const std::string& caption) { return AccessKeyOf(caption); }

// What Alt and a letter reaches: a button, check box or radio button, or a tab of a tab strip.
struct MnemonicHit {
  Control* control = nullptr;
  int tab = -1;   // the tab of a TabControl
};

// The first control of the tree, in creation order, that the user can reach (shown and enabled
// with all its containers) and whose caption marks key: a button, check box or radio button, or a
// tab of a tab strip (a strip's tabs come before the controls on its pages).
MnemonicHit MnemonicTarget(const Control& parent, char key) {
  for (Control* c : parent.Children()) {
    if (!c->hwnd() || !IsWindowVisible(c->hwnd()) || !IsWindowEnabled(c->hwnd())) continue;
    if ((dynamic_cast<Button*>(c) || dynamic_cast<CheckBox*>(c)) && MnemonicOf(c->Caption()) == key) return {c, -1};
    if (auto* strip = dynamic_cast<TabControl*>(c)) {
      for (int i = 0, n = strip->TabCount(); i < n; ++i)
        if (MnemonicOf(strip->PageCaption(i)) == key) return {c, i};
    }
    MnemonicHit inner = MnemonicTarget(*c, key);
    if (inner.control) return inner;
  }
  return {};
}

// The tab strips of the tree that the user can reach, in creation order.
void ReachableStrips(const Control& parent, std::vector<TabControl*>& strips) {
  for (Control* c : parent.Children()) {
    if (!c->hwnd() || !IsWindowVisible(c->hwnd()) || !IsWindowEnabled(c->hwnd())) continue;
    if (auto* strip = dynamic_cast<TabControl*>(c)) strips.push_back(strip);
    ReachableStrips(*c, strips);
  }
}
}  // namespace

bool Form::HandleMnemonic(char ch) {
  const char key = MnemonicOf(std::string("&") + ch);
  if (!key || key == ' ') return false;
  const MnemonicHit hit = MnemonicTarget(*this, key);
  Control* target = hit.control;
  if (!target) return false;
  if (auto* strip = dynamic_cast<TabControl*>(target)) {
    strip->ChooseTab(hit.tab);
  } else if (auto* b = dynamic_cast<Button*>(target)) {
    b->Click();
  } else if (auto* r = dynamic_cast<RadioButton*>(target)) {
    // A radio button or check box takes the focus and is chosen or turned over, as Space would.
    r->SetFocus();
    r->SetChecked(true);
  } else if (auto* c = dynamic_cast<CheckBox*>(target)) {
    c->SetFocus();
    c->SetChecked(!c->Checked());
  }
  return true;
}

bool Form::CyclePage(bool backward) {
  std::vector<TabControl*> strips;
  ReachableStrips(*this, strips);
  if (strips.empty()) return false;
  // The strip that holds the focus (on itself or on one of its pages), else the first one.
  TabControl* strip = strips.front();
  for (TabControl* s : strips)
    if (s->Focused()) strip = s;
  const int n = strip->TabCount();
  if (n < 1) return false;
  const int at = std::max(0, strip->PageIndex());
  strip->ChooseTab(backward ? (at + n - 1) % n : (at + 1) % n);
  return true;
}

bool Form::HandleShortcut(int vk, int shift) {
  MenuItem* item = nullptr;
  if (menu_) item = menu_->FindShortcut(vk, shift);
  for (size_t i = 0; !item && i < popups_.size(); ++i) item = popups_[i]->FindShortcut(vk, shift);
  Form* main = Application::MainForm();
  if (!item && !modal_ && main && main != this && main->hwnd_ && main->menu_ && IsWindowEnabled(main->hwnd_))
    item = main->menu_->FindShortcut(vk, shift);
  if (!item) return false;
  item->Click();
  return true;
}

bool Form::PreviewKey(MSG& msg) {
  if (!created_) return false;
  HWND focus = msg.hwnd;
  Control* fc = FromHandle(focus);
  if (!fc && focus) fc = FromHandle(GetParent(focus));  // the edit inside a combo box
  if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
    int vk = int(msg.wParam);
    int shift = Application::KeyShiftState() | (msg.message == WM_SYSKEYDOWN ? ssAlt : 0);
    if (vk == VK_F1 && shift == 0 && helpContext_ > 0 && Application::ShowHelp(helpContext_)) return true;
    // Shift+F10 (a system key, as F10 is) and the Menu key: the context menu at the focus.
    const int held = Application::KeyShiftState();
    if ((vk == VK_F10 && held == ssShift) || (vk == VK_APPS && held == 0)) {
      OpenContextMenu(focus);
      return true;
    }
    if (vk != VK_SHIFT && vk != VK_CONTROL && vk != VK_MENU && HandleShortcut(vk, shift)) return true;
    if (msg.message == WM_KEYDOWN && focus != hwnd_ && IsChild(hwnd_, focus) && !Reachable(focus)) {
      // A key meant for a control the user can no longer see or use is dropped; the focus moves on.
      FocusLeaves(focus, GetFocus() == focus);
      return true;
    }
    auto* combo = dynamic_cast<ComboBox*>(fc);
    bool dropped = combo && combo->DroppedDown();
    if (vk == VK_TAB && (shift & ssCtrl) && !(shift & ssAlt) && CyclePage((shift & ssShift) != 0)) return true;
    if (vk == VK_TAB && !(shift & (ssCtrl | ssAlt))) {
      // From the tab stop that holds the focus (a combo box for the edit inside it).
      HWND from = focus == hwnd_ ? nullptr : focus;
      for (HWND h = from; h && h != hwnd_ && IsChild(hwnd_, h); h = GetParent(h))
        if (GetWindowLongA(h, GWL_STYLE) & WS_TABSTOP) {
          from = h;
          break;
        }
      HWND next = NextReachable(from, (shift & ssShift) != 0);
      if (next) {
        ::SetFocus(next);
        // A one-line edit reached by Tab has its whole text selected, as in a dialog box, so that
        // what the user types replaces it (a memo keeps its caret: one key would erase its lines).
        if ((SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) &&
            !(GetWindowLongA(next, GWL_STYLE) & ES_MULTILINE))
          SendMessageA(next, EM_SETSEL, 0, -1);
      }
      return true;
    }
    if (vk == VK_RETURN && !dropped && !(shift & (ssCtrl | ssAlt))) {
      if (auto* b = dynamic_cast<Button*>(fc)) {
        b->Click();
        return true;
      }
      Button* target = EnterButtonFor(focus);
      if (!(fc && fc->WantsReturn()) && target && target->CanFocus()) {
        target->Click();
        return true;
      }
    }
    if (vk == VK_ESCAPE && !dropped && shift == 0 && cancelButton_ && cancelButton_->CanFocus()) {
      cancelButton_->Click();
      return true;
    }
    if (keyPreview_ && msg.hwnd != hwnd_) {
      int key = vk;
      Application::Guard([&] { FormKeyDown(key, shift); });
      if (key == 0) return true;
      msg.wParam = WPARAM(key);
    }
  } else if (msg.message == WM_KEYUP && msg.wParam == VK_APPS) {
    // Its menu opened at the key down; the system would open one again at the release.
    return true;
  } else if (msg.message == WM_SYSCHAR) {
    // Alt and a letter: the control whose caption marks it, before the menu bar's own items.
    if (HandleMnemonic(char(msg.wParam))) return true;
  } else if ((msg.message == WM_CHAR || msg.message == WM_KEYUP) && focus != hwnd_ && IsChild(hwnd_, focus) &&
             !Reachable(focus)) {
    // Typed characters and key releases never reach a control the user cannot see or use.
    FocusLeaves(focus, GetFocus() == focus);
    return true;
  } else if (msg.message == WM_KEYUP) {
    if (keyPreview_ && msg.hwnd != hwnd_) {
      int key = int(msg.wParam);
      int shift = Application::KeyShiftState();
      Application::Guard([&] { FormKeyUp(key, shift); });
      if (key == 0) return true;
      msg.wParam = WPARAM(key);
    }
  } else if (msg.message == WM_CHAR) {
    if (keyPreview_ && msg.hwnd != hwnd_) {
      char k = char(msg.wParam);
      Application::Guard([&] { FormKeyPress(k); });
      if (k == 0) return true;
      msg.wParam = WPARAM(static_cast<unsigned char>(k));
    }
  }
  return false;
}

void Form::OpenContextMenu(HWND at) {
  if (!at || (at != hwnd_ && !IsChild(hwnd_, at))) at = hwnd_;
  // The menu the right button opens on the focus, else on the nearest container around it, else
  // the form's first context menu.
  PopupMenu* menu = nullptr;
  for (HWND h = at; h && !menu; h = h == hwnd_ ? nullptr : GetParent(h))
    if (Control* c = FromHandle(h)) menu = c->GetPopupMenu();
  if (!menu && !popups_.empty()) menu = popups_.front();
  RECT r;
  if (at == hwnd_) {
    GetClientRect(hwnd_, &r);
    MapWindowPoints(hwnd_, nullptr, reinterpret_cast<POINT*>(&r), 2);
  } else {
    GetWindowRect(at, &r);
  }
  if (menu) {
    // At the middle of the focus, as a right click there would.
    menu->Popup((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    return;
  }
  // A form without menus of its own: the control's own menu (an edit's), as the system gives it.
  SendMessageA(at, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(at), LPARAM(-1));
}

// ---- messages ----

LRESULT Form::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
  switch (msg) {
    case WM_NCDESTROY:
      return 0;  // one the form did not start: the window's own data stays (see FormProc)
    case WM_CLOSE:
      Application::Guard([&] { Close(); });
      return 0;
    case WM_COMMAND:
      if (lp == 0) {
        if (MenuItem* item = MenuItem::FromCommand(LOWORD(wp))) {
          // A disabled window takes no commands: not from its menu, its shortcuts, nor one posted
          // to it while a modal window or a message box holds the program.
          if (item->Enabled() && item->OnClick && IsWindowEnabled(hwnd_)) Application::Guard([&] { item->OnClick(); });
          return 0;
        }
      }
      break;
    case WM_SIZE:
      AlignChildren();
      ResizeBackBuffer();
      if (created_) Application::Guard([&] { FormResize(); });
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wp) != WA_INACTIVE) {
        RestoreFocus();
        if (created_) Application::Guard([&] { FormActivate(); });
      } else {
        RememberFocus();
        if (created_) Application::Guard([&] { FormDeactivate(); });
      }
      return 0;
    case WM_SETFOCUS: {
      // The focus given to the form goes on to the control it remembers, as in a dialog box; a
      // control of the form that gives it up is the one remembered.
      const HWND lost = reinterpret_cast<HWND>(wp);
      if (lost && IsChild(hwnd_, lost)) lastFocus_ = lost;
      if (!IsIconic(hwnd_)) RestoreFocus();
      return 0;
    }
    case WM_ERASEBKGND: {
      if (!back_.Empty()) return 1;
      RECT r;
      GetClientRect(hwnd_, &r);
      FillSolid(reinterpret_cast<HDC>(wp), r, BackColorRef());
      return 1;
    }
    case WM_PRINTCLIENT:
    case WM_PAINT: {
      PAINTSTRUCT ps{};
      HDC dc = msg == WM_PAINT ? BeginPaint(hwnd_, &ps) : reinterpret_cast<HDC>(wp);
      if (msg == WM_PRINTCLIENT) {
        RECT r;
        GetClientRect(hwnd_, &r);
        FillSolid(dc, r, BackColorRef());
      }
      if (!back_.Empty()) BitBlt(dc, 0, 0, back_.Width(), back_.Height(), back_.dc(), 0, 0, SRCCOPY);
      PaintGraphics(dc);
      if (created_) Application::Guard([&] { FormPaint(dc); });
      if (msg == WM_PAINT) EndPaint(hwnd_, &ps);
      return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP: {
      if (!created_) break;
      int key = int(wp);
      int shift = Application::KeyShiftState() | (msg == WM_SYSKEYDOWN ? ssAlt : 0);
      Application::Guard([&] {
        if (msg == WM_KEYUP) FormKeyUp(key, shift);
        else FormKeyDown(key, shift);
      });
      if (key == 0) return 0;
      return DefWindowProcA(hwnd_, msg, WPARAM(key), lp);
    }
    case WM_CHAR: {
      if (!created_) break;
      char k = char(wp);
      Application::Guard([&] { FormKeyPress(k); });
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (!created_) break;
      MouseButton b = MouseButtonOf(msg);
      int shift = MouseShiftState(wp) | (msg == WM_LBUTTONDBLCLK ? ssDouble : 0);
      if (msg == WM_LBUTTONDOWN) mouseDown_ = true;
      Application::Guard([&] { FormMouseDown(b, shift, x, y); });
      if (msg == WM_LBUTTONDBLCLK) Application::Guard([&] { FormDblClick(); });
      return 0;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      if (!created_) break;
      MouseButton b = MouseButtonOf(msg);
      int shift = MouseShiftState(wp);
      bool click = msg == WM_LBUTTONUP && mouseDown_;
      if (msg == WM_LBUTTONUP) mouseDown_ = false;
      Application::Guard([&] { FormMouseUp(b, shift, x, y); });
      if (click) Application::Guard([&] { FormClick(); });
      if (msg == WM_RBUTTONUP) break;  // WM_CONTEXTMENU follows from the default handling
      return 0;
    }
    case WM_MOUSEMOVE: {
      if (!created_) break;
      int shift = MouseShiftState(wp);
      Application::Guard([&] { FormMouseMove(shift, x, y); });
      return 0;
    }
    default:
      if (msg >= WM_USER && msg < 0x8000) {
        if (created_) Application::Guard([&] { UserMessage(msg, wp, lp); });
        return 0;
      }
      break;
  }
  return Control::HandleMessage(msg, wp, lp);
}

}  // namespace tk
