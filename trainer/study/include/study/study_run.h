// The study run: what follows when a study window's step ends. The question window hands over to
// the answer window; the answer window's hide records the grade, chooses the next pair and shows
// the question window again. A run from the pair editor records nothing and goes back to it, a deck
// print shows and hides the windows itself, and "Try Question Again" shows the same pair again.
//
// The windows report what happened (the grade on screen, which window was hidden, the user's
// answer) and carry out the StepEnd these rules return, in its order: record, choose, show. The
// rules read the run's flags as plain values, so that they are tested without a window.
#pragma once

#include "deck/deck_state.h"
#include "deck/settings.h"

namespace cw {
namespace study {

// The flags of the run that the rules read, taken from the deck state and settings at the moment
// of the decision (RunFlagsOf).
struct RunFlags {
  bool sessionActive = false;  // a deck is open and studied; hides with it cleared start nothing
  bool printing = false;       // a deck print shows and hides the study windows itself
  bool fromEditor = false;     // one pair shown from the pair editor
  bool repeat = false;         // "Try Question Again": the same pair once more
  bool questionsOnly = false;  // the answer window is never shown
  bool autoPilot = false;      // answers are shown and never recorded
};
RunFlags RunFlagsOf(const DeckState& deck, const DeckSettings& settings);

// Whether the step's grade goes into the pair's history.
enum class Record { Nothing, Correct, Incorrect };

// The window shown last. Question: the question window shows CurrentPair, once the pair is chosen
// and only while the run still goes on (the choice ends it when the user declines another pass
// through the deck); a question window still on screen is hidden quietly first, so that its show
// runs again. Editor: the run from the editor is over (RunFromEditor cleared) and the editor shows.
enum class Then { Nothing, Question, Answer, Editor };

struct StepEnd {
  Record record = Record::Nothing;
  bool choosePair = false;  // the next pair is chosen (the selection may end the run)
  Then then = Then::Nothing;
};

// The answer window was hidden: by one of its buttons, by the auto-pilot time, or by another part
// of the program (the editor and the close of the deck clear SessionActive around the hide, a print
// sets PrintingDeck). correct is the grade on screen, as the show graded it or the user's Correct
// and Incorrect set it; sideFailed is set when a side of the pair could not be parsed.
StepEnd AfterAnswerHidden(const RunFlags& run, bool correct, bool sideFailed);

// The question window was hidden: the answer window follows, unless the run is not on, a print
// hides it or only questions are asked.
StepEnd AfterQuestionHidden(const RunFlags& run);

// The user answered on the question window (or its time ran out) and the window was hidden. With
// only questions asked the next pair follows at once (a run from the editor goes back to it);
// otherwise the hide has handed over to the answer window and nothing more follows.
StepEnd AfterQuestionAnswered(const RunFlags& run);

// The user chose to skip a pair whose question side cannot be shown: the next pair, unrecorded,
// while the run goes on; nothing during a run from the editor.
StepEnd AfterSkippedPair(const RunFlags& run);

// Whether the user may close a study window (which closes the deck): not while a pair is run from
// the editor, which alone may end that run.
bool StudyWindowMayClose(const RunFlags& run);

}  // namespace study
}  // namespace cw
