#include "saver_form.h"

#include <windowsx.h>

#include "dialogs.h"
#include "shell.h"

namespace saver {

frmSaver::frmSaver(Scene& scene, uint32_t colour, int tickWrap)
    : scene_(scene),
      colour_(colour),
      tickWrap_(tickWrap),
      guard_(
          *this, [this](DWORD madeAt) { InputAt(madeAt); }, [] { return PasswordProtected; },
          [this] {
            if (PasswordProtected && !ended_ && TakenDown) TakenDown();
          }) {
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
  PrepareHooks();
}

frmSaver::~frmSaver() {
  guard_.Stop();
  Timer1.SetEnabled(false);
  WinHook1.SetHookEnabled(false);
  WinHook2.SetHookEnabled(false);
  keyWatch_.SetHookEnabled(false);
  inputWatch_.SetHookEnabled(false);
  if (brush_) DeleteObject(brush_);
}

void frmSaver::PrepareHooks() {
  WinHook1.Watch(hwnd(), {WM_SYSCOMMAND, WM_HOTKEY});
  WinHook2.Watch(hwnd(), {WM_ACTIVATE});
  WinHook2.SetHookEnabled(true);  // on at design
  // Every key press reaches the saver, whatever the toolkit's key handling would do with it (Tab,
  // Enter, Esc): a key down for the window is taken off the queue and answered before the next
  // message.
  keyWatch_.Watch(hwnd(), {WM_KEYDOWN, WM_SYSKEYDOWN});
  keyWatch_.OnMessage = [this](HWND, UINT&, WPARAM, LPARAM, bool& discard) {
    discard = true;
    guard_.InputSoon(MessageHook::FromQueue() ? GetMessageTime() : GetTickCount());
  };
  keyWatch_.SetHookEnabled(true);
  // When a click or a move was made: one taken off the queue, when it was posted; one sent, now.
  inputWatch_.Watch(hwnd(), {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN, WM_LBUTTONDBLCLK,
                             WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK});
  inputWatch_.OnMessage = [this](HWND, UINT& msg, WPARAM wp, LPARAM lp, bool&) {
    queued_ = {msg, wp, lp, GetMessageTime(), MessageHook::FromQueue()};
  };
  inputWatch_.SetHookEnabled(true);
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

void frmSaver::FormShow() { guard_.Start(); }

void frmSaver::FormDestroy() { guard_.Stop(); }

void frmSaver::StandIn() {
  standingIn_ = true;
  SetEnabled(false);
  Show();
  guard_.Cover();
}

void frmSaver::TakeOver() {
  if (!standingIn_) return;
  standingIn_ = false;
  SetEnabled(true);
}

void frmSaver::FormActivate() {
  if (!FirstActivation || standingIn_) return;
  FirstActivation = false;
  screen_.width = tk::Screen::WidthTwips();
  screen_.height = tk::Screen::HeightTwips();
  screen_.twipsPerPixelX = tk::Screen::TwipsPerPixelX();
  screen_.twipsPerPixelY = tk::Screen::TwipsPerPixelY();
  int interval = scene_.InitScene(screen_, SpeedSetting, SpriteCount);
  Timer1.SetInterval(interval > 0 ? static_cast<unsigned>(interval) : 20u);
  guard_.SceneTicks(Timer1.Enabled());
  RunStep();
}

void frmSaver::UserMessage(UINT msg, WPARAM, LPARAM) {
  if (msg == kShown && FirstActivation) FormActivate();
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
  // What Windows never tells the window (a region, another window in front) is looked at here.
  guard_.Check();
}

void frmSaver::RunStep() {
  inStep_ = true;
  // The step yields to the queue after each sprite. Each look at the queue is a round trip to the
  // window system, and the sprites of a step take microseconds: the queue is looked at once in a
  // millisecond, counting the look that took the message being handled (a tick comes only from a
  // queue with nothing else waiting); what comes meanwhile runs at a later yield or right after the
  // step.
  DWORD lookedAt = GetMessageTime();
  scene_.StepScene(TickCount, [this, &lookedAt](int) {
    if (GetTickCount() != lookedAt) {
      tk::Application::ProcessMessages();
      lookedAt = GetTickCount();
    }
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

std::vector<PlacedImage> PlaceImages(const Scene& scene, bool spritesShown, const std::vector<SpriteSheet>& sheets,
                                     const std::vector<SpriteSheet>& statics, int tx, int ty) {
  if (tx <= 0) tx = 15;
  if (ty <= 0) ty = 15;
  std::vector<PlacedImage> out;
  std::vector<StaticImage> fixed = scene.Statics();
  for (size_t i = 0; i < fixed.size() && i < statics.size(); ++i) {
    int l = PixelOf(fixed[i].left, tx), t = PixelOf(fixed[i].top, ty);
    out.push_back({{l, t, l + fixed[i].width / tx, t + fixed[i].height / ty}, &statics[i], 0, true});
  }
  if (!spritesShown) return out;
  for (int i = 0; i < scene.ImageCount(); ++i) {
    SpriteImage img = scene.Image(i);
    if (!img.visible || img.sheet < 0 || img.sheet >= static_cast<int>(sheets.size())) continue;
    const SpriteSheet& sheet = sheets[img.sheet];
    int l = PixelOf(img.left, tx), t = PixelOf(img.top, ty);
    out.push_back({{l, t, l + sheet.CellWidth(), t + sheet.CellHeight()}, &sheet, img.cell, false});
  }
  return out;
}

const PlacedImage* ImageAt(const std::vector<PlacedImage>& images, int px, int py) {
  for (size_t i = images.size(); i-- > 0;) {
    const RECT& r = images[i].rect;
    if (px >= r.left && py >= r.top && px < r.right && py < r.bottom) return &images[i];
  }
  return nullptr;
}

void ComposeFrame(HDC dc, int w, int h, HBRUSH background, const std::vector<PlacedImage>& images) {
  RECT all{0, 0, w, h};
  FillRect(dc, &all, background);
  for (const PlacedImage& img : images) {
    if (img.fixed)
      img.sheet->DrawCell(dc, img.cell, img.rect.left, img.rect.top, img.rect.right - img.rect.left,
                          img.rect.bottom - img.rect.top);
    else
      img.sheet->DrawCell(dc, img.cell, img.rect.left, img.rect.top);
  }
}

HRGN ChangedRegion(const std::vector<PlacedImage>& before, const std::vector<PlacedImage>& now) {
  HRGN all = CreateRectRgn(0, 0, 0, 0);
  for (const std::vector<PlacedImage>* list : {&before, &now}) {
    for (const PlacedImage& img : *list) {
      HRGN one = CreateRectRgnIndirect(&img.rect);
      CombineRgn(all, all, one, RGN_OR);
      DeleteObject(one);
    }
  }
  return all;
}

void frmSaver::Render() {
  if (!hwnd()) return;
  EnsureBuffer();
  std::vector<PlacedImage> now = PlaceImages(scene_, !FirstActivation, sheets, statics, screen_.twipsPerPixelX,
                                              screen_.twipsPerPixelY);
  // Only what changed since the last frame is drawn again and shown: the places the images left
  // and the places they took (the whole window the first time).
  HRGN changed = fullFrame_ ? nullptr : ChangedRegion(lastImages_, now);
  SelectClipRgn(back_.dc(), changed);
  ComposeFrame(back_.dc(), back_.Width(), back_.Height(), brush_, now);
  SelectClipRgn(back_.dc(), nullptr);
  HDC dc = GetDC(hwnd());
  SelectClipRgn(dc, changed);
  Blit(dc);
  SelectClipRgn(dc, nullptr);
  ReleaseDC(hwnd(), dc);
  if (changed) DeleteObject(changed);
  lastImages_ = std::move(now);
  fullFrame_ = false;
}

void frmSaver::Blit(HDC dc) {
  if (!back_.Empty()) BitBlt(dc, 0, 0, back_.Width(), back_.Height(), back_.dc(), 0, 0, SRCCOPY);
}

// Input made while its prompt or notice was up belongs to that, also when the window gets it only
// after the prompt closed (a key typed or a move made as the prompt came up waits in the queue):
// it neither asks again nor is the base for the next move. Input made in the millisecond the
// prompt was answered counts as made after.
bool frmSaver::MadeWhileAsking(DWORD madeAt) const {
  if (asking_ || tk::Application::ModalForm()) return true;
  return asked_ && static_cast<LONG>(madeAt - askedUntil_) < 0;
}

DWORD frmSaver::MadeAt(UINT msg, WPARAM wp, LPARAM lp) {
  const Queued q = queued_;
  queued_.set = false;
  return q.set && q.msg == msg && q.wp == wp && q.lp == lp ? q.time : GetTickCount();
}

void frmSaver::MouseMoveAt(int px, int py, DWORD madeAt) {
  // Each end request starts from no base; the moves after a prompt that resumed the saver are
  // measured from the first of them.
  if (MadeWhileAsking(madeAt)) return;
  const int tx = tk::Screen::TwipsPerPixelX(), ty = tk::Screen::TwipsPerPixelY();
  // X and Y relative to the image under the pointer (the topmost one), else to the window.
  std::vector<PlacedImage> images = PlaceImages(scene_, !FirstActivation, sheets, statics, tx, ty);
  double x = double(px) * tx, y = double(py) * ty;
  if (const PlacedImage* img = ImageAt(images, px, py)) {
    x = double(px - img->rect.left) * tx;
    y = double(py - img->rect.top) * ty;
  }
  if (mouse.Move(x, y, tx, ty)) RequestExit();
}

void frmSaver::InputEnds() {
  mouse.Clear();
  RequestExit();
}

void frmSaver::InputAt(DWORD madeAt) {
  if (!MadeWhileAsking(madeAt)) InputEnds();
}

void frmSaver::RequestExit() {
  // (The prompt or notice that is up answers it, also one that a window taken down opened.)
  if (ended_ || asking_ || tk::Application::ModalForm()) return;
  asking_ = true;
  saver::RequestExit(PasswordProtected, *this);
  asking_ = false;
  asked_ = true;
  askedUntil_ = GetTickCount();
}

void frmSaver::Run() {
  for (;;) {
    tk::Application::Run(*this);
    if (ended_ || Destroyed() || !tk::Application::Terminated()) break;
    // WM_QUIT: asked like any other end request, with a queue free of the quit for the prompt.
    tk::Application::ResetTerminated();
    InputEnds();
    if (ended_) break;
  }
  // A window taken down leaves nothing running behind it: the saver goes on in another.
  if (Destroyed()) {
    guard_.Stop();
    Timer1.SetEnabled(false);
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
  // (The window's destruction, when the program goes on after it, stops the rest.)
  guard_.End();
  if (EndProgram) EndProgram();
}

int frmSaver::AskPassword() { return ShowPasswordPrompt(true); }

void frmSaver::ShowPasswordError() { ShowErrorNotice(); }

LRESULT frmSaver::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (Guarding() && guard_.HandleMessage(msg, wp, lp)) return 0;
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
      MouseMoveAt(GET_X_LPARAM(lp), GET_Y_LPARAM(lp), MadeAt(msg, wp, lp));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      InputAt(MadeAt(msg, wp, lp));
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case kKeyPressed:
      // (Reached only while its key watch is off: that takes every key first.)
      InputAt(GetTickCount());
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
          guard_.OutsideChange();
          return 0;
        case OutsideRequest::Other:
          break;
      }
      break;
    default:
      break;
  }
  return tk::Form::HandleMessage(msg, wp, lp);
}

}  // namespace saver
