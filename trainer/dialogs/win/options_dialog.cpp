/*
 * Builds and runs the program's options dialog: a notebook of colour and font buttons, folder
 * choices, question-and-answer mode settings and view switches, laid out in pixels in the
 * constructor. FormShow records the study windows' visibility and timers, stops both timers, opens
 * the remembered page and loads the controls from the deck's held settings. FormHide stores the
 * page and restores the timers and the visible study window. OK reads every control into an
 * OptionsEntries for AcceptOptions, while the colour and font buttons write their settings at once
 * and have the host repaint. The mode-options button opens the dialog of the checked mode.
 */
#include "options_dialog.h"

#include <algorithm>

#include "deck/program_settings.h"
#include "deck/trainer_state.h"
#include "dialogs/mode_settings.h"
#include "mode_dialogs.h"
#include "study_frame.h"

namespace cw {

namespace options_dialog_layout {

// The client area is fixed at 444 by 350; the notebook fills it less the margins and the button
// column.
constexpr int kClientWidth = 444, kClientHeight = 350;
constexpr int kMargin = 8, kButtonWidth = 84, kButtonHeight = 27;
constexpr int kGroupTop = 20;  // the first line below a group's caption
constexpr int kLine = 22;      // a check box or radio button line
constexpr int kRow = 24;       // a line with an edit
constexpr int kEditHeight = 21;

int groupHeight(int lines, int lineHeight) { return kGroupTop + lines * lineHeight + 6; }

}  // namespace options_dialog_layout

TFOptionsDlg::TFOptionsDlg(CardwiseHost& host) : host_(host) {
  using namespace options_dialog_layout;
  SetCaption("Cardwise Options");
  SetDialogFrame(kClientWidth, kClientHeight, false);
  SetHelpContext(kOptionsNotebookHelp);  // F1; the Help button opens the page's topic

  // The notebook is 444 - 24 - 84 = 336 wide, leaving three margins and the 84-wide buttons, and
  // 350 - 16 = 334 high.
  TabbedNotebook1.SetBounds(kMargin, kMargin, kClientWidth - 3 * kMargin - kButtonWidth, kClientHeight - 2 * kMargin);
  const int buttonsLeft = kClientWidth - kMargin - kButtonWidth;
  // Page1's top is read after the notebook has its bounds, so the buttons line up with the top of
  // the pages.
  const int buttonsTop = TabbedNotebook1.Top() + Page1.Top();
  PlaceButtonColumn({&OKBtn, &CancelBtn, &HelpBtn}, buttonsLeft, buttonsTop, kButtonWidth, kButtonHeight);
  // Runs after placing, and only sets default, cancel, modal result and glyphs, so the buttons
  // stay where they were placed.
  SetUpOkCancelHelp(OKBtn, CancelBtn, HelpBtn);

  const int pageWidth = Page1.Width();
  const int groupWidth = pageWidth - 2 * kMargin;

  // "&Colors &&Fonts": the five buttons one below the other.
  tk::Button* colourButtons[] = {&BitBtnMWColor, &BitBtnQColor, &BitAColor, &BitBtnQFont, &BitBtnAFont};
  for (int i = 0; i < 5; ++i) {
    // Buttons 44 pixels apart and 30 high from 16: tops 16, 60, 104, 148 and 192; the first three
    // get the colour glyph, the last two the font glyph.
    colourButtons[i]->SetBounds(24, 16 + i * 44, pageWidth - 48, 30);
    SetGlyph(*colourButtons[i], i < 3 ? Glyph::Colour : Glyph::Font);
  }

  // "&Directories": a group per folder, the choice of the deck's folder above the typed one.
  struct FolderGroup {
    tk::GroupBox& group;
    tk::RadioButton& same;
    tk::RadioButton& typed;
    tk::Edit& edit;
  } folders[] = {{GroupBox1, RBUseLastOpenDIR, RBUseStartDIR, EditStartDir},
                 {GroupBox2, RBSameAsCWS, RBUseGraphicsDIR, EditGraphicsDir},
                 {GroupBox3, RBUseSameAsCWS, RBUseSoundDIR, EditSoundDir}};
  int y = kMargin;
  for (FolderGroup& f : folders) {
    // Two 24-pixel rows give 20 + 48 + 6 = 74, so the groups start at 8, 88 and 168.
    const int h = groupHeight(2, kRow);
    f.group.SetBounds(kMargin, y, groupWidth, h);
    f.same.SetBounds(12, kGroupTop + 2, groupWidth - 24, 20);
    // The typed choice's button is 84 wide; its edit runs from x 100 to 12 pixels short of the
    // group's right edge.
    f.typed.SetBounds(12, kGroupTop + kRow + 2, 84, 20);
    f.edit.SetBounds(100, kGroupTop + kRow + 1, groupWidth - 112, kEditHeight);
    y += h + 6;
  }

  // "&Q&&A Modes".
  y = kMargin;
  // Four 22-pixel lines: 20 + 88 + 6 = 114 high.
  GroupBox4.SetBounds(kMargin, y, groupWidth, groupHeight(4, kLine));
  tk::RadioButton* modes[] = {&RBNoPriority, &RBUseList, &RBUseRange, &RBUseHistory};
  for (int i = 0; i < 4; ++i) modes[i]->SetBounds(12, kGroupTop + i * kLine, groupWidth - 24, 20);
  y += GroupBox4.Height() + 6;
  GroupBox5.SetBounds(kMargin, y, groupWidth, groupHeight(2, kRow));
  CheckBoxBackwards.SetBounds(12, kGroupTop + 2, groupWidth - 24, 20);
  // Height only: PlaceRow keeps it and gives the check box the width of its caption.
  CheckBoxUseTimer.SetHeight(20);
  EditNumSeconds.SetBounds(0, 0, 40, kEditHeight);
  PlaceRow(12, kGroupTop + kRow, kRow, {&CheckBoxUseTimer, &EditNumSeconds, &Label1});
  // A 10-pixel gap rather than 6 before the buttons below the groups.
  y += GroupBox5.Height() + 10;
  BitBtn4.SetBounds(kMargin, y, groupWidth, kButtonHeight);
  SetGlyph(BitBtn4, Glyph::Options);
  y += kButtonHeight + 8;
  BitBtnReEnableList.SetBounds(kMargin, y, groupWidth, kButtonHeight);
  SetGlyph(BitBtnReEnableList, Glyph::ReEnable);

  // "&View".
  y = kMargin;
  tk::GroupBox* checkGroups[] = {&GroupBox6, &GroupBox7};
  // Three check boxes per group, 20 pixels apart, so each group is 20 + 60 + 6 = 86 high.
  tk::CheckBox* checks[2][3] = {{&CBCheckCase, &CBCenter, &CBQOnly}, {&CBEnableHints, &CBEnableComments, &CBEnableTips}};
  for (int g = 0; g < 2; ++g) {
    checkGroups[g]->SetBounds(kMargin, y, groupWidth, groupHeight(3, 20));
    for (int i = 0; i < 3; ++i) checks[g][i]->SetBounds(12, kGroupTop + i * 20, groupWidth - 24, 20);
    y += checkGroups[g]->Height() + 6;
  }
  // The auto-pilot's sentence runs over three lines, the last one wrapped when it is too long.
  const int lastWidth = groupWidth - 12 - 40 - 4 - 12;
  // One text line's height, measured on a sample word in Label4's font.
  const int lineHeight = Label4.TextExtent("Seconds").cy;
  // Two lines when the caption is wider than the room left, one otherwise.
  const int lastLines = Label4.TextExtent(Label4.Caption()).cx + 2 > lastWidth ? 2 : 1;
  // At least kRow high, more when two wrapped lines need it: with 13-pixel text, 2 × 13 + 4 = 30.
  const int lastRow = std::max(kRow, lastLines * lineHeight + 4);
  GroupBox8.SetBounds(kMargin, y, groupWidth, kGroupTop + 2 * kRow + lastRow + 6);
  CBAutoPilot.SetBounds(12, kGroupTop + 2, groupWidth - 14, 20);
  EditAutoQTime.SetBounds(0, 0, 40, kEditHeight);
  EditAutoATime.SetBounds(0, 0, 40, kEditHeight);
  PlaceRow(12, kGroupTop + kRow, kRow, {&Label2, &EditAutoQTime, &Label3});
  // Placed by hand at the start of the third line, centred in a kRow height, with Label4 after it.
  EditAutoATime.SetBounds(12, kGroupTop + 2 * kRow + (kRow - kEditHeight) / 2, 40, kEditHeight);
  Label4.SetWordWrap(true);
  // A single line is centred in the 24-pixel row; two lines start 2 pixels down.
  Label4.SetBounds(12 + 40 + 4, kGroupTop + 2 * kRow + (lastLines == 1 ? (kRow - lineHeight) / 2 : 2), lastWidth,
                   lastLines * lineHeight);

  OKBtn.OnClick = [this] { AnyOptionOKClick(); };
  HelpBtn.OnClick = [this] { HelpBtnClick(); };
  BitBtnMWColor.OnClick = [this] { BitBtnMWColorClick(); };
  BitBtnQColor.OnClick = [this] { BitBtnQColorClick(); };
  BitAColor.OnClick = [this] { BitAColorClick(); };
  BitBtnQFont.OnClick = [this] { BitBtnQFontClick(); };
  BitBtnAFont.OnClick = [this] { BitBtnAFontClick(); };
  BitBtn4.OnClick = [this] { BitBtn4Click(); };
  BitBtnReEnableList.OnClick = [this] { BitBtnReEnableListClick(); };
  CenterOnScreen();
}

void TFOptionsDlg::FormShow() {
  // Visibility and timer states are saved before the timers stop, so FormHide can restore them.
  questionShown_ = host_.StudyWindowShown(StudyWindow::Question);
  answerShown_ = host_.StudyWindowShown(StudyWindow::Answer);
  questionTimer_ = host_.StudyTimerRunning(StudyWindow::Question);
  answerTimer_ = host_.StudyTimerRunning(StudyWindow::Answer);
  host_.SetStudyTimer(StudyWindow::Question, false);
  host_.SetStudyTimer(StudyWindow::Answer, false);
  // The dialog's tooltips follow the deck's EnableTips setting, 1 meaning on.
  SetShowHint(Settings().EnableTips == 1);
  // The page saved by caption in LastOptionsPage is turned back into an index by
  // OptionsPageToOpen.
  TabbedNotebook1.SetPageIndex(OptionsPageToOpen(Program().LastOptionsPage));
  LoadControls(OptionsEntriesFromSettings(HeldSettings()));  // the folders as the deck holds them
}

void TFOptionsDlg::FormHide() {
  const int page = TabbedNotebook1.PageIndex();
  // The open page is stored by its caption, and only for an index within OptionsPages.
  if (page >= 0 && size_t(page) < OptionsPages().size()) Program().LastOptionsPage = OptionsPages()[size_t(page)].caption;
  // The timers run again as they ran before; the window that was on screen comes to the front.
  // A study window that was hidden (the pair editor in its place) stays hidden.
  host_.SetStudyTimer(StudyWindow::Question, questionTimer_);
  host_.SetStudyTimer(StudyWindow::Answer, answerTimer_);
  // Without an active session, no study window is brought back.
  if (Deck().SessionActive != 1) return;
  // The question window wins when both were shown.
  if (questionShown_) host_.ShowStudyWindowLater(StudyWindow::Question);
  else if (answerShown_) host_.ShowStudyWindowLater(StudyWindow::Answer);
}

void TFOptionsDlg::LoadControls(const OptionsEntries& e) {
  (e.useStartDir ? RBUseStartDIR : RBUseLastOpenDIR).SetChecked(true);
  EditStartDir.SetCaption(e.startDir);
  (e.useGraphicsDir ? RBUseGraphicsDIR : RBSameAsCWS).SetChecked(true);
  EditGraphicsDir.SetCaption(e.graphicsDir);
  (e.useSoundDir ? RBUseSoundDIR : RBUseSameAsCWS).SetChecked(true);
  EditSoundDir.SetCaption(e.soundDir);
  tk::RadioButton* modes[] = {&RBNoPriority, &RBUseList, &RBUseRange, &RBUseHistory};
  // All four are cleared first, so an entry without a mode leaves none checked.
  for (tk::RadioButton* r : modes) r->SetChecked(false);
  // e.mode is optional; its value indexes modes in SelectionMode order.
  if (e.mode) modes[int(*e.mode)]->SetChecked(true);
  CheckBoxBackwards.SetChecked(e.backwards);
  CheckBoxUseTimer.SetChecked(e.useTimer);
  EditNumSeconds.SetCaption(e.numSeconds);
  CBCheckCase.SetChecked(e.checkCase);
  CBCenter.SetChecked(e.center);
  CBQOnly.SetChecked(e.qOnly);
  CBEnableHints.SetChecked(e.enableHints);
  CBEnableComments.SetChecked(e.enableComments);
  CBEnableTips.SetChecked(e.enableTips);
  CBAutoPilot.SetChecked(e.autoPilot);
  EditAutoQTime.SetCaption(e.autoQTime);
  EditAutoATime.SetCaption(e.autoATime);
}

OptionsEntries TFOptionsDlg::Entries() const {
  OptionsEntries e;
  e.useStartDir = RBUseStartDIR.Checked();
  e.startDir = EditStartDir.Caption();
  e.useGraphicsDir = RBUseGraphicsDIR.Checked();
  e.graphicsDir = EditGraphicsDir.Caption();
  e.useSoundDir = RBUseSoundDIR.Checked();
  e.soundDir = EditSoundDir.Caption();
  const tk::RadioButton* modes[] = {&RBNoPriority, &RBUseList, &RBUseRange, &RBUseHistory};
  for (int i = 0; i < 4; ++i)
    if (modes[i]->Checked()) e.mode = SelectionMode(i);
  e.backwards = CheckBoxBackwards.Checked();
  e.useTimer = CheckBoxUseTimer.Checked();
  e.numSeconds = EditNumSeconds.Caption();
  e.checkCase = CBCheckCase.Checked();
  e.center = CBCenter.Checked();
  e.qOnly = CBQOnly.Checked();
  e.enableHints = CBEnableHints.Checked();
  e.enableComments = CBEnableComments.Checked();
  e.enableTips = CBEnableTips.Checked();
  e.autoPilot = CBAutoPilot.Checked();
  e.autoQTime = EditAutoQTime.Caption();
  e.autoATime = EditAutoATime.Caption();
  return e;
}

void TFOptionsDlg::AnyOptionOKClick() {
  bool accepted = false;
  try {
    // AcceptOptions converts and checks the entries; a NotAWholeNumber from it is reported, and
    // the dialog stays open without refreshing the study windows.
    accepted = AcceptOptions(Entries());
  } catch (const NotAWholeNumber& e) {
    tk::Application::HandleException(std::make_exception_ptr(e));
    return;
  }
  // The study windows' text boxes follow the alignment in memory at once.
  host_.ApplyStudyTextSettings();
  // A refusal leaves the dialog open.
  if (accepted) SetModalResult(tk::mrOk);
}

void TFOptionsDlg::HelpBtnClick() {
  const int page = TabbedNotebook1.PageIndex();
  // Opens the current page's topic; with no page, or an index beyond OptionsPages, the form's own
  // help context.
  OpenHelpTopic(page >= 0 && size_t(page) < OptionsPages().size() ? OptionsPages()[size_t(page)].helpContext
                                                                   : HelpContext());
}

void TFOptionsDlg::BitBtnMWColorClick() {
  // Only the main window's colour can open the full custom-colour part of the dialog; the study
  // colours open it without.
  ColorDialog1.PreventFullOpen = false;
  if (!ExecuteColorDialog(ColorDialog1)) return;
  // The chosen colour goes to the window at once, to the settings and to the deck's record.
  const int32_t colour = DeckColourValue(ColorDialog1.Value);
  host_.SetMainWindowColour(colour);
  Settings().MWCurBkGndColor = colour;
  Deck().MainWindowColor = colour;
}

void TFOptionsDlg::BitBtnQColorClick() {
  ColorDialog1.PreventFullOpen = true;
  if (!ExecuteColorDialog(ColorDialog1)) return;
  // Only the setting changes here; ApplyStudyTextSettings carries it to the study windows.
  Settings().QCurBkGndColor = DeckColourValue(ColorDialog1.Value);
  host_.ApplyStudyTextSettings();
}

void TFOptionsDlg::BitAColorClick() {
  ColorDialog1.PreventFullOpen = true;
  if (!ExecuteColorDialog(ColorDialog1)) return;
  Settings().ACurBkGndColor = DeckColourValue(ColorDialog1.Value);
  host_.ApplyStudyTextSettings();
}

bool TFOptionsDlg::ChooseFont(bool question) {
  DeckSettings& s = Settings();
  FontDialog1.Effects = true;
  // The dialog starts from the current question or answer font.
  FontDialog1.Value = question ? DeckFont(s.QFontName, s.QFontSize, s.QFontStyle, s.QFontColor)
                               : DeckFont(s.AFontName, s.AFontSize, s.AFontStyle, s.AFontColor);
  if (!ExecuteFontDialog(FontDialog1)) return false;
  // The name is kept to 31 characters; size, styles and colour go into the question or answer
  // fields, chosen by question, in the deck's form.
  const tk::Font& f = FontDialog1.Value;
  (question ? s.QFontName : s.AFontName) = f.name.substr(0, 31);
  (question ? s.QFontSize : s.AFontSize) = f.size;
  (question ? s.QFontStyle : s.AFontStyle) = DeckFontStyles(f);
  (question ? s.QFontColor : s.AFontColor) = DeckColourValue(f.color);
  host_.ApplyStudyTextSettings();
  // Returns false on cancel with no setting changed; both font buttons ignore the result.
  return true;
}

void TFOptionsDlg::BitBtnQFontClick() { ChooseFont(true); }
void TFOptionsDlg::BitBtnAFontClick() { ChooseFont(false); }

void TFOptionsDlg::BitBtn4Click() {
  // Opens the dialog of the first checked mode; with none checked, nothing opens.
  const tk::RadioButton* modes[] = {&RBNoPriority, &RBUseList, &RBUseRange, &RBUseHistory};
  for (int i = 0; i < 4; ++i)
    if (modes[i]->Checked()) {
      ShowModeDialog(SelectionMode(i));
      return;
    }
}

}  // namespace cw
