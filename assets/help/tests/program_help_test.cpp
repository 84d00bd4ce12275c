// The programs' own help files, written from the text in the repository and read back: every
// context number the programs pass opens its own topic (never the contents), every topic a
// message names exists, every topic is reached from the contents through links, and every link
// leads to a topic.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "help/help_source.h"
#include "help_topics/cardwise.h"
#include "help_topics/sysvane.h"
#include "help/hlp_reader.h"
#include "help/hlp_writer.h"

namespace hlp {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_TRUE(in.good()) << path;
  return text.str();
}

// The program's table of topics, as the help file writer reads it.
TopicNumbers Table(const std::string& program) {
  return ParseTopicNumbers(ReadAll(std::string(HELP_TOPICS_DIR) + "/" + program + ".h"), program + ".h");
}

// The help file as the build writes it: the text, its topics numbered by the program's table.
HelpFileView Build(const std::string& program) {
  return ReadHelpFile(WriteHelpFile(
      ParseHelpSource(ReadAll(std::string(HELP_TEXT_DIR) + "/" + program + ".txt"), program + ".txt", Table(program))));
}

// Every number of the table opens the topic of its context name, never the contents, and the
// file opens no topic by a number the table has not.
void CheckNumbers(const HelpFileView& v, const TopicNumbers& table) {
  for (const auto& [context, number] : table) {
    const ReadTopic* t = v.TopicOfNumber(number);
    ASSERT_NE(t, nullptr) << number;
    EXPECT_EQ(t, v.TopicOfContext(context)) << number;
    EXPECT_NE(t->offset, v.contents) << number;
  }
  EXPECT_EQ(v.numbers.size(), table.size());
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
  const HelpFileView v = Build("cardwise");
  CheckTopics(v, "Cardwise Help");
  CheckNumbers(v, Table("cardwise"));
  EXPECT_EQ(v.TopicAt(v.contents)->title, "Cardwise Help");  // Help, Contents (and F1 in the main window)
  // The numbers the windows pass, as compiled into them, open the topics the user is to see.
  namespace topic = cw::help_topic;
  const struct {
    int number;
    const char* title;
  } numbers[] = {
      {topic::how_to_use_help, "How To Use Help"},
      {topic::options, "Cardwise Options"},
      {topic::pair_editor, "The Pair Editor"},
      {topic::mode_nopriority, "Ask All Questions Equally Often"},
      {topic::mode_list, "Priority Questions From List"},
      {topic::mode_range, "Priority Questions From Range"},
      {topic::mode_history, "Priority Questions From History"},
      {topic::statistics, "File Statistics"},
      {topic::question_window, "The Question Window"},
      {topic::answer_window, "The Answer Window"},
      {topic::options_colors, "Colors & Fonts"},  // the options dialog's pages: the topics
      {topic::options_view, "View"},              // bear the pages' tab names
      {topic::options_modes, "Q&A Modes"},
      {topic::options_directories, "Directories"},
  };
  for (const auto& n : numbers) {
    const ReadTopic* t = v.TopicOfNumber(uint32_t(n.number));
    ASSERT_NE(t, nullptr) << n.number;
    EXPECT_EQ(t->title, n.title) << n.number;
  }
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
  const HelpFileView v = Build("sysvane");
  CheckTopics(v, "Sysvane Help");
  CheckNumbers(v, Table("sysvane"));
  ASSERT_NE(v.TopicOfNumber(sysv::help_topic::monitor), nullptr);  // Help, Help on Sysvane (Sysvane.HLP)
  EXPECT_EQ(v.TopicOfNumber(sysv::help_topic::monitor)->title, "The Sysvane Window");
  ASSERT_NE(v.TopicOfNumber(sysv::help_topic::disk), nullptr);  // the disk report's Help (Menkara95.HLP)
  EXPECT_EQ(v.TopicOfNumber(sysv::help_topic::disk)->title, "Disk Information");
  for (const char* report : {"The Figures", "The Tray Icon And Its Menu", "Multimedia Capabilities",
                             "Screen And Printer Capabilities"})
    EXPECT_NE(ByTitle(v, report), nullptr) << report;
}

}  // namespace
}  // namespace hlp
