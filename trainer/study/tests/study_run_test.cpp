// What follows each act of the user that ends a study step, as tables over the run's flags. The
// flags are read from the deck state and settings as the windows hold them (RunFlagsOf).
#include <gtest/gtest.h>

#include <string>

#include "study/study_run.h"

using namespace cw;
using namespace cw::study;

namespace {
// The run by letter, as the deck state and settings hold it: S session active, E a pair run from
// the editor, Q questions only, A auto-pilot. A value other than 1 (2, as a stored setting can
// have it) sets nothing for S, E and Q, and does set the auto-pilot.
RunFlags Flags(const std::string& letters, int on = 1) {
  DeckState d;
  DeckSettings s;
  s.AutoPilot = 0;
  s.QOnly = 0;
  for (char c : letters) {
    switch (c) {
      case 'S': d.SessionActive = uint8_t(on); break;
      case 'E': d.RunFromEditor = uint16_t(on); break;
      case 'Q': s.QOnly = uint16_t(on); break;
      case 'A': s.AutoPilot = on; break;
      default: ADD_FAILURE() << "unknown flag " << c;
    }
  }
  return RunFlagsOf(d, s);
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

TEST(StudyRun, TheUsersGradeOnTheAnswerWindow) {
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
      {"run from the editor", "SE", false, false, {Record::Nothing, false, Then::Editor}},
      {"run from the editor under the auto-pilot", "SEA", true, false, {Record::Nothing, false, Then::Editor}},
      {"no run", "", true, false, {Record::Nothing, false, Then::Nothing}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ExpectEnd(AfterGrade(Flags(c.flags), c.correct, c.sideFailed), c.x);
  }
  // Values other than 1: only the auto-pilot counts.
  ExpectEnd(AfterGrade(Flags("SEQ", 2), true, false), {Record::Nothing, false, Then::Nothing});
  RunFlags autoPilotTwo = Flags("S");
  autoPilotTwo.autoPilot = Flags("A", 2).autoPilot;
  ExpectEnd(AfterGrade(autoPilotTwo, true, false), {Record::Nothing, true, Then::Question});
}

TEST(StudyRun, TryAgainShowsTheSamePairUnrecorded) {
  ExpectEnd(AfterTryAgain(Flags("S")), {Record::Nothing, false, Then::Question});
  ExpectEnd(AfterTryAgain(Flags("SA")), {Record::Nothing, false, Then::Question});
  ExpectEnd(AfterTryAgain(Flags("SE")), {Record::Nothing, false, Then::Editor});
  ExpectEnd(AfterTryAgain(Flags("")), {Record::Nothing, false, Then::Nothing});
}

TEST(StudyRun, TheUsersAnswerOnTheQuestionWindow) {
  struct Case {
    const char* why;
    const char* flags;
    Expected x;
  };
  const Case cases[] = {
      {"the answer follows", "S", {Record::Nothing, false, Then::Answer}},
      {"run from the editor", "SE", {Record::Nothing, false, Then::Answer}},
      {"auto-pilot", "SA", {Record::Nothing, false, Then::Answer}},
      {"questions only: the next pair at once", "SQ", {Record::Nothing, true, Then::Question}},
      {"questions only from the editor", "SQE", {Record::Nothing, false, Then::Editor}},
      {"no run", "", {Record::Nothing, false, Then::Nothing}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ExpectEnd(AfterQuestionAnswered(Flags(c.flags)), c.x);
  }
  ExpectEnd(AfterQuestionAnswered(Flags("SQ", 2)), {Record::Nothing, false, Then::Nothing});
}

TEST(StudyRun, SkippedPairAndClosing) {
  ExpectEnd(AfterSkippedPair(Flags("S")), {Record::Nothing, true, Then::Question});
  ExpectEnd(AfterSkippedPair(Flags("SQ")), {Record::Nothing, true, Then::Question});
  ExpectEnd(AfterSkippedPair(Flags("SE")), {Record::Nothing, false, Then::Nothing});
  ExpectEnd(AfterSkippedPair(Flags("")), {Record::Nothing, false, Then::Nothing});

  EXPECT_TRUE(StudyWindowMayClose(Flags("S")));
  EXPECT_FALSE(StudyWindowMayClose(Flags("SE")));
  EXPECT_TRUE(StudyWindowMayClose(Flags("SE", 2)));
}
