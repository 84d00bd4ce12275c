// The keyboard on forms: the focus never stays on a control the user cannot see or use, Enter,
// Space, typed characters and Alt+letter never reach such a control, and tab strips are reached
// with Ctrl+Tab, Ctrl+Shift+Tab and Alt with a tab's marked letter.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "toolkit/testing.h"

namespace tt = tk::testing;

namespace {

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::test::ClearBoxes(); }
  void TearDown() override { tt::Pump(); }
};

bool HasFocus(const tk::Control& c) { return GetFocus() == c.hwnd(); }

// A box, two panels of buttons and a button, in this tab order.
struct Panels : tk::Form {
  tk::Edit box{*this};
  tk::Panel first{*this};
  tk::Button a{first, "&Alpha"}, b{first, "&Beta"};
  tk::Panel second{*this};
  tk::Button c{second, "&Gamma"};
  tk::Button d{*this, "&Delta"};
  Panels() {
    SetBounds(40, 40, 360, 220);
    box.SetBounds(8, 8, 120, 21);
    first.SetBounds(8, 40, 300, 40);
    a.SetBounds(4, 8, 80, 25);
    b.SetBounds(90, 8, 80, 25);
    second.SetBounds(8, 90, 300, 40);
    c.SetBounds(4, 8, 80, 25);
    d.SetBounds(8, 140, 80, 25);
  }
};

TEST_F(KeyboardTest, HidingOrDisablingTheFocusedControlMovesTheFocusOn) {
  Panels f;
  f.Show();
  f.b.SetFocus();
  f.first.Hide();  // the focus was inside the panel
  EXPECT_TRUE(HasFocus(f.c));
  f.c.SetEnabled(false);
  EXPECT_TRUE(HasFocus(f.d));
  f.second.SetEnabled(false);  // the focus is elsewhere: it stays
  EXPECT_TRUE(HasFocus(f.d));
  f.d.Hide();  // onward in tab order, round to the start
  EXPECT_TRUE(HasFocus(f.box));
  f.box.SetEnabled(false);  // nothing left to reach: the form itself
  EXPECT_EQ(GetFocus(), f.hwnd());

  // While the form is hidden: the control that had the focus is hidden meanwhile.
  for (tk::Control* ctl : std::initializer_list<tk::Control*>{&f.first, &f.second, &f.d, &f.box}) {
    ctl->Show();
    ctl->SetEnabled(true);
  }
  f.c.SetEnabled(true);
  f.a.SetFocus();
  f.Hide();
  f.first.Hide();
  f.Show();
  EXPECT_TRUE(HasFocus(f.c)) << "the next control the user can reach after the hidden one";
  f.first.Show();

  // A show handler names the control where the user goes on; it takes the focus with the show.
  f.Hide();
  f.SetActiveControl(&f.d);
  EXPECT_FALSE(HasFocus(f.d));
  f.Show();
  EXPECT_TRUE(HasFocus(f.d));
  f.SetActiveControl(&f.b);  // shown and active: at once
  EXPECT_TRUE(HasFocus(f.b));
}

// A dialog whose first control in tab order lies in a frame, behind a label.
struct Framed : tk::Form {
  tk::Label title{*this, "Settings"};
  tk::GroupBox frame{*this, "Speed"};
  tk::ScrollBar bar{frame};
  tk::CheckBox check{*this, "&Protected"};
  tk::Button ok{*this, "OK"};
  Framed() {
    SetBounds(60, 60, 300, 200);
    title.SetBounds(8, 8, 200, 18);
    frame.SetBounds(8, 30, 260, 50);
    bar.SetBounds(10, 20, 200, 18);
    check.SetBounds(8, 90, 150, 20);
    ok.SetBounds(8, 120, 80, 25);
    ok.SetDefault(true);
  }
};

TEST_F(KeyboardTest, AFormOpensWithTheFocusOnItsFirstControl) {
  // Shown and activated, as a program's window opens: the keys act at once, without a Tab first.
  Panels f;
  f.Show();
  ASSERT_EQ(GetActiveWindow(), f.hwnd());
  EXPECT_TRUE(HasFocus(f.box));
  f.Hide();

  // A modal dialog likewise, also when that control lies in a frame; after another window of
  // the program had the focus meanwhile, it goes back to where it was.
  Framed d;
  HWND atOpen = nullptr, afterInner = nullptr;
  tt::WhileModal([&] {
    atOpen = GetFocus();
    d.check.SetFocus();
    Framed inner;
    tt::WhileModal([&] { inner.Close(); });
    inner.ShowModal();
    afterInner = GetFocus();
    d.Close();
  });
  d.ShowModal();
  EXPECT_EQ(atOpen, d.bar.hwnd());
  EXPECT_EQ(afterInner, d.check.hwnd());

  // A form with nothing to reach keeps the focus itself.
  tk::Form plain;
  plain.SetBounds(60, 60, 200, 100);
  plain.Show();
  EXPECT_EQ(GetFocus(), plain.hwnd());
}

