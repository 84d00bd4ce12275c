// Fernwood.scr started as Windows starts a screen saver, driven from outside with posted input:
// the cases every saver passes, and its own. Each test copies the program into a folder of its
// own, where its korvelss.ini lives.
#include "outside_changes.h"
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
  // Each request (what, make), made to an unprotected saver of its own, ends it.
  template <class Requests>
  void EachEndsAnUnprotectedSaver(const Requests& requests) {
    for (const auto& request : requests) {
      SaverProcess s(folder_, program_);
      HWND w = Run(s);
      ASSERT_NE(w, nullptr) << request.what;
      request.make(w);
      EXPECT_EQ(s.WaitExit(), 0u) << request.what;
    }
  }
};

INSTANTIATE_TEST_SUITE_P(Fernwood, SaverProgramCases, ::testing::Values(kFernwood));

// (Its prompt, notice, close box and right password are the shared case
// SaverProgramCases.AProtectedSaverResumesUntilTheRightPassword; its change-password mode is
// SaverProgramCases.ChangePasswordModeWritesAHashedValueInItsSection.)

TEST_F(FernwoodProgram, AKeyAsksOnceWhenProtected) {
  Ini("PWProtected", "True");
  Ini("Password", "Stego");
  SaverProcess s(folder_, program_);
  HWND w = Run(s);
  ASSERT_NE(w, nullptr);
  PostMessageA(w, WM_KEYDOWN, VK_TAB, 0);
  HWND prompt = s.Window("Enter Password");
  ASSERT_NE(prompt, nullptr);
  Cancel(s);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(prompt) || !IsWindowVisible(prompt); }));
  EXPECT_EQ(s.Window("Enter Password", nullptr, 800), nullptr);  // one key, one prompt
  EXPECT_TRUE(s.Running());
  PostMessageA(w, WM_KEYDOWN, 'A', 0);
  Answer(s, "STEGO");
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
        Cancel(s);
      }
      EXPECT_TRUE(WaitFor([&] { return !IsWindow(prompt) || !IsWindowVisible(prompt); })) << request.what;
      EXPECT_TRUE(WaitFor([&] { return Covering(w); })) << request.what;
      EXPECT_TRUE(s.Running()) << request.what;
    }
  }
  // That it keeps running is watched once (an end would also fail the next request's prompt).
  EXPECT_TRUE(StaysRunning(s));
  EXPECT_TRUE(Covering(w));
  // A quit ends it once the right password is given.
  kOutsideEnds[2].make(w);
  Answer(s, "dino");
  EXPECT_EQ(s.WaitExit(), 0u);
}

TEST_F(FernwoodProgram, AnUnprotectedSaverEndsOnEachOutsideRequest) { EachEndsAnUnprotectedSaver(kOutsideEnds); }

namespace {
struct Count {
  DWORD pid;
  const char* caption;
  int found;
};
BOOL CALLBACK CountWindow(HWND h, LPARAM lp) {
  auto* c = reinterpret_cast<Count*>(lp);
  DWORD p = 0;
  GetWindowThreadProcessId(h, &p);
  if (p == c->pid && IsWindowVisible(h) && Text(h) == c->caption) ++c->found;
  return TRUE;
}
// How many shown windows of the process carry this caption.
int Windows(SaverProcess& s, const char* caption) {
  Count c{s.pid(), caption, 0};
  EnumWindows(&CountWindow, reinterpret_cast<LPARAM>(&c));
  return c.found;
}
}  // namespace

