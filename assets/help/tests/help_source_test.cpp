// The text help files are written from: directives, paragraphs, bullets, headings, bold words,
// links and escapes; and the faults it names with their line.
#include <gtest/gtest.h>

#include "help/help_source.h"

namespace hlp {
namespace {

// The first paragraph spans two source lines, and the test shows how they join: "or" at one line's
// end and "the" at the next line's start become the single run " or the ". The "\r\n" ending adds
// nothing to " part.", and the blank line that follows ends the paragraph.
TEST(HelpSource, ReadsTopicsParagraphsAndInlineMarks) {
  // The ';' line never reaches the document. "== " opens a subheading and "* " opens a bullet,
  // each without a blank line before it. The indented line continues its bullet. The escaped stars
  // and "\\[x](y)" stay plain text, and so do brackets with no "(...)" after them.
  const Document d = ParseHelpSource(
      "; a comment\n"
      "@title Sample Help\n"
      "\n"
      "@topic contents Sample Help\n"
      "@keywords contents; overview\n"
      "Read [the first window](first) or\n"
      "the **bold** part.\r\n"
      "\n"
      "== Buttons\n"
      "* **Show Next Question**: goes on\n"
      "  to the next pair.\n"
      "* A second item with \\*\\* and [brackets] and \\[x](y).\n"
      "@topic first The First Window\n"
      "@numbers 16 9\n"
      "Text.\n",
      "sample.txt");
  EXPECT_EQ(d.title, "Sample Help");
  ASSERT_EQ(d.topics.size(), 2u);
  const Topic& c = d.topics[0];
  EXPECT_EQ(c.context, "contents");
  EXPECT_EQ(c.title, "Sample Help");
  EXPECT_EQ(c.keywords, (std::vector<std::string>{"contents", "overview"}));
  // There are four paragraphs: the body, "== Buttons", and the two bullets.
  ASSERT_EQ(c.body.size(), 4u);

  const Paragraph& p = c.body[0];
  EXPECT_EQ(p.kind, ParagraphKind::Body);
  // Each link and each bold word is its own run, so the text around them splits into runs too: 2
  // marks give 5 runs here.
  ASSERT_EQ(p.runs.size(), 5u);
  EXPECT_EQ(p.runs[0].text, "Read ");
  EXPECT_EQ(p.runs[1].text, "the first window");
  EXPECT_EQ(p.runs[1].jump, "first");
  EXPECT_EQ(p.runs[2].text, " or the ");
  EXPECT_EQ(p.runs[3].text, "bold");
  EXPECT_EQ(p.runs[3].font, kBoldFont);
  EXPECT_EQ(p.runs[4].text, " part.");

  EXPECT_EQ(c.body[1].kind, ParagraphKind::Subheading);
  EXPECT_EQ(c.body[1].runs[0].text, "Buttons");
  EXPECT_EQ(c.body[2].kind, ParagraphKind::Bullet);
  EXPECT_EQ(c.body[2].runs[0].text, "Show Next Question");
  // The continuation's leading spaces are dropped and it joins with one space, giving ": goes on
  // to the next pair.".
  EXPECT_EQ(c.body[2].runs[1].text, ": goes on to the next pair.");
  EXPECT_EQ(c.body[3].kind, ParagraphKind::Bullet);
  ASSERT_EQ(c.body[3].runs.size(), 1u);
  // Escapes and unlinked brackets leave no marks, so the whole bullet stays a single run.
  EXPECT_EQ(c.body[3].runs[0].text, "A second item with ** and [brackets] and [x](y).");

  // The numbers keep their source order, 16 before 9.
  EXPECT_EQ(d.topics[1].numbers, (std::vector<uint32_t>{16, 9}));
  ASSERT_EQ(d.topics[1].body.size(), 1u);
}

// Each case must throw. Faults tied to a line carry "sample.txt:<line>: ". The last two concern
// the whole text and are matched without a line.
TEST(HelpSource, NamesEachFaultWithItsLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"@title T\nText before a topic.\n", "sample.txt:2: text before the first @topic"},
      {"@title T\n@topic a A\n@color red\n", "sample.txt:3: unknown directive @color"},
      {"@title T\n@topic lonely\n", "sample.txt:2: @topic wants a context name and a title"},
      {"@title T\n@topic bad-name Title\n", "sample.txt:2: \"bad-name\" is no context name"},
      {"@title T\n@topic a A\n@numbers 12x\n", "sample.txt:3: \"12x\" is no context number"},
      {"@title T\n@topic a A\nText.\n@numbers 12\n", "sample.txt:4: @numbers after the topic's text"},
      {"@title T\n@topic a A\nSome **bold\ntext.\n", "sample.txt:3: a ** without its closing **"},
      {"@title T\n@topic a A\n[x](not a name)\n", "sample.txt:3: a link to \"not a name\""},
      {"@title T\n@topic a A\nCaf\xc3\xa9\n", "sample.txt:3: only printable ASCII"},
      {"@topic a A\nText.\n", "no @title"},
      {"@title T\n", "no @topic"},
  };
  for (const auto& c : cases) {
    try {
      ParseHelpSource(c.text, "sample.txt");
      ADD_FAILURE() << c.text << ": read";
    } catch (const FormatError& e) {
      // Only a substring is matched, so the message may say more, such as the bad character's
      // detail.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// A program's table of topics numbers the text's topics; whatever would leave a number the
// program passes without its topic is an error that names the place.
TEST(HelpSource, TakesTheNumbersFromAProgramsTableOfTopics) {
  const std::string text = "@title T\n@topic a A\nText.\n@topic b B\nText.\n";
  // Only "inline constexpr int <name> = <number>;" lines are taken. The comment and namespace
  // lines are skipped, and the table keeps the file's order (b before a).
  const TopicNumbers table = ParseTopicNumbers(
      "// a comment: inline constexpr int <name> = <number>;\nnamespace x {\ninline constexpr int b = 17;  // the b window\ninline constexpr int a = 2;\n}\n", "t.h");
  EXPECT_EQ(table, (TopicNumbers{{"b", 17}, {"a", 2}}));
  // Each topic gets the table's number under its context name, as its only number.
  const Document d = ParseHelpSource(text, "t.txt", table);
  EXPECT_EQ(d.topics[0].numbers, (std::vector<uint32_t>{2}));
  EXPECT_EQ(d.topics[1].numbers, (std::vector<uint32_t>{17}));

  const struct {
    const char* table;
    const char* text;
    const char* message;
  } cases[] = {
      {"constexpr int a = 2;\n", "", "t.h:1: wants \"inline constexpr int <context name> = <number>;\""},
      {"inline constexpr int a = 2\n", "", "t.h:1: wants"},
      {"inline constexpr int a = x2;\n", "", "t.h:1: \"x2\" is no context number"},
      {"inline constexpr int a = 2;\ninline constexpr int b = 2;\n", "", "t.h:2: \"b\" or 2 given twice"},
      {"inline constexpr int c = 2;\n", "@title T\n@topic a A\nText.\n", "names \"c\", which the text has not"},
      {"inline constexpr int a = 2;\n", "@title T\n@topic a A\n@numbers 3\nText.\n",
       "\"a\" takes its numbers from the table of topics"},
  };
  for (const auto& c : cases) {
    try {
      // The table is parsed as an argument before ParseHelpSource runs. With an empty text, the
      // first four cases therefore fail on the table, not on the missing @title.
      ParseHelpSource(c.text, "t.txt", ParseTopicNumbers(c.table, "t.h"));
      ADD_FAILURE() << c.table << ": read";
    } catch (const FormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace hlp
