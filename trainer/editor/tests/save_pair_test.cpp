// Saving a pair from the editor's fields: the stored text, what the deck reads back, every refusal,
// the edit storage and the deck text file after the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deck/deck_files.h"
#include "deck/markup.h"
#include "deck/settings.h"
#include "deck/trainer_state.h"
#include "editor/save_pair.h"
#include "trainer/deck_fixture.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace {

using cw::CorrectAnswer;
using cw::PairField;
using cw::PairFields;
using cw::PairKind;

PairFields Standard(const std::string& question, const std::string& answer) {
  PairFields f;
  f.question = question;
  f.answer = answer;
  return f;
}

PairFields Choice(std::vector<std::string> choices, CorrectAnswer correct, const std::string& number = "") {
  PairFields f;
  f.kind = PairKind::MultipleChoice;
  for (size_t k = 0; k < choices.size(); ++k) f.choices[k] = choices[k];
  f.correct = correct;
  f.correctNumber = number;
  f.question = "Which one?";
  return f;
}

// The fields the deck gives back for a stored text, in stored form.
PairFields ReadBack(const std::string& text, int32_t n) {
  PairFields back;
  EXPECT_TRUE(cw::ParseStoredPair(text, n, back)) << text;
  return cw::StoredForm(back);
}

// What the entered fields read back as: their stored form, with the memo texts as the caret rule
// gives them back (an empty line keeps the blank that keeps it apart).
PairFields Expected(const PairFields& entered) {
  PairFields want = cw::StoredForm(entered);
  want.question = cw::ExpandedCarets(cw::ConvertLineBreaks(want.question));
  want.answer = cw::ExpandedCarets(cw::ConvertLineBreaks(want.answer));
  want.deckName.clear();
  return want;
}