// Another program minimises, hides, moves, sizes, lowers, reparents, clips, disables, covers or takes
// the foreground from a protected saver, or sends it a window's last message: it stays covering the
// screen; taking the foreground brings the prompt, with the foreground back; only the password ends
// it. Each row waits for the saver to be covering again; that it keeps running is watched once, at
// the end of the table (an end comes within a moment; a later row would see it as well).
TEST_F(FernwoodProgram, EveryOutsideChangeLeavesAProtectedSaverCoveringUntilItsPassword) {
  Protect("Dino");
  SaverProcess s(folder_, program_);
  HWND w = Run(s);
  ASSERT_NE(w, nullptr);
  for (const OutsideChange& c : kOutsideChanges) {
    if (c.onPrompt) continue;
    // (The row before may leave the foreground with the saver's process but not yet its window.)
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == w; })) << c.what << ", before";
    c.make(w);
    if (c.asks) {
      HWND prompt = s.Window("Enter Password");
      ASSERT_NE(prompt, nullptr) << c.what;
      EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == prompt; })) << c.what;
      EXPECT_TRUE(GetWindowLongA(prompt, GWL_EXSTYLE) & WS_EX_TOPMOST) << c.what;
      EXPECT_EQ(Windows(s, "Enter Password"), 1) << c.what;
      Cancel(s);
      EXPECT_TRUE(WaitFor([&] { return !IsWindow(prompt) || !IsWindowVisible(prompt); })) << c.what;
      EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == w; })) << c.what << ", resumed";
    }
    EXPECT_TRUE(WaitFor([&] { return Covering(w); })) << c.what << ": " << Covering(w).message();
    CloseWhatRowsLeftOpen();
    EXPECT_TRUE(s.Running()) << c.what;
    EXPECT_EQ(s.Window("Enter Password", nullptr, 0), nullptr) << c.what;
  }
  EXPECT_TRUE(StaysRunning(s));
  EXPECT_TRUE(Covering(w));
  // While it asks (after a key), each change is undone as well, and the foreground stays with the
  // prompt or comes back to it, without a second prompt: what is typed goes into the prompt.
  PostMessageA(w, WM_KEYDOWN, VK_SPACE, 0);
  HWND prompt = s.Window("Enter Password");
  ASSERT_NE(prompt, nullptr);
  for (const OutsideChange& c : kOutsideChanges) {
    c.make(w);
    EXPECT_TRUE(WaitFor([&] {
      return HasTheKeys(prompt) && IsWindowVisible(prompt) && IsWindowEnabled(prompt) && Covering(w);
    })) << "asking, " << c.what << ": " << Covering(w).message();
    HWND box = PasswordBox(prompt);
    EXPECT_TRUE(box && IsWindowVisible(box) && IsWindowEnabled(box)) << "asking, " << c.what;
    EXPECT_EQ(SendMessageA(box, EM_GETPASSWORDCHAR, 0, 0), '*') << "asking, " << c.what;
    EXPECT_FALSE(GetWindowLongA(box, GWL_STYLE) & ES_READONLY) << "asking, " << c.what;
    CloseWhatRowsLeftOpen();
    EXPECT_EQ(Windows(s, "Enter Password"), 1) << "asking, " << c.what;
  }
  EXPECT_TRUE(StaysRunning(s));
  EXPECT_TRUE(Covering(w));
  EXPECT_EQ(GetForegroundWindow(), prompt);
  Answer(s, "dINO");
  EXPECT_EQ(s.WaitExit(), 0u);
}

TEST_F(FernwoodProgram, EveryOutsideChangeEndsAnUnprotectedSaver) {
  for (const OutsideChange& c : kOutsideChanges) {
    if (c.onPrompt || c.wineMayUndo) continue;  // (no prompt without protection)
    SaverProcess s(folder_, program_);
    HWND w = Run(s);
    ASSERT_NE(w, nullptr) << c.what;
    c.make(w);
    EXPECT_EQ(s.WaitExit(), 0u) << c.what;
    CloseWhatRowsLeftOpen();
  }
}

