// The answer window: shows the other side of the current pair, grades a multiple-choice or
// fill-in answer itself or lets the user grade; the user's grade (or "Try Question Again") goes to
// the study run's rules (study/study_run.h), which say whether it is recorded and what follows.
#pragma once

#include "study_frame.h"
#include "study_windows.h"

namespace cw {

class TFAnswer : public TStudyFrame {
 public:
  explicit TFAnswer(CardwiseHost& host);
  void FormShow() override;
  void FormHide() override;

  void BBNextQClick() { Graded(correct_); }
  void BBCorrectClick() { Graded(true); }
  void BBIncorrectClick() { Graded(false); }
  void BBTryAgainClick();
  void BBShowAgainClick() { BBTryAgainClick(); }
  void BBAddToList1Click();
  void BBDisable1Click();
  void StopAutoPilot();
  void SBCommentClick();
  void Timer1Timer();
  void FocusWhereUserActs() override;
  // The grade on screen: as the show graded the answer (correct for a pair the user grades), or
  // as the user graded it last.
  bool GradeOnScreen() const { return correct_; }

  tk::Panel MC{*this};
  tk::Button BBNextQ{MC, "Show &Next Question"};
  tk::Button BBTryAgain{MC, "&Try Question Again"};
  tk::Image Image2{MC}, Image3{MC}, Image4{MC};
  tk::Button BBAddToList1{MC, "&Add Question To Priority List"};
  tk::Button BBDisable1{MC, "&Disable This Question"};
  tk::Panel DE{*this};
  tk::Button BBCorrect{DE, "&Correct"};
  tk::Button BBIncorrect{DE, "&Incorrect"};
  tk::Button BBShowAgain{DE, "&Try Question Again"};
  tk::Image Image1{DE};
  tk::Button BBAddToList2{DE, "&Add Question To Priority List"};
  tk::Button BBDisable2{DE, "&Disable This Question"};

  tk::Button& SBComment = SBNotes;
  tk::Panel& PANumber = PNumber;
  TMediaPlayer& MP2 = MP;

 private:
  // The user's grade ends the step: the window hides and what the study run says follows is
  // carried out.
  void Graded(bool correct);
  void ShowGradePicture(bool on);
  bool correct_ = true;
  study::StudyFocus focus_ = study::StudyFocus::Correct;
};

}  // namespace cw
