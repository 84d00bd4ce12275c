// The state that the trainer's windows, dialogs and engine share: the open deck, its settings, the
// side parsed last and the study step on screen. One instance for the program, reached through
// State() or its parts Deck(), Settings(), Side() and Step(). Starting afresh is assigning a fresh
// value: State() = TrainerState() (tests), Settings() = DeckSettings() (program start).
#pragma once

#include <cstdint>
#include <string>

#include "deck/deck_state.h"
#include "deck/markup.h"
#include "deck/settings.h"

namespace cw {

// One study step: what the question window hands to the answer window and what both count.
struct StudyStep {
  // The answer given on the question window: "1".."6", "A", "N" or the typed text (at most 255
  // characters); empty when no answer was given (a time-out, or the display-answer button).
  std::string UserAnswer;
  int32_t HintIndex = 0, QuestionSeconds = 0;
  int32_t CommentIndex = 0, AnswerSeconds = 0;
  // Set when a side of the current pair failed to parse: the step records nothing for that pair.
  uint8_t StepParseFailed = 0;
};

struct TrainerState {
  DeckState Deck;
  DeckSettings Settings;
  ParsedSide Side;
  StudyStep Step;
};

inline TrainerState& State() {
  static TrainerState state;
  return state;
}
inline DeckState& Deck() { return State().Deck; }
inline DeckSettings& Settings() { return State().Settings; }
inline ParsedSide& Side() { return State().Side; }
inline StudyStep& Step() { return State().Step; }

}  // namespace cw
