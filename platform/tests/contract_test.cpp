// Files, folders, paths, clock, message boxes and processes: one contract for both backends.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "contract_fixture.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

class Files : public ContractFolder {};

TEST_F(Files, ExistenceAttributesAndReadOnly) {
  write("a.txt", "abc");
  EXPECT_TRUE(platform::FileExists(path("a.txt")));
  EXPECT_FALSE(platform::FileExists(path("b.txt")));
  EXPECT_FALSE(platform::FileExists(path("")));  // the folder is not a file
  EXPECT_TRUE(platform::DirectoryExists(path("")));
  EXPECT_EQ(platform::FileAttributes(path("b.txt")), platform::ATTR_INVALID);
  EXPECT_TRUE(platform::FileAttributes(path("")) & platform::ATTR_DIRECTORY);
  uint32_t a = platform::FileAttributes(path("a.txt"));
  EXPECT_FALSE(a & platform::ATTR_DIRECTORY);
  EXPECT_FALSE(a & platform::ATTR_READONLY);
  ASSERT_TRUE(platform::SetReadOnly(path("a.txt"), true));
  EXPECT_TRUE(platform::FileAttributes(path("a.txt")) & platform::ATTR_READONLY);
  EXPECT_FALSE(platform::RemoveFile(path("a.txt")));
  ASSERT_TRUE(platform::SetReadOnly(path("a.txt"), false));
  EXPECT_TRUE(platform::RemoveFile(path("a.txt")));
  EXPECT_FALSE(platform::RemoveFile(path("a.txt")));
}

TEST_F(Files, WildcardSearchIgnoresCaseAndFolders) {
  write("one.cws", "1");
  write("TWO.CWS", "2");
  write("three.cwd", "3");
  ASSERT_TRUE(platform::MakeDirectory(path("sub.cws")));
  auto names = platform::FindFiles(path("*.cws"));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"TWO.CWS", "one.cws"}));
  EXPECT_EQ(platform::FindFiles(path("*.*")).size(), 3u);
  EXPECT_EQ(platform::FindFiles(path("*.cws"), true).size(), 3u);
  EXPECT_TRUE(platform::FindFiles(path("*.xyz")).empty());
  EXPECT_TRUE(platform::FindFiles(path("nofolder\\*.*")).empty());
}

TEST_F(Files, CopyRenameAndAtomicWrite) {
  write("src.txt", std::string("a\0b\r\n", 5));
  ASSERT_TRUE(platform::CopyFileTo(path("src.txt"), path("dst.txt"), true));
  EXPECT_EQ(read("dst.txt"), std::string("a\0b\r\n", 5));
  EXPECT_FALSE(platform::CopyFileTo(path("src.txt"), path("dst.txt"), true));
  EXPECT_TRUE(platform::CopyFileTo(path("src.txt"), path("dst.txt"), false));
  EXPECT_FALSE(platform::CopyFileTo(path("none.txt"), path("x.txt"), false));
  ASSERT_TRUE(platform::RenameFile(path("dst.txt"), path("src.txt")));
  EXPECT_FALSE(platform::FileExists(path("dst.txt")));

  ASSERT_TRUE(platform::WriteFileAtomic(path("src.txt"), "new"));
  EXPECT_EQ(read("src.txt"), "new");
  // A read-only target stays as it was and no temporary file is left behind.
  ASSERT_TRUE(platform::SetReadOnly(path("src.txt"), true));
  EXPECT_FALSE(platform::WriteFileAtomic(path("src.txt"), "newer"));
  EXPECT_EQ(read("src.txt"), "new");
  EXPECT_EQ(platform::FindFiles(path("*.*")).size(), 1u);
  EXPECT_FALSE(platform::WriteFileAtomic(path("nofolder\\x.txt"), "x"));
}

#ifdef _WIN32
// The thread of a short reader: closes its handle after a moment.
DWORD WINAPI CloseSoon(LPVOID handle) {
  Sleep(300);
  CloseHandle(static_cast<HANDLE>(handle));
  return 0;
}

