// Window-free rules of the study windows: picture fitting, the question's composed text and
// panel, grading of an answer, status-bar texts and colours, captions, hint and comment cycling,
// the resize rule of the study windows and of the picture viewer. What follows each step of the
// run (record, next pair, same pair, back to the editor) is in study/study_run.h.
// Everything here works on plain values so that it is tested without a window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "deck/markup.h"

namespace cw {
namespace study {

// ---- Picture fitting ------------------------------------------------------------------------------
// The whole picture (sw x sh) fitted into a box (boxW x boxH), proportions kept, centred. Scale is
// min(boxW / sw, boxH / sh), computed exactly (integer cross products), sizes truncated.
struct Fit {
  bool showOnly = false;   // sw or sh is 0: nothing to fit, the control is only made visible
  double scale = 0;        // display pixels per picture pixel
  int dw = 0, dh = 0;      // displayed size
  int ox = 0, oy = 0;      // offset inside the box
};
Fit FitPicture(int sw, int sh, int boxW, int boxH);

// ---- Where the user acts --------------------------------------------------------------------------
// The control that takes the focus each time a study window shows a side, so that the keys act
// there: the fill-in box (typed characters go into it; Enter presses "Check My Answer"), "Display
// The Answer", the first choice button, or the shown answer panel's default button ("Show Next
// Question" after a graded answer, "Correct" when the user grades).
enum class StudyFocus { FillInBox, DisplayAnswer, FirstChoice, NextQuestion, Correct };

// ---- Question side ----------------------------------------------------------------------------------
enum class QuestionPanel { MC, FI, DE };
StudyFocus QuestionFocus(QuestionPanel panel);
// The side rule: a plain pair (no first choice, not fill-in) is asked from its answer side when
// Backwards is on.
bool SwapSides(bool backwards, const std::string& firstChoice, bool fillInQuestion);
struct QuestionView {
  QuestionPanel panel = QuestionPanel::DE;
  bool choiceButton[6] = {};   // BBMC1..BBMC6 shown (BBMC1 always with the MC panel)
  std::string text;            // the side's text with the numbered choices appended
  StudyFocus focus = StudyFocus::DisplayAnswer;   // QuestionFocus(panel)
};
QuestionView ComposeQuestion(const TDisplayRecord& side, bool sidesSwapped, bool fillInQuestion);

// ---- Answer side --------------------------------------------------------------------------------------
// The key to grade against: "A", "N" or a choice number "1".."6". Keys as the markup leaves them
// are taken as they are when they are already in that form; otherwise the key is read again from
// the F tag's content in the stored answer side (rawAnswerSide), so that "All", "None", "2 " or
// "#3" written by hand or by the editor grade as the choice they name. Empty when there is no key.
std::string GradingKey(const std::string& answerKey, const std::string& rawAnswerSide);
// The content of the first F tag of a stored side text (tags as the markup reads them); false when
// the side has none.
bool FindKeyTag(const std::string& sideText, std::string& content);

enum class AnswerKind { MultipleChoice, FillIn, SelfGraded };
StudyFocus AnswerFocus(AnswerKind kind);
struct Grade {
  AnswerKind kind = AnswerKind::SelfGraded;
  bool correct = true;         // the grade the answer window shows
  std::string text;            // the side's text with the result appended (at most 1000 chars)
  StudyFocus focus = StudyFocus::Correct;   // AnswerFocus(kind)
};
// side: the answer side as parsed; key: GradingKey of it; userAnswer as given on the question
// window; checkCase: letter case counts in fill-in answers.
Grade GradeAnswer(const TDisplayRecord& side, const std::string& key, const std::string& userAnswer,
                  bool sidesSwapped, bool checkCase);
// Fill-in comparison: exact, or with a..z folded to A..Z when checkCase is false; nothing trimmed.
bool SameFillIn(const std::string& typed, const std::string& accepted, bool checkCase);

// ---- Status bar -----------------------------------------------------------------------------------------
struct StatusCounts {
  std::string total, correct, incorrect, percent;   // all empty when nothing counts
};
StatusCounts CountTexts(int32_t sessionCorrect, int32_t sessionIncorrect, bool autoPilot);
// Rounded percentage: correct * 100 / total, a half to the even neighbour.
int32_t RoundedPercent(int32_t correct, int32_t total);

// Number-panel colours as RGB (red in the low byte).
struct PanelColours { uint32_t back, text; };
PanelColours NumberPanelColours(bool useList, int32_t listState, bool useHistory, int32_t learnedState);
constexpr uint32_t kRed = 0x0000FF, kGreen = 0x008000, kYellow = 0x00FFFF, kWhite = 0xFFFFFF,
                   kBlack = 0x000000, kBlue = 0xFF0000;

// Caption prefix by the first mode flag set; empty when none is set (caption then unchanged).
std::string CaptionPrefix(bool questionWindow, bool noPriority, bool useList, bool useRange,
                          bool useHistory);

// ---- Hint and comment cycling ------------------------------------------------------------------------
struct CycleStep {
  int textIndex = 0;           // 0..2: which text is shown
  std::string title;
  int nextIndex = 0;
};
CycleStep HintStep(int index, const std::string texts[3], bool hints);

// ---- Resize rule of the study windows --------------------------------------------------------------
struct Box { int left = 0, top = 0, width = 0, height = 0; };
struct FrameLayout {
  int minWidth = 0, minHeight = 0;
  int layoutWidth = 0, layoutHeight = 0;
  Box textBox{4, 48, 297, 225};
  Box memo{7, 7, 281, 210};
  Box pictureBox{308, 48, 289, 225};
  Box designed{7, 8, 274, 209};   // the picture control's designed box
};
struct ResizeResult {
  int width = 0, height = 0;   // the window size to keep (clamped to the minimum)
  bool clamped = false;        // the window must be resized to width x height
  bool changed = false;        // boxes moved: redraw the picture
};
// One run of the rule for a window of width x height; captionHeight is SM_CYCAPTION.
ResizeResult ApplyResize(FrameLayout& l, int width, int height, int captionHeight, bool noPicture,
                         bool noText);
// The layout step of a show: text and picture boxes for the width setting W.
void LayoutForWidth(FrameLayout& l, int W, bool noPicture, bool noText);

// ---- Window places ---------------------------------------------------------------------------------------
// A monitor of the desktop and its work area (the monitor without the task bar), in screen pixels.
struct MonitorArea { Box bounds, work; };
// Where a window goes when a stored place (left, top, width, height) is restored. A place that
// meets no monitor at all (saved on a larger screen, or a hand-edited value) is moved onto the
// work area of the nearest monitor, keeping its size, as little as it takes; a place that shows
// on a monitor, however little of it, stays exactly as stored. Without monitors nothing moves.
Box PlaceOnScreen(const Box& place, const std::vector<MonitorArea>& monitors);

// ---- Resize rule of the picture viewer ---------------------------------------------------------------
struct ViewerLayout {
  int lastWidth = 0, lastHeight = 0;
  int scrollWidth = 451, scrollHeight = 430;
  Box designed{9, 9, 432, 412};
};
constexpr int kViewerMin = 377;
struct ViewerResize {
  int width = 0, height = 0;
  bool clamped = false, redraw = false;
};
ViewerResize ApplyViewerResize(ViewerLayout& v, int width, int height);

// ---- Texts ----------------------------------------------------------------------------------------------
std::string SyntaxErrorText(int32_t pair);
std::string CantPlayText(const std::string& fileName);

}  // namespace study
}  // namespace cw
