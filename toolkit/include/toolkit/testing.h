// In-process GUI test harness (library kv_toolkit_testing). A GoogleTest program creates real
// forms (under Wine's null display driver) and drives them as a user would: every action goes
// through the real window procedure or the toolkit's message dispatch, so the form's handlers run
// exactly as for a user. Message boxes are answered through the platform seam
// (platform::test::QueueAnswer, platform::test::Boxes()).
//
// Actions on disabled or hidden controls fail the running test (a user could not do them) and
// return false.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/toolkit.h"

namespace tk::testing {

// Handles pending messages until the queue stays empty (posted messages, paints, due timers).
void Pump();
// Pumps for about ms milliseconds (lets real timers tick).
void PumpFor(unsigned ms);
// Runs make on a thread of its own (another program's calls, as far as the windows of this thread
// can tell) while this thread answers its messages, until it returns.
void FromAnotherThread(std::function<void()> make);

// Clicks: buttons, check boxes and radio buttons through BM_CLICK; other controls through a
// left mouse press and release at their centre (their OnClick, OnMouseDown/Up run).
bool Click(Control& c);
bool DblClick(Control& c);
bool MouseDown(Control& c, int x, int y, MouseButton b = MouseButton::Left, int shift = 0);
bool MouseUp(Control& c, int x, int y, MouseButton b = MouseButton::Left, int shift = 0);
bool MouseMove(Control& c, int x, int y, int shift = 0);

// Gives the edit the focus and types the text, one WM_CHAR per character, through the
// toolkit's dispatch (key preview and OnKeyPress see each character; "\r" is Enter).
bool TypeText(Edit& e, const std::string& text);
// Presses a key (virtual-key code, ss* shift bits) on the control that has the focus in the
// form (the form itself when none): WM_KEYDOWN, the WM_CHAR it produces (letters, digits,
// Enter, Esc, Tab, Backspace, space) and WM_KEYUP, through the toolkit's dispatch, so menu
// shortcuts, default and cancel buttons and key preview all act.
bool PressKey(Form& f, int vk, int shift = 0);
bool PressKey(Control& c, int vk, int shift = 0);

// Chooses an item as the user would: selects it and raises the selection-change notification.
bool ChooseItem(ComboBox& c, int index);
bool ChooseItem(ComboBox& c, const std::string& text);
bool ChooseItem(ListBox& l, int index);
// A user scroll step (SB_LINEDOWN, SB_PAGEUP, SB_THUMBPOSITION with pos, ...).
bool Scroll(ScrollBar& s, int code, int pos = 0);

// Timers and menus.
inline void FireTimer(Timer& t) { t.Fire(); }
inline void ClickMenu(MenuItem& m) { m.Click(); }

// Reading state.
std::string WindowText(HWND h);
bool IsShowing(const Control& c);   // the window is visible on screen (all ancestors visible)
bool IsEnabled(const Control& c);
// The captions of the program's top-level windows (this thread's, shown or hidden) that take input
// now: none while a task-modal message box holds the program.
std::vector<std::string> EnabledWindows();

// Queues fn to run inside the next modal loop that comes up (a ShowModal form, or a system dialog
// of this thread), after the modal window is shown. Typical:
//   testing::WhileModal([&] { testing::Click(dlg.OK); });
//   int r = dlg.ShowModal();
// Queued functions run in order, one per modal loop: each runs in the first modal loop that is
// not the one the previous function ran in (a new ShowModal, a system dialog, or the outer loop
// when a nested one has ended). A function whose loop has not come up within timeoutMs fails the
// test and is dropped.
void WhileModal(std::function<void()> fn, unsigned timeoutMs = 10000);
// How many queued WhileModal functions have not run yet.
int PendingModalActions();

// Layout: what a user would find wrong with where the form's controls stand. One readable line
// per problem, empty when there is none:
//   - a shown control that does not lie inside its container's client area, or has no size;
//   - two shown controls of the same container that overlap (the one below is covered);
//   - a label, button (push button, check box, radio button) or panel whose caption does not fit
//     its size in the font the control draws with (a button keeps a few pixels of margin; a label
//     or panel that wraps words may take more lines, as long as they fit its height; a panel's
//     caption stands inside its frame and bevels);
//   - an access key that can not work (CheckAccessKeys).
// "Shown" means the control and every container up to the form are set visible; the form itself
// may be hidden, so a layout can be checked before the first show.
std::vector<std::string> CheckLayout(const Form& form);
// Access keys as the form stands: a caption of a shown control that marks an access key (Alt and
// a letter) which a shown control before it takes (see AccessKeyOf), and a label or group box
// whose caption marks one (Alt never reaches them). Disabled controls count: they are enabled
// at other times. Pages not on screen are checked by bringing each one up.
std::vector<std::string> CheckAccessKeys(const Form& form);
// The same as a GoogleTest assertion that lists the problems:
//   EXPECT_TRUE(tk::testing::LayoutIsClean(form)) << "after the resize";
::testing::AssertionResult LayoutIsClean(const Form& form);

// Drawing: what a user would find missing from what the form's labels draw. Every shown label
// with a caption is printed alone into a bitmap that holds its text colour beforehand (what an
// unpainted screen area may show); a problem is reported when the printed area has no pixel of
// the label's text colour (the text is not drawn, or drawn in another colour) or nothing but
// that colour (no background is drawn behind the text, or the text cannot be told from it). The
// text colour of a disabled label is the system's grey text colour.
std::vector<std::string> CheckDrawing(const Form& form);
::testing::AssertionResult DrawingIsClean(const Form& form);

// Both checks at once, for every window a test brings into one of its usual states:
//   EXPECT_TRUE(tk::testing::LooksRight(dialog)) << "with the password protection on";
::testing::AssertionResult LooksRight(const Form& form);

// Fixes the keyboard shift state that the toolkit reads while alive.
class ScopedShift {
 public:
  explicit ScopedShift(int shift) { Application::OverrideShiftState(shift); }
  ~ScopedShift() { Application::OverrideShiftState(-1); }
};

}  // namespace tk::testing
