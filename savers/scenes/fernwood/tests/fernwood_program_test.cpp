// Fernwood.scr started as Windows starts a screen saver, driven from outside with posted input.
// Each test copies the program into a folder of its own, where its korvelss.ini lives.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "saver/password.h"
#include "saver/settings.h"

namespace {

std::string WinPath(std::string p) {
  if (!p.empty() && p[0] == '/') p = "Z:" + p;
  for (char& c : p)
    if (c == '/') c = '\\';
  return p;
}

std::string Text(HWND h) {
  char buf[512] = {};
  GetWindowTextA(h, buf, sizeof buf);
  return buf;
}
std::string ClassOf(HWND h) {
  char buf[128] = {};
  GetClassNameA(h, buf, sizeof buf);
  return buf;
}

struct FindCtx {
  DWORD pid;
  std::string caption;
  const char* cls;
  HWND found;
};
BOOL CALLBACK FindProc(HWND h, LPARAM lp) {
  auto* c = reinterpret_cast<FindCtx*>(lp);
  DWORD p = 0;
  GetWindowThreadProcessId(h, &p);
  if (p == c->pid && IsWindowVisible(h) && Text(h) == c->caption && (!c->cls || ClassOf(h) == c->cls)) {
    c->found = h;
    return FALSE;
  }
  return TRUE;
}
BOOL CALLBACK CollectProc(HWND h, LPARAM lp) {
  reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
  return TRUE;
}

template <class Pred>
bool WaitFor(Pred pred, DWORD ms = 8000) {
  DWORD start = GetTickCount();
  while (GetTickCount() - start < ms) {
    if (pred()) return true;
    Sleep(20);
  }
  return pred();
}

class Saver {
 public:
  explicit Saver(const std::string& folder) : folder_(folder) {}
  ~Saver() { Kill(); }
  bool Start(const std::string& args) {
    std::string exe = folder_ + "\\Fernwood.scr";
    std::string cmd = "\"" + exe + "\" " + args;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    if (!CreateProcessA(exe.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, folder_.c_str(), &si, &pi_))
      return false;
    return true;
  }
  DWORD pid() const { return pi_.dwProcessId; }
  // The exit code once the program ended within ms, else STILL_ACTIVE.
  DWORD WaitExit(DWORD ms = 8000) {
    if (!pi_.hProcess) return STILL_ACTIVE;
    if (WaitForSingleObject(pi_.hProcess, ms) != WAIT_OBJECT_0) return STILL_ACTIVE;
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(pi_.hProcess, &code);
    return code;
  }
  bool Running() { return WaitExit(0) == STILL_ACTIVE; }
  void Kill() {
    if (pi_.hProcess) {
      if (Running()) {
        TerminateProcess(pi_.hProcess, 9);
        WaitForSingleObject(pi_.hProcess, 5000);
      }
      CloseHandle(pi_.hProcess);
      CloseHandle(pi_.hThread);
      pi_ = PROCESS_INFORMATION{};
    }
  }
  // A visible top-level window of the program with this caption (and, when given, class).
  HWND Window(const std::string& caption, const char* cls = nullptr, DWORD ms = 8000) {
    HWND found = nullptr;
    WaitFor([&] {
      FindCtx ctx{pid(), caption, cls, nullptr};
      EnumWindows(&FindProc, reinterpret_cast<LPARAM>(&ctx));
      found = ctx.found;
      return found != nullptr;
    }, ms);
    return found;
  }

 private:
  std::string folder_;
  PROCESS_INFORMATION pi_{};
};

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> out;
  EnumChildWindows(parent, &CollectProc, reinterpret_cast<LPARAM>(&out));
  return out;
}
HWND ChildByText(HWND parent, const std::string& text) {
  for (HWND h : Children(parent))
    if (Text(h) == text) return h;
  return nullptr;
}
// The children of a class, from the top of the window down.
std::vector<HWND> ChildrenOfClass(HWND parent, const char* cls) {
  std::vector<HWND> out;
  for (HWND h : Children(parent))
    if (lstrcmpiA(ClassOf(h).c_str(), cls) == 0) out.push_back(h);
  std::sort(out.begin(), out.end(), [](HWND a, HWND b) {
    RECT ra, rb;
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    return ra.top < rb.top;
  });
  return out;
}
void Press(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }
void SetText(HWND edit, const std::string& s) { SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(s.c_str())); }

