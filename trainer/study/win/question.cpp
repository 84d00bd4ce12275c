#include "question.h"

#include "deck/markup.h"
#include "deck/settings.h"
#include "deck/trainer_state.h"
#include "platform/platform.h"

namespace cw {

TFQuestion::TFQuestion(CardwiseHost& host) : TStudyFrame(true, host) {
  for (tk::Panel* p : {&MC, &FI, &DE}) {
    p->SetAlign(tk::Align::Bottom);
    p->SetHeight(70);
    p->SetBevelOuter(tk::Panel::Bevel::None);
  }
  LMC1.SetBounds(16, 12, 161, 16);
  LMC2.SetBounds(16, 28, 161, 16);
  LMC1.SetAlignment(tk::Alignment::Center);
  LMC2.SetAlignment(tk::Alignment::Center);
  tk::Button* mc[6] = {&BBMC1, &BBMC2, &BBMC3, &BBMC4, &BBMC5, &BBMC6};
  for (int k = 0; k < 6; ++k) mc[k]->SetBounds(184 + 80 * (k % 3), k < 3 ? 7 : 39, 73, 25);
  BBMCAll.SetBounds(432, 7, 161, 25);
  BBMCNone.SetBounds(432, 39, 161, 25);
  LFI1.SetBounds(16, 19, 90, 16);
  LFI2.SetBounds(16, 35, 90, 16);
  EBFillIn.SetBounds(112, 23, 305, 24);
  BBCheckFI.SetBounds(432, 23, 161, 25);
  BBDispAns.SetBounds(9, 22, 584, 25);

  BBMC1.OnClick = [this] { BBMC1Click(); };
  BBMC2.OnClick = [this] { BBMC2Click(); };
  BBMC3.OnClick = [this] { BBMC3Click(); };
  BBMC4.OnClick = [this] { BBMC4Click(); };
  BBMC5.OnClick = [this] { BBMC5Click(); };
  BBMC6.OnClick = [this] { BBMC6Click(); };
  BBMCAll.OnClick = [this] { BBMCAllClick(); };
  BBMCNone.OnClick = [this] { BBMCNoneClick(); };
  BBCheckFI.OnClick = [this] { BBCheckFIClick(); };
  BBDispAns.OnClick = [this] { BBDispAnsClick(); };
  SBHint.OnClick = [this] { SBHintClick(); };
  // The question timer runs from the start of the program and acts only while the window shows.
  Timer1.OnTimer = [this] { Timer1Timer(); };
  // Characters typed while the text box has the focus (after a click into it) are the answer.
  Memo1.OnKeyPress = [this](char& key) {
    if (!FI.Visible() || static_cast<unsigned char>(key) < ' ') return;
    EBFillIn.SetFocus();
    EBFillIn.SetSelText(std::string(1, key));
    key = 0;
  };
  ShowPanel(study::QuestionPanel::DE);
}

void TFQuestion::FocusWhereUserActs() {
  switch (focus_) {
    case study::StudyFocus::FillInBox:
      // A repeated question keeps what was typed: the caret goes after it.
      EBFillIn.SetSelStart(int(EBFillIn.Text().size()));
      SetActiveControl(&EBFillIn);
      break;
    case study::StudyFocus::FirstChoice:
      SetActiveControl(&BBMC1);
      break;
    default:
      SetActiveControl(&BBDispAns);
      break;
  }
}

void TFQuestion::ShowPanel(study::QuestionPanel p) {
  MC.SetVisible(p == study::QuestionPanel::MC);
  FI.SetVisible(p == study::QuestionPanel::FI);
  DE.SetVisible(p == study::QuestionPanel::DE);
  BBCheckFI.SetDefault(p == study::QuestionPanel::FI);
  BBDispAns.SetDefault(p == study::QuestionPanel::DE);
}

void TFQuestion::FormShow() {
  TextSettings();
  Deck().QuestionShowing = 1;
  Step().HintIndex = 0;
  Step().StepParseFailed = 0;
  // A new step starts without an answer: nothing of the previous pair is graded against this one.
  Step().UserAnswer.clear();
  if (Deck().RepeatQuestion != 1) EBFillIn.Clear();
  TipsGeometryCaption();
  if (!ShowPair()) {
    // While a deck prints, the pair's own message has told what is wrong: its card is printed
    // empty, keeping the printed stack in order, and printing goes on.
    const bool printing = Deck().PrintingDeck != 0;
    const int choice = printing ? platform::ID_CANCEL
                                : platform::MsgBox(nullptr, study::SyntaxErrorText(Deck().CurrentPair),
                                                   "Question Syntax Error",
                                                   platform::MB_OKCANCEL_ | platform::MB_ICONHAND_);
    Step().QuestionSeconds = 0;
    Step().StepParseFailed = 1;
    // Nothing of the previous pair stays on screen; the pair can only be passed on unrecorded.
    ShowPanel(study::QuestionPanel::DE);
    focus_ = study::StudyFocus::DisplayAnswer;
    FocusWhereUserActs();
    Memo1.SetCaption("");
    Image.HideNow();
    MP.SetEnabledButtons(0);
    PNumber.SetCaption(std::to_string(Deck().CurrentPair));
    if (printing) return;
    if (choice == platform::ID_OK) {
      host_.EditDeckInNotepad();
    } else {
      PostUserMessage(kSkipPairMessage);
    }
    return;
  }
  Step().QuestionSeconds = 0;
  FocusWhereUserActs();
}

bool TFQuestion::ShowPair() {
  DeckState& d = Deck();
  ParsedSide& side = Side();
  if (!ParsePairSide("Q", d.CurrentPair)) return false;
  d.SidesSwapped = 0;
  if (study::SwapSides(Settings().Backwards == 1, side.DisplayRecord.ChoiceOrAnswer[0], side.FillInQuestion == 1)) {
    d.SidesSwapped = 1;
    if (!ParsePairSide("A", d.CurrentPair)) Step().StepParseFailed = 1;
  }
  NumberPanelColours();
  LayoutAndPicture();
  StatusBarTexts();
  SBHint.SetEnabled(!side.DisplayRecord.HintOrComment[0].empty() && Settings().EnableHints != 0);
  const study::QuestionView v =
      study::ComposeQuestion(side.DisplayRecord, d.SidesSwapped == 1, side.FillInQuestion == 1);
  ShowPanel(v.panel);
  focus_ = v.focus;
  tk::Button* mc[6] = {&BBMC1, &BBMC2, &BBMC3, &BBMC4, &BBMC5, &BBMC6};
  if (v.panel == study::QuestionPanel::MC)
    for (int k = 0; k < 6; ++k) mc[k]->SetVisible(v.choiceButton[k]);
  side.DisplayRecord.Text = v.text;
  MemoText();
  MediaFile();
  return true;
}

void TFQuestion::UserMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kSkipPairMessage) {
    // A message that comes after the window or the deck went away is stale.
    if (!DeckAllocated() || !Visible()) return;
    CarryOut(study::AfterSkippedPair(Run()));
    return;
  }
  TStudyFrame::UserMessage(msg, wParam, lParam);
}

