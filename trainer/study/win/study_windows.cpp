/*
 * Creates, destroys and finds the study windows, which are held in global pointers. Creation skips
 * any window that already exists, so repeated calls add nothing. Destruction deletes the windows
 * in reverse order and nulls each pointer.
 */
#include "study_windows.h"

#include "answer.h"
#include "deck/trainer_state.h"
#include "question.h"
#include "viewers.h"

namespace cw {

TFQuestion* FQuestion = nullptr;
TFAnswer* FAnswer = nullptr;
TFullSlide* FullSlide = nullptr;
TFBmpview* FBmpview = nullptr;

void CreateStudyWindows(CardwiseHost& host) {
  if (!FullSlide) {
    FullSlide = new TFullSlide;
    FullSlide->Create();
  }
  if (!FQuestion) {
    FQuestion = new TFQuestion(host);
    FQuestion->Create();
  }
  if (!FAnswer) {
    FAnswer = new TFAnswer(host);
    FAnswer->Create();
  }
  if (!FBmpview) {
    FBmpview = new TFBmpview;
    FBmpview->Create();
  }
}

void DestroyStudyWindows() {
  delete FBmpview;
  FBmpview = nullptr;
  delete FAnswer;
  FAnswer = nullptr;
  delete FQuestion;
  FQuestion = nullptr;
  delete FullSlide;
  FullSlide = nullptr;
}

TStudyFrame* StudyWindowShownLast() {
  // Any other case returns FAnswer, which is null before creation.
  if (Deck().QuestionShowing) return FQuestion;
  return FAnswer;
}

}  // namespace cw
