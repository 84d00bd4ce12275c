// The application object: window classes, message loop, key dispatch and the error handler.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <set>

#include "platform/platform.h"
#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/held_windows.h"
#include "toolkit/timer.h"

namespace tk {
namespace {

struct AppState {
  bool initialized = false;
  bool terminated = false;
  int exitCode = 0;
  std::string title;
  Form* mainForm = nullptr;
  std::set<Form*> forms;
  std::vector<Form*> modal;
  std::vector<int> modalSerials;
  int nextSerial = 0;
  int shiftOverride = -1;
  int hintPause = 500;
  std::function<void(int)> help;
  HWND helper = nullptr;
  HWND messageRoot = nullptr;     // the parent of message-only windows
  bool helperSuspect = false;     // told of a close, destroy or new parent: looked at before the next message
  std::vector<Event> soon;         // Application::Soon
  bool wakePosted = false;
  bool backlog = false;            // the last message had waited long in the queue
};

AppState& S() {
  static AppState s;
  return s;
}

// The helper's own message: work for Application::Soon is waiting.
constexpr UINT kWake = WM_APP + 0x3F00;
// Another program may send or post the helper anything: nothing closes, destroys or moves it, and
// a destruction all the same (its parent changed and taken down) is told before the next message,
// which makes a new one with every timer.
void CreateHelper();
void KeepHelper();

LRESULT CALLBACK HelperProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_TIMER:
      Timer::Tick(wp);
      return 0;
    case kWake:
      S().wakePosted = false;
      Application::RunSoon();
      return 0;
    case WM_CLOSE:
    case WM_SYSCOMMAND:
    case WM_SETREDRAW:
    case WM_ENABLE:
      return 0;
    case WM_DESTROY:
    case WM_NCDESTROY:
    case WM_WINDOWPOSCHANGED:
      // A message-only window of this thread stays one; a real end is seen before the next message.
      if (h == S().helper) {
        S().helperSuspect = true;
        PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
      }
      return 0;
    default:
      return DefWindowProcA(h, msg, wp, lp);
  }
}

void CreateHelper() {
  AppState& s = S();
  s.helper = CreateWindowExA(0, "tkHelper", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, Application::Instance(), nullptr);
  if (s.helper && !s.messageRoot) s.messageRoot = GetAncestor(s.helper, GA_PARENT);
}

void KeepHelper() {
  AppState& s = S();
  if (!s.helperSuspect) return;
  s.helperSuspect = false;
  HWND h = s.helper;
  if (h && IsWindow(h) && GetWindowThreadProcessId(h, nullptr) == GetCurrentThreadId()) {
    // Made another window's child: a message-only window again.
    if (GetAncestor(h, GA_PARENT) != s.messageRoot) SetParent(h, HWND_MESSAGE);
    return;
  }
  CreateHelper();
  Timer::StartAgain();
}

void RegisterClassOnce(const char* name, WNDPROC proc, UINT style, HBRUSH brush) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = brush;
  wc.lpszClassName = name;
  wc.hIcon = LoadIconA(wc.hInstance, MAKEINTRESOURCEA(1));
  if (!wc.hIcon) wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  RegisterClassExA(&wc);
}

}  // namespace

void Application::Initialize() {
  AppState& s = S();
  if (s.initialized) return;
  s.initialized = true;
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_PROGRESS_CLASS | ICC_TAB_CLASSES};
  InitCommonControlsEx(&icc);
  RegisterClassOnce("tkForm", Form::FormProc, CS_DBLCLKS, nullptr);
  RegisterClassOnce("tkPanel", DefWindowProcA, CS_DBLCLKS, nullptr);
  RegisterClassOnce("tkPicture", DefWindowProcA, CS_DBLCLKS, nullptr);
  RegisterClassOnce("tkHelper", HelperProc, 0, nullptr);
  CreateHelper();
}

HINSTANCE Application::Instance() { return GetModuleHandleA(nullptr); }

HWND Application::HelperWindow() {
  Initialize();
  KeepHelper();
  return S().helper;
}

void Application::Soon(Event work) {
  AppState& s = S();
  s.soon.push_back(std::move(work));
  // Wakes the loop when it waits; any other message runs the work as well, so a post that fails
  // or waits behind others delays nothing.
  if (!s.wakePosted) s.wakePosted = PostMessageA(HelperWindow(), kWake, 0, 0) != FALSE;
}

void Application::RunSoon() {
  AppState& s = S();
  KeepHelper();
  Timer::FireOverdue();
  while (!s.soon.empty()) {
    std::vector<Event> work;
    work.swap(s.soon);
    for (Event& e : work) Guard([&] { e(); });
  }
}

const std::string& Application::Title() { return S().title; }
void Application::SetTitle(const std::string& title) { S().title = title; }

Form* Application::MainForm() { return S().mainForm; }
void Application::SetMainForm(Form* form) { S().mainForm = form; }

void Application::FormCreated(Form* f) { S().forms.insert(f); }
void Application::FormDestroyed(Form* f) {
  AppState& s = S();
  s.forms.erase(f);
  if (s.mainForm == f) s.mainForm = nullptr;
  for (size_t i = s.modal.size(); i-- > 0;) {
    if (s.modal[i] == f) {
      s.modal.erase(s.modal.begin() + long(i));
      s.modalSerials.erase(s.modalSerials.begin() + long(i));
    }
  }
}

