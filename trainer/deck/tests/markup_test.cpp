/*
 * Tests the pair markup parser. ParsePairSide and ParseSide take the question or answer side of a
 * stored pair text, read its tags into the side record and report errors in message boxes.
 * SideText finds a side's text after its label, and ExpandCarets turns runs of carets into line
 * breaks. storePair resets the deck to hold one pair, so every case starts from a known state. The
 * table test checks the result, text, flags and box title of each case.
 */
#include <gtest/gtest.h>

#include <string>

#include "deck/markup.h"
#include "deck/trainer_state.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace {

// Puts one pair text into slot n and makes n the current pair.
void storePair(int32_t n, const std::string& text) {
  // The deck is reset and sized to n pairs plus the spare slots. Every slot is empty except slot
  // n, so a parse of any other pair number reads an empty text. The box record is cleared so that
  // only this case's boxes are seen.
  cw::Deck() = cw::DeckState();
  cw::Deck().PairCount = n;
  cw::Deck().PairCapacity = n + cw::kSpareSlots;
  cw::Deck().PairTexts.assign(size_t(cw::Deck().PairCapacity), "");
  cw::Deck().PairTexts[size_t(n) - 1] = text;
  cw::Deck().CurrentPair = n;
  platform::test::ClearBoxes();
}

// One table row. The pair text is built as Q<pair>=question, the separator, then A<pair>=answer.
struct SideCase {
  const char* name;
  int32_t pair;
  const char* question;   // the question line after its label
  const char* answer;     // the answer line after its label (nullptr: no answer line)
  bool answerSide;        // parse the question side first, then the answer side
  bool ok;
  const char* text;
  // The NoText and NoPicture flags expected on the side after the parse.
  int noText, noPicture;
  const char* box;        // title of the expected box, "" for none
};

// The rows show the parser's rules. fly.avi conflicts with a picture while fly.Avi does not. A
// fourth hint or a seventh choice fails. A < after a tag, even in the text after %, starts another
// tag. A trailing % with no text gives NoText 0, and <B> counts as a picture tag. A text with no
// tags keeps its % and < as written.
const SideCase kCases[] = {
    {"plain question", 3, "What is two and two?", "Four", false, true, "What is two and two?", 0, 1, ""},
    {"three choices then text", 1, "<MC1>3<MC2>4<MC3>5%How much?", "x", false, true, "How much?", 0, 1, ""},
    {"answer key by number", 1, "<MC1>3<MC2>4<MC3>5%How much?", "<FIB>2%Four", true, true, "Four", 0, 1, ""},
    {"answer number above the choices", 1, "<MC1>3%How much?", "<FIB>2%Four", true, false, "Four", 0, 1,
     "Invalid Multiple Choice Answer Number"},
    {"answer key from the third character", 1, "<MC1>3<MC2>4<MC3>5%q", "<FIB>= 2", true, true, "", 0, 1, ""},
    {"answer key all", 1, "<MC1>3%q", "<FIB>a", true, true, "", 0, 1, ""},
    {"picture only", 2, "<BMP>bird.bmp", "a", false, true, "", 1, 0, ""},
    {"picture then percent", 2, "<BMP>bird.bmp%", "a", false, true, "", 0, 0, ""},
    {"picture and avi", 2, "<BMP>bird.bmp<WAV>fly.avi%text", "a", false, false, "text", 0, 0, ".BMP/.AVI Conflict"},
    {"picture and Avi", 2, "<BMP>bird.bmp<WAV>fly.Avi%text", "a", false, true, "text", 0, 0, ""},
    {"fourth hint", 2, "<HC1>a<HC2>b<HC3>c<HC1>d%x", "a", false, false, "x", 0, 1, "Too Many Hints Or Comments"},
    {"seventh choice", 2, "<MC1>1<MC2>2<MC3>3<MC4>4<MC5>5<MC6>6<MC7>7%x", "a", false, false, "x", 0, 1,
     "Too Many Multiple Choice Or Fill-In Answers"},
    {"undefined tag", 2, "<XYZ>x", "a", false, false, "", 1, 1, "Unidentified Tag Encountered"},
    {"a < in the text after a tag", 2, "<MC1>x%a < b", "a", false, false, "", 0, 1, "Unidentified Tag Encountered"},
    {"a < ends the content even after %", 2, "<NAM>cat%text<B>p.bmp", "a", false, true, "", 1, 0, ""},
    {"empty picture tag", 2, "<B>", "a", false, true, "", 1, 0, ""},
    {"a lone <", 2, "<", "a", false, false, "", 1, 1, "Unidentified Tag Encountered"},
    {"missing answer line", 2, "question", nullptr, true, true, "", 0, 1, ""},
    {"answer side tags", 2, "q", "<HC1>note<MC1>yes<MC2>sure%fine", true, true, "fine", 0, 1, ""},
    {"text without tags keeps % and <", 2, "50% < 60%", "a", false, true, "50% < 60%", 0, 1, ""},
};

