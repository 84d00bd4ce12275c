// clsHelpAgent: every action code by the help command and data it passes, the status codes, and a
// help file that is missing or cut short (the program's own box, no call of the viewer).
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "utils/helpagent.h"

namespace insp {
namespace {

// Each test gets a fresh stub help file and no leftover recorded requests or boxes. TearDown
// removes the file.
struct HelpAgent : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(platform::test::WriteStubHelpFile(file));
    HelpCalls().clear();
    platform::test::ClearBoxes();
  }
  void TearDown() override {
    platform::RemoveFile(file);
    platform::test::ClearBoxes();
  }
  // Requests land here through the platform test layer, so these tests inspect them directly.
  static std::vector<platform::HelpRequest>& HelpCalls() { return platform::test::HelpRequests(); }
  const std::string file = platform::FullPath("helpagent_test.HLP");
  clsHelpAgent help;
  // Without a file name every action only sets status 1. 1036 is the context the context commands
  // carry as data.
  void Ready() {
    help.HelpFileName(file);
    help.hwnd(reinterpret_cast<void*>(0x1234));
    help.ContextID(1036);
  }
};

TEST_F(HelpAgent, CommandsAndData) {
  Ready();
  help.Keyword("Memory");
  struct Case { long code; unsigned command; uintptr_t data; std::string keyword; };
  const Case cases[] = {
      {1, 1, 1036, ""}, {8, 8, 1036, ""}, {2, 2, 0, ""}, {3, 3, 0, ""}, {4, 4, 0, ""},
      {257, 0x101, 0, "Memory"}, {261, 0x105, 0, "Memory"},
  };
  for (const Case& c : cases) {
    HelpCalls().clear();
    help.Action(c.code);
    ASSERT_EQ(HelpCalls().size(), 1u) << c.code;
    const platform::HelpRequest& call = HelpCalls()[0];
    EXPECT_EQ(call.command, c.command) << c.code;
    EXPECT_EQ(call.data, c.data) << c.code;
    EXPECT_EQ(call.keyword, c.keyword) << c.code;
    EXPECT_EQ(call.file, file);
    EXPECT_EQ(call.owner, reinterpret_cast<void*>(0x1234));
    EXPECT_FALSE(call.hasWinPos);
  }
  EXPECT_EQ(help.Status(), 0);
  HelpCalls().clear();
  // Codes outside the switch send nothing.
  for (long other : {0L, 5L, 256L, 4096L, 4101L}) help.Action(other);
  EXPECT_TRUE(HelpCalls().empty());
}

TEST_F(HelpAgent, WindowQuarters) {
  Ready();
  // The origin expected for codes 4097 to 4100 in turn.
  const int expected[4][2] = {{1, 1}, {512, 1}, {1, 512}, {512, 512}};
  for (int i = 0; i < 4; ++i) help.Action(4097 + i);
  ASSERT_EQ(HelpCalls().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const platform::HelpRequest& c = HelpCalls()[size_t(i)];
    EXPECT_EQ(c.command, 0x203u);
    ASSERT_TRUE(c.hasWinPos);
    // Action sets only x and y, so these values come from HelpWinPos as constructed.
    EXPECT_EQ(c.winPos.structSize, 26);
    EXPECT_EQ(c.winPos.x, expected[i][0]);
    EXPECT_EQ(c.winPos.y, expected[i][1]);
    EXPECT_EQ(c.winPos.dx, 512);
    EXPECT_EQ(c.winPos.dy, 512);
    EXPECT_EQ(c.winPos.show, 8);
    EXPECT_EQ(c.winPos.member[0], '\0');
  }
}

// Status 1 from the missing file is replaced by 2 from the missing keyword. A later good action
// leaves 2, because status_ is only assigned on failure.
TEST_F(HelpAgent, StatusCodesAreNeverReset) {
  help.Action(1);  // no file name
  EXPECT_EQ(help.Status(), 1);
  EXPECT_TRUE(HelpCalls().empty());
  Ready();
  help.Action(257);  // no keyword
  EXPECT_EQ(help.Status(), 2);
  help.Action(261);
  // Code 261 with no keyword sends nothing either.
  EXPECT_TRUE(HelpCalls().empty());
  help.Action(1);  // a good action later
  EXPECT_EQ(HelpCalls().size(), 1u);
  EXPECT_EQ(help.Status(), 2);
}

TEST_F(HelpAgent, AFileMissingOrCutShortGetsTheProgramsBox) {
  Ready();
  std::string whole;
  ASSERT_TRUE(platform::ReadWholeFile(file, whole));
  struct Case { const char* what; bool present; std::string bytes; const char* says; };
  const Case cases[] = {
      {"missing", false, "", "cannot be found"},
      {"cut short", true, whole.substr(0, 12), "damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::RemoveFile(file);
    // The cut-short case rewrites the file with only its first 12 bytes.
    if (c.present) { ASSERT_TRUE(platform::WriteFileAtomic(file, c.bytes)); }
    HelpCalls().clear();
    platform::test::ClearBoxes();
    help.Action(1);
    EXPECT_TRUE(HelpCalls().empty());
    ASSERT_EQ(platform::test::Boxes().size(), 1u);
    EXPECT_EQ(platform::test::Boxes()[0].caption, "Sysvane");
    EXPECT_NE(platform::test::Boxes()[0].text.find(file), std::string::npos);
    EXPECT_NE(platform::test::Boxes()[0].text.find(c.says), std::string::npos);
    help.Action(2);  // closing the viewer needs no file
    ASSERT_EQ(HelpCalls().size(), 1u);
    EXPECT_EQ(HelpCalls()[0].command, unsigned(HELP_QUIT_));
  }
  // The platform's box about the file does not touch status_, because Action checks only that a
  // file name is set.
  EXPECT_EQ(help.Status(), 0);
}

}  // namespace
}  // namespace insp