TEST(ConvertLineBreaks, CaretsAndLineBreaks) {
  struct Case { const char* memo; const char* stored; const char* shown; } cases[] = {
      {"plain text", "plain text", "plain text"},
      {"", "", ""},
      {"a\r\nb", "a^b", "a\r\nb"},
      {"a\r\n\r\nb", "a^ ^b", "a\r\n \r\nb"},          // never "^^", which is a caret
      {"a\r\n\r\n\r\nb", "a^ ^ ^b", "a\r\n \r\n \r\nb"},
      {"x^y", "x^^y", "x^y"},
      {"x^^y", "x^^^^y", "x^^y"},
      {"x^\r\ny", "x^^^y", "x^\r\ny"},                 // a caret at a line's end
      {"x\r\n^y", "x^ ^^y", "x\r\n ^y"},               // a caret at a line's start stays after the break
      {"end\r\n", "end^", "end\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cw::ConvertLineBreaks(c.memo), c.stored) << c.memo;
    EXPECT_EQ(cw::ExpandedCarets(c.stored), c.shown) << c.memo;
  }
}

class SavePairTest : public DeckTest {
 protected:
  SavePairTest() {
    scratchPrefix_ = "editor_";
    dataFolder_ = "editordata";
  }
  // Loads a deck as the open road does and opens the editor's storage on it.
  void open(const std::string& name) {
    cw::Deck().DeckFileName = path(name);
    cw::SetCompanionNames();
    cw::LoadDeck();
    ASSERT_EQ(cw::Deck().LoadStatus, 1);
    cw::CreateEditStore();
    platform::test::ClearBoxes();
  }
  void close() {
    cw::CloseDeckFiles();
    cw::FreeDeck();
  }
  // SavePair on pair n; the titles of the boxes it showed.
  bool save(int32_t n, const PairFields& f, PairField* refused = nullptr) {
    cw::Deck().CurrentPair = n;
    return cw::SavePair(f, refused);
  }
};

TEST(ComposePair, StoredTextsAndTheirReadBack) {
  PairFields animals = Choice({"Cat", "Dog"}, CorrectAnswer::Number, "2");
  animals.category = "ANIMALS";
  animals.question = "Which one barks?";
  PairFields fillIn;
  fillIn.kind = PairKind::FillIn;
  fillIn.question = "Name a colour";
  fillIn.fillIns[0] = "red";
  fillIn.fillIns[2] = "blue";
  fillIn.answer = cw::ExplanationText();
  PairFields everything = Standard("Line one\r\nLine two\r\n\r\nafter 2^3", "Ans");
  everything.category = "MATH";
  everything.hints[0] = "h1";
  everything.hints[2] = "h3";  // the empty hint in between is not counted
  everything.questionMedia = "tone.wav";
  everything.questionPicture = "pic.bmp";
  everything.comments[1] = "c2";
  everything.answerMedia = "clip.avi";
  PairFields gap = Choice({"", "Oak", "Elm", ""}, CorrectAnswer::Number, "3");
  PairFields allOf = Choice({"a", "b"}, CorrectAnswer::All);
  allOf.answer = "Both, and more.";
  PairFields noneOf = Choice({"a"}, CorrectAnswer::None);
  PairFields unset = Choice({"a"}, CorrectAnswer::Unset);
  PairFields phrases = Standard("For Multiple Choice Questions, read this", "For Multiple Choice And more: kept");
  PairFields percent = Standard("50% of 10?", "5");
  percent.category = "SUMS";
  PairFields tagsOnly;
  tagsOnly.questionPicture = "only.bmp";
  PairFields fillInText = fillIn;
  fillInText.answer = "Any primary colour.";
  PairFields standardPlaceholder = Standard("q", cw::ExplanationText());

  struct Case { const char* name; int32_t n; PairFields fields; const char* text; } cases[] = {
      {"standard", 7, Standard("Hello", "World"), "Q7=Hello$#$!A7=World"},
      {"choice", 12, animals, "Q12=<NAM>ANIMALS<MC1>Cat<MC2>Dog%Which one barks?$#$!A12=<FIB>2"},
      {"fill-in", 3, fillIn, "Q3=<FIB>%Name a colour$#$!A3=<MC1>red<MC2>blue"},
      {"fill-in with its own answer text", 3, fillInText,
       "Q3=<FIB>%Name a colour$#$!A3=<MC1>red<MC2>blue%Any primary colour."},
      {"tags in order", 140, everything,
       "Q140=<NAM>MATH<HC1>h1<HC2>h3<WAV>tone.wav<BMP>pic.bmp%Line one^Line two^ ^after 2^^3"
       "$#$!A140=<HC1>c2<WAV>clip.avi%Ans"},
      {"choices with gaps", 5, gap, "Q5=<MC1>Oak<MC2>Elm%Which one?$#$!A5=<FIB>2"},
      {"all of the above", 5, allOf, "Q5=<MC1>a<MC2>b%Which one?$#$!A5=<FIB>A%Both, and more."},
      {"none of the above", 5, noneOf, "Q5=<MC1>a%Which one?$#$!A5=<FIB>N"},
      {"no correct answer chosen", 5, unset, "Q5=<MC1>a%Which one?$#$!A5=<FIB>"},
      {"phrases of the explanation are text", 1, phrases,
       "Q1=For Multiple Choice Questions, read this$#$!A1=For Multiple Choice And more: kept"},
      {"percent in a text", 2, percent, "Q2=<NAM>SUMS%50% of 10?$#$!A2=5"},
      {"tags only", 9, tagsOnly, "Q9=<BMP>only.bmp$#$!A9="},
      {"the explanation is never stored", 4, standardPlaceholder, "Q4=q$#$!A4="},
  };
  for (const Case& c : cases) {
    const cw::ComposedPair composed = cw::ComposePair(c.fields, c.n);
    ASSERT_TRUE(composed.ok) << c.name << ": " << composed.refusal.text;
    EXPECT_EQ(composed.text, c.text) << c.name;
    EXPECT_EQ(ReadBack(composed.text, c.n), Expected(c.fields)) << c.name;
  }
  // The key moves with its choice: the third field was the second choice kept.
  EXPECT_EQ(ReadBack(cw::ComposePair(gap, 5).text, 5).choices[1], "Elm");
}

TEST(ComposePair, RefusesWhatWouldNotReadBack) {
  auto with = [](void (*change)(PairFields&)) {
    PairFields f = Choice({"Cat", "Dog"}, CorrectAnswer::Number, "2");
    change(f);
    return f;
  };
  struct Case { const char* name; PairFields fields; PairField field; const char* title; } cases[] = {
      {"< in a choice", with([](PairFields& f) { f.choices[1] = "x<y"; }), PairField::Choice2, "Invalid Character"},
      {"< in the question", with([](PairFields& f) { f.question = "<b> is bold?"; }), PairField::Question,
       "Invalid Character"},
      {"< in the answer text", with([](PairFields& f) { f.answer = "a < b"; }), PairField::Answer,
       "Invalid Character"},
      {"% in a hint", with([](PairFields& f) { f.hints[2] = "50% off"; }), PairField::Hint3, "Invalid Character"},
      {"% in the category", with([](PairFields& f) { f.category = "A%B"; }), PairField::Category,
       "Invalid Character"},
      {"% in a file name", with([](PairFields& f) { f.answerPicture = "100%.bmp"; }), PairField::AnswerPicture,
       "Invalid Character"},
      {"separator in the question", with([](PairFields& f) { f.question = "one$#$!two"; }), PairField::Question,
       "Invalid Character"},
      {"separator in a comment", with([](PairFields& f) { f.comments[0] = "$#$!"; }), PairField::Comment1,
       "Invalid Character"},
      {"Ctrl+Z in the question", with([](PairFields& f) { f.question = "end\x1a"; }), PairField::Question,
       "Invalid Character"},
      {"a tab in a hint", with([](PairFields& f) { f.hints[0] = "a\tb"; }), PairField::Hint1, "Invalid Character"},
      {"a line feed in a choice", with([](PairFields& f) { f.choices[0] = "a\nb"; }), PairField::Choice1,
       "Invalid Character"},
      {"long hint", with([](PairFields& f) { f.hints[1] = std::string(256, 'h'); }), PairField::Hint2,
       "Field Too Long"},
      {"long category", with([](PairFields& f) { f.category = std::string(13, 'c'); }), PairField::Category,
       "Field Too Long"},
      {"no choices", with([](PairFields& f) { f.choices[0] = f.choices[1] = ""; }), PairField::Choice1,
       "No Multiple Choice Text"},
      {"key not a number", with([](PairFields& f) { f.correctNumber = "two"; }), PairField::CorrectNumber,
       "Invalid Correct Answer"},
      {"key 0", with([](PairFields& f) { f.correctNumber = "0"; }), PairField::CorrectNumber,
       "Invalid Correct Answer"},
      {"key 7", with([](PairFields& f) { f.correctNumber = "7"; }), PairField::CorrectNumber,
       "Invalid Correct Answer"},
      {"key empty", with([](PairFields& f) { f.correctNumber = ""; }), PairField::CorrectNumber,
       "Invalid Correct Answer"},
      {"key on an empty choice", with([](PairFields& f) { f.correctNumber = "4"; }), PairField::CorrectNumber,
       "Invalid Correct Answer"},
      {"picture and video", with([](PairFields& f) { f.questionPicture = "a.bmp", f.questionMedia = "b.avi"; }),
       PairField::QuestionPicture, ".BMP/.AVI Conflict"},
      {"picture and video on the answer", with([](PairFields& f) { f.answerPicture = "a.bmp", f.answerMedia = "B.AVI"; }),
       PairField::AnswerPicture, ".BMP/.AVI Conflict"},
      // 800 characters stored, 1200 when shown: the question window would cut it.
      {"shown text cut", with([](PairFields& f) {
         f.question.clear();
         for (int k = 0; k < 400; ++k) f.question += "a\r\n";
       }),
       PairField::Question, "Pair Cannot Be Stored"},
  };
  for (const Case& c : cases) {
    const cw::ComposedPair composed = cw::ComposePair(c.fields, 8);
    EXPECT_FALSE(composed.ok) << c.name;
    EXPECT_EQ(composed.refusal.field, c.field) << c.name;
    EXPECT_EQ(composed.refusal.title, c.title) << c.name;
    EXPECT_NE(composed.refusal.text.find(cw::FieldName(c.field)), std::string::npos) << c.name << ": "
                                                                                      << composed.refusal.text;
  }
  // Fields that are not written do not count: a standard pair keeps text in its disabled choices.
  PairFields standard = Standard("q", "a");
  standard.choices[0] = "<old>";
  standard.fillIns[0] = "50%";
  EXPECT_TRUE(cw::ComposePair(standard, 1).ok);
  // The same file name with ".Avi" is no video for the reader, so no conflict either.
  PairFields mixed = Standard("q", "a");
  mixed.questionPicture = "a.bmp";
  mixed.questionMedia = "b.Avi";
  EXPECT_TRUE(cw::ComposePair(mixed, 1).ok);
}

TEST(ComposePair, LinesOfAThousandCharacters) {
  // "Q1=" and "A1=" are three characters of the line.
  for (bool question : {true, false}) {
    PairFields f = Standard("q", "a");
    std::string& text = question ? f.question : f.answer;
    text = std::string(997, 'x');
    const cw::ComposedPair fits = cw::ComposePair(f, 1);
    ASSERT_TRUE(fits.ok) << fits.refusal.text;
    EXPECT_EQ(ReadBack(fits.text, 1), Expected(f));
    text += "x";
    const cw::ComposedPair over = cw::ComposePair(f, 1);
    EXPECT_FALSE(over.ok);
    EXPECT_EQ(over.refusal.title, "Pair Too Large");
    EXPECT_EQ(over.refusal.field, question ? PairField::Question : PairField::Answer);
    EXPECT_NE(over.refusal.text.find("Total Of  1001 Characters"), std::string::npos) << over.refusal.text;
  }
  // Doubled carets count: 498 carets and an x make a line of 1000 characters, one caret more 1002.
  PairFields carets = Standard(std::string(498, '^') + "x", "a");
  EXPECT_TRUE(cw::ComposePair(carets, 1).ok);
  carets.question += "^";
  EXPECT_FALSE(cw::ComposePair(carets, 1).ok);
}

TEST_F(SavePairTest, SaveCloseAndReloadADeckWithComments) {
  fixture("COMMENTS.CWS");
  const std::string before = read("COMMENTS.CWS");
  open("COMMENTS.CWS");
  ASSERT_EQ(cw::Deck().PairCount, 3);
  cw::Deck().CorrectSinceCleared[3] = 42;
  cw::Deck().LearnedState[3] = 2;

  PairFields owl = cw::ReadPairFields(2);
  EXPECT_EQ(owl.kind, PairKind::MultipleChoice);
  EXPECT_EQ(owl.correct, CorrectAnswer::Number);
  EXPECT_EQ(owl.correctNumber, "3");
  owl.choices[0].clear();  // Crow goes: Owl becomes the second choice
  owl.choices[3] = "Wren";
  owl.deckName = "Birds";
  ASSERT_TRUE(save(2, owl)) << titles()[0];
  PairFields added = Standard("Which bird is the fastest?", "The peregrine falcon");
  added.category = "BIRDS";
  added.deckName = "Birds";
  ASSERT_TRUE(save(4, added));
  EXPECT_EQ(cw::Deck().PairCount, 4);
  EXPECT_EQ(cw::Settings().DeckName, "Birds");
  EXPECT_TRUE(platform::test::Boxes().empty());
  close();

  // The deck text file keeps its comment and empty lines: pair 2's lines are replaced where they
  // stand, the new pair follows the last pair.
  std::string expected = before;
  const auto replace = [&expected](const std::string& from, const std::string& to) {
    expected.replace(expected.find(from), from.size(), to);
  };
  replace("Q2=<NAM>BIRDS<MC1>Crow<MC2>Swan<MC3>Owl%", "Q2=<NAM>BIRDS<MC1>Swan<MC2>Owl<MC3>Wren%");
  replace("A2=<FIB>3%", "A2=<FIB>2%");
  replace("A3=Eight\r\n", "A3=Eight\r\nQ4=<NAM>BIRDS%Which bird is the fastest?\r\nA4=The peregrine falcon\r\n");
  EXPECT_EQ(read("COMMENTS.CWS"), expected);

  cw::State() = cw::TrainerState();
  cw::Deck().Today = 20260315;
  cw::Deck().ProgramIniPath = path("CARDWISE.INI");
  open("COMMENTS.CWS");
  ASSERT_EQ(cw::Deck().PairCount, 4);
  EXPECT_EQ(cw::Deck().DeckCutAtLoad, 0);
  PairFields owlBack = cw::ReadPairFields(2);
  EXPECT_EQ(owlBack.choices[owlBack.correctNumber[0] - '1'], "Owl");
  EXPECT_EQ(cw::StoredForm(owlBack), cw::StoredForm(owl)) << "pair 2";
  EXPECT_EQ(cw::ReadPairFields(4).question, "Which bird is the fastest?");
  EXPECT_EQ(cw::Settings().DeckName, "Birds");
  EXPECT_EQ(cw::Deck().PairCategory[4], "BIRDS");
  // Every history line stays with its pair; the added pair has today's history.
  EXPECT_EQ(cw::Deck().CorrectSinceCleared[3], 42);
  EXPECT_EQ(cw::Deck().LearnedState[3], 2);
  EXPECT_EQ(cw::Deck().PairLastDay[4], 20260315);
  EXPECT_EQ(cw::Deck().LearnedState[4], 0);
}

// Load a deck, save one pair through the editor's save, close: the pair's two lines are replaced
// where they stand and every other byte of the file stays as it was.
TEST_F(SavePairTest, SavingOnePairKeepsEveryOtherByte) {
  struct Case {
    const char* name;
    std::string deck;
    int32_t pair;
    const char* question;  // the new question text
    std::vector<std::pair<std::string, std::string>> lines;  // the lines replaced, old and new
  } cases[] = {
      {"comment and empty lines", "[Cardwise]\r\n; first\r\n\r\nQ1=one\r\n\r\n; inside\r\nA1=uno\r\nQ2=two\r\nA2=dos\r\n; last",
       1, "ONE", {{"Q1=one", "Q1=ONE"}}},
      {"orphan answer lines", "Q1=first\r\nA9=orphan answer\r\nA1=one\r\nQ2=two\r\nA2=dos\r\n", 2, "TWO",
       {{"Q2=two", "Q2=TWO"}}},
      {"text after a Ctrl+Z", "Q1=a\r\nA1=b\r\n\x1aQ5=not read\r\nA5=not read\r\n", 1, "A", {{"Q1=a", "Q1=A"}}},
      {"a byte-order mark", "\xEF\xBB\xBFQ1=first\r\nA1=one\r\n", 1, "FIRST", {{"Q1=first", "Q1=FIRST"}}},
      {"a fourth hint in another pair", "Q1=<HC1>a<HC2>b<HC3>c<HC1>d%x\r\nA1=y\r\nQ2=q\r\nA2=a\r\n", 2, "Q",
       {{"Q2=q", "Q2=Q"}}},
      {"lower-case labels and line ends of a CR alone", "q1=a\ra1=b\rq2=c\ra2=d\r", 2, "C",
       {{"q2=c", "Q2=C"}, {"a2=d", "A2=d"}}},
  };
  for (const Case& c : cases) {
    cw::State() = cw::TrainerState();
    cw::Deck().Today = 20260315;
    cw::Deck().ProgramIniPath = path("CARDWISE.INI");
    writeDeck("ROUND.CWS", c.deck);
    open("ROUND.CWS");
    PairFields f = cw::ReadPairFields(c.pair);
    f.question = c.question;
    ASSERT_TRUE(save(c.pair, f)) << c.name;
    EXPECT_TRUE(platform::test::Boxes().empty()) << c.name;
    close();
    std::string expected = c.deck;
    for (const auto& [from, to] : c.lines) expected.replace(expected.find(from), from.size(), to);
    EXPECT_EQ(read("ROUND.CWS"), expected) << c.name;
    platform::RemoveFile(path("ROUND.CWD"));
  }
}

TEST_F(SavePairTest, AnUnchangedSaveLeavesTheFileByteForByte) {
  const std::string deck =
      "[Cardwise]\r\n; spelled as the editor would not\r\nq1=<nam>low%Tagged\r\na1=<HI1>a comment%four\r\n\r\n"
      "Q2=<BMP>sun.bmp%\r\nA2=A sun\r\nQ3=<MC1>a<MC2>b%Which?\r\nA3=<fib>= 2\r\nQ4=Plain^^caret\r\nA4=Last";
  writeDeck("SAME.CWS", deck);
  open("SAME.CWS");
  for (int32_t n = 1; n <= 4; ++n) ASSERT_TRUE(save(n, cw::ReadPairFields(n))) << n;
  EXPECT_TRUE(platform::test::Boxes().empty());
  close();
  EXPECT_EQ(read("SAME.CWS"), deck);
  // A change saved and then taken back is no change either.
  open("SAME.CWS");
  PairFields f = cw::ReadPairFields(1);
  f.question = "Changed";
  ASSERT_TRUE(save(1, f));
  ASSERT_TRUE(save(1, cw::ReadPairFields(1)));
  f.question = "Tagged";
  ASSERT_TRUE(save(1, f));
  close();
  EXPECT_EQ(read("SAME.CWS"), deck);
}

TEST(DroppedBySave, NamesWhatTheEditorCannotShow) {
  struct Case { const char* name; std::string text; std::vector<std::string> dropped; } cases[] = {
      {"the editor's own forms", "Q1=<NAM>A<MC1>x<MC2>y<HC1>h%q^^x$#$!A1=<FIB>2<HC1>c<WAV>w.wav%t", {}},
      {"other spellings of the same", "q1=<nam>A<mc1>x<hi1>h<bmp>p.bmp%$#$!a1=<Fxx>n%t", {}},
      {"a fourth hint", "Q1=<HC1>a<HC2>b<HC3>c<HC1>d%x$#$!A1=y", {"In The Question: A Fourth Hint \"d\""}},
      {"a fourth comment", "Q1=x$#$!A1=<HC1>a<HC2>b<HC3>c<HC1>d", {"In The Answer: A Fourth Comment \"d\""}},
      {"a seventh choice", "Q1=<MC1>a<MC2>b<MC3>c<MC4>d<MC5>e<MC6>f<MC7>g%x$#$!A1=<FIB>1",
       {"In The Question: A Seventh Choice \"g\""}},
      {"an undefined tag", "Q1=<XYZ>t%x$#$!A1=y", {"In The Question: The Undefined Tag \"<XYZ>\" With \"t\""}},
      {"a category replaced", "Q1=<NAM>a<NAM>b%x$#$!A1=y",
       {"In The Question: The Category \"a\", Which A Later Category Replaces"}},
      {"a picture replaced", "Q1=x$#$!A1=<BMP>a.bmp<BMP>b.bmp%y",
       {"In The Answer: The Picture File \"a.bmp\", Which A Later One Replaces"}},
      {"the text of a fill-in mark (never read)", "Q1=<FIB>x%q$#$!A1=<MC1>y", {}},
      {"a fill-in mark beside choices", "Q1=<FIB><MC1>x%q$#$!A1=<MC1>ans",
       {"In The Question: The Fill-In Mark (The Pair Is Saved As A Multiple Choice Question)",
        "In The Answer: The Fill-In Answer \"ans\", Which This Type Of Pair Does Not Keep"}},
      {"choices without a first one", "Q1=<MC1><MC2>b%q$#$!A1=a",
       {"In The Question: The Choice \"b\", Which This Type Of Pair Does Not Keep"}},
      {"an answer key of a standard pair", "Q1=q$#$!A1=<FIB>A%a", {"In The Answer: The Answer Key \"A\""}},
      {"an answer number without its choice", "Q1=<MC1>x%q$#$!A1=<FIB>4", {"In The Answer: The Answer Key \"4\""}},
      {"the answer's own category", "Q1=<NAM>A%q$#$!A1=<NAM>B%a", {"In The Answer: Its Own Category \"B\""}},
      {"a NUL character", std::string("Q1=a\0b$#$!A1=c", 14), {"In The Question: The Text After A NUL Character (Code 0)"}},
      {"long texts are cut in the list", "Q1=<XYZ>" + std::string(50, 'x') + "$#$!A1=a",
       {"In The Question: The Undefined Tag \"<XYZ>\" With \"" + std::string(40, 'x') + "...\""}},
  };
  for (const Case& c : cases) EXPECT_EQ(cw::DroppedBySave(c.text, 1), c.dropped) << c.name;
}

TEST_F(SavePairTest, APairWithWhatTheEditorCannotShowIsSavedOnlyAfterAYes) {
  const std::string deck = "; hints\r\nQ1=<HC1>a<HC2>b<HC3>c<HC1>d%Question\r\nA1=Answer\r\n; end\r\n";
  writeDeck("HINTS.CWS", deck);
  open("HINTS.CWS");
  const PairFields shown = cw::ReadPairFields(1);
  EXPECT_EQ(shown.hints[2], "c");
  platform::test::ClearBoxes();
  platform::test::QueueAnswer(platform::ID_NO);
  EXPECT_FALSE(save(1, shown));
  ASSERT_EQ(titles(), std::vector<std::string>{"Save Pair And Drop Text?"});
  EXPECT_EQ(platform::test::Boxes()[0].text,
            "Pair 1 Holds Text That The Editor Cannot Show.  Saving The Pair Drops It From The Deck File:\r\n"
            "\r\n    In The Question: A Fourth Hint \"d\"\r\n\r\nSave This Pair Anyway?");
  EXPECT_EQ(platform::test::Boxes()[0].style,
            unsigned(platform::MB_YESNO_ | platform::MB_DEFBUTTON2_ | platform::MB_ICONEXCLAMATION_ |
                     platform::MB_TASKMODAL_));
  EXPECT_EQ(cw::Deck().EditCount, 0);
  close();
  EXPECT_EQ(read("HINTS.CWS"), deck);

  open("HINTS.CWS");
  const PairFields again = cw::ReadPairFields(1);
  platform::test::ClearBoxes();
  platform::test::QueueAnswer(platform::ID_YES);
  ASSERT_TRUE(save(1, again));
  EXPECT_EQ(titles(), std::vector<std::string>{"Save Pair And Drop Text?"});
  // Saved once, the pair holds only what the editor shows: no more questions.
  platform::test::ClearBoxes();
  ASSERT_TRUE(save(1, cw::ReadPairFields(1)));
  EXPECT_TRUE(platform::test::Boxes().empty());
  close();
  EXPECT_EQ(read("HINTS.CWS"), "; hints\r\nQ1=<HC1>a<HC2>b<HC3>c%Question\r\nA1=Answer\r\n; end\r\n");
}

// Text pasted into the editor and the character "<", through the editor's save: what is stored,
// what the deck gives back, and what is refused.
TEST_F(SavePairTest, PastedLineBreaksTabsAndTheLessThanSign) {
  const auto standard = [](const std::string& q, const std::string& a) { return Standard(q, a); };
  const auto withCategory = [](const std::string& q, const std::string& a) {
    PairFields f = Standard(q, a);
    f.category = "MATH";
    return f;
  };
  const auto withHint = [](const std::string& hint, const std::string& a) {
    PairFields f = Standard("q", a);
    f.hints[0] = hint;
    return f;
  };
  const auto choice = [](const std::string& q, const std::string& a) {
    PairFields f = Choice({"yes", "no"}, CorrectAnswer::Number, "1");
    f.question = q;
    f.answer = a;
    return f;
  };
  struct Case {
    const char* name;
    PairFields fields;
    const char* stored;  // nullptr: refused
    const char* shown;   // the question the editor shows afterwards; or the refused field's name
    const char* title;   // the refusal's title
  } cases[] = {
      {"a LF alone is a line break", standard("two\nlines", "a"), "Q3=two^lines$#$!A3=a", "two\r\nlines", ""},
      {"a CR alone is a line break", standard("q", "x\ry"), "Q3=q$#$!A3=x^y", "q", ""},
      {"mixed line breaks", standard("a\r\nb\nc\rd", "x"), "Q3=a^b^c^d$#$!A3=x", "a\r\nb\r\nc\r\nd", ""},
      {"two LFs are an empty line", standard("a\n\nb", "x"), "Q3=a^ ^b$#$!A3=x", "a\r\n \r\nb", ""},
      {"a caret at the start of the text", standard("^x", "a"), "Q3=^^x$#$!A3=a", "^x", ""},
      {"a blank, then a caret at a line's start", standard("first\r\n ^second", "a"), "Q3=first^ ^^second$#$!A3=a",
       "first\r\n ^second", ""},
      {"\"<\" in sides without tags", standard("Is 3 < 4?", "Yes, 3 < 4."), "Q3=Is 3 < 4?$#$!A3=Yes, 3 < 4.",
       "Is 3 < 4?", ""},
      {"\"<\" in an answer whose question alone has tags", withCategory("Is it?", "3 < 4"),
       "Q3=<NAM>MATH%Is it?$#$!A3=3 < 4", "Is it?", ""},
      {"a caret at a line's start", standard("first\r\n^second\r\nfifth", "a"), nullptr, "Text For Question",
       "Pair Cannot Be Stored"},
      {"\"<\" at the start of the question", standard("<b> is bold?", "a"), nullptr, "Text For Question",
       "Invalid Character"},
      {"\"<\" at the start of the answer", standard("q", "<br>"), nullptr, "Text For Answer", "Invalid Character"},
      {"\"<\" in a question with a category", withCategory("Is 3 < 4?", "a"), nullptr, "Text For Question",
       "Invalid Character"},
      {"\"<\" in a hint", withHint("3 < 4", "a"), nullptr, "HINT 1", "Invalid Character"},
      {"\"<\" in the answer of a multiple-choice pair", choice("q", "a < b"), nullptr, "Text For Answer",
       "Invalid Character"},
      {"a tab in a hint", withHint("a\tb", "a"), nullptr, "HINT 1", "Invalid Character"},
      {"a tab in the question", standard("a\tb", "a"), nullptr, "Text For Question", "Invalid Character"},
  };
  fixture("COMMENTS.CWS");
  open("COMMENTS.CWS");
  for (const Case& c : cases) {
    platform::test::ClearBoxes();
    PairField refused = PairField::None;
    const bool saved = save(3, c.fields, &refused);
    EXPECT_EQ(saved, c.stored != nullptr) << c.name;
    if (c.stored) {
      EXPECT_EQ(cw::PairText(3), c.stored) << c.name;
      EXPECT_EQ(cw::ReadPairFields(3).question, c.shown) << c.name;
      EXPECT_TRUE(platform::test::Boxes().empty()) << c.name;
      continue;
    }
    ASSERT_EQ(titles(), std::vector<std::string>{c.title}) << c.name;
    EXPECT_EQ(cw::FieldName(refused), c.shown) << c.name;
    if (c.fields.hints[0].find('\t') != std::string::npos || c.fields.question.find('\t') != std::string::npos) {
      EXPECT_NE(platform::test::Boxes()[0].text.find(" Contains A Tab, "), std::string::npos)
          << platform::test::Boxes()[0].text;
    }
  }
}

// With Auto-save on, the save before a move or the close offers a way out of a pair it cannot save.
TEST_F(SavePairTest, ASaveOnTheWayOutOffersToLeaveThePairWithoutItsChanges) {
  writeDeck("OUT.CWS", "Q1=<HC1>a<HC2>b<HC3>c<HC1>d%x\r\nA1=y\r\nQ2=q\r\nA2=a\r\n");
  open("OUT.CWS");
  PairFields bad = cw::ReadPairFields(2);
  bad.hints[0] = "<";
  cw::Deck().CurrentPair = 2;
  platform::test::QueueAnswer(platform::ID_NO);
  PairField refused = PairField::None;
  EXPECT_EQ(cw::SavePairBeforeLeaving(bad, &refused), cw::LeavingSave::Refused);
  EXPECT_EQ(refused, PairField::Hint1);
  ASSERT_EQ(titles(), std::vector<std::string>{"Invalid Character"});
  const platform::test::RecordedBox box = platform::test::Boxes()[0];
  EXPECT_EQ(box.style, unsigned(platform::MB_YESNO_ | platform::MB_DEFBUTTON2_ | platform::MB_ICONHAND_));
  EXPECT_NE(box.text.find("Auto-save Edits Cannot Save This Pair.  Leave It Without Saving Your Changes?"),
            std::string::npos);
  platform::test::ClearBoxes();
  platform::test::QueueAnswer(platform::ID_YES);
  EXPECT_EQ(cw::SavePairBeforeLeaving(bad), cw::LeavingSave::Discarded);
  EXPECT_EQ(cw::Deck().EditCount, 0);
  // A No to the question before dropping text: the way out is offered as well.
  const PairFields four = cw::ReadPairFields(1);
  platform::test::ClearBoxes();
  cw::Deck().CurrentPair = 1;
  platform::test::QueueAnswer(platform::ID_NO);
  platform::test::QueueAnswer(platform::ID_YES);
  EXPECT_EQ(cw::SavePairBeforeLeaving(four), cw::LeavingSave::Discarded);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Save Pair And Drop Text?", "Changes Not Saved"}));
  EXPECT_EQ(cw::Deck().EditCount, 0);
  // A save that works needs no way out.
  platform::test::ClearBoxes();
  PairFields good = cw::ReadPairFields(2);
  good.answer = "A";
  cw::Deck().CurrentPair = 2;
  EXPECT_EQ(cw::SavePairBeforeLeaving(good), cw::LeavingSave::Saved);
  EXPECT_TRUE(platform::test::Boxes().empty());
}

TEST_F(SavePairTest, TheStoreGrowsPastElevenEditsAndEverythingIsWrittenAtTheClose) {
  fixture("COMMENTS.CWS");
  open("COMMENTS.CWS");
  const int32_t capacity = cw::Deck().PairCapacity;
  ASSERT_EQ(capacity, 3 + cw::kSpareSlots);
  // Fifteen new pairs (more than the spare slots) and the three pairs of the deck.
  for (int32_t n = 4; n <= 18; ++n) {
    PairFields f = Standard("Question " + std::to_string(n), "Answer " + std::to_string(n));
    f.category = n % 2 ? "ODD" : "EVEN";
    ASSERT_TRUE(save(n, f)) << n;
  }
  for (int32_t n = 1; n <= 3; ++n) {
    PairFields f = cw::ReadPairFields(n);
    f.question += " (edited)";
    ASSERT_TRUE(save(n, f)) << n;
  }
  EXPECT_EQ(cw::Deck().PairCount, 18);
  EXPECT_EQ(cw::Deck().EditCount, 18);
  EXPECT_GT(cw::Deck().PairCapacity, 18);
  for (auto* v : {&cw::Deck().ListState, &cw::Deck().EnabledPairs, &cw::Deck().AskedMarks})
    EXPECT_GE(v->size(), size_t(cw::Deck().PairCapacity));
  EXPECT_EQ(cw::Deck().PairLastDay[17], 20260315);
  EXPECT_EQ(cw::Deck().CorrectToday[17], 0);
  EXPECT_EQ(cw::Deck().ListState[17], 0);
  EXPECT_EQ(cw::Deck().PairCategory[17], "ODD");
  // Saving a pair again keeps its slot.
  PairFields again = cw::ReadPairFields(9);
  again.answer = "Answer nine";
  ASSERT_TRUE(save(9, again));
  EXPECT_EQ(cw::Deck().EditCount, 18);
  EXPECT_TRUE(platform::test::Boxes().empty());
  close();

  cw::State() = cw::TrainerState();
  cw::Deck().Today = 20260316;
  cw::Deck().ProgramIniPath = path("CARDWISE.INI");
  open("COMMENTS.CWS");
  ASSERT_EQ(cw::Deck().PairCount, 18);
  EXPECT_EQ(cw::ReadPairFields(1).question, "Which bird cannot fly? (edited)");
  EXPECT_EQ(cw::ReadPairFields(9).answer, "Answer nine");
  EXPECT_EQ(cw::ReadPairFields(18).question, "Question 18");
  EXPECT_EQ(cw::Deck().PairCategory[18], "EVEN");
  EXPECT_EQ(cw::Deck().PairLastDay[18], 20260315);
}

// Each save reaches the deck's files at once: a program that ends without closing the deck after
// fifty saved pairs (a crash, a power cut) loses none of them, and the data file holds a history
// line for every pair the deck text holds. A change taken back is taken back in the file too.
TEST_F(SavePairTest, EverySavedPairIsInTheFilesAtOnce) {
  fixture("COMMENTS.CWS");
  const std::string loaded = read("COMMENTS.CWS");
  open("COMMENTS.CWS");
  PairFields first = cw::ReadPairFields(1);
  first.question = "Changed";
  ASSERT_TRUE(save(1, first));
  EXPECT_NE(read("COMMENTS.CWS").find("%Changed\r\n"), std::string::npos);
  ASSERT_TRUE(save(1, cw::ReadPairFields(1)));  // saved again unchanged: no write needed, none made
  first.question = "Which bird cannot fly?";
  ASSERT_TRUE(save(1, first));
  EXPECT_EQ(read("COMMENTS.CWS"), loaded);
  for (int32_t n = 4; n < 54; ++n) {
    ASSERT_TRUE(save(n, Standard("Question " + std::to_string(n), "Answer " + std::to_string(n)))) << n;
    EXPECT_NE(read("COMMENTS.CWS").find("Q" + std::to_string(n) + "=Question " + std::to_string(n) + "\r\n"),
              std::string::npos)
        << n;
  }
  EXPECT_TRUE(platform::test::Boxes().empty());
  const std::string written = read("COMMENTS.CWS");
  const std::string data = read("COMMENTS.CWD");
  // The program ends here without closing the deck.
  cw::FreeDeck();
  cw::State() = cw::TrainerState();
  cw::Deck().Today = 20260315;
  cw::Deck().ProgramIniPath = path("CARDWISE.INI");
  open("COMMENTS.CWS");
  ASSERT_EQ(cw::Deck().PairCount, 53);
  EXPECT_EQ(cw::ReadPairFields(53).answer, "Answer 53");
  EXPECT_EQ(read("COMMENTS.CWD"), data);  // no history line was missing
  EXPECT_NE(data.find("Q&A53=20260315 0    0 0 0000\r\n"), std::string::npos);
  // The close writes what the saves wrote.
  close();
  EXPECT_EQ(read("COMMENTS.CWS"), written);
}

TEST_F(SavePairTest, OpeningTheEditorWithoutSavingLeavesTheDeckText) {
  fixture("COMMENTS.CWS");
  const std::string before = read("COMMENTS.CWS");
  open("COMMENTS.CWS");
  cw::ReadPairFields(2);
  close();
  EXPECT_EQ(read("COMMENTS.CWS"), before);
}

TEST_F(SavePairTest, ADeckCutAtLoadingRefusesSaves) {
  // A pair line of 1001 characters: only its first 1000 are loaded.
  const std::string longLine = "Q1=" + std::string(998, 'x');
  write("LONG.CWS", "[Cardwise]\r\n; keep me\r\n" + longLine + "\r\nA1=a\r\nQ2=q\r\nA2=a\r\nQ3=q\r\nA3=a\r\n");
  const std::string before = read("LONG.CWS");
  open("LONG.CWS");
  EXPECT_EQ(cw::Deck().DeckCutAtLoad, 1);
  EXPECT_FALSE(save(2, Standard("new", "text")));
  EXPECT_EQ(titles(), std::vector<std::string>{"Editing Not Possible"});
  EXPECT_EQ(cw::Deck().EditCount, 0);
  close();
  EXPECT_EQ(read("LONG.CWS"), before);

  // A line of exactly 1000 characters is whole.
  write("FULL.CWS", "[Cardwise]\r\nQ1=" + std::string(997, 'x') + "\r\nA1=a\r\nQ2=q\r\nA2=a\r\nQ3=q\r\nA3=a\r\n");
  open("FULL.CWS");
  EXPECT_EQ(cw::Deck().DeckCutAtLoad, 0);
  close();

  // More than 5000 pairs: the pairs beyond are not loaded.
  std::string big = "[Cardwise]\r\n";
  for (int n = 1; n <= cw::kMaxPairs + 1; ++n) big += "Q" + std::to_string(n) + "=q\r\nA" + std::to_string(n) + "=a\r\n";
  write("BIG.CWS", big);
  cw::Deck().DeckFileName = path("BIG.CWS");
  cw::SetCompanionNames();
  cw::LoadDeck();
  EXPECT_EQ(cw::Deck().PairCount, cw::kMaxPairs);
  EXPECT_EQ(cw::Deck().DeckCutAtLoad, 1);
  cw::CreateEditStore();
  platform::test::ClearBoxes();
  EXPECT_FALSE(save(1, Standard("q", "a")));
  EXPECT_EQ(titles(), std::vector<std::string>{"Editing Not Possible"});
  close();
  EXPECT_EQ(read("BIG.CWS"), big);
}

TEST_F(SavePairTest, LimitsAndTheDeckName) {
  fixture("COMMENTS.CWS");
  open("COMMENTS.CWS");
  cw::Settings().DeckName = "Old";
  // Pair 5001 is refused before anything changes.
  cw::Deck().PairCount = cw::kMaxPairs;
  PairFields f = Standard("q", "a");
  f.deckName = "New";
  EXPECT_FALSE(save(cw::kMaxPairs + 1, f));
  EXPECT_EQ(titles(), std::vector<std::string>{"File Size Limit"});
  EXPECT_EQ(platform::test::Boxes()[0].style, unsigned(platform::MB_OK_ | platform::MB_ICONEXCLAMATION_));
  EXPECT_EQ(cw::Settings().DeckName, "Old");
  cw::Deck().PairCount = 3;

  // A refused pair still takes over the deck name, as the name is no part of the pair.
  platform::test::ClearBoxes();
  f.question = "<b>a";
  PairField refused = PairField::None;
  EXPECT_FALSE(save(2, f, &refused));
  EXPECT_EQ(refused, PairField::Question);
  EXPECT_EQ(cw::Settings().DeckName, "New");
  EXPECT_EQ(cw::Deck().EditCount, 0);
  ASSERT_EQ(titles(), std::vector<std::string>{"Invalid Character"});
  EXPECT_EQ(platform::test::Boxes()[0].text,
            "The Field \"Text For Question\" Contains The Character \"<\", Which Begins A Tag In Cardwise Files "
            "Where It Stands: At The Start Of The Text, Or Anywhere In The Text Of A Side That Also Has A Category, "
            "Choices, Fill-In Answers, Hints, Comments Or Files.  Please Remove It Before Saving This Pair.");

  // A control character in the deck name refuses the save; "<" and "%" are fine there.
  platform::test::ClearBoxes();
  f.question = "q";
  f.deckName = "A\x01";
  EXPECT_FALSE(save(2, f, &refused));
  EXPECT_EQ(refused, PairField::DeckName);
  f.deckName = "<50%>";
  EXPECT_TRUE(save(2, f));
  EXPECT_EQ(cw::Settings().DeckName, "<50%>");
}

TEST_F(SavePairTest, AReadOnlyDeckKeepsEditsOnlyInMemory) {
  fixture("COMMENTS.CWS");
  const std::string before = read("COMMENTS.CWS");
  cw::Deck().ReadOnlyDeck = 1;
  open("COMMENTS.CWS");
  ASSERT_TRUE(save(1, Standard("Changed", "Answer")));
  ASSERT_TRUE(save(4, Standard("Added", "Answer")));
  EXPECT_EQ(cw::ReadPairFields(1).question, "Changed");
  EXPECT_EQ(cw::Deck().PairCount, 4);
  close();
  EXPECT_EQ(read("COMMENTS.CWS"), before);
  EXPECT_FALSE(platform::FileExists(path("COMMENTS.CWD")));
}

TEST_F(SavePairTest, FieldsShownForEachKindOfPair) {
  write("KINDS.CWS",
        "[Cardwise]\r\n"
        "Q1=<NAM>ZOO<MC1>Cat<MC2>Dog<HC1>a hint%Which barks?^Choose.\r\nA1=<FIB>2<HC1>a comment\r\n"
        "Q2=<MC1>x<MC2>y%All?\r\nA2=<FIB>a%Both\r\n"
        "Q3=<FIB>x%Colour of the sky?\r\nA3=<MC1>blue<MC2>Blue\r\n"
        "Q4=<BMP>sun.bmp%Plain\r\nA4=<WAV>tone.wav%Sun^^shine\r\n");
  open("KINDS.CWS");
  const PairFields mc = cw::ReadPairFields(1);
  EXPECT_EQ(mc.kind, PairKind::MultipleChoice);
  EXPECT_EQ(mc.category, "ZOO");
  EXPECT_EQ(mc.question, "Which barks?\r\nChoose.");
  EXPECT_EQ(mc.correct, CorrectAnswer::Number);
  EXPECT_EQ(mc.correctNumber, "2");
  EXPECT_EQ(mc.hints[0], "a hint");
  EXPECT_EQ(mc.comments[0], "a comment");
  EXPECT_EQ(mc.answer, cw::ExplanationText());  // no answer text of its own
  const PairFields all = cw::ReadPairFields(2);
  EXPECT_EQ(all.correct, CorrectAnswer::All);
  EXPECT_EQ(all.correctNumber, "");
  EXPECT_EQ(all.answer, "Both");
  const PairFields fillIn = cw::ReadPairFields(3);
  EXPECT_EQ(fillIn.kind, PairKind::FillIn);
  EXPECT_EQ(fillIn.fillIns[1], "Blue");
  EXPECT_EQ(fillIn.answer, cw::ExplanationText());
  const PairFields standard = cw::ReadPairFields(4);
  EXPECT_EQ(standard.kind, PairKind::Standard);
  EXPECT_EQ(standard.questionPicture, "sun.bmp");
  EXPECT_EQ(standard.answerMedia, "tone.wav");
  EXPECT_EQ(standard.answer, "Sun^shine");
  EXPECT_EQ(standard.correct, CorrectAnswer::Unset);
  // Saving what was shown stores the pair as it was (the explanation stays out).
  for (int32_t n = 1; n <= 4; ++n) {
    const std::string stored = cw::PairText(n);
    ASSERT_TRUE(save(n, cw::ReadPairFields(n))) << n;
    EXPECT_EQ(ReadBack(cw::PairText(n), n), ReadBack(stored, n)) << n;
  }
  EXPECT_EQ(cw::PairText(1), "Q1=<NAM>ZOO<MC1>Cat<MC2>Dog<HC1>a hint%Which barks?^Choose.$#$!A1=<FIB>2<HC1>a comment");
}

TEST(EditorRules, CaptionGoToAndFilePaths) {
  EXPECT_EQ(cw::EditorCaption(3, 24, "C:\\D\\X.CWS", false), "Cardwise Q&A Editor - Editing Pair 3 Of 24 In C:\\D\\X.CWS");
  EXPECT_EQ(cw::EditorCaption(25, 24, "C:\\D\\X.CWS", false), "Cardwise Q&A Editor - Adding Pair 25 To C:\\D\\X.CWS");
  EXPECT_EQ(cw::EditorCaption(1, 2, "X.CWS", true), "Cardwise Q&A Editor - Editing Pair 1 Of 2 In X.CWS (Read-Only)");

  struct Go { const char* text; int32_t n; } goes[] = {
      {"12", 12}, {" 7 ", 7}, {"0", 0}, {"-3", -1}, {"abc", 0}, {"", 0}, {"4x", 0}, {"99999999", 5001},
  };
  for (const Go& g : goes) EXPECT_EQ(cw::GoToPairNumber(g.text), g.n) << g.text;

  struct Browse { const char* chosen; const char* result; } browses[] = {
      {"C:\\Decks\\bird.bmp", "bird.bmp"},          // the deck's folder
      {"c:\\decks\\Bird.BMP", "Bird.BMP"},          // letter case does not count
      {"C:\\Art\\sun.bmp", "sun.bmp"},              // the folder of the kind
      {"C:\\Other\\sun.bmp", "C:\\Other\\sun.bmp"},
      {"C:\\Decks\\sub\\x.bmp", "C:\\Decks\\sub\\x.bmp"},
  };
  for (const Browse& b : browses) EXPECT_EQ(cw::BrowsedFileName(b.chosen, "C:\\Decks\\", "C:\\ART\\"), b.result);
  EXPECT_EQ(cw::BrowsedFileName("C:\\x.bmp", "", ""), "C:\\x.bmp");
}

TEST_F(SavePairTest, PlayAndDisplayFindTheFileLikeTheStudyWindows) {
  write("here.wav", "x");
  ASSERT_TRUE(platform::MakeDirectory(path("snd")));
  const std::string deckDir = path("");
  EXPECT_EQ(cw::EditorFilePath(path("here.wav"), deckDir, "S\\"), path("here.wav"));  // as written
  EXPECT_EQ(cw::EditorFilePath("here.wav", deckDir, "S\\"), deckDir + "here.wav");     // the deck's folder
  EXPECT_EQ(cw::EditorFilePath("gone.wav", deckDir, "S\\"), "S\\gone.wav");             // else the sound folder
  platform::RemoveFolder(path("snd"));
}

}  // namespace

