// Fernwood.scr started as Windows starts a screen saver, driven from outside with posted input:
// the cases every saver passes, and its own. Each test copies the program into a folder of its
// own, where its korvelss.ini lives.
#include "saver_program_cases.h"

using namespace savertest;

namespace {

// The pointer rests at (600, 10), away from every sprite.
const Program kFernwood{FERNWOOD_SCR, "Fernwood.scr", "SCRNSAVE :FernwoodSaver", "Fernwood", "FernwoodSaver", 600, 10};

class FernwoodProgram : public SaverProgramTest {
 protected:
  FernwoodProgram() { program_ = kFernwood; }
  // Protection on, with the password hashed.
  void Protect(const std::string& pw) {
    Ini("PWProtected", "True");
    Ini("Password", Hashed(pw));
  }
  // Gives the prompt that comes up this entry and presses OK.
  static void Answer(SaverProcess& s, const std::string& entry) {
    HWND prompt = s.Window("Enter Password");
    ASSERT_NE(prompt, nullptr);
    SetText(ChildrenOfClass(prompt, "Edit")[0], entry);
    Press(ChildByText(prompt, "&OK"));
  }
};

INSTANTIATE_TEST_SUITE_P(Fernwood, SaverProgramCases, ::testing::Values(kFernwood));

TEST_F(FernwoodProgram, AProtectedSaverResumesUntilTheRightPassword) {
  Ini("PWProtected", "True");
  Ini("Password", Hashed("Dino"));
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
  SetText(edits[0], "Dinosaur");
  Press(ChildByText(prompt, "&OK"));
  HWND notice = s.Window("Incorrect Password!");
  ASSERT_NE(notice, nullptr);
  EXPECT_NE(ChildByText(notice, "The password you typed is incorrect.  Check your screen saver password and try again."),
            nullptr);
  Press(ChildByText(notice, "&OK"));
  EXPECT_TRUE(StaysRunning(s));
  EXPECT_TRUE(IsWindowEnabled(w));

  // Cancel: the scene again.
  Click(w);
  prompt = s.Window("Enter Password");
  ASSERT_NE(prompt, nullptr);
  Press(ChildByText(prompt, "&Cancel"));
  EXPECT_TRUE(StaysRunning(s));

  // The close box: the scene again.
  Click(w);
  prompt = s.Window("Enter Password");
  ASSERT_NE(prompt, nullptr);
  PostMessageA(prompt, WM_CLOSE, 0, 0);
  EXPECT_TRUE(StaysRunning(s));

  // The right password in other letter case ends it.
  Move(w, 0, 0);
  Move(w, 40, 0);
  prompt = s.Window("Enter Password");
  ASSERT_NE(prompt, nullptr);
  SetText(ChildrenOfClass(prompt, "Edit")[0], "dINO");
  Press(ChildByText(prompt, "&OK"));
  EXPECT_EQ(s.WaitExit(), 0u);
}

TEST_F(FernwoodProgram, AKeyAsksOnceWhenProtected) {
  Ini("PWProtected", "True");
  Ini("Password", "Stego");
  SaverProcess s(folder_, program_);
  HWND w = Run(s);
  ASSERT_NE(w, nullptr);
  PostMessageA(w, WM_KEYDOWN, VK_TAB, 0);
  HWND prompt = s.Window("Enter Password");
  ASSERT_NE(prompt, nullptr);
  Press(ChildByText(prompt, "&Cancel"));
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(prompt) || !IsWindowVisible(prompt); }));
  EXPECT_EQ(s.Window("Enter Password", nullptr, 800), nullptr);  // one key, one prompt
  EXPECT_TRUE(s.Running());
  PostMessageA(w, WM_KEYDOWN, 'A', 0);
  prompt = s.Window("Enter Password");
  ASSERT_NE(prompt, nullptr);
  SetText(ChildrenOfClass(prompt, "Edit")[0], "STEGO");
  Press(ChildByText(prompt, "&OK"));
  EXPECT_EQ(s.WaitExit(), 0u);
}

