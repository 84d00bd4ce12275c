// Under Wine on a virtual screen, with the help engine's own viewer: every context number the
// programs pass opens its topic of our help files; Cardwise's Help commands, Help buttons and F1
// open the topic of the window they come from; Sysvane's Help commands too, while its monitor goes
// on answering and painting. After each step no message box is open. The topic shown is read from
// the viewer's text (its first line is the topic's heading).
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "help_topics/cardwise.h"
#include "help_topics/sysvane.h"
#include "kvtest/outside.h"
#include "platform/platform.h"

namespace {

constexpr int kViewerText = 0x701;  // the viewer's text control

using kvtest::ClassOf;
using kvtest::ProcessOf;
using kvtest::WaitFor;
std::string Text(HWND w) { return kvtest::WindowText(w); }

// A caption as shown: without the access-key marks, the menu bar's leading backspace and
// trailing blanks.
std::string Plain(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&' && i + 1 < s.size()) ++i;
    else if (s[i] == '\b') continue;
    out += s[i];
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

using WindowTest = std::function<bool(HWND)>;
// The first shown top-level window that passes the test.
HWND TopWindow(const WindowTest& test) {
  for (HWND w : kvtest::TopWindows())
    if (IsWindowVisible(w) && test(w)) return w;
  return nullptr;
}
HWND WindowOf(DWORD pid, const std::string& captionStart) {
  return TopWindow([&](HWND w) {
    return ProcessOf(w) == pid && Text(w).rfind(captionStart, 0) == 0;
  });
}
HWND WaitWindow(DWORD pid, const std::string& captionStart) {
  HWND w = nullptr;
  WaitFor([&] { return (w = WindowOf(pid, captionStart)) != nullptr; }, 20000);
  return w;
}
// A child control by its caption as shown.
HWND Child(HWND top, const std::string& caption) {
  for (HWND w : kvtest::ChildWindows(top))
    if (Plain(Text(w)) == caption) return w;
  return nullptr;
}
void Click(HWND top, const std::string& caption) {
  HWND b = Child(top, caption);
  ASSERT_NE(b, nullptr) << "no control \"" << caption << "\" in \"" << Text(top) << "\"";
  PostMessageA(b, BM_CLICK, 0, 0);
}

// Keys as the keyboard gives them, to the window in front.
void Key(WORD vk, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &in, sizeof in);
}
void Press(WORD vk) {
  Key(vk, false);
  Key(vk, true);
}
// The window comes to the front and stays there (a window that another program has just shown
// may still take the front after it).
testing::AssertionResult InFront(HWND w) {
  for (int i = 0; i < 50; ++i) {
    if (GetForegroundWindow() != w) SetForegroundWindow(w);
    if (GetForegroundWindow() == w) {
      Sleep(200);
      if (GetForegroundWindow() == w) return testing::AssertionSuccess();
    }
    Sleep(100);
  }
  return testing::AssertionFailure() << "\"" << Text(w) << "\" does not come to the front";
}
void PressF1(HWND top) {
  ASSERT_TRUE(InFront(top));
  Press(VK_F1);
}
// A menu command from the keyboard: Alt and the menu's letter, then the keys that choose the item.
void MenuKeys(HWND top, char menu, std::initializer_list<WORD> item = {}) {
  ASSERT_TRUE(InFront(top));
  Key(VK_MENU, false);
  Press(WORD(menu));
  Key(VK_MENU, true);
  for (WORD k : item) {
    Sleep(300);
    Press(k);
  }
}
// A shortcut: Ctrl and a key.
void CtrlKey(HWND top, char key) {
  ASSERT_TRUE(InFront(top));
  Key(VK_CONTROL, false);
  Press(WORD(key));
  Key(VK_CONTROL, true);
}

bool Responsive(HWND w, UINT ms = 1000) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutA(w, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, ms, &result) != 0;
}

// Paints a window's whole client area again, as when it is uncovered, and waits until it has.
bool Repaints(HWND w) {
  InvalidateRect(w, nullptr, FALSE);
  return WaitFor([&] { return !GetUpdateRect(w, nullptr, FALSE); }, 1000);
}

// The texts of a window's controls.
std::vector<std::string> ControlTexts(HWND top) {
  std::vector<std::string> texts;
  for (HWND w : kvtest::ChildWindows(top)) texts.push_back(Text(w));
  return texts;
}

