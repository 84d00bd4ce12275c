/*
 * The answer window for one study step. The constructor lays out two bottom panels: MC for answers
 * the program grades and DE for answers the user grades. It also draws the mark pictures and wires
 * the buttons. FormShow parses the answer side of the current pair, grades the typed answer, picks
 * the panel, pictures and default button, and starts Timer1 with AnswerSeconds at zero. Every
 * grade, whether from a button or the autopilot timeout, goes through Graded, which hides the
 * window and carries out what the study run returns; FormHide stops the timer and stores the
 * window geometry in the settings.
 */
#include "answer.h"

#include "deck/markup.h"
#include "deck/settings.h"
#include "deck/trainer_state.h"
#include "platform/platform.h"
#include "question.h"
#include "toolkit/drawing.h"

namespace cw {

namespace {
// Chooses the picture: a green tick, a red cross, or a blue circle with a peak and crossbar for
// autopilot.
enum class Mark { Correct, Incorrect, AutoPilot };

// The 32 x 32 pictures of the answer window, drawn in place.
void DrawMark(tk::Image& img, Mark m) {
  // Every picture gets the same place in its own panel, so Image2, Image3 and Image4 overlap
  // inside MC and only their visibility decides which one shows.
  img.SetBounds(285, 19, 32, 32);
  HDC dc = img.DrawDC();
  tk::FillSolid(dc, RECT{0, 0, 32, 32}, GetSysColor(COLOR_BTNFACE));
  const COLORREF colour = m == Mark::Correct ? RGB(0, 150, 0) : m == Mark::Incorrect ? RGB(210, 0, 0) : RGB(0, 0, 200);
  tk::ScopedPen pen(dc, 4, colour);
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
    {
      // The null brush makes Ellipse draw only the outline; the inner scope restores the earlier
      // brush before the lines are drawn.
      tk::ScopedSelect hollow(dc, GetStockObject(NULL_BRUSH));
      Ellipse(dc, 3, 3, 29, 29);
    }
    MoveToEx(dc, 10, 22, nullptr);
    LineTo(dc, 16, 9);
    LineTo(dc, 22, 22);
    MoveToEx(dc, 12, 17, nullptr);
    LineTo(dc, 20, 17);
  }
  img.Invalidate();
  // Each picture starts hidden; FormShow and Timer1Timer decide when it shows.
  img.Hide();
}

// Style for the information boxes of the priority-list and disable buttons.
constexpr unsigned kInfo = platform::MB_OK_ | platform::MB_ICONASTERISK_;
}  // namespace

TFAnswer::TFAnswer(CardwiseHost& host) : TStudyFrame(false, host) {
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
  // Image4 in MC and Image1 in DE carry the same autopilot mark, so it shows in whichever panel is
  // visible.
  DrawMark(Image2, Mark::Correct);
  DrawMark(Image3, Mark::Incorrect);
  DrawMark(Image1, Mark::AutoPilot);
  DrawMark(Image4, Mark::AutoPilot);

  BBNextQ.OnClick = [this] { BBNextQClick(); };
  BBCorrect.OnClick = [this] { BBCorrectClick(); };
  BBIncorrect.OnClick = [this] { BBIncorrectClick(); };
  BBTryAgain.OnClick = [this] { BBTryAgainClick(); };
  BBShowAgain.OnClick = [this] { BBShowAgainClick(); };
  BBAddToList1.OnClick = [this] { BBAddToList1Click(); };
  // The copies of the buttons in both panels share one handler.
  BBAddToList2.OnClick = [this] { BBAddToList1Click(); };
  BBDisable1.OnClick = [this] { BBDisable1Click(); };
  BBDisable2.OnClick = [this] { BBDisable1Click(); };
  Image1.OnClick = [this] { StopAutoPilot(); };
  Image4.OnClick = [this] { StopAutoPilot(); };
  SBComment.OnClick = [this] { SBCommentClick(); };
  // The answer timer runs from the show to the hide.
  Timer1.SetEnabled(false);
  Timer1.OnTimer = [this] { Timer1Timer(); };
  // Until the first show, DE is the visible panel and Enter presses Correct.
  MC.Hide();
  BBCorrect.SetDefault(true);
}

