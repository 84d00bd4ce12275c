// Window-free rules of the study windows, as tables.
#include <gtest/gtest.h>

#include "study/study_logic.h"

using namespace cw;
using namespace cw::study;

// Each row gives source and box sizes and the expected drawn size and offsets. 400x300 in 274x209:
// 274*300 = 82200 is at most 209*400 = 83600, so width limits and dh = 82200/400 = 205, oy = 2.
// For 1x1, 274 > 209, so height limits: dw = dh = 209, ox = (274-209)/2 = 32. For 1000x10, dh =
// 2740/1000 = 2 and oy = (209-2)/2 = 103.
TEST(FitPicture, Table) {
  struct Case { int sw, sh, bw, bh, dw, dh, ox, oy; };
  const Case cases[] = {
      {400, 300, 274, 209, 274, 205, 0, 2},   // shrunk, limited by width
      {100, 50, 274, 209, 274, 137, 0, 36},   // enlarged
      {274, 209, 274, 209, 274, 209, 0, 0},   // exactly the box
      {800, 600, 625, 433, 577, 433, 24, 0},  // exact arithmetic: 433, not 432
      {1000, 10, 274, 209, 274, 2, 0, 103},   // extreme aspect, truncated height
      {10, 1000, 274, 209, 2, 209, 136, 0},
      {1, 1, 274, 209, 209, 209, 32, 0},
      {300, 300, 1, 1, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    const Fit f = FitPicture(c.sw, c.sh, c.bw, c.bh);
    SCOPED_TRACE(std::to_string(c.sw) + "x" + std::to_string(c.sh) + " in " + std::to_string(c.bw) + "x" +
                 std::to_string(c.bh));
    EXPECT_FALSE(f.showOnly);
    EXPECT_EQ(f.dw, c.dw);
    EXPECT_EQ(f.dh, c.dh);
    EXPECT_EQ(f.ox, c.ox);
    EXPECT_EQ(f.oy, c.oy);
  }
  // 274/400 = 0.685 and 274/100 = 2.74, taken from the limiting side.
  EXPECT_DOUBLE_EQ(FitPicture(400, 300, 274, 209).scale, 0.685);
  EXPECT_DOUBLE_EQ(FitPicture(100, 50, 274, 209).scale, 2.74);
  EXPECT_TRUE(FitPicture(0, 50, 274, 209).showOnly);
  EXPECT_TRUE(FitPicture(50, 0, 274, 209).showOnly);
}

namespace {
// Fills the choice slots from the first one on, in the order given.
TDisplayRecord Side(const std::string& text, std::initializer_list<std::string> choices = {}) {
  TDisplayRecord r;
  r.Text = text;
  int i = 0;
  for (const auto& c : choices) r.ChoiceOrAnswer[i++] = c;
  return r;
}
}  // namespace

TEST(ComposeQuestion, PanelsAndChoiceText) {
  {
    const QuestionView v = ComposeQuestion(Side("Q", {"a", "b", "c"}), false, false);
    EXPECT_EQ(v.panel, QuestionPanel::MC);
    // The question text, a blank line, then one numbered line per choice; buttons 4 to 6 stay
    // hidden.
    EXPECT_EQ(v.text, "Q\r\n\r\n1. a\r\n2. b\r\n3. c\r\n");
    const bool shown[6] = {true, true, true, false, false, false};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(v.choiceButton[k], shown[k]) << k;
  }
  // Six choices: no line break after the sixth; empty text: no blank line first; a gap.
  EXPECT_EQ(ComposeQuestion(Side("", {"a", "", "c", "d", "e", "f"}), false, false).text,
            "1. a\r\n3. c\r\n4. d\r\n5. e\r\n6. f");
  // An empty second slot hides its button even though a later choice is set.
  EXPECT_FALSE(ComposeQuestion(Side("", {"a", "", "c"}), false, false).choiceButton[1]);
  EXPECT_EQ(ComposeQuestion(Side("Q"), false, true).panel, QuestionPanel::FI);
  EXPECT_EQ(ComposeQuestion(Side("Q"), false, false).panel, QuestionPanel::DE);
  // Swapped sides show the plain panel, even with choices.
  EXPECT_EQ(ComposeQuestion(Side("Q", {"a"}), true, false).panel, QuestionPanel::DE);
  EXPECT_EQ(ComposeQuestion(Side("Q"), true, true).panel, QuestionPanel::DE);
  // The composed text stays within the 1000 characters of a side's text.
  EXPECT_EQ(ComposeQuestion(Side(std::string(990, 'x'), {"abcdef"}), false, false).text.size(), 1000u);
}

TEST(ComposeQuestion, SideRule) {
  EXPECT_TRUE(SwapSides(true, "", false));
  EXPECT_FALSE(SwapSides(true, "a", false));  // multiple choice stays on the question side
  EXPECT_FALSE(SwapSides(true, "", true));    // fill-in as well
  EXPECT_FALSE(SwapSides(false, "", false));
}

TEST(GradeAnswer, MultipleChoice) {
  struct Case { std::string key, answer, text; bool correct; std::string tail; };
  const Case cases[] = {
      {"3", "3", "Ans", true, "Ans\r\n\r\nThe correct answer was:\r\n\r\nNumber: 3"},
      {"3", "2", "Ans", false, "Ans\r\n\r\nThe correct answer was:\r\n\r\nNumber: 3"},
      {"A", "A", "", true, "The correct answer was:\r\n\r\nAll Of The Above"},
      {"N", "2", "", false, "The correct answer was:\r\n\r\nNone Of The Above"},
      {"3", "", "x", false, "x\r\n\r\nThe correct answer was:\r\n\r\nNumber: 3"},  // timed out
  };
  for (const Case& c : cases) {
    const Grade g = GradeAnswer(Side(c.text), c.key, c.answer, false, false);
    EXPECT_EQ(g.kind, AnswerKind::MultipleChoice);
    EXPECT_EQ(g.correct, c.correct) << c.key << " " << c.answer;
    EXPECT_EQ(g.text, c.tail);
  }
  // Swapped sides: the user grades.
  const Grade s = GradeAnswer(Side("x"), "3", "1", true, false);
  EXPECT_EQ(s.kind, AnswerKind::SelfGraded);
  EXPECT_TRUE(s.correct);
  EXPECT_EQ(s.text, "x");
}

TEST(GradeAnswer, FillIn) {
  const TDisplayRecord paris = Side("", {"Paris", "paris city"});
  struct Case { std::string typed; bool checkCase, correct; };
  const Case cases[] = {
      {"PARIS", false, true}, {"Paris City", false, true}, {" Paris", false, false},
      {"", false, false},     {"PARIS", true, false},      {"Paris", true, true},
      {"paris city", true, true}, {"Paris ", false, false},
  };
  // Case folds only when checkCase is false, and spaces count, so "Paris " and " Paris" both fail.
  for (const Case& c : cases) {
    const Grade g = GradeAnswer(paris, "", c.typed, false, c.checkCase);
    EXPECT_EQ(g.kind, AnswerKind::FillIn);
    EXPECT_EQ(g.correct, c.correct) << "'" << c.typed << "' case " << c.checkCase;
  }
  // With no side text the list has a heading; a side with text gets only a blank line, and gaps
  // keep their slot numbers.
  EXPECT_EQ(GradeAnswer(paris, "", "x", false, false).text,
            "You could have answered with any of the following:\r\n\r\n1. Paris\r\n2. paris city\r\n");
  EXPECT_EQ(GradeAnswer(Side("Capital", {"a", "", "c", "", "", "f"}), "", "x", false, false).text,
            "Capital\r\n\r\n1. a\r\n3. c\r\n6. f");
  // Only a..z fold: accented letters count as they are.
  EXPECT_FALSE(SameFillIn("\xe9", "\xc9", false));
  // A self-graded pair.
  const Grade self = GradeAnswer(Side("A plain answer"), "", "3", false, false);
  EXPECT_EQ(self.kind, AnswerKind::SelfGraded);
  EXPECT_TRUE(self.correct);
}

// Where the focus goes on each window for a stored pair, as the two windows decide it from the
// parsed sides: the side rule, the question's panel, the grading.
TEST(StudyFocus, WhereTheUserActsForEachKindOfPair) {
  struct Case {
    const char* what;
    std::string question, answer;
    bool backwards;
    StudyFocus onQuestion, onAnswer;
  };
  const Case cases[] = {
      {"plain", "What is 2+2?", "4", false, StudyFocus::DisplayAnswer, StudyFocus::Correct},
      {"fill-in", "<FIB>x%Type the word cat.", "<MC1>cat%cat", false, StudyFocus::FillInBox,
       StudyFocus::NextQuestion},
      {"multiple choice", "<MC1>dog<MC2>cat%Which animal says meow?", "<FIB>2%cat", false, StudyFocus::FirstChoice,
       StudyFocus::NextQuestion},
      {"plain, sides swapped", "What is 2+2?", "4", true, StudyFocus::DisplayAnswer, StudyFocus::Correct},
      {"multiple choice, never swapped", "<MC1>dog<MC2>cat%Which?", "<FIB>2", true, StudyFocus::FirstChoice,
       StudyFocus::NextQuestion},
      {"fill-in, never swapped", "<FIB>x%Type cat.", "<MC1>cat", true, StudyFocus::FillInBox,
       StudyFocus::NextQuestion},
      {"a picture only", "<BMP>SATURN.BMP%", "<BMP>SATURN.BMP%Saturn", false, StudyFocus::DisplayAnswer,
       StudyFocus::Correct},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string pair = "Q1=" + c.question + "$#$!A1=" + c.answer;
    const ParsedSide q = ParseSideOf(pair, "Q", 1, ParsedSide(), false);
    ASSERT_TRUE(q.Valid);
    const bool fillIn = q.FillInQuestion == 1;
    const bool swapped = SwapSides(c.backwards, q.DisplayRecord.ChoiceOrAnswer[0], fillIn);
    const ParsedSide shown = swapped ? ParseSideOf(pair, "A", 1, q, false) : q;
    EXPECT_EQ(ComposeQuestion(shown.DisplayRecord, swapped, fillIn).focus, c.onQuestion);
    // The answer side is parsed with the question side passed in, as the windows do.
    const ParsedSide a = ParseSideOf(pair, "A", 1, q, false);
    const ParsedSide other = swapped ? q : a;
    const std::string key = swapped ? "" : GradingKey(a.DisplayRecord.AnswerKey, SideText(pair, false, 1));
    EXPECT_EQ(GradeAnswer(other.DisplayRecord, key, "1", swapped, false).focus, c.onAnswer);
  }
}

// Each row gives the parsed key, the raw answer side and the key used for grading.
TEST(GradingKey, KeysTheEditorAndAuthorsWrite) {
  struct Case { std::string parsed, raw, key; };
  const Case cases[] = {
      {"2", "<FIB>2%Four", "2"},
      {"A", "<FIB>a", "A"},
      {"N", "<FIB>N", "N"},
      {"l", "<FIB>All%x", "A"},        // "All" keeps only "l" in the parsed key
      {"ne", "<FIB>None", "N"},
      {"2 ", "<FIB>2 %x", "2"},
      {"2", "<FIB>= 2", "2"},
      {"", "plain", ""},
      {"xyz", "<FIB>..xyz", "xyz"},    // nothing usable: the parsed key stands
      {"3", "<MC1>a<FIB>3", "3"},
  };
  for (const Case& c : cases) EXPECT_EQ(GradingKey(c.parsed, c.raw), c.key) << c.raw;
}

TEST(StatusBar, CountsPercentAndColours) {
  // 12.5 rounds to the even 12, while 37.5 rounds to 38.
  EXPECT_EQ(CountTexts(1, 7, false).percent, "12 %");
  EXPECT_EQ(CountTexts(3, 5, false).percent, "38 %");
  EXPECT_EQ(CountTexts(2, 1, false).percent, "67 %");
  EXPECT_EQ(CountTexts(1, 1, false).percent, "50 %");
  const StatusCounts s = CountTexts(3, 5, false);
  EXPECT_EQ(s.total, "8");
  EXPECT_EQ(s.correct, "3");
  EXPECT_EQ(s.incorrect, "5");
  // No answers yet gives empty texts.
  EXPECT_EQ(CountTexts(0, 0, false).total, "");
  // Autopilot runs show no counts at all.
  EXPECT_EQ(CountTexts(3, 5, true).percent, "");
  EXPECT_EQ(CountTexts(3, 5, true).total, "");

  struct Case { bool list; int ls; bool hist; int learned; uint32_t back, text; };
  const Case cases[] = {
      {true, 1, false, 0, kRed, kWhite},   {true, 3, true, 2, kRed, kWhite},
      {true, 0, false, 0, kGreen, kWhite}, {true, 2, false, 0, kGreen, kWhite},
      {false, 1, true, 0, kRed, kWhite},   {false, 0, true, 1, kYellow, kBlack},
      {false, 0, true, 2, kGreen, kWhite}, {false, 1, false, 0, kYellow, kBlack},
  };
  for (const Case& c : cases) {
    const PanelColours p = NumberPanelColours(c.list, c.ls, c.hist, c.learned);
    EXPECT_EQ(p.back, c.back);
    EXPECT_EQ(p.text, c.text);
  }
  // The earliest mode set wins; with no mode the prefix is empty.
  EXPECT_EQ(CaptionPrefix(true, true, true, false, false), "Question - Ask All Questions Equally Often Mode - ");
  EXPECT_EQ(CaptionPrefix(false, false, true, true, false), "Answer - Priority Questions From List Mode - ");
  EXPECT_EQ(CaptionPrefix(true, false, false, true, true), "Question - Priority Questions From Range Mode - ");
  EXPECT_EQ(CaptionPrefix(false, false, false, false, true), "Answer - Priority Questions From History Mode - ");
  EXPECT_EQ(CaptionPrefix(true, false, false, false, false), "");
}

TEST(HintStep, CyclesByCount) {
  // Starts at index 0, records the text and title for each click, and follows nextIndex, so a run
  // longer than the hints shows the wrap back to the first.
  auto run = [](std::initializer_list<std::string> given, bool hints, int clicks) {
    std::string t[3];
    int i = 0;
    for (const auto& s : given) t[i++] = s;
    std::string out;
    int index = 0;
    for (int k = 0; k < clicks; ++k) {
      const CycleStep s = HintStep(index, t, hints);
      out += t[s.textIndex] + ":" + s.title + "|";
      index = s.nextIndex;
    }
    return out;
  };
  EXPECT_EQ(run({"a"}, true, 2), "a:This Is The Last Hint|a:This Is The Last Hint|");
  EXPECT_EQ(run({"a", "b"}, true, 3), "a:There Are More Hints|b:This Is The Last Hint|a:There Are More Hints|");
  EXPECT_EQ(run({"a", "b", "c"}, true, 4),
            "a:There Are More Hints|b:There Is Another Hint|c:This Is The Last Hint|a:There Are More Hints|");
  EXPECT_EQ(run({"a", "b", "c"}, false, 3),
            "a:There Are More Comments|b:There Is Another Comment|c:This Is The Last Comment|");
}

TEST(ResizeRule, MinimumsFirstResizeAndSplit) {
  // Caption height decides the minimum; the first resize only records it.
  for (int cap : {22, 23}) {
    FrameLayout l;
    ApplyResize(l, 100, 100, cap, false, false);
    EXPECT_EQ(l.layoutWidth, cap < 23 ? 610 : 760);
    EXPECT_EQ(l.layoutHeight, cap < 23 ? 376 : 470);
    const ResizeResult r = ApplyResize(l, 100, 100, cap, false, false);
    EXPECT_TRUE(r.clamped);
    EXPECT_EQ(r.width, l.minWidth);
    EXPECT_EQ(r.height, l.minHeight);
    EXPECT_FALSE(r.changed);
  }
  FrameLayout l;
  ApplyResize(l, 610, 376, 22, false, false);
  // Growing by 3 gives each box 3/2 = 1 more pixel, and the picture box moves to start 8 pixels
  // after the text box's right edge at 4+298.
  ResizeResult r = ApplyResize(l, 613, 376, 22, false, false);
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(l.textBox.width, 298);
  EXPECT_EQ(l.pictureBox.width, 290);
  EXPECT_EQ(l.pictureBox.left, 4 + 298 + 8);
  EXPECT_EQ(l.memo.width, 282);
  EXPECT_EQ(l.designed.width, 275);
  EXPECT_EQ(l.layoutWidth, 613);
  // Shrinking by 3 gives -3/2 = -1 per box, so the widths return to where they were.
  r = ApplyResize(l, 610, 376, 22, false, false);
  EXPECT_EQ(l.textBox.width, 297);
  EXPECT_EQ(l.pictureBox.width, 289);
  EXPECT_EQ(l.layoutWidth, 610);
  // Height goes to both boxes, the memo and the designed box.
  ApplyResize(l, 610, 476, 22, false, false);
  EXPECT_EQ(l.textBox.height, 325);
  EXPECT_EQ(l.pictureBox.height, 325);
  EXPECT_EQ(l.memo.height, 310);
  EXPECT_EQ(l.designed.height, 309);
  // Text only and picture only.
  FrameLayout t;
  ApplyResize(t, 610, 376, 22, true, false);
  // Without a picture the text box and the memo take the full 100 pixels; without text the picture
  // box and the designed box take them.
  ApplyResize(t, 710, 376, 22, true, false);
  EXPECT_EQ(t.textBox.width, 397);
  EXPECT_EQ(t.memo.width, 381);
  FrameLayout p;
  ApplyResize(p, 610, 376, 22, false, true);
  ApplyResize(p, 710, 376, 22, false, true);
  EXPECT_EQ(p.pictureBox.width, 389);
  EXPECT_EQ(p.designed.width, 374);
}

TEST(ResizeRule, LayoutForWidth) {
  FrameLayout l;
  // 610/2-12 = 293 for both boxes, the picture at 293+12 = 305, and 293-16 = 277 inside.
  LayoutForWidth(l, 610, false, false);
  EXPECT_EQ(l.pictureBox.width, 293);
  EXPECT_EQ(l.textBox.width, 293);
  EXPECT_EQ(l.pictureBox.left, 305);
  EXPECT_EQ(l.designed.width, 277);
  EXPECT_EQ(l.memo.width, 277);
  // Text only: 611-16 = 595 and 595-16 = 579. Picture only: 610-14 = 596 and 596-16 = 580.
  LayoutForWidth(l, 611, true, false);
  EXPECT_EQ(l.textBox.width, 595);
  EXPECT_EQ(l.memo.width, 579);
  LayoutForWidth(l, 610, false, true);
  EXPECT_EQ(l.pictureBox.left, 4);
  EXPECT_EQ(l.pictureBox.width, 596);
  EXPECT_EQ(l.designed.width, 580);
}

TEST(ViewerResize, SpringsBackAndGrows) {
  ViewerLayout v;
  // The first event records the minimum of 377 whatever size it carries.
  EXPECT_FALSE(ApplyViewerResize(v, 377, 377).redraw);  // first event only records 377
  EXPECT_EQ(v.lastWidth, 377);
  // Both sides are raised to 377, which matches the recorded size, so nothing needs redrawing.
  ViewerResize r = ApplyViewerResize(v, 300, 350);
  EXPECT_TRUE(r.clamped);
  EXPECT_EQ(r.width, 377);
  EXPECT_EQ(r.height, 377);
  EXPECT_FALSE(r.redraw);
  // 100 wider: the scroll area and the designed box gain 100 in width, and their heights stay the
  // same.
  r = ApplyViewerResize(v, 477, 377);
  EXPECT_TRUE(r.redraw);
  EXPECT_EQ(v.scrollWidth, 551);
  EXPECT_EQ(v.scrollHeight, 430);
  EXPECT_EQ(v.designed.width, 532);
  EXPECT_EQ(v.designed.height, 412);
}

TEST(Texts, SyntaxErrorAndCantPlay) {
  // The pair number appears padded to four characters, between two-space gaps.
  EXPECT_EQ(SyntaxErrorText(7),
            "Cardwise Has Encountered An Error In Question     7  And Cannot Correctly Process This Question.  "
            "To Open The .CWS File In NotePad And Correct The Problem Indicated In The Previous Error Dialog, "
            "Select OK.  To Skip This QA Pair And Continue With The Next Question, Select Cancel.");
  const std::string t = CantPlayText("C:\\A\\x.wav");
  EXPECT_EQ(t.rfind("Your System Indicates It Doesn't Know How To Play The File C:\\A\\x.wav. The File", 0), 0u);
  EXPECT_EQ(t.substr(t.size() - 24), "FileManager Or Explorer.");
}

// Each row gives a stored place and where it should end up on two monitors. A place overlapping
// either monitor stays put; any other place moves, as little as it takes, into the work area of
// the nearest monitor.
TEST(PlaceOnScreen, PlacesOffTheScreenMoveOntoTheNearestWorkArea) {
  // A primary monitor with the task bar at the bottom, a taller one to its right.
  const std::vector<MonitorArea> two = {{{0, 0, 1024, 768}, {0, 0, 1024, 740}},
                                        {{1024, 0, 1280, 1024}, {1024, 0, 1280, 1024}}};
  struct Case { const char* what; Box place, expected; };
  const Case cases[] = {
      {"on the primary monitor", {30, 30, 610, 376}, {30, 30, 610, 376}},
      {"ten pixels showing on the left", {-600, 30, 610, 376}, {-600, 30, 610, 376}},
      {"across both monitors", {900, 500, 610, 376}, {900, 500, 610, 376}},
      {"only on the second monitor", {1500, 800, 610, 200}, {1500, 800, 610, 200}},
      {"without size, on the screen", {10, 10, 0, 0}, {10, 10, 0, 0}},
      {"right of both", {3000, 100, 610, 376}, {1694, 100, 610, 376}},
      {"below the primary only", {100, 900, 610, 376}, {100, 364, 610, 376}},
      {"far up and left", {-5000, -5000, 535, 240}, {0, 0, 535, 240}},
      {"touching the right edge", {2304, 0, 100, 100}, {2204, 0, 100, 100}},
      {"wider and taller than any work area", {5000, 0, 2000, 1200}, {1024, 0, 2000, 1200}},
      {"under the task bar's place, off the screen", {0, 768, 200, 100}, {0, 640, 200, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Box b = PlaceOnScreen(c.place, two);
    EXPECT_EQ(b.left, c.expected.left);
    EXPECT_EQ(b.top, c.expected.top);
    EXPECT_EQ(b.width, c.expected.width);
    EXPECT_EQ(b.height, c.expected.height);
  }
  // A task bar at the top of a single screen: a place above the screen lands below the bar.
  const std::vector<MonitorArea> one = {{{0, 0, 640, 480}, {0, 28, 640, 452}}};
  // The place is clamped to the work area's top at 28, not to the screen's top at 0.
  const Box above = PlaceOnScreen({50, -400, 300, 200}, one);
  EXPECT_EQ(above.left, 50);
  EXPECT_EQ(above.top, 28);
  // Extreme stored values do not overflow.
  const Box huge = PlaceOnScreen({2147483000, 2147483000, 610, 376}, one);
  EXPECT_EQ(huge.left, 30);
  EXPECT_EQ(huge.top, 104);
  // Without monitors nothing moves.
  const Box none = PlaceOnScreen({-9000, 0, 10, 10}, {});
  EXPECT_EQ(none.left, -9000);
}
