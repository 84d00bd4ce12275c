#include "cover_guard.h"

namespace saver {

namespace {
DWORD ThreadOf(HWND w) { return GetWindowThreadProcessId(w, nullptr); }
}  // namespace

CoverGuard::CoverGuard(tk::Form& window, std::function<void()> input, std::function<bool()> protection,
                       std::function<void()> lost)
    : window_(window), input_(std::move(input)), protection_(std::move(protection)), lost_(std::move(lost)),
      self_(std::make_shared<CoverGuard*>(this)) {
  probe_ = CreateRectRgn(0, 0, 0, 0);
  reclaimTimer_.OnTimer = [this] {
    reclaimTimer_.SetEnabled(false);
    CheckForeground();
  };
  frontTimer_.OnTimer = [this] {
    if (!Active() || GetTickCount() - frontSince_ > 3000) {
      frontTimer_.SetEnabled(false);
      return;
    }
    HWND dialog = OwnDialog();
    if (OtherWindowInFront(window_.hwnd()) || (dialog && OtherWindowInFront(dialog))) {
      frontSince_ = GetTickCount();
      if (Repair() && !protection_()) input_();
    }
  };
  dialogTimer_.OnTimer = [this] {
    if (!IsWindow(window_.hwnd())) {
      // Taken down from outside: told once, at once (the window's loop may be waiting behind the
      // prompt).
      Stop();
      if (lost_) lost_();
    } else if (OwnDialog()) {
      Check();
    }
  };
  // Nothing minimises the saver, from this program or another.
  minimiseLock_.OnRefused = [this] { OutsideChange(); };
  minimiseLock_.Lock(window_.hwnd());
  // A click on the saver is input (its window never hears of it); one on another program's
  // window in front also brings the saver in front again.
  clickLock_.OnDropped = [this](bool other) {
    Soon(&CoverGuard::clickPending_, other ? &CoverGuard::ClickRefused : &CoverGuard::Input);
  };
}

CoverGuard::~CoverGuard() {
  Stop();
  *self_ = nullptr;
  if (probe_) DeleteObject(probe_);
}

void CoverGuard::Start() {
  active_ = true;
  dialogTimer_.SetEnabled(!sceneTicks_);
  clickLock_.Lock(window_.hwnd());
}

void CoverGuard::Stop() {
  End();
  clickLock_.Unlock();
}

void CoverGuard::End() {
  active_ = false;
  reclaimTimer_.SetEnabled(false);
  dialogTimer_.SetEnabled(false);
  frontTimer_.SetEnabled(false);
}

void CoverGuard::SceneTicks(bool running) {
  sceneTicks_ = running;
  if (active_) dialogTimer_.SetEnabled(!running);
}

bool CoverGuard::Active() const { return active_ && window_.hwnd() != nullptr; }

void CoverGuard::Soon(bool CoverGuard::*pending, void (CoverGuard::*work)()) {
  if (this->*pending) return;
  this->*pending = true;
  std::weak_ptr<CoverGuard*> self = self_;
  tk::Application::Soon([self, pending, work] {
    auto guard = self.lock();
    if (!guard || !*guard) return;
    CoverGuard* g = *guard;
    g->*pending = false;
    (g->*work)();
  });
}

void CoverGuard::InputSoon() { Soon(&CoverGuard::inputPending_, &CoverGuard::Input); }

void CoverGuard::OutsideChange() {
  if (Active()) Soon(&CoverGuard::changePending_, &CoverGuard::Changed);
}

void CoverGuard::Restore() {
  if (Active()) Repair();
}

void CoverGuard::Changed() {
  if (!Active()) return;
  Repair();  // (when a change came without asking first)
  if (protection_()) KeepDialogsInFront();
  else input_();  // as any input
}

// A click on another program's window, put in front of the saver or its dialog: it never got the
// click; the saver comes in front again, and the click is input as any other.
void CoverGuard::ClickRefused() {
  if (!Active()) return;
  Repair();
  input_();
}

void CoverGuard::Check() {
  if (!Active()) return;
  if (!IsWindow(window_.hwnd())) {
    // Taken down from outside: told once, at once.
    Stop();
    if (lost_) lost_();
    return;
  }
  // The whole state is looked at only when something shows a break (each call to the window
  // system that leaves the process costs a round trip under Wine), or while its own dialog is up.
  // The styles, the parent and the visibility of its own window are read inside the process; a
  // region and a parent come with a move message (HandleMessage); only another window in front
  // needs the round trip.
  HWND w = window_.hwnd();
  // (What the style messages bring is answered there; these may change with no such message.)
  const LONG style = GetWindowLongA(w, GWL_STYLE);
  const bool styleBroken = !(style & WS_VISIBLE) || (style & WS_CHILD);
  const bool inFront = OtherWindowInFront(w);
  if (inFront) WatchTheFront();
  const bool looksBroken = tk::Application::ModalForm() != nullptr || styleBroken || !IsWindowEnabled(w) ||
                           GetAncestor(w, GA_PARENT) != GetDesktopWindow() || inFront;
  if (looksBroken && Repair() && !protection_()) input_();
}

// Another program put a window in front: it may do so again and again. For a while the front is
// looked at on a timer of its own, as often as the system's timers go, between the scene's ticks.
void CoverGuard::WatchTheFront() {
  frontSince_ = GetTickCount();
  frontTimer_.SetEnabled(true);
}

bool CoverGuard::OtherWindowInFront(HWND w) const {
  DWORD own = 0;
  for (HWND h = GetTopWindow(nullptr); h && h != w; h = GetWindow(h, GW_HWNDNEXT)) {
    if (!own) own = ThreadOf(w);
    if (!IsWindowVisible(h) || ThreadOf(h) == own) continue;
    const RECT screen{0, 0, tk::Screen::WidthPixels(), tk::Screen::HeightPixels()};
    RECT r, overlap;
    if (GetWindowRect(h, &r) && IntersectRect(&overlap, &r, &screen)) return true;
  }
  return false;
}

CoverState CoverGuard::Observe() const {
  HWND w = window_.hwnd();
  CoverState s;
  RECT r{};
  GetWindowRect(w, &r);
  s.left = r.left;
  s.top = r.top;
  s.right = r.right;
  s.bottom = r.bottom;
  s.visible = IsWindowVisible(w) != FALSE;
  s.minimised = IsIconic(w) != FALSE;
  s.enabled = IsWindowEnabled(w) != FALSE;
  s.topLevel = GetAncestor(w, GA_PARENT) == GetDesktopWindow();
  const LONG ex = GetWindowLongA(w, GWL_EXSTYLE);
  s.topmost = (ex & WS_EX_TOPMOST) != 0;
  s.seeThrough = (ex & (WS_EX_LAYERED | WS_EX_TRANSPARENT)) != 0;
  s.child = (GetWindowLongA(w, GWL_STYLE) & WS_CHILD) != 0;
  s.region = GetWindowRgn(w, probe_) != ERROR;
  s.otherInFront = OtherWindowInFront(w);
  // A modal window of the saver holds it disabled from before it shows until after it hides.
  tk::Form* modal = tk::Application::ModalForm();
  if (modal && modal != &window_ && modal->hwnd()) {
    s.dialog = true;
    if (HWND dialog = OwnDialog()) {
      s.dialogShown = IsWindowVisible(dialog) != FALSE;
      s.dialogEnabled = IsWindowEnabled(dialog) != FALSE;
      s.otherInFront = s.otherInFront || OtherWindowInFront(dialog);
    }
  }
  return s;
}

bool CoverGuard::Repair() {
  const CoverState state = Observe();
  const CoverRepair r = RepairsFor(state, tk::Screen::WidthPixels(), tk::Screen::HeightPixels());
  if (!r.Any()) return false;
  if (state.otherInFront) WatchTheFront();
  HWND w = window_.hwnd();
  restoring_ = true;
  if (r.parent) SetParent(w, nullptr);
  if (r.region) SetWindowRgn(w, nullptr, TRUE);
  if (r.styles) {
    SetWindowLongA(w, GWL_EXSTYLE, GetWindowLongA(w, GWL_EXSTYLE) & ~(WS_EX_LAYERED | WS_EX_TRANSPARENT));
    SetWindowLongA(w, GWL_STYLE, GetWindowLongA(w, GWL_STYLE) & ~WS_CHILD);
  }
  if (r.enable) EnableWindow(w, TRUE);
  restoring_ = false;
  if (r.place) Cover();
  if (r.parent) {
    // While it was another window's child the rest of the desktop could be used and the
    // activation left it: the foreground comes back, and that counts as input, as when another
    // program takes the foreground.
    pacer_.Reclaimed(GetTickCount());
    TakeForeground();
    input_();
  }
  if (r.dialog) {
    if (HWND dialog = OwnDialog()) {
      EnableWindow(dialog, TRUE);
      SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
      // The foreground comes back to it at the pace of every reclaim.
      Soon(&CoverGuard::checkPending_, &CoverGuard::CheckForeground);
    }
  }
  return true;
}

void CoverGuard::Cover() {
  restoring_ = true;
  SetWindowPos(window_.hwnd(), HWND_TOPMOST, 0, 0, tk::Screen::WidthPixels(), tk::Screen::HeightPixels(),
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
  restoring_ = false;
  KeepDialogsInFront();
}

HWND CoverGuard::OwnDialog() const {
  tk::Form* modal = tk::Application::ModalForm();
  return modal && modal != &window_ && modal->Visible() ? modal->hwnd() : nullptr;
}

void CoverGuard::KeepDialogsInFront() {
  if (HWND dialog = OwnDialog())
    SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CoverGuard::KeepPlace(WINDOWPOS& pos) {
  PlaceChange change;
  change.x = pos.x;
  change.y = pos.y;
  change.cx = pos.cx;
  change.cy = pos.cy;
  change.flags = pos.flags;
  HWND after = pos.hwndInsertAfter;
  if (after == HWND_TOP) change.after = ZPlace::Top;
  else if (after == HWND_TOPMOST) change.after = ZPlace::Topmost;
  else if (after == HWND_NOTOPMOST) change.after = ZPlace::NotTopmost;
  else if (after == HWND_BOTTOM) change.after = ZPlace::Bottom;
  else if (ThreadOf(after) == ThreadOf(window_.hwnd())) change.after = ZPlace::AfterOwnWindow;  // below its prompt
  else change.after = ZPlace::AfterOtherWindow;
  if (!KeepCovering(change, tk::Screen::WidthPixels(), tk::Screen::HeightPixels())) return;
  pos.x = change.x;
  pos.y = change.y;
  pos.cx = change.cx;
  pos.cy = change.cy;
  pos.flags = change.flags;
  if (change.after == ZPlace::Topmost) pos.hwndInsertAfter = HWND_TOPMOST;
  OutsideChange();
}

void CoverGuard::TakeForeground() {
  ++reclaims_;
  Cover();
  HWND dialog = OwnDialog();
  SetForegroundWindow(dialog ? dialog : window_.hwnd());
}

// The activation moved. When the foreground went to another program (or to nobody), the saver
// takes it back, and that counts as input. While its prompt or notice is shown, that has the
// foreground, also when another program activated the saver window behind it.
void CoverGuard::CheckForeground() {
  if (!Active()) return;
  HWND fg = GetForegroundWindow();
  if (fg && ThreadOf(fg) == ThreadOf(window_.hwnd())) {
    HWND dialog = OwnDialog();
    if (dialog && fg == window_.hwnd()) SetForegroundWindow(dialog);
    return;
  }
  const uint32_t now = GetTickCount();
  if (uint32_t wait = pacer_.WaitBefore(now)) {
    if (!reclaimTimer_.Enabled()) {
      reclaimTimer_.SetInterval(wait);
      reclaimTimer_.SetEnabled(true);
    }
    return;
  }
  pacer_.Reclaimed(now);
  TakeForeground();
  input_();  // (while it asks, the end request waits for the answer)
}

bool CoverGuard::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (!Active()) return false;
  switch (msg) {
    case WM_WINDOWPOSCHANGING:
      // Nothing moves, sizes, hides or lowers the running saver (ShowWindow, SetWindowPos,
      // MoveWindow), from this program or another.
      KeepPlace(*reinterpret_cast<WINDOWPOS*>(lp));
      return false;
    case WM_WINDOWPOSCHANGED: {
      // A change made without asking first, or a new parent, is undone afterwards.
      if (restoring_) return false;
      const CoverRepair r = RepairsFor(Observe(), tk::Screen::WidthPixels(), tk::Screen::HeightPixels());
      const bool unasked = (reinterpret_cast<WINDOWPOS*>(lp)->flags & SWP_NOSENDCHANGING) && r.place;
      // (A region set from outside comes with this message too.)
      if (unasked || r.parent || r.region) {
        Soon(&CoverGuard::restorePending_, &CoverGuard::Restore);
        OutsideChange();
      }
      return false;
    }
    case WM_STYLECHANGING:
      if (wp == WPARAM(GWL_STYLE) || wp == WPARAM(GWL_EXSTYLE)) {
        auto* style = reinterpret_cast<STYLESTRUCT*>(lp);
        uint32_t kept = style->styleNew;
        if (KeepCoveringStyle(wp == WPARAM(GWL_EXSTYLE), style->styleOld, kept)) {
          style->styleNew = kept;
          OutsideChange();
        }
      }
      return false;
    case WM_STYLECHANGED:
      // So is a style set from another thread of the process, whose answer to the asking the
      // system does not carry back.
      if (!restoring_ && (wp == WPARAM(GWL_STYLE) || wp == WPARAM(GWL_EXSTYLE))) {
        auto* change = reinterpret_cast<STYLESTRUCT*>(lp);
        uint32_t style = change->styleNew;
        if (KeepCoveringStyle(wp == WPARAM(GWL_EXSTYLE), change->styleOld, style)) {
          Soon(&CoverGuard::restorePending_, &CoverGuard::Restore);
          OutsideChange();
        }
      }
      return false;
    case WM_ENABLE:
      // Disabled by anything but its own prompt or notice (which holds it meanwhile).
      if (!wp && !restoring_) {
        Soon(&CoverGuard::restorePending_, &CoverGuard::Restore);
        if (!tk::Application::ModalForm()) OutsideChange();
      }
      return false;
    case WM_NCDESTROY:
      // Not its end (that one the toolkit never passes on): another program's message.
      OutsideChange();
      return true;
    case WM_SETREDRAW:
      // Switching the drawing off hides the window without a word (its visible style is cleared):
      // no one outside does that to the saver.
      if (!wp) {
        OutsideChange();
        return true;
      }
      return false;
    case WM_ACTIVATEAPP:
      if (!wp) Soon(&CoverGuard::checkPending_, &CoverGuard::CheckForeground);
      return false;
    case WM_ACTIVATE:
      if (LOWORD(wp) == WA_INACTIVE || OwnDialog()) Soon(&CoverGuard::checkPending_, &CoverGuard::CheckForeground);
      return false;
    default:
      return false;
  }
}

}  // namespace saver