namespace {
struct EditorDeckTest : SavePairTest {
  // Pair n as shown, changed by change, saved: the boxes it showed.
  template <class Change>
  std::vector<std::string> saveChanged(int32_t n, Change change, bool* saved = nullptr) {
    platform::test::ClearBoxes();
    PairFields f = cw::ReadPairFields(n);
    change(f);
    const bool ok = save(n, f);
    if (saved) *saved = ok;
    return titles();
  }
};
}  // namespace

// The text after a question's fill-in mark ("<FIB>x") is never read: no save asks about it, an
// unchanged pair keeps its lines, a changed one keeps the text while it stays a fill-in pair.
TEST_F(EditorDeckTest, TheTextOfAFillInMarkStaysWhileThePairIsFillIn) {
  const std::string deck =
      "[Cardwise]\r\nQ1=<NAM>PLANETS<FIB>x<HC1>Red.%Which planet?\r\nA1=<MC1>Mars\r\n"
      "Q2=<FIB>x%Sky?\r\nA2=<MC1>blue\r\nQ3=<FIB>x\r\nA3=<MC1>y\r\nQ4=<FIB>a%b<HC1>h\r\nA4=<MC1>z\r\n";
  writeDeck("MARK.CWS", deck);
  open("MARK.CWS");
  for (int32_t n = 1; n <= 4; ++n) EXPECT_TRUE(saveChanged(n, [](PairFields&) {}).empty()) << n;
  close();
  EXPECT_EQ(read("MARK.CWS"), deck);

  open("MARK.CWS");
  bool saved = false;
  EXPECT_TRUE(saveChanged(1, [](PairFields& f) { f.question = "Which planet is red?"; }, &saved).empty());
  EXPECT_TRUE(saved);
  EXPECT_TRUE(saveChanged(2, [](PairFields& f) { f.kind = PairKind::Standard; f.answer = "blue"; }, &saved).empty());
  EXPECT_TRUE(saved);
  EXPECT_TRUE(saveChanged(3, [](PairFields& f) { f.question = "Q"; }, &saved).empty());
  EXPECT_TRUE(saved);
  // A mark text that holds "%" could not stand after the mark in front of other tags: it goes.
  EXPECT_TRUE(saveChanged(4, [](PairFields& f) { f.hints[0] = "H"; }, &saved).empty());
  EXPECT_TRUE(saved);
  close();
  EXPECT_EQ(read("MARK.CWS"),
            "[Cardwise]\r\nQ1=<NAM>PLANETS<FIB>x<HC1>Red.%Which planet is red?\r\nA1=<MC1>Mars\r\n"
            "Q2=Sky?\r\nA2=blue\r\nQ3=<FIB>x%Q\r\nA3=<MC1>y\r\nQ4=<FIB><HC1>H\r\nA4=<MC1>z\r\n");
}