void TFAnswer::FormShow() {
  DeckState& d = Deck();
  const DeckSettings& settings = Settings();
  StudyStep& step = Step();
  TextSettings();
  d.QuestionShowing = 0;
  correct_ = true;
  step.CommentIndex = 0;
  TipsGeometryCaption();
  Image1.Hide();
  Image4.Hide();
  if (!ParsePairSide("A", d.CurrentPair)) {
    // The pair goes on unrecorded; nothing of the previous pair stays on screen.
    step.StepParseFailed = 1;
    MC.Hide();
    DE.Show();
    BBCorrect.SetDefault(true);
    Image2.Hide();
    Image3.Hide();
    Memo1.SetCaption("");
    Image.HideNow();
    MP.SetEnabledButtons(0);
    PNumber.SetCaption(std::to_string(d.CurrentPair));
    focus_ = study::StudyFocus::Correct;
    FocusWhereUserActs();
    step.AnswerSeconds = 0;
    Timer1.SetEnabled(true);
    return;
  }
  // With the sides swapped, the question side is parsed too; a failure here only marks the step
  // and the window still shows.
  if (d.SidesSwapped == 1 && !ParsePairSide("Q", d.CurrentPair)) step.StepParseFailed = 1;
  LayoutAndPicture();
  // A swapped pair is graded with an empty key; otherwise the key comes from the side's answer key
  // and the pair's answer text.
  const std::string key =
      d.SidesSwapped == 1 ? std::string()
                        : study::GradingKey(Side().DisplayRecord.AnswerKey,
                                            SideText(PairText(d.CurrentPair), false, d.CurrentPair));
  const study::Grade g =
      study::GradeAnswer(Side().DisplayRecord, key, step.UserAnswer, d.SidesSwapped == 1, settings.CheckCase != 0);
  correct_ = g.correct;
  if (g.kind == study::AnswerKind::SelfGraded) {
    Image2.Hide();
    Image3.Hide();
  } else {
    // The tick or cross shows only without autopilot; with autopilot the autopilot marks replace
    // both.
    Image2.SetVisible(g.correct && settings.AutoPilot == 0);
    Image3.SetVisible(!g.correct && settings.AutoPilot == 0);
  }
  Side().DisplayRecord.Text = g.text;
  if (settings.AutoPilot == 1) {
    Image1.Show();
    Image4.Show();
    Image2.Hide();
    Image3.Hide();
  }
  StatusBarTexts();
  const bool selfGraded = g.kind == study::AnswerKind::SelfGraded;
  DE.SetVisible(selfGraded);
  MC.SetVisible(!selfGraded);
  // The default button follows the visible panel, so Enter acts where the user is expected to act.
  BBCorrect.SetDefault(selfGraded);
  BBNextQ.SetDefault(!selfGraded);
  focus_ = g.focus;
  FocusWhereUserActs();
  // Comments can be cycled only when the first hint-or-comment entry is non-empty and the settings
  // enable comments.
  SBComment.SetEnabled(!Side().DisplayRecord.HintOrComment[0].empty() && settings.EnableComments != 0);
  NumberPanelColours();
  MemoText();
  MediaFile();
  step.AnswerSeconds = 0;
  Timer1.SetEnabled(true);
}

void TFAnswer::FormHide() {
  DeckSettings& settings = Settings();
  // The timer stops first, so no later tick can grade a window that is already hidden.
  Timer1.SetEnabled(false);
  settings.ALeft = Left();
  settings.ATop = Top();
  settings.AHeight = Height();
  settings.AWidth = Width();
  MP.Close();
}