// A protected saver whose window is taken down from outside (made a child of another program's
// window, which then goes at once, before the saver can leave it) comes up again in a new window,
// and only the password ends it.
TEST_F(FernwoodProgram, AProtectedSaverWhoseWindowIsTakenDownComesUpAgain) {
  Protect("Dino");
  SaverProcess s(folder_, program_);
  HWND w = Run(s);
  ASSERT_NE(w, nullptr);
  HWND other = AnotherProgramsWindow(0, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Another program");
  SetParent(w, other);
  DestroyWindow(other);
  HWND again = nullptr;
  EXPECT_TRUE(WaitFor([&] {
    again = s.Window(program_.title, nullptr, 0);
    return again && Covering(again);
  }));
  EXPECT_TRUE(StaysRunning(s));
  ASSERT_NE(again, nullptr);
  Click(again);
  Answer(s, "dino");
  EXPECT_EQ(s.WaitExit(), 0u);
}

// What the user types stays in the prompt's box alone: another program neither puts an entry of its
// own there (the longest of them too) nor reads what was typed.
TEST_F(FernwoodProgram, AnotherProgramNeitherPutsAnEntryIntoThePromptNorReadsIt) {
  Protect("Dino");
  SaverProcess s(folder_, program_);
  HWND w = Run(s);
  ASSERT_NE(w, nullptr);
  Click(w);
  HWND prompt = s.Window("Enter Password");
  ASSERT_NE(prompt, nullptr);
  HWND box = PasswordBox(prompt);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(WaitFor([&] { return HasTheKeys(prompt); }));
  TypeKeys("di");
  SetText(box, std::string(100000, 'x'));
  SetText(box, "Raptor");
  TypeKeys("no");
  // Read in every way a window's text is read, also after asking the box to show it in clear, to
  // select it all and copy it to the clipboard.
  SendMessageA(box, EM_SETPASSWORDCHAR, 0, 0);
  PostMessageA(box, EM_SETPASSWORDCHAR, 0, 0);
  SendMessageA(box, EM_SETSEL, 0, -1);
  SendMessageA(box, WM_COPY, 0, 0);
  SetWindowTextA(prompt, "dino?");
  char text[64] = "unread";
  SendMessageA(box, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "");
  EXPECT_EQ(SendMessageA(box, WM_GETTEXTLENGTH, 0, 0), 0);
  WORD* line = reinterpret_cast<WORD*>(text);
  *line = sizeof text - 1;
  EXPECT_EQ(SendMessageA(box, EM_GETLINE, 0, reinterpret_cast<LPARAM>(text)), 0);
  EXPECT_EQ(SendMessageA(box, EM_GETPASSWORDCHAR, 0, 0), '*');
  EXPECT_EQ(Text(prompt), "Enter Password");
  if (OpenClipboard(nullptr)) {
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
      const char* copied = static_cast<const char*>(GlobalLock(data));
      EXPECT_EQ(std::string(copied ? copied : "").find("dino"), std::string::npos);
      GlobalUnlock(data);
    }
    CloseClipboard();
  }
  // What the user typed is whole: it ends the saver.
  TypeKeys("\r");
  EXPECT_EQ(s.WaitExit(), 0u);
}

namespace {
// Another program that posts and sends the prompt and its box, every 200 ms, what would close, spoil
// or disable them, until stopped.
struct Attack {
  HWND prompt, box;
  volatile bool stop;
};
DWORD WINAPI KeepAttacking(LPVOID p) {
  auto* a = static_cast<Attack*>(p);
  while (!a->stop) {
    for (HWND h : {a->prompt, a->box}) {
      PostMessageA(h, WM_CLOSE, 0, 0);
      PostMessageA(h, WM_NCDESTROY, 0, 0);
      PostMessageA(h, WM_TIMER, 1, 0);
      PostMessageA(h, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
      PostMessageA(h, WM_CHAR, 'x', 0x00010001);
      Send(h, WM_CLOSE);
      Send(h, WM_NCDESTROY);
      Send(h, WM_TIMER, 1);
    }
    PostMessageA(a->box, EM_SETREADONLY, TRUE, 0);
    Send(a->box, EM_SETREADONLY, TRUE);
    PostMessageA(a->box, WM_ENABLE, FALSE, 0);
    EnableWindow(a->box, FALSE);
    EnableWindow(a->prompt, FALSE);
    PostMessageA(a->prompt, WM_COMMAND, IDCANCEL, 0);
    Sleep(200);
  }
  return 0;
}
}  // namespace

// While the user types, another program keeps at the prompt and its box with what would close,
// spoil or disable them: the user's password still ends the saver, typed key by key.
TEST_F(FernwoodProgram, ThePromptStaysTheUsersWhileAnotherProgramKeepsAtIt) {
  Protect("Dino");
  SaverProcess s(folder_, program_);
  HWND w = Run(s);
  ASSERT_NE(w, nullptr);
  Click(w);
  HWND prompt = s.Window("Enter Password");
  ASSERT_NE(prompt, nullptr);
  HWND box = PasswordBox(prompt);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(WaitFor([&] { return HasTheKeys(prompt); }));
  Attack attack{prompt, box, false};
  HANDLE t = CreateThread(nullptr, 0, &KeepAttacking, &attack, 0, nullptr);
  ASSERT_NE(t, nullptr);
  for (char ch : std::string("dINO")) {
    Sleep(300);
    ASSERT_TRUE(WaitFor([&] { return HasTheKeys(prompt); })) << ch;
    TypeKeys(std::string(1, ch));
  }
  Sleep(300);
  ASSERT_TRUE(WaitFor([&] { return HasTheKeys(prompt); }));
  TypeKeys("\r");
  EXPECT_EQ(s.WaitExit(), 0u);
  attack.stop = true;
  WaitForSingleObject(t, 5000);
  CloseHandle(t);
}

TEST_F(FernwoodProgram, ALegacyPlainPasswordIsAcceptedAndOnlyExactTrueProtects) {
  Ini("PWProtected", "True");
  Ini("Password", "Raptor");
  {
    SaverProcess s(folder_, program_);
    HWND w = Run(s);
    ASSERT_NE(w, nullptr);
    Click(w);
    Answer(s, "raptor");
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

TEST_F(FernwoodProgram, TheChangePasswordDialogOpensWithTheFocusInItsFirstOpenBox) {
  struct Case { const char* what; const char* args; bool passwordSet; size_t box; };
  const Case cases[] = {
      {"/A, no password", "/A", false, 1},
      {"/A, a password", "/A", true, 0},
      {"Set Password..., no password", "/C", false, 1},
      {"Set Password..., a password", "/C", true, 0},
  };
  for (const Case& c : cases) {
    Ini("PWProtected", "True");
    Ini("Password", c.passwordSet ? Hashed("Dino") : "");
    SaverProcess s(folder_, program_);
    ASSERT_TRUE(s.Start(c.args)) << c.what;
    if (std::string(c.args) == "/C") {
      HWND setup = s.Window("FernwoodSaver Settings");
      ASSERT_NE(setup, nullptr) << c.what;
      Press(ChildByText(setup, "Set Password..."));
    }
    HWND dlg = s.Window("Change Password");
    ASSERT_NE(dlg, nullptr) << c.what;
    std::vector<HWND> edits = ChildrenOfClass(dlg, "Edit");
    ASSERT_EQ(edits.size(), 3u) << c.what;
    EXPECT_TRUE(WaitFor([&] { return FocusOf(dlg) == edits[c.box]; })) << c.what;
    // The first characters typed land in that box: the keyboard alone sets the new password.
    TypeKeys(c.passwordSet ? "dino\tSecret\tsecret\r" : "Secret\tsecret\r");
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(dlg) || !IsWindowVisible(dlg); })) << c.what;
    EXPECT_TRUE(saver::password::Matches(IniValue("Password"), "SECRET", saver::password::SystemDeriver())) << c.what;
    s.Kill();
  }
}