void Application::EnterModal(Form* f) {
  S().modal.push_back(f);
  S().modalSerials.push_back(++S().nextSerial);
}
void Application::LeaveModal(Form* f) {
  auto& m = S().modal;
  auto it = std::find(m.rbegin(), m.rend(), f);
  if (it != m.rend()) {
    size_t i = size_t(std::distance(m.begin(), std::next(it).base()));
    m.erase(m.begin() + long(i));
    S().modalSerials.erase(S().modalSerials.begin() + long(i));
  }
}
int Application::ModalSerial() { return S().modalSerials.empty() ? 0 : S().modalSerials.back(); }
void Application::SetHelpHandler(std::function<void(int context)> handler) { S().help = std::move(handler); }
bool Application::ShowHelp(int context) {
  if (!S().help) return false;
  Guard([&] { S().help(context); });
  return true;
}

int Application::HintPause() { return S().hintPause; }
void Application::SetHintPause(int ms) { S().hintPause = ms; }

int Application::ModalDepth() { return int(S().modal.size()); }
Form* Application::ModalForm() { return S().modal.empty() ? nullptr : S().modal.back(); }

void Application::Terminate(int exitCode) {
  if (!S().terminated) {
    S().terminated = true;
    S().exitCode = exitCode;
    PostQuitMessage(exitCode);
  }
}
bool Application::Terminated() { return S().terminated; }
int Application::ExitCode() { return S().exitCode; }
void Application::ResetTerminated() {
  S().terminated = false;
  S().exitCode = 0;
  MSG m;
  while (PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

int Application::KeyShiftState() {
  if (S().shiftOverride >= 0) return S().shiftOverride;
  int s = 0;
  if (GetKeyState(VK_SHIFT) < 0) s |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) s |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
  return s;
}
void Application::OverrideShiftState(int shift) { S().shiftOverride = shift; }

bool Application::Dispatch(MSG& msg, bool translate) {
  // What must not wait behind other programs' messages runs before each message.
  RunSoon();
  if (msg.hwnd && (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN || msg.message == WM_CHAR ||
                   msg.message == WM_SYSCHAR || msg.message == WM_KEYUP)) {
    HWND top = GetAncestor(msg.hwnd, GA_ROOT);
    if (auto* f = dynamic_cast<Form*>(Control::FromHandle(top))) {
      if (f->PreviewKey(msg)) return true;
    }
  }
  if (translate) TranslateMessage(&msg);
  DispatchMessageA(&msg);
  return false;
}

namespace {
// How long a message may have waited in the queue before input is taken ahead of posted messages.
constexpr DWORD kBacklogMs = 50;
// The longest DoEvents goes on while messages keep coming.
constexpr DWORD kDoEventsMs = 10;

// Takes the next message, waiting for one when wait. Windows hands out posted messages before
// input, paints and timers: while the posted messages wait long in the queue (another program may
// post thousands a second), input that waits is taken first, and timers that fall due run from the
// check before each message (RunSoon).
BOOL TakeMessage(MSG& m, bool wait) {
  AppState& s = S();
  // Keys first (with the characters their translation posted, in their order), then the mouse.
  if (s.backlog && (PeekMessageA(&m, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) ||
                    PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT)))
    return TRUE;
  BOOL r = wait ? GetMessageA(&m, nullptr, 0, 0) : PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE);
  // (A posted message's time is when it was posted; input may wait long on a busy machine, which
  // is no backlog of posted messages.)
  const bool input = (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST) ||
                     (m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST);
  s.backlog = r && !input && GetTickCount() - m.time > kBacklogMs;
  return r;
}
}  // namespace

void Application::ProcessMessages() {
  Initialize();
  MSG m;
  // What is waiting now: a message that came after the call began is the last one handled (a
  // queue that never empties never holds the caller).
  const DWORD start = GetTickCount();
  while (TakeMessage(m, false)) {
    if (m.message == WM_QUIT) {
      S().terminated = true;
      break;
    }
    Dispatch(m);
    if (GetTickCount() - start > kDoEventsMs) break;
  }
  RunSoon();
}

bool Application::HandleOneMessage() {
  Initialize();
  MSG m;
  BOOL r = TakeMessage(m, true);
  if (r == 0 || r == -1) {
    S().terminated = true;
    return false;
  }
  Dispatch(m);
  return true;
}

void Application::Run(Form& mainForm) {
  Initialize();
  SetMainForm(&mainForm);
  Guard([&] { mainForm.Show(); });
  while (!Terminated() && MainForm() == &mainForm && !mainForm.Destroyed()) {
    if (!HandleOneMessage()) break;
  }
}

void Application::Run() {
  Initialize();
  while (!Terminated() && !S().forms.empty()) {
    if (!HandleOneMessage()) break;
  }
}

void Application::HandleException(std::exception_ptr e) {
  std::string text;
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    text = ex.what();
  } catch (...) {
    text = "Unknown error";
  }
  std::string caption = S().title;
  if (caption.empty()) {
    caption = platform::ExtractFileName(platform::ProgramPath());
    auto dot = caption.rfind('.');
    if (dot != std::string::npos) caption.erase(dot);
  }
  HWND owner = GetActiveWindow();
  platform::MsgBox(owner, text, caption, platform::MB_OK_ | platform::MB_ICONHAND_);
}

}  // namespace tk