DWORD WINAPI WaitForStop(LPVOID stop) {
  WaitForSingleObject(HANDLE(stop), INFINITE);
  return 0;
}

// The monitor goes on refreshing: with sixteen more threads in the system its figures change
// (the threads panel shows the true count) within a few of its refresh periods.
testing::AssertionResult Refreshes(HWND monitor) {
  const std::vector<std::string> before = ControlTexts(monitor);
  HANDLE stop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::vector<HANDLE> threads;
  for (int i = 0; i < 16; ++i) threads.push_back(CreateThread(nullptr, 0, WaitForStop, stop, 0, nullptr));
  const bool changed = WaitFor([&] { return ControlTexts(monitor) != before; }, 3000);
  SetEvent(stop);
  for (HANDLE t : threads) {
    WaitForSingleObject(t, 5000);
    CloseHandle(t);
  }
  CloseHandle(stop);
  if (changed) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the monitor's figures stand still";
}

// ---- the help viewer ----------------------------------------------------------------------------

HWND Viewer() {
  return TopWindow([](HWND w) { return ClassOf(w) == "MS_WINHELP" && GetDlgItem(w, kViewerText); });
}

// The first line of the topic the viewer shows.
std::string ViewerTopic() {
  HWND v = Viewer();
  if (!v) return "";
  HWND text = GetDlgItem(v, kViewerText);
  char buffer[4096] = {};
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutA(text, WM_GETTEXT, sizeof buffer, LPARAM(buffer), SMTO_ABORTIFHUNG, 2000, &copied)) return "";
  std::string all(buffer);
  return all.substr(0, all.find_first_of("\r\n"));
}

// The text of every message box on the screen (a dialog of the system's class with a text).
std::string MessageBoxes() {
  std::string found;
  for (HWND w : kvtest::TopWindows()) {
    if (!IsWindowVisible(w) || ClassOf(w) != "#32770") continue;
    std::string text = Text(w) + ":";
    for (HWND c : kvtest::ChildWindows(w))
      if (ClassOf(c) == "Static") text += " " + Text(c);
    found += "[" + text + "] ";
  }
  return found;
}

// What the screen shows: every top-level window of the help engine's class, shown or not, and
// every other shown one, the window in front marked (for the message of a failure).
std::string Screen() {
  std::string s;
  for (HWND w : kvtest::TopWindows()) {
    const bool viewer = ClassOf(w) == "MS_WINHELP";
    if (!viewer && !IsWindowVisible(w)) continue;
    const DWORD pid = ProcessOf(w);
    s += "\n  " + std::string(w == GetForegroundWindow() ? "* " : "  ") + ClassOf(w) + " \"" + Text(w) + "\" pid " +
         std::to_string(pid) + (IsWindowVisible(w) ? "" : " (hidden)");
  }
  return s;
}