// A field's limit holds only for what the user changes: a hand-made deck's long category or hint
// never stops a save of its pair.
TEST_F(EditorDeckTest, OnlyAChangedFieldIsHeldToItsLimit) {
  const std::string longHint(280, 'h');
  const std::string deck = "Q1=<NAM>HANDMADE-GROUP<HC1>" + longHint + "%Question\r\nA1=Answer\r\n";
  writeDeck("LIMIT.CWS", deck);
  open("LIMIT.CWS");
  EXPECT_EQ(cw::ReadPairFields(1).category, "HANDMADE-GROUP");
  EXPECT_TRUE(saveChanged(1, [](PairFields&) {}).empty());
  bool saved = false;
  EXPECT_TRUE(saveChanged(1, [](PairFields& f) { f.question = "Changed"; }, &saved).empty());
  EXPECT_TRUE(saved);
  EXPECT_EQ(saveChanged(1, [](PairFields& f) { f.category = "ANOTHER-GROUP"; }, &saved),
            std::vector<std::string>{"Field Too Long"});
  EXPECT_FALSE(saved);
  EXPECT_EQ(saveChanged(1, [&](PairFields& f) { f.hints[0] = longHint + "!"; }, &saved),
            std::vector<std::string>{"Field Too Long"});
  EXPECT_FALSE(saved);
  close();
  EXPECT_EQ(read("LIMIT.CWS"), "Q1=<NAM>HANDMADE-GROUP<HC1>" + longHint + "%Changed\r\nA1=Answer\r\n");
}

