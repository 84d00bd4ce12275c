// What every saver program does under the screen-saver command line, driven from outside: the
// modes, the end on input, the single copy, the password prompt and the change-password mode. Each
// program's test instantiates these cases with its Program.
#include "saver_program_cases.h"

#include "outside_changes.h"

namespace savertest {

TEST_P(SaverProgramCases, PreviewEndsAtOnce) {
  for (const char* args : {"/P", "/p 1234"}) {
    SaverProcess s(folder_, program_);
    ASSERT_TRUE(s.Start(args));
    EXPECT_EQ(s.WaitExit(), 0u) << args;
  }
}

TEST_P(SaverProgramCases, RunsFullScreenTopmostAndEndsOnAThreePixelMove) {
  SaverProcess s(folder_, program_);
  HWND w = Run(s);
  ASSERT_NE(w, nullptr);
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(r.bottom, GetSystemMetrics(SM_CYSCREEN));
  EXPECT_TRUE(GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_FALSE(GetWindowLongA(w, GWL_STYLE) & WS_CAPTION);
  Move(w, 0, 0);
  Move(w, 2, -2);  // two pixels in x and in y
  EXPECT_TRUE(StaysRunning(s));
  Move(w, 0, 0);
  EXPECT_TRUE(StaysRunning(s));
  Move(w, 0, -3);  // three pixels
  EXPECT_EQ(s.WaitExit(), 0u);
}

TEST_P(SaverProgramCases, AKeyOrAClickEnds) {
  struct Case { const char* what; UINT msg; WPARAM wp; };
  const Case cases[] = {{"space", WM_KEYDOWN, VK_SPACE}, {"tab", WM_KEYDOWN, VK_TAB},
                        {"alt", WM_SYSKEYDOWN, VK_MENU}, {"left click", WM_LBUTTONDOWN, MK_LBUTTON},
                        {"right click", WM_RBUTTONDOWN, MK_RBUTTON}};
  for (const Case& c : cases) {
    SaverProcess s(folder_, program_);
    HWND w = Run(s);
    ASSERT_NE(w, nullptr) << c.what;
    EXPECT_TRUE(StaysRunning(s)) << c.what;
    PostMessageA(w, c.msg, c.wp, MAKELPARAM(rest_.x, rest_.y));
    EXPECT_EQ(s.WaitExit(), 0u) << c.what;
  }
}

TEST_P(SaverProgramCases, ASecondCopyEndsAtOnce) {
  SaverProcess first(folder_, program_);
  HWND w = Run(first);
  ASSERT_NE(w, nullptr);
  SaverProcess second(folder_, program_);
  ASSERT_TRUE(second.Start("/S"));
  EXPECT_EQ(second.WaitExit(), 0u);
  EXPECT_TRUE(first.Running());
  Click(w);
  EXPECT_EQ(first.WaitExit(), 0u);
  EXPECT_FALSE(IniExists());  // nothing written
}

TEST_P(SaverProgramCases, AProtectedSaverResumesUntilTheRightPassword) {
  Ini("PWProtected", "True");
  Ini("Password", Hashed("Wind"));
  SaverProcess s(folder_, program_);
  HWND w = Run(s);
  ASSERT_NE(w, nullptr);

  // A wrong password: the notice, then the scene again.
  Click(w);
  HWND prompt = s.Window("Enter Password");
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(GetWindowLongA(prompt, GWL_EXSTYLE) & WS_EX_TOPMOST);
  std::vector<HWND> edits = ChildrenOfClass(prompt, "Edit");
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(SendMessageA(edits[0], EM_GETPASSWORDCHAR, 0, 0), '*');
  Answer(s, "Windy");
  HWND notice = s.Window("Incorrect Password!");
  ASSERT_NE(notice, nullptr);
  EXPECT_NE(ChildByText(notice, "The password you typed is incorrect.  Check your screen saver password and try again."),
            nullptr);
  Press(ChildByText(notice, "&OK"));
  EXPECT_TRUE(StaysRunning(s));
  EXPECT_TRUE(IsWindowEnabled(w));

  // Esc (Cancel): the scene again.
  PostMessageA(w, WM_KEYDOWN, VK_SPACE, 0);
  prompt = s.Window("Enter Password");
  ASSERT_NE(prompt, nullptr);
  Cancel(s);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(prompt) || !IsWindowVisible(prompt); }));
  EXPECT_TRUE(StaysRunning(s));

  // Alt+F4 (the close box): the scene again.
  Click(w);
  prompt = s.Window("Enter Password");
  ASSERT_NE(prompt, nullptr);
  ASSERT_TRUE(WaitFor([&] { return HasTheKeys(prompt); }));
  AltF4();
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(prompt) || !IsWindowVisible(prompt); }));
  EXPECT_TRUE(StaysRunning(s));

  // The right password in other letter case ends it.
  Move(w, 0, 0);
  Move(w, 40, 0);
  Answer(s, "wIND");
  EXPECT_EQ(s.WaitExit(), 0u);
}