testing::AssertionResult ShowsTopic(const std::string& title) {
  if (WaitFor([&] { return ViewerTopic() == title; }, 20000)) {
    const std::string boxes = MessageBoxes();
    if (boxes.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\"" << title << "\" is shown with message boxes: " << boxes;
  }
  return testing::AssertionFailure() << "the viewer shows \"" << ViewerTopic() << "\", not \"" << title
                                     << "\"; message boxes: " << MessageBoxes() << "; windows:" << Screen();
}

// Asks the help engine as the programs do. Wine's engine starts its viewer when none runs, looks
// once for the viewer's window and drops the request (WinHelp says FALSE) when that window comes
// later, as on a busy machine: the request is then made again, once the window is there.
void AskViewer(const std::string& file, UINT command, ULONG_PTR data) {
  if (WinHelpA(nullptr, file.c_str(), command, data)) return;
  WaitFor([] { return FindWindowA("MS_WINHELP", nullptr) != nullptr; }, 10000);
  EXPECT_TRUE(WinHelpA(nullptr, file.c_str(), command, data)) << "asked again: " << file << " " << command;
}

// Closes the help engine, and waits until none of its windows is left (the help engine sends
// each request to the first window of its class that it finds).
void QuitViewer() {
  WinHelpA(nullptr, nullptr, HELP_QUIT, 0);
  EXPECT_TRUE(WaitFor([] { return FindWindowA("MS_WINHELP", nullptr) == nullptr; }, 10000));
}

// The help engine shows a file's contents, so that the next step must change the topic.
void ShowContents(const std::string& file, const std::string& title) {
  AskViewer(file, HELP_CONTENTS, 0);
  ASSERT_TRUE(ShowsTopic(title));
}

// ---- the programs -------------------------------------------------------------------------------

void RemoveTree(const std::string& dir) {
  for (const std::string& f : platform::FindFiles(dir + "\\*", true)) {
    const std::string p = dir + "\\" + f;
    if (platform::DirectoryExists(p)) RemoveTree(p);
    else platform::RemoveFile(p);
  }
  platform::RemoveFolder(dir);
}

// A folder of its own with copies of a program's files.
std::string ProgramCopy(const std::string& name, const std::string& from, const std::vector<std::string>& files) {
  const std::string dir = platform::FullPath(name);
  RemoveTree(dir);
  platform::MakeDirectory(dir);
  for (const std::string& f : files) {
    if (f.find('\\') != std::string::npos) platform::MakeDirectory(dir + "\\" + platform::ExtractFileDir(f));
    EXPECT_TRUE(platform::CopyFileTo(from + "\\" + f, dir + "\\" + f, false)) << f;
  }
  return dir;
}

struct Program {
  PROCESS_INFORMATION pi{};
  bool Start(const std::string& exe, const std::string& args) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    std::string line = "\"" + exe + "\"" + (args.empty() ? "" : " " + args);
    return CreateProcessA(exe.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr,
                          platform::ExtractFileDir(exe).c_str(), &si, &pi) != 0;
  }
  DWORD Pid() const { return pi.dwProcessId; }
  bool Running() const { return WaitForSingleObject(pi.hProcess, 0) == WAIT_TIMEOUT; }
  void End(HWND main) {
    if (!pi.hProcess) return;
    if (main) PostMessageA(main, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(pi.hProcess, 15000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    pi = {};
  }
};

// ---- help files damaged inside -------------------------------------------------------------------

// The ways a whole help file was seen damaged inside while its first 16 bytes (mark, directory,
// free block, length) stay as they were: the program's own check takes it, and the viewer shows
// its own box about it.
enum class Damage { CrLf, ZeroedFrom16, DirectoryZeroed };
const char* Name(Damage d) {
  switch (d) {
    case Damage::CrLf: return "line ends converted to CR LF";
    case Damage::ZeroedFrom16: return "zeroed from offset 16";
    default: return "64 bytes zeroed at its directory";
  }
}
std::string Damaged(const std::string& bytes, Damage d) {
  std::string out = bytes;
  switch (d) {
    case Damage::CrLf:  // a text-mode copy
      out = bytes.substr(0, 16);
      for (size_t i = 16; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') out += '\r';
        out += bytes[i];
      }
      break;
    case Damage::ZeroedFrom16:
      std::fill(out.begin() + 16, out.end(), '\0');
      break;
    case Damage::DirectoryZeroed: {
      const size_t at = size_t(uint8_t(bytes[4])) | size_t(uint8_t(bytes[5])) << 8 | size_t(uint8_t(bytes[6])) << 16 |
                        size_t(uint8_t(bytes[7])) << 24;
      std::fill(out.begin() + std::min(at, out.size()), out.begin() + std::min(at + 64, out.size()), '\0');
      break;
    }
  }
  return out;
}
// Puts the damaged copy in place of a program's help file; the file passes the program's check.
void PutDamagedCopy(const std::string& file, Damage d) {
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(file, bytes)) << file;
  const std::string damaged = Damaged(bytes, d);
  ASSERT_NE(damaged, bytes);
  ASSERT_EQ(damaged.substr(0, 16), bytes.substr(0, 16));
  ASSERT_TRUE(platform::WriteFileAtomic(file, damaged));
  ASSERT_EQ(platform::CheckHelpFile(file), platform::HelpFileState::Usable) << Name(d);
}

// A message box of another process than the program's (the viewer's own box).
HWND ForeignBox(DWORD programPid) {
  return TopWindow([&](HWND w) {
    return ClassOf(w) == "#32770" && ProcessOf(w) != programPid && ProcessOf(w) != GetCurrentProcessId();
  });
}
HWND WaitForeignBox(DWORD programPid) {
  HWND box = nullptr;
  WaitFor([&] { return (box = ForeignBox(programPid)) != nullptr; }, 20000);
  return box;
}
// Answers a box with its OK button, and waits until it is gone.
bool Answer(HWND box) {
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  return WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); }, 10000);
}
// Waits until no viewer window and no box of the viewer is left.
bool ViewerGone(DWORD programPid) {
  return WaitFor([&] { return !FindWindowA("MS_WINHELP", nullptr) && !ForeignBox(programPid); }, 15000);
}

