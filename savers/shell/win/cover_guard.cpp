#include "cover_guard.h"

#include <algorithm>
#include <utility>

namespace saver {

namespace {
DWORD ThreadOf(HWND w) { return GetWindowThreadProcessId(w, nullptr); }

// The guard of each WinEvent hook (the hooks call back on the thread that set them).
std::vector<std::pair<HWINEVENTHOOK, CoverGuard*>>& FrontHooks() {
  static std::vector<std::pair<HWINEVENTHOOK, CoverGuard*>> hooks;
  return hooks;
}

// How long the front is looked at often after a window stood there.
constexpr DWORD kWatchMs = 3000;
}  // namespace

bool OtherWindowInFront(HWND w) {
  DWORD own = 0;
  for (HWND h = GetTopWindow(nullptr); h && h != w; h = GetWindow(h, GW_HWNDNEXT)) {
    if (!own) own = ThreadOf(w);
    if (!IsWindowVisible(h) || ThreadOf(h) == own) continue;
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT r, overlap;
    if (GetWindowRect(h, &r) && IntersectRect(&overlap, &r, &screen)) return true;
  }
  return false;
}

// ---- FrontWatch -----------------------------------------------------------------------------------

FrontWatch::~FrontWatch() { Stop(); }

void FrontWatch::Start(HWND window, UINT message) {
  Stop();
  window_ = window;
  message_ = message;
  stop_ = false;
  told_ = false;
  until_ = GetTickCount();
  wake_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  thread_ = wake_ ? CreateThread(nullptr, 0, &FrontWatch::Run, this, 0, nullptr) : nullptr;
}

void FrontWatch::Stop() {
  if (thread_) {
    stop_ = true;
    SetEvent(wake_);
    WaitForSingleObject(thread_, 5000);
    CloseHandle(thread_);
    thread_ = nullptr;
  }
  if (wake_) CloseHandle(wake_);
  wake_ = nullptr;
}

void FrontWatch::Alert(DWORD forMs) {
  if (!thread_) return;
  const DWORD now = GetTickCount();
  const DWORD before = until_.exchange(now + forMs);
  // (Only a watch that may be waiting needs waking.)
  if (static_cast<LONG>(before - now) <= 0) SetEvent(wake_);
}

void FrontWatch::Answered() { told_ = false; }

DWORD WINAPI FrontWatch::Run(LPVOID self) {
  auto* f = static_cast<FrontWatch*>(self);
  while (!f->stop_) {
    if (static_cast<LONG>(f->until_ - GetTickCount()) <= 0) {
      WaitForSingleObject(f->wake_, INFINITE);
      continue;
    }
    if (!f->told_ && OtherWindowInFront(f->window_)) {
      f->told_ = true;
      if (!SendNotifyMessageA(f->window_, f->message_, 0, 0)) f->told_ = false;
    }
    Sleep(1);
  }
  return 0;
}

// ---- CoverGuard -----------------------------------------------------------------------------------

CoverGuard::CoverGuard(tk::Form& window, std::function<void(DWORD)> input, std::function<bool()> protection,
                       std::function<void()> lost)
    : window_(window), input_(std::move(input)), protection_(std::move(protection)), lost_(std::move(lost)),
      self_(std::make_shared<CoverGuard*>(this)) {
  probe_ = CreateRectRgn(0, 0, 0, 0);
  reclaimTimer_.OnTimer = [this] {
    reclaimTimer_.SetEnabled(false);
    CheckForeground();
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
  // A click on the saver is input (its window never hears of it), made when it was clicked; one on
  // another program's window in front also brings the saver in front again.
  clickLock_.OnDropped = [this](bool other, DWORD made) {
    if (other) Soon(&CoverGuard::clickPending_, &CoverGuard::ClickRefused);
    else InputSoon(made);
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
  clickLock_.Lock(window_.hwnd(), kClickDropped);
  HookFrontEvents(true);
  if (!watch_.Running()) watch_.Start(window_.hwnd(), kFrontSeen);
}

void CoverGuard::Stop() {
  End();
  clickLock_.Unlock();
}

void CoverGuard::End() {
  active_ = false;
  reclaimTimer_.SetEnabled(false);
  dialogTimer_.SetEnabled(false);
  HookFrontEvents(false);
  watch_.Stop();
}

// What the system tells of other programs' windows that may bring one in front of the saver: one
// made, shown, put in another place of the z-order, moved or sized, or activated. Delivered to this
// thread as it takes its messages, never from the saver's own process; each burst is answered by
// one look before the next message.
void CoverGuard::HookFrontEvents(bool on) {
  auto& all = FrontHooks();
  for (HWINEVENTHOOK h : frontHooks_) {
    UnhookWinEvent(h);
    all.erase(std::remove(all.begin(), all.end(), std::make_pair(h, this)), all.end());
  }
  frontHooks_.clear();
  if (!on) return;
  const DWORD ranges[][2] = {
      {EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND},
      {EVENT_OBJECT_CREATE, EVENT_OBJECT_REORDER},  // made, destroyed, shown, hidden, z-order
      {EVENT_OBJECT_LOCATIONCHANGE, EVENT_OBJECT_LOCATIONCHANGE},
  };
  for (const auto& r : ranges) {
    if (HWINEVENTHOOK h = SetWinEventHook(r[0], r[1], nullptr, &CoverGuard::FrontEvent, 0, 0,
                                          WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS)) {
      frontHooks_.push_back(h);
      all.emplace_back(h, this);
    }
  }
}

void CALLBACK CoverGuard::FrontEvent(HWINEVENTHOOK hook, DWORD event, HWND hwnd, LONG object, LONG child, DWORD,
                                     DWORD) {
  // Of windows themselves (not their parts, nor the pointer); a new z-order is told of the parent.
  if (!hwnd || event == EVENT_OBJECT_DESTROY || event == EVENT_OBJECT_HIDE) return;
  if (event != EVENT_OBJECT_REORDER && (object != OBJID_WINDOW || child != CHILDID_SELF)) return;
  for (const auto& entry : FrontHooks()) {
    if (entry.first != hook) continue;
    CoverGuard* g = entry.second;
    // (Where the system tells nothing of a window put in front, a window made may be all it
    // tells: one look, and the watch when one stands there.)
    if (g->Active()) g->Soon(&CoverGuard::frontPending_, &CoverGuard::AnswerTheFront);
    return;
  }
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

void CoverGuard::InputSoon(DWORD madeAt) {
  inputMadeAt_ = madeAt;
  Soon(&CoverGuard::inputPending_, &CoverGuard::UserInput);
}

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
  else Input();  // as any input
}

// A click on another program's window, put in front of the saver or its dialog: it never got the
// click; the saver comes in front again, and the click is input as any other.
void CoverGuard::ClickRefused() {
  if (!Active()) return;
  Repair();
  Input();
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
  if (inFront) WatchTheFront();  // (it may be put there again and again)
  const bool looksBroken = tk::Application::ModalForm() != nullptr || styleBroken || !IsWindowEnabled(w) ||
                           GetAncestor(w, GA_PARENT) != GetDesktopWindow() || inFront;
  if (looksBroken && Repair() && !protection_()) Input();
}

// Another window stood in front: it may be put there again and again. For a while the
// front is looked at about every millisecond, between the scene's ticks, by the watch's thread.
void CoverGuard::WatchTheFront() { watch_.Alert(kWatchMs); }

bool CoverGuard::InFront() const {
  HWND dialog = OwnDialog();
  return OtherWindowInFront(window_.hwnd()) || (dialog && OtherWindowInFront(dialog));
}

// One look: the repair sets the watch going when a window does stand in front (a window only made
// or shown costs this look and nothing after it).
void CoverGuard::AnswerTheFront() {
  if (Repair() && !protection_()) Input();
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
    Input();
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
  Input();  // (while it asks, the end request waits for the answer)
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
    case kClickDropped:
      // (Anyone may send this: only the clicks the mouse hook dropped are run.)
      clickLock_.Dropped();
      return true;
    case kFrontSeen:
      // The watch saw a window in front (anyone may send this: it costs one look). Answered
      // before the next message, never inside the message (a repair sends messages of its own,
      // during which the watch may tell again).
      watch_.Answered();
      Soon(&CoverGuard::frontPending_, &CoverGuard::AnswerTheFront);
      return true;
    case WM_ACTIVATE:
      if (LOWORD(wp) == WA_INACTIVE || OwnDialog()) Soon(&CoverGuard::checkPending_, &CoverGuard::CheckForeground);
      return false;
    default:
      return false;
  }
}

}  // namespace saver
