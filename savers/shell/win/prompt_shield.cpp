#include "prompt_shield.h"

#include <algorithm>
#include <vector>

#include "platform/win32_calls.h"

namespace saver {

namespace {

// A shielded window: its procedure before the shield's, the form it lies on, and whether the
// program itself has it enabled.
struct Shielded {
  HWND window;
  WNDPROC previous;
  HWND root;
  bool enabled;
  HWND parent;  // nullptr for the form itself (a top-level window)
};
std::vector<Shielded>& Windows() {
  static std::vector<Shielded> windows;
  return windows;
}
constexpr UINT kWmSysTimer = 0x0118;  // the system's own timers (the caret's blink)
int g_ownCalls = 0;
int g_turned = 0;
HHOOK g_postHook = nullptr;

// What a key the user pressed may bring after it, posted by the system: the characters the key
// makes (TranslateMessage posts them with the key's own lParam) and, for Alt+F4, the close of its
// window. Each key brings it once.
struct KeyCredit {
  HWND window = nullptr;
  LPARAM lParam = 0;
  WPARAM key = 0;
  bool system = false;
} g_credit;

Shielded* Find(HWND h) {
  for (Shielded& s : Windows())
    if (s.window == h) return &s;
  return nullptr;
}

// While the thread answers a message another thread sent (and has not answered it yet), what
// reaches a shielded window comes from there, unless the program's own code says it calls.
bool FromOutside() {
  if (g_ownCalls > 0) return false;
  const DWORD how = InSendMessageEx(nullptr);
  return (how & (ISMEX_SEND | ISMEX_NOTIFY | ISMEX_CALLBACK)) != 0 && (how & ISMEX_REPLIED) == 0;
}

bool Between(UINT msg, UINT first, UINT last) { return msg >= first && msg <= last; }

// Sent from outside: what is answered with 0 and goes no further. What only tells (painting,
// activation and focus, place and size, which the system itself sends while it carries out another
// program's request) goes on; of the edit and button messages only those that read no text and
// change nothing.
bool RefusedFromOutside(UINT msg) {
  switch (msg) {
    case EM_GETSEL:
    case EM_GETRECT:
    case EM_GETLINECOUNT:
    case EM_GETPASSWORDCHAR:
    case EM_GETLIMITTEXT:
    case EM_GETMARGINS:
    case BM_GETCHECK:
    case BM_GETSTATE:
      return false;
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_CLOSE:
    case WM_DESTROY:
    case WM_NCDESTROY:
    case WM_QUIT:
    case WM_COMMAND:
    case WM_SYSCOMMAND:
    case WM_TIMER:
    case kWmSysTimer:
    case WM_PASTE:
    case WM_CUT:
    case WM_COPY:
    case WM_CLEAR:
    case WM_UNDO:
    case WM_SETREDRAW:
    case WM_SETFONT:
    case WM_CONTEXTMENU:
    case WM_HOTKEY:
    case WM_IME_CHAR:
    case WM_IME_COMPOSITION:
    case WM_IME_KEYDOWN:
    case WM_IME_KEYUP:
      return true;
    default:
      return Between(msg, WM_KEYFIRST, WM_KEYLAST) || Between(msg, WM_MOUSEFIRST, WM_MOUSELAST) ||
             Between(msg, WM_NCLBUTTONDOWN, WM_NCMBUTTONDBLCLK) || Between(msg, 0x00B0, 0x00FF) ||  // EM_ and BM_
             Between(msg, WM_USER, 0xBFFF);                                                          // private
  }
}

// Puts every shielded window that another program made the child of another window back where it
// was (once the change that moved it is over).
void CALLBACK PutBack(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  PromptShield::OwnCall own;
  for (const Shielded& s : std::vector<Shielded>(Windows())) {
    if (!IsWindow(s.window)) continue;
    const HWND want = s.parent ? s.parent : GetDesktopWindow();
    if (GetAncestor(s.window, GA_PARENT) != want) {
      ++g_turned;
      SetParent(s.window, s.parent);
    }
  }
}

// Gives back the focus a disabled window lost, when the form it lies on is active.
void FocusBack(HWND root) {
  if (GetFocus() == nullptr && GetActiveWindow() == root) SetFocus(root);  // the form passes it on
}

LRESULT CALLBACK ShieldProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Shielded* found = Find(h);
  if (!found) return DefWindowProcA(h, msg, wp, lp);
  const Shielded s = *found;
  bool enableAgain = false;
  const bool outside = FromOutside();
  if (msg == WM_ENABLE && !outside) found->enabled = wp != 0;
  if (outside) {
    if (RefusedFromOutside(msg)) {
      ++g_turned;
      if (msg == WM_GETTEXT && wp > 0 && lp) *reinterpret_cast<char*>(lp) = 0;
      return 0;
    }
    switch (msg) {
      case WM_STYLECHANGING: {
        auto* style = reinterpret_cast<STYLESTRUCT*>(lp);
        if (style->styleNew != style->styleOld) ++g_turned;
        style->styleNew = style->styleOld;
        break;
      }
      case WM_WINDOWPOSCHANGING: {
        auto* pos = reinterpret_cast<WINDOWPOS*>(lp);
        const UINT kept = (pos->flags | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER) & ~UINT(SWP_HIDEWINDOW);
        if (kept != pos->flags) ++g_turned;
        pos->flags = kept;
        break;
      }
      case WM_ENABLE:
        enableAgain = !wp;
        break;
      default:
        break;
    }
  }
  const LRESULT result = CallWindowProcA(s.previous, h, msg, wp, lp);
  if (outside && (msg == WM_WINDOWPOSCHANGING || msg == WM_WINDOWPOSCHANGED) && IsWindow(h) &&
      GetAncestor(h, GA_PARENT) != (s.parent ? s.parent : GetDesktopWindow()))
    SetTimer(nullptr, 0, 0, &PutBack);
  if (enableAgain && IsWindow(h)) {
    ++g_turned;
    PromptShield::OwnCall own;
    EnableWindow(h, TRUE);
    FocusBack(s.root);
  }
  if (msg == WM_NCDESTROY) {
    auto& all = Windows();
    all.erase(std::remove_if(all.begin(), all.end(), [h](const Shielded& w) { return w.window == h; }), all.end());
  }
  return result;
}

enum class Origin { Input, Other, Unknown };
// Where the message just taken off the queue came from: the keyboard or the mouse (also input
// another program makes as the user's, which goes to the window the user works in), or a post.
Origin OriginOfCurrent() {
  auto source = platform::win32::Optional().GetCurrentInputMessageSource;
  if (!source) return Origin::Unknown;
  INPUT_MESSAGE_SOURCE s{};
  if (!source(&s)) return Origin::Unknown;
  return s.deviceType == IMDT_UNAVAILABLE ? Origin::Other : Origin::Input;
}

bool IsCharacter(UINT msg) {
  return msg == WM_CHAR || msg == WM_DEADCHAR || msg == WM_SYSCHAR || msg == WM_SYSDEADCHAR;
}
// Another program's EnableWindow disables a window at once and tells it only later (the WM_ENABLE
// it sends waits in the queue): a key or click for a window of the form that the program itself
// has enabled finds it enabled again first, so that it is neither dropped nor sent elsewhere.
void EnableForInput(HWND target) {
  for (HWND h = target; h; h = GetParent(h)) {
    Shielded* s = Find(h);
    if (!s) break;
    if (s->enabled && !IsWindowEnabled(h)) {
      ++g_turned;
      PromptShield::OwnCall own;
      EnableWindow(h, TRUE);
      FocusBack(s->root);
    }
    if (h == s->root) break;
  }
}

bool IsInput(UINT msg) {
  return Between(msg, WM_KEYFIRST, WM_KEYLAST) || Between(msg, WM_MOUSEFIRST, WM_MOUSELAST) ||
         Between(msg, WM_NCMOUSEMOVE, WM_NCMBUTTONDBLCLK);
}

// A posted message for a shielded window that is not the user's input: kept when the system made
// it (painting, the windows' own timers, hover tracking, what a key of the user's brings).
bool KeptPost(const MSG& m, HWND root) {
  switch (m.message) {
    case WM_NULL:
    case WM_PAINT:
    case kWmSysTimer:
    case WM_MOUSELEAVE:
    case WM_MOUSEHOVER:
    case WM_NCMOUSELEAVE:
      return true;
    case WM_TIMER:
      return m.lParam == 0;  // a window's own timer (a callback is never called from here)
    case WM_SYSCOMMAND:
      if ((m.wParam & 0xFFF0) == SC_CLOSE && g_credit.window && g_credit.system && g_credit.key == VK_F4 &&
          GetAncestor(g_credit.window, GA_ROOT) == root) {
        g_credit = KeyCredit{};
        return true;
      }
      return false;
    default:
      if (IsCharacter(m.message) && m.hwnd == g_credit.window && m.lParam == g_credit.lParam) {
        g_credit = KeyCredit{};
        return true;
      }
      return false;
  }
}

LRESULT CALLBACK PostFilter(int code, WPARAM wp, LPARAM lp) {
  if (code == HC_ACTION && wp == PM_REMOVE) {
    MSG* m = reinterpret_cast<MSG*>(lp);
    const Shielded* s = m->hwnd ? Find(m->hwnd) : nullptr;
    const HWND root = s ? s->root : nullptr;
    if (s) {
      const Origin origin = OriginOfCurrent();
      if (origin == Origin::Input) {
        EnableForInput(m->hwnd);
        if (m->message == WM_KEYDOWN || m->message == WM_SYSKEYDOWN)
          g_credit = KeyCredit{m->hwnd, m->lParam, m->wParam, m->message == WM_SYSKEYDOWN};
      } else if (origin == Origin::Unknown && (IsInput(m->message) || IsCharacter(m->message))) {
        // A system that does not tell where a message came from: keys and the mouse go on.
      } else if (!KeptPost(*m, root)) {
        ++g_turned;
        m->message = WM_NULL;
      }
    }
  }
  return CallNextHookEx(g_postHook, code, wp, lp);
}

void Shield(HWND h, HWND root) {
  if (Find(h)) return;
  auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(h, GWLP_WNDPROC));
  Windows().push_back({h, previous, root, IsWindowEnabled(h) != FALSE, h == root ? nullptr : GetParent(h)});
  SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ShieldProc));
}

