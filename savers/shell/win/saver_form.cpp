#include "saver_form.h"

#include <windowsx.h>

#include "dialogs.h"
#include "shell.h"

namespace saver {

frmSaver::frmSaver(Scene& scene, uint32_t colour, int tickWrap) : scene_(scene), colour_(colour), tickWrap_(tickWrap) {
  SetBorderStyle(tk::BorderStyle::None);
  SetShowInTaskbar(false);
  SetColor(colour);
  SetBounds(0, 0, tk::Screen::WidthPixels(), tk::Screen::HeightPixels());
  SetKeyPreview(true);
  brush_ = CreateSolidBrush(colour);
  Timer1.OnTimer = [this] { Timer1_Timer(); };
  WinHook1.OnMessage = [this](HWND, UINT& m, WPARAM w, LPARAM l, bool& d) { WinHook1_Message(m, w, l, d); };
  WinHook2.OnMessage = [this](HWND, UINT& m, WPARAM w, LPARAM l, bool& d) { WinHook2_Message(m, w, l, d); };
  EndProgram = [] { ExitProcess(0); };
  reclaimTimer_.OnTimer = [this] {
    reclaimTimer_.SetEnabled(false);
    CheckForeground();
  };
  PrepareHooks();
}

frmSaver::~frmSaver() {
  guarding_ = false;
  reclaimTimer_.SetEnabled(false);
  Timer1.SetEnabled(false);
  WinHook1.SetHookEnabled(false);
  WinHook2.SetHookEnabled(false);
  keyWatch_.SetHookEnabled(false);
  if (brush_) DeleteObject(brush_);
}

void frmSaver::PrepareHooks() {
  WinHook1.Watch(hwnd(), {WM_SYSCOMMAND, WM_HOTKEY});
  WinHook2.Watch(hwnd(), {WM_ACTIVATE});
  WinHook2.SetHookEnabled(true);  // on at design
  // Every key press reaches the saver, whatever the toolkit's key handling would do with it (Tab,
  // Enter, Esc): a key down for the window is taken off the queue and answered by kKeyPressed.
  keyWatch_.Watch(hwnd(), {WM_KEYDOWN, WM_SYSKEYDOWN});
  keyWatch_.OnMessage = [this](HWND, UINT&, WPARAM, LPARAM, bool& discard) {
    discard = true;
    PostUserMessage(kKeyPressed);
  };
  keyWatch_.SetHookEnabled(true);
  // Nothing minimises the saver, from this program or another.
  minimiseLock_.OnRefused = [this] { OutsideChange(); };
  minimiseLock_.Lock(hwnd());
}

void frmSaver::WinHook1_Message(UINT& msg, WPARAM wParam, LPARAM lParam, bool& discard) {
  if (IsScreenSaveRequest(msg, wParam)) {
    discard = true;
    msg = 0;
  }
  if (msg == WM_HOTKEY && IsCtrlEscHotKey(msg, lParam)) {
    discard = true;
    msg = 0;
    SetForegroundWindow(SavedForeground);
  }
}

void frmSaver::WinHook2_Message(UINT&, WPARAM wParam, LPARAM, bool&) {
  if (ActivationStoresForeground(wParam)) {
    HWND fg = GetForegroundWindow();
    if (fg) SavedForeground = fg;
  }
}

void frmSaver::FormShow() { guarding_ = true; }

void frmSaver::FormDestroy() {
  guarding_ = false;
  reclaimTimer_.SetEnabled(false);
}

void frmSaver::FormActivate() {
  if (!FirstActivation) return;
  FirstActivation = false;
  screen_.width = tk::Screen::WidthTwips();
  screen_.height = tk::Screen::HeightTwips();
  screen_.twipsPerPixelX = tk::Screen::TwipsPerPixelX();
  screen_.twipsPerPixelY = tk::Screen::TwipsPerPixelY();
  int interval = scene_.InitScene(screen_, SpeedSetting, SpriteCount);
  Timer1.SetInterval(interval > 0 ? static_cast<unsigned>(interval) : 20u);
  RunStep();
}

void frmSaver::UserMessage(UINT msg, WPARAM, LPARAM) {
  switch (msg) {
    case kShown:
      if (FirstActivation) FormActivate();
      break;
    case kCheckForeground:
      checkPosted_ = false;
      CheckForeground();
      break;
    case kRestorePlace:
      restorePosted_ = false;
      RestorePlace();
      break;
    case kOutsideChange:
      changePosted_ = false;
      if (!Guarding()) break;
      RestorePlace();  // (when a change came without asking first)
      if (PasswordProtected) {
        KeepDialogsInFront();
      } else {
        InputEnds();  // as any input
      }
      break;
    default:
      break;
  }
}

// ---- covering the screen ------------------------------------------------------------------------

void frmSaver::PostOnce(bool& posted, UINT msg) {
  if (posted) return;
  posted = true;
  PostUserMessage(msg);
}

void frmSaver::KeepPlace(WINDOWPOS& pos) {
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
  else if (GetWindowThreadProcessId(after, nullptr) == GetWindowThreadProcessId(hwnd(), nullptr))
    change.after = ZPlace::AfterOwnWindow;  // below its own prompt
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

bool frmSaver::CoversNow() const {
  RECT r;
  GetWindowRect(hwnd(), &r);
  return CoversScreen(r.left, r.top, r.right, r.bottom, IsWindowVisible(hwnd()) != FALSE,
                      (GetWindowLongA(hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, tk::Screen::WidthPixels(),
                      tk::Screen::HeightPixels());
}

// An outside change was undone (or is about to be): the rest is done from the queue, never inside
// the request of the other program.
void frmSaver::OutsideChange() {
  if (Guarding()) PostOnce(changePosted_, kOutsideChange);
}

void frmSaver::RestorePlace() {
  if (Guarding() && !CoversNow()) Cover();
}

// Full screen, top-most, shown and in front; its own prompt or notice stays in front of it.
void frmSaver::Cover() {
  restoring_ = true;
  SetWindowPos(hwnd(), HWND_TOPMOST, 0, 0, tk::Screen::WidthPixels(), tk::Screen::HeightPixels(),
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
  restoring_ = false;
  KeepDialogsInFront();
}

HWND frmSaver::OwnDialog() const {
  tk::Form* modal = tk::Application::ModalForm();
  return modal && modal != this && modal->Visible() ? modal->hwnd() : nullptr;
}

void frmSaver::KeepDialogsInFront() {
  if (HWND dialog = OwnDialog())
    SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void frmSaver::TakeForeground() {
  ++reclaims_;
  Cover();
  HWND dialog = OwnDialog();
  SetForegroundWindow(dialog ? dialog : hwnd());
}

// The activation moved. When the foreground went to another program (or to nobody), the saver
// takes it back, and that counts as input. While its prompt or notice is shown, that has the
// foreground, also when another program activated the saver window behind it.
void frmSaver::CheckForeground() {
  if (!Guarding()) return;
  HWND fg = GetForegroundWindow();
  if (fg && GetWindowThreadProcessId(fg, nullptr) == GetWindowThreadProcessId(hwnd(), nullptr)) {
    HWND dialog = OwnDialog();
    if (dialog && fg == hwnd()) SetForegroundWindow(dialog);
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
  if (!asking_) InputEnds();
}

void frmSaver::Timer1_Timer() {
  if (FirstActivation || ended_) return;  // the scene is built by the first activation
  if (inStep_) {
    // A tick that falls due while a step yields is dropped: steps never nest.
    ++ticksDropped_;
    return;
  }
  TickCount = NextTick(TickCount, tickWrap_);
  RunStep();
}

void frmSaver::RunStep() {
  inStep_ = true;
  scene_.StepScene(TickCount, [this](int) {
    tk::Application::ProcessMessages();
    return !ended_;
  });
  inStep_ = false;
  ++stepsRun_;
  if (!ended_) Render();
}

void frmSaver::EnsureBuffer() {
  int w = ClientWidth(), h = ClientHeight();
  if (!back_.Empty() && w == back_.Width() && h == back_.Height()) return;
  back_ = tk::MemorySurface(w, h);
  fullFrame_ = true;
}

namespace {
int PixelOf(int twips, int tpp) { return twips >= 0 ? twips / tpp : -((-twips + tpp - 1) / tpp); }
}  // namespace

void ComposeFrame(HDC dc, int w, int h, HBRUSH background, const Scene& scene, bool spritesShown,
                  const std::vector<SpriteSheet>& sheets, const std::vector<SpriteSheet>& statics, int tx, int ty) {
  if (tx <= 0) tx = 15;
  if (ty <= 0) ty = 15;
  RECT all{0, 0, w, h};
  FillRect(dc, &all, background);
  std::vector<StaticImage> fixed = scene.Statics();
  for (size_t i = 0; i < fixed.size() && i < statics.size(); ++i)
    statics[i].DrawCell(dc, 0, PixelOf(fixed[i].left, tx), PixelOf(fixed[i].top, ty), fixed[i].width / tx,
                        fixed[i].height / ty);
  if (!spritesShown) return;
  for (int i = 0; i < scene.ImageCount(); ++i) {
    SpriteImage img = scene.Image(i);
    if (!img.visible || img.sheet < 0 || img.sheet >= static_cast<int>(sheets.size())) continue;
    sheets[img.sheet].DrawCell(dc, img.cell, PixelOf(img.left, tx), PixelOf(img.top, ty));
  }
}

std::vector<RECT> ImageRects(const Scene& scene, bool spritesShown, const std::vector<SpriteSheet>& sheets,
                             const std::vector<SpriteSheet>& statics, int tx, int ty) {
  if (tx <= 0) tx = 15;
  if (ty <= 0) ty = 15;
  std::vector<RECT> out;
  std::vector<StaticImage> fixed = scene.Statics();
  for (size_t i = 0; i < fixed.size() && i < statics.size(); ++i) {
    int l = PixelOf(fixed[i].left, tx), t = PixelOf(fixed[i].top, ty);
    out.push_back({l, t, l + fixed[i].width / tx, t + fixed[i].height / ty});
  }
  if (!spritesShown) return out;
  for (int i = 0; i < scene.ImageCount(); ++i) {
    SpriteImage img = scene.Image(i);
    if (!img.visible || img.sheet < 0 || img.sheet >= static_cast<int>(sheets.size())) continue;
    int l = PixelOf(img.left, tx), t = PixelOf(img.top, ty);
    out.push_back({l, t, l + sheets[img.sheet].CellWidth(), t + sheets[img.sheet].CellHeight()});
  }
  return out;
}

HRGN ChangedRegion(const std::vector<RECT>& before, const std::vector<RECT>& now) {
  HRGN all = CreateRectRgn(0, 0, 0, 0);
  for (const std::vector<RECT>* list : {&before, &now}) {
    for (const RECT& r : *list) {
      HRGN one = CreateRectRgnIndirect(&r);
      CombineRgn(all, all, one, RGN_OR);
      DeleteObject(one);
    }
  }
  return all;
}

void frmSaver::Render() {
  if (!hwnd()) return;
  EnsureBuffer();
  std::vector<RECT> now = ImageRects(scene_, !FirstActivation, sheets, statics, screen_.twipsPerPixelX,
                                     screen_.twipsPerPixelY);
  // Only what changed since the last frame is drawn again and shown: the places the images left
  // and the places they took (the whole window the first time).
  HRGN changed = fullFrame_ ? nullptr : ChangedRegion(lastRects_, now);
  SelectClipRgn(back_.dc(), changed);
  ComposeFrame(back_.dc(), back_.Width(), back_.Height(), brush_, scene_, !FirstActivation, sheets, statics,
               screen_.twipsPerPixelX, screen_.twipsPerPixelY);
  SelectClipRgn(back_.dc(), nullptr);
  HDC dc = GetDC(hwnd());
  SelectClipRgn(dc, changed);
  Blit(dc);
  SelectClipRgn(dc, nullptr);
  ReleaseDC(hwnd(), dc);
  if (changed) DeleteObject(changed);
  lastRects_ = std::move(now);
  fullFrame_ = false;
}

void frmSaver::Blit(HDC dc) {
  if (!back_.Empty()) BitBlt(dc, 0, 0, back_.Width(), back_.Height(), back_.dc(), 0, 0, SRCCOPY);
}

void frmSaver::MouseMoveAt(int px, int py) {
  const int tx = tk::Screen::TwipsPerPixelX(), ty = tk::Screen::TwipsPerPixelY();
  // X and Y relative to the image under the pointer (the topmost sprite, then the fixed images),
  // else to the window.
  double x = double(px) * tx, y = double(py) * ty;
  bool found = false;
  if (!FirstActivation) {
    for (int i = scene_.ImageCount() - 1; i >= 0 && !found; --i) {
      SpriteImage img = scene_.Image(i);
      if (!img.visible || img.sheet < 0 || img.sheet >= static_cast<int>(sheets.size())) continue;
      int l = PixelOf(img.left, tx), t = PixelOf(img.top, ty);
      if (px >= l && py >= t && px < l + sheets[img.sheet].CellWidth() && py < t + sheets[img.sheet].CellHeight()) {
        x = double(px - l) * tx;
        y = double(py - t) * ty;
        found = true;
      }
    }
  }
  if (!found) {
    for (const StaticImage& s : scene_.Statics()) {
      int l = s.left / tx, t = s.top / ty;
      if (px >= l && py >= t && px < l + s.width / tx && py < t + s.height / ty) {
        x = double(px - l) * tx;
        y = double(py - t) * ty;
        break;
      }
    }
  }
  if (mouse.Move(x, y, tx, ty)) RequestExit();
}

void frmSaver::InputEnds() {
  mouse.Clear();
  RequestExit();
}

void frmSaver::RequestExit() {
  if (ended_ || asking_) return;
  asking_ = true;
  saver::RequestExit(PasswordProtected, *this);
  asking_ = false;
}

void frmSaver::Run() {
  for (;;) {
    tk::Application::Run(*this);
    if (ended_ || Destroyed() || !tk::Application::Terminated()) return;
    // WM_QUIT: asked like any other end request, with a queue free of the quit for the prompt.
    tk::Application::ResetTerminated();
    InputEnds();
    if (ended_) return;
  }
}

void frmSaver::SetCursorShown(bool shown) {
  if (shown) ShowMouseCursorNow();
  else HideMouseCursorNow();
}

// The scene resumes in front, with the foreground: the prompt that just closed may have left it
// to no window or another program's.
void frmSaver::MakeTopmost() {
  SetTopMost(true);
  if (Guarding()) SetForegroundWindow(hwnd());
}

void frmSaver::ReleaseSystem() { RestoreSystem(); }

void frmSaver::EndSaver() {
  ended_ = true;
  if (EndProgram) EndProgram();
}

int frmSaver::AskPassword() { return ShowPasswordPrompt(); }

void frmSaver::ShowPasswordError() { ShowErrorNotice(); }

LRESULT frmSaver::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd(), &ps);
      if (back_.Empty()) {
        FillRect(dc, &ps.rcPaint, brush_);
      } else {
        Blit(dc);
      }
      EndPaint(hwnd(), &ps);
      return 0;
    }
    case WM_MOUSEMOVE:
      MouseMoveAt(GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      InputEnds();
      return 0;
    case WM_CLOSE:
      InputEnds();
      return 0;
    case WM_SYSCOMMAND:
      if (IsScreenSaveRequest(msg, wp)) return 0;
      switch (SysCommandRequest(wp)) {
        case OutsideRequest::End:
          InputEnds();
          return 0;
        case OutsideRequest::Refuse:
          OutsideChange();
          return 0;
        case OutsideRequest::Other:
          break;
      }
      break;
    case WM_WINDOWPOSCHANGING:
      // Nothing moves, sizes, hides or lowers the running saver (ShowWindow, SetWindowPos,
      // MoveWindow), from this program or another.
      if (Guarding()) KeepPlace(*reinterpret_cast<WINDOWPOS*>(lp));
      break;
    case WM_WINDOWPOSCHANGED:
      // A change made without asking first is undone afterwards.
      if (Guarding() && !restoring_ && (reinterpret_cast<WINDOWPOS*>(lp)->flags & SWP_NOSENDCHANGING) &&
          !CoversNow()) {
        PostOnce(restorePosted_, kRestorePlace);
        OutsideChange();
      }
      break;
    case WM_STYLECHANGED:
      // So is a style set from another thread of the process, whose answer to the asking the
      // system does not carry back.
      if (Guarding() && (wp == WPARAM(GWL_STYLE) || wp == WPARAM(GWL_EXSTYLE))) {
        uint32_t style = reinterpret_cast<STYLESTRUCT*>(lp)->styleNew;
        if (KeepCoveringStyle(wp == WPARAM(GWL_EXSTYLE), style)) {
          PostOnce(restorePosted_, kRestorePlace);
          OutsideChange();
        }
      }
      break;
    case WM_STYLECHANGING:
      if (Guarding() && (wp == WPARAM(GWL_STYLE) || wp == WPARAM(GWL_EXSTYLE))) {
        auto* style = reinterpret_cast<STYLESTRUCT*>(lp);
        uint32_t kept = style->styleNew;
        if (KeepCoveringStyle(wp == WPARAM(GWL_EXSTYLE), kept)) {
          style->styleNew = kept;
          OutsideChange();
        }
      }
      break;
    case WM_ACTIVATEAPP:
      if (!wp && Guarding()) PostOnce(checkPosted_, kCheckForeground);
      break;
    case WM_ACTIVATE:
      if (Guarding() && (LOWORD(wp) == WA_INACTIVE || OwnDialog())) PostOnce(checkPosted_, kCheckForeground);
      break;
    case kKeyPressed:
      InputEnds();
      return 0;
    default:
      break;
  }
  return tk::Form::HandleMessage(msg, wp, lp);
}

}  // namespace saver
