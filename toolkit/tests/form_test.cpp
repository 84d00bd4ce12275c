// Forms: show/hide handlers, closing, modal loops, default and cancel buttons, posted messages,
// the default error handler, key preview, twips.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <stdexcept>

#include "platform/platform.h"
#include "platform/testing.h"
#include "toolkit/testing.h"

namespace tt = tk::testing;

namespace {

// Every handler appends its name to log, so a test can check both the order and the count of
// calls.
struct LogForm : tk::Form {
  std::vector<std::string> log;
  int Count(const std::string& what) const { return int(std::count(log.begin(), log.end(), what)); }
  bool refuseClose = false;
  tk::CloseAction action = tk::CloseAction::Hide;
  void FormCreate() override { log.push_back("create"); }
  void FormShow() override { log.push_back("show"); }
  void FormHide() override { log.push_back("hide"); }
  void FormResize() override { log.push_back("resize"); }
  void FormDestroy() override { log.push_back("destroy"); }
  void FormCloseQuery(bool& canClose) override {
    log.push_back("closequery");
    // refuseClose turns the close query into a refusal.
    canClose = !refuseClose;
  }
  void FormClose(tk::CloseAction& a) override {
    log.push_back("close");
    a = action;
  }
  void UserMessage(UINT msg, WPARAM w, LPARAM l) override {
    // The message is logged as its offset from WM_USER and its two parameters, e.g. WM_USER + 42,
    // 7, 35 gives "user 42 7 35".
    log.push_back("user " + std::to_string(msg - WM_USER) + " " + std::to_string(w) + " " + std::to_string(l));
  }
};

// A dialog with OK (default, modal result OK) and Cancel (cancel, modal result Cancel).
struct Dialog : LogForm {
  // Name takes the focus for typing; OK is the default button with result OK, CancelBtn the cancel
  // button with result Cancel.
  tk::Edit Name{*this};
  tk::Button OK{*this, "OK"};
  tk::Button CancelBtn{*this, "Cancel"};
  Dialog() {
    SetBorderStyle(tk::BorderStyle::Dialog);
    Name.SetBounds(8, 8, 120, 21);
    OK.SetBounds(8, 40, 75, 25);
    CancelBtn.SetBounds(90, 40, 75, 25);
    OK.SetDefault(true);
    OK.SetModalResult(tk::mrOk);
    CancelBtn.SetCancel(true);
    CancelBtn.SetModalResult(tk::mrCancel);
  }
};

class FormTest : public ::testing::Test {
 protected:
  // Clears the record of message boxes and the terminated flag a previous Run may have left, so
  // each test starts alike.
  void SetUp() override {
    platform::test::ClearBoxes();
    tk::Application::ResetTerminated();
  }
  void TearDown() override {
    tt::Pump();
    // Every action queued with WhileModal must have run by the end of the test.
    EXPECT_EQ(tt::PendingModalActions(), 0);
  }
};

// No handler runs while the form is built; the first Show runs create, resize, show in that order,
// and a later Create adds no second create.
TEST_F(FormTest, CreateRunsOnceAndTheFirstShowCreates) {
  LogForm f;
  EXPECT_TRUE(f.log.empty()) << "no handler may run while the form is being built";
  f.Show();
  ASSERT_GE(f.log.size(), 3u);
  EXPECT_EQ(f.log[0], "create");
  EXPECT_EQ(f.log[1], "resize");
  EXPECT_EQ(f.log[2], "show");
  f.Create();
  EXPECT_EQ(f.Count("create"), 1);
}

// Show or SetVisible(true) on a visible form runs no show handler; only the change from hidden to
// visible does.
TEST_F(FormTest, ShowHandlerRunsOnlyWhenAHiddenFormBecomesVisible) {
  LogForm f;
  f.Show();
  f.Show();
  f.SetVisible(true);
  EXPECT_EQ(f.Count("show"), 1);
  EXPECT_TRUE(f.Visible());
  EXPECT_TRUE(tt::IsShowing(f));
  f.Hide();
  EXPECT_FALSE(tt::IsShowing(f));
  f.Show();
  EXPECT_EQ(f.Count("show"), 2);
}

// A form shown while a message box or modal window holds the program (the form is disabled)
// comes up behind the window in front, which keeps the activation and the keys; the form's own
// focus waits for its activation.
TEST_F(FormTest, AFormShownWhileHeldComesUpBehindTheWindowInFront) {
  // front is shown and active first, then held is disabled as a modal window would leave it and
  // given the focus control it should get later.
  tk::Form front, held;
  tk::Button first(held, "First"), chosen(held, "Chosen");
  first.SetBounds(8, 8, 80, 25);
  chosen.SetBounds(8, 40, 80, 25);
  front.Show();
  SetActiveWindow(front.hwnd());
  EnableWindow(held.hwnd(), FALSE);
  held.SetActiveControl(&chosen);
  held.Show();
  EXPECT_TRUE(tt::IsShowing(held));
  EXPECT_EQ(GetActiveWindow(), front.hwnd());
  EXPECT_NE(GetAncestor(GetFocus(), GA_ROOT), held.hwnd());
  bool behind = false;
  // Walks the windows from the top of the z-order; front must come before held.
  for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) {
    if (h == front.hwnd()) behind = true;
    if (h == front.hwnd() || h == held.hwnd()) break;
  }
  EXPECT_TRUE(behind);
  EnableWindow(held.hwnd(), TRUE);
  // Once enabled and activated, held gives the focus to the control chosen while it was disabled.
  SetActiveWindow(held.hwnd());
  EXPECT_EQ(GetFocus(), chosen.hwnd());
}