const std::string kCardwiseDir = platform::ExtractFileDir(platform::FullPath(CARDWISE_EXE));
const std::string kSysvaneDir = platform::ExtractFileDir(platform::FullPath(SYSVANE_EXE));

TEST(HelpViewer, EveryContextNumberTheProgramsPassOpensItsTopic) {
  const struct {
    std::string file;
    int number;
    const char* title;
  } cases[] = {
      {kCardwiseDir + "\\CRDWSE40.HLP", cw::help_topic::how_to_use_help, "How To Use Help"},
      {kCardwiseDir + "\\CRDWSE40.HLP", cw::help_topic::options, "Cardwise Options"},
      {kCardwiseDir + "\\CRDWSE40.HLP", cw::help_topic::pair_editor, "The Pair Editor"},
      {kCardwiseDir + "\\CRDWSE40.HLP", cw::help_topic::mode_nopriority, "Ask All Questions Equally Often"},
      {kCardwiseDir + "\\CRDWSE40.HLP", cw::help_topic::mode_list, "Priority Questions From List"},
      {kCardwiseDir + "\\CRDWSE40.HLP", cw::help_topic::mode_range, "Priority Questions From Range"},
      {kCardwiseDir + "\\CRDWSE40.HLP", cw::help_topic::mode_history, "Priority Questions From History"},
      {kCardwiseDir + "\\CRDWSE40.HLP", cw::help_topic::statistics, "File Statistics"},
      {kCardwiseDir + "\\CRDWSE40.HLP", cw::help_topic::question_window, "The Question Window"},
      {kCardwiseDir + "\\CRDWSE40.HLP", cw::help_topic::answer_window, "The Answer Window"},
      {kCardwiseDir + "\\CRDWSE40.HLP", cw::help_topic::options_colors, "Colors & Fonts"},
      {kCardwiseDir + "\\CRDWSE40.HLP", cw::help_topic::options_view, "View"},
      {kCardwiseDir + "\\CRDWSE40.HLP", cw::help_topic::options_modes, "Q&A Modes"},
      {kCardwiseDir + "\\CRDWSE40.HLP", cw::help_topic::options_directories, "Directories"},
      {kSysvaneDir + "\\Sysvane.HLP", sysv::help_topic::monitor, "The Sysvane Window"},
      {kSysvaneDir + "\\Menkara95.HLP", sysv::help_topic::disk, "Disk Information"},
  };
  for (const auto& c : cases) {
    AskViewer(c.file, HELP_CONTEXT, ULONG_PTR(c.number));
    EXPECT_TRUE(ShowsTopic(c.title)) << c.file << " " << c.number;
  }
  ShowContents(kCardwiseDir + "\\CRDWSE40.HLP", "Cardwise Help");
  ShowContents(kSysvaneDir + "\\Menkara95.HLP", "Sysvane Help");
  HWND v = Viewer();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Text(v), "Sysvane Help");  // the help window's caption is the file's title
  QuitViewer();
}