const char* const kSaverTitle = "SCRNSAVE :FernwoodSaver";

class FernwoodProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmp[MAX_PATH];
    GetTempPathA(MAX_PATH, tmp);
    folder_ = std::string(tmp) + "fernwood-" + std::to_string(GetCurrentProcessId()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    CreateDirectoryA(folder_.c_str(), nullptr);
    ASSERT_TRUE(CopyFileA(WinPath(FERNWOOD_SCR).c_str(), (folder_ + "\\Fernwood.scr").c_str(), FALSE));
    ini_ = folder_ + "\\korvelss.ini";
    SetFileAttributesA(ini_.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(ini_.c_str());
    // The pointer rests where the tests move it, away from every sprite.
    SetCursorPos(600, 10);
  }
  void TearDown() override {
    SetFileAttributesA(ini_.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(ini_.c_str());
    DeleteFileA((folder_ + "\\Fernwood.scr").c_str());
    RemoveDirectoryA(folder_.c_str());
  }
  void Ini(const char* key, const std::string& value) {
    WritePrivateProfileStringA("Fernwood", key, value.c_str(), ini_.c_str());
  }
  std::string IniValue(const char* key) { return saver::ReadIniString(ini_, "Fernwood", key); }
  // Protection on, with the password hashed.
  void Protect(const std::string& pw) {
    Ini("PWProtected", "True");
    Ini("Password", Hashed(pw));
  }
  // Gives the prompt that comes up this entry and presses OK.
  static void Answer(Saver& s, const std::string& entry) {
    HWND prompt = s.Window("Enter Password");
    ASSERT_NE(prompt, nullptr);
    SetText(ChildrenOfClass(prompt, "Edit")[0], entry);
    Press(ChildByText(prompt, "&OK"));
  }
  static std::string Hashed(const std::string& pw) {
    std::string s;
    EXPECT_TRUE(saver::password::MakeStored(pw, saver::password::SystemDeriver(), saver::password::SystemRandom(), s));
    return s;
  }
  // Starts "/S" and returns the full-screen saver window.
  HWND Run(Saver& s) {
    EXPECT_TRUE(s.Start("/S"));
    HWND w = s.Window(kSaverTitle);
    EXPECT_NE(w, nullptr);
    return w;
  }
  void Move(HWND w, int x, int y) { PostMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
  void Click(HWND w) { PostMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(600, 10)); }
  // Stays running for a short while (no end on its own).
  bool StaysRunning(Saver& s) { return s.WaitExit(600) == STILL_ACTIVE; }

  std::string folder_, ini_;
};

TEST_F(FernwoodProgram, PreviewEndsAtOnce) {
  for (const char* args : {"/P", "/p 1234"}) {
    Saver s(folder_);
    ASSERT_TRUE(s.Start(args));
    EXPECT_EQ(s.WaitExit(5000), 0u) << args;
  }
}

TEST_F(FernwoodProgram, RunsFullScreenTopmostAndEndsOnAThreePixelMove) {
  Saver s(folder_);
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
  Move(w, 600, 10);
  Move(w, 602, 12);  // two pixels in x and in y
  EXPECT_TRUE(StaysRunning(s));
  Move(w, 600, 10);
  EXPECT_TRUE(StaysRunning(s));
  Move(w, 600, 13);  // three pixels
  EXPECT_EQ(s.WaitExit(), 0u);
}

TEST_F(FernwoodProgram, AKeyOrAClickEnds) {
  struct Case { const char* what; UINT msg; WPARAM wp; };
  const Case cases[] = {{"space", WM_KEYDOWN, VK_SPACE}, {"tab", WM_KEYDOWN, VK_TAB},
                        {"alt", WM_SYSKEYDOWN, VK_MENU}, {"left click", WM_LBUTTONDOWN, MK_LBUTTON},
                        {"right click", WM_RBUTTONDOWN, MK_RBUTTON}};
  for (const Case& c : cases) {
    Saver s(folder_);
    HWND w = Run(s);
    ASSERT_NE(w, nullptr) << c.what;
    EXPECT_TRUE(StaysRunning(s)) << c.what;
    PostMessageA(w, c.msg, c.wp, MAKELPARAM(600, 10));
    EXPECT_EQ(s.WaitExit(), 0u) << c.what;
  }
}

TEST_F(FernwoodProgram, ASecondCopyEndsAtOnce) {
  Saver first(folder_);
  HWND w = Run(first);
  ASSERT_NE(w, nullptr);
  Saver second(folder_);
  ASSERT_TRUE(second.Start("/S"));
  EXPECT_EQ(second.WaitExit(5000), 0u);
  EXPECT_TRUE(first.Running());
  Click(w);
  EXPECT_EQ(first.WaitExit(), 0u);
  EXPECT_EQ(GetFileAttributesA(ini_.c_str()), INVALID_FILE_ATTRIBUTES);  // nothing written
}

TEST_F(FernwoodProgram, AProtectedSaverResumesUntilTheRightPassword) {
  Ini("PWProtected", "True");
  Ini("Password", Hashed("Dino"));
  Saver s(folder_);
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
  Move(w, 600, 10);
  Move(w, 640, 10);
  prompt = s.Window("Enter Password");
  ASSERT_NE(prompt, nullptr);
  SetText(ChildrenOfClass(prompt, "Edit")[0], "dINO");
  Press(ChildByText(prompt, "&OK"));
  EXPECT_EQ(s.WaitExit(), 0u);
}

TEST_F(FernwoodProgram, AKeyAsksOnceWhenProtected) {
  Ini("PWProtected", "True");
  Ini("Password", "Stego");
  Saver s(folder_);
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
  Saver s(folder_);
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
    Saver s(folder_);
    HWND w = Run(s);
    ASSERT_NE(w, nullptr) << request.what;
    request.make(w);
    EXPECT_EQ(s.WaitExit(), 0u) << request.what;
  }
}

