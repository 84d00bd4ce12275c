// Driving a saver program started as Windows starts it: the program runs as a process of its own
// in a folder of its own (where its korvelss.ini lives) and the test reaches its windows from
// outside with posted input.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kvtest/outside.h"
#include "saver/password.h"
#include "saver/settings.h"

namespace savertest {

inline std::string WinPath(std::string p) {
  if (!p.empty() && p[0] == '/') p = "Z:" + p;
  for (char& c : p)
    if (c == '/') c = '\\';
  return p;
}

using kvtest::ClassOf;
inline std::string Text(HWND h) { return kvtest::WindowText(h); }

template <class Pred>
bool WaitFor(Pred pred, DWORD ms = 8000) {
  return kvtest::WaitFor(pred, ms);
}

inline std::vector<HWND> Children(HWND parent) { return kvtest::ChildWindows(parent); }
inline HWND ChildByText(HWND parent, const std::string& text) {
  for (HWND h : Children(parent))
    if (Text(h) == text) return h;
  return nullptr;
}
// The visible children of a class, from the top of the window down.
inline std::vector<HWND> ChildrenOfClass(HWND parent, const char* cls) {
  std::vector<HWND> out;
  for (HWND h : Children(parent))
    if (lstrcmpiA(ClassOf(h).c_str(), cls) == 0 && IsWindowVisible(h)) out.push_back(h);
  std::sort(out.begin(), out.end(), [](HWND a, HWND b) {
    RECT ra, rb;
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    return ra.top < rb.top;
  });
  return out;
}
inline void Press(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }
inline void SetText(HWND edit, const std::string& s) {
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(s.c_str()));
}
// Moves a scroll bar of a dialog as a click on its page area does.
inline void PageRight(HWND bar) {
  SendMessageA(GetParent(bar), WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0), reinterpret_cast<LPARAM>(bar));
}
inline void PageLeft(HWND bar) {
  SendMessageA(GetParent(bar), WM_HSCROLL, MAKEWPARAM(SB_PAGELEFT, 0), reinterpret_cast<LPARAM>(bar));
}
inline int ScrollPos(HWND bar) { return GetScrollPos(bar, SB_CTL); }

// The window that has the keyboard focus in the thread that shows w.
inline HWND FocusOf(HWND w) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(w, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}
// Presses a key that types nothing (an arrow, Esc) count times.
inline void PressKey(BYTE vk, int count = 1) {
  for (int i = 0; i < count; ++i) {
    keybd_event(vk, 0, 0, 0);
    keybd_event(vk, 0, KEYEVENTF_KEYUP, 0);
  }
}
// Types text on the keyboard ("\t" Tab, "\r" Enter): it goes where the focus is.
inline void TypeKeys(const std::string& text) {
  for (char ch : text) {
    SHORT vk = VkKeyScanA(ch);
    bool shift = (vk >> 8) & 1;
    if (shift) keybd_event(VK_SHIFT, 0, 0, 0);
    keybd_event(BYTE(vk & 0xFF), 0, 0, 0);
    keybd_event(BYTE(vk & 0xFF), 0, KEYEVENTF_KEYUP, 0);
    if (shift) keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
  }
}
// Alt+F4 on the keyboard.
inline void AltF4() {
  keybd_event(VK_MENU, 0, 0, 0);
  PressKey(VK_F4);
  keybd_event(VK_MENU, 0, KEYEVENTF_KEYUP, 0);
}
// The password box of a prompt or of the change-password dialog (the first from the top).
inline HWND PasswordBox(HWND dialog) {
  std::vector<HWND> boxes = ChildrenOfClass(dialog, "Edit");
  return boxes.empty() ? nullptr : boxes[0];
}
// Whether the prompt has the keys: the foreground, with the focus in its password box.
inline bool HasTheKeys(HWND prompt) {
  return GetForegroundWindow() == prompt && FocusOf(prompt) != nullptr && FocusOf(prompt) == PasswordBox(prompt);
}

// One saver program: its file, its program title (the caption of the saver window), its section,
// and a place on the screen no sprite ever crosses (where the pointer rests and posted mouse input
// happens), counted from the bottom of the screen when restY is negative.
struct Program {
  const char* builtFile;  // the program as built
  const char* fileName;   // "Wingdale.scr"
  const char* title;      // "SCRNSAVE: Wingdale"
  const char* section;    // "Wingdale"
  const char* saverName;  // "WingdaleSaver"
  int restX = 600, restY = 10;
};
inline POINT RestPoint(const Program& p) {
  return {p.restX, p.restY >= 0 ? p.restY : GetSystemMetrics(SM_CYSCREEN) + p.restY};
}

