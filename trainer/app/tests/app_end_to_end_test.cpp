// End to end: the real cardwise.exe on a virtual screen.
//  - Started in a folder of its own on the sample deck (a relative path, as the run script gives
//    it), its first three pairs (a plain one, a multiple-choice one and a fill-in one) are
//    answered through the buttons and the answer box of the study windows, each of them checked
//    to be where a click reaches it; the deck is closed through the menu, and the data file on
//    disk is checked; then the main window is closed.
//  - A deck with every kind of pair is studied by the keyboard alone: keys go to the control that
//    has the focus in the program (Enter, Space, Tab, typed answers, Alt and a button's letter),
//    never a click; each window is checked to give the focus where the user acts; the deck is
//    closed through the menu and the data file then holds exactly the grades given.
#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "kvtest/outside.h"
#include "platform/platform.h"

namespace {

using kvtest::ClassOf;
using kvtest::ProcessOf;
using kvtest::WaitFor;

// Visible top-level windows of the process other than its main window (the study windows).
int otherWindows(DWORD pid, HWND main) {
  int count = 0;
  for (HWND w : kvtest::TopWindows())
    if (ProcessOf(w) == pid && w != main && IsWindowVisible(w)) ++count;
  return count;
}

// A click on File > "Exit This Q&A File" reaches the main window as WM_COMMAND with the item's
// command number. The toolkit numbers menu items from 1000 in the order they are made, and the
// main window makes its menu first: the menu bar, File, New, Open, Save As, a separator, a
// separator, Print Test Card, Print Deck, a separator, then Exit This Q&A File. The commands that
// open dialogs (File Statistics, Options) are made after all the others, from the dialogs' rows.
constexpr UINT kFileExitQACommand = 1010;

// The shown top-level window of the process whose caption begins with prefix (and of the window
// class cls when one is given); the last one in the system's order.
HWND shownWindow(DWORD pid, const std::string& prefix, const std::string& cls = "") {
  HWND found = nullptr;
  for (HWND w : kvtest::TopWindows())
    if (ProcessOf(w) == pid && IsWindowVisible(w) && kvtest::WindowText(w).rfind(prefix, 0) == 0 &&
        (cls.empty() || ClassOf(w) == cls))
      found = w;
  return found;
}

// The last shown control of a window that passes the test.
template <class F>
HWND lastShownChild(HWND top, F test) {
  HWND found = nullptr;
  for (HWND w : kvtest::ChildWindows(top))
    if (IsWindowVisible(w) && test(w)) found = w;
  return found;
}
// A shown control of a window, by window class and (when given) text.
HWND shownChild(HWND top, const std::string& cls, const std::string& text = "") {
  return lastShownChild(top, [&](HWND w) {
    return lstrcmpiA(ClassOf(w).c_str(), cls.c_str()) == 0 && (text.empty() || kvtest::WindowText(w) == text);
  });
}
// The shown edit control of a window: the multi-line text box or the one-line answer box.
HWND shownEdit(HWND top, bool multiLine) {
  return lastShownChild(top, [&](HWND w) {
    return lstrcmpiA(ClassOf(w).c_str(), "Edit") == 0 && ((GetWindowLongA(w, GWL_STYLE) & ES_MULTILINE) != 0) == multiLine;
  });
}

// A user's click at the middle of the control reaches it: nothing covers it there.
testing::AssertionResult reachable(HWND control, const std::string& what) {
  if (!control) return testing::AssertionFailure() << what << " is not shown";
  RECT r;
  GetWindowRect(control, &r);
  const POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  const HWND hit = WindowFromPoint(middle);
  if (hit == control) return testing::AssertionSuccess();
  char cls[64] = {}, text[200] = {};
  if (hit) {
    GetClassNameA(hit, cls, sizeof cls);
    GetWindowTextA(hit, text, sizeof text);
  }
  return testing::AssertionFailure() << what << " at (" << r.left << "," << r.top << " " << r.right - r.left << "x"
                                     << r.bottom - r.top << ") is covered by a " << cls << " \"" << text << "\"";
}

// Clicks a button that a user can reach.
void clickButton(HWND window, const std::string& caption) {
  const HWND b = shownChild(window, "Button", caption);
  ASSERT_TRUE(reachable(b, "the button \"" + caption + "\""));
  PostMessageA(b, BM_CLICK, 0, 0);
}

void removeTree(const std::string& dir) {
  for (const std::string& f : platform::FindFiles(dir + "\\*", true)) {
    std::string p = dir + "\\" + f;
    if (platform::DirectoryExists(p)) removeTree(p);
    else platform::RemoveFile(p);
  }
  platform::RemoveFolder(dir);
}

// A folder of its own for a run of the program: the program and its sample deck with the deck's
// picture and sound (a folder left by an earlier run is removed first).
testing::AssertionResult makeProgramFolder(const std::string& dir) {
  const std::string exe = platform::FullPath(CARDWISE_EXE), from = platform::ExtractFileDir(exe);
  removeTree(dir);
  if (!platform::MakeDirectory(dir) || !platform::MakeDirectory(dir + "\\EXAMPLES") ||
      !platform::CopyFileTo(exe, dir + "\\cardwise.exe", false))
    return testing::AssertionFailure() << "cannot make " << dir;
  for (const char* f : {"CRDWSE40.CWS", "SATURN.BMP", "CHIME.WAV"})
    if (!platform::CopyFileTo(from + "\\EXAMPLES\\" + f, dir + "\\EXAMPLES\\" + f, false))
      return testing::AssertionFailure() << "cannot copy " << f;
  return testing::AssertionSuccess();
}

// Starts the program in dir on the sample deck, named by a relative path as the run script names it,
// and waits until its main window and the deck's first question are shown.
testing::AssertionResult startOnSample(const std::string& dir, PROCESS_INFORMATION& pi, HWND& mainWindow) {
  std::string app = dir + "\\cardwise.exe";
  std::string cmd = "cardwise.exe EXAMPLES\\CRDWSE40.CWS";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  if (!CreateProcessA(app.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(), &si, &pi))
    return testing::AssertionFailure() << "cannot start " << app;
  if (!WaitFor([&] { return (mainWindow = shownWindow(pi.dwProcessId, "Cardwise32 v4.0")) != nullptr; }, 30000))
    return testing::AssertionFailure() << "no main window";
  if (!WaitFor([&] { return shownWindow(pi.dwProcessId, "Question - ") != nullptr; }, 30000))
    return testing::AssertionFailure() << "the deck did not open";
  // Let the program finish what the opening posted before the first command arrives.
  WaitForInputIdle(pi.hProcess, 10000);
  return testing::AssertionSuccess();
}

TEST(CardwiseProgram, AnswersTheSampleDeckThroughItsWindowsAndWritesTheDataFile) {
  std::string dir = platform::FullPath("e2e_tmp");
  ASSERT_TRUE(makeProgramFolder(dir));
  // An earlier day's history for the first pair.
  ASSERT_TRUE(platform::WriteFileAtomic(dir + "\\EXAMPLES\\CRDWSE40.CWD",
                                        "[CARDWISE]\r\nLastDayUsed=20200101\r\nQ&A1=20200101 5    9 0 0000\r\n"));
  PROCESS_INFORMATION pi{};
  HWND mainWindow = nullptr;
  ASSERT_TRUE(startOnSample(dir, pi, mainWindow));
  const DWORD pid = pi.dwProcessId;
  HWND question = nullptr, answer = nullptr;
  // Each waits until the hand-over is complete: the window shown next is up and the window that
  // showed it is gone (for a moment both are on screen, the one going beneath the new one).
  auto questionWith = [&](const std::string& cls, const std::string& text) {
    return WaitFor([&] {
      question = shownWindow(pid, "Question - ");
      return shownChild(question, cls, text) != nullptr && !shownWindow(pid, "Answer - ");
    }, 20000);
  };
  auto answerWith = [&](const std::string& caption) {
    return WaitFor([&] {
      answer = shownWindow(pid, "Answer - ");
      return shownChild(answer, "Button", caption) != nullptr && !shownWindow(pid, "Question - ");
    }, 20000);
  };
  // Pair 1, a plain pair: the answer is displayed and graded by the user.
  ASSERT_TRUE(questionWith("Button", "&Display The Answer"));
  clickButton(question, "&Display The Answer");
  ASSERT_TRUE(answerWith("&Correct"));
  clickButton(answer, "&Correct");
  // Pair 2, multiple choice (the third choice is right): every choice button can be reached.
  ASSERT_TRUE(questionWith("Button", "&3"));
  for (const char* b : {"&1", "&2", "&3", "&4", "&All Of The Above", "&None Of The Above"})
    EXPECT_TRUE(reachable(shownChild(question, "Button", b), b));
  clickButton(question, "&3");
  ASSERT_TRUE(answerWith("Show &Next Question"));
  for (const char* b : {"&Try Question Again", "&Add Question To Priority List", "&Disable This Question"})
    EXPECT_TRUE(reachable(shownChild(answer, "Button", b), b));
  clickButton(answer, "Show &Next Question");
  // Pair 3, fill-in: typed into the answer box, Enter checks it.
  ASSERT_TRUE(questionWith("Button", "Check My Answer"));
  const HWND box = shownChild(question, "Edit");
  ASSERT_TRUE(reachable(box, "the answer box"));
  EXPECT_TRUE(reachable(shownChild(question, "Button", "Check My Answer"), "Check My Answer"));
  for (char c : std::string("mars")) PostMessageA(box, WM_CHAR, WPARAM(c), 1);
  PostMessageA(box, WM_KEYDOWN, VK_RETURN, 1);
  PostMessageA(box, WM_KEYUP, VK_RETURN, LPARAM(0xC0000001));
  ASSERT_TRUE(answerWith("Show &Next Question"));
  clickButton(answer, "Show &Next Question");
  ASSERT_TRUE(WaitFor([&] { return shownWindow(pid, "Question - ") && !shownWindow(pid, "Answer - "); }, 20000));
  WaitForInputIdle(pi.hProcess, 10000);

  std::string cwd = dir + "\\EXAMPLES\\CRDWSE40.CWD", data;
  SYSTEMTIME now;
  GetLocalTime(&now);
  char today[16];
  snprintf(today, sizeof today, "%04d%02d%02d", now.wYear, now.wMonth, now.wDay);
  PostMessageA(mainWindow, WM_COMMAND, kFileExitQACommand, 0);
  EXPECT_TRUE(WaitFor([&] {
    return platform::ReadWholeFile(cwd, data) && data.find(std::string("LastDayUsed=") + today) != std::string::npos;
  }, 30000)) << data;
  EXPECT_TRUE(WaitFor([&] { return otherWindows(pi.dwProcessId, mainWindow) == 0; }, 10000));
  // The three answers are recorded as correct; pair 1's history was of an earlier day: its day
  // count starts again, its total goes on.
  const std::string t = today;
  EXPECT_NE(data.find("Q&A1=" + t + " 1   10 0 0000\r\n"), std::string::npos) << data;
  EXPECT_NE(data.find("Q&A2=" + t + " 1    1 0 0000\r\n"), std::string::npos) << data;
  EXPECT_NE(data.find("Q&A3=" + t + " 1    1 0 0000\r\n"), std::string::npos) << data;
  EXPECT_NE(data.find("DeckName=Demo Deck"), std::string::npos);
  EXPECT_NE(data.find("\nQ&A24="), std::string::npos);
  EXPECT_EQ(data.find("Q&A25="), std::string::npos);

  PostMessageA(mainWindow, WM_CLOSE, 0, 0);
  ASSERT_EQ(WaitForSingleObject(pi.hProcess, 30000), WAIT_OBJECT_0);
  DWORD code = 1;
  GetExitCodeProcess(pi.hProcess, &code);
  EXPECT_EQ(code, 0u);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  // The deck named by a relative path is listed once, by its whole path.
  EXPECT_EQ(platform::ProfileString("CARDWISE", "UsedFilePath1", "", dir + "\\CARDWISE.INI"),
            dir + "\\EXAMPLES\\CRDWSE40.CWS");
  EXPECT_EQ(platform::ProfileString("CARDWISE", "UsedFilePath2", "", dir + "\\CARDWISE.INI"), "");
  removeTree(dir);
}

// ---- One command at a time. ------------------------------------------------------------------------

// Menu commands (numbered as above): File > the second recent deck, Edit > the editor on pair 1.
constexpr UINT kUsedFile2Command = 1014;
constexpr UINT kOpenEditorCommand = 1023;

// The shown message box of the process (a dialog of the system's class), if any, and whether a
// pop-up menu of it is shown.
HWND shownBox(DWORD pid) { return shownWindow(pid, "", "#32770"); }
bool menuShown(DWORD pid) { return shownWindow(pid, "", "#32768") != nullptr; }

std::string captionOf(HWND w) { return kvtest::WindowText(w); }

void typeInto(HWND edit, const std::string& text) {
  for (char c : text) PostMessageA(edit, WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 1);
}

// Real input, as the keyboard and the mouse give it to whatever window they reach.
void pressCtrl(WORD key) {
  INPUT in[4] = {};
  for (INPUT& i : in) i.type = INPUT_KEYBOARD;
  in[0].ki.wVk = VK_CONTROL;
  in[1].ki.wVk = key;
  in[2].ki.wVk = key;
  in[2].ki.dwFlags = KEYEVENTF_KEYUP;
  in[3].ki.wVk = VK_CONTROL;
  in[3].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(4, in, sizeof(INPUT));
}
void clickAt(POINT p) {
  SetCursorPos(p.x, p.y);
  INPUT in[2] = {};
  in[0].type = in[1].type = INPUT_MOUSE;
  in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, in, sizeof(INPUT));
}

