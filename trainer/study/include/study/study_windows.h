// The study windows of the trainer and the shared state of a study step.
//
// The main program creates the windows once at start (CreateStudyWindows) and fills in the
// StudyHost with its own commands; the study windows reach the main window only through it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace cw {

class TFQuestion;
class TFAnswer;
class TFullSlide;
class TFBmpview;

// What the study windows need from the main window. Unset entries do nothing.
struct StudyHost {
  std::function<void()> CloseDeck;          // the close-deck menu item (FileExitQA)
  std::function<void()> Options;            // the options command
  std::function<void()> EditCurrentPair;    // "Edit Current Q&A Pair"
  std::function<void()> InsertNewPair;      // "Insert New Q&A Pair"
  std::function<void()> ShowEditor;         // brings the pair editor back after a run from it
  std::function<void()> EditDeckInNotepad;  // opens the deck text file in Notepad
};
StudyHost& Host();

// The long-lived windows (null until CreateStudyWindows).
extern TFQuestion* FQuestion;
extern TFAnswer* FAnswer;
extern TFullSlide* FullSlide;
extern TFBmpview* FBmpview;
// Creates the full-screen view, the question window, the answer window and the picture viewer
// (hidden); DestroyStudyWindows frees them.
void CreateStudyWindows();
void DestroyStudyWindows();

// The answer given on the question window: "1".."6", "A", "N" or the typed text (at most 255
// characters); empty when no answer was given (a time-out, or the display-answer button).
extern std::string UserAnswer;
extern int32_t HintIndex, QuestionSeconds;
extern int32_t CommentIndex, AnswerSeconds;
extern uint8_t AnswerCorrect;
// Set when a side of the current pair failed to parse: the step records nothing for that pair.
extern uint8_t StepParseFailed;

// The message of the deferred show.
constexpr unsigned kFakeShowMessage = 0x0400 + 42;  // WM_USER + 42

}  // namespace cw
