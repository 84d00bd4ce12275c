/*
 * Tests the tray logic and the system commands. FillTip writes a tip into a fixed buffer.
 * TrayCallbackGate decides which tray callback numbers open the menu and refuses a second opening
 * while one is running. FindDosShortcut and FindCommandCom search candidate folders through an
 * injected existence check. The SystemCommands fixture has the platform test layer record message
 * boxes, started programs and session ends, so the DOS, shut-down and restart commands can be
 * checked without acting on the machine. Answers and session-end results are queued before each
 * command runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "monitor/tray_logic.h"
#include "platform/platform.h"
#include "platform/testing.h"

using namespace sysv;

TEST(TrayTip, TextNulThenSpaces) {
  char tip[64];
  FillTip(tip, "Sysvane");
  EXPECT_STREQ(tip, "Sysvane");
  // "Sysvane" has 7 characters, so index 7 holds the terminating NUL and every byte from 8 to 63
  // must be a space.
  for (int i = 8; i < 64; ++i) ASSERT_EQ(tip[i], ' ') << i;
  FillTip(tip, std::string(80, 'x'));
  // An 80-character text is cut to 63 characters, so the 64th byte of the buffer still ends the
  // string.
  EXPECT_EQ(std::string(tip).size(), 63u);
}

TEST(TrayCallback, OnlyRightButtonReleaseOpensTheMenuAndNeverTwice) {
  TrayCallbackGate gate;
  int opened = 0;
  // Every number in this list leaves the menu closed and the callback unrun; only 517 opens it.
  for (unsigned msg : {512u, 513u, 514u, 515u, 516u, 518u, 0u}) {
    EXPECT_FALSE(gate.Handle(msg, [&] { ++opened; })) << msg;
  }
  EXPECT_EQ(opened, 0);
  int nested = 0;
  // For 517, Handle runs the callback and returns true. While that callback runs, the gate reports
  // Busy and refuses a nested 517.
  EXPECT_TRUE(gate.Handle(517, [&] {
    ++opened;
    // A second callback while the menu is up is ignored.
    EXPECT_TRUE(gate.Busy());
    EXPECT_FALSE(gate.Handle(517, [&] { ++nested; }));
  }));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(nested, 0);
  // Once the callback has returned, the gate is free again.
  EXPECT_FALSE(gate.Busy());
}

TEST(DosShortcut, CandidatesInOrderAndNeverTheCurrentDrive) {
  std::set<std::string> files;
  std::vector<std::string> asked;
  auto exists = [&](const std::string& p) {
    asked.push_back(p);
    return files.count(p) > 0;
  };
  // With no files present, the candidates are asked in a fixed order: the pif subfolder of the
  // Windows folder, the Windows folder, then the system folder. An empty string means none was
  // found.
  EXPECT_EQ(FindDosShortcut("C:\\WINDOWS", "C:\\WINDOWS\\SYSTEM", exists), "");
  EXPECT_EQ(asked, (std::vector<std::string>{"C:\\WINDOWS\\pif\\exit to dos.pif", "C:\\WINDOWS\\exit to dos.pif",
                                             "C:\\WINDOWS\\SYSTEM\\exit to dos.pif"}));
  files = {"C:\\WINDOWS\\exit to dos.pif", "C:\\WINDOWS\\SYSTEM\\exit to dos.pif"};
  // Both the second and third candidates exist; the first found in that order wins.
  EXPECT_EQ(FindDosShortcut("C:\\WINDOWS", "C:\\WINDOWS\\SYSTEM", exists), "C:\\WINDOWS\\exit to dos.pif");
  asked.clear();
  files = {"\\exit to dos.pif", "\\pif\\exit to dos.pif", "exit to dos.pif"};
  // With empty folder names nothing is asked at all, so files relative to the root or the current
  // directory are never picked up.
  EXPECT_EQ(FindDosShortcut("", "", exists), "");
  EXPECT_TRUE(asked.empty());
  // FindCommandCom returns the candidate that its existence check accepts.
  EXPECT_EQ(FindCommandCom("C:\\WINDOWS", "C:\\WINDOWS\\SYSTEM32",
                           [](const std::string& p) { return p == "C:\\WINDOWS\\command.com"; }),
            "C:\\WINDOWS\\command.com");
}

namespace {
// Resets the recorders and turns on process recording so no program really starts. Makes a scratch
// folder with a pif subfolder under the current directory. TearDown deletes the files first, then
// the subfolder, then the folder.
struct SystemCommands : ::testing::Test {
  std::string dir;
  void SetUp() override {
    platform::test::ClearBoxes();
    platform::test::RecordProcesses(true);
    platform::test::Runs().clear();
    platform::test::SessionEnds().clear();
    dir = platform::CurrentDirectory() + "\\sysv_tray_cmds";
    platform::MakeDirectory(dir);
    platform::MakeDirectory(dir + "\\pif");
  }
  void TearDown() override {
    platform::RemoveFile(dir + "\\pif\\exit to dos.pif");
    platform::RemoveFile(dir + "\\command.com");
    platform::RemoveFolder(dir + "\\pif");
    platform::RemoveFolder(dir);
    platform::test::RecordProcesses(false);
  }
};
}  // namespace

TEST_F(SystemCommands, MissingProgramsGiveTheirMessagesAndStartNothing) {
  // Passing true would make the restart end the session. Because no shortcut is found, no question
  // is asked; only the not-found message appears.
  RestartInDos({dir, dir + "\\none"}, true);  // nothing found: no question either
  ShellToDos({dir, dir + "\\none"});
  // One box per command, in the order the commands ran.
  ASSERT_EQ(platform::test::Boxes().size(), 2u);
  EXPECT_EQ(platform::test::Boxes()[0].text, "Can't find \"Exit To Dos.pif\".  Aborting Procedure");
  EXPECT_EQ(platform::test::Boxes()[1].text,
            "Couldn't execute COMMAND.COM. The probable problems are that COMMAND.COM is not in your path or "
            "your Window's TEMP disk is full.");
  EXPECT_EQ(platform::test::Boxes()[1].style, unsigned(platform::MB_ICONHAND_));
  EXPECT_TRUE(platform::test::Runs().empty());
}

TEST_F(SystemCommands, FoundProgramsStartByFullQuotedPath) {
  // The file contents are placeholders; the searches only check that the files exist.
  ASSERT_TRUE(platform::WriteFileAtomic(dir + "\\pif\\exit to dos.pif", "x"));
  ASSERT_TRUE(platform::WriteFileAtomic(dir + "\\command.com", "x"));
  // An empty system folder still lets the search find the pif-subfolder candidate.
  RestartInDos({dir, ""}, false);
  ShellToDos({dir, ""});
  EXPECT_TRUE(platform::test::Boxes().empty());
  ASSERT_EQ(platform::test::Runs().size(), 2u);
  EXPECT_EQ(platform::test::Runs()[0].application, dir + "\\pif\\exit to dos.pif");
  // The full path is quoted because it contains spaces.
  EXPECT_EQ(platform::test::Runs()[0].commandLine, "\"" + dir + "\\pif\\exit to dos.pif\"");
  // The shortcut is started without waiting for it to finish.
  EXPECT_FALSE(platform::test::Runs()[0].waited);
  EXPECT_EQ(platform::test::Runs()[1].commandLine, "\"" + dir + "\\command.com\"");
}

TEST_F(SystemCommands, SessionEndingCommandsAskFirstAndOnlyYesEndsTheSession) {
  ASSERT_TRUE(platform::WriteFileAtomic(dir + "\\pif\\exit to dos.pif", "x"));
  const SystemFolders folders{dir, ""};
  // Each row is one command, the question it should ask, the queued answer, the expected
  // session-end records and the expected count of started programs.
  struct Row {
    const char* name;
    std::function<void()> command;
    const char* question;      // nullptr: none is asked
    int answer;
    std::vector<bool> ends;    // the session ends recorded (true: restart)
    size_t runs;               // programs started
  } rows[] = {
      {"shut down, Yes", ShutDownComputer, kShutDownQuestion, platform::ID_YES, {false}, 0},
      {"shut down, No", ShutDownComputer, kShutDownQuestion, platform::ID_NO, {}, 0},
      {"restart, Yes", RestartComputer, kRestartQuestion, platform::ID_YES, {true}, 0},
      {"restart, No", RestartComputer, kRestartQuestion, platform::ID_NO, {}, 0},
      {"MS-DOS mode ending the session, Yes", [&] { RestartInDos(folders, true); }, kRestartInDosQuestion,
       platform::ID_YES, {}, 1},
      {"MS-DOS mode ending the session, No", [&] { RestartInDos(folders, true); }, kRestartInDosQuestion,
       platform::ID_NO, {}, 0},
      {"MS-DOS shortcut beside Windows", [&] { RestartInDos(folders, false); }, nullptr, 0, {}, 1},
  };
  // Each row starts from cleared recorders, so the counts belong to that row alone.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    platform::test::ClearBoxes();
    platform::test::SessionEnds().clear();
    platform::test::Runs().clear();
    // An answer is queued only when a question is expected; rows without one must show no box.
    if (r.question) platform::test::QueueAnswer(r.answer);
    r.command();
    if (r.question) {
      ASSERT_EQ(platform::test::Boxes().size(), 1u);
      const platform::test::RecordedBox& box = platform::test::Boxes()[0];
      EXPECT_EQ(box.text, r.question);
      EXPECT_EQ(box.caption, "Sysvane");
      // Yes and No, No the default button; the question icon; the program's windows wait.
      EXPECT_EQ(box.style, unsigned(platform::MB_YESNO_ | platform::MB_DEFBUTTON2_ | platform::MB_ICONQUESTION_ |
                                    platform::MB_TASKMODAL_));
    } else {
      EXPECT_TRUE(platform::test::Boxes().empty());
    }
    // Shut down with Yes records false and restart with Yes records true. No records nothing.
    // MS-DOS mode with Yes starts the shortcut but records no session end.
    EXPECT_EQ(platform::test::SessionEnds(), r.ends);
    EXPECT_EQ(platform::test::Runs().size(), r.runs);
  }
}

// One Yes answer and one refused session end are queued per command. Each command shows its
// question and then its refusal, giving four boxes with the refusals at 1 and 3.
TEST_F(SystemCommands, ARefusedSessionEndIsReported) {
  for (int i = 0; i < 2; ++i) {
    platform::test::QueueAnswer(platform::ID_YES);
    platform::test::QueueSessionEndResult(false);
  }
  ShutDownComputer();
  RestartComputer();
  ASSERT_EQ(platform::test::Boxes().size(), 4u);
  EXPECT_EQ(platform::test::Boxes()[1].text, kShutDownRefused);
  EXPECT_EQ(platform::test::Boxes()[3].text, kRestartRefused);
  // The attempts are still recorded even though both were refused.
  EXPECT_EQ(platform::test::SessionEnds(), (std::vector<bool>{false, true}));
  platform::test::SessionEnds().clear();
}
