/*
 * Decides what follows each step of a study run from a few flags taken from the deck state and the
 * settings. Each After function returns a StepEnd saying whether to record a grade, whether to
 * choose a new pair, and which window comes next. Runs started from the editor always go back to
 * the editor, while a running session goes on to the question or answer window. With neither, the
 * StepEnd is returned as default-constructed.
 */
#include "study/study_run.h"

namespace cw {
namespace study {

RunFlags RunFlagsOf(const DeckState& deck, const DeckSettings& settings) {
  RunFlags run;
  run.sessionActive = deck.SessionActive == 1;
  run.fromEditor = deck.RunFromEditor == 1;
  run.questionsOnly = settings.QOnly == 1;
  // Every flag here counts only when exactly 1, except AutoPilot, which counts when it is any
  // nonzero value.
  run.autoPilot = settings.AutoPilot != 0;
  return run;
}

StepEnd AfterGrade(const RunFlags& run, bool correct, bool sideFailed) {
  StepEnd e;
  if (run.fromEditor) {
    e.then = Then::Editor;  // a pair from the editor is only shown
  } else if (run.sessionActive) {
    // A grade is recorded only when a person answered and both sides parsed, but a new pair is
    // chosen either way.
    if (!run.autoPilot && !sideFailed) e.record = correct ? Record::Correct : Record::Incorrect;
    e.choosePair = true;
    e.then = Then::Question;
  }
  return e;
}

StepEnd AfterTryAgain(const RunFlags& run) {
  StepEnd e;
  if (run.fromEditor)
    e.then = Then::Editor;
  else if (run.sessionActive)
    e.then = Then::Question;
  return e;
}

StepEnd AfterQuestionAnswered(const RunFlags& run) {
  StepEnd e;
  // In questions-only mode there is no answer window, so the pair goes straight on to the next
  // one.
  if (run.questionsOnly && run.fromEditor) {
    e.then = Then::Editor;
  } else if (!run.sessionActive) {
  } else if (!run.questionsOnly) {
    e.then = Then::Answer;
  } else {
    e.choosePair = true;
    e.then = Then::Question;
  }
  return e;
}

StepEnd AfterSkippedPair(const RunFlags& run) {
  StepEnd e;
  if (!run.sessionActive || run.fromEditor) return e;
  e.choosePair = true;
  e.then = Then::Question;
  return e;
}

// The study window may not close while it serves a pair from the editor.
bool StudyWindowMayClose(const RunFlags& run) { return !run.fromEditor; }

}  // namespace study
}  // namespace cw
