/*
 * Pure decisions of the saver shell, kept apart from the window system: the run mode, mouse and
 * message tests, the repairs that keep the saver window over the whole screen and their pacing,
 * which of two running savers yields, and the exit sequence. Most functions take plain numbers or
 * small structs and return a verdict or an edited copy, which the caller applies. RequestExit
 * alone drives a SaverHost through an ordered series of calls.
 */
#include "saver/logic.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace saver {

// Only the first two characters count, in any case: "/p 1234" gives Preview and "/c:5" Configure,
// while an empty line or any other switch runs the saver.
Mode ParseMode(const std::string& commandLine) {
  std::string m = commandLine.substr(0, 2);
  for (char& c : m) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (m == "/P") return Mode::Preview;
  if (m == "/C") return Mode::Configure;
  if (m == "/A") return Mode::ChangePassword;
  return Mode::Run;
}

bool IsWin95Version(uint32_t v) { return ((v >> 16) & 0x8000u) != 0; }

int NextTick(int tickCount, int wrapAt) {
  ++tickCount;
  return tickCount >= wrapAt ? 1 : tickCount;
}

namespace {
int ToInt(double v) { return static_cast<int>(std::nearbyint(v)); }  // rounds half to even
}  // namespace

// A zero base coordinate counts as unset and is taken from this point. The base follows every
// small move, so a slow drift never ends the saver; only one jump of more than twice tppX or tppY
// does. With tppX 15 and base 100, x 131 differs by 31, which is over 30, so the result is true.
bool MouseWatch::Move(double x, double y, int tppX, int tppY) {
  if (baseX_ == 0 || baseY_ == 0) {
    baseX_ = ToInt(x);
    baseY_ = ToInt(y);
  }
  if (std::fabs(baseX_ - x) > 2.0 * tppX || std::fabs(baseY_ - y) > 2.0 * tppY) {
    Clear();
    return true;
  }
  baseX_ = ToInt(x);
  baseY_ = ToInt(y);
  return false;
}

// Calls sc(false) until the count it returns is negative, at most 1000 times, so a count that
// never drops cannot hang the loop.
void HideMouseCursor(const ShowCursorFn& sc) {
  for (int guard = 0; guard < 1000 && sc(false) >= 0; ++guard) {
  }
}

void ShowMouseCursor(const ShowCursorFn& sc) {
  for (int guard = 0; guard < 1000 && sc(true) < 0; ++guard) {
  }
}

// Lowers the count until it is below -1, then raises it while it stays below -1, so it ends at -1:
// from 0, it goes -1, -2, then one raise back to -1.
void NormaliseCursorCount(const ShowCursorFn& sc) {
  int count = 0;
  for (int guard = 0; guard < 1000; ++guard) {
    count = sc(false);
    if (count < -1) break;
  }
  for (int guard = 0; guard < 1000 && count < -1; ++guard) count = sc(true);
}

bool IsScreenSaveRequest(uint32_t msg, uintptr_t wParam) {
  return msg == kWmSysCommand && ((wParam & 0xFFF0u) == kScScreenSave || (wParam & 0xFFF0u) == kScTaskList);
}

void SplitDword(uint32_t value, int16_t& low, int16_t& high) {
  low = static_cast<int16_t>(value & 0xFFFFu);
  high = static_cast<int16_t>((value >> 16) & 0xFFFFu);
}

bool IsCtrlEscHotKey(uint32_t msg, intptr_t lParam) {
  if (msg != kWmHotKey) return false;
  int16_t low, high;
  SplitDword(static_cast<uint32_t>(lParam), low, high);
  return low == static_cast<int16_t>(kModControl) && high == static_cast<int16_t>(kVkEscape);
}

bool ActivationStoresForeground(uintptr_t wParam) {
  int16_t low, high;
  SplitDword(static_cast<uint32_t>(wParam), low, high);
  return low != 0;
}

OutsideRequest SysCommandRequest(uintptr_t wParam) {
  switch (wParam & 0xFFF0u) {  // the low four bits belong to the system
    case kScClose:
      return OutsideRequest::End;
    case kScMinimize:
      return OutsideRequest::Refuse;
    default:
      return OutsideRequest::Other;
  }
}

bool IsMinimiseCommand(int showCommand) {
  return showCommand == 2 || showCommand == 6 || showCommand == 7 || showCommand == 11;
}