void TFAnswer::Graded(bool correct) {
  correct_ = correct;
  Hide();
  // The parse failure goes to the study run's rules together with the grade, so they can decide
  // whether the grade is recorded.
  CarryOut(study::AfterGrade(Run(), correct, Step().StepParseFailed != 0));
}

void TFAnswer::BBTryAgainClick() {
  Deck().RepeatQuestion = 1;  // the question window keeps what was typed
  Hide();
  CarryOut(study::AfterTryAgain(Run()));
}

void TFAnswer::FocusWhereUserActs() {
  SetActiveControl(focus_ == study::StudyFocus::NextQuestion ? &BBNextQ : &BBCorrect);
}

void TFAnswer::BBAddToList1Click() {
  DeckState& d = Deck();
  FocusWhereUserActs();
  if (d.NotepadBusy != 0) {
    platform::MsgBox(nullptr, "Please Close NotePad In Order To Continue", "Editor Open", kInfo);
    return;
  }
  // Pair numbers start at 1; a number outside ListState leaves it unchanged, without a message.
  if (d.CurrentPair < 1 || size_t(d.CurrentPair) >= d.ListState.size()) return;
  d.ListState[d.CurrentPair] = 1;
  CheckSetUp();
}

void TFAnswer::BBDisable1Click() {
  DeckState& d = Deck();
  FocusWhereUserActs();
  if (d.NotepadBusy != 0) {
    platform::MsgBox(nullptr, "Please Close NotePad In Order To Continue", "Editor Open", kInfo);
    return;
  }
  if (d.CurrentPair < 1 || size_t(d.CurrentPair) >= d.ListState.size()) return;
  // As used here, bit 0 marks the priority list: 0 or 1 becomes disabled as 2 or 3 (for example 1
  // becomes 3), and a pair already at 2 or 3 is left as it is.
  const int32_t before = d.ListState[d.CurrentPair];
  if (before == 0) d.ListState[d.CurrentPair] = 2;
  if (before == 1) d.ListState[d.CurrentPair] = 3;
  // Any result of CheckSetUp other than 1 refuses the change, and `before & 1` undoes it (3 goes
  // back to 1).
  if (CheckSetUp() != 1) {
    platform::MsgBox(GetActiveWindow(),
                     "Cannot Disable The Only Active Question On/Off The Priority List Or Inside/Outside The Range",
                     "Priority List", kInfo);
    // Enabled again, keeping its place on or off the priority list.
    if (d.CurrentPair >= 1 && size_t(d.CurrentPair) < d.ListState.size()) d.ListState[d.CurrentPair] = before & 1;
  }
}

void TFAnswer::StopAutoPilot() { Settings().AutoPilot = 0; }

void TFAnswer::SBCommentClick() { CycleNotes(Step().CommentIndex); }

void TFAnswer::Timer1Timer() {
  const DeckSettings& settings = Settings();
  StudyStep& step = Step();
  // Under autopilot the autopilot marks blink, showing on even counts. With AutoATime 3 the count
  // reaches 4 on the fourth tick and the answer is graded as shown.
  if (settings.AutoPilot == 1 && settings.UseHistory == 0) {
    Image2.Hide();
    Image3.Hide();
    const bool even = step.AnswerSeconds % 2 == 0;
    Image1.SetVisible(even);
    Image4.SetVisible(even);
    ++step.AnswerSeconds;
    if (step.AnswerSeconds > settings.AutoATime) Graded(correct_);
    return;
  }
  Image1.Hide();
  Image4.Hide();
  // Otherwise the grade picture blinks. On the first tick the count is 0, so it is hidden, and it
  // shows on the second.
  ShowGradePicture(step.AnswerSeconds % 2 == 1);
  ++step.AnswerSeconds;
}

void TFAnswer::ShowGradePicture(bool on) {
  // When on is false, both pictures are hidden.
  Image2.SetVisible(on && correct_);
  Image3.SetVisible(on && !correct_);
}

}  // namespace cw