// A save changes only what the user changed: every field of a hand-made pair that the user left
// alone goes back into its line as it was, whatever the editor's limits and checks for typed text
// (over its limit, with "%", a tab or another control character, the separator's text, a text the
// editor would write otherwise); only the changed field is written anew.
TEST_F(EditorDeckTest, EveryUntouchedFieldGoesBackAsItWas) {
  const std::string hint400(400, 'h'), choice350(350, 'c'), path300 = std::string(296, 'p') + ".bmp";
  std::string carets;  // 900 characters stored, 1350 when shown: more than the window shows
  for (int k = 0; k < 450; ++k) carets += "a^";
  struct Case {
    const char* name;
    std::string question, answer;  // the pair's lines
    void (*change)(PairFields&);
    std::string newQuestion, newAnswer;  // the lines after the save
  } cases[] = {
      {"a 400-character hint", "Q1=<HC1>" + hint400 + "%Question", "A1=Answer",
       [](PairFields& f) { f.question = "Changed"; }, "Q1=<HC1>" + hint400 + "%Changed", "A1=Answer"},
      {"a 350-character choice", "Q1=<MC1>" + choice350 + "<MC2>b%Which?", "A1=<FIB>2",
       [](PairFields& f) { f.question = "Which one?"; }, "Q1=<MC1>" + choice350 + "<MC2>b%Which one?", "A1=<FIB>2"},
      {"a 23-character category", "Q1=<NAM>A-CATEGORY-OF-23-CHARS%Question", "A1=Answer",
       [](PairFields& f) { f.answer = "New"; }, "Q1=<NAM>A-CATEGORY-OF-23-CHARS%Question", "A1=New"},
      {"a 300-character picture name", "Q1=<BMP>" + path300 + "%Question", "A1=Answer",
       [](PairFields& f) { f.hints[0] = "hint"; }, "Q1=<HC1>hint<BMP>" + path300 + "%Question", "A1=Answer"},
      {"a hint with %", "Q1=<HC1>50% off<HC2>second%Question", "A1=Answer",
       [](PairFields& f) { f.question = "Changed"; }, "Q1=<HC1>50% off<HC2>second%Changed", "A1=Answer"},
      {"a comment with %, the answer changed", "Q1=Question", "A1=<HC1>100%<WAV>tone.wav%Answer",
       [](PairFields& f) { f.answer = "Changed"; }, "Q1=Question", "A1=<HC1>100%<WAV>tone.wav%Changed"},
      {"the separator in the question", "Q1=Price $#$! each", "A1=Answer",
       [](PairFields& f) { f.answer = "New"; }, "Q1=Price $#$! each", "A1=New"},
      {"the separator in a comment", "Q1=Question", "A1=<HC1>a$#$!b%Answer",
       [](PairFields& f) { f.question = "Changed"; }, "Q1=Changed", "A1=<HC1>a$#$!b%Answer"},
      {"a tab in the question", "Q1=a\tb", "A1=Answer", [](PairFields& f) { f.answer = "New"; }, "Q1=a\tb",
       "A1=New"},
      {"a control character in a hint", "Q1=<HC1>x\x01y%Question", "A1=Answer",
       [](PairFields& f) { f.question = "Changed"; }, "Q1=<HC1>x\x01y%Changed", "A1=Answer"},
      {"a line feed inside the question", "Q1=one\ntwo", "A1=Answer", [](PairFields& f) { f.answer = "New"; },
       "Q1=one\ntwo", "A1=New"},
      {"an answer text that begins with %", "Q1=Question", "A1=%50", [](PairFields& f) { f.question = "Q"; },
       "Q1=Q", "A1=%50"},
      {"a question longer than its window shows", "Q1=" + carets, "A1=Answer",
       [](PairFields& f) { f.answer = "New"; }, "Q1=" + carets, "A1=New"},
      {"a 350-character fill-in answer", "Q1=<FIB>%Fill in", "A1=<MC1>" + choice350,
       [](PairFields& f) { f.question = "Fill it in"; }, "Q1=<FIB>%Fill it in", "A1=<MC1>" + choice350},
  };
  for (const Case& c : cases) {
    cw::State() = cw::TrainerState();
    cw::Deck().Today = 20260315;
    cw::Deck().ProgramIniPath = path("CARDWISE.INI");
    const std::string deck = "[Cardwise]\r\n" + c.question + "\r\n" + c.answer + "\r\nQ2=next\r\nA2=pair\r\n";
    writeDeck("UNTOUCHED.CWS", deck);
    open("UNTOUCHED.CWS");
    bool saved = false;
    EXPECT_TRUE(saveChanged(1, c.change, &saved).empty()) << c.name << ": " << platform::test::Boxes()[0].text;
    EXPECT_TRUE(saved) << c.name;
    // Saved again unchanged, it stays as it is.
    EXPECT_TRUE(saveChanged(1, [](PairFields&) {}).empty()) << c.name;
    close();
    EXPECT_EQ(read("UNTOUCHED.CWS"), "[Cardwise]\r\n" + c.newQuestion + "\r\n" + c.newAnswer + "\r\nQ2=next\r\nA2=pair\r\n")
        << c.name;
    platform::RemoveFile(path("UNTOUCHED.CWD"));
  }
}