// Rewrites a pending placement so the window stays shown, at 0,0, screen-sized and topmost. Parts
// the flags mark as unchanged are left alone, and a Z place at the top or after the saver's own
// window passes. Returns true if anything was overridden.
bool KeepCovering(PlaceChange& c, int screenW, int screenH) {
  bool outside = false;
  if (c.flags & kSwpHideWindow) {
    c.flags &= ~kSwpHideWindow;
    outside = true;
  }
  if (!(c.flags & kSwpNoMove) && (c.x != 0 || c.y != 0)) {
    c.x = 0;
    c.y = 0;
    outside = true;
  }
  if (!(c.flags & kSwpNoSize) && (c.cx != screenW || c.cy != screenH)) {
    c.cx = screenW;
    c.cy = screenH;
    outside = true;
  }
  if (!(c.flags & kSwpNoZOrder)) {
    switch (c.after) {
      case ZPlace::Top:
      case ZPlace::Topmost:
      case ZPlace::AfterOwnWindow:
        break;
      case ZPlace::NotTopmost:
      case ZPlace::Bottom:
      case ZPlace::AfterOtherWindow:
        c.after = ZPlace::Topmost;
        outside = true;
        break;
    }
  }
  return outside;
}

bool KeepCoveringStyle(bool exStyle, uint32_t oldStyle, uint32_t& newStyle) {
  // Only a disabled bit that the new style adds is stripped; one already set in oldStyle stays.
  const uint32_t disabled = newStyle & ~oldStyle & kWsDisabled;
  const uint32_t kept = exStyle ? ((newStyle | kWsExTopmost) & ~(kWsExLayered | kWsExTransparent))
                                : ((newStyle | kWsVisible) & ~(kWsMinimize | kWsChild | disabled));
  const bool outside = kept != newStyle;
  newStyle = kept;
  return outside;
}

bool CoversScreen(int left, int top, int right, int bottom, bool visible, bool topmost, int screenW, int screenH) {
  return visible && topmost && left == 0 && top == 0 && right == screenW && bottom == screenH;
}

CoverRepair RepairsFor(const CoverState& s, int screenW, int screenH) {
  CoverRepair r;
  r.parent = !s.topLevel;
  r.region = s.region;
  r.styles = s.seeThrough || s.child;
  r.enable = !s.enabled && !s.dialog;
  r.place = r.parent || s.minimised || s.otherInFront ||
            !CoversScreen(s.left, s.top, s.right, s.bottom, s.visible, s.topmost, screenW, screenH);
  r.dialog = s.dialog && (!s.dialogShown || !s.dialogEnabled || s.otherInFront);
  return r;
}

// Unsigned subtraction keeps the gap right across a wrap of the tick count: last_ 0xFFFFFF00 and
// now 0x100 give since 512. With interval_ 500, last_ 100 and now 300, the wait is 300.
uint32_t ReclaimPacer::WaitBefore(uint32_t now) const {
  if (!any_) return 0;
  const uint32_t since = now - last_;
  return since >= interval_ ? 0 : interval_ - since;
}

void ReclaimPacer::Reclaimed(uint32_t now) {
  last_ = now;
  any_ = true;
}

bool IsSaverProgram(const std::string& path) {
  static const char kExtension[] = ".scr";
  const size_t n = sizeof kExtension - 1;
  // The name needs a character before ".scr" that does not end a folder or drive: "a.SCR" passes,
  // but ".scr" and "C:\.scr" fail.
  if (path.size() <= n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(path[path.size() - n + i])) != kExtension[i]) return false;
  const char before = path[path.size() - n - 1];
  return before != '\\' && before != '/' && before != ':';
}

// The earlier start wins and a tie goes to the lower process value, so of two runs one gives way
// unless both fields are equal.
bool GivesWay(const SaverRun& self, const SaverRun& other) {
  if (other.started != self.started) return other.started < self.started;
  return other.process < self.process;
}

void CenterOnScreen(int screenW, int screenH, int w, int h, int& left, int& top) {
  left = screenW / 2 - w / 2;
  top = screenH / 2 - h / 2;
}

// The timer stops first and restarts on every path that resumes. A wrong answer shows the notice;
// any other non-correct answer resumes without it. On an exception, input is re-enabled and the
// window restored, and failures there are swallowed so the timer still restarts.
EndOutcome RequestExit(bool passwordProtected, SaverHost& host) {
  host.SetTimer(false);
  try {
    host.SetCursorShown(true);
    if (passwordProtected) {
      int result = host.AskPassword();
      if (result != kCorrect) {
        if (result == kWrong) host.ShowPasswordError();
        host.MakeTopmost();
        host.SetCursorShown(false);
        host.SetTimer(true);
        return EndOutcome::Resumed;
      }
    }
    host.ReleaseSystem();
    host.EndSaver();
    return EndOutcome::Ended;
  } catch (...) {
    try {
      host.EnableInput();
      host.MakeTopmost();
      host.SetCursorShown(false);
    } catch (...) {
    }
    host.SetTimer(true);
    return EndOutcome::ResumedAfterFailure;
  }
}

}  // namespace saver