// The answer window's situation: two alternative panels, each with its default button.
struct Alternatives : tk::Form {
  tk::Panel graded{*this};
  tk::Button next{graded, "Show &Next Question"};
  tk::Panel self{*this};
  tk::Button correct{self, "&Correct"}, incorrect{self, "&Incorrect"};
  tk::Edit text{*this, tk::Edit::Options{true, true, false, true, true}};
  tk::Edit box{*this};
  std::vector<std::string> clicks;
  Alternatives() {
    SetBounds(40, 40, 400, 260);
    graded.SetBounds(8, 8, 300, 40);
    next.SetBounds(4, 8, 160, 25);
    self.SetBounds(8, 8, 300, 40);
    correct.SetBounds(4, 8, 80, 25);
    incorrect.SetBounds(90, 8, 80, 25);
    text.SetBounds(8, 60, 300, 80);
    text.SetReadOnly(true);
    box.SetBounds(8, 150, 120, 21);
    for (tk::Button* b : {&next, &correct, &incorrect})
      b->OnClick = [this, b] { clicks.push_back(b->Caption()); };
  }
  // Shows one panel with its default button, as the answer window does for each pair.
  void ShowPanel(bool selfGraded) {
    self.SetVisible(selfGraded);
    graded.SetVisible(!selfGraded);
    correct.SetDefault(selfGraded);
    next.SetDefault(!selfGraded);
  }
};

// A pair number box, a memo and a name box, in this tab order.
struct Fields : tk::Form {
  tk::Edit number{*this};
  tk::Memo text{*this, tk::Edit::Options{true, true, false, true, true}};
  tk::Edit name{*this};
  Fields() {
    SetBounds(40, 40, 360, 220);
    number.SetBounds(8, 8, 60, 21);
    text.SetBounds(8, 40, 300, 80);
    name.SetBounds(8, 130, 120, 21);
  }
};

TEST_F(KeyboardTest, TabIntoAOneLineEditSelectsItsTextSoThatTypingReplacesIt) {
  Fields f;
  f.number.SetText("3");
  f.text.SetText("first line\r\nsecond line");
  f.name.SetText("ANIMALS");
  f.Show();
  f.name.SetFocus();
  tt::PressKey(f, VK_TAB);  // round to the number box
  ASSERT_TRUE(HasFocus(f.number));
  tt::PressKey(f, '5');
  EXPECT_EQ(f.number.Text(), "5");
  tt::PressKey(f, VK_TAB);  // a memo keeps its lines: a key typed there adds to them
  ASSERT_TRUE(HasFocus(f.text));
  tt::PressKey(f, 'X');
  EXPECT_NE(f.text.Text().find("first line\r\nsecond line"), std::string::npos) << f.text.Text();
  tt::PressKey(f, VK_TAB);
  ASSERT_TRUE(HasFocus(f.name));
  tt::PressKey(f, 'P');
  EXPECT_EQ(f.name.Text(), "p");
  tt::PressKey(f, VK_TAB, tk::ssShift);  // back: the same with Shift+Tab
  tt::PressKey(f, VK_TAB, tk::ssShift);
  ASSERT_TRUE(HasFocus(f.number));
  tt::PressKey(f, '7');
  EXPECT_EQ(f.number.Text(), "7");
}

TEST_F(KeyboardTest, EnterSpaceAndTypingNeverReachAControlTheUserCannotSee) {
  Alternatives f;
  f.ShowPanel(true);
  f.Show();
  // "Incorrect" was used last; then the other panel is shown: Enter presses its default button.
  f.incorrect.SetFocus();
  f.ShowPanel(false);
  tt::PressKey(f, VK_RETURN);
  EXPECT_EQ(f.clicks, std::vector<std::string>{"Show &Next Question"});

  // The focus put on a hidden button behind the toolkit's back (as the system may leave it):
  // Enter, Space and typed characters are dropped and the focus moves to what the user can reach.
  struct Case {
    int key;
    const char* what;
  };
  for (Case k : {Case{VK_RETURN, "Enter"}, Case{VK_SPACE, "Space"}, Case{'X', "a letter"}}) {
    f.clicks.clear();
    ::SetFocus(f.correct.hwnd());
    ASSERT_EQ(GetFocus(), f.correct.hwnd()) << "the system lets a hidden control take the focus";
    tt::PressKey(f, k.key);  // on the control that has the focus
    tt::Pump();
    EXPECT_TRUE(f.clicks.empty()) << k.what << " clicked " << (f.clicks.empty() ? "" : f.clicks[0]);
    EXPECT_NE(GetFocus(), f.correct.hwnd()) << k.what;
    EXPECT_TRUE(f.Reachable(GetFocus())) << k.what;
  }

  // Space on the shown default button clicks it; Alt with the letter of a hidden button or of
  // one in a disabled panel does nothing.
  f.clicks.clear();
  f.next.SetFocus();
  tt::PressKey(f, VK_SPACE);
  tt::PressKey(f, 'C', tk::ssAlt);
  f.ShowPanel(true);
  f.self.SetEnabled(false);
  tt::PressKey(f, 'C', tk::ssAlt);
  tt::PressKey(f, VK_RETURN);  // the default button lies in the disabled panel
  tt::Pump();
  EXPECT_EQ(f.clicks, std::vector<std::string>{"Show &Next Question"});

  // A read-only text box does not keep Enter: the default button takes it.
  f.self.SetEnabled(true);
  f.clicks.clear();
  f.text.SetFocus();
  tt::PressKey(f, VK_RETURN);
  EXPECT_EQ(f.clicks, std::vector<std::string>{"&Correct"});
  EXPECT_EQ(f.text.Text(), "");
}

