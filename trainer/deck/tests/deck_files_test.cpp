/*
 * Checks the deck file layer. It covers how LineReader splits raw text, how ClassifyLine and
 * LineCategory read one line, and how HistoryLine formats a pair's history that ReadPairHistory
 * parses back. Through the DeckTest fixture's file helpers, it also checks what LoadDeck and
 * CloseDeckFiles read and write. The DeckFiles tests place deck (.CWS) and data (.CWD) files in
 * the fixture's folder, load, optionally edit through CreateEditStore and StoreEditedPair, then
 * close and compare the bytes on disk. The deck state is global, so table-driven tests reset
 * cw::State() or call FreeDeck before each new load.
 */
#include <string>
#include <vector>

#include "deck/markup.h"
#include "trainer/deck_fixture.h"
#include "platform/profile_text.h"

namespace {

using cw::LineKind;

// CR LF and a lone CR each end a line, and a final line end yields no empty extra line. A line
// longer than max is cut and its rest dropped: "abcdef" with max 4 gives "abcd", and the next line
// is "xy", not "ef". "\r\r\n" is two empty lines, a CR and then a CR LF.
TEST(LineReader, LineEndsCtrlZAndLength) {
  struct Case { std::string text; size_t max; std::vector<std::string> lines; } cases[] = {
      {"a\r\nb\r\n", 1000, {"a", "b"}},
      {"a\rb", 1000, {"a", "b"}},
      {"a\nb\r\nc", 1000, {"a\nb", "c"}},          // a LF alone does not end a line
      {"a\r\n\r\nb", 1000, {"a", "", "b"}},
      {"a\r\nb\x1a\r\nc\r\n", 1000, {"a", "b"}},   // Ctrl+Z ends the file
      {"\x1a", 1000, {}},
      {"abcdef\r\nxy", 4, {"abcd", "xy"}},
      {"\r\r\n", 1000, {"", ""}},
  };
  for (const auto& c : cases) {
    cw::LineReader in(c.text, c.max);
    std::vector<std::string> got;
    while (!in.AtEnd()) got.push_back(in.Next());
    EXPECT_EQ(got, c.lines) << c.text;
  }
}

// The table fixes where an Option line ends and Text begins. By these cases, a line with "=" is an
// Option only when one word, blanks allowed around it, stands before the "="; several words or
// none make it Text. A Q or A must be followed by a nonzero digit to make a Question or Answer.
TEST(LineReader, ClassesAndCategories) {
  struct Case { const char* line; LineKind kind; } cases[] = {
      {";Q1=x", LineKind::Comment},      {"Q1=x", LineKind::Question},    {"q9", LineKind::Question},
      {"Q0=x", LineKind::Option},        {"QA=x", LineKind::Option},      {"Q=x", LineKind::Option},
      {"A1=x", LineKind::Answer},        {"a5", LineKind::Answer},        {"X1=x", LineKind::OtherNumbered},
      {"[Cardwise]", LineKind::Section}, {"", LineKind::Empty},           {"Hl", LineKind::Excluded},
      {"abcdC", LineKind::Excluded},     {"Center=1", LineKind::Option},  {"x", LineKind::Text},
      {"My Spanish words", LineKind::Text}, {" \t  ", LineKind::Empty},  {"\t", LineKind::Empty},
      {"=x", LineKind::Text},            {"  =5", LineKind::Text},        {"Size = 5", LineKind::Option},
      {"My words = Spanish", LineKind::Text}, {"Note: a=b", LineKind::Text}, {"Q&A1=20260314", LineKind::Option},
  };
  for (const auto& c : cases) EXPECT_EQ(cw::ClassifyLine(c.line), c.kind) << c.line;

  // The category runs from the tag to "%" or the end of the line and keeps at most 12 characters:
  // "averyveryverylongname" gives "averyveryver". A line with even a cut-off tag reports true with
  // an empty name.
  struct Cat { const char* line; bool has; const char* category; } cats[] = {
      {"Q1=<NAM>Birds%x", true, "Birds"},
      {"Q1=<NAM>a%b<HC1>c", true, "a%b"},            // a "%" before a later tag stays in the category
      {"Q1=<NAM>Birds", true, "Birds"},
      {"Q1=<NAM>Up<nam>low%x", true, "low"},         // the lower-case tag wins
      {"Q1=<NAM>averyveryverylongname%x", true, "averyveryver"},
      {"Q1=<N", true, ""},
      {"Q1=plain", false, ""},
  };
  for (const auto& c : cats) {
    std::string got;
    EXPECT_EQ(cw::LineCategory(c.line, got), c.has) << c.line;
    EXPECT_EQ(got, c.category) << c.line;
  }
}

// Drives ReadPairHistory without files. History arrays are indexed by pair number from 1, and
// slots beyond the given lines stay empty strings.
class History : public DeckTest {
 protected:
  // Prepares n pairs whose history lines are given, then reads them.
  void readLines(const std::vector<std::string>& lines) {
    cw::Deck().PairCount = int32_t(lines.size());
    cw::Deck().PairCapacity = cw::Deck().PairCount + cw::kSpareSlots;
    cw::Deck().HistoryLines = lines;
    cw::Deck().HistoryLines.resize(size_t(cw::Deck().PairCapacity));
    // A read-only deck makes the reader write nothing back, so only memory changes.
    cw::Deck().ReadOnlyDeck = 1;
    cw::ReadPairHistory();
  }
  std::vector<int32_t> fields(int32_t n) {
    size_t i = size_t(n);
    // The order matches the fields of a history line: last day, correct today, correct since
    // cleared, incorrect today, incorrect since cleared, long day count, learned state, list
    // state.
    return {cw::Deck().PairLastDay[i],           cw::Deck().CorrectToday[i],
            cw::Deck().CorrectSinceCleared[i],   cw::Deck().IncorrectToday[i],
            cw::Deck().IncorrectSinceCleared[i], cw::Deck().LongDayCount[i],
            cw::Deck().LearnedState[i],          cw::Deck().ListState[i]};
  }
};

TEST_F(History, LineFormatAndReadBack) {
  cw::Deck().LastDayUsed = cw::Deck().Today;
  readLines({"Z", "Z", "Z", "Z", "Z"});
  cw::Deck().PairLastDay[5] = 19960801;
  cw::Deck().CorrectToday[5] = 7;
  cw::Deck().CorrectSinceCleared[5] = 123;
  cw::Deck().LearnedState[5] = 1;
  cw::Deck().ListState[5] = 1;
  std::string line = cw::HistoryLine(5);
  // The fields after "=" have fixed widths 8, 2, 5, 2, 2, 1, 1, 1, which is 22 characters:
  // "19960801", " 7", "  123", " 0", " 0", "0", "1", "1".
  EXPECT_EQ(line, "Q&A5=19960801 7  123 0 0011");
  EXPECT_EQ(line.size() - line.find('=') - 1, 22u);

  readLines({"Z", "Z", "Z", "Z", line});
  EXPECT_EQ(fields(5), (std::vector<int32_t>{19960801, 7, 123, 0, 0, 0, 1, 1}));
  cw::Deck().LastDayUsed = 20260101;
  // LastDayUsed is now before today, so today's counters are cleared on reading: the " 0" of
  // correct today is read but zeroed, and the " 4" of incorrect today becomes 0.
  readLines({"Z", "Z", "Z", "Z", "Q&A5=19960801 7  123 4 0011"});
  EXPECT_EQ(fields(5), (std::vector<int32_t>{19960801, 0, 123, 0, 0, 0, 1, 1}));

  // Counters beyond their fields are written within them, so the line never shifts.
  cw::Deck().CorrectSinceCleared[5] = 123456;
  cw::Deck().CorrectToday[5] = 150;
  // Each counter too wide for its field is written as all nines: 150 becomes "99" and 123456
  // becomes "99999", keeping the line at 22 characters.
  EXPECT_EQ(cw::HistoryLine(5), "Q&A5=199608019999999 0 0011");
}

TEST_F(History, TableOfStoredLines) {
  cw::Deck().LastDayUsed = cw::Deck().Today;
  // Fields are read by column, not by splitting on blanks. A letter ends one number without
  // shifting the next field, and a minus sign reads as 0. A line without "=" gives the default
  // history with today, 20260315, as last day. "Q&A1=" with nothing after it reads every field,
  // the day included, as 0.
  struct Case { const char* name; const char* line; std::vector<int32_t> f; } cases[] = {
      {"missing", "Z", {20260315, 0, 0, 0, 0, 0, 0, 0}},
      {"full", "Q&A1=20260301 2   17 3 4121", {20260301, 2, 17, 3, 4, 1, 2, 1}},
      {"key number ignored", "Q&A99=20260301 2   17 3 4121", {20260301, 2, 17, 3, 4, 1, 2, 1}},
      {"short line", "Q&A1=2026030", {2026030, 0, 0, 0, 0, 0, 0, 0}},
      {"ends inside a field", "Q&A1=20260301 2   1", {20260301, 2, 1, 0, 0, 0, 0, 0}},
      {"blanks are zeros", "Q&A1=       1        1 1111", {1, 0, 0, 1, 1, 1, 1, 1}},
      {"letters end a number", "Q&A1=2026x301 2ab 17 3 4121", {2026, 2, 0, 3, 4, 1, 2, 1}},
      {"signs", "Q&A1=-0000001-1-0017-3-4---", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"no =", "Q&A1 20260301 2   17 3 4121", {20260315, 0, 0, 0, 0, 0, 0, 0}},
      {"states out of range", "Q&A1=20260301 0    0 0 0097", {20260301, 0, 0, 0, 0, 0, 0, 0}},
      {"nothing after =", "Q&A1=", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"empty line", "", {20260315, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    readLines({c.line});
    EXPECT_EQ(fields(1), c.f) << c.name;
  }
}

class DeckFiles : public DeckTest {};

TEST_F(DeckFiles, LoadsPairsCategoriesHistoryAndSettings) {
  fixture("BASIC.CWS");
  fixture("BASIC.CWD");
  load("BASIC.CWS");
  EXPECT_TRUE(platform::test::Boxes().empty()) << titles()[0];
  EXPECT_EQ(cw::Deck().LoadStatus, 1);
  ASSERT_EQ(cw::Deck().PairCount, 4);
  // Capacity is the pair count plus kSpareSlots: 4 pairs give 15, and the empty deck below gives
  // 11.
  EXPECT_EQ(cw::Deck().PairCapacity, 15);
  EXPECT_EQ(cw::Deck().PairTexts.size(), 15u);
  EXPECT_EQ(cw::Deck().ListState.size(), 15u);
  EXPECT_EQ(cw::Deck().EnabledPairs.size(), 15u);
  // PairTexts is indexed from 0 and joins each pair's question line and answer line with "$#$!".
  // PairCategory is indexed by pair number, and a pair without a category holds "0".
  EXPECT_EQ(cw::Deck().PairTexts[0], "Q1=<NAM>Birds%What flies?$#$!A1=A bird");
  EXPECT_EQ(cw::Deck().PairTexts[1], "q2=lower case question$#$!a2=lower case answer");
  EXPECT_EQ(cw::Deck().PairTexts[2], "Q3=Plain question three$#$!A3=Answer three");
  EXPECT_EQ(cw::Deck().PairTexts[3], "Q4=<nam>low<NAM>UP%Two category tags$#$!A4=<HC1>a comment%four");
  EXPECT_EQ(cw::Deck().PairCategory[1], "Birds");
  EXPECT_EQ(cw::Deck().PairCategory[2], "0");
  EXPECT_EQ(cw::Deck().PairCategory[4], "low");
  EXPECT_EQ(cw::Deck().LastDayUsed, 20260314);
  // Yesterday's day counters are cleared; pair 4 had no line and gets the default one.
  EXPECT_EQ(cw::Deck().CorrectSinceCleared[1], 12);
  EXPECT_EQ(cw::Deck().CorrectToday[1], 0);
  EXPECT_EQ(cw::Deck().IncorrectToday[1], 0);
  EXPECT_EQ(cw::Deck().IncorrectSinceCleared[1], 2);
  EXPECT_EQ(cw::Deck().ListState[1], 1);
  EXPECT_EQ(cw::Deck().LearnedState[2], 2);
  EXPECT_EQ(cw::Deck().LongDayCount[2], 1);
  EXPECT_EQ(cw::Deck().PairLastDay[4], 20260315);
  std::vector<std::string> data = lines(read("BASIC.CWD"));
  // The default line appended at the load has no blanks, unlike HistoryLine's padded form; the
  // close later rewrites it in that form.
  EXPECT_EQ(data.back(), "Q&A4=2026031500000000000000");

  EXPECT_EQ(cw::Settings().DeckName, "Basic");
  EXPECT_EQ(cw::Settings().HighRange, 4);
  EXPECT_EQ(cw::Settings().QFontName, "Times New Roman");
  EXPECT_EQ(cw::Settings().QFontStyle, cw::fsItalic | cw::fsUnderline);
  EXPECT_EQ(cw::Settings().QFontColor, 255);
  EXPECT_EQ(cw::Settings().AFontName, "Arial");  // missing key: Arial, 12, bold, colour 0
  EXPECT_EQ(cw::Settings().AFontStyle, cw::fsBold);
  EXPECT_EQ(cw::Settings().MWCurBkGndColor, 0xFF00);
  EXPECT_EQ(cw::Deck().MainWindowColor, 0xFF00);
  EXPECT_EQ(cw::Settings().QCurBkGndColor, cw::DeckSettings().QCurBkGndColor);  // missing colour key: built-in

  // Backups of both files as they are after the load.
  EXPECT_EQ(read("BASIC.~WS"), read("BASIC.CWS"));
  EXPECT_EQ(read("BASIC.~WD"), read("BASIC.CWD"));

  // Every side parses.
  for (int32_t n = 1; n <= cw::Deck().PairCount; ++n) {
    cw::Deck().CurrentPair = n;
    EXPECT_TRUE(cw::ParsePairSide("Q", n));
    EXPECT_TRUE(cw::ParsePairSide("A", n));
  }
}

// The reference file gets every Deck-file setting and today's LastDayUsed through the profile
// writer, then the null call that flushes it. The close must match it byte for byte, followed by
// one HistoryLine per pair.
TEST_F(DeckFiles, CloseWritesSettingsDayAndHistoryAsTheProfileFunctionsWould) {
  fixture("BASIC.CWS");
  fixture("BASIC.CWD");
  load("BASIC.CWS");
  cw::Deck().CorrectToday[3] = 5;
  std::string deckBefore = read("BASIC.CWS");
  cw::CloseDeckFiles();
  std::string got = read("BASIC.CWD");

  // The same file written key by key through the profile functions, then appended to.
  write("REF.CWD", "");
  std::string ref = path("REF.CWD");
  for (const cw::SettingRow& row : cw::SettingsTable())
    if (row.file == cw::SettingFile::Deck)
      platform::WriteProfileValue("CARDWISE", row.key, cw::WrittenValue(row, cw::Settings()).c_str(), ref.c_str());
  platform::WriteProfileValue("CARDWISE", "LastDayUsed", "20260315", ref.c_str());
  platform::WriteProfileValue(nullptr, nullptr, nullptr, ref.c_str());
  std::string expected = read("REF.CWD");
  for (int32_t n = 1; n <= 4; ++n) expected += cw::HistoryLine(n) + "\r\n";
  EXPECT_EQ(got, expected);
  std::vector<std::string> l = lines(got);
  ASSERT_EQ(l.size(), lines(read("REF.CWD")).size() + 4u);  // the settings, LastDayUsed, four history lines
  EXPECT_EQ(l[l.size() - 5], "LastDayUsed=20260315");
  // Pair 3 keeps its stored fields, and only correct today shows the 5 set after the load.
  EXPECT_EQ(l[l.size() - 2], "Q&A3=20260314 5  123 0 0011");
  EXPECT_EQ(platform::ProfileString("CARDWISE", "UseStartDIR", "", cw::Deck().ProgramIniPath), "0");
  EXPECT_EQ(read("BASIC.CWS"), deckBefore);  // no editor use: the deck text is untouched
}

// WriteSetUp followed by SaveDeckData rebuilds the close's data file from an empty one.
TEST_F(DeckFiles, SaveDeckDataAfterWriteSetUpGivesTheSameFileAsTheClose) {
  fixture("BASIC.CWS");
  fixture("BASIC.CWD");
  load("BASIC.CWS");
  cw::CloseDeckFiles();
  std::string once = read("BASIC.CWD");
  write("BASIC.CWD", "");
  cw::WriteSetUp();
  cw::SaveDeckData();
  EXPECT_EQ(read("BASIC.CWD"), once);
}

TEST_F(DeckFiles, EditedDeckKeepsEveryLineButTheEditedPairs) {
  fixture("BASIC.CWS");
  fixture("BASIC.CWD");
  const std::string before = read("BASIC.CWS");
  load("BASIC.CWS");
  cw::CreateEditStore();
  cw::StoreEditedPair(2, "Q2=edited question$#$!A2=edited answer");
  cw::CloseDeckFiles();
  // The comment lines, the empty line and the lines the loader skips stay where they were.
  std::string expected = before;
  // 22 and 20 are the lengths of the two original lines, "q2=lower case question" and "a2=lower
  // case answer", so only those bytes change.
  expected.replace(expected.find("q2=lower case question"), 22, "Q2=edited question");
  expected.replace(expected.find("a2=lower case answer"), 20, "A2=edited answer");
  EXPECT_EQ(read("BASIC.CWS"), expected);
}

// The close's deck text file when the pairs in memory change: each case a deck, what changes, and
// the file expected (every byte not named stays).
TEST_F(DeckFiles, MergedDeckTextReplacesLinesWhereTheyStandAndAddsAfterTheLastPair) {
  struct Case {
    const char* name;
    std::string deck;
    std::vector<std::pair<int32_t, std::string>> stored;  // pair number, stored text (beyond the deck: added)
    std::string expected;
  } cases[] = {
      {"comments and empty lines", "; c\r\n\r\nQ1=a\r\n; mid\r\n\r\nA1=b\r\n; end\r\n",
       {{1, "Q1=x$#$!A1=y"}}, "; c\r\n\r\nQ1=x\r\n; mid\r\n\r\nA1=y\r\n; end\r\n"},
      {"added pairs go after the last pair's answer line", "Q1=a\r\nA1=b\r\n; end\r\n",
       {{2, "Q2=n$#$!A2=m"}, {3, "Q3=o$#$!A3=p"}}, "Q1=a\r\nA1=b\r\nQ2=n\r\nA2=m\r\nQ3=o\r\nA3=p\r\n; end\r\n"},
      {"line ends as they were: CR alone, none at the end", "Q1=a\rA1=b", {{1, "Q1=x$#$!A1=y"}, {2, "Q2=n$#$!A2=m"}},
       "Q1=x\rA1=y\r\nQ2=n\r\nA2=m"},
      {"a Ctrl+Z and what follows it stay", "Q1=a\r\nA1=b\x1a\r\nQ7=after the end\r\n",
       {{2, "Q2=n$#$!A2=m"}}, "Q1=a\r\nA1=b\r\nQ2=n\r\nA2=m\x1a\r\nQ7=after the end\r\n"},
      {"orphan question and answer lines stay", "Q1=a\r\nQ2=orphan\r\nA2=b\r\nA5=orphan\r\nQ3=c\r\nA3=d\r\n",
       {{1, "Q1=x$#$!A1=y"}}, "Q1=x\r\nQ2=orphan\r\nA1=y\r\nA5=orphan\r\nQ3=c\r\nA3=d\r\n"},
      {"a question without answer gets it where the loader looked last",
       "Q1=a\r\nA1=b\r\nQ2=c\r\n; no answer\r\n", {{2, "Q2=x$#$!A2=y"}},
       "Q1=a\r\nA1=b\r\nQ2=x\r\n; no answer\r\nA2=y\r\n"},
      {"... also when only a pair is added after it", "Q1=a\r\nA1=b\r\nQ2=c", {{3, "Q3=n$#$!A3=m"}},
       "Q1=a\r\nA1=b\r\nQ2=c\r\nA2=\r\nQ3=n\r\nA3=m"},
      {"a byte-order mark stays", "\xEF\xBB\xBFQ1=a\r\nA1=b\r\n", {{1, "Q1=x$#$!A1=y"}},
       "\xEF\xBB\xBFQ1=x\r\nA1=y\r\n"},
      {"a pair stored as loaded changes nothing", "q1=a\r\n; c\r\na1=b", {{1, "q1=a$#$!a1=b"}}, "q1=a\r\n; c\r\na1=b"},
  };
  for (const Case& c : cases) {
    cw::State() = cw::TrainerState();
    cw::Deck().Today = 20260315;
    cw::Deck().ProgramIniPath = path("CARDWISE.INI");
    writeDeck("M.CWS", c.deck);
    load("M.CWS");
    ASSERT_EQ(cw::Deck().LoadStatus, 1) << c.name;
    cw::CreateEditStore();
    for (const auto& [n, text] : c.stored) {
      // A pair number beyond the deck needs a slot first; AddNewPair makes one before the text is
      // stored.
      if (n > cw::Deck().PairCount) cw::AddNewPair();
      cw::StoreEditedPair(n, text);
    }
    EXPECT_EQ(cw::MergedDeckText(), c.expected) << c.name;
    std::vector<std::string> pairs;
    // The texts are captured before the close so the reload can be compared side by side through
    // SideText.
    for (int32_t n = 1; n <= cw::Deck().PairCount; ++n) pairs.push_back(cw::PairText(n));
    cw::CloseDeckFiles();
    EXPECT_EQ(read("M.CWS"), c.expected) << c.name;
    // Read again, the deck gives back the pairs as they were in memory.
    cw::FreeDeck();
    load("M.CWS");
    ASSERT_EQ(cw::Deck().PairCount, int32_t(pairs.size())) << c.name;
    for (int32_t n = 1; n <= cw::Deck().PairCount; ++n) {
      for (bool question : {true, false})
        EXPECT_EQ(cw::SideText(cw::PairText(n), question, n), cw::SideText(pairs[size_t(n) - 1], question, n))
            << c.name << ", pair " << n;
    }
    cw::FreeDeck();
  }
}

TEST_F(DeckFiles, PairsStoredAsLoadedWriteNothingAtAll) {
  fixture("BASIC.CWS");
  fixture("BASIC.CWD");
  const std::string before = read("BASIC.CWS");
  load("BASIC.CWS");
  cw::CreateEditStore();
  for (int32_t n = 1; n <= cw::Deck().PairCount; ++n) cw::StoreEditedPair(n, cw::PairText(n));
  // The deck text file is not even opened: a read-only one is no error.
  ASSERT_TRUE(platform::SetReadOnly(path("BASIC.CWS"), true));
  EXPECT_NO_THROW(cw::CloseDeckFiles());
  EXPECT_EQ(read("BASIC.CWS"), before);
  platform::SetReadOnly(path("BASIC.CWS"), false);
}

TEST_F(DeckFiles, ByteOrderMarkIsSkipped) {
  writeDeck("BOM.CWS", "\xEF\xBB\xBFQ1=first\r\nA1=one\r\nQ2=second\r\nA2=two\r\n");
  load("BOM.CWS");
  EXPECT_EQ(cw::Deck().LoadStatus, 1);
  ASSERT_EQ(cw::Deck().PairCount, 2);
  EXPECT_EQ(cw::Deck().PairTexts[0], "Q1=first$#$!A1=one");
  // Only at the very start: further on it is text.
  cw::FreeDeck();
  // The string is split so that 'f', a hex digit, is not taken into the "\xBF" escape. The mark
  // before Q2 stops that line from being a question line, so only one pair loads.
  write("BOM.CWS", "Q1=\xEF\xBB\xBF" "first\r\nA1=one\r\n\xEF\xBB\xBFQ2=second\r\nA2=two\r\n");
  load("BOM.CWS");
  EXPECT_EQ(cw::Deck().PairCount, 1);
  EXPECT_EQ(cw::Deck().PairTexts[0], "Q1=\xEF\xBB\xBF" "first$#$!A1=one");
}

TEST_F(DeckFiles, FailedCloseLeavesThePreviousFiles) {
  fixture("BASIC.CWS");
  fixture("BASIC.CWD");
  load("BASIC.CWS");
  std::string data = read("BASIC.CWD");
  ASSERT_TRUE(platform::SetReadOnly(path("BASIC.CWD"), true));
  // A read-only data file makes the close and SaveDeckData throw DeckIoError, and the file keeps
  // its previous bytes.
  EXPECT_THROW(cw::CloseDeckFiles(), cw::DeckIoError);
  EXPECT_EQ(read("BASIC.CWD"), data);
  EXPECT_THROW(cw::SaveDeckData(), cw::DeckIoError);
  EXPECT_EQ(read("BASIC.CWD"), data);
  ASSERT_TRUE(platform::SetReadOnly(path("BASIC.CWD"), false));

  // The deck text file too: a read-only one stays as it was.
  cw::CreateEditStore();
  cw::StoreEditedPair(1, "Q1=changed$#$!A1=A bird");
  std::string deck = read("BASIC.CWS");
  ASSERT_TRUE(platform::SetReadOnly(path("BASIC.CWS"), true));
  try {
    cw::CloseDeckFiles();
    ADD_FAILURE() << "no error";
  } catch (const cw::DeckIoError& e) {
    // The error names the file that failed, here the deck text file, and ShowIoError shows exactly
    // one box with OK and the hand icon.
    EXPECT_EQ(e.path(), path("BASIC.CWS"));
    cw::ShowIoError(e);
  }
  EXPECT_EQ(read("BASIC.CWS"), deck);
  ASSERT_EQ(platform::test::Boxes().size(), 1u);
  EXPECT_EQ(platform::test::Boxes()[0].style, unsigned(platform::MB_OK_ | platform::MB_ICONHAND_));
  platform::SetReadOnly(path("BASIC.CWS"), false);
}

TEST_F(DeckFiles, QuestionWithoutAnswerLeavesNoEmptySlot) {
  fixture("MISSING_ANSWER.CWS");
  load("MISSING_ANSWER.CWS");
  ASSERT_EQ(cw::Deck().PairCount, 4);
  // A question line without its own answer takes the next answer line, here A2. The last question
  // gets an empty answer, and each side still parses.
  EXPECT_EQ(cw::Deck().PairTexts[0], "Q1=first question$#$!A2=second answer");
  EXPECT_EQ(cw::Deck().PairTexts[1], "Q3=third question$#$!A3=third answer");
  EXPECT_EQ(cw::Deck().PairTexts[2], "Q4=last question without answer$#$!");
  EXPECT_EQ(cw::Deck().PairTexts[3], "Q4=$#$!A4=");
  for (int32_t n = 1; n <= cw::Deck().PairCount; ++n) {
    cw::Deck().CurrentPair = n;
    EXPECT_TRUE(cw::ParsePairSide("Q", n)) << n;
    EXPECT_TRUE(cw::ParsePairSide("A", n)) << n;
  }
  // PairTexts[2] is pair 3, whose answer is empty, so the parsed answer side shows no text.
  cw::ParsePairSide("A", 3);
  EXPECT_EQ(cw::Side().DisplayRecord.Text, "");
}

// Without a data file, the load writes every Deck-file setting from memory, today's LastDayUsed
// and one default history line per pair. It also writes UseLastOpenDIR=1 to the program's ini
// file.
TEST_F(DeckFiles, DataFileWithoutSettingsGetsThemFromMemory) {
  fixture("MISSING_ANSWER.CWS");
  load("MISSING_ANSWER.CWS");
  EXPECT_EQ(cw::Deck().LoadStatus, 1);
  platform::ProfileText doc(read("MISSING_ANSWER.CWD"));
  for (const cw::SettingRow& row : cw::SettingsTable()) {
    if (row.file == cw::SettingFile::Deck) {
      EXPECT_NE(doc.GetString("CARDWISE", row.key, "<none>", 300), "<none>") << row.key;
    }
  }
  EXPECT_EQ(doc.GetString("CARDWISE", "LastDayUsed", "", 20), "20260315");
  EXPECT_EQ(platform::ProfileString("CARDWISE", "UseLastOpenDIR", "", cw::Deck().ProgramIniPath), "1");
  // One default history line per pair, appended on the first load.
  std::string text = read("MISSING_ANSWER.CWD");
  for (int32_t n = 1; n <= 4; ++n)
    EXPECT_NE(text.find("Q&A" + std::to_string(n) + "=2026031500000000000000\r\n"), std::string::npos) << n;
}

TEST_F(DeckFiles, OldFormatDeckMovesItsOptionLines) {
  fixture("OLDFORMAT.CWS");
  // Set before the load, QLeft 12 is what the migration writes, and it stays in force over the
  // deck's own QLeft=999.
  cw::Settings().QLeft = 12;
  load("OLDFORMAT.CWS");
  ASSERT_EQ(titles(), std::vector<std::string>{"CWD File Creation"});
  EXPECT_EQ(platform::test::Boxes()[0].style, unsigned(platform::MB_OK_ | platform::MB_ICONASTERISK_));
  EXPECT_EQ(platform::test::Boxes()[0].text,
            "The Operating Settings For " + path("OLDFORMAT.CWS") +
                " Will Be Moved To A Corresponding New .CWD File. - You Will Need To Re-select Your Font Settings - "
                "All Other Data Will Transfer Automatically. Please See What's New In The On-line Help For More "
                "Information.");
  std::vector<std::string> l = lines(read("OLDFORMAT.CWD"));
  // The migration lines (normalised by the later profile write), then the option lines.
  std::vector<std::string> expected = {
      "[Cardwise]",   "RangeName=",        "QLeft=12",          "QTop=52",         "QWidth=610",
      "QHeight=376",  "ALeft=30",          "ATop=52",           "AWidth=610",      "AHeight=376",
      "QFontName=Arial", "QFontSize=12",   "QFontStyle=fsBold", "QFontColor=0",    "AFontName=Arial",
      "AFontSize=12", "AFontStyle=fsBold", "AFontColor=0",      "Center=1",        "NoPriority=1",
      "HighRange=2",  "QLeft=999"};
  ASSERT_GE(l.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + long(expected.size())), expected);
  EXPECT_EQ(cw::Settings().QLeft, 12);  // the first key of a name wins
  EXPECT_EQ(cw::Settings().Center, 1);
  EXPECT_EQ(cw::Settings().HighRange, 2);
  EXPECT_EQ(cw::Deck().LoadStatus, 1);
}

// Only "name=value" lines are option lines: a title line or a line of blanks or tabs at the top of
// a deck moves nothing and shows no box; a deck with both moves only its option line.
TEST_F(DeckFiles, OnlyNameValueLinesAreOptionLines) {
  struct Case {
    const char* name;
    std::string deck;
    std::vector<std::string> moved;  // the option lines after the migration lines; none: no box
  } cases[] = {
      {"a title line", "My Spanish words\r\nQ1=uno\r\nA1=one\r\n", {}},
      {"a line of blanks", "   \r\nQ1=uno\r\nA1=one\r\n", {}},
      {"a line of tabs and blanks", "\t \t\r\nQ1=uno\r\nA1=one\r\n", {}},
      {"a title and an option line", "My Spanish words\r\nOwnKey=1\r\nQ1=uno\r\nA1=one\r\n", {"OwnKey=1"}},
  };
  for (const Case& c : cases) {
    platform::test::ClearBoxes();
    write("TITLE.CWS", c.deck);
    load("TITLE.CWS");
    EXPECT_EQ(cw::Deck().PairCount, 1) << c.name;
    const std::string data = read("TITLE.CWD");
    if (c.moved.empty()) {
      for (const std::string& t : titles()) EXPECT_NE(t, "CWD File Creation") << c.name;
      EXPECT_EQ(data.find("[Cardwise]\r\nRangeName="), std::string::npos) << c.name << ": " << data;
    } else {
      EXPECT_EQ(titles().front(), "CWD File Creation") << c.name;
      const std::vector<std::string> l = lines(data);
      ASSERT_GE(l.size(), 18 + c.moved.size()) << c.name;
      EXPECT_EQ(std::vector<std::string>(l.begin() + 18, l.begin() + 18 + long(c.moved.size())), c.moved) << c.name;
      EXPECT_EQ(data.find("My Spanish"), std::string::npos) << c.name;
    }
    cw::FreeDeck();
    platform::RemoveFile(path("TITLE.CWD"));
  }
}

// A read-only deck writes nothing: no data file, no backups, no migration box and no program ini
// file. History defaults are still set in memory, so pair 1's last day is today.
TEST_F(DeckFiles, ReadOnlyDeckWritesNothing) {
  fixture("OLDFORMAT.CWS");
  cw::Deck().ReadOnlyDeck = 1;
  load("OLDFORMAT.CWS");
  for (const std::string& t : titles()) EXPECT_NE(t, "CWD File Creation");
  EXPECT_FALSE(exists("OLDFORMAT.CWD"));
  EXPECT_FALSE(exists("OLDFORMAT.~WS"));
  EXPECT_EQ(cw::Deck().PairCount, 2);
  EXPECT_EQ(cw::Deck().PairLastDay[1], cw::Deck().Today);
  cw::CloseDeckFiles();
  EXPECT_FALSE(exists("OLDFORMAT.CWD"));
  EXPECT_FALSE(platform::FileExists(cw::Deck().ProgramIniPath));

  fixture("BASIC.CWS");
  fixture("BASIC.CWD");
  std::string data = read("BASIC.CWD");
  load("BASIC.CWS");
  EXPECT_EQ(cw::Deck().LoadStatus, 1);
  // An existing data file also stays byte for byte, with no backup made.
  EXPECT_EQ(read("BASIC.CWD"), data);
  EXPECT_FALSE(exists("BASIC.~WD"));
}

TEST_F(DeckFiles, SecondLoadReplacesTheBackups) {
  fixture("BASIC.CWS");
  fixture("BASIC.CWD");
  load("BASIC.CWS");
  cw::CloseDeckFiles();
  cw::FreeDeck();
  write("BASIC.CWS", read("BASIC.CWS") + "Q5=five\r\nA5=cinq\r\n");
  load("BASIC.CWS");
  EXPECT_EQ(read("BASIC.~WS"), read("BASIC.CWS"));
  EXPECT_EQ(read("BASIC.~WD"), read("BASIC.CWD"));
  // Exactly two backup files remain, so the second load replaced them instead of adding more.
  EXPECT_EQ(platform::FindFiles(path("BASIC.~W*")).size(), 2u);
}

// History lines are assigned by position from the first "Q&A" line on, whatever their keys. Q&A7
// goes to pair 1 and the "more=" line to pair 3. Q&A5 goes beyond the four pairs and is dropped at
// the close.
TEST_F(DeckFiles, HistoryLinesPairByOrderFromTheFirstOne) {
  fixture("BASIC.CWS");
  write("BASIC.CWD",
        "[CARDWISE]\r\nNoPriority=1\r\nHighRange=4\r\nLastDayUsed=20260315\r\nQ&A7=20260301 1    1 0 0001\r\n"
        "Q&A2=20260302 2    2 0 0002\r\nmore=20260303 3    3 0 0003\r\nQ&A4=20260304 4    4 0 0003\r\n"
        "Q&A5=20260305 5    5 0 0003\r\n");
  load("BASIC.CWS");
  EXPECT_EQ(cw::Deck().PairLastDay[1], 20260301);
  EXPECT_EQ(cw::Deck().PairLastDay[2], 20260302);
  EXPECT_EQ(cw::Deck().PairLastDay[3], 20260303);  // any line after the first history line is the next one
  EXPECT_EQ(cw::Deck().CorrectToday[3], 3);
  EXPECT_EQ(cw::Deck().PairLastDay[4], 20260304);
  cw::CloseDeckFiles();  // the extra line disappears
  std::string text = read("BASIC.CWD");
  EXPECT_EQ(text.find("Q&A5="), std::string::npos);
  EXPECT_NE(text.find("Q&A4=20260304 4    4 0 0003\r\n"), std::string::npos);
}

TEST_F(DeckFiles, BlankLineAmongTheHistoryLinesReadsAsTheDefaultAndAppendsNothing) {
  fixture("BASIC.CWS");
  const std::string data =
      "[CARDWISE]\r\nNoPriority=1\r\nHighRange=4\r\nLastDayUsed=20260315\r\nQ&A1=20260301 1    1 0 0001\r\n"
      "\r\nQ&A3=20260303 3    3 0 0003\r\nQ&A4=20260304 4    4 0 0003\r\n";
  write("BASIC.CWD", data);
  load("BASIC.CWS");
  ASSERT_EQ(cw::Deck().LoadStatus, 1);
  EXPECT_EQ(cw::Deck().PairLastDay[1], 20260301);
  // The blank line is pair 2's: the default history, today and nothing counted.
  EXPECT_EQ(cw::Deck().PairLastDay[2], 20260315);
  EXPECT_EQ(cw::Deck().CorrectSinceCleared[2], 0);
  EXPECT_EQ(cw::Deck().ListState[2], 0);
  EXPECT_EQ(cw::Deck().PairLastDay[3], 20260303);
  EXPECT_EQ(cw::Deck().PairLastDay[4], 20260304);
  EXPECT_EQ(read("BASIC.CWD"), data) << "nothing is appended at the load";
  // The close writes one proper line per pair.
  cw::CloseDeckFiles();
  const std::string text = read("BASIC.CWD");
  EXPECT_NE(text.find("Q&A1=20260301 1    1 0 0001\r\nQ&A2=20260315 0    0 0 0000\r\nQ&A3="), std::string::npos)
      << text;
  EXPECT_EQ(text.find("\r\n\r\n"), std::string::npos) << text;
}

TEST_F(DeckFiles, EmptyDeckHasStorageAndStatusThree) {
  write("EMPTY.CWS", "[Cardwise]\r\n; nothing\r\n\r\n");
  load("EMPTY.CWS");
  EXPECT_EQ(cw::Deck().PairCount, 0);
  EXPECT_EQ(cw::Deck().LoadStatus, 3);
  // No pairs still gets kSpareSlots slots, 11. LoadStatus 3 marks the empty deck, and no backup is
  // made.
  EXPECT_EQ(cw::Deck().PairTexts.size(), 11u);
  EXPECT_EQ(cw::Deck().AskedMarks.size(), 11u);
  EXPECT_TRUE(platform::test::Boxes().empty());
  EXPECT_FALSE(exists("EMPTY.~WS"));
}

TEST_F(DeckFiles, PairLimitAndLineLength) {
  std::string deck = "[Cardwise]\r\n";
  // Exactly 5000 pairs load silently. Two more pairs bring the oversize box and are cut, keeping
  // pair 5000 as the last.
  for (int n = 1; n <= 5000; ++n) deck += "Q" + std::to_string(n) + "=q\r\nA" + std::to_string(n) + "=a\r\n";
  write("BIG.CWS", deck);
  write("BIG.CWD", "[CARDWISE]\r\nNoPriority=1\r\nHighRange=5000\r\n");
  load("BIG.CWS");
  EXPECT_TRUE(platform::test::Boxes().empty());
  EXPECT_EQ(cw::Deck().PairCount, 5000);
  cw::FreeDeck();
  write("BIG.CWS", deck + "Q5001=q\r\nA5001=a\r\nQ5002=q\r\n");
  load("BIG.CWS");
  ASSERT_EQ(titles(), std::vector<std::string>{"Oversize .CWS File"});
  EXPECT_EQ(platform::test::Boxes()[0].text.substr(0, 62),
            "For Performance Considerations, Cardwise Limits The Deck Size ");
  EXPECT_EQ(cw::Deck().PairCount, 5000);
  EXPECT_EQ(cw::Deck().PairTexts[4999], "Q5000=q$#$!A5000=a");

  cw::FreeDeck();
  platform::test::ClearBoxes();
  // q1000 is 3 + 997 = 1000 characters and is kept whole; q1001 is 1001 and is cut to 1000.
  std::string q1000 = "Q1=" + std::string(997, 'x'), q1001 = "Q2=" + std::string(998, 'y');
  write("LONG.CWS", q1000 + "\r\nA1=a\r\n" + q1001 + "\r\nA2=b\r\n");
  load("LONG.CWS");
  EXPECT_EQ(cw::Deck().PairTexts[0], q1000 + "$#$!A1=a");
  EXPECT_EQ(cw::Deck().PairTexts[1], q1001.substr(0, 1000) + "$#$!A2=b");
}

TEST_F(DeckFiles, LastDayUsedIsReadAndKeptInRange) {
  fixture("BASIC.CWS");
  // Leading blanks and trailing letters still give the day but cause a rewrite. A day after today,
  // one before 19960801, an empty value or a missing key give 19960801, and the file then holds
  // today, 20260315. Every day here is before today, so correct today is cleared in each case.
  struct Case { const char* value; int32_t day; bool rewritten; } cases[] = {
      {"20260310", 20260310, false}, {"  20260310xyz", 20260310, true}, {"20990101", 19960801, true},
      {"1995", 19960801, true},      {"", 19960801, true},              {nullptr, 19960801, true},
  };
  for (const auto& c : cases) {
    std::string text = "[CARDWISE]\r\nNoPriority=1\r\nHighRange=4\r\n";
    if (c.value) text += std::string("LastDayUsed=") + c.value + "\r\n";
    write("BASIC.CWD", text + "Q&A1=20260310 1    1 1 1001\r\n");
    load("BASIC.CWS");
    EXPECT_EQ(cw::Deck().LastDayUsed, c.day) << (c.value ? c.value : "missing");
    EXPECT_EQ(cw::Deck().CorrectToday[1], c.day < cw::Deck().Today ? 0 : 1);
    platform::ProfileText doc(read("BASIC.CWD"));
    EXPECT_EQ(doc.GetString("CARDWISE", "LastDayUsed", "", 20), c.rewritten ? "20260315" : c.value);
    cw::FreeDeck();
  }
}

TEST_F(DeckFiles, MissingDeckFileIsAnInputOutputError) {
  name("NONE.CWS");
  // A deck file that does not exist throws DeckIoError instead of loading an empty deck.
  EXPECT_THROW(cw::LoadDeck(), cw::DeckIoError);
}

}  // namespace