TEST_F(FormTest, HidingAHiddenFormDoesNothing) {
  LogForm f;
  f.Create();
  f.Hide();
  f.SetVisible(false);
  EXPECT_EQ(f.Count("hide"), 0);
  f.Show();
  f.Hide();
  f.Hide();
  EXPECT_EQ(f.Count("hide"), 1);
}

// Two forms that hand over to each other, as a pair of windows shown in turn: the hide handler of
// one shows the other. The activation goes from one straight to the other; a form that its own hide
// handler shows again stays on screen.
struct HandOverForm : LogForm {
  // next is the form shown from this form's hide handler; showAgain makes the handler show its own
  // form again.
  tk::Button Go{*this, "Go"};
  HandOverForm* next = nullptr;
  bool showAgain = false;
  // Starts at -1 so that a deactivation toward no window, a null handle, can be told from none at
  // all.
  HWND deactivatedFor = reinterpret_cast<HWND>(-1);
  HandOverForm() { Go.SetBounds(8, 8, 75, 25); }
  void FormHide() override {
    LogForm::FormHide();
    if (next) next->Show();
    if (showAgain) Show();
  }
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override {
    // On deactivation the message's lParam names the window that is being activated.
    if (msg == WM_ACTIVATE && LOWORD(wp) == WA_INACTIVE) deactivatedFor = reinterpret_cast<HWND>(lp);
    return LogForm::HandleMessage(msg, wp, lp);
  }
};

TEST_F(FormTest, AFormShownByAnotherFormsHideHandlerTakesTheActivationStraightFromIt) {
  HandOverForm a, b;
  a.SetBounds(40, 40, 200, 120);
  b.SetBounds(300, 40, 200, 120);
  a.next = &b;
  b.next = &a;
  a.Show();
  ASSERT_EQ(GetActiveWindow(), a.hwnd());
  // a's hide handler shows b, and the activation must pass from a straight to b.
  a.Hide();
  EXPECT_TRUE(tt::IsShowing(b));
  EXPECT_FALSE(tt::IsShowing(a));
  EXPECT_EQ(GetActiveWindow(), b.hwnd());
  EXPECT_EQ(a.deactivatedFor, b.hwnd()) << "the activation passed through another window";
  b.Hide();
  EXPECT_EQ(GetActiveWindow(), a.hwnd());
  EXPECT_EQ(b.deactivatedFor, a.hwnd());

  // Shown again by its own hide handler: on screen, visible to the toolkit, the handler run once.
  a.next = nullptr;
  // With showAgain, the form's own hide handler shows it again: it stays on screen, and the
  // handler ran once, for a hide count of 2 with the earlier one.
  a.showAgain = true;
  a.Hide();
  a.showAgain = false;
  EXPECT_TRUE(a.Visible());
  EXPECT_TRUE(tt::IsShowing(a));
  EXPECT_EQ(a.Count("hide"), 2);
  b.next = nullptr;
  a.Hide();
  EXPECT_FALSE(tt::IsShowing(a));
}