// The options dialog's situation: a notebook of pages with a tab per page, and OK beside it.
struct Notebook : tk::Form {
  tk::TabControl tabs{*this};
  tk::Panel& colours = tabs.AddPage("&Colors && Fonts");
  tk::Button colour{colours, "Set &Main Window Color"};
  tk::Panel& folders = tabs.AddPage("&Directories");
  tk::CheckBox last{folders, "Last &Open File"};
  tk::Panel& view = tabs.AddPage("&View");
  tk::CheckBox tips{view, "Enable &Cardwise Tips"};
  tk::Button ok{*this, "OK"};
  int changes = 0;
  Notebook() {
    SetBounds(40, 40, 420, 260);
    tabs.SetBounds(8, 8, 300, 200);
    colour.SetBounds(8, 8, 200, 25);
    last.SetBounds(8, 8, 200, 20);
    tips.SetBounds(8, 8, 200, 20);
    ok.SetBounds(320, 8, 75, 25);
    ok.SetDefault(true);
    tabs.OnChange = [this] { ++changes; };
  }
};

TEST_F(KeyboardTest, CtrlTabAndAltWithATabsLetterChooseThePage) {
  Notebook f;
  f.Show();
  f.colour.SetFocus();
  struct Step {
    int key, shift, page;
  };
  const Step steps[] = {
      {VK_TAB, tk::ssCtrl, 1}, {VK_TAB, tk::ssCtrl, 2}, {VK_TAB, tk::ssCtrl, 0},  // round
      {VK_TAB, tk::ssCtrl | tk::ssShift, 2}, {VK_TAB, tk::ssCtrl | tk::ssShift, 1},
      {'V', tk::ssAlt, 2}, {'D', tk::ssAlt, 1},
      {'C', tk::ssAlt, 0},  // on the View page too the tab comes before "Enable &Cardwise Tips"
  };
  int expectedChanges = 0;
  for (const Step& s : steps) {
    tt::PressKey(f, s.key, s.shift);
    ++expectedChanges;
    SCOPED_TRACE("key " + std::to_string(s.key) + " shift " + std::to_string(s.shift));
    EXPECT_EQ(f.tabs.PageIndex(), s.page);
    EXPECT_TRUE(tt::IsShowing(f.tabs.Page(s.page)));
    EXPECT_TRUE(HasFocus(f.tabs)) << "the strip has the focus, as after a click on a tab";
    EXPECT_EQ(f.changes, expectedChanges);
  }
  EXPECT_FALSE(f.tips.Checked());
  // Alt with the letter of the page on screen: the strip takes the focus, nothing changes.
  f.colour.SetFocus();
  tt::PressKey(f, 'C', tk::ssAlt);
  EXPECT_TRUE(HasFocus(f.tabs));
  EXPECT_EQ(f.changes, expectedChanges);
  // The controls of the page on screen take their letters; Tab still moves the focus.
  tt::PressKey(f, VK_TAB, tk::ssCtrl);
  tt::PressKey(f, 'O', tk::ssAlt);
  EXPECT_TRUE(f.last.Checked());
  tt::PressKey(f, VK_TAB);
  EXPECT_EQ(f.tabs.PageIndex(), 1);
  // A disabled strip is not reached.
  f.tabs.SetEnabled(false);
  tt::PressKey(f, VK_TAB, tk::ssCtrl);
  tt::PressKey(f, 'V', tk::ssAlt);
  EXPECT_EQ(f.tabs.PageIndex(), 1);
}

