// The study windows of the trainer.
//
// The main program creates the windows once at start (CreateStudyWindows) and hands them its
// host; the study windows reach the main window only through it. The state of a study step is
// Step() (deck/trainer_state.h).
#pragma once

#include "deck/cardwise_host.h"

namespace cw {

class TFQuestion;
class TFAnswer;
class TFullSlide;
class TFBmpview;
class TStudyFrame;

// The long-lived windows (null until CreateStudyWindows).
extern TFQuestion* FQuestion;
extern TFAnswer* FAnswer;
extern TFullSlide* FullSlide;
extern TFBmpview* FBmpview;
// Creates the full-screen view, the question window, the answer window and the picture viewer
// (hidden); DestroyStudyWindows frees them. host must outlive the windows.
void CreateStudyWindows(CardwiseHost& host);
void DestroyStudyWindows();
// The study window shown last: the question window while QuestionShowing, else the answer window.
TStudyFrame* StudyWindowShownLast();

}  // namespace cw