TEST_F(FormTest, ResizeRunsOnEverySizeChangeAlsoWhileHidden) {
  LogForm f;
  f.Create();
  int before = f.Count("resize");
  // SetBounds and SetWidth each run the resize handler once, though the form is not visible.
  f.SetBounds(10, 10, 300, 200);
  f.SetWidth(320);
  EXPECT_EQ(f.Count("resize"), before + 2);
  EXPECT_FALSE(f.Visible());
}

TEST_F(FormTest, CloseQueryCanRefuseAndTheCloseActionDecides) {
  LogForm f;
  f.Show();
  f.refuseClose = true;
  // A refused close query returns false before the close handler runs.
  EXPECT_FALSE(f.Close());
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(f.Count("close"), 0);

  f.refuseClose = false;
  f.action = tk::CloseAction::None;
  // The close action None also keeps the form and makes Close return false.
  EXPECT_FALSE(f.Close());
  EXPECT_TRUE(f.Visible());

  f.action = tk::CloseAction::Hide;
  SendMessageA(f.hwnd(), WM_CLOSE, 0, 0);  // the title bar's close box
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(f.Count("hide"), 1);
  EXPECT_FALSE(f.Destroyed());

  f.Show();
  // The action Free destroys the form; the destroy handler runs once and a later Show leaves it
  // destroyed.
  f.action = tk::CloseAction::Free;
  EXPECT_TRUE(f.Close());
  EXPECT_TRUE(f.Destroyed());
  EXPECT_EQ(f.Count("destroy"), 1);
  f.Show();  // a destroyed form stays gone
  EXPECT_TRUE(f.Destroyed());
}

TEST_F(FormTest, ModalFormBlocksItsCallerUntilClosedAndReturnsModalResult) {
  LogForm owner;
  owner.Show();
  Dialog dlg;
  bool ownerEnabledInside = true;
  // The queued action runs inside the loop of the ShowModal below, while the dialog is shown;
  // clicking OK gives mrOk and ends the loop.
  tt::WhileModal([&] {
    dlg.log.push_back("inside");
    ownerEnabledInside = IsWindowEnabled(owner.hwnd()) != FALSE;
    EXPECT_TRUE(dlg.Modal());
    EXPECT_TRUE(tt::IsShowing(dlg));
    EXPECT_TRUE(tt::Click(dlg.OK));
  });
  int r = dlg.ShowModal();
  dlg.log.push_back("after");
  EXPECT_EQ(r, tk::mrOk);
  EXPECT_FALSE(ownerEnabledInside) << "the other windows are disabled while a modal form is up";
  EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
  EXPECT_FALSE(dlg.Visible());
  EXPECT_FALSE(dlg.Modal());
  // inside must come before after, so the caller waited until the loop ended.
  auto inside = std::find(dlg.log.begin(), dlg.log.end(), "inside");
  auto after = std::find(dlg.log.begin(), dlg.log.end(), "after");
  ASSERT_NE(inside, dlg.log.end());
  EXPECT_LT(inside, after);
  EXPECT_EQ(dlg.Count("hide"), 1);
  EXPECT_EQ(tk::Application::ModalDepth(), 0);
}

