/*
 * Holds the study windows as global pointers, together with the per-step state the question and
 * answer windows share: the user's answer, the hint and comment indexes, the second counters,
 * whether the answer was correct, and whether parsing failed. CreateStudyWindows builds each
 * window only while its pointer is null, so calling it again does nothing. DestroyStudyWindows
 * deletes them in reverse order and nulls every pointer, so they can be created anew.
 */
#include "study/study_windows.h"

#include "study/answer.h"
#include "study/question.h"
#include "study/viewers.h"

namespace cw {

TFQuestion* FQuestion = nullptr;
TFAnswer* FAnswer = nullptr;
TFullSlide* FullSlide = nullptr;
TFBmpview* FBmpview = nullptr;

std::string UserAnswer;
int32_t HintIndex = 0, QuestionSeconds = 0;
int32_t CommentIndex = 0, AnswerSeconds = 0;
uint8_t AnswerCorrect = 1;
uint8_t StepParseFailed = 0;

StudyHost& Host() {
  // A function-local static, built on first use, that all callers share.
  static StudyHost host;
  return host;
}

void CreateStudyWindows() {
  if (!FullSlide) {
    FullSlide = new TFullSlide;
    FullSlide->Create();
  }
  if (!FQuestion) {
    FQuestion = new TFQuestion;
    FQuestion->Create();
  }
  if (!FAnswer) {
    FAnswer = new TFAnswer;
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

}  // namespace cw