class SaverProcess {
 public:
  SaverProcess(const std::string& folder, const Program& program) : folder_(folder), program_(program) {}
  SaverProcess(const SaverProcess&) = delete;
  SaverProcess& operator=(const SaverProcess&) = delete;
  ~SaverProcess() { Kill(); }
  bool Start(const std::string& args) {
    std::string exe = folder_ + "\\" + program_.fileName;
    std::string cmd = "\"" + exe + "\" " + args;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    return CreateProcessA(exe.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, folder_.c_str(), &si, &pi_) != 0;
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
  // Waits until the program has finished starting: it waits for input with nothing left to do.
  bool WaitIdle(DWORD ms = 8000) { return pi_.hProcess && WaitForInputIdle(pi_.hProcess, ms) == 0; }
  void Kill() {
    if (!pi_.hProcess) return;
    if (Running()) {
      TerminateProcess(pi_.hProcess, 9);
      WaitForSingleObject(pi_.hProcess, 5000);
    }
    CloseHandle(pi_.hProcess);
    CloseHandle(pi_.hThread);
    pi_ = PROCESS_INFORMATION{};
  }
  // A visible top-level window of the program with this caption (and, when given, class).
  HWND Window(const std::string& caption, const char* cls = nullptr, DWORD ms = 8000) {
    HWND found = nullptr;
    WaitFor([&] {
      for (HWND h : kvtest::TopWindows()) {
        if (kvtest::ProcessOf(h) == pid() && IsWindowVisible(h) && Text(h) == caption && (!cls || ClassOf(h) == cls)) {
          found = h;
          return true;
        }
      }
      return false;
    }, ms);
    return found;
  }

 private:
  std::string folder_;
  Program program_;
  PROCESS_INFORMATION pi_{};
};

// A folder of the test's own with a copy of the program and no korvelss.ini. The deriving fixture
// names the program before SetUp.
class SaverProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmp[MAX_PATH];
    GetTempPathA(MAX_PATH, tmp);
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');  // parameterised cases: "Case/0"
    folder_ = std::string(tmp) + program_.section + "-" + std::to_string(GetCurrentProcessId()) + "-" + name;
    CreateDirectoryA(folder_.c_str(), nullptr);
    exe_ = folder_ + "\\" + program_.fileName;
    ASSERT_TRUE(CopyFileA(WinPath(program_.builtFile).c_str(), exe_.c_str(), FALSE));
    ini_ = folder_ + "\\korvelss.ini";
    SetFileAttributesA(ini_.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(ini_.c_str());
    // The pointer rests where the tests move it.
    rest_ = RestPoint(program_);
    SetCursorPos(rest_.x, rest_.y);
  }
  void TearDown() override {
    SetFileAttributesA(ini_.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(ini_.c_str());
    DeleteFileA(exe_.c_str());
    RemoveDirectoryA(folder_.c_str());
  }
  void Ini(const char* key, const std::string& value) {
    WritePrivateProfileStringA(program_.section, key, value.c_str(), ini_.c_str());
  }
  std::string IniValue(const char* key) { return saver::ReadIniString(ini_, program_.section, key); }
  bool IniExists() { return GetFileAttributesA(ini_.c_str()) != INVALID_FILE_ATTRIBUTES; }
  static std::string Hashed(const std::string& pw) {
    std::string s;
    EXPECT_TRUE(saver::password::MakeStored(pw, saver::password::SystemDeriver(), saver::password::SystemRandom(), s));
    return s;
  }
  // Starts "/S" and returns the full-screen saver window once the saver has started: it waits
  // for input and has the foreground. (Its start takes the foreground, so a change made before
  // that could be undone by the start rather than seen by the running saver.)
  HWND Run(SaverProcess& s) {
    EXPECT_TRUE(s.Start("/S"));
    HWND w = s.Window(program_.title);
    EXPECT_NE(w, nullptr);
    if (w) {
      EXPECT_TRUE(s.WaitIdle());
      EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == w; }));
    }
    return w;
  }
  // A mouse move by (dx, dy) pixels from the resting place.
  void Move(HWND w, int dx, int dy) { PostMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(rest_.x + dx, rest_.y + dy)); }
  void Click(HWND w) { PostMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rest_.x, rest_.y)); }
  // Types this entry into the prompt that comes up, as the user does, and presses Enter. (Only the
  // user's keys and clicks reach the prompt: another program's messages never do.)
  static void Answer(SaverProcess& s, const std::string& entry) {
    HWND prompt = s.Window("Enter Password");
    ASSERT_NE(prompt, nullptr);
    ASSERT_TRUE(WaitFor([&] { return HasTheKeys(prompt); }));
    TypeKeys(entry + "\r");
  }
  // Esc on the prompt that is up.
  static void Cancel(SaverProcess& s) {
    HWND prompt = s.Window("Enter Password");
    ASSERT_NE(prompt, nullptr);
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == prompt; }));
    PressKey(VK_ESCAPE);
  }
  // Stays running for a short while (no end on its own).
  static bool StaysRunning(SaverProcess& s) { return s.WaitExit(600) == STILL_ACTIVE; }

  Program program_{};
  POINT rest_{};
  std::string folder_, exe_, ini_;
};

}  // namespace savertest