TEST_F(FormTest, ModalResultFromCodeAndCloseBoxAndRefusal) {
  Dialog dlg;
  // A handler that clears ModalResult keeps the dialog open (e.g. a failed check on OK).
  int okClicks = 0;
  dlg.OK.OnClick = [&] {
    // Only the first OK click clears the result; the later mrYes set from code then ends the loop.
    if (++okClicks == 1) dlg.SetModalResult(tk::mrNone);
  };
  tt::WhileModal([&] {
    tt::Click(dlg.OK);
    tt::Pump();
    EXPECT_TRUE(dlg.Visible());
    dlg.refuseClose = true;
    // The close box would give Cancel, but the refusing query keeps the dialog open.
    SendMessageA(dlg.hwnd(), WM_CLOSE, 0, 0);  // close box: Cancel, but the query refuses
    tt::Pump();
    EXPECT_TRUE(dlg.Visible());
    dlg.refuseClose = false;
    dlg.SetModalResult(tk::mrYes);
  });
  EXPECT_EQ(dlg.ShowModal(), tk::mrYes);
  EXPECT_EQ(okClicks, 1);
}

TEST_F(FormTest, NestedModalFormsAndReuse) {
  Dialog outer, inner;
  outer.OK.SetModalResult(tk::mrNone);
  int innerResult = -1;
  // The outer OK has no result, so clicking it only runs this handler, which opens the inner
  // dialog modally.
  outer.OK.OnClick = [&] { innerResult = inner.ShowModal(); };
  // Queued actions run in the order modal loops come to them: the first in the outer loop, the
  // second in the inner loop opened from it, the third back in the outer loop after the inner
  // Cancel.
  tt::WhileModal([&] { tt::Click(outer.OK); });                     // opens the inner dialog
  tt::WhileModal([&] {                                              // runs in the inner loop
    EXPECT_EQ(tk::Application::ModalDepth(), 2);
    EXPECT_FALSE(IsWindowEnabled(outer.hwnd()));
    tt::Click(inner.CancelBtn);
  });
  tt::WhileModal([&] { tt::Click(outer.CancelBtn); });  // back in the outer loop
  EXPECT_EQ(outer.ShowModal(), tk::mrCancel);
  EXPECT_EQ(innerResult, tk::mrCancel);
  // The same form shown modally again.
  tt::WhileModal([&] { tt::Click(inner.OK); });
  // A form that has ended one modal loop can be shown modally again.
  EXPECT_EQ(inner.ShowModal(), tk::mrOk);
}

TEST_F(FormTest, EnterClicksTheDefaultButtonAndEscTheCancelButton) {
  struct Case {
    int key;
    int expected;
  };
  for (Case c : {Case{VK_RETURN, tk::mrOk}, Case{VK_ESCAPE, tk::mrCancel}}) {
    Dialog dlg;
    tt::WhileModal([&] {
      ASSERT_TRUE(tt::TypeText(dlg.Name, "Ann"));
      // Enter clicks the default OK and Esc the cancel button, each ending the loop with that
      // button's result and keeping the typed text.
      tt::PressKey(dlg, c.key);
    });
    EXPECT_EQ(dlg.ShowModal(), c.expected) << "key " << c.key;
    EXPECT_EQ(dlg.Name.Text(), "Ann");
  }
}

TEST_F(FormTest, EnterStaysInAMultiLineEditAndADisabledDefaultButtonIgnoresIt) {
  Dialog dlg;
  tk::Edit memo(dlg, tk::Edit::Options{true, true, false, true, true});
  memo.SetBounds(8, 70, 150, 60);
  int clicks = 0;
  dlg.OK.SetModalResult(tk::mrNone);
  dlg.OK.OnClick = [&] { ++clicks; };
  dlg.Show();
  // In a multi-line edit the '\r' starts a new line instead of clicking the default button.
  tt::TypeText(memo, "a\rb");
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(clicks, 0);
  tt::PressKey(dlg.Name, VK_RETURN);
  EXPECT_EQ(clicks, 1);
  // A disabled default button ignores Enter.
  dlg.OK.SetEnabled(false);
  tt::PressKey(dlg.Name, VK_RETURN);
  EXPECT_EQ(clicks, 1);
}