// A field the user left alone that cannot stand beside a change (a "%" in what becomes the last
// tag, a "<" in a text that tags now come before) is named before the save; No keeps the pair as
// it was, Yes saves the change without that field.
TEST_F(EditorDeckTest, AnUntouchedFieldThatCannotStandBesideTheChangeIsAskedFor) {
  struct Case {
    const char* name;
    std::string question, answer;
    void (*change)(PairFields&);
    const char* item;  // the item the question names
    PairField field;   // the field the editor goes to after No
    std::string newQuestion, newAnswer;  // the lines after Yes
  } cases[] = {
      {"a hint with % that becomes the last tag", "Q1=<HC1>50% off<BMP>p.bmp%Question", "A1=Answer",
       [](PairFields& f) { f.questionPicture.clear(); },
       "In The Question: The Field \"HINT 1\" (\"50% off\"), Which You Did Not Change", PairField::Hint1,
       "Q1=Question", "A1=Answer"},
      {"an answer text with < behind a new comment", "Q1=Question", "A1=a<b",
       [](PairFields& f) { f.comments[0] = "note"; },
       "In The Answer: The Field \"Text For Answer\" (\"a<b\"), Which You Did Not Change", PairField::Answer,
       "Q1=Question", "A1=<HC1>note"},
  };
  for (const Case& c : cases) {
    cw::State() = cw::TrainerState();
    cw::Deck().Today = 20260315;
    cw::Deck().ProgramIniPath = path("CARDWISE.INI");
    const std::string deck = c.question + "\r\n" + c.answer + "\r\n";
    writeDeck("STAND.CWS", deck);
    open("STAND.CWS");
    platform::test::ClearBoxes();
    platform::test::QueueAnswer(platform::ID_NO);
    PairFields f = cw::ReadPairFields(1);
    c.change(f);
    PairField refused = PairField::None;
    EXPECT_FALSE(save(1, f, &refused)) << c.name;
    ASSERT_EQ(titles(), std::vector<std::string>{"Save Pair And Drop Text?"}) << c.name;
    EXPECT_NE(platform::test::Boxes()[0].text.find(c.item), std::string::npos) << platform::test::Boxes()[0].text;
    EXPECT_EQ(refused, c.field) << c.name;
    EXPECT_EQ(cw::Deck().EditCount, 0) << c.name;
    close();
    EXPECT_EQ(read("STAND.CWS"), deck) << c.name;

    open("STAND.CWS");
    platform::test::QueueAnswer(platform::ID_YES);
    EXPECT_TRUE(save(1, f)) << c.name;
    close();
    EXPECT_EQ(read("STAND.CWS"), c.newQuestion + "\r\n" + c.newAnswer + "\r\n") << c.name;
    platform::RemoveFile(path("STAND.CWD"));
  }
}

