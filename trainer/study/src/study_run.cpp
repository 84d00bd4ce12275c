#include "study/study_run.h"

namespace cw {
namespace study {

RunFlags RunFlagsOf(const DeckState& deck, const DeckSettings& settings) {
  RunFlags run;
  run.sessionActive = deck.SessionActive == 1;
  run.printing = deck.PrintingDeck != 0;
  run.fromEditor = deck.RunFromEditor == 1;
  run.repeat = deck.RepeatQuestion != 0;
  run.questionsOnly = settings.QOnly == 1;
  run.autoPilot = settings.AutoPilot != 0;
  return run;
}

StepEnd AfterAnswerHidden(const RunFlags& run, bool correct, bool sideFailed) {
  StepEnd e;
  // Only a step of the run itself goes on: not a print, not a pair from the editor, not a hide by
  // another window, and not the same pair asked again.
  if (!run.repeat && run.sessionActive && !run.fromEditor && !run.printing) {
    if (!run.autoPilot && !sideFailed) e.record = correct ? Record::Correct : Record::Incorrect;
    e.choosePair = true;
  }
  if (run.fromEditor)
    e.then = Then::Editor;
  else if (run.sessionActive && !run.printing)
    e.then = Then::Question;  // the next pair, or the same one again after "Try Question Again"
  return e;
}

StepEnd AfterQuestionHidden(const RunFlags& run) {
  StepEnd e;
  if (run.sessionActive && !run.printing && !run.questionsOnly) e.then = Then::Answer;
  return e;
}

StepEnd AfterQuestionAnswered(const RunFlags& run) {
  StepEnd e;
  if (!run.questionsOnly) return e;  // the hide handed over to the answer window
  if (run.fromEditor) {
    e.then = Then::Editor;
    return e;
  }
  e.choosePair = true;
  e.then = Then::Question;
  return e;
}

StepEnd AfterSkippedPair(const RunFlags& run) {
  StepEnd e;
  if (!run.sessionActive || run.fromEditor) return e;
  e.choosePair = true;
  e.then = Then::Question;
  return e;
}

bool StudyWindowMayClose(const RunFlags& run) { return !run.fromEditor; }

}  // namespace study
}  // namespace cw
