// Window-free rules of the saver shell: the command-line mode, the system test, the animation
// tick, the mouse rule, the cursor-count loops, the hook filters, dialog centring and the end
// request. The Win32 shell calls these; the native tests check them as tables.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace saver {

enum class Mode { Preview, Configure, ChangePassword, Run };

// The first two characters of the command line, upper-cased: "/P", "/C", "/A"; anything else runs.
Mode ParseMode(const std::string& commandLine);

// GetVersion's value: the Windows 95 family sets the top bit of the high word.
bool IsWin95Version(uint32_t getVersionValue);

// One animation tick: count + 1, back to 1 when it reaches wrapAt (13 or 31).
int NextTick(int tickCount, int wrapAt);

// Places and distances in twips, held in 32 bits so wide screens work.
class MouseWatch {
 public:
  // One mouse event at (x, y) twips relative to the control under the pointer. Returns true when
  // the pointer moved more than two pixels since the last event: the saver is asked to end.
  bool Move(double x, double y, int twipsPerPixelX, int twipsPerPixelY);
  // Clicks and keys clear the base before the end request.
  void Clear() { baseX_ = baseY_ = 0; }
  int baseX() const { return baseX_; }
  int baseY() const { return baseY_; }

 private:
  int baseX_ = 0, baseY_ = 0;
};

// ShowCursor(show) returns the new display count.
using ShowCursorFn = std::function<int(bool show)>;
void HideMouseCursor(const ShowCursorFn& showCursor);     // until the count is below 0
void ShowMouseCursor(const ShowCursorFn& showCursor);     // until the count is 0 or more
void NormaliseCursorCount(const ShowCursorFn& showCursor); // ends at exactly -1

// Message filters of the two message hooks.
// SC_SCREENSAVE is 0xF140; the saver also discards 61744 (0xF130, the task list), the value it has
// always filtered under that name, so that neither a second saver nor the task list starts.
constexpr uint32_t kWmSysCommand = 274, kWmHotKey = 786, kScScreenSave = 0xF140, kScTaskList = 61744;
constexpr uint32_t kModControl = 2, kVkEscape = 27;
constexpr int32_t kHotKeyAltTab = -24567;  // 0xFFFFA009
constexpr int32_t kHotKeyAltEsc = -24549;  // 0xFFFFA01B
bool IsScreenSaveRequest(uint32_t msg, uintptr_t wParam);
bool IsCtrlEscHotKey(uint32_t msg, intptr_t lParam);
bool ActivationStoresForeground(uintptr_t wParam);
// dwDWORDto2Integers: the low and high words of a 32-bit value as 16-bit integers.
void SplitDword(uint32_t value, int16_t& low, int16_t& high);

// Requests that reach the running saver from outside its input (another program, the system). A
// request to end it (WM_CLOSE, the system command Close, a WM_QUIT for its thread) is one more end
// request: with protection on it goes through the prompt like any input. A request to minimise or
// hide it is refused: the saver stays full screen and topmost.
enum class OutsideRequest { Other, End, Refuse };
constexpr uint32_t kScClose = 0xF060, kScMinimize = 0xF020;
OutsideRequest SysCommandRequest(uintptr_t wParam);
// ShowWindow commands that minimise (SW_SHOWMINIMIZED, SW_MINIMIZE, SW_SHOWMINNOACTIVE,
// SW_FORCEMINIMIZE).
bool IsMinimiseCommand(int showCommand);

// The running saver keeps covering the screen: full screen, top-most, visible. A change of its
// place, size, z-order or visibility that it is asked for (WM_WINDOWPOSCHANGING), or a change of its
// styles (WM_STYLECHANGING), is turned into one that leaves it so.
constexpr uint32_t kSwpNoSize = 0x1, kSwpNoMove = 0x2, kSwpNoZOrder = 0x4, kSwpHideWindow = 0x80;
constexpr uint32_t kWsVisible = 0x10000000, kWsMinimize = 0x20000000, kWsExTopmost = 0x8;
constexpr uint32_t kWsChild = 0x40000000, kWsDisabled = 0x08000000;
constexpr uint32_t kWsExTransparent = 0x20, kWsExLayered = 0x80000;
// Where a change puts the window in the z-order (the window it is placed after).
enum class ZPlace { Top, Topmost, NotTopmost, Bottom, AfterOwnWindow, AfterOtherWindow };
struct PlaceChange {
  int x = 0, y = 0, cx = 0, cy = 0;
  uint32_t flags = 0;  // SWP_* bits
  ZPlace after = ZPlace::Top;
};
// Makes the change leave the saver covering a screen of screenW x screenH pixels, in front of every
// window but its own. True when it had asked for something else: an outside change.
bool KeepCovering(PlaceChange& change, int screenW, int screenH);
// The same for a new style (exStyle: the extended style): visible, not minimised, not a child, and
// not newly disabled (oldStyle: the style before; disabled by its own prompt, it stays so); top-most,
// neither layered nor click-through (the styles that make a window see-through).
bool KeepCoveringStyle(bool exStyle, uint32_t oldStyle, uint32_t& newStyle);
inline bool KeepCoveringStyle(bool exStyle, uint32_t& newStyle) { return KeepCoveringStyle(exStyle, newStyle, newStyle); }
// Whether a window with this rectangle and state covers the screen as the saver must.
bool CoversScreen(int left, int top, int right, int bottom, bool visible, bool topmost, int screenW, int screenH);