TEST(HelpViewer, CardwiseHelpCommandsButtonsAndF1OpenTheirTopics) {
  const std::string dir = ProgramCopy("help_cardwise", kCardwiseDir,
                                      {"cardwise.exe", "CRDWSE40.HLP", "EXAMPLES\\CRDWSE40.CWS", "EXAMPLES\\SATURN.BMP",
                                       "EXAMPLES\\CHIME.WAV"});
  const std::string help = dir + "\\CRDWSE40.HLP";
  Program cardwise;
  // A deck in another folder: the help file is still found beside the program.
  ASSERT_TRUE(cardwise.Start(dir + "\\cardwise.exe", "\"" + dir + "\\EXAMPLES\\CRDWSE40.CWS\""));
  const DWORD pid = cardwise.Pid();
  HWND main = WaitWindow(pid, "Cardwise32");
  HWND question = WaitWindow(pid, "Question - ");
  ASSERT_NE(main, nullptr);
  ASSERT_NE(question, nullptr);
  auto step = [&](const char* what, const std::string& title, const std::function<void()>& act, HWND window) {
    ShowContents(help, "Cardwise Help");
    act();
    EXPECT_TRUE(ShowsTopic(title)) << what;
    EXPECT_TRUE(cardwise.Running()) << what;
    EXPECT_TRUE(Responsive(window)) << what;
    EXPECT_TRUE(Repaints(window)) << what;
  };

  PressF1(main);
  EXPECT_TRUE(ShowsTopic("Cardwise Help")) << "F1 in the main window";
  step("Help, How To Use Help", "How To Use Help", [&] { MenuKeys(main, 'H', {VK_DOWN, VK_RETURN}); }, main);
  step("Help, Contents", "Cardwise Help", [&] {
    AskViewer(help, HELP_CONTEXT, 2);
    ASSERT_TRUE(ShowsTopic("How To Use Help"));
    MenuKeys(main, 'H', {'C'});
  }, main);
  step("F1 in the question window", "The Question Window", [&] { PressF1(question); }, question);
  Click(question, "Display The Answer");
  HWND answer = WaitWindow(pid, "Answer - ");
  ASSERT_NE(answer, nullptr);
  step("F1 in the answer window", "The Answer Window", [&] { PressF1(answer); }, answer);

  // The options dialog: F1, Help on the page it opens on, and the four mode dialogs.
  MenuKeys(main, 'O');
  HWND options = WaitWindow(pid, "Cardwise Options");
  ASSERT_NE(options, nullptr);
  step("F1 in the options dialog", "Cardwise Options", [&] { PressF1(options); }, options);
  step("Help in the options dialog", "Q&A Modes", [&] { Click(options, "Help"); }, options);
  const struct {
    const char* radio;
    const char* dialog;
    const char* title;
  } modes[] = {
      {"Ask All Questions Equally Often", "Options For Ask All Questions Equally Often Mode", "Ask All Questions Equally Often"},
      {"Priority Questions From List", "Options For Priority Questions From List Mode", "Priority Questions From List"},
      {"Priority Questions From Range", "Options For Priority Questions From Range Mode", "Priority Questions From Range"},
      {"Priority Questions From History", "Options For Priority Questions From History Mode", "Priority Questions From History"},
  };
  for (const auto& m : modes) {
    Click(options, m.radio);
    Click(options, "Mode-Specific Options");
    HWND dialog = WaitWindow(pid, m.dialog);
    ASSERT_NE(dialog, nullptr) << m.dialog;
    step(m.dialog, m.title, [&] { Click(dialog, "Help"); }, dialog);
    step(m.dialog, m.title, [&] { PressF1(dialog); }, dialog);
    Click(dialog, "Cancel");
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 10000)) << m.dialog;
  }
  Click(options, "Cancel");
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(options) || !IsWindowVisible(options); }, 10000));

  // The pair editor on pair 4, which has a picture, and its picture viewer.
  CtrlKey(main, 'A');  // Edit, Edit Current Q&A Pair
  HWND editor = WaitWindow(pid, "Cardwise Q&A Editor");
  ASSERT_NE(editor, nullptr);
  step("F1 in the pair editor", "The Pair Editor", [&] { PressF1(editor); }, editor);
  step("Help in the pair editor", "The Pair Editor", [&] { Click(editor, "Help"); }, editor);
  HWND goTo = Child(editor, "Go To Pair #");
  ASSERT_NE(goTo, nullptr);
  HWND number = GetWindow(goTo, GW_HWNDPREV);  // the box beside the button
  SendMessageA(number, WM_SETTEXT, 0, LPARAM("4"));
  PostMessageA(goTo, BM_CLICK, 0, 0);
  ASSERT_NE(WaitWindow(pid, "Cardwise Q&A Editor - Editing Pair 4 "), nullptr);
  editor = WindowOf(pid, "Cardwise Q&A Editor");
  Click(editor, "Display");
  HWND picture = WaitWindow(pid, ".BMP Viewer");
  ASSERT_NE(picture, nullptr);
  step("F1 in the picture viewer", "The Pair Editor", [&] { PressF1(picture); }, picture);
  PostMessageA(picture, WM_CLOSE, 0, 0);
  Click(editor, "Close Editor");

  EXPECT_EQ(MessageBoxes(), "");
  cardwise.End(main);
  QuitViewer();
  RemoveTree(dir);
}

