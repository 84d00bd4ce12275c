// The help opener: which files reach the help viewer, the box for the others, and what the end of
// the program closes. Every test program records the viewer's calls (as it records the boxes).
#include <gtest/gtest.h>

#include "contract_fixture.h"

namespace {

// Each test starts with no boxes, no recorded viewer requests and no open help files.
class HelpOpener : public ContractFolder {
 protected:
  void SetUp() override {
    ContractFolder::SetUp();
    platform::test::ClearBoxes();
    platform::test::HelpRequests().clear();
    // Closing here ends anything an earlier test left open; the clear after it drops the quit
    // requests this close sends, so each test sees only its own.
    platform::CloseHelp();
    platform::test::HelpRequests().clear();
  }
  // Every request carries the same owner handle; TheEndClosesWhatWasOpenedOnce checks that the
  // quit requests sent at the end carry that owner too.
  static platform::HelpRequest Topic(const std::string& file, uintptr_t context) {
    platform::HelpRequest r;
    r.owner = reinterpret_cast<void*>(0x10);
    r.file = file;
    r.command = platform::HELP_CONTEXT_;
    r.data = context;
    return r;
  }
  // A help file's header: mark, directory place, first free block, own length.
  static std::string Header(uint32_t mark, uint32_t directory, uint32_t length) {
    // Each of the four values goes in as four bytes, low byte first, so a header is always 16
    // bytes long.
    std::string h;
    for (uint32_t v : {mark, directory, 0xFFFFFFFFu, length})
      for (int b = 0; b < 4; ++b) h += char((v >> (8 * b)) & 0xFF);
    return h;
  }
};

TEST_F(HelpOpener, OnlyAWholeHelpFileReachesTheViewer) {
  const uint32_t mark = 0x00035F3F;
  struct Case { const char* name; std::string bytes; platform::HelpFileState state; };
  // Worked sizes: whole.hlp is 16 header bytes plus 24 = 40, equal to its stated length, with the
  // directory at 16 inside it; cut.hlp states 4000 but holds 40; nodir.hlp puts the directory at
  // 64, past its end; short.hlp keeps only 10 of the 16 header bytes; text.hlp has a different
  // mark.
  const Case cases[] = {
      {"whole.hlp", Header(mark, 16, 40) + std::string(24, 'x'), platform::HelpFileState::Usable},
      {"missing.hlp", "", platform::HelpFileState::Missing},
      {"empty.hlp", "", platform::HelpFileState::NotWhole},
      {"short.hlp", Header(mark, 16, 40).substr(0, 10), platform::HelpFileState::NotWhole},
      {"cut.hlp", Header(mark, 16, 4000) + std::string(24, 'x'), platform::HelpFileState::NotWhole},
      {"nodir.hlp", Header(mark, 64, 40) + std::string(24, 'x'), platform::HelpFileState::NotWhole},
      {"text.hlp", Header(0x6C6C6548, 16, 40) + std::string(24, 'x'), platform::HelpFileState::NotWhole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the Missing case leaves its file uncreated, so empty.hlp exists with zero bytes and
    // still counts as NotWhole.
    if (c.state != platform::HelpFileState::Missing) write(c.name, c.bytes);
    EXPECT_EQ(platform::CheckHelpFile(path(c.name)), c.state);
    // Cleared per case so the sizes checked below count only this case's OpenHelp.
    platform::test::ClearBoxes();
    platform::test::HelpRequests().clear();
    const bool opened = platform::OpenHelp(Topic(path(c.name), 7), "Prog");
    EXPECT_EQ(opened, c.state == platform::HelpFileState::Usable);
    if (opened) {
      ASSERT_EQ(platform::test::HelpRequests().size(), 1u);
      EXPECT_EQ(platform::test::HelpRequests()[0].file, path(c.name));
      EXPECT_EQ(platform::test::HelpRequests()[0].data, 7u);
      EXPECT_TRUE(platform::test::Boxes().empty());
    } else {
      // The program's own box, never the viewer's: the program goes on once it is answered.
      EXPECT_TRUE(platform::test::HelpRequests().empty());
      ASSERT_EQ(platform::test::Boxes().size(), 1u);
      EXPECT_EQ(platform::test::Boxes()[0].caption, "Prog");
      EXPECT_NE(platform::test::Boxes()[0].text.find(path(c.name)), std::string::npos);
      // The box names the path, and its wording depends on the state: "cannot be found" for
      // Missing, "damaged" for every NotWhole case.
      EXPECT_NE(platform::test::Boxes()[0].text.find(c.state == platform::HelpFileState::Missing ? "cannot be found"
                                                                                                 : "damaged"),
                std::string::npos);
    }
  }
  // An empty path counts as Missing, and the stub writer's output must pass the same check as
  // whole.hlp.
  EXPECT_EQ(platform::CheckHelpFile(""), platform::HelpFileState::Missing);
  ASSERT_TRUE(platform::test::WriteStubHelpFile(path("stub.hlp")));
  EXPECT_EQ(platform::CheckHelpFile(path("stub.hlp")), platform::HelpFileState::Usable);
}

TEST_F(HelpOpener, TheEndClosesWhatWasOpenedOnce) {
  platform::CloseHelp();  // nothing opened: the viewer is not asked
  EXPECT_TRUE(platform::test::HelpRequests().empty());

  ASSERT_TRUE(platform::test::WriteStubHelpFile(path("a.hlp")));
  ASSERT_TRUE(platform::test::WriteStubHelpFile(path("b.hlp")));
  platform::OpenHelp(Topic(path("a.hlp"), 1), "Prog");
  platform::OpenHelp(Topic(path("a.hlp"), 2), "Prog");
  platform::OpenHelp(Topic(path("b.hlp"), 3), "Prog");
  platform::OpenHelp(Topic(path("missing.hlp"), 4), "Prog");  // never opened: nothing to close
  platform::test::HelpRequests().clear();
  platform::test::ClearBoxes();
  // One HELP_QUIT goes out for each distinct file that was opened, in the order they were first
  // opened: a.hlp, asked twice, gives one quit, and the refused missing.hlp gives none, so there
  // are two.
  platform::CloseHelp();
  ASSERT_EQ(platform::test::HelpRequests().size(), 2u);
  for (const platform::HelpRequest& r : platform::test::HelpRequests()) {
    EXPECT_EQ(r.command, unsigned(platform::HELP_QUIT_));
    EXPECT_EQ(r.owner, reinterpret_cast<void*>(0x10));
  }
  EXPECT_EQ(platform::test::HelpRequests()[0].file, path("a.hlp"));
  EXPECT_EQ(platform::test::HelpRequests()[1].file, path("b.hlp"));
  platform::test::HelpRequests().clear();
  // A second close sends nothing, so closing also forgets the files it closed.
  platform::CloseHelp();
  EXPECT_TRUE(platform::test::HelpRequests().empty());

  // HELP_QUIT asked for directly needs no file.
  platform::HelpRequest quit = Topic(path("missing.hlp"), 0);
  quit.command = platform::HELP_QUIT_;
  // A quit is passed to the viewer without checking the file, so a missing file gives neither a
  // refusal nor a box.
  EXPECT_TRUE(platform::OpenHelp(quit, "Prog"));
  EXPECT_EQ(platform::test::HelpRequests().size(), 1u);
  EXPECT_TRUE(platform::test::Boxes().empty());
}

}  // namespace