TEST_F(FernwoodProgram, TheSettingsDialogIsUsedWithTheKeyboardAlone) {
  Ini("FishSpeed", "1");
  SaverProcess s(folder_, program_);
  ASSERT_TRUE(s.Start("/C"));
  HWND dlg = s.Window("FernwoodSaver Settings");
  ASSERT_NE(dlg, nullptr);
  std::vector<HWND> bars = ChildrenOfClass(dlg, "ScrollBar");
  ASSERT_EQ(bars.size(), 1u);
  // It opens with the focus on its first control, the speed: the arrows move it at once.
  EXPECT_TRUE(WaitFor([&] { return FocusOf(dlg) == bars[0]; }));
  PressKey(VK_RIGHT, 2);
  TypeKeys("\t");
  HWND check = ChildByText(dlg, "Password Protected");
  EXPECT_TRUE(WaitFor([&] { return FocusOf(dlg) == check; }));
  TypeKeys(" \r");  // protection on, then EXIT
  EXPECT_EQ(s.WaitExit(), 0u);
  EXPECT_EQ(IniValue("FishSpeed"), "3");
  EXPECT_EQ(IniValue("PWProtected"), "True");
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
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == dlg && FocusOf(dlg) == edits[0]; }));
  TypeKeys("old\tNew\tNew\r");
  HWND box = s.Window("Change Password", "#32770");
  ASSERT_NE(box, nullptr);
  bool mentionsFile = false;
  for (HWND h : Children(box))
    if (Text(h).find("could not be saved") != std::string::npos) mentionsFile = true;
  EXPECT_TRUE(mentionsFile);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(StaysRunning(s));  // the dialog stays open
  EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == dlg; }));
  PressKey(VK_ESCAPE);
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
  Cancel(s);
  EXPECT_TRUE(WaitFor([&] { return SendMessageA(check, BM_GETCHECK, 0, 0) == BST_CHECKED && IsWindowEnabled(dlg); }));
  Press(check);
  Answer(s, "dino");
  EXPECT_TRUE(WaitFor([&] { return SendMessageA(check, BM_GETCHECK, 0, 0) == BST_UNCHECKED && IsWindowEnabled(dlg); }));
  Press(ChildByText(dlg, "&EXIT"));
  EXPECT_EQ(s.WaitExit(), 0u);
  EXPECT_EQ(IniValue("PWProtected"), "False");
  EXPECT_EQ(IniValue("FishSpeed"), "4");  // unchanged, not written
}

}  // namespace