TEST_F(FormTest, ButtonModalResultOnAModelessFormDoesNotClose) {
  Dialog dlg;
  dlg.Show();
  // On a form shown without ShowModal, OK's result is stored but the form stays open.
  tt::Click(dlg.OK);
  tt::Pump();
  EXPECT_TRUE(dlg.Visible());
  EXPECT_EQ(dlg.ModalResult(), tk::mrOk);
}

TEST_F(FormTest, PostedUserMessageArrivesAfterTheRunningHandlerReturns) {
  LogForm f;
  tk::Button b(f, "Go");
  b.OnClick = [&] {
    // The posted message waits in the queue until the click handler has returned.
    f.PostUserMessage(WM_USER + 42, 7, 35);
    f.log.push_back("handler end");
  };
  f.Show();
  tt::Click(b);
  EXPECT_EQ(f.log.back(), "handler end");
  tt::Pump();
  EXPECT_EQ(f.log.back(), "user 42 7 35");
  EXPECT_EQ(f.Count("user 42 7 35"), 1);
  // DoEvents delivers it as well.
  f.PostUserMessage(WM_USER + 1);
  // ProcessMessages also delivers a posted message; its parameters default to 0.
  tk::Application::ProcessMessages();
  EXPECT_EQ(f.log.back(), "user 1 0 0");
}

TEST_F(FormTest, DefaultErrorHandlerShowsTheTextAndTheLoopGoesOn) {
  tk::Application::SetTitle("CARDWISE");
  LogForm f;
  tk::Button bad(f, "Bad"), good(f, "Good");
  // An exception from a handler is caught by the message loop and shown as a message box with the
  // application title and the hand icon; the next click works as before.
  bad.OnClick = [] { throw std::runtime_error("I/O error 103"); };
  int goodClicks = 0;
  good.OnClick = [&] { ++goodClicks; };
  f.Show();
  tt::Click(bad);
  ASSERT_EQ(platform::test::Boxes().size(), 1u);
  const auto& box = platform::test::Boxes()[0];
  EXPECT_EQ(box.text, "I/O error 103");
  EXPECT_EQ(box.caption, "CARDWISE");
  // 0xF0 selects the icon bits of the box style.
  EXPECT_EQ(box.style & 0xF0, unsigned(platform::MB_ICONHAND_));
  tt::Click(good);
  EXPECT_EQ(goodClicks, 1);

  // Also from a posted message handled by the loop, from a show handler and for non-standard throws.
  struct Thrower : tk::Form {
    // An exception from a posted message handler is also caught; a throw that is not a standard
    // exception, such as an int, is shown as Unknown error.
    void UserMessage(UINT, WPARAM, LPARAM) override { throw 42; }
    // The exception from the show handler gives the second box, and the form still becomes
    // visible.
    void FormShow() override { throw tk::LoadError("Cannot open file \"X.BMP\""); }
  } t;
  t.Show();
  EXPECT_TRUE(t.Visible()) << "the show goes on after the error box";
  t.PostUserMessage(WM_USER + 5);
  tt::Pump();
  ASSERT_EQ(platform::test::Boxes().size(), 3u);
  EXPECT_EQ(platform::test::Boxes()[1].text, "Cannot open file \"X.BMP\"");
  EXPECT_EQ(platform::test::Boxes()[2].text, "Unknown error");
  // The title is set back for the tests that follow.
  tk::Application::SetTitle("");
}

