// What follows each step of the study run, as tables over the run's flags.
#include <gtest/gtest.h>

#include <string>

#include "study/study_run.h"

using namespace cw;
using namespace cw::study;

namespace {
// Flags by letter: S session active, P printing, E run from the editor, R repeat, Q questions
// only, A auto-pilot.
RunFlags Flags(const std::string& letters) {
  RunFlags r;
  for (char c : letters) {
    switch (c) {
      case 'S': r.sessionActive = true; break;
      case 'P': r.printing = true; break;
      case 'E': r.fromEditor = true; break;
      case 'R': r.repeat = true; break;
      case 'Q': r.questionsOnly = true; break;
      case 'A': r.autoPilot = true; break;
      default: ADD_FAILURE() << "unknown flag " << c;
    }
  }
  return r;
}

struct Expected {
  Record record;
  bool choosePair;
  Then then;
};

void ExpectEnd(const StepEnd& e, const Expected& x) {
  EXPECT_EQ(e.record, x.record);
  EXPECT_EQ(e.choosePair, x.choosePair);
  EXPECT_EQ(e.then, x.then);
}
}  // namespace

TEST(StudyRun, AnswerWindowHidden) {
  struct Case {
    const char* why;
    const char* flags;
    bool correct, sideFailed;
    Expected x;
  };
  const Case cases[] = {
      {"graded correct", "S", true, false, {Record::Correct, true, Then::Question}},
      {"graded incorrect", "S", false, false, {Record::Incorrect, true, Then::Question}},
      {"questions only changes nothing here", "SQ", false, false, {Record::Incorrect, true, Then::Question}},
      {"auto-pilot: shown, not recorded", "SA", true, false, {Record::Nothing, true, Then::Question}},
      {"a side failed to parse", "S", false, true, {Record::Nothing, true, Then::Question}},
      {"try again: the same pair", "SR", false, false, {Record::Nothing, false, Then::Question}},
      {"try again under the auto-pilot", "SRA", true, false, {Record::Nothing, false, Then::Question}},
      {"run from the editor", "SE", false, false, {Record::Nothing, false, Then::Editor}},
      {"try again from the editor", "SER", true, false, {Record::Nothing, false, Then::Editor}},
      {"hidden by a print", "SP", true, false, {Record::Nothing, false, Then::Nothing}},
      {"hidden by a print while repeating", "SPR", true, false, {Record::Nothing, false, Then::Nothing}},
      {"hidden by the editor or the close", "", true, false, {Record::Nothing, false, Then::Nothing}},
      {"hidden by the editor during its run", "E", true, false, {Record::Nothing, false, Then::Editor}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ExpectEnd(AfterAnswerHidden(Flags(c.flags), c.correct, c.sideFailed), c.x);
  }
}

TEST(StudyRun, QuestionWindowHiddenAndAnswered) {
  struct Case {
    const char* why;
    const char* flags;
    Expected hidden, answered;
  };
  const Expected none{Record::Nothing, false, Then::Nothing};
  const Expected toAnswer{Record::Nothing, false, Then::Answer};
  const Expected nextPair{Record::Nothing, true, Then::Question};
  const Expected toEditor{Record::Nothing, false, Then::Editor};
  const Case cases[] = {
      {"the answer follows", "S", toAnswer, none},
      {"repeated pair", "SR", toAnswer, none},
      {"run from the editor", "SE", toAnswer, none},
      {"auto-pilot", "SA", toAnswer, none},
      {"questions only: the next pair at once", "SQ", none, nextPair},
      {"questions only from the editor", "SQE", none, toEditor},
      {"hidden by a print", "SP", none, none},
      {"hidden by the editor or the close", "", none, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ExpectEnd(AfterQuestionHidden(Flags(c.flags)), c.hidden);
    ExpectEnd(AfterQuestionAnswered(Flags(c.flags)), c.answered);
  }
}

TEST(StudyRun, SkippedPairAndClosing) {
  ExpectEnd(AfterSkippedPair(Flags("S")), {Record::Nothing, true, Then::Question});
  ExpectEnd(AfterSkippedPair(Flags("SQ")), {Record::Nothing, true, Then::Question});
  ExpectEnd(AfterSkippedPair(Flags("SE")), {Record::Nothing, false, Then::Nothing});
  ExpectEnd(AfterSkippedPair(Flags("")), {Record::Nothing, false, Then::Nothing});

  EXPECT_TRUE(StudyWindowMayClose(Flags("S")));
  EXPECT_TRUE(StudyWindowMayClose(Flags("SP")));
  EXPECT_FALSE(StudyWindowMayClose(Flags("SE")));
}

TEST(StudyRun, FlagsAsTheDeckStateHoldsThem) {
  // SessionActive, RunFromEditor and QOnly count only as 1; the others whenever they are not 0.
  for (const int v : {0, 1, 2}) {
    SCOPED_TRACE(v);
    DeckState d;
    DeckSettings s;
    d.SessionActive = uint8_t(v);
    d.PrintingDeck = uint8_t(v);
    d.RunFromEditor = uint16_t(v);
    d.RepeatQuestion = uint16_t(v);
    s.QOnly = uint16_t(v);
    s.AutoPilot = v;
    const RunFlags r = RunFlagsOf(d, s);
    EXPECT_EQ(r.sessionActive, v == 1);
    EXPECT_EQ(r.fromEditor, v == 1);
    EXPECT_EQ(r.questionsOnly, v == 1);
    EXPECT_EQ(r.printing, v != 0);
    EXPECT_EQ(r.repeat, v != 0);
    EXPECT_EQ(r.autoPilot, v != 0);
  }
}