// Another program that reads the file for a moment (an indexer, a virus scanner, a backup, the
// user's editor) holds it open without sharing its deletion; the replace waits for it.
TEST_F(Files, ReplaceWaitsForAShortReaderAndGivesUpOnALongOne) {
  write("data.txt", "old");
  HANDLE reader = CreateFileA(path("data.txt").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  HANDLE closer = CreateThread(nullptr, 0, CloseSoon, reader, 0, nullptr);
  EXPECT_TRUE(platform::WriteFileAtomic(path("data.txt"), "new"));
  WaitForSingleObject(closer, INFINITE);
  CloseHandle(closer);
  EXPECT_EQ(read("data.txt"), "new");

  reader = CreateFileA(path("data.txt").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(platform::WriteFileAtomic(path("data.txt"), "newer"));
  EXPECT_NE(platform::LastError(), 0u);
  CloseHandle(reader);
  EXPECT_EQ(read("data.txt"), "new");
  EXPECT_EQ(platform::FindFiles(path("*.*")).size(), 1u);  // no temporary file left behind
}
#endif

TEST_F(Files, UniqueFileIsNewEachTimeAndFailsInMissingFolder) {
  std::string a = platform::CreateUniqueFile(path(""), "tst");
  std::string b = platform::CreateUniqueFile(path(""), "tst");
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_NE(a, b);
  EXPECT_TRUE(platform::FileExists(a));
  std::string s;
  EXPECT_TRUE(platform::ReadWholeFile(a, s));
  EXPECT_EQ(s, "");
  EXPECT_EQ(platform::CreateUniqueFile(path("nofolder"), "tst"), "");
}

// A folder in which no file can be made, whoever runs the tests: a scratch folder without write
// permission where the system honours it (not for root, nor under Wine, which ignores a folder's
// read-only attribute), else the kernel's /sys, where not even root may create a file. "" when
// neither is to be had here.
std::string UnwritableFolder(const std::string& scratch) {
  auto refuses = [](const std::string& dir) {
    const std::string probe = dir + "\\kv-premise.tmp";
#ifdef _WIN32
    HANDLE h = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return platform::DirectoryExists(dir);
    CloseHandle(h);
#else
    FILE* f = std::fopen((platform::FullPath(dir) + "/kv-premise.tmp").c_str(), "wb");
    if (!f) return platform::DirectoryExists(dir);
    std::fclose(f);
#endif
    platform::RemoveFile(probe);
    return false;
  };
  if (platform::MakeDirectory(scratch) && platform::SetReadOnly(scratch, true) && refuses(scratch)) return scratch;
#ifdef _WIN32
  const std::string system = "Z:\\sys";
#else
  const std::string system = "/sys";
#endif
  return refuses(system) ? system : std::string();
}

TEST_F(Files, WriteProtectionProbeMakesARealFileAndTouchesNoOther) {
  // A writable folder: the probe leaves nothing behind, and a file of the probe's name stays as it
  // was (the probe takes a name beside it).
  EXPECT_TRUE(platform::FolderWritable(path(""), "X2Y3Z1A4.ZZZ"));
  EXPECT_TRUE(platform::FindFiles(path("*.*")).empty());
  write("X2Y3Z1A4.ZZZ", "a user's file");
  EXPECT_TRUE(platform::FolderWritable(path(""), "X2Y3Z1A4.ZZZ"));
  EXPECT_EQ(read("X2Y3Z1A4.ZZZ"), "a user's file");
  EXPECT_EQ(platform::FindFiles(path("*.*")), std::vector<std::string>{"X2Y3Z1A4.ZZZ"});
  EXPECT_FALSE(platform::FolderWritable(path("nofolder"), "X2Y3Z1A4.ZZZ"));
  EXPECT_NE(platform::LastError(), 0u);
  EXPECT_FALSE(platform::CreateNewFile(path("X2Y3Z1A4.ZZZ")));  // an existing file is not made anew
  EXPECT_EQ(read("X2Y3Z1A4.ZZZ"), "a user's file");

  const std::string locked = UnwritableFolder(path("locked"));
  if (locked.empty()) GTEST_SKIP() << "no folder here refuses new files (running as root without /sys)";
  EXPECT_FALSE(platform::FolderWritable(locked, "X2Y3Z1A4.ZZZ")) << locked;
  EXPECT_NE(platform::LastError(), 0u);
  // Nor does the system's temporary name count when it made no file (Wine hands one out).
  EXPECT_EQ(platform::CreateUniqueFile(locked, "tst"), "");
  EXPECT_NE(platform::LastError(), 0u);
  // A failed write says why, also after the profile cache has been flushed.
  EXPECT_FALSE(platform::WriteFileAtomic(locked + "\\x.txt", "x"));
  const uint32_t writeError = platform::LastError();
  EXPECT_NE(writeError, 0u);
  platform::WriteProfileValue(nullptr, nullptr, nullptr, (locked + "\\x.ini").c_str());
  EXPECT_EQ(platform::LastError(), writeError);
  if (locked != path("locked")) return;
  platform::SetReadOnly(locked, false);
  platform::RemoveFolder(locked);
}

TEST(Paths, SplittingFollowsWindowsRules) {
  struct { const char* path; const char* dir; const char* name; const char* ext; } cases[] = {
      {"C:\\DECKS\\A.CWS", "C:\\DECKS", "A.CWS", ".CWS"},
      {"C:\\A.CWS", "C:\\", "A.CWS", ".CWS"},
      {"C:A.CWS", "C:", "A.CWS", ".CWS"},
      {"A.B.CWS", "", "A.B.CWS", ".CWS"},
      {"EXAMPLES\\NOEXT", "EXAMPLES", "NOEXT", ""},
      {"x/y.txt", "x", "y.txt", ".txt"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(platform::ExtractFileDir(c.path), c.dir) << c.path;
    EXPECT_EQ(platform::ExtractFileName(c.path), c.name) << c.path;
    EXPECT_EQ(platform::ExtractFileExt(c.path), c.ext) << c.path;
  }
  EXPECT_EQ(platform::IncludeTrailingBackslash("C:\\X"), "C:\\X\\");
  EXPECT_EQ(platform::IncludeTrailingBackslash("C:\\X\\"), "C:\\X\\");
}

TEST(Folders, ProgramWindowsAndCurrentFolders) {
  EXPECT_TRUE(platform::FileExists(platform::ProgramPath()));
  EXPECT_TRUE(platform::DirectoryExists(platform::ProgramDirectory()));
  EXPECT_TRUE(platform::DirectoryExists(platform::WindowsDirectory()));
  std::string cwd = platform::CurrentDirectory();
  ASSERT_TRUE(platform::DirectoryExists(cwd));
  ASSERT_TRUE(platform::ChangeDirectory(platform::WindowsDirectory()));
  EXPECT_TRUE(platform::ChangeDirectory(cwd));
  EXPECT_FALSE(platform::ChangeDirectory(cwd + "\\no such folder"));
  EXPECT_EQ(platform::CurrentDirectory(), cwd);
}

TEST(Clock, FixedClockAndRealClock) {
  platform::SystemTime t{2026, 12, 1, 14, 23, 59, 58, 999};
  platform::test::SetClock(&t);
  EXPECT_EQ(platform::UtcTime().milliseconds, 999);
  EXPECT_EQ(platform::LocalTime().day, 14);
  platform::test::SetClock(nullptr);
  platform::SystemTime now = platform::UtcTime();
  EXPECT_GE(now.year, 2024);
  EXPECT_TRUE(now.month >= 1 && now.month <= 12);
  EXPECT_TRUE(now.milliseconds >= 0 && now.milliseconds <= 999);
}

TEST(MessageBoxes, RecordedWithQueuedAnswersOrFirstButton) {
  platform::test::ClearBoxes();
  platform::test::QueueAnswer(platform::ID_NO);
  EXPECT_EQ(platform::MsgBox(nullptr, "Save?", "Cardwise", platform::MB_YESNO_), platform::ID_NO);
  EXPECT_EQ(platform::MsgBox(nullptr, "Again?", "Cardwise", platform::MB_YESNO_), platform::ID_YES);
  EXPECT_EQ(platform::MsgBox(nullptr, "Note", "T", platform::MB_OK_ | platform::MB_ICONEXCLAMATION_), platform::ID_OK);
  ASSERT_EQ(platform::test::Boxes().size(), 3u);
  EXPECT_EQ(platform::test::Boxes()[0].text, "Save?");
  EXPECT_EQ(platform::test::Boxes()[0].caption, "Cardwise");
  EXPECT_EQ(platform::test::Boxes()[2].style, unsigned(platform::MB_ICONEXCLAMATION_));
  platform::test::ClearBoxes();
  EXPECT_TRUE(platform::test::Boxes().empty());
}

TEST(MessageBoxes, WhatAUserTriesWhileABoxIsOpenRunsBeforeItsAnswer) {
  platform::test::ClearBoxes();
  std::vector<std::string> seen;
  platform::test::WhileNextBoxOpen([&] {
    seen.push_back("first open, " + std::to_string(platform::test::Boxes().size()) + " answered");
    // A box that comes up meanwhile takes the next function.
    platform::MsgBox(nullptr, "Inner", "T", platform::MB_OK_);
  });
  platform::test::WhileNextBoxOpen([&] { seen.push_back("inner open"); });
  platform::test::WhileNextBoxOpen([&] { seen.push_back("dropped"); });
  platform::test::QueueAnswer(platform::ID_OK);  // answers are taken in the order the boxes are answered
  platform::test::QueueAnswer(platform::ID_CANCEL);
  EXPECT_EQ(platform::MsgBox(nullptr, "Outer", "T", platform::MB_YESNOCANCEL_), platform::ID_CANCEL);
  EXPECT_EQ(seen, (std::vector<std::string>{"first open, 0 answered", "inner open"}));
  ASSERT_EQ(platform::test::Boxes().size(), 2u);
  EXPECT_EQ(platform::test::Boxes()[0].text, "Inner");
  platform::test::ClearBoxes();  // the third function goes with the queued answers
  platform::MsgBox(nullptr, "Later", "T", platform::MB_OK_);
  EXPECT_EQ(seen.size(), 2u);
  platform::test::ClearBoxes();
}

// While a modal hold is installed, every box, also one a stand-in answers, opens inside it and is
// released from it once answered, and so does a wait for a program; with none (as a program
// starts, and after it is taken away), nothing is held.
TEST(MessageBoxes, TaskModalBoxesAndWaitsRunInsideTheInstalledHold) {
  static std::vector<std::string> seen;
  seen.clear();
  const platform::ModalHold hold = [] {
    seen.push_back("hold");
    return std::function<void()>([] { seen.push_back("release"); });
  };
  platform::test::WhileNextBoxOpen([] { seen.push_back("open at start"); });
  platform::MsgBox(nullptr, "Save?", "T", platform::MB_OK_);
  for (bool on : {true, false}) {
    platform::SetModalHold(on ? hold : nullptr);
    platform::test::WhileNextBoxOpen([] { seen.push_back("open"); });
    platform::MsgBox(nullptr, "Save?", "T", platform::MB_OK_);
    platform::test::RecordProcesses(true);
    platform::RunAndWait("C:\\WINDOWS\\NOTEPAD.EXE", "NOTEPAD.EXE A.CWS", 1);
    platform::test::RecordProcesses(false);
    seen.push_back(platform::test::Runs().size() == 1 ? "ran" : "did not run");
    platform::test::Runs().clear();
  }
  platform::SetModalHold(nullptr);
  platform::test::ClearBoxes();
  EXPECT_EQ(seen, (std::vector<std::string>{"open at start", "hold", "open", "release", "hold", "release", "ran",
                                            "open", "ran"}));
}

// A word wider than a line of the box is shortened in its middle so that it fits; blanks, line
// breaks and every word that fits stay as they are.
TEST(MessageBoxes, TextOfABoxFitsItsLine) {
  auto fits = [](const std::string& word) { return word.size() <= 12; };
  const std::string digits(600, '7');
  struct Case { std::string text, shown; } cases[] = {
      {"", ""},
      {"Twelve chars\r\n  two  lines ", "Twelve chars\r\n  two  lines "},
      {"'" + digits + "' is not a valid integer value", "'7777...777' is not a valid integer value"},
      {"C:\\DECKS\\GEOGRAPHY.CWS\tgone", "C:\\DE....CWS\tgone"},
  };
  for (const Case& c : cases) {
    const std::string shown = platform::FitBoxText(c.text, fits);
    EXPECT_EQ(shown, c.shown) << c.text.substr(0, 40);
  }
}

#ifdef _WIN32
namespace {
RECT g_boxRect{};
BOOL CALLBACK MeasureAndAnswerOne(HWND h, LPARAM) {
  char cls[16] = {};
  GetClassNameA(h, cls, sizeof cls);
  if (std::string(cls) != "#32770" || !IsWindowVisible(h)) return TRUE;
  GetWindowRect(h, &g_boxRect);
  PostMessageA(h, WM_COMMAND, IDOK, 0);
  return FALSE;
}
void CALLBACK MeasureAndAnswerBox(HWND, UINT, UINT_PTR timer, DWORD) {
  EnumThreadWindows(GetCurrentThreadId(), MeasureAndAnswerOne, 0);
  if (g_boxRect.right > g_boxRect.left) KillTimer(nullptr, timer);
}
}  // namespace

// A real box with a 600-digit number in its text lies on the screen.
TEST(MessageBoxes, ABoxWithAVeryLongNumberFitsTheScreen) {
  const platform::StandIns* installed = platform::InstalledStandIns();
  platform::InstallStandIns(nullptr);
  g_boxRect = RECT{};
  SetTimer(nullptr, 0, 50, MeasureAndAnswerBox);
  const int answer = platform::MsgBox(nullptr, "'" + std::string(600, '9') + "' is not a valid integer value", "Error",
                                      platform::MB_OK_ | platform::MB_ICONHAND_);
  platform::InstallStandIns(installed);
  EXPECT_EQ(answer, platform::ID_OK);
  EXPECT_GT(g_boxRect.right, g_boxRect.left);
  EXPECT_GE(g_boxRect.left, 0);
  EXPECT_GE(g_boxRect.top, 0);
  EXPECT_LE(g_boxRect.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_LE(g_boxRect.bottom, GetSystemMetrics(SM_CYSCREEN));
}
#endif

TEST(Processes, RecordedRunsAndMissingProgram) {
  platform::test::RecordProcesses(true);
  unsigned long code = 99;
  EXPECT_TRUE(platform::RunAndWait("C:\\WINDOWS\\NOTEPAD.EXE", "NOTEPAD.EXE \"A.CWS\"", 1, &code));
  EXPECT_EQ(code, 0u);
  ASSERT_EQ(platform::test::Runs().size(), 1u);
  EXPECT_TRUE(platform::test::Runs()[0].waited);
  platform::test::RecordProcesses(false);
  platform::test::Runs().clear();
  EXPECT_FALSE(platform::RunAndWait(platform::ProgramDirectory() + "\\no-such-program.exe",
                                    "no-such-program.exe", 1, &code));
}

TEST(SessionEnd, RecordedInTestProgramsWithQueuedResults) {
  // Every test program records message boxes, which alone keeps EndSession from ending anything.
  ASSERT_TRUE(platform::test::RecordingMessageBoxes());
  platform::test::SessionEnds().clear();
  EXPECT_TRUE(platform::EndSession(false));
  platform::test::QueueSessionEndResult(false);
  EXPECT_FALSE(platform::EndSession(true));
  EXPECT_TRUE(platform::EndSession(true));
  EXPECT_EQ(platform::test::SessionEnds(), (std::vector<bool>{false, true, true}));
  platform::test::SessionEnds().clear();
}

#ifndef _WIN32
TEST(SessionEnd, HostRefusesWithALastError) {
  // The host backend never ends the session it runs in; like Windows without the shutdown right
  // it says why.
  const platform::StandIns* installed = platform::InstalledStandIns();
  platform::InstallStandIns(nullptr);
  bool ended = platform::EndSession(false);
  uint32_t error = platform::LastError();
  platform::InstallStandIns(installed);
  EXPECT_FALSE(ended);
  EXPECT_EQ(error, 1314u);  // ERROR_PRIVILEGE_NOT_HELD
}
#endif

// The clipboard of the backend itself: the recorder that every test program installs is put aside
// for the test (on Windows this is the session's real clipboard).
class RealClipboard : public testing::Test {
 protected:
  void SetUp() override {
    installed_ = platform::InstalledStandIns();
    platform::InstallStandIns(nullptr);
  }
  void TearDown() override { platform::InstallStandIns(installed_); }

 private:
  const platform::StandIns* installed_ = nullptr;
};

TEST_F(RealClipboard, TextReplacesWhatItHeldAndReadsBackByteForByte) {
  std::string back;
  const std::string card = "Question 7\r\n\r\nWhich planet is red?\r\n\r\n1. Mars\r\n2. Venus";
  ASSERT_TRUE(platform::SetClipboardText(card));
  ASSERT_TRUE(platform::GetClipboardText(back));
  EXPECT_EQ(back, card);
  // Longer texts than any buffer of the programs, and the replacing text shorter than the first.
  std::string big;
  for (int i = 0; i < 500; ++i) big += "line " + std::to_string(i) + "\r\n";
  ASSERT_TRUE(platform::SetClipboardText(big));
  ASSERT_TRUE(platform::GetClipboardText(back));
  EXPECT_EQ(back, big);
  ASSERT_TRUE(platform::SetClipboardText(std::string("first\0second", 12)));
  ASSERT_TRUE(platform::GetClipboardText(back));
  EXPECT_EQ(back, "first");
  ASSERT_TRUE(platform::SetClipboardText(""));
  back = "stale";
  EXPECT_TRUE(platform::GetClipboardText(back));
  EXPECT_EQ(back, "");
}

TEST(Clipboard, RecordedInTestProgramsWithQueuedResults) {
  ASSERT_TRUE(platform::test::RecordingMessageBoxes());
  platform::test::ClipboardTexts().clear();
  std::string back;
  EXPECT_FALSE(platform::GetClipboardText(back));
  EXPECT_TRUE(platform::SetClipboardText("Answer 1\r\n\r\nMercury"));
  platform::test::QueueClipboardResult(false);
  EXPECT_FALSE(platform::SetClipboardText("refused"));
  ASSERT_TRUE(platform::GetClipboardText(back));
  EXPECT_EQ(back, "Answer 1\r\n\r\nMercury");
  EXPECT_EQ(platform::test::ClipboardTexts(), std::vector<std::string>{"Answer 1\r\n\r\nMercury"});
  platform::test::ClipboardTexts().clear();
}

// The metrics that window places are fitted with: a screen of some size, the area a full-screen
// window's client gets, a caption, and frames wider than borders. Each index is the system's own (a
// wrong one answers with another metric, or 0).
TEST(Metrics, EachMetricIsTheOneItNames) {
#ifdef _WIN32
  static_assert(platform::SM_CXSCREEN_ == SM_CXSCREEN && platform::SM_CYSCREEN_ == SM_CYSCREEN &&
                platform::SM_CXVSCROLL_ == SM_CXVSCROLL && platform::SM_CYHSCROLL_ == SM_CYHSCROLL &&
                platform::SM_CYCAPTION_ == SM_CYCAPTION && platform::SM_CXBORDER_ == SM_CXBORDER &&
                platform::SM_CYBORDER_ == SM_CYBORDER && platform::SM_CXFRAME_ == SM_CXFRAME &&
                platform::SM_CYFRAME_ == SM_CYFRAME && platform::SM_CYMENU_ == SM_CYMENU &&
                platform::SM_CXFULLSCREEN_ == SM_CXFULLSCREEN && platform::SM_CYFULLSCREEN_ == SM_CYFULLSCREEN);
#endif
  using platform::SystemMetric;
  const int cx = SystemMetric(platform::SM_CXSCREEN_), cy = SystemMetric(platform::SM_CYSCREEN_);
  const int caption = SystemMetric(platform::SM_CYCAPTION_);
  EXPECT_GE(cx, 640);
  EXPECT_GE(cy, 480);
  EXPECT_GT(caption, 0);
  // The client area of a full-screen window: most of the screen (Wine's may pass its height).
  EXPECT_GT(SystemMetric(platform::SM_CXFULLSCREEN_), cx / 2);
  EXPECT_GT(SystemMetric(platform::SM_CYFULLSCREEN_), cy / 2);
  EXPECT_LT(caption, cy / 10);
  EXPECT_GT(SystemMetric(platform::SM_CXFRAME_), SystemMetric(platform::SM_CXBORDER_));
  EXPECT_GT(SystemMetric(platform::SM_CYFRAME_), SystemMetric(platform::SM_CYBORDER_));
  EXPECT_GT(SystemMetric(platform::SM_CYBORDER_), 0);
  EXPECT_GT(SystemMetric(platform::SM_CYMENU_), 0);
  EXPECT_GT(SystemMetric(platform::SM_CXVSCROLL_), 0);
  EXPECT_GT(SystemMetric(platform::SM_CYHSCROLL_), 0);
}

}  // namespace