TEST_F(FormTest, KeyPreviewSeesKeysBeforeTheFocusedControl) {
  struct KeyForm : tk::Form {
    std::vector<int> keys;
    std::string chars;
    void FormKeyDown(int& key, int shift) override {
      keys.push_back(key);
      // Setting the key to 0 swallows it, so the edit never gets F5 with preview on.
      if (key == VK_F5) key = 0;  // swallowed
    }
    void FormKeyPress(char& k) override {
      chars += k;
      // The form sees the character as typed, lowercase x from the X key, and may replace it; the
      // edit then types y.
      if (k == 'x') k = 'y';
    }
  } f;
  tk::Edit e(f);
  std::vector<int> editKeys;
  e.OnKeyDown = [&](int& key, int) { editKeys.push_back(key); };
  f.Show();
  tt::PressKey(e, VK_F5);
  tt::PressKey(e, 'A');
  EXPECT_TRUE(f.keys.empty()) << "no preview while KeyPreview is off";
  EXPECT_EQ(editKeys, (std::vector<int>{VK_F5, 'A'}));
  f.SetKeyPreview(true);
  editKeys.clear();
  tt::PressKey(e, VK_F5);
  tt::PressKey(e, 'X');
  EXPECT_EQ(f.keys, (std::vector<int>{VK_F5, 'X'}));
  EXPECT_EQ(editKeys, (std::vector<int>{'X'}));
  EXPECT_EQ(f.chars, "x");
  // "a" comes from the A key pressed before preview was on, "y" from the X key the form changed.
  EXPECT_EQ(e.Text(), "ay") << "the form may change a typed character";
}

TEST_F(FormTest, TabMovesTheFocusInTabOrder) {
  tk::Form f;
  tk::Edit a(f), b(f), c(f);
  f.Show();
  a.SetFocus();
  tt::PressKey(f, VK_TAB);
  EXPECT_TRUE(b.Focused());
  tt::PressKey(f, VK_TAB, tk::ssShift);
  EXPECT_TRUE(a.Focused());
  // The edits got tab orders 0, 1, 2 in the order made; putting c at 0 moves a to 1, so Tab from c
  // goes to a.
  c.SetTabOrder(0);
  EXPECT_EQ(c.TabOrder(), 0);
  EXPECT_EQ(a.TabOrder(), 1);
  c.SetFocus();
  tt::PressKey(f, VK_TAB);
  EXPECT_TRUE(a.Focused());
}

TEST_F(FormTest, AltAndTheMarkedLetterClicksTheControlAUserCanReach) {
  tk::Form f;
  tk::Edit name(f);
  tk::Button hidden(f, "&Next"), next(f, "Show &Next"), ampersand(f, "Q&&A"), off(f, "&Off");
  tk::Panel panel(f);
  tk::CheckBox check(panel, "&Remember");
  std::vector<std::string> clicked;
  for (tk::Button* b : {&hidden, &next, &ampersand, &off})
    b->OnClick = [&clicked, b] { clicked.push_back(b->Caption()); };
  int y = 0;
  // Stacks the controls 30 pixels apart from y = 30, each 120 by 25.
  for (tk::Control* c : std::initializer_list<tk::Control*>{&name, &hidden, &next, &ampersand, &off, &panel})
    c->SetBounds(8, y += 30, 120, 25);
  check.SetBounds(4, 2, 100, 20);
  hidden.Hide();
  off.SetEnabled(false);
  f.Show();
  name.SetFocus();
  // Alt+N passes over the hidden &Next and clicks Show &Next; Alt+A finds no mark, as && is a
  // plain ampersand; Alt+O finds only a disabled button. One click in all.
  tt::PressKey(name, 'N', tk::ssAlt);  // the hidden "&Next" is passed over
  tt::PressKey(name, 'A', tk::ssAlt);  // "&&" marks nothing
  tt::PressKey(name, 'O', tk::ssAlt);  // disabled
  tt::Pump();
  EXPECT_EQ(clicked, std::vector<std::string>{"Show &Next"});
  // A check box inside a panel: focused and toggled; a plain letter without Alt is only typed.
  tt::PressKey(name, 'R');
  // Without Alt the R is only typed into the focused edit.
  EXPECT_FALSE(check.Checked());
  // Alt+R reaches the check box inside the panel, focuses it and toggles it; once the panel is
  // disabled, Alt+R no longer reaches it.
  tt::PressKey(name, 'R', tk::ssAlt);
  EXPECT_TRUE(check.Checked());
  EXPECT_TRUE(check.Focused());
  panel.SetEnabled(false);
  tt::PressKey(f, 'R', tk::ssAlt);
  EXPECT_TRUE(check.Checked());
}

