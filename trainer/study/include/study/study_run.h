// The study run: what follows when the user ends a study step. The question window reports the
// user's answer (or its time running out), the answer window the user's grade or "Try Question
// Again", and the question window the skip of a pair it cannot show; each calls the rule for that
// act with what the user did, and carries out the StepEnd it returns, in its order: record,
// choose, show. A run from the pair editor records nothing and goes back to it, and "Try Question
// Again" shows the same pair again.
//
// Hiding a study window is only hiding it: the editor, the close of the deck and a deck print (which
// shows and hides the windows to draw its cards) hide them without a step. The rules read the run's
// flags as plain values, so that they are tested without a window.
#pragma once

#include "deck/deck_state.h"
#include "deck/settings.h"

namespace cw {
namespace study {

// The flags of the run that the rules read, taken from the deck state and settings at the moment
// of the decision (RunFlagsOf).
struct RunFlags {
  bool sessionActive = false;  // a deck is open and studied
  bool fromEditor = false;     // one pair shown from the pair editor
  bool questionsOnly = false;  // the answer window is never shown
  bool autoPilot = false;      // answers are shown and never recorded
};
RunFlags RunFlagsOf(const DeckState& deck, const DeckSettings& settings);

// Whether the step's grade goes into the pair's history.
enum class Record { Nothing, Correct, Incorrect };

// The window shown last. Question: the question window shows CurrentPair, once the pair is chosen
// and only while the run still goes on (the choice ends it when the user declines another pass
// through the deck); a question window still on screen is hidden first, so that its show runs
// again. Editor: the run from the editor is over (RunFromEditor cleared) and the editor shows.
enum class Then { Nothing, Question, Answer, Editor };

struct StepEnd {
  Record record = Record::Nothing;
  bool choosePair = false;  // the next pair is chosen (the selection may end the run)
  Then then = Then::Nothing;
};

// The user graded the step on the answer window: Correct or Incorrect, or "Show Next Question"
// (and the auto-pilot's time) with the grade the show gave the answer. sideFailed is set when a
// side of the pair could not be parsed: such a pair goes on unrecorded.
StepEnd AfterGrade(const RunFlags& run, bool correct, bool sideFailed);

// The user chose "Try Question Again": the same pair once more, unrecorded.
StepEnd AfterTryAgain(const RunFlags& run);

// The user answered on the question window (or its time ran out): the answer window follows; with
// only questions asked the next pair follows at once (a run from the editor goes back to it).
StepEnd AfterQuestionAnswered(const RunFlags& run);

// The user chose to skip a pair whose question side cannot be shown: the next pair, unrecorded,
// while the run goes on; nothing during a run from the editor.
StepEnd AfterSkippedPair(const RunFlags& run);

// Whether the user may close a study window (which closes the deck): not while a pair is run from
// the editor, which alone may end that run.
bool StudyWindowMayClose(const RunFlags& run);

}  // namespace study
}  // namespace cw