TEST(HelpViewer, SysvaneHelpOpensItsTopicsWhileTheMonitorRunsOn) {
  const std::string dir = ProgramCopy("help_sysvane", kSysvaneDir,
                                      {"Sysvane.exe", "cpu32.dll", "click.wav", "Sysvane.HLP", "Menkara95.HLP"});
  Program sysvane;
  ASSERT_TRUE(sysvane.Start(dir + "\\Sysvane.exe", ""));
  const DWORD pid = sysvane.Pid();
  HWND monitor = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (monitor = TopWindow([&](HWND w) {
                                      return ProcessOf(w) == pid && Text(w) == "Sysvane" && GetWindowLongA(w, GWL_STYLE) & WS_CAPTION;
                                    })) != nullptr; },
                      20000));

  const auto asked = std::chrono::steady_clock::now();
  MenuKeys(monitor, 'H', {'L'});
  EXPECT_TRUE(ShowsTopic("The Sysvane Window"));
  EXPECT_TRUE(Responsive(monitor));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
  // While the help window is open the monitor answers at once and paints, again and again.
  for (int i = 0; i < 8; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_TRUE(Responsive(monitor, 500)) << i;
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 0.5) << i;
    EXPECT_TRUE(Repaints(monitor)) << i;
    Sleep(250);
  }
  RecordProperty("help_shown_seconds", std::to_string(seconds));
  EXPECT_TRUE(Refreshes(monitor));
  EXPECT_NE(Viewer(), nullptr);

  MenuKeys(monitor, 'D');
  HWND disk = WaitWindow(pid, "Disk Information");
  ASSERT_NE(disk, nullptr);
  MenuKeys(disk, 'H');
  EXPECT_TRUE(ShowsTopic("Disk Information"));
  EXPECT_TRUE(Responsive(disk));
  EXPECT_TRUE(Repaints(monitor));
  EXPECT_TRUE(Refreshes(monitor));
  EXPECT_TRUE(sysvane.Running());

  EXPECT_EQ(MessageBoxes(), "");
  sysvane.End(monitor);
  QuitViewer();
  RemoveTree(dir);
}