TEST_F(FormTest, TwipsFollowTheScreenResolution) {
  // 1440 twips to an inch at 96 pixels gives 15 twips to a pixel.
  ASSERT_EQ(tk::Screen::TwipsPerPixelX(), 15) << "Wine's screen has 96 dpi";
  EXPECT_EQ(tk::Screen::TwipsPerPixelY(), 15);
  EXPECT_EQ(tk::Screen::WidthTwips(), tk::Screen::WidthPixels() * 15);
  struct Case {
    int twips, pixels;
  };
  // Division rounds to the nearest pixel: 22 / 15 is about 1.47 and gives 1, 23 / 15 is about 1.53
  // and gives 2; -30 gives -2.
  for (Case c : {Case{0, 0}, Case{15, 1}, Case{1500, 100}, Case{7215, 481}, Case{22, 1}, Case{23, 2}, Case{-30, -2}}) {
    EXPECT_EQ(tk::Screen::TwipsToPixelsX(c.twips), c.pixels) << c.twips;
  }
  tk::Form f;
  f.SetBorderStyle(tk::BorderStyle::Dialog);
  // 1500, 705, 7215, 6015 twips over 15 give 100, 47, 481, 401 pixels; the twips read back are the
  // ones set.
  f.SetBoundsTwips(1500, 705, 7215, 6015);
  EXPECT_EQ(f.Left(), 100);
  EXPECT_EQ(f.Top(), 47);
  EXPECT_EQ(f.Width(), 481);
  EXPECT_EQ(f.Height(), 401);
  EXPECT_EQ(f.LeftTwips(), 1500);
  EXPECT_EQ(f.WidthTwips(), 7215);
  tk::Panel p(f);
  // 120, 240, 1215, 375 twips over 15 give 8, 16, 81, 25 pixels.
  p.SetBoundsTwips(120, 240, 1215, 375);
  EXPECT_EQ(p.Left(), 8);
  EXPECT_EQ(p.Top(), 16);
  EXPECT_EQ(p.Width(), 81);
  EXPECT_EQ(p.Height(), 25);
}

