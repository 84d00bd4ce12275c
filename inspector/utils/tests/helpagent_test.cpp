// clsHelpAgent: every action code by the help command and data it passes, and the status codes.
#include <gtest/gtest.h>

#include "utils/helpagent.h"

namespace insp {
namespace {

struct HelpAgent : ::testing::Test {
  void SetUp() override {
    test::RecordHelpCalls(true);
    test::HelpCalls().clear();
  }
  void TearDown() override { test::RecordHelpCalls(false); }
  clsHelpAgent help;
  void Ready() {
    help.HelpFileName("C:\\SV\\Sysvane.HLP");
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
    test::HelpCalls().clear();
    help.Action(c.code);
    ASSERT_EQ(test::HelpCalls().size(), 1u) << c.code;
    const HelpCall& call = test::HelpCalls()[0];
    EXPECT_EQ(call.command, c.command) << c.code;
    EXPECT_EQ(call.data, c.data) << c.code;
    EXPECT_EQ(call.keyword, c.keyword) << c.code;
    EXPECT_EQ(call.file, "C:\\SV\\Sysvane.HLP");
    EXPECT_EQ(call.hwnd, reinterpret_cast<void*>(0x1234));
    EXPECT_FALSE(call.hasWinPos);
  }
  EXPECT_EQ(help.Status(), 0);
  test::HelpCalls().clear();
  for (long other : {0L, 5L, 256L, 4096L, 4101L}) help.Action(other);
  EXPECT_TRUE(test::HelpCalls().empty());
}

TEST_F(HelpAgent, WindowQuarters) {
  Ready();
  const int expected[4][2] = {{1, 1}, {512, 1}, {1, 512}, {512, 512}};
  for (int i = 0; i < 4; ++i) help.Action(4097 + i);
  ASSERT_EQ(test::HelpCalls().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const HelpCall& c = test::HelpCalls()[size_t(i)];
    EXPECT_EQ(c.command, 0x203u);
    ASSERT_TRUE(c.hasWinPos);
    EXPECT_EQ(c.winPos.structSize, 26);
    EXPECT_EQ(c.winPos.x, expected[i][0]);
    EXPECT_EQ(c.winPos.y, expected[i][1]);
    EXPECT_EQ(c.winPos.dx, 512);
    EXPECT_EQ(c.winPos.dy, 512);
    EXPECT_EQ(c.winPos.show, 8);
    EXPECT_EQ(c.winPos.member[0], '\0');
  }
}

TEST_F(HelpAgent, StatusCodesAreNeverReset) {
  help.Action(1);  // no file name
  EXPECT_EQ(help.Status(), 1);
  EXPECT_TRUE(test::HelpCalls().empty());
  Ready();
  help.Action(257);  // no keyword
  EXPECT_EQ(help.Status(), 2);
  help.Action(261);
  EXPECT_TRUE(test::HelpCalls().empty());
  help.Action(1);  // a good action later
  EXPECT_EQ(test::HelpCalls().size(), 1u);
  EXPECT_EQ(help.Status(), 2);
}

}  // namespace
}  // namespace insp
