/*
 * Builds, lays out and fills the statistics window of the open deck. The constructor styles the
 * title panel, wires the two clear buttons and lays the window out once through ShowTitle.
 * FormShow lays it out again and fills every figure label from one count of the deck. The layout
 * stacks the title and three groups from the top down, so the window's height follows the number
 * of lines the deck's path needs. Each clear button clears its counters and then re-reads all the
 * figures.
 */
#include "stats_form.h"

#include <algorithm>

#include "deck/trainer_state.h"
#include "dialog_parts.h"
#include "help_topics/cardwise.h"

namespace cw {

namespace stats_form_layout {
// The groups and buttons share this width: a group is 360 - 2*8 = 344 pixels wide.
constexpr int kWidth = 360;         // client width
constexpr int kMargin = 8;
constexpr int kLine = 20;           // one figure's line
constexpr int kGroupTop = 20;       // the first line below a group's caption
constexpr int kValueLeft = 196;     // the figures' column in a group
constexpr int kButtonHeight = 27;

// A group of lines of caption and figure, at top; returns its bottom.
int placeGroup(tk::GroupBox& group, int top, std::initializer_list<std::pair<tk::Label*, tk::Label*>> lines) {
  const int width = kWidth - 2 * kMargin;
  // Line tops are relative to the group. With three lines y runs 20, 40, 60 and ends at 80, so the
  // group is 86 high and the next group starts 6 below that.
  int y = kGroupTop;
  for (const auto& line : lines) {
    line.first->SetBounds(12, y, kValueLeft - 16, kLine - 4);
    line.second->SetBounds(kValueLeft, y, width - kValueLeft - 12, kLine - 4);
    y += kLine;
  }
  group.SetBounds(kMargin, top, width, y + 6);
  return top + y + 6;
}
}  // namespace stats_form_layout

TFStats::TFStats() {
  SetCaption("File Statistics");
  SetBorderStyle(tk::BorderStyle::Single);
  SetBorderIcons(tk::biSystemMenu);
  SetShowInTaskbar(false);
  SetHelpContext(help_topic::statistics);  // F1
  Panel1.SetBevelOuter(tk::Panel::Bevel::Lowered);
  Panel1.SetWordWrap(true);
  tk::Font bold = Panel1.GetFont();
  bold.bold = true;
  Panel1.SetFont(bold);
  OKBtn.SetDefault(true);
  // OK is both the default and the cancel button, so Enter and Esc both close the window with
  // mrOk.
  OKBtn.SetCancel(true);
  OKBtn.SetModalResult(tk::mrOk);
  BClearToday.OnClick = [this] { BClearTodayClick(); };
  BClearLongTerm.OnClick = [this] { BClearLongTermClick(); };
  ShowTitle();
}

void TFStats::ShowTitle() {
  using namespace stats_form_layout;
  // The title holds the deck's whole path: it breaks between folders onto as many lines as it needs.
  const int inside = kWidth - 2 * kMargin - 12;
  const std::string title =
      BreakIntoLines("File Statistics For " + Deck().DeckFileName, inside,
                     [this](const std::string& s) { return int(Panel1.TextExtent(s).cx); });
  // Each break the title gets adds one line to the panel's height. A path broken once gives two
  // lines, plus 12 pixels of padding.
  const int lines = 1 + int(std::count(title.begin(), title.end(), '\n'));
  const int lineHeight = Panel1.TextExtent("Fg").cy;
  Panel1.SetBounds(kMargin, kMargin, kWidth - 2 * kMargin, lines * lineHeight + 12);
  Panel1.SetCaption(title);
  int y = Panel1.Top() + Panel1.Height() + 6;
  y = placeGroup(GroupBox1, y, {{&Label1, &LDeckName}, {&Label2, &LMaxNumber}, {&Label3, &LCategories}}) + 6;
  y = placeGroup(GroupBox2, y, {{&Label4, &LUnlearned}, {&Label5, &LShort}, {&Label6, &LLong}}) + 6;
  y = placeGroup(GroupBox3, y,
                 {{&Label7, &LCorrectToday}, {&Label8, &LIncorrectToday}, {&Label9, &LCorrectSLC},
                  {&Label10, &LIncorrectSLC}}) +
      10;
  // With integer division, (360 - 32) / 3 = 109. The buttons start at 8, 125 and 242, and the last
  // one ends at 351.
  const int buttonWidth = (kWidth - 4 * kMargin) / 3;
  OKBtn.SetBounds(kMargin, y, buttonWidth, kButtonHeight);
  BClearToday.SetBounds(2 * kMargin + buttonWidth, y, buttonWidth, kButtonHeight);
  BClearLongTerm.SetBounds(3 * kMargin + 2 * buttonWidth, y, buttonWidth, kButtonHeight);
  SetClientSize(kWidth, y + kButtonHeight + kMargin);
  CenterOnScreen();
}

void TFStats::ShowFigures() {
  const DeckStatistics s = CountDeckStatistics();
  LDeckName.SetCaption(Settings().DeckName);
  LMaxNumber.SetCaption(std::to_string(s.pairs));
  LCategories.SetCaption(std::to_string(s.categories));
  LUnlearned.SetCaption(std::to_string(s.unlearned));
  LShort.SetCaption(std::to_string(s.shortTerm));
  LLong.SetCaption(std::to_string(s.longTerm));
  LCorrectToday.SetCaption(std::to_string(s.correctToday));
  LIncorrectToday.SetCaption(std::to_string(s.incorrectToday));
  LCorrectSLC.SetCaption(std::to_string(s.correctSinceCleared));
  LIncorrectSLC.SetCaption(std::to_string(s.incorrectSinceCleared));
}

void TFStats::FormShow() {
  // The title and the window's height are worked out again from the deck's current file name
  // before the figures are filled.
  ShowTitle();
  ShowFigures();
}

void TFStats::BClearTodayClick() {
  // The figures are re-read at once, so the labels show the cleared counters without the window
  // being reopened.
  ClearTodayCounters();
  ShowFigures();
}

void TFStats::BClearLongTermClick() {
  ClearSinceClearedCounters();
  ShowFigures();
}

}  // namespace cw