// The files of the two decks of the test, as they stand.
std::string snapshot(const std::vector<std::string>& files) {
  std::string all;
  for (const std::string& f : files) {
    std::string text;
    platform::ReadWholeFile(f, text);
    all += f + "\n" + text + "\n";
  }
  return all;
}

// What a user may try while a prompt of the program stands open: a command posted to the main
// window, Ctrl+Q, a click on the main window's File menu and on the editor's Add Pair button.
// Nothing of it may run: the box stays, no menu opens, the editor stays on its pair, no file changes.
void tryASecondCommand(DWORD pid, HWND mainWindow, HWND editor, const std::vector<std::string>& files,
                       const std::string& prompt) {
  const HWND box = shownBox(pid);
  ASSERT_NE(box, nullptr) << prompt;
  const std::string before = snapshot(files), editorCaption = captionOf(editor);
  const bool editorShown = IsWindowVisible(editor) != FALSE;
  EXPECT_FALSE(IsWindowEnabled(mainWindow)) << prompt;
  EXPECT_FALSE(IsWindowEnabled(editor)) << prompt;
  PostMessageA(mainWindow, WM_COMMAND, kFileExitQACommand, 0);
  PostMessageA(mainWindow, WM_COMMAND, kUsedFile2Command, 0);
  pressCtrl('Q');
  POINT menu{0, 0};
  ClientToScreen(mainWindow, &menu);
  menu.x += 12;
  menu.y -= GetSystemMetrics(SM_CYMENU) / 2;
  clickAt(menu);
  if (const HWND add = shownChild(editor, "Button", "Add &Pair")) {
    RECT r;
    GetWindowRect(add, &r);
    clickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }
  Sleep(800);
  EXPECT_EQ(shownBox(pid), box) << prompt << ": the box is still open";
  EXPECT_FALSE(menuShown(pid)) << prompt << ": the main window's menu opened";
  EXPECT_EQ(captionOf(editor), editorCaption) << prompt;
  EXPECT_EQ(IsWindowVisible(editor) != FALSE, editorShown) << prompt;
  EXPECT_EQ(shownWindow(pid, "Question - "), nullptr) << prompt;
  EXPECT_EQ(snapshot(files), before) << prompt;
}