// When answerSide is set, the question must parse first, because the answer parse goes on from the
// question's choices. The checks then look only at the last parse. Every error box is an OK box
// with the hand icon.
TEST(ParsePairSide, TableOfSides) {
  for (const SideCase& c : kCases) {
    std::string n = std::to_string(c.pair);
    std::string text = "Q" + n + "=" + c.question + cw::kPairSeparator;
    if (c.answer) text += "A" + n + "=" + c.answer;
    storePair(c.pair, text);
    bool ok = cw::ParsePairSide("Q", c.pair);
    if (c.answerSide) {
      ASSERT_TRUE(ok) << c.name;
      ok = cw::ParsePairSide("A", c.pair);
    }
    EXPECT_EQ(ok, c.ok) << c.name;
    EXPECT_EQ(cw::Side().DisplayRecord.Text, c.text) << c.name;
    EXPECT_EQ(cw::Side().NoText, c.noText) << c.name;
    EXPECT_EQ(cw::Side().NoPicture, c.noPicture) << c.name;
    auto& boxes = platform::test::Boxes();
    if (*c.box) {
      ASSERT_EQ(boxes.size(), 1u) << c.name;
      EXPECT_EQ(boxes[0].caption, c.box) << c.name;
      EXPECT_EQ(boxes[0].style, unsigned(platform::MB_OK_ | platform::MB_ICONHAND_)) << c.name;
    } else {
      EXPECT_TRUE(boxes.empty()) << c.name << ": " << (boxes.empty() ? "" : boxes[0].caption);
    }
  }
}

TEST(ParsePairSide, FieldsOfTheRecord) {
  // The question has three choices and a fill-in tag, so the answer's <FIB>2 names the second of
  // those three choices.
  storePair(1, "Q1=<NAM>Birds<MC1>3<MC2>4<MC3>5<HC1>hint<FIB>x<BMP>b.bmp<WAV>s.wav%Which?$#$!A1=<NAM>Other<FIB>2%Four");
  ASSERT_TRUE(cw::ParsePairSide("Q", 1));
  EXPECT_EQ(cw::Side().DisplayRecord.Category, "Birds");
  EXPECT_EQ(cw::Side().ChoiceCount, 3);
  EXPECT_EQ(cw::Side().FillInQuestion, 1);
  EXPECT_EQ(cw::Side().DisplayRecord.ChoiceOrAnswer[2], "5");
  EXPECT_EQ(cw::Side().DisplayRecord.HintOrComment[0], "hint");
  EXPECT_EQ(cw::Side().DisplayRecord.BitmapFile, "b.bmp");
  EXPECT_EQ(cw::Side().DisplayRecord.MediaFile, "s.wav");
  EXPECT_EQ(cw::Side().DisplayRecord.Text, "Which?");

  // The answer side keeps the category and the question's flags, and clears the rest.
  ASSERT_TRUE(cw::ParsePairSide("A", 1));
  EXPECT_EQ(cw::Side().DisplayRecord.Category, "Other");
  EXPECT_EQ(cw::Side().DisplayRecord.AnswerKey, "2");
  EXPECT_EQ(cw::Side().DisplayRecord.BitmapFile, "");
  EXPECT_EQ(cw::Side().DisplayRecord.ChoiceOrAnswer[0], "");
  EXPECT_EQ(cw::Side().FillInQuestion, 1);
  EXPECT_EQ(cw::Side().ChoiceCount, 3);

  // "N"/"n" gives "N"; a longer content takes its third character on.
  storePair(1, "Q1=<MC1>a%q$#$!A1=<FIB>None of them");
  ASSERT_TRUE(cw::ParsePairSide("Q", 1));
  ASSERT_TRUE(cw::ParsePairSide("A", 1));
  // "None of them" is longer than "N", so the key starts at its third character, index 2, which
  // gives "ne of them".
  EXPECT_EQ(cw::Side().DisplayRecord.AnswerKey, "ne of them");
}

