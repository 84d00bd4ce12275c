// Holding the program's windows while something modal is open, and what comes back after it:
// message boxes (through the platform's box hold), modal forms, print runs; the focus given to a
// form going on to the control it remembers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/testing.h"
#include "toolkit/held_windows.h"
#include "toolkit/testing.h"
#include "toolkit/timer.h"

namespace {

struct TwoFields : tk::Form {
  tk::Edit First{*this};
  tk::Edit Second{*this};
  explicit TwoFields(const char* caption) {
    SetCaption(caption);
    First.SetBounds(8, 8, 120, 21);
    Second.SetBounds(8, 40, 120, 21);
  }
};

class HeldWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::test::ClearBoxes(); }
  void TearDown() override {
    tk::HeldWindows::SetTaskModalBoxes(false);
    platform::test::ClearBoxes();
    tk::testing::Pump();
  }
  static bool Held(const tk::Form& f) { return !IsWindowEnabled(f.hwnd()); }
};

// Task-modal boxes hold every top-level window of the program: shown and hidden ones; a window
// disabled before stays disabled, the others take input again after the box, and the keys go back
// to the control that had them, also when the user had moved there since the window was last
// active.
TEST_F(HeldWindowsTest, TaskModalBoxesHoldTheProgramsWindowsAndGiveBackExactlyThose) {
  TwoFields main("main"), modeless("modeless"), hidden("hidden"), off("disabled before");
  main.Show();
  modeless.Show();
  off.Show();
  off.SetEnabled(false);
  SetActiveWindow(modeless.hwnd());
  tk::testing::Pump();
  modeless.Second.SetFocus();
  ASSERT_EQ(GetFocus(), modeless.Second.hwnd());
  struct Case { bool on; HWND owner; unsigned style; } cases[] = {
      {true, nullptr, platform::MB_OK_},
      {true, nullptr, platform::MB_YESNOCANCEL_ | platform::MB_SYSTEMMODAL_},
      {true, main.hwnd(), platform::MB_OK_},
      {false, nullptr, platform::MB_OK_},
  };
  for (const Case& c : cases) {
    tk::HeldWindows::SetTaskModalBoxes(c.on);
    bool held[3] = {};
    platform::test::WhileNextBoxOpen([&] {
      held[0] = Held(main);
      held[1] = Held(modeless);
      held[2] = Held(hidden);
    });
    platform::MsgBox(c.owner, "Save?", "T", c.style);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(held[i], c.on) << "window " << i << ", style " << c.style;
    EXPECT_FALSE(Held(main) || Held(modeless) || Held(hidden));
    EXPECT_TRUE(Held(off));
    EXPECT_EQ(GetActiveWindow(), modeless.hwnd()) << c.style;
    EXPECT_EQ(GetFocus(), modeless.Second.hwnd()) << c.style;
  }
}

// A box takes the activation while it is open and gives it up when it goes; the window that was
// active when the box opened is hidden meanwhile (its program went on under the box). The keys go
// to the program's front shown window, on the control it remembers, never to the hidden one.
TEST_F(HeldWindowsTest, AWindowHiddenUnderABoxHandsTheKeysToTheFrontShownWindow) {
  TwoFields behind("behind"), front("front"), asked("asked");
  for (tk::Form* f : {static_cast<tk::Form*>(&behind), static_cast<tk::Form*>(&front), static_cast<tk::Form*>(&asked)})
    f->Show();
  front.SetActiveControl(&front.Second);
  SetActiveWindow(asked.hwnd());
  tk::testing::Pump();
  ASSERT_EQ(GetFocus(), asked.First.hwnd());
  tk::HeldWindows::SetTaskModalBoxes(true);
  platform::test::WhileNextBoxOpen([&] {
    tk::Form box;
    box.SetCaption("box");
    box.Show();
    SetActiveWindow(box.hwnd());
    asked.Hide();
  });
  platform::MsgBox(nullptr, "Hint", "T", platform::MB_OK_);
  EXPECT_EQ(GetActiveWindow(), front.hwnd());
  EXPECT_EQ(GetFocus(), front.Second.hwnd());
}

