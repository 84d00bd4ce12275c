// The Edit menu's copies of a pair: their texts and the copy commands on a small deck in memory.
#include <gtest/gtest.h>

#include "app/clipboard.h"
#include "app/printing.h"
#include "deck/trainer_state.h"
#include "platform/testing.h"

namespace {

// Each item fills the next ChoiceOrAnswer slot, starting at the first; slots past the given items
// keep their default values.
cw::TDisplayRecord Record(const std::string& text, std::vector<std::string> items = {}) {
  cw::TDisplayRecord r;
  r.Text = text;
  for (size_t k = 0; k < items.size(); ++k) r.ChoiceOrAnswer[k] = items[k];
  return r;
}

TEST(CopyTexts, QuestionAndAnswerParts) {
  struct Case {
    const char* what;
    std::string got, want;
  };
  // The case array is built before the loop, so every builder call has already run before the
  // first comparison is made.
  const Case cases[] = {
      {"a multiple-choice question: the choices after a blank line, none after the last",
       cw::QuestionCopyText(7, Record("Which planet is the largest?", {"Venus", "Mars"})),
       "Question 7\r\n\r\nWhich planet is the largest?\r\n\r\n1. Venus\r\n2. Mars"},
      {"empty choices are left out, the others keep their numbers",
       cw::QuestionCopyText(1, Record("Q", {"a", "", "c", "", "", "f"})), "Question 1\r\n\r\nQ\r\n\r\n1. a\r\n3. c\r\n6. f"},
      {"a plain question", cw::QuestionCopyText(12, Record("Which moon is largest?")),
       "Question 12\r\n\r\nWhich moon is largest?"},
      {"carets: one a line break, two a caret, three a caret and a line break",
       cw::QuestionCopyText(2, Record("one^two^^three^^^four")), "Question 2\r\n\r\none\r\ntwo^three^\r\nfour"},
      {"key A without text", cw::AnswerCopyText(3, Record(""), "A"),
       "Answer 3\r\n\r\nThe correct answer was:\r\n\r\nAll Of The Above"},
      {"key N", cw::AnswerCopyText(3, Record(""), "N"), "Answer 3\r\n\r\nThe correct answer was:\r\n\r\nNone Of The Above"},
      {"a numbered key after the side's text", cw::AnswerCopyText(4, Record("Jupiter"), "3"),
       "Answer 4\r\n\r\nJupiter\r\n\r\nThe correct answer was:\r\n\r\nNumber: 3"},
      {"accepted answers keep their heading also after the side's text",
       cw::AnswerCopyText(5, Record("Mars", {"Mars", "the planet Mars"}), ""),
       "Answer 5\r\n\r\nMars\r\n\r\nYou could have answered with any of the following:\r\n\r\n1. Mars\r\n2. the planet Mars"},
      {"accepted answers without text", cw::AnswerCopyText(5, Record("", {"8"}), ""),
       "Answer 5\r\n\r\nYou could have answered with any of the following:\r\n\r\n1. 8"},
      {"a key and accepted answers without text are kept apart by a blank line",
       cw::AnswerCopyText(6, Record("", {"x"}), "2"),
       "Answer 6\r\n\r\nThe correct answer was:\r\n\r\nNumber: 2\r\n\r\nYou could have answered with any of the "
       "following:\r\n\r\n1. x"},
      {"a plain answer", cw::AnswerCopyText(9, Record("Titan"), ""), "Answer 9\r\n\r\nTitan"},
  };
  // On a mismatch, the case's description is printed with the failure.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;

  // Nothing is cut: a side of 1000 characters with 200 line breaks copies as 1200, and six long
  // choices all stay.
  std::string lines;
  // Each "line^" is five characters with one caret, so 200 of them give 1000 characters and 200
  // single carets.
  for (int i = 0; i < 200; ++i) lines += "line^";
  const std::string breaks = cw::QuestionCopyText(1, Record(lines));
  // Each single caret becomes "\r\n", which adds one character per caret: 1000 + 200 = 1200 after
  // the header.
  EXPECT_EQ(breaks.size(), std::string("Question 1\r\n\r\n").size() + 1200);
  // The trailing caret also turns into a line break, so the text ends with "line\r\n" twice: 12
  // characters.
  EXPECT_EQ(breaks.substr(breaks.size() - 12), "line\r\nline\r\n");
  std::vector<std::string> longChoices(6, std::string(300, 'c'));
  // The expected length is the header, 1000 text characters, 4 for the blank line before the
  // choices, 6 choices of "n. " plus 300 characters each, and 5 line breaks between the six
  // choices, with none after the last.
  EXPECT_EQ(cw::QuestionCopyText(1, Record(std::string(1000, 't'), longChoices)).size(),
            std::string("Question 1\r\n\r\n").size() + 1000 + 4 + 6 * 303 + 5 * 2);
}

// A deck of two pairs in memory, the question of pair 1 on screen.
class Copies : public ::testing::Test {
 protected:
  // Resetting the global trainer state first means no deck or parsed side is carried over from an
  // earlier test.
  void SetUp() override {
    cw::State() = cw::TrainerState();
    cw::DeckState& d = cw::Deck();
    d.PairTexts = {
        "Q1=<NAM>PLANETS<MC1>Venus<MC2>Mars<MC3>Jupiter<HC1>Think big.<HC2>It has a great red spot.%"
        "Which planet^is the largest?$#$!"
        "A1=<FIB>3<HC1>Eleven Earths wide.%Jupiter.^It has 95 known moons.",
        "Q2=<FIB>x<HC1>Named after the god of war.%Which planet is^the Red Planet?$#$!"
        "A2=<MC1>Mars<MC2>the planet Mars%",
    };
    d.PairCount = 2;
    d.CurrentPair = 1;
    // The question window shows pair 1: its side parsed, its text expanded.
    ASSERT_TRUE(cw::ParsePairSide("Q", 1));
    // Carets are expanded in place, so the snapshot below holds the text with its line breaks, as
    // it is displayed.
    cw::ExpandCarets(cw::Side().DisplayRecord.Text);
    // The snapshot is what every copy test later compares cw::Side() against.
    shown_ = cw::Side();
    platform::test::ClearBoxes();
    platform::test::ClipboardTexts().clear();
  }
  // The global state is cleared again so that the next test starts from the default.
  void TearDown() override { cw::State() = cw::TrainerState(); }