// Another program holds the name the savers once shared to run one at a time (made before the
// saver starts): the saver starts all the same and covers the screen, and a second saver started
// meanwhile still ends at once.
TEST_P(SaverProgramCases, ANameHeldByAnotherProgramDoesNotKeepTheSaverFromStarting) {
  HANDLE held = CreateMutexA(nullptr, TRUE, "KorvelSaver");
  ASSERT_NE(held, nullptr);
  SaverProcess s(folder_, program_);
  HWND w = Run(s);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(WaitFor([&] { return Covering(w); })) << Covering(w).message();
  EXPECT_TRUE(StaysRunning(s));
  SaverProcess second(folder_, program_);
  ASSERT_TRUE(second.Start("/S"));
  EXPECT_EQ(second.WaitExit(), 0u);
  EXPECT_TRUE(s.Running());
  Click(w);
  EXPECT_EQ(s.WaitExit(), 0u);
  CloseHandle(held);
}

TEST_P(SaverProgramCases, ChangePasswordModeWritesAHashedValueInItsSection) {
  SaverProcess s(folder_, program_);
  ASSERT_TRUE(s.Start("/a"));
  HWND dlg = s.Window("Change Password");
  ASSERT_NE(dlg, nullptr);
  std::vector<HWND> edits = ChildrenOfClass(dlg, "Edit");
  ASSERT_EQ(edits.size(), 3u);
  EXPECT_FALSE(IsWindowEnabled(edits[0]));  // no password yet: the old row is off
  EXPECT_TRUE(IsWindowEnabled(edits[1]));
  EXPECT_TRUE(IsWindowEnabled(edits[2]));
  EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == dlg && FocusOf(dlg) == edits[1]; }));
  TypeKeys("Secret\tsECRET\r");
  EXPECT_EQ(s.WaitExit(), 0u);
  std::string stored = IniValue("Password");
  EXPECT_EQ(saver::password::Classify(stored), saver::password::Form::Hashed) << stored;
  EXPECT_TRUE(saver::password::Matches(stored, "secret", saver::password::SystemDeriver()));
  EXPECT_EQ(IniValue("PWProtected"), "");  // not touched
  const char* other = std::string(program_.section) == "Fernwood" ? "Wingdale" : "Fernwood";
  EXPECT_EQ(saver::ReadIniString(ini_, other, "Password"), "");  // other savers' sections apart
}

TEST_P(SaverProgramCases, SettingsModeOpensTheDialogAndItsAboutBox) {
  SaverProcess s(folder_, program_);
  ASSERT_TRUE(s.Start("/c"));
  HWND dlg = s.Window(std::string(program_.saverName) + " Settings");
  ASSERT_NE(dlg, nullptr);
  EXPECT_NE(ChildByText(dlg, program_.saverName), nullptr);  // the title
  Press(ChildByText(dlg, "&About"));
  HWND about = s.Window("About Korvel Software");
  ASSERT_NE(about, nullptr);
  EXPECT_NE(ChildByText(about, std::string(program_.saverName) + " v2.0 - 32 bit version"), nullptr);
  Press(ChildByText(about, "OK"));
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(about) || !IsWindowVisible(about); }));
  PostMessageA(dlg, WM_CLOSE, 0, 0);
  EXPECT_EQ(s.WaitExit(), 0u);
}

// Cancel leaves the settings file as it was, after every setting of the dialog was changed: each
// of its scroll bars moved and the protection ticked. (A saver whose settings have no Cancel has
// nothing to test here: its own tests say what its close writes.)
TEST_P(SaverProgramCases, CancelWritesNothing) {
  SaverProcess s(folder_, program_);
  ASSERT_TRUE(s.Start("/C"));
  HWND dlg = s.Window(std::string(program_.saverName) + " Settings");
  ASSERT_NE(dlg, nullptr);
  HWND cancel = ChildByText(dlg, "&Cancel");
  if (!cancel || !IsWindowVisible(cancel)) {
    PostMessageA(dlg, WM_CLOSE, 0, 0);
    EXPECT_EQ(s.WaitExit(), 0u);
    GTEST_SKIP() << "no Cancel";
  }
  for (HWND bar : ChildrenOfClass(dlg, "ScrollBar")) PageRight(bar);
  SendMessageA(ChildByText(dlg, "Password Protected"), BM_CLICK, 0, 0);
  Press(cancel);
  EXPECT_EQ(s.WaitExit(), 0u);
  EXPECT_FALSE(IniExists());
}

}  // namespace savertest
