/*
 * Runs the answer side of a study step: FormShow parses the pair's answer side, grades UserAnswer
 * with study::GradeAnswer and sets up either the graded panel (MC) or the self-grading panel (DE);
 * the buttons only set AnswerCorrect or RepeatQuestion and hide the window, and FormHide does the
 * rest. On hide, the grade is recorded, the next pair is chosen and the question window is shown
 * again, unless a retry, a run from the editor or a deck print is in progress. Timer1 counts ticks
 * from show to hide, blinking the grade or auto-pilot marks and ending auto-pilot steps.
 */
#include "study/answer.h"

#include "deck/deck_state.h"
#include "deck/markup.h"
#include "deck/recording.h"
#include "deck/selection.h"
#include "deck/settings.h"
#include "platform/platform.h"
#include "study/question.h"

namespace cw {

namespace {
enum class Mark { Correct, Incorrect, AutoPilot };

// The 32 x 32 pictures of the answer window, drawn in place.
void DrawMark(tk::Image& img, Mark m) {
  // Every mark sits in the same 32 x 32 spot; it is painted on a button-face background, then
  // hidden until the show or the timer makes it visible.
  img.SetBounds(285, 19, 32, 32);
  HDC dc = img.DrawDC();
  RECT r{0, 0, 32, 32};
  HBRUSH back = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  FillRect(dc, &r, back);
  DeleteObject(back);
  const COLORREF colour = m == Mark::Correct ? RGB(0, 150, 0) : m == Mark::Incorrect ? RGB(210, 0, 0) : RGB(0, 0, 200);
  HPEN pen = CreatePen(PS_SOLID, 4, colour);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  if (m == Mark::Correct) {
    MoveToEx(dc, 5, 17, nullptr);
    LineTo(dc, 13, 26);
    LineTo(dc, 27, 6);
  } else if (m == Mark::Incorrect) {
    MoveToEx(dc, 6, 6, nullptr);
    LineTo(dc, 26, 26);
    MoveToEx(dc, 26, 6, nullptr);
    LineTo(dc, 6, 26);
  } else {
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Ellipse(dc, 3, 3, 29, 29);
    SelectObject(dc, oldBrush);
    MoveToEx(dc, 10, 22, nullptr);
    LineTo(dc, 16, 9);
    LineTo(dc, 22, 22);
    MoveToEx(dc, 12, 17, nullptr);
    LineTo(dc, 20, 17);
  }
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  img.Invalidate();
  img.Hide();
}

// Plain message box: OK button and information icon.
constexpr unsigned kInfo = platform::MB_OK_ | platform::MB_ICONASTERISK_;
}  // namespace

TFAnswer::TFAnswer() : TStudyFrame(false) {
  MC.SetAlign(tk::Align::Bottom);
  MC.SetHeight(71);
  DE.SetAlign(tk::Align::Bottom);
  DE.SetHeight(69);
  MC.SetBevelOuter(tk::Panel::Bevel::None);
  DE.SetBevelOuter(tk::Panel::Bevel::None);
  BBNextQ.SetBounds(8, 6, 257, 25);
  BBTryAgain.SetBounds(8, 38, 257, 25);
  BBAddToList1.SetBounds(336, 6, 257, 25);
  BBDisable1.SetBounds(336, 38, 257, 25);
  BBCorrect.SetBounds(8, 6, 121, 25);
  BBIncorrect.SetBounds(144, 6, 121, 25);
  BBShowAgain.SetBounds(8, 38, 257, 25);
  BBAddToList2.SetBounds(336, 6, 257, 25);
  BBDisable2.SetBounds(336, 38, 257, 25);
  DrawMark(Image2, Mark::Correct);
  DrawMark(Image3, Mark::Incorrect);
  DrawMark(Image1, Mark::AutoPilot);
  // Two auto-pilot marks, Image1 and Image4, both get the same picture; both blink together and
  // either one stops the auto-pilot when clicked.
  DrawMark(Image4, Mark::AutoPilot);

  BBNextQ.OnClick = [this] { BBNextQClick(); };
  BBCorrect.OnClick = [this] { BBCorrectClick(); };
  BBIncorrect.OnClick = [this] { BBIncorrectClick(); };
  BBTryAgain.OnClick = [this] { BBTryAgainClick(); };
  BBShowAgain.OnClick = [this] { BBShowAgainClick(); };
  BBAddToList1.OnClick = [this] { BBAddToList1Click(); };
  // Both panels have their own add-to-list and disable buttons, but each pair shares one handler.
  BBAddToList2.OnClick = [this] { BBAddToList1Click(); };
  BBDisable1.OnClick = [this] { BBDisable1Click(); };
  BBDisable2.OnClick = [this] { BBDisable1Click(); };
  Image1.OnClick = [this] { StopAutoPilot(); };
  Image4.OnClick = [this] { StopAutoPilot(); };
  SBComment.OnClick = [this] { SBCommentClick(); };
  // The answer timer runs from the show to the hide.
  Timer1.SetEnabled(false);
  Timer1.OnTimer = [this] { Timer1Timer(); };
  MC.Hide();
  BBCorrect.SetDefault(true);
}

void TFAnswer::FormShow() {
  TextSettings();
  // AnswerCorrect starts at 1, so a self-graded pair that is only hidden counts as correct unless
  // Incorrect is pressed.
  QuestionShowing = 0;
  AnswerCorrect = 1;
  CommentIndex = 0;
  TipsGeometryCaption();
  Image1.Hide();
  Image4.Hide();
  // Parse failure: the panel stays in self-grading form, but FormHide records nothing because
  // StepParseFailed is set.
  if (!ParsePairSide("A", CurrentPair)) {
    // The pair goes on unrecorded; nothing of the previous pair stays on screen.
    StepParseFailed = 1;
    MC.Hide();
    DE.Show();
    BBCorrect.SetDefault(true);
    Image2.Hide();
    Image3.Hide();
    Memo1.SetCaption("");
    Image.HideNow();
    MP.SetEnabledButtons(0);
    PNumber.SetCaption(std::to_string(CurrentPair));
    AnswerSeconds = 0;
    Timer1.SetEnabled(true);
    return;
  }
  // With sides swapped, the question side is parsed too; if it fails, the pair also goes
  // unrecorded.
  if (SidesSwapped == 1 && !ParsePairSide("Q", CurrentPair)) StepParseFailed = 1;
  LayoutAndPicture();
  const std::string key =
      SidesSwapped == 1 ? std::string()
                        : study::GradingKey(DisplayRecord.AnswerKey,
                                            SideText(PairText(CurrentPair), false, CurrentPair));
  const study::Grade g = study::GradeAnswer(DisplayRecord, key, UserAnswer, SidesSwapped == 1, CheckCase != 0);
  AnswerCorrect = g.correct ? 1 : 0;
  if (g.kind == study::AnswerKind::SelfGraded) {
    Image2.Hide();
    Image3.Hide();
  } else {
    Image2.SetVisible(g.correct && AutoPilot == 0);
    Image3.SetVisible(!g.correct && AutoPilot == 0);
  }
  DisplayRecord.Text = g.text;
  // On auto-pilot the grade marks are replaced by the blinking auto-pilot marks.
  if (AutoPilot == 1) {
    Image1.Show();
    Image4.Show();
    Image2.Hide();
    Image3.Hide();
  }
  StatusBarTexts();
  const bool selfGraded = g.kind == study::AnswerKind::SelfGraded;
  DE.SetVisible(selfGraded);
  MC.SetVisible(!selfGraded);
  // The default button follows the panel: Correct for self-grading, Show Next Question after an
  // automatic grade.
  BBCorrect.SetDefault(selfGraded);
  BBNextQ.SetDefault(!selfGraded);
  SBComment.SetEnabled(!DisplayRecord.HintOrComment[0].empty() && EnableComments != 0);
  NumberPanelColours();
  MemoText();
  MediaFile();
  AnswerSeconds = 0;
  Timer1.SetEnabled(true);
}

void TFAnswer::FormHide() {
  Timer1.SetEnabled(false);
  ALeft = Left();
  ATop = Top();
  AHeight = Height();
  AWidth = Width();
  MP.Close();
  // Recording and choosing happen only for a real study step; a deck print, a run from the editor
  // or Try Question Again skips both.
  if (RepeatQuestion == 0 && SessionActive == 1 && RunFromEditor == 0 && PrintingDeck == 0) {
    if (AutoPilot == 0 && StepParseFailed == 0) {
      if (AnswerCorrect != 0)
        RecordCorrectAnswer();
      else
        RecordIncorrectAnswer();
    }
    SelectNextPair();  // may end the run and close the deck
  }
  // This is checked again after SelectNextPair, because the choice may have ended the session.
  if (SessionActive == 1 && PrintingDeck == 0 && RunFromEditor == 0 && FQuestion) FQuestion->Show();
  // A run from the editor ends here: the flag is cleared before the editor is brought back.
  if (RunFromEditor == 1) {
    RunFromEditor = 0;
    if (Host().ShowEditor) Host().ShowEditor();
  }
}

void TFAnswer::BBCorrectClick() {
  AnswerCorrect = 1;
  Hide();
}

void TFAnswer::BBIncorrectClick() {
  AnswerCorrect = 0;
  Hide();
}

void TFAnswer::BBTryAgainClick() {
  RepeatQuestion = 1;
  Hide();
}

void TFAnswer::BBAddToList1Click() {
  if (NotepadBusy != 0) {
    platform::MsgBox(nullptr, "Please Close NotePad In Order To Continue", "Editor Open", kInfo);
    return;
  }
  // Pair numbers start at 1; index 0 and indexes past ListState are ignored.
  if (CurrentPair < 1 || size_t(CurrentPair) >= ListState.size()) return;
  ListState[CurrentPair] = 1;
  CheckSetUp();
}

void TFAnswer::BBDisable1Click() {
  if (NotepadBusy != 0) {
    platform::MsgBox(nullptr, "Please Close NotePad In Order To Continue", "Editor Open", kInfo);
    return;
  }
  if (CurrentPair < 1 || size_t(CurrentPair) >= ListState.size()) return;
  const int32_t before = ListState[CurrentPair];
  // Disabling keeps bit 0, the list membership: 0 becomes 2 and 1 becomes 3.
  if (before == 0) ListState[CurrentPair] = 2;
  if (before == 1) ListState[CurrentPair] = 3;
  // If no active pair would remain, the old state is restored from bit 0: 3 goes back to 1 and 2
  // goes back to 0.
  if (CheckSetUp() != 1) {
    platform::MsgBox(GetActiveWindow(),
                     "Cannot Disable The Only Active Question On/Off The Priority List Or Inside/Outside The Range",
                     "Priority List", kInfo);
    // Enabled again, keeping its place on or off the priority list.
    if (CurrentPair >= 1 && size_t(CurrentPair) < ListState.size()) ListState[CurrentPair] = before & 1;
  }
}

void TFAnswer::StopAutoPilot() { AutoPilot = 0; }

void TFAnswer::SBCommentClick() { CycleNotes(CommentIndex); }

void TFAnswer::Timer1Timer() {
  // On auto-pilot the marks show on even ticks; with AutoATime 3 the window hides on the fourth
  // tick, when AnswerSeconds reaches 4.
  if (AutoPilot == 1 && UseHistory == 0) {
    Image2.Hide();
    Image3.Hide();
    const bool even = AnswerSeconds % 2 == 0;
    Image1.SetVisible(even);
    Image4.SetVisible(even);
    ++AnswerSeconds;
    if (AnswerSeconds > AutoATime) Hide();
    return;
  }
  Image1.Hide();
  Image4.Hide();
  // Otherwise the grade mark blinks, showing on odd ticks.
  ShowGradePicture(AnswerSeconds % 2 == 1);
  ++AnswerSeconds;
}

void TFAnswer::ShowGradePicture(bool on) {
  Image2.SetVisible(on && AnswerCorrect == 1);
  Image3.SetVisible(on && AnswerCorrect != 1);
}

}  // namespace cw