  // Compares every field of the current parsed side with SetUp's snapshot, so a copy that reparsed
  // a side into cw::Side() and left it there would fail here.
  void ExpectSideAsShown() {
    const cw::ParsedSide& now = cw::Side();
    const cw::TDisplayRecord &a = now.DisplayRecord, &b = shown_.DisplayRecord;
    EXPECT_EQ(a.Category, b.Category);
    EXPECT_EQ(a.Text, b.Text);
    EXPECT_EQ(a.BitmapFile, b.BitmapFile);
    EXPECT_EQ(a.MediaFile, b.MediaFile);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(a.HintOrComment[k], b.HintOrComment[k]);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(a.ChoiceOrAnswer[k], b.ChoiceOrAnswer[k]);
    EXPECT_EQ(a.AnswerKey, b.AnswerKey);
    EXPECT_EQ(now.NoText, shown_.NoText);
    EXPECT_EQ(now.NoPicture, shown_.NoPicture);
    EXPECT_EQ(now.FillInQuestion, shown_.FillInQuestion);
    EXPECT_EQ(now.ChoiceCount, shown_.ChoiceCount);
    EXPECT_EQ(now.Valid, shown_.Valid);
  }

  cw::ParsedSide shown_;
};

// Pair 1's answer side has a fill-in key of 3 and text with a caret, so its copy shows the text on
// two lines followed by "Number: 3".
TEST_F(Copies, TheThreeCopiesOfAPairWithHintsChoicesAndLineBreaks) {
  const std::string question =
      "Question 1\r\n\r\nWhich planet\r\nis the largest?\r\n\r\n1. Venus\r\n2. Mars\r\n3. Jupiter";
  const std::string answer =
      "Answer 1\r\n\r\nJupiter.\r\nIt has 95 known moons.\r\n\r\nThe correct answer was:\r\n\r\nNumber: 3";
  // Each successful copy returns true and appends exactly one text to the recorded clipboard
  // texts, in call order.
  EXPECT_TRUE(cw::CopyPairToClipboard(cw::CopyPart::Question));
  ExpectSideAsShown();
  EXPECT_TRUE(cw::CopyPairToClipboard(cw::CopyPart::Answer));
  ExpectSideAsShown();
  EXPECT_TRUE(cw::CopyPairToClipboard(cw::CopyPart::Both));
  ExpectSideAsShown();
  EXPECT_EQ(platform::test::ClipboardTexts(),
            (std::vector<std::string>{question, answer, question + "\r\n\r\n" + answer}));
  EXPECT_TRUE(platform::test::Boxes().empty());

  // Switching to pair 2 while cw::Side() still holds pair 1's question checks that copying another
  // pair leaves the shown side untouched.
  cw::Deck().CurrentPair = 2;
  EXPECT_TRUE(cw::CopyPairToClipboard(cw::CopyPart::Both));
  EXPECT_EQ(platform::test::ClipboardTexts().back(),
            "Question 2\r\n\r\nWhich planet is\r\nthe Red Planet?\r\n\r\n"
            "Answer 2\r\n\r\nYou could have answered with any of the following:\r\n\r\n1. Mars\r\n2. the planet Mars");
  ExpectSideAsShown();
}

// The unknown tag makes parsing report "Unidentified Tag Encountered", yet the copy still returns
// true and puts whatever was parsed on the clipboard.
TEST_F(Copies, ABrokenSideIsReportedAndCopiedAsFarAsItParsed) {
  cw::Deck().PairTexts[1] = "Q2=<XYZ>x%What?$#$!A2=Mars";
  cw::Deck().CurrentPair = 2;
  EXPECT_TRUE(cw::CopyPairToClipboard(cw::CopyPart::Question));
  ASSERT_EQ(platform::test::Boxes().size(), 1u);
  EXPECT_EQ(platform::test::Boxes()[0].caption, "Unidentified Tag Encountered");
  ASSERT_EQ(platform::test::ClipboardTexts().size(), 1u);
  // rfind with position 0 matches only at the start, so this is a prefix check on the header.
  EXPECT_EQ(platform::test::ClipboardTexts()[0].rfind("Question 2\r\n\r\n", 0), 0u);
  ExpectSideAsShown();
}

TEST_F(Copies, AClipboardThatCannotBeHadIsReported) {
  // The queued false makes the next attempt to take the clipboard fail.
  platform::test::QueueClipboardResult(false);
  // In that case the copy returns false, shows a single "Clipboard Busy" box and records no
  // clipboard text.
  EXPECT_FALSE(cw::CopyPairToClipboard(cw::CopyPart::Answer));
  ASSERT_EQ(platform::test::Boxes().size(), 1u);
  EXPECT_EQ(platform::test::Boxes()[0].caption, "Clipboard Busy");
  EXPECT_TRUE(platform::test::ClipboardTexts().empty());
  ExpectSideAsShown();
}

TEST(PrintTexts, TheNotesFitTheirBuildersAndNameTheCards) {
  // The notes are composed in builders of 1000 characters: each fits whole.
  EXPECT_LT(cw::PrintTestCardText().size(), 1000u);
  EXPECT_LT(cw::PrintDeckText().size(), 1000u);
  EXPECT_LT(cw::AnswerPassText().size(), 1000u);
  EXPECT_NE(cw::AnswerPassText().find("Comes Out \"Even\". \r\n\r\nONLY After"), std::string::npos);
  // The 17 characters are the 13-character heading followed by two line breaks.
  EXPECT_EQ(cw::AnswerPassText().substr(0, 17), "!!! STOP !!! \r\n\r\n");
  EXPECT_EQ(cw::CardName(true, 3), "Question 3");
  EXPECT_EQ(cw::CardName(false, 12), "Answer 12");
  EXPECT_NE(cw::PrintingFailedText("Answer 2").find("Printing Answer 2,"), std::string::npos);
}

}  // namespace