TEST_F(FernwoodProgram, MinimisingOrHidingFromOutsideIsRefused) {
  Protect("Dino");
  Saver s(folder_);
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
  Saver s(folder_);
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
    Saver s(folder_);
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
    Saver s(folder_);
    HWND w = Run(s);
    ASSERT_NE(w, nullptr);
    Click(w);
    EXPECT_EQ(s.WaitExit(), 0u);  // no prompt
  }
}

TEST_F(FernwoodProgram, ChangePasswordModeWritesAHashedValue) {
  Saver s(folder_);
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
  Saver s(folder_);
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
  Saver s(folder_);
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
  SendMessageA(GetParent(bars[0]), WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0), reinterpret_cast<LPARAM>(bars[0]));
  Press(ChildByText(dlg, "&EXIT"));
  EXPECT_EQ(s.WaitExit(), 0u);
  EXPECT_EQ(IniValue("PWProtected"), "True");
  EXPECT_EQ(IniValue("FishSpeed"), "3");
}

TEST_F(FernwoodProgram, SwitchingProtectionOffAsksForThePassword) {
  Ini("PWProtected", "True");
  Ini("Password", Hashed("Dino"));
  Ini("FishSpeed", "4");
  Saver s(folder_);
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
  Saver s(folder_);
  ASSERT_TRUE(s.Start("/C"));
  HWND dlg = s.Window("FernwoodSaver Settings");
  ASSERT_NE(dlg, nullptr);
  SendMessageA(ChildByText(dlg, "Password Protected"), BM_CLICK, 0, 0);
  Press(ChildByText(dlg, "&Cancel"));
  EXPECT_EQ(s.WaitExit(), 0u);
  EXPECT_EQ(GetFileAttributesA(ini_.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
