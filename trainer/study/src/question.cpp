/*
 * Shows the question side of the current pair and collects the user's answer. FormShow resets the
 * per-step state, then ShowPair parses the question side, may swap in the answer side, and lets
 * ComposeQuestion pick one of the MC, FI or DE panels and the text. When parsing fails, the user
 * can open the deck for editing or skip the pair through a posted message. Every answer, whether
 * clicked, typed or timed out, goes through AfterAnswer, which hides this window and either
 * continues to the answer window or, in questions-only runs, goes straight to the next pair or
 * back to the editor.
 */
#include "study/question.h"

#include "deck/deck_state.h"
#include "deck/markup.h"
#include "deck/selection.h"
#include "deck/settings.h"
#include "platform/platform.h"
#include "study/answer.h"

namespace cw {

namespace {
// One above kFakeShowMessage, so UserMessage can tell the skip request apart from that message.
constexpr UINT kSkipPairMessage = kFakeShowMessage + 1;
}

TFQuestion::TFQuestion() : TStudyFrame(true) {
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
  // Two rows of three buttons, 80 pixels apart: buttons 0 to 2 sit at top 7 and buttons 3 to 5 at
  // top 39.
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
  ShowPanel(study::QuestionPanel::DE);
}

void TFQuestion::ShowPanel(study::QuestionPanel p) {
  MC.SetVisible(p == study::QuestionPanel::MC);
  FI.SetVisible(p == study::QuestionPanel::FI);
  DE.SetVisible(p == study::QuestionPanel::DE);
  // The default button follows the visible panel, so Enter checks a typed answer on FI and shows
  // the answer on DE.
  BBCheckFI.SetDefault(p == study::QuestionPanel::FI);
  BBDispAns.SetDefault(p == study::QuestionPanel::DE);
}

void TFQuestion::FormShow() {
  TextSettings();
  QuestionShowing = 1;
  HintIndex = 0;
  StepParseFailed = 0;
  // A new step starts without an answer: nothing of the previous pair is graded against this one.
  UserAnswer.clear();
  // A repeated question keeps what was typed; FormHide sets RepeatQuestion back to 0.
  if (RepeatQuestion != 1) EBFillIn.Clear();
  TipsGeometryCaption();
  if (!ShowPair()) {
    const int choice = platform::MsgBox(nullptr, study::SyntaxErrorText(CurrentPair), "Question Syntax Error",
                                        platform::MB_OKCANCEL_ | platform::MB_ICONHAND_);
    QuestionSeconds = 0;
    StepParseFailed = 1;
    // Nothing of the previous pair stays on screen; the pair can only be passed on unrecorded.
    ShowPanel(study::QuestionPanel::DE);
    Memo1.SetCaption("");
    Image.HideNow();
    MP.SetEnabledButtons(0);
    // The pair number is still shown, so the user can find the faulty pair in the deck.
    PNumber.SetCaption(std::to_string(CurrentPair));
    if (choice == platform::ID_OK) {
      if (Host().EditDeckInNotepad) Host().EditDeckInNotepad();
    } else {
      // Posted rather than called, so the skip is handled by UserMessage after FormShow has
      // returned.
      PostUserMessage(kSkipPairMessage);
    }
    return;
  }
  QuestionSeconds = 0;
}

bool TFQuestion::ShowPair() {
  if (!ParsePairSide("Q", CurrentPair)) return false;
  SidesSwapped = 0;
  if (study::SwapSides(Backwards == 1, DisplayRecord.ChoiceOrAnswer[0], FillInQuestion == 1)) {
    SidesSwapped = 1;
    // A failed answer side does not stop the question from showing; it only marks the step as
    // failed.
    if (!ParsePairSide("A", CurrentPair)) StepParseFailed = 1;
  }
  NumberPanelColours();
  LayoutAndPicture();
  StatusBarTexts();
  // The hint button works only when there is a first hint or comment and hints are enabled.
  SBHint.SetEnabled(!DisplayRecord.HintOrComment[0].empty() && EnableHints != 0);
  const study::QuestionView v = study::ComposeQuestion(DisplayRecord, SidesSwapped == 1, FillInQuestion == 1);
  ShowPanel(v.panel);
  tk::Button* mc[6] = {&BBMC1, &BBMC2, &BBMC3, &BBMC4, &BBMC5, &BBMC6};
  if (v.panel == study::QuestionPanel::MC)
    for (int k = 0; k < 6; ++k) mc[k]->SetVisible(v.choiceButton[k]);
  // The composed text, including the numbered choices, replaces the side's text so that MemoText
  // shows it.
  DisplayRecord.Text = v.text;
  MemoText();
  MediaFile();
  return true;
}

void TFQuestion::UserMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kSkipPairMessage) {
    // Skips a pair that cannot be shown: the next pair, nothing recorded.
    if (SessionActive != 1 || !DeckAllocated() || !Visible() || RunFromEditor == 1) return;
    SelectNextPair();
    // Choosing the next pair may end the session; in that case the window is left as it is.
    if (SessionActive != 1) return;
    // FormHide opens the answer window only while SessionActive is 1. Clearing it around Hide
    // keeps the answer to the skipped pair from showing before the window is shown again for the
    // next pair.
    SessionActive = 0;
    Hide();
    SessionActive = 1;
    Show();
    return;
  }
  TStudyFrame::UserMessage(msg, wParam, lParam);
}

void TFQuestion::FormHide() {
  QLeft = Left();
  QTop = Top();
  QHeight = Height();
  QWidth = Width();
  MP.Close();
  RepeatQuestion = 0;
  // The answer window follows only in a running session that is not printing and not in
  // questions-only mode.
  if (SessionActive == 1 && PrintingDeck == 0 && QOnly != 1 && FAnswer) FAnswer->Show();
}

void TFQuestion::Answer(const std::string& answer) {
  UserAnswer = answer;
  AfterAnswer();
}

void TFQuestion::BBCheckFIClick() {
  // Typed answers are cut to their first 255 characters.
  UserAnswer = EBFillIn.Text().substr(0, 255);
  AfterAnswer();
}

void TFQuestion::BBDispAnsClick() { AfterAnswer(); }

void TFQuestion::AfterAnswer() {
  Hide();
  // Outside questions-only mode, FormHide has already shown the answer window, which carries the
  // step on.
  if (QOnly != 1) return;
  if (RunFromEditor == 1) {
    // A pair run from the pair editor goes back to it.
    RunFromEditor = 0;
    if (Host().ShowEditor) Host().ShowEditor();
    return;
  }
  SelectNextPair();
  if (SessionActive == 1) Show();
}

void TFQuestion::TimeOut() {
  // A time-out counts as an empty answer, which never matches a multiple choice key or a fill-in
  // answer.
  UserAnswer.clear();
  AfterAnswer();
}

void TFQuestion::Timer1Timer() {
  if (Visible() && AutoPilot == 1 && UseHistory == 0) {
    ++QuestionSeconds;
    // QuestionSeconds starts at 0 in FormShow, so with AutoQTime 5 the sixth counted tick times
    // out.
    if (QuestionSeconds > AutoQTime) TimeOut();
  }
  if (Visible() && UseTimer == 1) {
    ++QuestionSeconds;
    if (QuestionSeconds > NumSeconds) TimeOut();
  }
}

}  // namespace cw
