/*
 * Holds the study windows' rules that need no window: fitting a picture into its box, choosing the
 * question panel and focus, composing the choice text, finding and grading answer keys, status
 * texts and colours, hint cycling, resize rules for the frame and the viewer, and moving a stored
 * window place onto a monitor. Each function takes plain values or a layout struct and returns its
 * result, and the windows apply it. The resize functions keep state in the layout they are given,
 * so the first call for a layout only records a starting size.
 */
#include "study/study_logic.h"

#include <algorithm>

#include "deck/tostring.h"

namespace cw {
namespace study {

namespace {
constexpr size_t kTextCap = kTextFieldMax;  // characters of a side's Text
// Cuts a composed text to the cap a side's Text can hold.
void CutText(std::string& s) {
  if (s.size() > kTextCap) s.resize(kTextCap);
}
// Folds only a to z; every other byte, including letters outside ASCII, stays as it is.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
}  // namespace

// Scales the picture to the largest size that fits the box with its aspect kept, then centres it.
// For example, 800x600 in 625x433: 625*600 = 375000 is more than 433*800 = 346400, so height
// limits, dh = 433, dw = 346400/600 = 577, ox = (625-577)/2 = 24.
Fit FitPicture(int sw, int sh, int boxW, int boxH) {
  Fit f;
  if (sw <= 0 || sh <= 0) {
    // A source with no size cannot be scaled; the caller is told only to show it.
    f.showOnly = true;
    return f;
  }
  // Negative box sizes count as 0, and 64-bit products keep sw*H and sh*W from overflowing.
  const int64_t W = std::max(boxW, 0), H = std::max(boxH, 0);
  // Scale = min(W / sw, H / sh); compare W * sh with H * sw to pick the smaller exactly.
  if (W * sh <= H * sw) {
    f.scale = double(W) / sw;
    f.dw = int(W);
    f.dh = int(W * sh / sw);
  } else {
    f.scale = double(H) / sh;
    f.dh = int(H);
    f.dw = int(H * sw / sh);
  }
  // Truncated integer division can never exceed the box, but the clamp makes that bound explicit.
  f.dw = int(std::min<int64_t>(f.dw, W));
  f.dh = int(std::min<int64_t>(f.dh, H));
  // Offsets are truncated: a 205-pixel height in a 209-pixel box gives oy = 2.
  f.ox = int((W - f.dw) / 2);
  f.oy = int((H - f.dh) / 2);
  return f;
}

StudyFocus QuestionFocus(QuestionPanel panel) {
  switch (panel) {
    case QuestionPanel::MC: return StudyFocus::FirstChoice;
    case QuestionPanel::FI: return StudyFocus::FillInBox;
    case QuestionPanel::DE: break;
  }
  return StudyFocus::DisplayAnswer;
}

StudyFocus AnswerFocus(AnswerKind kind) {
  return kind == AnswerKind::SelfGraded ? StudyFocus::Correct : StudyFocus::NextQuestion;
}

// Only a pair with neither choices nor a fill-in question is ever asked from its answer side.
bool SwapSides(bool backwards, const std::string& firstChoice, bool fillInQuestion) {
  return backwards && firstChoice.empty() && !fillInQuestion;
}

// The MC panel is chosen when the first choice is set and the sides are not swapped. Choices keep
// their slot numbers, so empty slots leave gaps, for example "1. a\r\n3. c\r\n". The sixth choice
// gets no line break after it, and text with choices is cut to the field cap.
QuestionView ComposeQuestion(const TDisplayRecord& side, bool sidesSwapped, bool fillInQuestion) {
  QuestionView v;
  v.text = side.Text;
  const std::string* c = side.ChoiceOrAnswer;
  if (!c[0].empty() && !sidesSwapped) {
    v.panel = QuestionPanel::MC;
    // A blank line separates the text from the choices only when there is text.
    if (!v.text.empty()) v.text += "\r\n\r\n";
    v.text += "1. " + c[0] + "\r\n";
    v.choiceButton[0] = true;
    for (int k = 2; k <= 5; ++k) {
      if (c[k - 1].empty()) continue;
      v.choiceButton[k - 1] = true;
      v.text += std::to_string(k) + ". " + c[k - 1] + "\r\n";
    }
    if (!c[5].empty()) {
      v.choiceButton[5] = true;
      v.text += "6. " + c[5];
    }
    CutText(v.text);
  } else if (fillInQuestion && !sidesSwapped) {
    v.panel = QuestionPanel::FI;
  } else {
    v.panel = QuestionPanel::DE;
  }
  v.focus = QuestionFocus(v.panel);
  return v;
}

// Walks the tags at the start of s, each taken as five characters beginning with '<'. A tag's
// content runs to the next '<', or else to a '%' (which is consumed), or else to the end. The walk
// stops as soon as the next character is not '<'. For "<MC1>a<FIB>3", the content is "a" for the
// first tag and "3" for the second, which returns because its second character is 'F'.
bool FindKeyTag(const std::string& s, std::string& content) {
  size_t pos = 0;
  while (pos < s.size() && s[pos] == '<') {
    const std::string tag = s.substr(pos, 5);
    const char letter = tag.size() > 1 ? Upper(tag[1]) : '\0';
    pos += tag.size();
    std::string c;
    const size_t lt = s.find('<', pos);
    if (lt != std::string::npos) {
      c = s.substr(pos, lt - pos);
      pos = lt;
    } else {
      const size_t pct = s.find('%', pos);
      if (pct != std::string::npos) {
        c = s.substr(pos, pct - pos);
        pos = pct + 1;
      } else {
        c = s.substr(pos);
        pos = s.size();
      }
    }
    if (letter == 'F') {
      content = c;
      return true;
    }
  }
  return false;
}

std::string GradingKey(const std::string& answerKey, const std::string& rawAnswerSide) {
  auto usable = [](const std::string& k) {
    return k == "A" || k == "N" || (k.size() == 1 && k[0] >= '1' && k[0] <= '6');
  };
  // An empty key, or one that is already A, N or a digit from 1 to 6, is used as parsed.
  if (answerKey.empty() || usable(answerKey)) return answerKey;
  std::string content;
  if (FindKeyTag(rawAnswerSide, content)) {
    size_t i = 0;
    while (i < content.size() && !isalnum(static_cast<unsigned char>(content[i]))) ++i;
    if (i < content.size()) {
      const char c = Upper(content[i]);
      if (c == 'A') return "A";
      if (c == 'N') return "N";
      if (c >= '1' && c <= '9') {
        int n = 0;
        // The number stops growing once it reaches 100, so a long run of digits stays small; "12"
        // gives 12, which is out of range and leaves the parsed key.
        while (i < content.size() && isdigit(static_cast<unsigned char>(content[i])) && n < 100)
          n = n * 10 + (content[i++] - '0');
        if (n >= 1 && n <= 6) return std::to_string(n);
      }
    }
  }
  // When nothing usable is found, the parsed key is returned unchanged.
  return answerKey;
}

bool SameFillIn(const std::string& typed, const std::string& accepted, bool checkCase) {
  // There is no trimming, so " Paris" never matches "Paris".
  if (typed.size() != accepted.size()) return false;
  for (size_t i = 0; i < typed.size(); ++i) {
    char a = typed[i], b = accepted[i];
    if (!checkCase) {
      a = Upper(a);
      b = Upper(b);
    }
    if (a != b) return false;
  }
  return true;
}

Grade GradeAnswer(const TDisplayRecord& side, const std::string& key, const std::string& userAnswer,
                  bool sidesSwapped, bool checkCase) {
  Grade g;
  g.text = side.Text;
  // A key makes the answer multiple choice, graded by exact string equality with the user's
  // answer.
  if (!key.empty() && !sidesSwapped) {
    g.kind = AnswerKind::MultipleChoice;
    g.correct = key == userAnswer;
    if (!g.text.empty()) g.text += "\r\n\r\n";
    g.text += "The correct answer was:\r\n\r\n";
    if (key == "A")
      g.text += "All Of The Above";
    else if (key == "N")
      g.text += "None Of The Above";
    else
      g.text += "Number: " + key;
  } else if (!side.ChoiceOrAnswer[0].empty() && !sidesSwapped) {
    g.kind = AnswerKind::FillIn;
    const std::string* a = side.ChoiceOrAnswer;
    g.correct = SameFillIn(userAnswer, a[0], checkCase);
    for (int k = 1; k < 6 && !g.correct; ++k)
      if (!a[k].empty() && SameFillIn(userAnswer, a[k], checkCase)) g.correct = true;
    // The heading is added only when the side has no text; with text, a blank line alone separates
    // it from the list.
    if (!g.text.empty())
      g.text += "\r\n\r\n";
    else
      g.text += "You could have answered with any of the following:\r\n\r\n";
    g.text += "1. " + a[0] + "\r\n";
    for (int k = 2; k <= 5; ++k)
      if (!a[k - 1].empty()) g.text += std::to_string(k) + ". " + a[k - 1] + "\r\n";
    if (!a[5].empty()) g.text += "6. " + a[5];
  } else {
    // With no key and no answers, or with swapped sides, the user grades the answer, and it starts
    // out counted as correct.
    g.kind = AnswerKind::SelfGraded;
    g.correct = true;
  }
  g.focus = AnswerFocus(g.kind);
  CutText(g.text);
  return g;
}

// Rounds correct*100/total half to even. 1 of 8: 100/8 = 12, remainder 4, and 4*2 = 8 equals total
// with 12 even, so 12. 3 of 8 gives 37 with a tie, and 37 is odd, so 38. 2 of 3: remainder 2, 2*2
// = 4 > 3, so 67. A total of 0 or less gives 0.
int32_t RoundedPercent(int32_t correct, int32_t total) {
  if (total <= 0) return 0;
  const int64_t num = int64_t(correct) * 100;
  int64_t q = num / total;
  const int64_t r2 = (num % total) * 2;
  if (r2 > total || (r2 == total && (q & 1))) ++q;
  return int32_t(q);
}

StatusCounts CountTexts(int32_t sessionCorrect, int32_t sessionIncorrect, bool autoPilot) {
  StatusCounts s;
  const int32_t total = sessionCorrect + sessionIncorrect;
  // With no answers yet, or on autopilot, all four texts stay empty.
  if (total > 0 && !autoPilot) {
    s.total = std::to_string(total);
    s.correct = std::to_string(sessionCorrect);
    s.incorrect = std::to_string(sessionIncorrect);
    s.percent = std::to_string(RoundedPercent(sessionCorrect, total)) + " %";
  }
  return s;
}

PanelColours NumberPanelColours(bool useList, int32_t listState, bool useHistory, int32_t learnedState) {
  // The list state wins over history: states 1 and 3 are red and any other state is green.
  if (useList) return (listState == 1 || listState == 3) ? PanelColours{kRed, kWhite} : PanelColours{kGreen, kWhite};
  if (useHistory) {
    if (learnedState == 0) return {kRed, kWhite};
    if (learnedState == 1) return {kYellow, kBlack};
    return {kGreen, kWhite};
  }
  return {kYellow, kBlack};
}

std::string CaptionPrefix(bool q, bool noPriority, bool useList, bool useRange, bool useHistory) {
  const std::string w = q ? "Question" : "Answer";
  // The first mode set wins, in this order; with none set there is no prefix.
  if (noPriority) return w + " - Ask All Questions Equally Often Mode - ";
  if (useList) return w + " - Priority Questions From List Mode - ";
  if (useRange) return w + " - Priority Questions From Range Mode - ";
  if (useHistory) return w + " - Priority Questions From History Mode - ";
  return "";
}

// Index 1 or 2 shows that text; any other index shows text 0. The title says whether more follows,
// and nextIndex 0 wraps back to the first. With two texts, index 0 gives "More" with next 1, and
// index 1 sees texts[2] empty and gives "Last" with next 0.
CycleStep HintStep(int index, const std::string texts[3], bool hints) {
  const std::string more = hints ? "There Are More Hints" : "There Are More Comments";
  const std::string another = hints ? "There Is Another Hint" : "There Is Another Comment";
  const std::string last = hints ? "This Is The Last Hint" : "This Is The Last Comment";
  CycleStep s;
  if (index == 1) {
    s.textIndex = 1;
    if (texts[2].empty()) {
      s.title = last;
      s.nextIndex = 0;
    } else {
      s.title = another;
      s.nextIndex = 2;
    }
  } else if (index == 2) {
    s.textIndex = 2;
    s.title = last;
    s.nextIndex = 0;
  } else {
    s.textIndex = 0;
    if (texts[1].empty()) {
      s.title = last;
      s.nextIndex = 0;
    } else {
      s.title = more;
      s.nextIndex = 1;
    }
  }
  return s;
}

ResizeResult ApplyResize(FrameLayout& l, int width, int height, int captionHeight, bool noPicture,
                         bool noText) {
  ResizeResult r;
  r.width = width;
  r.height = height;
  // A caption under 23 pixels high gives the smaller minimum size.
  if (captionHeight < 23) {
    l.minWidth = 610;
    l.minHeight = 376;
  } else {
    l.minWidth = 760;
    l.minHeight = 470;
  }
  // The first call only records the minimum as the current layout size and changes nothing.
  if (l.layoutHeight == 0) {
    l.layoutHeight = l.minHeight;
    l.layoutWidth = l.minWidth;
    return r;
  }
  // A size below the minimum is raised to it and reported as clamped, so the caller can set it
  // back.
  if (height < l.minHeight) {
    r.height = l.minHeight;
    r.clamped = true;
  }
  if (width < l.minWidth) {
    r.width = l.minWidth;
    r.clamped = true;
  }
  const int dh = r.height - l.layoutHeight;
  if (dh != 0) {
    l.textBox.height += dh;
    l.pictureBox.height += dh;
    l.layoutHeight += dh;
  }
  const int dw = r.width - l.layoutWidth;
  // The half is truncated toward zero: growing by 3 moves each box by 1, shrinking by 3 moves each
  // by -1, while layoutWidth always moves by the full amount.
  const int h = dw / 2;
  if (dw != 0) {
    if (noPicture) {
      l.textBox.width += dw;
      l.memo.width += dw;
    } else if (noText) {
      l.pictureBox.width += dw;
    } else {
      l.pictureBox.width += h;
      l.textBox.width += h;
      // The picture box keeps an 8-pixel gap after the right edge of the text box.
      l.pictureBox.left = l.textBox.left + l.textBox.width + 8;
      l.memo.width += h;
    }
    l.layoutWidth += dw;
  }
  if (dh != 0 || dw != 0) {
    // The designed box gets the full change only when there is no text, and half of it otherwise.
    l.designed.width += noText ? dw : h;
    l.designed.height += dh;
    l.memo.height += dh;
    r.changed = true;
  }
  return r;
}

// Sets widths directly from window width W. For example, 610 with both parts gives 610/2-12 = 293
// for each box, a picture left of 305, and 277 for the memo and the designed box.
void LayoutForWidth(FrameLayout& l, int W, bool noPicture, bool noText) {
  if (noPicture) {
    l.textBox.width = W - 16;
    l.memo.width = l.textBox.width - 16;
  } else if (noText) {
    l.pictureBox.left = 4;
    l.pictureBox.width = W - 14;
    l.designed.width = l.pictureBox.width - 16;
  } else {
    l.pictureBox.width = W / 2 - 12;
    l.textBox.width = l.pictureBox.width;
    l.pictureBox.left = l.textBox.width + 12;
    l.designed.left = 7;
    l.designed.width = l.pictureBox.width - 16;
    l.memo.width = l.textBox.width - 16;
  }
}

ViewerResize ApplyViewerResize(ViewerLayout& v, int width, int height) {
  ViewerResize r;
  r.width = width;
  r.height = height;
  // While nothing has been recorded, the first call stores the square minimum and changes nothing.
  if (v.lastHeight == 0 && v.lastWidth == 0) {
    v.lastWidth = kViewerMin;
    v.lastHeight = kViewerMin;
    return r;
  }
  if (height < kViewerMin) {
    r.height = kViewerMin;
    r.clamped = true;
  }
  if (width < kViewerMin) {
    r.width = kViewerMin;
    r.clamped = true;
  }
  const int dh = r.height - v.lastHeight;
  if (dh != 0) {
    v.scrollHeight += dh;
    v.lastHeight += dh;
  }
  const int dw = r.width - v.lastWidth;
  if (dw != 0) {
    v.scrollWidth += dw;
    v.lastWidth += dw;
  }
  if (dh != 0 || dw != 0) {
    v.designed.width += dw;
    v.designed.height += dh;
    r.redraw = true;
  }
  return r;
}

std::string SyntaxErrorText(int32_t pair) {
  TOstring t;
  t.AddPChar("Cardwise Has Encountered An Error In Question  ");
  // The pair number is padded to four characters: 7 becomes "   7".
  t.AddInteger(pair, 4);
  t.AddPChar("  And Cannot Correctly Process This Question.  ");
  t.AddPChar("To Open The .CWS File In NotePad And Correct The Problem ");
  t.AddPChar("Indicated In The Previous Error Dialog, Select OK.  To Skip ");
  t.AddPChar("This QA Pair And Continue With The Next Question, Select Cancel.");
  return t.Str();
}

std::string CantPlayText(const std::string& fileName) {
  TOstring t;
  t.AddPChar("Your System Indicates It Doesn't Know How To Play The File ");
  t.AddPChar(fileName.c_str());
  t.AddPChar(". The File May Be Damaged, Of An Unrecognizable Sub-Format, Or ");
  t.AddPChar("The Multi-Media Drivers For This File Type May Not Installed. ");
  t.AddPChar("To Check For The Latter, Try Double-Clicking On The Indicated File In ");
  t.AddPChar("FileManager Or Explorer.");
  return t.Str();
}

// ---- Window places ---------------------------------------------------------------------------------------

namespace {
// Squared distance between two rectangles given as left, top, right, bottom (0 when they meet).
int64_t Distance2(int64_t l1, int64_t t1, int64_t r1, int64_t b1, const Box& m) {
  const int64_t ml = m.left, mt = m.top, mr = int64_t(m.left) + m.width, mb = int64_t(m.top) + m.height;
  const int64_t dx = r1 <= ml ? ml - r1 + 1 : l1 >= mr ? l1 - mr + 1 : 0;
  const int64_t dy = b1 <= mt ? mt - b1 + 1 : t1 >= mb ? t1 - mb + 1 : 0;
  return dx * dx + dy * dy;
}

// Start of a span of length len moved into [lo, lo + room): as little as it takes; the start of
// the range when the span is longer than the range.
int Into(int start, int len, int lo, int room) {
  // For example, a 610-wide span starting at 3000, put into [1024, 2304), moves to 2304-610 =
  // 1694; a span as long as the range or longer starts at lo.
  if (len >= room) return lo;
  return int(std::clamp<int64_t>(start, lo, int64_t(lo) + room - len));
}
}  // namespace

Box PlaceOnScreen(const Box& place, const std::vector<MonitorArea>& monitors) {
  // With no monitors known, the place is kept.
  if (monitors.empty()) return place;
  // A place without size still stands at its top left corner.
  const int64_t l = place.left, t = place.top;
  const int64_t r = l + std::max(place.width, 1), b = t + std::max(place.height, 1);
  size_t nearest = 0;
  int64_t best = -1;
  for (size_t i = 0; i < monitors.size(); ++i) {
    const int64_t d = Distance2(l, t, r, b, monitors[i].bounds);
    // A place that overlaps any monitor, even by one pixel, stays where it is.
    if (d == 0) return place;  // shows on this monitor
    // The strict comparison keeps the earlier monitor when two are equally near.
    if (best < 0 || d < best) {
      best = d;
      nearest = i;
    }
  }
  // The place moves into the work area, not the full bounds, so it does not end up under a task
  // bar.
  const Box& w = monitors[nearest].work;
  Box moved = place;
  moved.left = Into(place.left, place.width, w.left, w.width);
  moved.top = Into(place.top, place.height, w.top, w.height);
  return moved;
}

}  // namespace study
}  // namespace cw