// Pairs whose labels do not count 1, 2, 3 (a pair deleted by hand, numbering from 2, a label of
// five digits) read as written: each side begins after its label's "=". A save of such a pair keeps
// the other pairs' lines.
TEST_F(EditorDeckTest, RenumberedDecksReadAsWritten) {
  struct Shown {
    const char* question;
    const char* answer;
    const char* firstChoice;
    const char* correct;
  };
  struct Case {
    const char* name;
    std::string deck;
    std::vector<Shown> pairs;
  } cases[] = {
      {"pair 3 deleted by hand",
       "Q1=one\r\nA1=uno\r\nQ2=two\r\nA2=dos\r\nQ4=four\r\nA4=cuatro\r\nQ10=<MC1>Mars<MC2>Jupiter%Largest?\r\n"
       "A10=<FIB>2<HC1>Jupiter, by far%It is\r\n",
       {{"one", "uno", "", ""}, {"two", "dos", "", ""}, {"four", "cuatro", "", ""}, {"Largest?", "It is", "Mars", "2"}}},
      {"numbered from 2", "Q2=first\r\nA2=primero\r\nQ3=second\r\nA3=segundo\r\n",
       {{"first", "primero", "", ""}, {"second", "segundo", "", ""}}},
      {"a label of five digits", "Q1=a\r\nA1=b\r\nQ99999=<MC1>x<MC2>y%Which?\r\nA99999=<FIB>1%x it is\r\n",
       {{"a", "b", "", ""}, {"Which?", "x it is", "x", "1"}}},
      {"labels of fewer digits than the position",
       "Q1=a\r\nA1=1\r\nQ1=b\r\nA1=2\r\nQ1=c\r\nA1=3\r\nQ1=d\r\nA1=4\r\nQ1=e\r\nA1=5\r\nQ1=f\r\nA1=6\r\nQ1=g\r\n"
       "A1=7\r\nQ1=h\r\nA1=8\r\nQ1=i\r\nA1=9\r\nQ1=j\r\nA1=10\r\n",
       {{"a", "1", "", ""}, {"b", "2", "", ""}, {"c", "3", "", ""}, {"d", "4", "", ""}, {"e", "5", "", ""},
        {"f", "6", "", ""}, {"g", "7", "", ""}, {"h", "8", "", ""}, {"i", "9", "", ""}, {"j", "10", "", ""}}},
  };
  for (const Case& c : cases) {
    cw::State() = cw::TrainerState();
    cw::Deck().Today = 20260315;
    cw::Deck().ProgramIniPath = path("CARDWISE.INI");
    writeDeck("NUMBERS.CWS", c.deck);
    open("NUMBERS.CWS");
    ASSERT_EQ(cw::Deck().PairCount, int32_t(c.pairs.size())) << c.name;
    for (size_t k = 0; k < c.pairs.size(); ++k) {
      const int32_t n = int32_t(k) + 1;
      const PairFields f = cw::ReadPairFields(n);
      EXPECT_EQ(f.question, c.pairs[k].question) << c.name << " " << n;
      EXPECT_EQ(f.answer, c.pairs[k].answer) << c.name << " " << n;
      EXPECT_EQ(f.choices[0], c.pairs[k].firstChoice) << c.name << " " << n;
      EXPECT_EQ(f.correctNumber, c.pairs[k].correct) << c.name << " " << n;
      // Shown in the study windows as in the editor, without a message.
      ASSERT_TRUE(cw::ParsePairSide("Q", n)) << c.name << " " << n;
      ASSERT_TRUE(cw::ParsePairSide("A", n)) << c.name << " " << n;
      EXPECT_EQ(cw::Side().DisplayRecord.Text, c.pairs[k].answer) << c.name << " " << n;
    }
    EXPECT_TRUE(platform::test::Boxes().empty()) << c.name;
    // Saved unchanged, every pair keeps its lines; a changed last pair gets the editor's labels.
    for (int32_t n = 1; n <= cw::Deck().PairCount; ++n) EXPECT_TRUE(saveChanged(n, [](PairFields&) {}).empty());
    const int32_t last = cw::Deck().PairCount;
    EXPECT_TRUE(saveChanged(last, [](PairFields& f) { f.question = "Changed"; }).empty()) << c.name;
    close();
    std::string written = read("NUMBERS.CWS");
    const size_t lastQuestion = c.deck.rfind("\r\nQ") + 2;
    EXPECT_EQ(written.substr(0, lastQuestion), c.deck.substr(0, lastQuestion)) << c.name;
    open("NUMBERS.CWS");
    EXPECT_EQ(cw::ReadPairFields(last).question, "Changed") << c.name;
    EXPECT_EQ(cw::ReadPairFields(last).answer, c.pairs.back().answer) << c.name;
    close();
    platform::RemoveFile(path("NUMBERS.CWD"));
  }
}

