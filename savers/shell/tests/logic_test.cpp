/*
 * Checks the saver's decision functions against tables of inputs and expected results, with no
 * window or system call involved. Each row carries a label or its input, which is streamed into
 * the failure message so a failing row names itself. Fakes record what the functions ask of the
 * system: a counter plays the cursor display count, and a recording host logs each step of the end
 * request so the whole sequence can be compared at once. Placement and style checks copy each
 * request first, because the functions rewrite it in place and report whether they had to.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "saver/logic.h"

using namespace saver;

// Only the first two characters decide, compared without case: "/P 1234" and "/p:5678" are both
// Preview. Anything else, including "", "/" and " /P" with a leading blank, falls back to Run.
TEST(SaverMode, FirstTwoCharactersUpperCased) {
  struct Case { const char* line; Mode mode; };
  const Case cases[] = {
      {"/p", Mode::Preview},        {"/P 1234", Mode::Preview},   {"/p:5678", Mode::Preview},
      {"/c", Mode::Configure},      {"/C:5678", Mode::Configure}, {"/a", Mode::ChangePassword},
      {"/A99", Mode::ChangePassword}, {"/s", Mode::Run},          {"/S", Mode::Run},
      {"", Mode::Run},              {"x", Mode::Run},             {"/", Mode::Run},
      {"p/", Mode::Run},            {" /P", Mode::Run},
  };
  // The line is quoted in the message so that an empty or blank input stays visible.
  for (const Case& c : cases) EXPECT_EQ(ParseMode(c.line), c.mode) << '"' << c.line << '"';
}

TEST(SaverShell, SystemFamilyAndTicks) {
  EXPECT_TRUE(IsWin95Version(0xC0000A04u));   // Windows 95 sets the top bit
  EXPECT_FALSE(IsWin95Version(0x1DB10106u));  // an NT value
  // The rows show ticks running from 1 to one below the limit and then wrapping to 1: NextTick(11,
  // 13) is 12, but NextTick(12, 13) and NextTick(0, 13) are both 1.
  EXPECT_EQ(NextTick(0, 13), 1);
  EXPECT_EQ(NextTick(11, 13), 12);
  EXPECT_EQ(NextTick(12, 13), 1);
  EXPECT_EQ(NextTick(30, 31), 1);
  EXPECT_EQ(NextTick(29, 31), 30);
}

// With 15 as the divisor, 1530 - 1500 = 30 is two pixels and stays, while 45 is three and ends.
// With 12, 36 is three and 24 is two. The "in steps" row reaches 1590 without ending, so each
// event is measured from the previous one rather than from the first. A base with either
// coordinate 0 counts as unset, so the next event only takes a new base.
TEST(SaverMouseRule, MovesOfTwoPixelsStayThreeEnd) {
  struct Step { double x, y; bool ends; };
  struct Case { const char* what; int tpp; std::vector<Step> steps; };
  const Case cases[] = {
      {"first event only takes a base", 15, {{9000, 9000, false}}},
      {"exactly two pixels in x and y stays", 15, {{1500, 1500, false}, {1530, 1530, false}}},
      {"three pixels in x ends", 15, {{1500, 1500, false}, {1545, 1500, true}}},
      {"three pixels in y ends", 15, {{1500, 1500, false}, {1500, 1455, true}}},
      {"two pixels each time, in steps", 15,
       {{1500, 1500, false}, {1530, 1500, false}, {1560, 1500, false}, {1590, 1530, false}}},
      {"120 dpi: three pixels", 12, {{1200, 1200, false}, {1236, 1200, true}}},
      {"120 dpi: two pixels", 12, {{1200, 1200, false}, {1224, 1224, false}}},
      {"a base with x 0 counts as unset", 15, {{0, 900, false}, {3000, 3000, false}, {3045, 3000, true}}},
      {"a base with y 0 counts as unset", 15, {{900, 0, false}, {6000, 100, false}}},
      {"wide screens: places beyond 16 bits", 15, {{40000, 1500, false}, {40030, 1500, false}, {40075, 1500, true}}},
  };
  for (const Case& c : cases) {
    // A fresh watch for each case keeps one case's base from leaking into the next.
    MouseWatch w;
    for (size_t i = 0; i < c.steps.size(); ++i)
      EXPECT_EQ(w.Move(c.steps[i].x, c.steps[i].y, c.tpp, c.tpp), c.steps[i].ends) << c.what << " step " << i;
  }
}

TEST(SaverMouseRule, AnEndClearsTheBaseSoTheNextEventOnlyTakesABase) {
  MouseWatch w;
  w.Move(1500, 1500, 15, 15);
  ASSERT_TRUE(w.Move(3000, 3000, 15, 15));
  // An end resets the base, so the far move that follows is only taken as a new base; Clear does
  // the same.
  EXPECT_EQ(w.baseX(), 0);
  EXPECT_FALSE(w.Move(6000, 6000, 15, 15));
  w.Clear();  // a click
  EXPECT_FALSE(w.Move(100, 100, 15, 15));
}

namespace {
// Mimics a display counter: each call moves the count by one and returns the new value. The
// returned function captures this, so the fake must outlive every call made through it.
struct FakeCursor {
  int count;
  int calls = 0;
  ShowCursorFn fn() {
    return [this](bool show) { ++calls; return show ? ++count : --count; };
  }
};
}  // namespace

TEST(SaverCursor, LoopsEndAtTheRightCount) {
  for (int start : {3, 0, -1, -2, -5}) {
    FakeCursor c{start};
    NormaliseCursorCount(c.fn());
    EXPECT_EQ(c.count, -1) << "normalise from " << start;
    FakeCursor h{start};
    HideMouseCursor(h.fn());
    // Hiding steps down until the count is negative: from 3 it ends at -1, and from -2 it takes
    // one more step to -3. Showing mirrors this: from -5 it ends at 0, and from 3 at 4.
    // Normalising always ends at -1.
    EXPECT_EQ(h.count, start < 0 ? start - 1 : -1) << "hide from " << start;
    FakeCursor s{start};
    ShowMouseCursor(s.fn());
    EXPECT_EQ(s.count, start >= 0 ? start + 1 : 0) << "show from " << start;
  }
}

TEST(SaverHooks, Filters) {
  EXPECT_TRUE(IsScreenSaveRequest(274, 0xF140));     // SC_SCREENSAVE
  // Masking off the low four bits of the command makes 0xF140 | 2 match like 0xF140. Any other
  // message number, such as 273, never matches.
  EXPECT_TRUE(IsScreenSaveRequest(274, 0xF140 | 2)); // the low four bits belong to the system
  EXPECT_TRUE(IsScreenSaveRequest(274, 61744));      // the task list
  EXPECT_FALSE(IsScreenSaveRequest(274, 0xF170));    // SC_MONITORPOWER
  EXPECT_FALSE(IsScreenSaveRequest(274, 0xF060));    // SC_CLOSE
  EXPECT_FALSE(IsScreenSaveRequest(273, 61744));
  // The key sits in the high word and the modifier in the low word: 27 with 2 matches, while 27
  // with 1, or 9 with 2, does not.
  EXPECT_TRUE(IsCtrlEscHotKey(786, (27 << 16) | 2));
  EXPECT_FALSE(IsCtrlEscHotKey(786, (27 << 16) | 1));  // Alt+Esc
  EXPECT_FALSE(IsCtrlEscHotKey(786, (9 << 16) | 2));
  EXPECT_FALSE(IsCtrlEscHotKey(274, (27 << 16) | 2));
  EXPECT_TRUE(ActivationStoresForeground(1));
  EXPECT_TRUE(ActivationStoresForeground(0x00010002));
  EXPECT_FALSE(ActivationStoresForeground(0x00010000));  // inactive, minimised
  int16_t lo, hi;
  // Both halves are read as signed: the low half 0xA009 becomes a negative int16 and the high half
  // 0xFFFF becomes -1. The hot key constants are negative values whose 32-bit pattern carries the
  // same halves.
  SplitDword(0xFFFFA009u, lo, hi);
  EXPECT_EQ(lo, static_cast<int16_t>(0xA009));
  EXPECT_EQ(hi, -1);
  EXPECT_EQ(static_cast<uint32_t>(kHotKeyAltTab), 0xFFFFA009u);
  EXPECT_EQ(static_cast<uint32_t>(kHotKeyAltEsc), 0xFFFFA01Bu);
}

TEST(SaverHooks, OutsideRequests) {
  struct Case { uintptr_t wParam; OutsideRequest request; };
  // The low four bits are ignored here too, so 0xF060 | 3 still ends. Only close ends and only
  // minimise is refused; every other command is Other.
  const Case cases[] = {
      {0xF060, OutsideRequest::End},    {0xF060 | 3, OutsideRequest::End},       // SC_CLOSE
      {0xF020, OutsideRequest::Refuse}, {0xF020 | 1, OutsideRequest::Refuse},    // SC_MINIMIZE
      {0xF030, OutsideRequest::Other},  {0xF120, OutsideRequest::Other},         // maximise, restore
      {0xF140, OutsideRequest::Other},  {0xF010, OutsideRequest::Other},         // screen save, move
  };
  for (const Case& c : cases) EXPECT_EQ(SysCommandRequest(c.wParam), c.request) << std::hex << c.wParam;
  // Of the commands 0 to 11, exactly 2, 6, 7 and 11 count as minimising.
  for (int cmd : {2, 6, 7, 11}) EXPECT_TRUE(IsMinimiseCommand(cmd)) << cmd;
  for (int cmd : {0, 1, 3, 4, 5, 8, 9, 10}) EXPECT_FALSE(IsMinimiseCommand(cmd)) << cmd;
}

// The rows show the rewrite: a move is forced back to 0, 0 unless kSwpNoMove is set, and a size is
// forced to W by H unless kSwpNoSize is set. The hide flag is dropped, and a z-order below the top
// band becomes Topmost unless kSwpNoZOrder is set. The return value is true only when something
// had to change. Moving in front, into the top-most band or below its own prompt passes unchanged,
// as does "full screen" at 0, 0, W, H.
TEST(SaverCovering, ChangesAreTurnedIntoOnesThatKeepTheScreenCovered) {
  const int W = 1024, H = 768;
  const uint32_t keepPlace = kSwpNoMove | kSwpNoSize;
  struct Case {
    const char* what;
    PlaceChange asked;
    bool outside;
    PlaceChange kept;
  };
  const Case cases[] = {
      {"shown in front", {0, 0, 0, 0, keepPlace | 0x40, ZPlace::Top}, false,
       {0, 0, 0, 0, keepPlace | 0x40, ZPlace::Top}},
      {"made top-most", {0, 0, 0, 0, keepPlace, ZPlace::Topmost}, false, {0, 0, 0, 0, keepPlace, ZPlace::Topmost}},
      {"full screen", {0, 0, W, H, kSwpNoZOrder, ZPlace::Top}, false, {0, 0, W, H, kSwpNoZOrder, ZPlace::Top}},
      {"below its own prompt", {0, 0, 0, 0, keepPlace, ZPlace::AfterOwnWindow}, false,
       {0, 0, 0, 0, keepPlace, ZPlace::AfterOwnWindow}},
      {"moved", {900, 700, 0, 0, kSwpNoSize | kSwpNoZOrder, ZPlace::Top}, true,
       {0, 0, 0, 0, kSwpNoSize | kSwpNoZOrder, ZPlace::Top}},
      {"moved off the screen", {-5000, 0, 0, 0, kSwpNoSize | kSwpNoZOrder, ZPlace::Top}, true,
       {0, 0, 0, 0, kSwpNoSize | kSwpNoZOrder, ZPlace::Top}},
      {"moved, full size", {900, 700, W, H, kSwpNoZOrder, ZPlace::Top}, true, {0, 0, W, H, kSwpNoZOrder, ZPlace::Top}},
      {"shrunk", {0, 0, 200, 150, kSwpNoMove | kSwpNoZOrder, ZPlace::Top}, true,
       {0, 0, W, H, kSwpNoMove | kSwpNoZOrder, ZPlace::Top}},
      {"hidden", {0, 0, 0, 0, keepPlace | kSwpNoZOrder | kSwpHideWindow, ZPlace::Top}, true,
       {0, 0, 0, 0, keepPlace | kSwpNoZOrder, ZPlace::Top}},
      {"out of the top-most band", {0, 0, 0, 0, keepPlace, ZPlace::NotTopmost}, true,
       {0, 0, 0, 0, keepPlace, ZPlace::Topmost}},
      {"to the bottom", {0, 0, 0, 0, keepPlace, ZPlace::Bottom}, true, {0, 0, 0, 0, keepPlace, ZPlace::Topmost}},
      {"behind another program's window", {0, 0, 0, 0, keepPlace, ZPlace::AfterOtherWindow}, true,
       {0, 0, 0, 0, keepPlace, ZPlace::Topmost}},
      {"a z-order it does not change", {0, 0, 0, 0, keepPlace | kSwpNoZOrder, ZPlace::NotTopmost}, false,
       {0, 0, 0, 0, keepPlace | kSwpNoZOrder, ZPlace::NotTopmost}},
      {"all at once", {900, 700, 200, 150, kSwpHideWindow, ZPlace::NotTopmost}, true, {0, 0, W, H, 0, ZPlace::Topmost}},
  };
  for (const Case& c : cases) {
    // Copied, because KeepCovering rewrites its argument.
    PlaceChange p = c.asked;
    EXPECT_EQ(KeepCovering(p, W, H), c.outside) << c.what;
    EXPECT_EQ(p.x, c.kept.x) << c.what;
    EXPECT_EQ(p.y, c.kept.y) << c.what;
    EXPECT_EQ(p.cx, c.kept.cx) << c.what;
    EXPECT_EQ(p.cy, c.kept.cy) << c.what;
    EXPECT_EQ(p.flags, c.kept.flags) << c.what;
    EXPECT_EQ(p.after, c.kept.after) << c.what;
  }
}

TEST(SaverCovering, StylesAndTheCoveringCheck) {
  // For window styles the check is handed the style the window had before; for extended styles it
  // is handed the asked value itself. The disabled bit is kept only when it was already set before
  // (0x9C000000 both times), which is how a window disabled by its own prompt passes. Set anew, it
  // is cleared, even together with showing (0x84000000 before).
  struct Case { bool ex; uint32_t asked; bool outside; uint32_t kept; uint32_t before = 0x94000000u; };
  const Case cases[] = {
      {false, 0x94000000u, false, 0x94000000u},  // popup, visible, clip siblings
      {false, 0x84000000u, true, 0x94000000u},   // WS_VISIBLE cleared
      {false, 0xB4000000u, true, 0x94000000u},   // WS_MINIMIZE set
      {false, 0x9C000000u, false, 0x9C000000u, 0x9C000000u},  // disabled by its own prompt: its own business
      {false, 0x9C000000u, true, 0x94000000u},   // WS_DISABLED set as a style
      {false, 0xD4000000u, true, 0x94000000u},   // WS_CHILD set
      {false, 0xCC000000u, true, 0x94000000u},   // a disabled, hidden child
      {false, 0x9C000000u, true, 0x94000000u, 0x84000000u},  // shown and disabled at once
      {true, 0x88u, false, 0x88u},               // top-most tool window
      {true, 0x80u, true, 0x88u},                // WS_EX_TOPMOST cleared
      {true, 0x80088u, true, 0x88u},             // WS_EX_LAYERED set
      {true, 0xA8u, true, 0x88u},                // WS_EX_TRANSPARENT set
      {true, 0x800A0u, true, 0x88u},             // both, and top-most cleared
  };
  for (const Case& c : cases) {
    uint32_t style = c.asked;
    EXPECT_EQ(KeepCoveringStyle(c.ex, c.ex ? c.asked : c.before, style), c.outside) << std::hex << c.asked;
    EXPECT_EQ(style, c.kept) << std::hex << c.asked;
  }
  // The arguments are the window's edges, two flags and the screen size. The check fails if either
  // flag is false, if the window is offset, or if the screen has grown past the window.
  EXPECT_TRUE(CoversScreen(0, 0, 1024, 768, true, true, 1024, 768));
  EXPECT_FALSE(CoversScreen(0, 0, 1024, 768, false, true, 1024, 768));
  EXPECT_FALSE(CoversScreen(0, 0, 1024, 768, true, false, 1024, 768));
  EXPECT_FALSE(CoversScreen(900, 700, 1100, 850, true, true, 1024, 768));
  EXPECT_FALSE(CoversScreen(0, 0, 1024, 768, true, true, 1280, 1024));  // the screen grew
}

TEST(SaverCovering, EachBreakOfTheCoveringStateHasItsRepair) {
  const int W = 1024, H = 768;
  CoverState covering;
  covering.right = W;
  covering.bottom = H;
  // One bit per repair, so the six booleans of a CoverRepair can be compared with a single
  // expected number.
  enum : int { kParent = 1, kRegion = 2, kStyles = 4, kEnable = 8, kPlace = 16, kDialog = 32 };
  struct Case { const char* what; void (*make)(CoverState&); int repairs; };
  const Case cases[] = {
      {"covering", [](CoverState&) {}, 0},
      {"a child of another window", [](CoverState& s) { s.topLevel = false; }, kParent | kPlace},
      {"a region", [](CoverState& s) { s.region = true; }, kRegion},
      {"see-through", [](CoverState& s) { s.seeThrough = true; }, kStyles},
      {"the child style", [](CoverState& s) { s.child = true; }, kStyles},
      {"disabled", [](CoverState& s) { s.enabled = false; }, kEnable},
      {"disabled by its own prompt", [](CoverState& s) { s.enabled = false; s.dialog = true; }, 0},
      {"hidden", [](CoverState& s) { s.visible = false; }, kPlace},
      {"minimised", [](CoverState& s) { s.minimised = true; }, kPlace},
      {"not top-most", [](CoverState& s) { s.topmost = false; }, kPlace},
      {"moved", [](CoverState& s) { s.left = 900; s.right = 900 + 1024; }, kPlace},
      {"smaller", [](CoverState& s) { s.bottom = 150; }, kPlace},
      {"another window in front", [](CoverState& s) { s.otherInFront = true; }, kPlace},
      {"another window in front of its prompt",
       [](CoverState& s) { s.dialog = true; s.enabled = false; s.otherInFront = true; }, kPlace | kDialog},
      {"its prompt hidden", [](CoverState& s) { s.dialog = true; s.dialogShown = false; }, kDialog},
      {"its prompt disabled", [](CoverState& s) { s.dialog = true; s.dialogEnabled = false; }, kDialog},
      {"no prompt: its state is not looked at", [](CoverState& s) { s.dialogShown = s.dialogEnabled = false; }, 0},
      {"everything at once",
       [](CoverState& s) {
         s.topLevel = s.enabled = s.visible = false;
         s.region = s.seeThrough = true;
       },
       kParent | kRegion | kStyles | kEnable | kPlace},
  };
  for (const Case& c : cases) {
    // Each case starts from a window that fully covers the screen and breaks one part of it. A
    // child window needs both a new parent and a new place. A disabled window with its prompt open
    // needs nothing, and the prompt's own state counts only while dialog is true. seeThrough and
    // child both map to the styles repair.
    CoverState s = covering;
    c.make(s);
    CoverRepair r = RepairsFor(s, W, H);
    const int got = (r.parent ? kParent : 0) | (r.region ? kRegion : 0) | (r.styles ? kStyles : 0) |
                    (r.enable ? kEnable : 0) | (r.place ? kPlace : 0) | (r.dialog ? kDialog : 0);
    EXPECT_EQ(got, c.repairs) << c.what;
    EXPECT_EQ(r.Any(), c.repairs != 0) << c.what;
  }
}

TEST(SaverCovering, ReclaimsArePacedAcrossTheTickWrap) {
  // The second start lies 256 ticks below the 32-bit wrap, so start + 300 wraps to a small value.
  // The waits come out the same either way.
  for (uint32_t start : {1000u, 0xFFFFFF00u}) {
    ReclaimPacer p(250);
    EXPECT_EQ(p.WaitBefore(start), 0u) << start;  // the first at once
    p.Reclaimed(start);
    // The wait is what remains of the 250 ticks since the last reclaim: at start + 100 it is 150;
    // after a reclaim at start + 300, one tick later it is 249; once the interval has passed it is
    // 0.
    EXPECT_EQ(p.WaitBefore(start), 250u) << start;
    EXPECT_EQ(p.WaitBefore(start + 100), 150u) << start;
    EXPECT_EQ(p.WaitBefore(start + 250), 0u) << start;
    p.Reclaimed(start + 300);
    EXPECT_EQ(p.WaitBefore(start + 301), 249u) << start;
    EXPECT_EQ(p.WaitBefore(start + 10000), 0u) << start;
  }
}

TEST(SaverShell, CenterOnScreen) {
  int l, t;
  // Halves are rounded down: 4801 gives 2400 and 3001 gives 1500, so the window lands at 2400,
  // 2100 on a 9600 by 7200 screen.
  CenterOnScreen(9600, 7200, 4801, 3001, l, t);
  EXPECT_EQ(l, 4800 - 2400);
  EXPECT_EQ(t, 3600 - 1500);
}

namespace {
// Logs each host call by name in the order it arrives; AskPassword returns the chosen result, or
// throws when throwInPrompt is set.
struct Recorder : SaverHost {
  std::vector<std::string> log;
  int result = 0;
  bool throwInPrompt = false;
  void SetTimer(bool on) override { log.push_back(on ? "timerOn" : "timerOff"); }
  void SetCursorShown(bool shown) override { log.push_back(shown ? "showCursor" : "hideCursor"); }
  void MakeTopmost() override { log.push_back("topmost"); }
  void EnableInput() override { log.push_back("enable"); }
  void ReleaseSystem() override { log.push_back("restore"); }
  void EndSaver() override { log.push_back("end"); }
  void ShowPasswordError() override { log.push_back("error"); }
  int AskPassword() override {
    log.push_back("prompt");
    if (throwInPrompt) throw std::runtime_error("no dialog");
    return result;
  }
};
using Log = std::vector<std::string>;
}  // namespace

TEST(SaverEndRequest, OnlyACorrectPasswordEnds) {
  struct Case { const char* what; bool protectedOn; int result; EndOutcome outcome; Log log; };
  // Without protection there is no prompt. With protection, only kCorrect leads on to restore and
  // end. A wrong answer first shows the error, and every other value, including pending and the
  // unknown 7, resumes with topmost, hideCursor and timerOn.
  const Case cases[] = {
      {"unprotected", false, 0, EndOutcome::Ended, {"timerOff", "showCursor", "restore", "end"}},
      {"correct", true, kCorrect, EndOutcome::Ended, {"timerOff", "showCursor", "prompt", "restore", "end"}},
      {"cancelled", true, kCancelled, EndOutcome::Resumed,
       {"timerOff", "showCursor", "prompt", "topmost", "hideCursor", "timerOn"}},
      {"wrong", true, kWrong, EndOutcome::Resumed,
       {"timerOff", "showCursor", "prompt", "error", "topmost", "hideCursor", "timerOn"}},
      {"still pending", true, kPending, EndOutcome::Resumed,
       {"timerOff", "showCursor", "prompt", "topmost", "hideCursor", "timerOn"}},
      {"unknown value", true, 7, EndOutcome::Resumed,
       {"timerOff", "showCursor", "prompt", "topmost", "hideCursor", "timerOn"}},
  };
  for (const Case& c : cases) {
    Recorder r;
    r.result = c.result;
    EXPECT_EQ(RequestExit(c.protectedOn, r), c.outcome) << c.what;
    EXPECT_EQ(r.log, c.log) << c.what;
  }
}

TEST(SaverEndRequest, AFailureInsideThePromptResumes) {
  Recorder r;
  r.throwInPrompt = true;
  EXPECT_EQ(RequestExit(true, r), EndOutcome::ResumedAfterFailure);
  // The exception does not escape RequestExit; input is enabled again before the usual resume
  // steps, and the outcome is set apart from an ordinary resume.
  EXPECT_EQ(r.log, (Log{"timerOff", "showCursor", "prompt", "enable", "topmost", "hideCursor", "timerOn"}));
}

TEST(SaverOneAtATime, ASaverIsKnownByItsProgramFile) {
  struct Case { const char* path; bool saver; };
  // The extension is compared without case and must end the path, after a non-empty name: ".scr"
  // alone, "C:\\Savers\\.scr" and "Fernwood.scr.exe" are all rejected.
  const Case cases[] = {
      {"C:\\Savers\\Fernwood.scr", true}, {"Z:\\tmp\\x\\WINGDALE.SCR", true}, {"Skyfloats.Scr", true},
      {"C:\\Windows\\notepad.exe", false}, {"C:\\Savers\\Fernwood.scr.exe", false}, {".scr", false},
      {"C:\\Savers\\.scr", false}, {"scr", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSaverProgram(c.path), c.saver) << c.path;
}

TEST(SaverOneAtATime, TheSaverThatStartedLaterGivesWay) {
  // The second run stays: a run gives way if it started later or, at the same start, has the
  // higher process number. A run never gives way to itself.
  const SaverRun first{1000, 40}, later{1001, 12}, sameTimeHigher{1000, 41};
  EXPECT_TRUE(GivesWay(later, first));
  EXPECT_FALSE(GivesWay(first, later));
  EXPECT_TRUE(GivesWay(sameTimeHigher, first));   // the same moment: the lower process number stays
  EXPECT_FALSE(GivesWay(first, sameTimeHigher));
  EXPECT_FALSE(GivesWay(first, first));
}