TEST_F(KeyboardTest, TabRunsThroughTheStripItsPageAndTheButtons) {
  Notebook f;
  f.Show();
  f.tabs.SetFocus();
  const HWND round[] = {f.colour.hwnd(), f.ok.hwnd(), f.tabs.hwnd()};
  for (HWND h : round) {
    tt::PressKey(f, VK_TAB);
    EXPECT_EQ(GetFocus(), h);
  }
  for (int k = 2; k >= 0; --k) {
    tt::PressKey(f, VK_TAB, tk::ssShift);
    EXPECT_EQ(GetFocus(), round[(k + 2) % 3]);
  }
  // Another page: its controls are the ones reached.
  tt::PressKey(f, VK_TAB, tk::ssCtrl);
  tt::PressKey(f, VK_TAB);
  EXPECT_TRUE(HasFocus(f.last));
}

// Enter presses the focused button, the button named for the focused control, or else the default
// button; the button drawn as the default is the one Enter would press.
TEST_F(KeyboardTest, TheDefaultButtonFollowsTheFocus) {
  Panels f;
  std::vector<std::string> clicks;
  for (tk::Button* b : {&f.a, &f.b, &f.c, &f.d}) b->OnClick = [&clicks, b] { clicks.push_back(b->Caption()); };
  f.d.SetDefault(true);
  tk::Edit go(f);
  go.SetBounds(200, 8, 60, 21);
  f.SetEnterButton(go, f.c);
  f.Show();
  struct Step {
    tk::Control* focus;
    tk::Button* pressed;
  } steps[] = {{&f.box, &f.d}, {&go, &f.c}, {&f.a, &f.a}, {&f.box, &f.d}};
  for (const Step& s : steps) {
    s.focus->SetFocus();
    for (tk::Button* b : {&f.a, &f.b, &f.c, &f.d})
      EXPECT_EQ(b->ShownAsDefault(), b == s.pressed) << b->Caption() << " with the focus on " << s.focus->Caption();
    clicks.clear();
    tt::PressKey(f, VK_RETURN);
    EXPECT_EQ(clicks, std::vector<std::string>{s.pressed->Caption()});
  }
}

// Every caption's access key works: a caption whose key a control before it takes, or a label
// that shows one, is found.
TEST_F(KeyboardTest, AccessKeysThatCanNeverWorkAreFound) {
  Notebook f;
  f.tabs.SetPageIndex(2);
  const std::vector<std::string> problems = tt::CheckAccessKeys(f);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("\"Enable &Cardwise Tips\" shows the access key Alt+C, which \"&Colors && Fonts\" takes first"),
            std::string::npos)
      << problems[0];
  f.tips.SetCaption("Enable Cardwise &Tips");
  tk::Label name(f.view, "&Name");
  name.SetBounds(8, 40, 100, 14);
  const std::vector<std::string> label = tt::CheckAccessKeys(f);
  ASSERT_EQ(label.size(), 1u);
  EXPECT_NE(label[0].find("shows the access key Alt+N, which never reaches it"), std::string::npos) << label[0];
  name.SetCaption("Name");
  EXPECT_TRUE(tt::CheckAccessKeys(f).empty());
}

TEST_F(KeyboardTest, ATabStripWhosePagesLieElsewhere) {
  // The pair editor's situation: a strip below a stack of panels, its OnChange shows the page.
  tk::Form f;
  f.SetBounds(40, 40, 420, 260);
  tk::Panel stack(f);
  stack.SetBounds(0, 0, 400, 180);
  tk::Panel question(stack, ""), answer(stack, ""), files(stack, "");
  tk::Edit questionText(question), answerText(answer);
  tk::TabControl strip(f, true);
  strip.SetBounds(0, 180, 400, 21);
  for (const char* caption : {"&Question Text", "&Answer Text", "Associated &Files"}) strip.AddTab(caption);
  tk::Panel* pages[] = {&question, &answer, &files};
  for (tk::Panel* p : pages) p->SetBounds(0, 0, 400, 180);
  strip.OnChange = [&] {
    for (int k = 0; k < 3; ++k) pages[k]->SetVisible(k == strip.PageIndex());
  };
  strip.SetPageIndex(0);
  f.Show();
  questionText.SetFocus();
  tt::PressKey(f, VK_TAB, tk::ssCtrl);
  EXPECT_EQ(strip.PageIndex(), 1);
  EXPECT_TRUE(answer.Visible());
  EXPECT_TRUE(HasFocus(strip));
  tt::PressKey(f, 'F', tk::ssAlt);
  EXPECT_EQ(strip.PageIndex(), 2);
  tt::PressKey(f, VK_TAB, tk::ssCtrl | tk::ssShift);
  EXPECT_EQ(strip.PageIndex(), 1);
  // A hidden strip is not reached either.
  strip.Hide();
  tt::PressKey(f, VK_TAB, tk::ssCtrl);
  tt::PressKey(f, 'Q', tk::ssAlt);
  EXPECT_EQ(strip.PageIndex(), 1);
}

}  // namespace