// Answers the open box with the button of that caption.
void answerBox(DWORD pid, const std::string& button) {
  const HWND box = shownBox(pid);
  ASSERT_NE(box, nullptr);
  const HWND b = shownChild(box, "Button", button);
  ASSERT_NE(b, nullptr) << "no button " << button << " in the box " << captionOf(box);
  PostMessageA(b, BM_CLICK, 0, 0);
  ASSERT_TRUE(WaitFor([&] { return shownBox(pid) != box; }, 10000));
}

TEST(CardwiseProgram, ASecondCommandWhileAPromptIsOpenRunsNothingAndChangesNoFile) {
  std::string dir = platform::FullPath("e2e_prompts_tmp");
  ASSERT_TRUE(makeProgramFolder(dir));
  // A second deck, listed as the last one used.
  const std::string deck = dir + "\\EXAMPLES\\CRDWSE40.CWS", other = dir + "\\OTHER.CWS";
  ASSERT_TRUE(platform::CopyFileTo(deck, other, false));
  ASSERT_TRUE(platform::WriteFileAtomic(dir + "\\CARDWISE.INI", "[CARDWISE]\r\nUsedFilePath1=" + other + "\r\n"));
  const std::vector<std::string> files = {deck, dir + "\\EXAMPLES\\CRDWSE40.CWD", other, dir + "\\OTHER.CWD"};
  PROCESS_INFORMATION pi{};
  HWND mainWindow = nullptr;
  ASSERT_TRUE(startOnSample(dir, pi, mainWindow));
  const DWORD pid = pi.dwProcessId;
  // The sample deck is listed once, by its whole path, before the other deck.
  EXPECT_EQ(platform::ProfileString("CARDWISE", "UsedFilePath1", "", dir + "\\CARDWISE.INI"), deck);
  EXPECT_EQ(platform::ProfileString("CARDWISE", "UsedFilePath2", "", dir + "\\CARDWISE.INI"), other);
  EXPECT_EQ(platform::ProfileString("CARDWISE", "UsedFilePath3", "", dir + "\\CARDWISE.INI"), "");

  // The editor on pair 1, in the middle of the screen.
  PostMessageA(mainWindow, WM_COMMAND, kOpenEditorCommand, 0);
  HWND editor = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (editor = shownWindow(pid, "Cardwise Q&A Editor - Editing Pair 1 Of 24")) != nullptr; },
                      20000));
  RECT r;
  GetWindowRect(editor, &r);
  EXPECT_NEAR((r.left + r.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 2);
  EXPECT_NEAR((r.top + r.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 2);
  WaitForInputIdle(pi.hProcess, 10000);
  const std::string unchanged = snapshot(files), deckTexts = snapshot({deck, other, files[3]});

  // A changed pair, then Next: the save question.
  typeInto(shownEdit(editor, true), "!");
  clickButton(editor, "(Ctrl N)");
  ASSERT_TRUE(WaitFor([&] { return captionOf(shownBox(pid)) == "Save Current Changes?"; }, 10000));
  tryASecondCommand(pid, mainWindow, editor, files, "the move's question");
  answerBox(pid, "&No");
  ASSERT_TRUE(WaitFor([&] { return shownWindow(pid, "Cardwise Q&A Editor - Editing Pair 2 Of 24") != nullptr; }, 10000));
  EXPECT_TRUE(IsWindowEnabled(mainWindow) && IsWindowEnabled(editor)) << "both take input again";

  // A changed pair, then the deck's close from the main window: the editor's close question.
  WaitForInputIdle(pi.hProcess, 10000);
  typeInto(shownEdit(editor, true), "!");
  Sleep(200);
  PostMessageA(mainWindow, WM_COMMAND, kFileExitQACommand, 0);
  ASSERT_TRUE(WaitFor([&] { return captionOf(shownBox(pid)) == "Save Current Changes?"; }, 10000));
  EXPECT_NE(shownChild(shownBox(pid), "Button", "Cancel"), nullptr);
  tryASecondCommand(pid, mainWindow, editor, files, "the deck close's question");
  answerBox(pid, "Cancel");
  Sleep(500);
  EXPECT_TRUE(IsWindowVisible(editor)) << "Cancel keeps the deck and its editor";
  EXPECT_EQ(captionOf(editor).rfind("Cardwise Q&A Editor - Editing Pair 2 Of 24", 0), 0u);
  EXPECT_EQ(snapshot(files), unchanged);

  // The deck file read-only, the pair saved: the save's write error (the pair stays saved in
  // memory), then the close's write error and the question after it.
  ASSERT_TRUE(SetFileAttributesA(deck.c_str(), FILE_ATTRIBUTE_READONLY));
  clickButton(editor, "&Save");
  ASSERT_TRUE(WaitFor([&] { return captionOf(shownBox(pid)) == "Cardwise"; }, 10000)) << "the save's write error";
  answerBox(pid, "OK");
  Sleep(500);
  WaitForInputIdle(pi.hProcess, 10000);
  PostMessageA(mainWindow, WM_COMMAND, kFileExitQACommand, 0);
  for (int box = 0; box < 2; ++box) {
    ASSERT_TRUE(WaitFor([&] { return shownBox(pid) != nullptr; }, 10000)) << "box " << box;
    const bool question = shownChild(shownBox(pid), "Button", "Cancel") != nullptr;
    tryASecondCommand(pid, mainWindow, editor, files, question ? "the question after the write error" : "the write error");
    answerBox(pid, question ? "Cancel" : "OK");
    if (question) break;
  }
  // The deck stays open with its saved pair (the close has written its history into its data file,
  // nothing else); once it can be written, its close writes the pair.
  ASSERT_TRUE(WaitFor([&] { return shownWindow(pid, "Question - ") != nullptr; }, 10000));
  EXPECT_EQ(snapshot({deck, other, files[3]}), deckTexts);
  ASSERT_TRUE(SetFileAttributesA(deck.c_str(), FILE_ATTRIBUTE_NORMAL));
  WaitForInputIdle(pi.hProcess, 10000);
  PostMessageA(mainWindow, WM_COMMAND, kFileExitQACommand, 0);
  std::string text;
  EXPECT_TRUE(WaitFor([&] { return platform::ReadWholeFile(deck, text) && text.find("!") != std::string::npos; }, 20000));
  const size_t mark = text.find('!');
  EXPECT_EQ(text.rfind("\nQ2=", mark), text.rfind("\nQ", mark)) << "the mark is in pair 2";
  std::string otherText;
  platform::ReadWholeFile(other, otherText);
  EXPECT_EQ(otherText.find('!'), std::string::npos);

  PostMessageA(mainWindow, WM_CLOSE, 0, 0);
  ASSERT_EQ(WaitForSingleObject(pi.hProcess, 30000), WAIT_OBJECT_0);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  removeTree(dir);
}

// ---- The keyboard alone ----

// The text of a control of another process (asked of the control itself).
std::string controlText(HWND h) {
  char text[2000] = {};
  DWORD_PTR copied = 0;
  if (!h || !SendMessageTimeoutA(h, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                                 &copied))
    return "";
  return text;
}

// The keyboard of a program's window thread: each key goes to the control that has the focus
// there, as a key press and release (the program's own message loop makes the typed character of
// it), Alt held for a letter or digit that a caption marks; typed text as its characters.
struct Keyboard {
  DWORD thread;
  HWND Focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
  }
  void Press(WORD vk, bool alt = false) const {
    const HWND to = Focus();
    const LPARAM scan = LPARAM(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)) << 16;
    const LPARAM altDown = alt ? LPARAM(1) << 29 : 0;
    PostMessageA(to, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, 1 | scan | altDown);
    PostMessageA(to, alt ? WM_SYSKEYUP : WM_KEYUP, vk, LPARAM(0xC0000001) | scan | altDown);
  }
  // Typed characters, in order before any key pressed after them.
  void Type(const std::string& text) const {
    const HWND to = Focus();
    for (char c : text) PostMessageA(to, WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 1);
  }
};