// Requests to end the saver as another program makes them: closing its window, the system
// command Close, a quit for its thread.
struct OutsideEnd {
  const char* what;
  void (*make)(HWND saver);
};
const OutsideEnd kOutsideEnds[] = {
    {"WM_CLOSE", [](HWND w) { PostMessageA(w, WM_CLOSE, 0, 0); }},
    {"SC_CLOSE", [](HWND w) { PostMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    {"WM_QUIT", [](HWND w) { PostThreadMessageA(GetWindowThreadProcessId(w, nullptr), WM_QUIT, 0, 0); }},
};

// Shown, not minimised, over the whole screen, topmost.
::testing::AssertionResult Covering(HWND w) {
  RECT r;
  GetWindowRect(w, &r);
  if (!IsWindowVisible(w)) return ::testing::AssertionFailure() << "hidden";
  if (IsIconic(w)) return ::testing::AssertionFailure() << "minimised";
  if (r.left != 0 || r.top != 0 || r.right != GetSystemMetrics(SM_CXSCREEN) || r.bottom != GetSystemMetrics(SM_CYSCREEN))
    return ::testing::AssertionFailure() << "at " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  if (!(GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOPMOST)) return ::testing::AssertionFailure() << "not topmost";
  return ::testing::AssertionSuccess();
}

TEST_F(FernwoodProgram, OutsideRequestsToEndAProtectedSaverGoThroughThePrompt) {
  Protect("Dino");
  SaverProcess s(folder_, program_);
  HWND w = Run(s);
  ASSERT_NE(w, nullptr);
  for (const OutsideEnd& request : kOutsideEnds) {
    // A wrong password (after the notice) and a cancel both leave it running.
    for (bool wrong : {true, false}) {
      request.make(w);
      HWND prompt = s.Window("Enter Password");
      ASSERT_NE(prompt, nullptr) << request.what;
      if (wrong) {
        Answer(s, "Raptor");
        HWND notice = s.Window("Incorrect Password!");
        ASSERT_NE(notice, nullptr) << request.what;
        Press(ChildByText(notice, "&OK"));
      } else {
        Press(ChildByText(prompt, "&Cancel"));
      }
      EXPECT_TRUE(WaitFor([&] { return !IsWindow(prompt) || !IsWindowVisible(prompt); })) << request.what;
      EXPECT_TRUE(StaysRunning(s)) << request.what;
      EXPECT_TRUE(Covering(w)) << request.what;
    }
  }
  // A quit ends it once the right password is given.
  kOutsideEnds[2].make(w);
  Answer(s, "dino");
  EXPECT_EQ(s.WaitExit(), 0u);
}

TEST_F(FernwoodProgram, AnUnprotectedSaverEndsOnEachOutsideRequest) {
  for (const OutsideEnd& request : kOutsideEnds) {
    SaverProcess s(folder_, program_);
    HWND w = Run(s);
    ASSERT_NE(w, nullptr) << request.what;
    request.make(w);
    EXPECT_EQ(s.WaitExit(), 0u) << request.what;
  }
}

TEST_F(FernwoodProgram, MinimisingOrHidingFromOutsideIsRefused) {
  Protect("Dino");
  SaverProcess s(folder_, program_);
  HWND w = Run(s);
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* what;
    void (*make)(HWND);
  };
  const Case cases[] = {
      {"SW_MINIMIZE", [](HWND h) { ShowWindow(h, SW_MINIMIZE); }},
      {"CloseWindow", [](HWND h) { CloseWindow(h); }},
      {"SC_MINIMIZE", [](HWND h) { PostMessageA(h, WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
      {"SW_HIDE", [](HWND h) { ShowWindow(h, SW_HIDE); }},
      {"SWP_HIDEWINDOW",
       [](HWND h) { SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER); }},
  };
  for (const Case& c : cases) {
    c.make(w);
    EXPECT_TRUE(StaysRunning(s)) << c.what;
    EXPECT_TRUE(Covering(w)) << c.what;
    EXPECT_EQ(s.Window("Enter Password", nullptr, 0), nullptr) << c.what;
  }
}

TEST_F(FernwoodProgram, AnEntryFarLongerThanTheBoxIsRefusedAtOnce) {
  Protect("Dino");
  SaverProcess s(folder_, program_);
  HWND w = Run(s);
  ASSERT_NE(w, nullptr);
  Click(w);
  // Put into the box past its limit (a password box does not tell another program what it holds,
  // so the entry is not read back).
  Answer(s, std::string(100000, 'x'));
  // Refused without hashing the entry: the notice comes as fast as for any wrong password.
  HWND notice = s.Window("Incorrect Password!");
  ASSERT_NE(notice, nullptr);
  Press(ChildByText(notice, "&OK"));
  EXPECT_TRUE(StaysRunning(s));
  Click(w);
  Answer(s, "DINO");
  EXPECT_EQ(s.WaitExit(), 0u);
}

TEST_F(FernwoodProgram, ALegacyPlainPasswordIsAcceptedAndOnlyExactTrueProtects) {
  Ini("PWProtected", "True");
  Ini("Password", "Raptor");
  {
    SaverProcess s(folder_, program_);
    HWND w = Run(s);
    ASSERT_NE(w, nullptr);
    Click(w);
    HWND prompt = s.Window("Enter Password");
    ASSERT_NE(prompt, nullptr);
    SetText(ChildrenOfClass(prompt, "Edit")[0], "raptor");
    Press(ChildByText(prompt, "&OK"));
    EXPECT_EQ(s.WaitExit(), 0u);
  }
  Ini("PWProtected", "true");
  {
    SaverProcess s(folder_, program_);
    HWND w = Run(s);
    ASSERT_NE(w, nullptr);
    Click(w);
    EXPECT_EQ(s.WaitExit(), 0u);  // no prompt
  }
}

TEST_F(FernwoodProgram, ChangePasswordModeWritesAHashedValue) {
  SaverProcess s(folder_, program_);
  ASSERT_TRUE(s.Start("/a"));
  HWND dlg = s.Window("Change Password");
  ASSERT_NE(dlg, nullptr);
  std::vector<HWND> edits = ChildrenOfClass(dlg, "Edit");
  ASSERT_EQ(edits.size(), 3u);
  EXPECT_FALSE(IsWindowEnabled(edits[0]));  // no password yet: the old row is off
  EXPECT_TRUE(IsWindowEnabled(edits[1]));
  EXPECT_TRUE(IsWindowEnabled(edits[2]));
  SetText(edits[1], "Secret");
  SetText(edits[2], "sECRET");
  Press(ChildByText(dlg, "OK"));
  EXPECT_EQ(s.WaitExit(), 0u);
  std::string stored = IniValue("Password");
  EXPECT_EQ(saver::password::Classify(stored), saver::password::Form::Hashed) << stored;
  EXPECT_TRUE(saver::password::Matches(stored, "secret", saver::password::SystemDeriver()));
  EXPECT_EQ(IniValue("PWProtected"), "");  // not touched
}

TEST_F(FernwoodProgram, AFailedPasswordWriteIsReported) {
  Ini("Password", "Old");
  SetFileAttributesA(ini_.c_str(), FILE_ATTRIBUTE_READONLY);
  SaverProcess s(folder_, program_);
  ASSERT_TRUE(s.Start("/A"));
  HWND dlg = s.Window("Change Password", nullptr);
  ASSERT_NE(dlg, nullptr);
  std::vector<HWND> edits = ChildrenOfClass(dlg, "Edit");
  ASSERT_EQ(edits.size(), 3u);
  SetText(edits[0], "old");
  SetText(edits[1], "New");
  SetText(edits[2], "New");
  Press(ChildByText(dlg, "OK"));
  HWND box = s.Window("Change Password", "#32770");
  ASSERT_NE(box, nullptr);
  bool mentionsFile = false;
  for (HWND h : Children(box))
    if (Text(h).find("could not be saved") != std::string::npos) mentionsFile = true;
  EXPECT_TRUE(mentionsFile);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(StaysRunning(s));  // the dialog stays open
  Press(ChildByText(dlg, "Cancel"));
  EXPECT_EQ(s.WaitExit(), 0u);
  SetFileAttributesA(ini_.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(IniValue("Password"), "Old");
}

TEST_F(FernwoodProgram, SettingsModeSavesProtectionAndSpeed) {
  Ini("FishSpeed", "1");
  SaverProcess s(folder_, program_);
  ASSERT_TRUE(s.Start("/c"));
  HWND dlg = s.Window("FernwoodSaver Settings");
  ASSERT_NE(dlg, nullptr);
  HWND check = ChildByText(dlg, "Password Protected");
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_FALSE(IsWindowEnabled(ChildByText(dlg, "Set Password...")));
  SendMessageA(check, BM_CLICK, 0, 0);
  EXPECT_TRUE(IsWindowEnabled(ChildByText(dlg, "Set Password...")));
  std::vector<HWND> bars = ChildrenOfClass(dlg, "ScrollBar");
  ASSERT_EQ(bars.size(), 1u);
  PageRight(bars[0]);
  Press(ChildByText(dlg, "&EXIT"));
  EXPECT_EQ(s.WaitExit(), 0u);
  EXPECT_EQ(IniValue("PWProtected"), "True");
  EXPECT_EQ(IniValue("FishSpeed"), "3");
}

TEST_F(FernwoodProgram, SwitchingProtectionOffAsksForThePassword) {
  Ini("PWProtected", "True");
  Ini("Password", Hashed("Dino"));
  Ini("FishSpeed", "4");
  SaverProcess s(folder_, program_);
  ASSERT_TRUE(s.Start("/C"));
  HWND dlg = s.Window("FernwoodSaver Settings");
  ASSERT_NE(dlg, nullptr);
  HWND check = ChildByText(dlg, "Password Protected");
  ASSERT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  Press(check);
  HWND prompt = s.Window("Enter Password");
  ASSERT_NE(prompt, nullptr);
  Press(ChildByText(prompt, "&Cancel"));
  EXPECT_TRUE(WaitFor([&] { return SendMessageA(check, BM_GETCHECK, 0, 0) == BST_CHECKED && IsWindowEnabled(dlg); }));
  Press(check);
  prompt = s.Window("Enter Password");
  ASSERT_NE(prompt, nullptr);
  SetText(ChildrenOfClass(prompt, "Edit")[0], "dino");
  Press(ChildByText(prompt, "&OK"));
  EXPECT_TRUE(WaitFor([&] { return SendMessageA(check, BM_GETCHECK, 0, 0) == BST_UNCHECKED && IsWindowEnabled(dlg); }));
  Press(ChildByText(dlg, "&EXIT"));
  EXPECT_EQ(s.WaitExit(), 0u);
  EXPECT_EQ(IniValue("PWProtected"), "False");
  EXPECT_EQ(IniValue("FishSpeed"), "4");  // unchanged, not written
}

TEST_F(FernwoodProgram, CancelWritesNothing) {
  SaverProcess s(folder_, program_);
  ASSERT_TRUE(s.Start("/C"));
  HWND dlg = s.Window("FernwoodSaver Settings");
  ASSERT_NE(dlg, nullptr);
  SendMessageA(ChildByText(dlg, "Password Protected"), BM_CLICK, 0, 0);
  Press(ChildByText(dlg, "&Cancel"));
  EXPECT_EQ(s.WaitExit(), 0u);
  EXPECT_FALSE(IniExists());
}

}  // namespace