// A line ending in a line feed alone holds its answer line: the refusal says it is the line end.
TEST_F(EditorDeckTest, AnAnswerBehindALoneLineFeedIsNamedALineEndFault) {
  writeDeck("LF.CWS", "Q1=a\r\nA1=b\r\nQ2=c\nA2=d\r\nQ3=e\r\nA3=f\r\n");
  open("LF.CWS");
  bool saved = false;
  const auto boxes = saveChanged(2, [](PairFields& f) { f.question = "C"; }, &saved);
  EXPECT_FALSE(saved);
  ASSERT_EQ(boxes, std::vector<std::string>{"Pair Cannot Be Saved"});
  const std::string& text = platform::test::Boxes()[0].text;
  EXPECT_NE(text.find("Ends With A Line Feed Alone (Code 10)"), std::string::npos) << text;
  EXPECT_NE(text.find("CR LF"), std::string::npos) << text;
  EXPECT_EQ(text.find("Without An Answer Line"), std::string::npos) << text;
  close();
}

// A question line without its answer line before the next question: the pairs from there on do
// not match their lines, so their saves (and new pairs) are refused with the line named; the deck
// never gains a second line of one pair or a phantom pair.
TEST_F(EditorDeckTest, PairsAfterAQuestionWithoutAnswerAreNotSaved) {
  struct Case {
    const char* name;
    std::string deck;
    int32_t misread, line;
    const char* lineText;
  } cases[] = {
      {"an orphan question line inside", "[Cardwise]\r\nQ1=a\r\nA1=b\r\nQ2=c\r\nA2=d\r\nQ3=orphan\r\nQ4=e\r\nA4=f\r\n", 3, 6,
       "Q3=orphan"},
      {"an orphan first line", "Q1=first\r\nQ2=orphan question\r\nA2=second answer\r\nA9=x\r\nQ3=third\r\nA3=three\r\n",
       1, 1, "Q1=first"},
      {"a last question without answer is its own pair", "Q1=a\r\nA1=b\r\nQ2=last\r\n", 0, 0, ""},
  };
  for (const Case& c : cases) {
    cw::State() = cw::TrainerState();
    cw::Deck().Today = 20260315;
    cw::Deck().ProgramIniPath = path("CARDWISE.INI");
    writeDeck("ORPHAN.CWS", c.deck);
    open("ORPHAN.CWS");
    const int32_t count = cw::Deck().PairCount;
    int32_t line = 0;
    std::string text;
    EXPECT_EQ(cw::FirstMisreadPair(&line, &text), c.misread) << c.name;
    EXPECT_EQ(line, c.line) << c.name;
    EXPECT_EQ(text, c.lineText) << c.name;
    std::string expected = c.deck;
    for (int32_t n = 1; n <= count + 1; ++n) {
      bool saved = false;
      const auto boxes = saveChanged(n, [](PairFields& f) { f.question = "New"; f.answer = "Text"; }, &saved);
      const bool refused = c.misread != 0 && n >= c.misread;
      EXPECT_EQ(saved, !refused) << c.name << n;
      if (!refused) continue;
      ASSERT_EQ(boxes, std::vector<std::string>{"Pair Cannot Be Saved"}) << c.name << n;
      const std::string& box = platform::test::Boxes()[0].text;
      EXPECT_NE(box.find("Line " + std::to_string(c.line) + " Of "), std::string::npos) << box;
      EXPECT_NE(box.find("\"" + std::string(c.lineText) + "\""), std::string::npos) << box;
    }
    EXPECT_EQ(cw::Deck().PairCount, c.misread ? count : count + 1) << c.name;
    close();
    if (c.misread == 3) {
      // Only the pairs before the orphan line changed.
      EXPECT_EQ(read("ORPHAN.CWS"), "[Cardwise]\r\nQ1=New\r\nA1=Text\r\nQ2=New\r\nA2=Text\r\nQ3=orphan\r\nQ4=e\r\nA4=f\r\n");
    } else if (c.misread == 1) {
      EXPECT_EQ(read("ORPHAN.CWS"), c.deck);
    }
    // Opened again, the deck has as many pairs as before.
    open("ORPHAN.CWS");
    EXPECT_EQ(cw::Deck().PairCount, c.misread ? count : count + 1) << c.name;
    close();
    platform::RemoveFile(path("ORPHAN.CWD"));
  }
}

// The sample deck is written as the editor writes pairs: each pair composes to its own lines, no
// save asks about anything, and saving every pair unchanged leaves the file byte for byte.
TEST_F(EditorDeckTest, TheSampleDeckIsInTheEditorsOwnForm) {
  ASSERT_TRUE(platform::CopyFileTo(SAMPLE_DECK, path("SAMPLE.CWS"), false));
  const std::string deck = read("SAMPLE.CWS");
  open("SAMPLE.CWS");
  ASSERT_GE(cw::Deck().PairCount, 21);
  for (int32_t n = 1; n <= cw::Deck().PairCount; ++n) {
    PairFields f = cw::ReadPairFields(n);
    const cw::ComposedPair composed = cw::ComposePair(f, n);
    ASSERT_TRUE(composed.ok) << n << ": " << composed.refusal.text;
    EXPECT_EQ(composed.text, cw::PairText(n)) << n;
    EXPECT_TRUE(cw::DroppedBySave(cw::PairText(n), n).empty()) << n;
    EXPECT_TRUE(saveChanged(n, [](PairFields&) {}).empty()) << n;
  }
  EXPECT_EQ(cw::Deck().EditCount, 0);
  close();
  EXPECT_EQ(read("SAMPLE.CWS"), deck);
}

// A message is never cut, whatever it names: the auto-save form of a refusal that names a long
// deck path (and a long line of the file) ends with its question and its two answers.
TEST_F(EditorDeckTest, ARefusalNamingALongDeckPathIsShownWhole) {
  const std::string folder = std::string(110, 'f');
  ASSERT_TRUE(platform::MakeDirectory(path(folder)));
  const std::string name = folder + "\\ORPHAN.CWS";
  const std::string longLine = "Q2=" + std::string(300, 'q');
  writeDeck(name, "Q1=a\r\nA1=b\r\n" + longLine + "\r\nQ3=c\r\nA3=d\r\n");
  open(name);
  PairFields f = cw::ReadPairFields(2);
  f.question = "New";
  cw::Deck().CurrentPair = 2;
  platform::test::QueueAnswer(platform::ID_NO);
  EXPECT_EQ(cw::SavePairBeforeLeaving(f), cw::LeavingSave::Refused);
  ASSERT_EQ(titles(), std::vector<std::string>{"Pair Cannot Be Saved"});
  const std::string& box = platform::test::Boxes()[0].text;
  EXPECT_NE(box.find("Line 3 Of " + cw::Deck().DeckFileName + ", \"" + longLine.substr(0, 40) + "...\""),
            std::string::npos)
      << box;
  EXPECT_NE(box.find("So Nothing Is Saved.  Please Add The Missing Answer Line"), std::string::npos) << box;
  const std::string tail = "Yes: Your Changes To This Pair Are Lost.  No: Stay On This Pair.";
  ASSERT_GE(box.size(), tail.size());
  EXPECT_EQ(box.substr(box.size() - tail.size()), tail);
  close();
  platform::RemoveFile(path(name));
  platform::RemoveFile(path(folder + "\\ORPHAN.CWD"));
  platform::RemoveFolder(path(folder));
}