// What the program shows, for a failure message: its shown windows and which is active.
std::string shownState(DWORD pid, const Keyboard& keys) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(keys.thread, &info);
  std::string state = "; the active window \"" + kvtest::WindowText(info.hwndActive) + "\"; shown:";
  for (HWND h : kvtest::TopWindows())
    if (kvtest::ProcessOf(h) == pid && IsWindowVisible(h)) state += " \"" + kvtest::WindowText(h) + "\"";
  return state;
}

TEST(CardwiseProgram, AStudyByTheKeyboardAloneRecordsExactlyTheGradesGiven) {
  std::string exe = platform::FullPath(CARDWISE_EXE);
  std::string dir = platform::FullPath("e2e_keys_tmp");
  removeTree(dir);
  ASSERT_TRUE(platform::MakeDirectory(dir));
  ASSERT_TRUE(platform::CopyFileTo(exe, dir + "\\cardwise.exe", false));
  // Every kind of pair, asked in numerical order; the plain pairs with their sides swapped.
  ASSERT_TRUE(platform::WriteFileAtomic(dir + "\\KEYS.CWS",
                                        "[Cardwise]\r\n"
                                        "Q1=Plain question one\r\nA1=Plain answer one\r\n"
                                        "Q2=<MC1>red<MC2>blue<MC3>green%What colour is the sky?\r\nA2=<FIB>2\r\n"
                                        "Q3=<MC1>one<MC2>two%Which is the second number?\r\nA3=<FIB>2\r\n"
                                        "Q4=<FIB>x%Type the word cat.\r\nA4=<MC1>cat\r\n"
                                        "Q5=<FIB>x%Type the word dog.\r\nA5=<MC1>dog\r\n"
                                        "Q6=Plain question six\r\nA6=Plain answer six\r\n"
                                        "Q7=<MC1>a<MC2>b<MC3>c%Choose the third letter.\r\nA7=<FIB>3\r\n"
                                        "Q8=<FIB>x%Type the word owl.\r\nA8=<MC1>owl\r\n"
                                        "Q9=Plain question nine\r\nA9=Plain answer nine\r\n"));
  ASSERT_TRUE(platform::WriteFileAtomic(dir + "\\KEYS.CWD", "[CARDWISE]\r\nNoPriority=  1\r\nBackwards=  1\r\n"));

  std::string app = dir + "\\cardwise.exe";
  std::string cmd = "cardwise.exe KEYS.CWS";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(CreateProcessA(app.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(), &si, &pi));
  const DWORD pid = pi.dwProcessId;
  const std::string cwd = dir + "\\KEYS.CWD";

  const Keyboard keys{pi.dwThreadId};
  // Waits until the study window with the caption prefix is shown with a text holding `text` and
  // has the focus, on the control where the user acts when one is named; nothing else is touched.
  HWND window = nullptr;
  auto showing = [&](const std::string& prefix, const std::string& text, const std::string& focus = "") {
    const bool ok = WaitFor([&] {
      window = shownWindow(pid, prefix);
      const HWND f = keys.Focus();
      return window && controlText(shownEdit(window, true)).find(text) != std::string::npos && f &&
             GetAncestor(f, GA_ROOT) == window && (focus.empty() || controlText(f) == focus);
    }, 20000);
    if (!ok) ADD_FAILURE() << "no " << prefix << "window showing \"" << text << "\" with the focus on \"" << focus
                           << "\"; on screen: \"" << controlText(shownEdit(shownWindow(pid, prefix), true))
                           << "\", the focus on \"" << controlText(keys.Focus()) << "\"" << shownState(pid, keys);
    WaitForInputIdle(pi.hProcess, 5000);
    return ok;
  };
  const std::string question = "Question - ", answer = "Answer - ";
  // Waits until the focus is on the control with this text (a key is sent to the focus it finds).
  auto focusOn = [&](const std::string& text) {
    return WaitFor([&] { return controlText(keys.Focus()) == text; }, 10000);
  };

  // 1. Plain, asked from its answer side: Enter displays the other side, Enter grades it correct.
  ASSERT_TRUE(showing(question, "Plain answer one", "&Display The Answer"));
  std::string before;
  ASSERT_TRUE(platform::ReadWholeFile(cwd, before));
  keys.Press(VK_RETURN);
  ASSERT_TRUE(showing(answer, "Plain question one", "&Correct"));
  keys.Press(VK_RETURN);
  // 2. Multiple choice, right: Alt and the choice's number, then Enter shows the next question.
  ASSERT_TRUE(showing(question, "What colour is the sky?", "&1"));
  keys.Press('2', true);
  ASSERT_TRUE(showing(answer, "Number: 2", "Show &Next Question"));
  keys.Press(VK_RETURN);
  // 3. Multiple choice, wrong: Enter presses the first choice, which has the focus.
  ASSERT_TRUE(showing(question, "Which is the second number?", "&1"));
  keys.Press(VK_RETURN);
  ASSERT_TRUE(showing(answer, "Number: 2", "Show &Next Question"));
  keys.Press(VK_RETURN);
  // 4. Fill-in, right: the typing goes into the answer box, Enter checks it.
  ASSERT_TRUE(showing(question, "Type the word cat.", ""));
  EXPECT_EQ(keys.Focus(), shownEdit(window, false)) << "the answer box has the focus";
  keys.Type("cat");
  keys.Press(VK_RETURN);
  ASSERT_TRUE(showing(answer, "1. cat", "Show &Next Question"));
  keys.Press(VK_RETURN);
  // 5. Fill-in, wrong: two leading blanks are typed into the box too (nothing is trimmed).
  ASSERT_TRUE(showing(question, "Type the word dog."));
  keys.Type("  dog");
  EXPECT_TRUE(WaitFor([&] { return controlText(shownEdit(window, false)) == "  dog"; }, 5000));
  keys.Press(VK_RETURN);
  ASSERT_TRUE(showing(answer, "1. dog", "Show &Next Question"));
  keys.Press(VK_RETURN);
  // 6. Plain: Try Question Again records nothing; the second time it is graded incorrect.
  ASSERT_TRUE(showing(question, "Plain answer six", "&Display The Answer"));
  keys.Press(VK_RETURN);
  ASSERT_TRUE(showing(answer, "Plain question six", "&Correct"));
  keys.Press('T', true);
  ASSERT_TRUE(showing(question, "Plain answer six", "&Display The Answer"));
  keys.Press(VK_RETURN);
  ASSERT_TRUE(showing(answer, "Plain question six", "&Correct"));
  keys.Press('I', true);
  // 7. Multiple choice by Tab: from the first choice to the third, then Enter.
  ASSERT_TRUE(showing(question, "Choose the third letter.", "&1"));
  keys.Press(VK_TAB);
  ASSERT_TRUE(focusOn("&2"));
  keys.Press(VK_TAB);
  ASSERT_TRUE(focusOn("&3"));
  keys.Press(VK_RETURN);
  ASSERT_TRUE(showing(answer, "Number: 3", "Show &Next Question"));
  keys.Press(VK_RETURN);
  // 8. Fill-in tried again: the typed text stays, the typing goes on after it.
  ASSERT_TRUE(showing(question, "Type the word owl."));
  keys.Type("ow");
  keys.Press(VK_RETURN);
  ASSERT_TRUE(showing(answer, "1. owl", "Show &Next Question"));
  keys.Press('T', true);
  ASSERT_TRUE(showing(question, "Type the word owl.", "ow"));
  keys.Type("l");
  keys.Press(VK_RETURN);
  ASSERT_TRUE(showing(answer, "1. owl", "Show &Next Question"));
  keys.Press(VK_RETURN);
  // 9. Plain: Space displays the other side; Tab and Space grade it incorrect.
  ASSERT_TRUE(showing(question, "Plain answer nine", "&Display The Answer"));
  keys.Press(VK_SPACE);
  ASSERT_TRUE(showing(answer, "Plain question nine", "&Correct"));
  keys.Press(VK_TAB);
  ASSERT_TRUE(focusOn("&Incorrect"));
  keys.Press(VK_SPACE);
  // Round to the first pair again; nothing is written before the deck closes.
  ASSERT_TRUE(showing(question, "Plain answer one"));
  std::string data;
  ASSERT_TRUE(platform::ReadWholeFile(cwd, data));
  EXPECT_EQ(data, before);
  const HWND mainWindow = shownWindow(pid, "Cardwise32 v4.0");
  ASSERT_NE(mainWindow, nullptr);
  PostMessageA(mainWindow, WM_COMMAND, kFileExitQACommand, 0);
  SYSTEMTIME now;
  GetLocalTime(&now);
  char today[16];
  snprintf(today, sizeof today, "%04d%02d%02d", now.wYear, now.wMonth, now.wDay);
  // Closing the deck rewrites the data file whole, its settings first.
  EXPECT_TRUE(WaitFor([&] {
    return platform::ReadWholeFile(cwd, data) && data != before && data.find("\nDeckName=") != std::string::npos &&
           data.find("\nQ&A9=") != std::string::npos;
  }, 30000)) << data;
  EXPECT_NE(data.find(std::string("LastDayUsed=") + today), std::string::npos);
  const std::string correct = std::string(today) + " 1    1 0 0000\r\n";
  const std::string incorrect = std::string(today) + " 0    0 1 1000\r\n";
  const bool right[] = {true, true, false, true, false, false, true, true, false};
  for (int n = 1; n <= 9; ++n)
    EXPECT_NE(data.find("Q&A" + std::to_string(n) + "=" + (right[n - 1] ? correct : incorrect)), std::string::npos)
        << "pair " << n << " should be recorded " << (right[n - 1] ? "correct" : "incorrect") << "\n" << data;
  EXPECT_EQ(data.find("Q&A10="), std::string::npos);

  PostMessageA(mainWindow, WM_CLOSE, 0, 0);
  ASSERT_EQ(WaitForSingleObject(pi.hProcess, 30000), WAIT_OBJECT_0);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  removeTree(dir);
}

}  // namespace