// ParseSide hands back its result and leaves the side the windows read alone; an answer side goes
// on from the question parse it is given.
TEST(ParseSide, ResultGoesOnFromTheGivenQuestion) {
  storePair(1, "Q1=<NAM>Birds<MC1>3<MC2>4<FIB>x%Which?$#$!A1=<FIB>2%Four");
  cw::Side() = cw::ParsedSide();
  cw::Side().DisplayRecord.Text = "on screen";
  // The current Side() is given as the question to go on from. The result is returned, and Side()
  // keeps its "on screen" text.
  const cw::ParsedSide question = cw::ParseSide("Q", 1, cw::Side());
  EXPECT_TRUE(question.Valid);
  EXPECT_EQ(question.DisplayRecord.Text, "Which?");
  EXPECT_EQ(question.ChoiceCount, 2);
  EXPECT_EQ(question.FillInQuestion, 1);
  // The answer takes its choice count of 2 from the question it is given, so its number 2 is
  // within range.
  const cw::ParsedSide answer = cw::ParseSide("A", 1, question);
  EXPECT_TRUE(answer.Valid);
  EXPECT_EQ(answer.DisplayRecord.Category, "Birds");
  EXPECT_EQ(answer.DisplayRecord.AnswerKey, "2");
  EXPECT_EQ(answer.DisplayRecord.Text, "Four");
  EXPECT_EQ(answer.ChoiceCount, 2);
  EXPECT_EQ(cw::Side().DisplayRecord.Text, "on screen");
  EXPECT_TRUE(platform::test::Boxes().empty());

  // After a question without choices the same answer names a choice that is not there.
  const cw::ParsedSide alone = cw::ParseSide("A", 1, cw::ParsedSide());
  EXPECT_FALSE(alone.Valid);
  ASSERT_EQ(platform::test::Boxes().size(), 1u);
  EXPECT_EQ(platform::test::Boxes()[0].caption, "Invalid Multiple Choice Answer Number");

  // ParsePairSide leaves its result where the windows read it, also when the parse fails.
  EXPECT_FALSE(cw::ParsePairSide("A", 1));
  EXPECT_FALSE(cw::Side().Valid);
  // Side() holds the failed parse: Valid is false, yet the answer text "Four" is set.
  EXPECT_EQ(cw::Side().DisplayRecord.Text, "Four");
}

TEST(ParsePairSide, MessagesNameTheCurrentPair) {
  storePair(7, "Q7=<HC1>a<HC2>b<HC3>c<HC1>d%x$#$!A7=y");
  EXPECT_FALSE(cw::ParsePairSide("Q", 7));
  ASSERT_EQ(platform::test::Boxes().size(), 1u);
  EXPECT_EQ(
      platform::test::Boxes()[0].text,
      "Cardwise Has Found More Than Three Hints In Question     7.  Please Limit The Hints Or Comments To Three. ");

  // An answer of <FIB>3 against a question with one choice fails, and the message names the pair
  // as an answer.
  storePair(12, "Q12=<MC1>x%q$#$!A12=<FIB>3");
  ASSERT_TRUE(cw::ParsePairSide("Q", 12));
  EXPECT_FALSE(cw::ParsePairSide("A", 12));
  EXPECT_EQ(platform::test::Boxes()[0].text,
            "The Indicated Multiple Choice Answer Number For Answer  12 Did Not Have A Corresponding Choice In The "
            "Question Section. ");

  // An unknown three-letter tag fails the question side with the long tag message.
  storePair(3, "Q3=<QQQ>x$#$!A3=y");
  EXPECT_FALSE(cw::ParsePairSide("Q", 3));
  EXPECT_EQ(platform::test::Boxes()[0].text,
            "Cardwise Has Found An Undefined Tag In Question     3.  A Tag Is Any Sequence Of Characters Beginning "
            "With The Character \"<\". This Character Has Special Meaning In Cardwise.  Questions Or Answers Should "
            "Not Contain This Character Except To Begin Paths (<BMP>, <WAV>), To Indicate Hints Or Comments "
            "(<HI1>..<HI3>), To Indicate Multiple Choice Questions Or Fill-In-The-Blank Answers (<MC1>..<MC6>), To "
            "Indicate Question Named Range (NAM), Or To Show A Fill-In-The-Blank Question Or Multiple Choice Answer "
            "<FIN>. Please See The On-line Help Under \"Tags\" For An In-Depth Discussion Of Their Use.");

  // Upper-case .AVI also conflicts with a picture. The answer side is parsed here without a
  // question parse before it.
  storePair(3, "Q3=q$#$!A3=<BMP>a.bmp<WAV>b.AVI");
  EXPECT_FALSE(cw::ParsePairSide("A", 3));
  EXPECT_EQ(platform::test::Boxes()[0].text,
            "Cardwise Has Found Both A .BMP Path And A .AVI Path Specified For Answer     3.  These Cannot Be "
            "Displayed Simultaneously Since They Use The Same \"Screen\". Please Modify The Question Or Answer To "
            "Contain Only A .BMP OR A .AVI File.");
}

