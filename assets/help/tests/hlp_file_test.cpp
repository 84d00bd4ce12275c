// The WinHelp file writer, read back by our own reader: the internal files and their directory,
// the topics with their text and links, and every way of finding a topic (context name, context
// number, title tree, index); documents the writer refuses; files the reader refuses.
#include <gtest/gtest.h>

#include "help/hlp_reader.h"
#include "help/hlp_writer.h"

namespace hlp {
namespace {

// Builds a single-run paragraph in the body font with an empty jump, so the run links nowhere; the
// kind defaults to Body.
Paragraph Text(const std::string& s, ParagraphKind kind = ParagraphKind::Body) {
  Paragraph p;
  p.kind = kind;
  p.runs.push_back({s, kBodyFont, ""});
  return p;
}

// The topic order contents, first, second is what the tests below index by: topics[1] carries
// numbers 16 and 9, topics[2] carries 1036, and the contents topic's second and fourth runs jump
// to "first" and "second.topic". RefusesDocumentsItCannotWrite spoils entries by these indexes, so
// reordering topics or runs changes what each case tests.
Document SmallDocument() {
  Document d;
  d.title = "Sample Help";
  Topic contents{"contents", "Sample Help", {}, {"contents"}, {}};
  Paragraph links;
  links.runs = {{"See ", kBodyFont, ""}, {"the first window", kBodyFont, "first"}, {" or ", kBodyFont, ""},
                {"the second", kBoldFont, "second.topic"}, {".", kBodyFont, ""}};
  contents.body.push_back(links);
  // The body ends up as body text, subheading, bullet; with the heading the reader adds, that is
  // the four paragraphs checked below.
  Topic first{"first", "The First Window", {16, 9}, {"first window"}, {Text("It shows the question.")}};
  first.body.push_back(Text("Buttons", ParagraphKind::Subheading));
  first.body.push_back(Text("Show Next Question: goes on.", ParagraphKind::Bullet));
  Topic second{"second.topic", "The Second", {1036}, {"Second"}, {Text("Nothing more.")}};
  d.topics = {contents, first, second};
  return d;
}

TEST(HelpFile, ReadsBackItsInternalFilesTopicsAndMaps) {
  const Document doc = SmallDocument();
  const HelpFileView v = ReadHelpFile(WriteHelpFile(doc));

  // Each internal file the writer emits must appear by name in the directory the reader returns.
  for (const char* name : {"|SYSTEM", "|TOPIC", "|FONT", "|CONTEXT", "|CTXOMAP", "|TTLBTREE", "|KWBTREE", "|KWDATA"})
    EXPECT_TRUE(v.files.count(name)) << name;
  EXPECT_EQ(v.title, "Sample Help");
  EXPECT_EQ(v.mainCaption, "Sample Help");
  ASSERT_EQ(v.fonts.size(), 3u);
  EXPECT_EQ(v.fonts[kHeadingFont].face, "Arial");
  EXPECT_EQ(v.fonts[kHeadingFont].attributes & kFontBold, kFontBold);

  ASSERT_EQ(v.topics.size(), 3u);
  // The contents field must point at the first topic's offset, so the first topic written is the
  // contents topic.
  EXPECT_EQ(v.contents, v.topics[0].offset);
  // Every topic begins with its title as a heading, then its paragraphs.
  const ReadTopic& first = v.topics[1];
  EXPECT_EQ(first.title, "The First Window");
  ASSERT_EQ(first.paragraphs.size(), 4u);
  EXPECT_EQ(first.paragraphs[0].text, "The First Window");
  // The added heading uses kHeadingFont, while a Subheading paragraph reads back in kBoldFont.
  EXPECT_EQ(first.paragraphs[0].fonts, std::vector<uint16_t>{kHeadingFont});
  EXPECT_EQ(first.paragraphs[1].text, "It shows the question.");
  EXPECT_EQ(first.paragraphs[2].fonts, std::vector<uint16_t>{kBoldFont});
  // A bullet paragraph reads back with the byte 0x95 and a tab in front of its text.
  EXPECT_EQ(first.paragraphs[3].text, "\x95\tShow Next Question: goes on.");

  const ReadParagraph& links = v.topics[0].paragraphs[1];
  EXPECT_EQ(links.text, "See the first window or the second.");
  // Jumps hold the ContextHash of each target name in run order; runs with an empty jump add
  // nothing, so five runs give two jumps.
  EXPECT_EQ(links.jumps, (std::vector<int32_t>{ContextHash("first"), ContextHash("second.topic")}));
  EXPECT_EQ(links.linkTexts, (std::vector<std::string>{"the first window", "the second"}));

  // Each topic is found by its context name (a search down the tree), by each of its numbers,
  // in the title tree and in the index.
  for (size_t t = 0; t < doc.topics.size(); ++t) {
    EXPECT_EQ(v.TopicOfContext(doc.topics[t].context), &v.topics[t]) << doc.topics[t].context;
    for (uint32_t n : doc.topics[t].numbers) EXPECT_EQ(v.TopicOfNumber(n), &v.topics[t]) << n;
    EXPECT_EQ(v.titles.at(v.topics[t].offset), doc.topics[t].title);
    for (const std::string& k : doc.topics[t].keywords) EXPECT_EQ(v.keywords.at(k), std::vector<uint32_t>{v.topics[t].offset});
  }
  // 17 is not among the numbers 16, 9 and 1036, so it must map to no topic; those three are the
  // whole number map, as contents has none.
  EXPECT_EQ(v.TopicOfNumber(17), nullptr);
  EXPECT_EQ(v.TopicOfContext("missing"), nullptr);
  EXPECT_EQ(v.numbers.size(), 3u);
}

// Writing must be deterministic, with no clock or uninitialised bytes in the output.
TEST(HelpFile, SameDocumentSameBytes) {
  EXPECT_EQ(WriteHelpFile(SmallDocument()), WriteHelpFile(SmallDocument()));
}

// Enough topics and text for many topic blocks and trees of more than one level.
TEST(HelpFile, LargeFilesSpanTopicBlocksAndTreeLevels) {
  Document d;
  d.title = "Large";
  const std::string words = "Every paragraph of this topic is long enough to fill part of a topic block. ";
  // 600 topics of three long paragraphs each, every paragraph ending in a "next" link to the
  // following topic; the last wraps round, e.g. i = 599 links to topic_0.
  for (int i = 0; i < 600; ++i) {
    Topic t;
    t.context = "topic_" + std::to_string(i);
    t.title = "Topic number " + std::to_string(i) + " with a title long enough to need several title tree pages";
    t.numbers = {uint32_t(1000 + i)};
    t.keywords = {"keyword " + std::to_string(i) + " for the index of a large file"};
    for (int p = 0; p < 3; ++p) {
      Paragraph para = Text(words + words + words);
      para.runs.push_back({"next", kBodyFont, "topic_" + std::to_string((i + 1) % 600)});
      t.body.push_back(para);
    }
    d.topics.push_back(t);
  }
  const std::vector<uint8_t> bytes = WriteHelpFile(d);
  const HelpFileView v = ReadHelpFile(bytes);
  ASSERT_EQ(v.topics.size(), 600u);
  // The |TOPIC size must exceed 100 topic blocks, so reading has to cross block boundaries.
  EXPECT_GT(v.files.at("|TOPIC"), 100u * kTopicBlockSize);
  // Dividing an offset by kTopicOffsetBlock gives its block number.
  EXPECT_GT(v.topics.back().offset / kTopicOffsetBlock, 100u);  // a topic far into the file
  for (int i = 0; i < 600; i += 7) {
    const std::string name = "topic_" + std::to_string(i);
    ASSERT_EQ(v.TopicOfContext(name), &v.topics[size_t(i)]) << name;
    ASSERT_EQ(v.TopicOfNumber(uint32_t(1000 + i)), &v.topics[size_t(i)]);
    // Each topic reads back as its heading plus its three body paragraphs.
    EXPECT_EQ(v.topics[size_t(i)].paragraphs.size(), 4u);
    // paragraphs[1] is the first body paragraph; its only jump is the "next" run.
    EXPECT_EQ(v.topics[size_t(i)].paragraphs[1].jumps[0], ContextHash("topic_" + std::to_string((i + 1) % 600)));
  }
  EXPECT_EQ(v.keywords.size(), 600u);
  EXPECT_EQ(v.titles.size(), 600u);
}

TEST(HelpFile, ContextHashIsTheHelpEnginesAndIgnoresLetterCase) {
  // Each character maps to a value and the hash multiplies by 43 per character: "a1" is 17 * 43 +
  // 1 = 732, and "_.0" is (13 * 43 + 12) * 43 + 10 = 24563. Lower-case "a" maps like "A".
  EXPECT_EQ(ContextHash("A"), 17);
  EXPECT_EQ(ContextHash("a1"), 17 * 43 + 1);
  EXPECT_EQ(ContextHash("_.0"), (13 * 43 + 12) * 43 + 10);
  EXPECT_EQ(ContextHash("Question_Window"), ContextHash("question_window"));
  EXPECT_TRUE(ValidContextName("question.window_2"));
  // Refused names are the empty one, one with a space, a dash, an ampersand, and a non-ASCII byte.
  for (const char* bad : {"", "two words", "dash-ed", "Q&A", "\xe9"}) EXPECT_FALSE(ValidContextName(bad)) << bad;
}

TEST(HelpFile, RefusesDocumentsItCannotWrite) {
  struct Case {
    const char* what;
    void (*spoil)(Document&);
    const char* message;
  };
  // Each case starts from a fresh SmallDocument and breaks one thing; message is a substring that
  // the FormatError text must contain. For example, "number twice" gives topics[2] the 16 that
  // topics[1] already has, and the context and keyword cases show names compared regardless of
  // case.
  const Case cases[] = {
      {"no topics", [](Document& d) { d.topics.clear(); }, "no topics"},
      {"no title", [](Document& d) { d.title.clear(); }, "title"},
      {"bad context", [](Document& d) { d.topics[1].context = "first window"; }, "context name"},
      {"same context in other case", [](Document& d) { d.topics[1].context = "CONTENTS"; }, "taken by \"contents\""},
      {"number twice", [](Document& d) { d.topics[2].numbers.push_back(16); }, "context number 16 is taken"},
      {"keyword twice", [](Document& d) { d.topics[2].keywords.push_back("FIRST WINDOW"); }, "keyword"},
      {"link to nothing", [](Document& d) { d.topics[0].body[0].runs[1].jump = "third"; }, "\"third\", which no topic has"},
      {"control character", [](Document& d) { d.topics[1].body[0].runs[0].text = "a\tb"; }, "control character"},
      {"empty paragraph", [](Document& d) { d.topics[1].body[0].runs.clear(); }, "empty paragraph"},
      {"paragraph too long", [](Document& d) { d.topics[1].body[0].runs[0].text.assign(4000, 'x'); }, "too long"},
      {"untitled topic", [](Document& d) { d.topics[2].title.clear(); }, "no title"},
  };
  for (const Case& c : cases) {
    Document d = SmallDocument();
    c.spoil(d);
    try {
      // Only FormatError is caught, so any other exception escapes and fails the whole test.
      WriteHelpFile(d);
      ADD_FAILURE() << c.what << ": written";
    } catch (const FormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

// Every cut of a file, and every byte of it changed, is refused with FormatError or read; never a
// crash (the sanitizer build runs this too).
TEST(HelpFile, ReaderRefusesDamagedFiles) {
  const std::vector<uint8_t> good = WriteHelpFile(SmallDocument());
  // File prefixes of length 0, 97, 194 and so on, never the whole file, must all throw.
  for (size_t n = 0; n < good.size(); n += 97) {
    std::vector<uint8_t> cut(good.begin(), good.begin() + long(n));
    EXPECT_THROW(ReadHelpFile(cut), FormatError) << n;
  }
  int refused = 0;
  for (size_t i = 0; i < good.size(); i += 13) {
    std::vector<uint8_t> bad = good;
    // XOR with 0x5A changes every 13th byte in turn; each copy may read or throw, but at least one
    // must be refused.
    bad[i] ^= 0x5A;
    try {
      ReadHelpFile(bad);
    } catch (const FormatError&) {
      ++refused;
    }
  }
  EXPECT_GT(refused, 0);
  std::vector<uint8_t> bad = good;
  // Changing byte 0 alone must be enough for the file to be refused.
  bad[0] = 'X';
  EXPECT_THROW(ReadHelpFile(bad), FormatError);
}

}  // namespace
}  // namespace hlp