void TFQuestion::FormHide() {
  DeckSettings& settings = Settings();
  settings.QLeft = Left();
  settings.QTop = Top();
  settings.QHeight = Height();
  settings.QWidth = Width();
  MP.Close();
  Deck().RepeatQuestion = 0;
}

void TFQuestion::Answer(const std::string& answer) {
  Step().UserAnswer = answer;
  AfterAnswer();
}

void TFQuestion::BBCheckFIClick() {
  Step().UserAnswer = EBFillIn.Text().substr(0, 255);
  AfterAnswer();
}

void TFQuestion::BBDispAnsClick() { AfterAnswer(); }

void TFQuestion::AfterAnswer() {
  Hide();
  CarryOut(study::AfterQuestionAnswered(Run()));
}

void TFQuestion::TimeOut() {
  Step().UserAnswer.clear();
  AfterAnswer();
}

void TFQuestion::Timer1Timer() {
  const DeckSettings& settings = Settings();
  StudyStep& step = Step();
  if (Visible() && settings.AutoPilot == 1 && settings.UseHistory == 0) {
    ++step.QuestionSeconds;
    if (step.QuestionSeconds > settings.AutoQTime) TimeOut();
  }
  if (Visible() && settings.UseTimer == 1) {
    ++step.QuestionSeconds;
    if (step.QuestionSeconds > settings.NumSeconds) TimeOut();
  }
}

}  // namespace cw