TEST_F(FormTest, StylesAndWindowState) {
  tk::Form f;
  f.SetCaption("Sysvane");
  EXPECT_EQ(tt::WindowText(f.hwnd()), "Sysvane");
  // Border style and top-most are applied to the window, and the border style can change again
  // after the form is shown.
  f.SetBorderStyle(tk::BorderStyle::None);
  EXPECT_FALSE(GetWindowLongA(f.hwnd(), GWL_STYLE) & WS_CAPTION);
  f.SetTopMost(true);
  f.Show();
  EXPECT_TRUE(GetWindowLongA(f.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  f.SetBorderStyle(tk::BorderStyle::Sizeable);
  EXPECT_TRUE(GetWindowLongA(f.hwnd(), GWL_STYLE) & WS_THICKFRAME);
  f.SetWindowState(tk::WindowState::Maximized);
  EXPECT_EQ(f.GetWindowState(), tk::WindowState::Maximized);
  f.SetWindowState(tk::WindowState::Minimized);
  EXPECT_EQ(f.GetWindowState(), tk::WindowState::Minimized);
  f.SetWindowState(tk::WindowState::Normal);
  EXPECT_EQ(f.GetWindowState(), tk::WindowState::Normal);
  // SetClientSize sets the client area, not the outer size.
  f.SetClientSize(200, 100);
  EXPECT_EQ(f.ClientWidth(), 200);
  EXPECT_EQ(f.ClientHeight(), 100);
}

TEST_F(FormTest, RunEndsWhenTheMainFormClosesOrTheLastFormIsDestroyed) {
  {
    LogForm main;
    // main gets a posted message too, but only closer's handler closes a form.
    main.PostUserMessage(WM_USER + 9);
    struct Closer : LogForm {
      void UserMessage(UINT, WPARAM, LPARAM) override { Close(); }
    } closer;
    closer.PostUserMessage(WM_USER + 9);
    // Run shows closer as the main form; its posted message closes it, which ends Run and sets
    // Terminated. The close action stays Hide, so the form is not destroyed.
    tk::Application::Run(closer);
    EXPECT_TRUE(tk::Application::Terminated());
    EXPECT_EQ(closer.Count("show"), 1);
    EXPECT_EQ(closer.Count("close"), 1);
    EXPECT_FALSE(closer.Destroyed()) << "the main form stays until the program ends";
    // The main form is cleared so no later test runs with it.
    tk::Application::SetMainForm(nullptr);
  }
  tk::Application::ResetTerminated();
  {
    struct Unloader : LogForm {
      // With the action Free, closing destroys the form.
      Unloader() { action = tk::CloseAction::Free; }
      void UserMessage(UINT, WPARAM, LPARAM) override { Close(); }
    } only;
    only.Show();
    only.PostUserMessage(WM_USER + 1);
    // Without a main form, Run ends when the last form is destroyed, and Terminated is not set.
    tk::Application::Run();
    EXPECT_TRUE(only.Destroyed());
    EXPECT_FALSE(tk::Application::Terminated());
  }
}

}  // namespace


// The link from a window to its form or control lives in the program: another program that removes
// or sets the window property a toolkit may keep there changes nothing, and crashes nothing.
TEST_F(FormTest, AWindowPropertyRemovedOrSetFromOutsideChangesNothing) {
  // The toolkit must find a form or control from its window without relying on window properties.
  Dialog d;
  int clicks = 0;
  d.OK.SetModalResult(tk::mrNone);
  d.OK.OnClick = [&] { ++clicks; };
  d.Show();
  tt::Pump();
  const HWND windows[] = {d.hwnd(), d.OK.hwnd(), d.Name.hwnd()};
  for (bool remove : {true, false}) {
    // The property changes come from another thread and are followed by a click, a WM_SIZE and a
    // move, all while the properties are wrong.
    tt::FromAnotherThread([&] {
      for (HWND h : windows) {
        if (remove) {
          RemovePropA(h, "tk.control");
        } else {
          // The second pass writes a number into both property names that refers to no toolkit
          // object.
          for (const char* name : {"tk.control", "tk.form"})
            SetPropA(h, name, reinterpret_cast<HANDLE>(static_cast<intptr_t>(0x12345670)));
        }
      }
      // Messages after it: a click, a size change, a resize of the form.
      SendMessageA(d.OK.hwnd(), BM_CLICK, 0, 0);
      SendMessageA(d.hwnd(), WM_SIZE, 0, MAKELPARAM(300, 200));
      MoveWindow(d.hwnd(), 50, 50, 320, 240, TRUE);
    });
    // Each pass adds one click from BM_CLICK and one from tt::Click: 1 and 2 after the removal, 3
    // and 4 after the bogus values.
    EXPECT_EQ(clicks, remove ? 1 : 3);
    EXPECT_EQ(tk::Control::FromHandle(d.hwnd()), &d);
    EXPECT_EQ(tk::Control::FromHandle(d.OK.hwnd()), &d.OK);
    tt::Click(d.OK);
    EXPECT_EQ(clicks, remove ? 2 : 4);
  }
  // A window the toolkit never took leads nowhere, whatever its properties say.
  SetPropA(GetDesktopWindow(), "tk.control", reinterpret_cast<HANDLE>(static_cast<intptr_t>(0x12345670)));
  // A window the toolkit never created maps to nullptr even when its property holds a value.
  EXPECT_EQ(tk::Control::FromHandle(GetDesktopWindow()), nullptr);
  // The property is removed again so the desktop window is left as it was.
  RemovePropA(GetDesktopWindow(), "tk.control");
  // After all this the dialog still closes through its own handlers, with the close handler run
  // once.
  d.Close();
  tt::Pump();
  EXPECT_EQ(d.Count("close"), 1);
}