// A modal form holds the other shown windows but not a hidden one, and gives the activation and
// the keys back to the window and control that had them.
TEST_F(HeldWindowsTest, AModalFormHoldsTheShownWindowsAndGivesBackTheKeys) {
  TwoFields main("main"), hidden("hidden");
  main.Show();
  SetActiveWindow(main.hwnd());
  tk::testing::Pump();
  main.Second.SetFocus();
  TwoFields dialog("dialog");
  bool mainHeld = false, hiddenHeld = true;
  tk::testing::WhileModal([&] {
    mainHeld = Held(main);
    hiddenHeld = Held(hidden);
    dialog.Close();
  });
  dialog.ShowModal();
  EXPECT_TRUE(mainHeld);
  EXPECT_FALSE(hiddenHeld);
  EXPECT_FALSE(Held(main));
  EXPECT_EQ(GetActiveWindow(), main.hwnd());
  EXPECT_EQ(GetFocus(), main.Second.hwnd());
}

// A print run holds the one window it names; the others, and a box that comes up meanwhile, stay
// usable; afterwards the window that was active has the keys again.
TEST_F(HeldWindowsTest, APrintRunHoldsOnlyTheWindowItNames) {
  TwoFields main("main"), study("study");
  main.Show();
  study.Show();
  SetActiveWindow(study.hwnd());
  tk::testing::Pump();
  study.Second.SetFocus();
  {
    tk::HeldWindows printing(tk::HeldWindows::kPrinting, main.hwnd());
    EXPECT_TRUE(Held(main));
    EXPECT_FALSE(Held(study));
    // A note of the run takes the activation and leaves none behind when it goes.
    tk::Form note;
    note.Show();
    SetActiveWindow(note.hwnd());
    note.Hide();
  }
  EXPECT_FALSE(Held(main));
  EXPECT_EQ(GetActiveWindow(), study.hwnd());
  EXPECT_EQ(GetFocus(), study.Second.hwnd());
}

// The focus given to a form goes on to a control of it: the one it remembers, the next one the user
// can reach when that one is hidden, the first one when it remembers none; a form without controls
// keeps it.
TEST_F(HeldWindowsTest, TheFocusGivenToAFormGoesToTheControlItRemembers) {
  struct Case { const char* name; bool remember; bool hideRemembered; int expected; } cases[] = {
      {"remembered", true, false, 2},
      {"remembered hidden", true, true, 1},
      {"none remembered", false, false, 1},
  };
  for (const Case& c : cases) {
    TwoFields f(c.name);
    f.Show();
    SetActiveWindow(f.hwnd());
    tk::testing::Pump();
    if (c.remember) f.Second.SetFocus();
    if (c.hideRemembered) f.Second.Hide();
    SetFocus(f.hwnd());
    HWND expected = c.expected == 2 ? f.Second.hwnd() : f.First.hwnd();
    EXPECT_EQ(GetFocus(), expected) << c.name;
  }
  tk::Form bare;
  bare.Show();
  SetActiveWindow(bare.hwnd());
  SetFocus(bare.hwnd());
  EXPECT_EQ(GetFocus(), bare.hwnd());
}

// The wait for another program holds the windows and handles only what the system queued
// meanwhile: a timer of the program that fell due during the wait and a message a form posted
// before it run once the program's loop runs again, after the windows are given back.
TEST_F(HeldWindowsTest, TimersAndPostedMessagesDueDuringAWaitRunAfterIt) {
  struct Posting : tk::Form {
    std::vector<std::string>* seen = nullptr;
    void UserMessage(UINT, WPARAM, LPARAM) override {
      seen->push_back(std::string("posted, held ") + (IsWindowEnabled(hwnd()) ? "no" : "yes"));
    }
  };
  std::vector<std::string> seen;
  Posting form;
  form.seen = &seen;
  form.Show();
  tk::testing::Pump();
  tk::Timer timer{10, true};
  timer.OnTimer = [&] {
    if (seen.empty() || seen.back().rfind("tick", 0) != 0)
      seen.push_back(std::string("tick, held ") + (IsWindowEnabled(form.hwnd()) ? "no" : "yes"));
  };
  tk::HeldWindows::SetTaskModalBoxes(true);
  form.PostUserMessage(tk::kFormMessage);
  unsigned long code = 0;
  ASSERT_TRUE(platform::RunAndWait("", "cmd.exe /c exit 3", SW_HIDE, &code));  // longer than 10 ms
  EXPECT_EQ(code, 3u);
  EXPECT_TRUE(seen.empty()) << seen.front();
  EXPECT_TRUE(IsWindowEnabled(form.hwnd()));
  tk::testing::Pump();
  timer.SetEnabled(false);
  // Both ran after the wait, with the windows given back; which runs first is the loop's choice
  // (an overdue timer may run before the next posted message).
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"posted, held no", "tick, held no"}));
}

}  // namespace