// Whatever the viewer does with a damaged file, the program's window thread does not wait on it:
// with the viewer's own box open, the monitor answers at once, paints and goes on refreshing, and
// Cardwise's windows answer and paint.
TEST(HelpViewer, TheViewersBoxAboutADamagedFileStopsNoProgram) {
  for (Damage d : {Damage::CrLf, Damage::ZeroedFrom16, Damage::DirectoryZeroed}) {
    SCOPED_TRACE(Name(d));
    {
      const std::string dir = ProgramCopy("help_damaged_sysvane", kSysvaneDir,
                                          {"Sysvane.exe", "cpu32.dll", "click.wav", "Sysvane.HLP"});
      PutDamagedCopy(dir + "\\Sysvane.HLP", d);
      Program sysvane;
      ASSERT_TRUE(sysvane.Start(dir + "\\Sysvane.exe", ""));
      const DWORD pid = sysvane.Pid();
      HWND monitor = nullptr;
      ASSERT_TRUE(WaitFor([&] { return (monitor = TopWindow([&](HWND w) {
                                          return ProcessOf(w) == pid && Text(w) == "Sysvane" &&
                                                 GetWindowLongA(w, GWL_STYLE) & WS_CAPTION;
                                        })) != nullptr; },
                          20000));
      MenuKeys(monitor, 'H', {'L'});
      HWND box = WaitForeignBox(pid);
      ASSERT_NE(box, nullptr) << "the viewer shows no box; windows:" << Screen();
      for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Responsive(monitor, 500)) << i;
        EXPECT_TRUE(Repaints(monitor)) << i;
      }
      EXPECT_TRUE(Refreshes(monitor));
      EXPECT_TRUE(IsWindowVisible(box)) << "the viewer's box was open all along";
      EXPECT_TRUE(Answer(box));
      EXPECT_TRUE(Responsive(monitor));
      sysvane.End(monitor);
      EXPECT_TRUE(ViewerGone(pid)) << Screen();
      RemoveTree(dir);
    }
    {
      const std::string dir = ProgramCopy("help_damaged_cardwise", kCardwiseDir,
                                          {"cardwise.exe", "CRDWSE40.HLP", "EXAMPLES\\CRDWSE40.CWS",
                                           "EXAMPLES\\SATURN.BMP", "EXAMPLES\\CHIME.WAV"});
      PutDamagedCopy(dir + "\\CRDWSE40.HLP", d);
      Program cardwise;
      ASSERT_TRUE(cardwise.Start(dir + "\\cardwise.exe", "\"" + dir + "\\EXAMPLES\\CRDWSE40.CWS\""));
      const DWORD pid = cardwise.Pid();
      HWND main = WaitWindow(pid, "Cardwise32");
      HWND question = WaitWindow(pid, "Question - ");
      ASSERT_NE(main, nullptr);
      ASSERT_NE(question, nullptr);
      PressF1(question);
      HWND box = WaitForeignBox(pid);
      ASSERT_NE(box, nullptr) << "the viewer shows no box; windows:" << Screen();
      for (HWND w : {question, main}) {
        EXPECT_TRUE(Responsive(w, 500));
        EXPECT_TRUE(Repaints(w));
      }
      EXPECT_TRUE(IsWindowVisible(box));
      EXPECT_TRUE(Answer(box));
      cardwise.End(main);
      EXPECT_TRUE(ViewerGone(pid)) << Screen();
      RemoveTree(dir);
    }
  }
}

// Help asked for ten times more while the viewer's box is open asks no more; the program closed
// while that box is open ends at once, and its last request closes the viewer, box and all.
TEST(HelpViewer, HelpAskedAgainAndAgainAndTheEndWhileTheViewersBoxIsOpen) {
  const std::string dir = ProgramCopy("help_damaged_end", kSysvaneDir, {"Sysvane.exe", "cpu32.dll", "click.wav", "Sysvane.HLP"});
  PutDamagedCopy(dir + "\\Sysvane.HLP", Damage::ZeroedFrom16);
  Program sysvane;
  ASSERT_TRUE(sysvane.Start(dir + "\\Sysvane.exe", ""));
  const DWORD pid = sysvane.Pid();
  HWND monitor = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (monitor = TopWindow([&](HWND w) {
                                      return ProcessOf(w) == pid && Text(w) == "Sysvane" && GetWindowLongA(w, GWL_STYLE) & WS_CAPTION;
                                    })) != nullptr; },
                      20000));
  MenuKeys(monitor, 'H', {'L'});
  HWND box = WaitForeignBox(pid);
  ASSERT_NE(box, nullptr) << Screen();
  for (int i = 0; i < 10; ++i) {
    MenuKeys(monitor, 'H', {'L'});
    EXPECT_TRUE(Responsive(monitor, 500)) << i;
  }
  // Answered: the same request asked again while the viewer held it is not asked once more.
  EXPECT_TRUE(Answer(box));
  EXPECT_TRUE(ViewerGone(pid)) << "a second box came:" << Screen();
  EXPECT_TRUE(Responsive(monitor));

  // Asked again, and the program closed while the viewer's box is open.
  MenuKeys(monitor, 'H', {'L'});
  box = WaitForeignBox(pid);
  ASSERT_NE(box, nullptr) << Screen();
  const auto closed = std::chrono::steady_clock::now();
  PostMessageA(monitor, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForSingleObject(sysvane.pi.hProcess, 10000), WAIT_OBJECT_0) << "the program does not end";
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - closed).count();
  RecordProperty("end_with_viewer_box_seconds", std::to_string(seconds));
  EXPECT_TRUE(ViewerGone(pid)) << "the viewer stays after the program:" << Screen();
  if (HWND left = ForeignBox(pid)) Answer(left);
  sysvane.End(nullptr);
  QuitViewer();
  RemoveTree(dir);
}

}  // namespace