// The state the running saver keeps, whatever another program does to its window: one visible,
// enabled, top-level, top-most window over the whole screen, without a region or see-through
// styles, with nothing in front of it but its own prompt or notice, which is itself shown and
// enabled. Windows tells the window of most changes (a region too, with the move message that
// follows it); another window put in front is seen only by looking, which the saver does on each
// tick of its scene. What its window shows now:
struct CoverState {
  int left = 0, top = 0, right = 0, bottom = 0;  // the window's rectangle in screen pixels
  bool visible = true, minimised = false, enabled = true, topLevel = true, topmost = true;
  bool region = false;        // a window region clips it
  bool seeThrough = false;    // WS_EX_LAYERED or WS_EX_TRANSPARENT
  bool child = false;         // the WS_CHILD style (set as a style, without a parent)
  bool otherInFront = false;  // a shown window of another program lies in front of it or its dialog
  bool dialog = false;        // its own prompt or notice is up; it holds the saver disabled meanwhile
  bool dialogShown = true, dialogEnabled = true;
};
// What brings the state back; none set: it holds. Each is one step of the window code, in this
// order.
struct CoverRepair {
  bool parent = false;   // top level again
  bool region = false;   // the region removed
  bool styles = false;   // the see-through styles and the child style cleared
  bool enable = false;   // enabled again
  bool place = false;    // full screen, shown, top-most and in front (its dialog then in front of it)
  bool dialog = false;   // its dialog shown, enabled and in front, with the foreground
  bool Any() const { return parent || region || styles || enable || place || dialog; }
};
CoverRepair RepairsFor(const CoverState& state, int screenW, int screenH);

// Taking the foreground back from another program that may take it again at once: one reclaim at
// once, then at most one per interval, so that two windows that both insist on the foreground never
// spin. Times are tick counts in milliseconds (they may wrap).
class ReclaimPacer {
 public:
  explicit ReclaimPacer(uint32_t intervalMs) : interval_(intervalMs) {}
  // How long to wait at time now before the next reclaim (0: at once).
  uint32_t WaitBefore(uint32_t now) const;
  void Reclaimed(uint32_t now);

 private:
  uint32_t interval_;
  uint32_t last_ = 0;
  bool any_ = false;
};

// Only one saver runs at a time, decided by what runs, never by a name another program can hold: a
// running saver is a shown, top-most window of the saver shell over the whole screen in the process
// of a saver program. Two savers that start together each see the other's window: the one that
// started later gives way.
struct SaverRun {
  uint64_t started = 0;  // when its process started (any steadily rising time)
  uint32_t process = 0;  // its process number
};
// Whether a program file is a saver's (its name ends in ".scr", in any letter case).
bool IsSaverProgram(const std::string& path);
// Whether self gives way to other: other started first, or at the same time with the lower
// process number.
bool GivesWay(const SaverRun& self, const SaverRun& other);

// CenterOnScreen: left and top of a window of the given size.
void CenterOnScreen(int screenW, int screenH, int w, int h, int& left, int& top);

// Outcome of the password prompt.
enum PasswordResultValue : int16_t { kPending = 0, kCorrect = 1, kCancelled = 2, kWrong = 3 };

// What the saver's core asks of its window and of the system around it: the saver window
// implements it. The end request is its only caller so far.
class SaverHost {
 public:
  virtual ~SaverHost() = default;
  virtual void SetTimer(bool on) = 0;              // the animation timer
  virtual void SetCursorShown(bool shown) = 0;     // ShowMouseCursor / HideMouseCursor
  virtual void MakeTopmost() = 0;
  virtual void EnableInput() = 0;                  // the saver window takes input again
  virtual void ReleaseSystem() = 0;                // RestoreSystem: the system's saver lock goes
  virtual void EndSaver() = 0;                     // the program ends
  virtual int AskPassword() = 0;                   // the prompt, shown modally: PasswordResult
  virtual void ShowPasswordError() = 0;            // the "Incorrect Password!" notice
};
enum class EndOutcome { Ended, Resumed, ResumedAfterFailure };
// The end request. Only a correct password (or no protection) ends the program; every other
// outcome of the prompt, and any failure inside it (an exception), resumes the scene.
EndOutcome RequestExit(bool passwordProtected, SaverHost& host);

}  // namespace saver
