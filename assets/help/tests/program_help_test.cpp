// The programs' own help files, written from the text in the repository and read back: every
// context number the programs pass opens its own topic (never the contents), every topic a
// message names exists, every topic is reached from the contents through links, and every link
// leads to a topic.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "help/help_source.h"
#include "help/hlp_reader.h"
#include "help/hlp_writer.h"

namespace hlp {
namespace {

HelpFileView Build(const std::string& source) {
  const std::string path = std::string(HELP_TEXT_DIR) + "/" + source;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_TRUE(in.good()) << path;
  return ReadHelpFile(WriteHelpFile(ParseHelpSource(text.str(), source)));
}

const ReadTopic* ByTitle(const HelpFileView& v, const std::string& title) {
  for (const ReadTopic& t : v.topics)
    if (t.title == title) return &t;
  return nullptr;
}

// Every topic is reached from the contents by following links, and every link leads somewhere.
void CheckLinks(const HelpFileView& v) {
  std::set<const ReadTopic*> reached{v.TopicAt(v.contents)};
  std::vector<const ReadTopic*> todo{v.TopicAt(v.contents)};
  while (!todo.empty()) {
    const ReadTopic* t = todo.back();
    todo.pop_back();
    for (const ReadParagraph& p : t->paragraphs)
      for (int32_t hash : p.jumps) {
        auto it = v.contexts.find(hash);
        ASSERT_NE(it, v.contexts.end()) << "a link in \"" << t->title << "\" leads nowhere";
        const ReadTopic* to = v.TopicAt(it->second);
        if (reached.insert(to).second) todo.push_back(to);
      }
  }
  for (const ReadTopic& t : v.topics) EXPECT_TRUE(reached.count(&t)) << "\"" << t.title << "\" is not reached from the contents";
}

void CheckTopics(const HelpFileView& v, const std::string& title) {
  EXPECT_EQ(v.title, title);
  EXPECT_EQ(v.mainCaption, title);
  std::set<std::string> titles;
  for (const ReadTopic& t : v.topics) {
    EXPECT_TRUE(titles.insert(t.title).second) << "two topics titled \"" << t.title << "\"";
    EXPECT_GE(t.paragraphs.size(), 2u) << "\"" << t.title << "\" has no text";
  }
  CheckLinks(v);
}

TEST(ProgramHelp, CardwiseOpensATopicOfItsOwnForEveryContextItPasses) {
  const HelpFileView v = Build("cardwise.txt");
  CheckTopics(v, "Cardwise Help");
  EXPECT_EQ(v.TopicAt(v.contents)->title, "Cardwise Help");  // Help, Contents (and F1 in the main window)
  const struct {
    uint32_t number;
    const char* title;
  } numbers[] = {
      {2, "How To Use Help"},                   // Help, How To Use Help
      {9, "Cardwise Options"},                  // F1 in the options dialog
      {10, "The Pair Editor"},                  // the pair editor's Help and F1, F1 in the picture viewer
      {11, "Ask All Questions Equally Often"},  // the mode dialogs' Help and F1
      {12, "Priority Questions From List"},
      {13, "Priority Questions From Range"},
      {14, "Priority Questions From History"},
      {15, "File Statistics"},                  // F1 in the statistics window
      {16, "The Question Window"},              // F1 in the study windows
      {17, "The Answer Window"},
      {29, "Colors & Fonts"},                   // the options dialog's Help, by page: the
      {39, "View"},                             // topics bear the pages' tab names
      {40, "Q&A Modes"},
      {41, "Directories"},
  };
  for (const auto& n : numbers) {
    const ReadTopic* t = v.TopicOfNumber(n.number);
    ASSERT_NE(t, nullptr) << n.number;
    EXPECT_EQ(t->title, n.title) << n.number;
    EXPECT_NE(t->offset, v.contents) << n.number;
  }
  EXPECT_EQ(v.numbers.size(), std::size(numbers));
  // Topics the program's messages name.
  for (const char* named : {"Creating And Editing Q&A Files", "What's New", "Tags"})
    EXPECT_NE(ByTitle(v, named), nullptr) << named;
  // The pair editor's note sends the user to "Directory Options" for its full-path rule: the index
  // leads to the Directories page's topic.
  ASSERT_EQ(v.keywords.count("Directory Options"), 1u);
  ASSERT_EQ(v.keywords.at("Directory Options").size(), 1u);
  EXPECT_EQ(v.TopicAt(v.keywords.at("Directory Options")[0])->title, "Directories");
  EXPECT_EQ(v.keywords.count("Tags"), 1u);
}

TEST(ProgramHelp, SysvaneAndItsDiskReportOpenTheirTopicsInBothFiles) {
  const HelpFileView v = Build("sysvane.txt");
  CheckTopics(v, "Sysvane Help");
  ASSERT_NE(v.TopicOfNumber(1036), nullptr);  // Help, Help on Sysvane (Sysvane.HLP)
  EXPECT_EQ(v.TopicOfNumber(1036)->title, "The Sysvane Window");
  ASSERT_NE(v.TopicOfNumber(1038), nullptr);  // the disk report's Help (Menkara95.HLP)
  EXPECT_EQ(v.TopicOfNumber(1038)->title, "Disk Information");
  for (const char* report : {"The Figures", "The Tray Icon And Its Menu", "Multimedia Capabilities",
                             "Screen And Printer Capabilities"})
    EXPECT_NE(ByTitle(v, report), nullptr) << report;
}

}  // namespace
}  // namespace hlp