BOOL CALLBACK ShieldChild(HWND h, LPARAM root) {
  Shield(h, reinterpret_cast<HWND>(root));
  return TRUE;
}

// Takes the shield off one window: its own procedure back where the shield's is still in place
// (a procedure put in front of the shield's keeps the shield's entry).
void Unshield(HWND h) {
  auto& all = Windows();
  auto it = std::find_if(all.begin(), all.end(), [h](const Shielded& s) { return s.window == h; });
  if (it == all.end()) return;
  if (!IsWindow(h)) {
    all.erase(it);
    return;
  }
  if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(h, GWLP_WNDPROC)) != &ShieldProc) return;
  SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it->previous));
  all.erase(it);
}

BOOL CALLBACK UnshieldChild(HWND h, LPARAM) {
  Unshield(h);
  return TRUE;
}

}  // namespace

PromptShield::PromptShield(tk::Form& form) : root_(form.hwnd()) {
  if (!root_) return;
  Shield(root_, root_);
  EnumChildWindows(root_, &ShieldChild, reinterpret_cast<LPARAM>(root_));
  if (!g_postHook) g_postHook = SetWindowsHookExA(WH_GETMESSAGE, &PostFilter, nullptr, GetCurrentThreadId());
}

PromptShield::~PromptShield() {
  if (!root_) return;
  if (IsWindow(root_)) EnumChildWindows(root_, &UnshieldChild, 0);
  Unshield(root_);
  if (g_credit.window && (g_credit.window == root_ || !IsWindow(g_credit.window))) g_credit = KeyCredit{};
  if (Windows().empty() && g_postHook) {
    UnhookWindowsHookEx(g_postHook);
    g_postHook = nullptr;
  }
}

PromptShield::OwnCall::OwnCall() { ++g_ownCalls; }
PromptShield::OwnCall::~OwnCall() { --g_ownCalls; }

int PromptShield::Turned() { return g_turned; }

void AnswerSenderFirst() {
  if (InSendMessage()) ReplyMessage(0);
}

}  // namespace saver