TEST(ParsePairSide, SideTextAfterTheLabel) {
  // Each side begins after its label's "=", whatever number the label carries.
  struct Case {
    int32_t pair;
    const char* text;
    const char* question;
    const char* answer;
  } cases[] = {
      {12, "Q12=q$#$!A012=answer", "q", "answer"},
      {9, "Q10=<MC1>x%q$#$!A10=<FIB>1", "<MC1>x%q", "<FIB>1"},
      {1, "Q2=two$#$!A2=dos", "two", "dos"},
      {3, "Q99999=big$#$!A99999=<HC1>h%x", "big", "<HC1>h%x"},
      {1, "Q1=a=b$#$!a1=c=d", "a=b", "c=d"},
      {1, "Q1 no equals$#$!A1 none", " no equals", " none"},
      {1, "Q1=x$#$!", "x", ""},
      // The question may hold the separator's text: the separator is the one before the answer label.
      {1, "Q1=Pay $#$! now$#$!A1=ok", "Pay $#$! now", "ok"},
      {1, "Q1=q$#$!A1=a $#$!A1= b", "q", "a $#$!A1= b"},
      {1, "Q1=q $#$!$#$!", "q $#$!", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cw::SideText(c.text, true, c.pair), c.question) << c.text;
    EXPECT_EQ(cw::SideText(c.text, false, c.pair), c.answer) << c.text;
  }

  // A side from the edit storage longer than 1000 characters is parsed from its first 1000.
  storePair(1, "Q1=x$#$!A1=y");
  // EditIndex[1] = 1 makes pair 1 read from EditStore[1] instead of PairTexts, and its
  // 1500-character side is cut to 1000 before the parse.
  cw::CreateEditStore();
  cw::Deck().EditStore[1] = "Q1=" + std::string(1500, 'k') + "$#$!A1=y";
  cw::Deck().EditIndex[1] = 1;
  ASSERT_TRUE(cw::ParsePairSide("Q", 1));
  EXPECT_EQ(cw::Side().DisplayRecord.Text, std::string(1000, 'k'));

  // A question line without "=": what follows its label.
  storePair(1, "Q1 no equals$#$!A1=y");
  ASSERT_TRUE(cw::ParsePairSide("Q", 1));
  EXPECT_EQ(cw::Side().DisplayRecord.Text, " no equals");

  // A pair number outside the storage parses as empty sides.
  storePair(1, "Q1=x$#$!A1=y");
  // Pair 40 is beyond PairCount 1, and it parses as an empty side without a box.
  EXPECT_TRUE(cw::ParsePairSide("Q", 40));
  EXPECT_EQ(cw::Side().DisplayRecord.Text, "");
}

TEST(ExpandCarets, RunsOfCarets) {
  // Each pair of carets gives one caret, and a single caret left over gives "\r\n". So "^^^" gives
  // "^\r\n" and "^^^^" gives "^^".
  struct Case { const char* in; const char* out; } cases[] = {
      {"one^two^^three^^^four", "one\r\ntwo^three^\r\nfour"},
      {"^start", "\r\nstart"},
      {"end^^^^", "end^^"},
      {"none", "none"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(cw::ExpandedCarets(c.in), c.out) << c.in;
  // ExpandCarets writes into the displayed record's text and keeps at most 1000 characters. 999
  // x's plus "\r\n" is cut to 999 x's and "\r". 3000 carets expand to 1500 and are cut to 1000.
  cw::ExpandCarets(std::string(999, 'x') + "^");
  EXPECT_EQ(cw::Side().DisplayRecord.Text, std::string(999, 'x') + "\r");
  EXPECT_EQ(cw::ExpandedCarets(std::string(3000, '^')).size(), 1000u);
}

}  // namespace
