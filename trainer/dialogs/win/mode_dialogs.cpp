/*
 * Lays out and runs the four selection-mode dialogs on the TModeDialog frame. Each constructor
 * places its controls in pixels with the layout helpers below, calls Arrange with its page size,
 * then binds its handlers. FormShow fills the controls from the mode_settings helpers. The list,
 * range and history dialogs gather the controls' text on OK and pass it to their Confirm function
 * through ConfirmOrShowField, pairing each setting with its edit so a refusal returns focus there;
 * the no-priority dialog confirms directly. The range radio buttons enable only the controls of
 * the chosen range.
 */
#include "mode_dialogs.h"

#include <algorithm>

#include "deck/trainer_state.h"
#include "dialogs/mode_settings.h"
#include "help_topics/cardwise.h"

namespace cw {

namespace mode_dialogs_layout {

constexpr int kRow = 24;         // one line of a group
constexpr int kGroupTop = 20;    // the first line below a group's caption
constexpr int kEditWidth = 40;
constexpr int kEditHeight = 21;

// The group of radio buttons or of lines: at (8, top) on its page, the page's width less the
// margins, high enough for lines rows and a margin below.
int placeGroup(tk::GroupBox& group, int top, int pageWidth, int lines) {
  // A caption band, lines rows and 6 pixels below: two lines give 20 + 48 + 6 = 74 pixels.
  const int height = kGroupTop + lines * kRow + 6;
  group.SetBounds(8, top, pageWidth - 16, height);
  // The group's bottom; callers add an 8-pixel gap to it for the next group.
  return top + height;
}

// PlaceRow keeps a non-label control's width and height, so edits are sized here before they go
// into a row; the 0, 0 position is overwritten there.
void sizeEdit(tk::Edit& e) { e.SetBounds(0, 0, kEditWidth, kEditHeight); }

// The range group's enabling rule.
void applyRangeRule(RangeChoice choice, tk::ComboBox& combo, tk::Edit& low, tk::Edit& high) {
  // EntireFile enables none of the three, since it matches neither comparison.
  combo.SetEnabled(choice == RangeChoice::Named);
  low.SetEnabled(choice == RangeChoice::Numbers);
  high.SetEnabled(choice == RangeChoice::Numbers);
}

// The combo box of a named range: at most twelve characters, the deck's categories in the order
// of their first pair (a sorted box sorts them itself), the named range as its text.
void fillCategories(tk::ComboBox& combo, const std::string& rangeName) {
  combo.SetMaxLength(int(kRangeNameMax));
  // Cleared first, so the list holds only the categories read by this call.
  combo.ClearItems();
  for (const std::string& name : DistinctCategories()) combo.AddItem(name);
  // The preset text is cut to the same length as typed text, so a longer stored name shows
  // shortened.
  combo.SetCaption(rangeName.substr(0, kRangeNameMax));
}

// The "Frequency" group of the list and range dialogs.
int layoutFrequency(tk::GroupBox& group, tk::Label& before, tk::Edit& edit, tk::Label& after, tk::Label& below,
                    int pageWidth) {
  sizeEdit(edit);
  // Two lines at 8 pixels down the page: the sentence with the edit, and the label below it.
  const int bottom = placeGroup(group, 8, pageWidth, 2);
  // Rows use the group's coordinates, since the header makes these controls children of the group.
  PlaceRow(12, kGroupTop, kRow, {&before, &edit, &after});
  PlaceRow(12, kGroupTop + kRow, kRow, {&below});
  return bottom;
}

// The numbered range line and the named range line of a range group, from line 0.
void layoutRangeLines(tk::RadioButton& notNamed, tk::Edit& low, tk::Label& to, tk::Edit& high,
                      tk::RadioButton& named, tk::ComboBox& combo) {
  sizeEdit(low);
  sizeEdit(high);
  // The radio buttons keep this height in their row, and PlaceRow gives them the width of their
  // caption.
  notNamed.SetHeight(20);
  named.SetHeight(20);
  // PlaceRow keeps this 120-pixel width for the combo box.
  combo.SetBounds(0, 0, 120, kEditHeight);
  PlaceRow(12, kGroupTop, kRow, {&notNamed, &low, &to, &high});
  PlaceRow(12, kGroupTop + kRow, kRow, {&named, &combo});
}


}  // namespace mode_dialogs_layout

// Each dialog lives only inside its case block, so it is destroyed as soon as ShowModal returns; a
// mode outside the four gives mrNone.
int ShowModeDialog(SelectionMode mode) {
  switch (mode) {
    case SelectionMode::NoPriority: { TFNoPriority d; return d.ShowModal(); }
    case SelectionMode::List: { TFList d; return d.ShowModal(); }
    case SelectionMode::Range: { TFRange d; return d.ShowModal(); }
    case SelectionMode::History: { TFHistory d; return d.ShowModal(); }
  }
  return tk::mrNone;
}

// ---- TFNoPriority. -----------------------------------------------------------------------------------

TFNoPriority::TFNoPriority() : TModeDialog("Options For Ask All Questions Equally Often Mode", help_topic::mode_nopriority) {
  using namespace mode_dialogs_layout;
  constexpr int kPageWidth = 260;
  // Two one-line groups 50 pixels high: the first spans 8 to 58, the second 66 to 116, and the
  // page is 124 high.
  int y = placeGroup(GroupBox1, 8, kPageWidth, 1);
  RBOnePass.SetBounds(12, kGroupTop, 104, 20);
  RBContinuous.SetBounds(124, kGroupTop, 104, 20);
  y = placeGroup(GroupBox2, y + 8, kPageWidth, 1);
  RBNumerical.SetBounds(12, kGroupTop, 104, 20);
  RBRandomOrder.SetBounds(124, kGroupTop, 104, 20);
  Arrange(kPageWidth, y + 8);
  OKBtn.OnClick = [this] { OKBtnClick(); };
}

void TFNoPriority::FormShow() {
  // The settings as they stood at opening are kept so that ConfirmNoPriority gets them alongside
  // the new choice.
  onePassAtOpen_ = Settings().OnePass;
  numericalAtOpen_ = Settings().Numerical;
  const PassAndOrder p = PassAndOrderFromSettings();
  // With neither flag of a pair set, no button of that pair is checked; the else-if checks at most
  // one per pair.
  if (p.onePass) RBOnePass.SetChecked(true);
  else if (p.continuous) RBContinuous.SetChecked(true);
  if (p.numerical) RBNumerical.SetChecked(true);
  else if (p.randomOrder) RBRandomOrder.SetChecked(true);
}

void TFNoPriority::OKBtnClick() {
  PassAndOrder checked;
  checked.onePass = RBOnePass.Checked();
  checked.continuous = RBContinuous.Checked();
  checked.numerical = RBNumerical.Checked();
  checked.randomOrder = RBRandomOrder.Checked();
  ConfirmNoPriority(checked, onePassAtOpen_, numericalAtOpen_);
  // This dialog has no refusal path: it always closes with mrOk after ConfirmNoPriority.
  SetModalResult(tk::mrOk);
}

// ---- TFList. ---------------------------------------------------------------------------------------------

TFList::TFList() : TModeDialog("Options For Priority Questions From List Mode", help_topic::mode_list) {
  using namespace mode_dialogs_layout;
  constexpr int kPageWidth = 280;
  int y = layoutFrequency(GroupBox1, Label1, EditFrequency, Label2, Label3, kPageWidth);
  BitBtnResetPriorityList.SetBounds(8, y + 10, kPageWidth - 16, 27);
  SetGlyph(BitBtnResetPriorityList, Glyph::ClearList);
  // The frequency group ends at 82, the button spans 92 to 119, and 10 pixels more make a page
  // height of 129.
  Arrange(kPageWidth, y + 10 + 27 + 10);
  OKBtn.OnClick = [this] { OKBtnClick(); };
  BitBtnResetPriorityList.OnClick = [this] { BitBtnResetPriorityListClick(); };
}

void TFList::FormShow() { EditFrequency.SetCaption(ListEntriesFromSettings().Frequency); }

void TFList::OKBtnClick() {
  // The edit's text goes in unconverted; ConfirmList does the conversion.
  const ListEntries e{EditFrequency.Caption()};
  // Frequency is the only setting that can be refused here, so a refusal always returns to
  // EditFrequency.
  ConfirmOrShowField([&](int32_t DeckSettings::**refused) { return ConfirmList(e, refused); },
                     {{&DeckSettings::Frequency, &EditFrequency}});
}

// ---- TFRange. --------------------------------------------------------------------------------------------

TFRange::TFRange() : TModeDialog("Options For Priority Questions From Range Mode", help_topic::mode_range) {
  using namespace mode_dialogs_layout;
  constexpr int kPageWidth = 300;
  int y = layoutFrequency(GroupBox1, Label1, EditFrequency, Label2, Label3, kPageWidth);
  // The frequency group ends at 82, so the range group spans 90 to 164 and the page is 172 high.
  y = placeGroup(GroupBox2, y + 8, kPageWidth, 2);
  layoutRangeLines(RBNotNamed, EditLowRange, Label4, EditHighRange, RBUseNamedRange, CBUseNamedRange);
  // Sorted, so the categories don't keep the first-pair order that fillCategories adds them in.
  CBUseNamedRange.SetSorted(true);
  Arrange(kPageWidth, y + 8);
  OKBtn.OnClick = [this] { OKBtnClick(); };
  RBNotNamed.OnClick = [this] { RBNotNamedClick(); };
  RBUseNamedRange.OnClick = [this] { RBUseNamedRangeClick(); };
}

void TFRange::FormShow() {
  using namespace mode_dialogs_layout;
  const RangeEntries e = RangeEntriesFromSettings();
  EditFrequency.SetCaption(e.Frequency);
  EditLowRange.SetCaption(e.LowRange);
  EditHighRange.SetCaption(e.HighRange);
  // The category list is filled before a radio button is checked.
  fillCategories(CBUseNamedRange, e.RangeName);
  // Only Named checks the named button; any other choice shows as the numbered range.
  if (e.range == RangeChoice::Named) RBUseNamedRange.SetChecked(true);
  else RBNotNamed.SetChecked(true);
}

void TFRange::RBNotNamedClick() {
  using namespace mode_dialogs_layout;
  // Acts only when the button ends up checked, and then enables just the controls of that choice.
  if (RBNotNamed.Checked()) applyRangeRule(RangeChoice::Numbers, CBUseNamedRange, EditLowRange, EditHighRange);
}
void TFRange::RBUseNamedRangeClick() {
  using namespace mode_dialogs_layout;
  if (RBUseNamedRange.Checked()) applyRangeRule(RangeChoice::Named, CBUseNamedRange, EditLowRange, EditHighRange);
}

void TFRange::OKBtnClick() {
  using namespace mode_dialogs_layout;
  RangeEntries e;
  e.Frequency = EditFrequency.Caption();
  e.LowRange = EditLowRange.Caption();
  e.HighRange = EditHighRange.Caption();
  // Anything other than a checked named button counts as Numbers.
  e.range = RBUseNamedRange.Checked() ? RangeChoice::Named : RangeChoice::Numbers;
  // The combo box's text is passed even when the numbered range is chosen.
  e.RangeName = CBUseNamedRange.Caption();
  // Frequency and both range ends can each be refused; each maps to its edit, so a refusal focuses
  // the right field.
  ConfirmOrShowField([&](int32_t DeckSettings::**refused) { return ConfirmRange(e, refused); },
                     {{&DeckSettings::Frequency, &EditFrequency},
                      {&DeckSettings::LowRange, &EditLowRange},
                      {&DeckSettings::HighRange, &EditHighRange}});
}

// ---- TFHistory. ------------------------------------------------------------------------------------------

TFHistory::TFHistory() : TModeDialog("Options For Priority Questions From History Mode", help_topic::mode_history) {
  using namespace mode_dialogs_layout;
  // "&Frequency/Threshold": the edits of both groups stand in one column, after the longest label;
  // the page is as wide as its longest line.
  tk::Label* before[] = {&Label1, &Label2, &Label3, &Label4, &Label6, &Label8};
  // Indexed alike with before and after: entry i is line i % 3 of the first group for i below 3,
  // of the second group otherwise.
  tk::Edit* edits[] = {&EditUnFrequency, &EditShortFrequency, &EditLongFrequency,
                       &EditShortThreshold, &EditLongAnsThreshold, &EditLongDayThreshold};
  // Only the threshold lines have a label after their edit.
  tk::Label* after[] = {nullptr, nullptr, nullptr, &Label5, &Label7, &Label9};
  int column = 0, right = 0;
  // PlaceRow with one label returns its right edge; the largest over all six lines becomes the
  // left of the shared edit column.
  for (int i = 0; i < 6; ++i) column = std::max(column, PlaceRow(12, kGroupTop + (i % 3) * kRow, kRow, {before[i]}));
  // 6 pixels between the longest label and the edits.
  column += 6;
  for (int i = 0; i < 6; ++i) {
    const int top = kGroupTop + (i % 3) * kRow;
    // Each edit is centred in its 24-high row: an offset of (24 - 21) / 2 = 1.
    edits[i]->SetBounds(column, top + (kRow - kEditHeight) / 2, kEditWidth, kEditHeight);
    // right tracks the furthest right edge, either a trailing label's or the edit's own.
    right = std::max(right, after[i] ? PlaceRow(column + kEditWidth + 4, top, kRow, {after[i]}) : column + kEditWidth);
  }
  // 12 pixels right margin inside the group plus the group's 16 pixels of page margins, but never
  // narrower than 300.
  const int pageWidth = std::max(300, right + 12 + 16);
  // Three-line groups are 20 + 72 + 6 = 98 high: the first spans 8 to 106, the second 114 to 212.
  int y = placeGroup(GroupBox1, 8, pageWidth, 3);
  y = placeGroup(GroupBox2, y + 8, pageWidth, 3);
  BitBtnResetToUnlearned.SetBounds(8, y + 10, pageWidth - 16, 27);
  SetGlyph(BitBtnResetToUnlearned, Glyph::Reset);
  // With the button at 222, the page height is 222 + 27 + 10 = 259.
  const int pageHeight = y + 10 + 27 + 10;
  // "&Ranges".
  placeGroup(GroupBox3, 8, pageWidth, 3);
  layoutRangeLines(RBNotNamed, EditLowRange, Label10, EditHighRange, RBUseNamedRange, CBUseNamedRange);
  // The third line holds only the entire-file button, 2 pixels below the line's top and as wide as
  // its caption needs.
  RBUseEntireFile.SetBounds(12, kGroupTop + 2 * kRow + 2, CheckWidth(RBUseEntireFile), 20);
  Arrange(pageWidth, pageHeight);

  OKBtn.OnClick = [this] { AnyOptionOKClick(); };
  BitBtnResetToUnlearned.OnClick = [this] { BitBtnResetToUnlearnedClick(); };
  RBNotNamed.OnClick = [this] { RBNotNamedClick(); };
  RBUseNamedRange.OnClick = [this] { RBUseNamedRangeClick(); };
  RBUseEntireFile.OnClick = [this] { RBUseEntireFileClick(); };
}

void TFHistory::FormShow() {
  using namespace mode_dialogs_layout;
  const HistoryEntries e = HistoryEntriesFromSettings();
  EditLowRange.SetCaption(e.LowRange);
  EditHighRange.SetCaption(e.HighRange);
  EditUnFrequency.SetCaption(e.UnFrequency);
  EditShortFrequency.SetCaption(e.ShortFrequency);
  EditLongFrequency.SetCaption(e.LongFrequency);
  EditShortThreshold.SetCaption(e.ShortThreshold);
  EditLongAnsThreshold.SetCaption(e.LongAnsThreshold);
  EditLongDayThreshold.SetCaption(e.LongDayThreshold);
  fillCategories(CBUseNamedRange, e.RangeName);
  // Named first, then EntireFile; any other choice checks the numbered range.
  if (e.range == RangeChoice::Named) RBUseNamedRange.SetChecked(true);
  else if (e.range == RangeChoice::EntireFile) RBUseEntireFile.SetChecked(true);
  else RBNotNamed.SetChecked(true);
}

void TFHistory::RBNotNamedClick() {
  using namespace mode_dialogs_layout;
  if (RBNotNamed.Checked()) applyRangeRule(RangeChoice::Numbers, CBUseNamedRange, EditLowRange, EditHighRange);
}
void TFHistory::RBUseNamedRangeClick() {
  using namespace mode_dialogs_layout;
  if (RBUseNamedRange.Checked()) applyRangeRule(RangeChoice::Named, CBUseNamedRange, EditLowRange, EditHighRange);
}
void TFHistory::RBUseEntireFileClick() {
  using namespace mode_dialogs_layout;
  if (RBUseEntireFile.Checked())
    applyRangeRule(RangeChoice::EntireFile, CBUseNamedRange, EditLowRange, EditHighRange);
}

void TFHistory::AnyOptionOKClick() {
  using namespace mode_dialogs_layout;
  HistoryEntries e;
  e.LowRange = EditLowRange.Caption();
  e.HighRange = EditHighRange.Caption();
  e.UnFrequency = EditUnFrequency.Caption();
  e.ShortFrequency = EditShortFrequency.Caption();
  e.LongFrequency = EditLongFrequency.Caption();
  e.ShortThreshold = EditShortThreshold.Caption();
  e.LongAnsThreshold = EditLongAnsThreshold.Caption();
  e.LongDayThreshold = EditLongDayThreshold.Caption();
  // Named is tested before EntireFile; when neither is checked, the range is Numbers.
  e.range = RBUseNamedRange.Checked()   ? RangeChoice::Named
            : RBUseEntireFile.Checked() ? RangeChoice::EntireFile
                                        : RangeChoice::Numbers;
  e.RangeName = CBUseNamedRange.Caption();
  // Any of the eight edits can be the refused one; the lambda reads e by reference, which lives
  // until ConfirmOrShowField returns.
  ConfirmOrShowField([&](int32_t DeckSettings::**refused) { return ConfirmHistory(e, refused); },
                     {{&DeckSettings::LowRange, &EditLowRange},
                      {&DeckSettings::HighRange, &EditHighRange},
                      {&DeckSettings::UnFrequency, &EditUnFrequency},
                      {&DeckSettings::ShortFrequency, &EditShortFrequency},
                      {&DeckSettings::LongFrequency, &EditLongFrequency},
                      {&DeckSettings::ShortThreshold, &EditShortThreshold},
                      {&DeckSettings::LongAnsThreshold, &EditLongAnsThreshold},
                      {&DeckSettings::LongDayThreshold, &EditLongDayThreshold}});
}

}  // namespace cw
