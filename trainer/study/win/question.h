// The question window: shows the question side of the current pair (or the answer side of a
// plain pair when the sides are swapped) and takes the answer.
#pragma once

#include "deck/trainer_state.h"
#include "study_frame.h"
#include "study_windows.h"

namespace cw {

class TFQuestion : public TStudyFrame {
 public:
  explicit TFQuestion(CardwiseHost& host);
  void FormShow() override;
  void FormHide() override;

  void BBMC1Click() { Answer("1"); }
  void BBMC2Click() { Answer("2"); }
  void BBMC3Click() { Answer("3"); }
  void BBMC4Click() { Answer("4"); }
  void BBMC5Click() { Answer("5"); }
  void BBMC6Click() { Answer("6"); }
  void BBMCAllClick() { Answer("A"); }
  void BBMCNoneClick() { Answer("N"); }
  void BBCheckFIClick();
  void BBDispAnsClick();
  void SBHintClick() { CycleNotes(Step().HintIndex); }
  void Timer1Timer();
  void UserMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void FocusWhereUserActs() override;

  tk::Panel MC{*this};
  tk::Label LMC1{MC, "Click On The Correct "};
  tk::Label LMC2{MC, "Answer's Button:"};
  tk::Button BBMC1{MC, "&1"}, BBMC2{MC, "&2"}, BBMC3{MC, "&3"}, BBMC4{MC, "&4"}, BBMC5{MC, "&5"},
      BBMC6{MC, "&6"};
  tk::Button BBMCAll{MC, "&All Of The Above"};
  tk::Button BBMCNone{MC, "&None Of The Above"};
  tk::Panel FI{*this};
  tk::Label LFI1{FI, "Enter Your "};
  tk::Label LFI2{FI, "Answer Here: "};
  tk::Edit EBFillIn{FI};
  tk::Button BBCheckFI{FI, "Check My Answer"};
  tk::Panel DE{*this};
  tk::Button BBDispAns{DE, "&Display The Answer"};

  tk::Button& SBHint = SBNotes;
  tk::Panel& PQNumber = PNumber;
  TMediaPlayer& MP1 = MP;

 private:
  void Answer(const std::string& answer);
  void AfterAnswer();
  void TimeOut();
  void ShowPanel(study::QuestionPanel p);
  bool ShowPair();  // the show of CurrentPair after the geometry; false when the side failed to parse
  study::StudyFocus focus_ = study::StudyFocus::DisplayAnswer;
};

}  // namespace cw
