// End to end: the real cardwise.exe on a virtual screen. It is started in a folder of its own on
// the sample deck (a relative path, as the run script gives it), the deck is closed through the
// menu, and the data file on disk is checked; then the main window is closed.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/platform.h"

namespace {

struct Found { DWORD pid; HWND window; };

BOOL CALLBACK findMain(HWND w, LPARAM lp) {
  auto* f = reinterpret_cast<Found*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  char caption[100] = {};
  GetWindowTextA(w, caption, sizeof caption);
  if (pid == f->pid && std::string(caption) == "Cardwise32 v4.0") f->window = w;
  return TRUE;
}

// Visible top-level windows of the process other than its main window (the study windows).
struct Others { DWORD pid; HWND main; int count; bool question; };
BOOL CALLBACK countOthers(HWND w, LPARAM lp) {
  auto* o = reinterpret_cast<Others*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (pid == o->pid && w != o->main && IsWindowVisible(w)) {
    ++o->count;
    char caption[100] = {};
    GetWindowTextA(w, caption, sizeof caption);
    if (std::string(caption).rfind("Question - ", 0) == 0) o->question = true;
  }
  return TRUE;
}
int otherWindows(DWORD pid, HWND main) {
  Others o{pid, main, 0, false};
  EnumWindows(countOthers, LPARAM(&o));
  return o.count;
}

bool questionShown(DWORD pid, HWND main) {
  Others o{pid, main, 0, false};
  EnumWindows(countOthers, LPARAM(&o));
  return o.question;
}

// A click on File > "Exit This Q&A File" reaches the main window as WM_COMMAND with the item's
// command number. The toolkit numbers menu items from 1000 in the order they are made, and the
// main window makes its menu first: the menu bar, File, New, Open, Save As, a separator, File
// Statistics, a separator, Print Test Card, Print Deck, a separator, then Exit This Q&A File.
constexpr UINT kFileExitQACommand = 1011;

template <class F>
bool waitFor(F done, int ms) {
  for (int t = 0; t < ms; t += 50) {
    if (done()) return true;
    Sleep(50);
  }
  return done();
}

void removeTree(const std::string& dir) {
  for (const std::string& f : platform::FindFiles(dir + "\\*", true)) {
    std::string p = dir + "\\" + f;
    if (platform::DirectoryExists(p)) removeTree(p);
    else platform::RemoveFile(p);
  }
  platform::RemoveFolder(dir);
}

TEST(CardwiseProgram, OpensTheSampleDeckClosesItThroughTheMenuAndWritesItsDataFile) {
  std::string exe = platform::FullPath(CARDWISE_EXE);
  std::string from = platform::ExtractFileDir(exe);
  std::string dir = platform::FullPath("e2e_tmp");
  removeTree(dir);
  ASSERT_TRUE(platform::MakeDirectory(dir));
  ASSERT_TRUE(platform::MakeDirectory(dir + "\\EXAMPLES"));
  ASSERT_TRUE(platform::CopyFileTo(exe, dir + "\\cardwise.exe", false));
  for (const char* f : {"CRDWSE40.CWS", "SATURN.BMP", "CHIME.WAV"})
    ASSERT_TRUE(platform::CopyFileTo(from + "\\EXAMPLES\\" + f, dir + "\\EXAMPLES\\" + f, false)) << f;

  // An earlier day's history for the first pair.
  ASSERT_TRUE(platform::WriteFileAtomic(dir + "\\EXAMPLES\\CRDWSE40.CWD",
                                        "[CARDWISE]\r\nLastDayUsed=20200101\r\nQ&A1=20200101 5    9 0 0000\r\n"));

  std::string app = dir + "\\cardwise.exe";
  std::string cmd = "cardwise.exe EXAMPLES\\CRDWSE40.CWS";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(CreateProcessA(app.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(), &si, &pi));

  Found found{pi.dwProcessId, nullptr};
  ASSERT_TRUE(waitFor([&] { EnumWindows(findMain, LPARAM(&found)); return found.window != nullptr; }, 30000));
  // The deck is open when its first question shows.
  ASSERT_TRUE(waitFor([&] { return questionShown(pi.dwProcessId, found.window); }, 30000))
      << "the deck did not open";
  // Let the program finish what the opening posted before the menu command arrives.
  WaitForInputIdle(pi.hProcess, 10000);
  std::string cwd = dir + "\\EXAMPLES\\CRDWSE40.CWD", data;
  SYSTEMTIME now;
  GetLocalTime(&now);
  char today[16];
  snprintf(today, sizeof today, "%04d%02d%02d", now.wYear, now.wMonth, now.wDay);
  PostMessageA(found.window, WM_COMMAND, kFileExitQACommand, 0);
  EXPECT_TRUE(waitFor([&] {
    return platform::ReadWholeFile(cwd, data) && data.find(std::string("LastDayUsed=") + today) != std::string::npos;
  }, 30000)) << data;
  EXPECT_TRUE(waitFor([&] { return otherWindows(pi.dwProcessId, found.window) == 0; }, 10000));
  // The history of an earlier day: today's counts cleared, the totals kept.
  EXPECT_NE(data.find("Q&A1=20200101 0    9 0 0000"), std::string::npos) << data;
  EXPECT_NE(data.find("DeckName=Demo Deck"), std::string::npos);
  EXPECT_NE(data.find("\nQ&A24="), std::string::npos);
  EXPECT_EQ(data.find("Q&A25="), std::string::npos);

  PostMessageA(found.window, WM_CLOSE, 0, 0);
  ASSERT_EQ(WaitForSingleObject(pi.hProcess, 30000), WAIT_OBJECT_0);
  DWORD code = 1;
  GetExitCodeProcess(pi.hProcess, &code);
  EXPECT_EQ(code, 0u);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  EXPECT_EQ(platform::ProfileString("CARDWISE", "UsedFilePath1", "", dir + "\\CARDWISE.INI"),
            dir + "\\EXAMPLES\\CRDWSE40.CWS");
  removeTree(dir);
}

}  // namespace
