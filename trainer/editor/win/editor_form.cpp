/*
 * The pair editor window of a deck: it lays out four tabbed pages of fields, fills them from the
 * current pair and reads them back for saving. FormShow refills every field from
 * Deck().CurrentPair, or a blank pair past the end, with filling_ set so the change events it
 * triggers do not mark the pair dirty; later edits set dirty_. Each move and each close first
 * passes SaveStep, which saves automatically or asks the user, and a move then hides the editor,
 * changes CurrentPair and shows it again so FormShow refills it. OpenEditor builds one editor per
 * deck entry, owned by g_editor and reached through FEditor, and editing_ decides whether saving
 * and moving are still allowed.
 */
#include "editor_form.h"

#include <initializer_list>
#include <memory>

#include "answer.h"
#include "deck/program_settings.h"
#include "deck/file_lookup.h"
#include "help_topics/cardwise.h"
#include "dialog_parts.h"
#include "deck/settings.h"
#include "deck/tostring.h"
#include "deck/trainer_state.h"
#include "platform/platform.h"
#include "question.h"
#include "study_windows.h"
#include "toolkit/application.h"
#include "viewers.h"

namespace cw {

// Raw pointer to the editor owned by g_editor; null before the first OpenEditor and after
// DestroyEditor, so callers check it before use.
TFEditor* FEditor = nullptr;

namespace {

// Owns the editor; resetting it in OpenEditor destroys the previous editor, whose destructor
// closes its media player.
std::unique_ptr<TFEditor> g_editor;
// When set through test::SetEditorFactory, OpenEditor builds the editor with it instead of a plain
// TFEditor.
TFEditor* (*g_factory)(CardwiseHost& host) = nullptr;

// Hides the study window shown last; the session goes on.
void HideStudyWindow() {
  // No window shown yet, or one already destroyed, leaves nothing to hide.
  TStudyFrame* window = StudyWindowShownLast();
  if (!window || window->Destroyed()) return;
  window->Hide();
}

}  // namespace

// All geometry is fixed in pixels; the tabs themselves are added later in FormCreate, and events
// are wired at the end so none of the setup above triggers a handler.
TFEditor::TFEditor(CardwiseHost& host) : host_(host) {
  SetCaption("Cardwise Q&A Editor");
  SetHelpContext(help_topic::pair_editor);  // F1, as the Help button
  SetDialogFrame(624, 413, false);
  tk::Font f;
  f.name = "MS Sans Serif";
  f.height = 11;
  f.bold = true;
  SetFont(f);

  // The right-hand panel.
  PButtons.SetBounds(479, 0, 145, 413);
  PButtons.SetBevelOuter(tk::Panel::Bevel::None);
  BBSave.SetBounds(8, 8, 129, 25);
  BBAddPair.SetBounds(8, 37, 129, 25);
  CBAutoSavePair.SetBounds(10, 68, 127, 17);
  CBAutoResetPage.SetBounds(10, 88, 127, 17);
  BBRunPair.SetBounds(8, 111, 129, 25);
  BBClose.SetBounds(8, 140, 129, 25);
  BBHelp.SetBounds(8, 169, 129, 25);
  LDeckName.SetBounds(8, 203, 129, 14);
  EDeckName.SetBounds(8, 218, 129, 21);
  LCategory.SetBounds(8, 245, 129, 14);
  ECategory.SetBounds(8, 260, 129, 21);
  EGoToPair.SetBounds(8, 295, 42, 21);
  BBGoToPair.SetBounds(54, 293, 83, 25);
  BBDown.SetBounds(8, 331, 129, 30);
  BBUp.SetBounds(8, 369, 129, 30);

  // Pages and tabs.
  Notebook.SetBounds(0, 0, 479, 392);
  Notebook.SetBevelOuter(tk::Panel::Bevel::None);
  // The four pages share the same bounds and overlap; TabSetClick makes only one of them visible.
  for (tk::Panel* page : {&PageQuestion, &PageAnswer, &PageFiles, &PageHints}) {
    page->SetBounds(0, 0, 479, 392);
    page->SetBevelOuter(tk::Panel::Bevel::None);
  }
  // The tab strip sits below the pages: 392 + 21 = 413, the dialog's height.
  TabSet.SetBounds(0, 392, 479, 21);

  // Page 1.
  GBType.SetBounds(8, 4, 463, 42);
  RBStandard.SetBounds(12, 17, 110, 17);
  RBMultipleChoice.SetBounds(140, 17, 140, 17);
  RBFillIn.SetBounds(300, 17, 150, 17);
  GBQuestion.SetBounds(8, 50, 463, 150);
  QMemo.SetBounds(8, 17, 447, 124);
  GBChoices.SetBounds(8, 204, 463, 184);
  // Rows are 23 pixels apart, each edit 3 above its label so their text lines up: for k = 5 the
  // label top is 20 + 115 = 135 and the edit top 132, which ends at 153, just above the
  // correct-answer row at 155.
  tk::Label* mcLabels[6] = {&LMC1, &LMC2, &LMC3, &LMC4, &LMC5, &LMC6};
  tk::Edit* mc[6] = {&EMC1, &EMC2, &EMC3, &EMC4, &EMC5, &EMC6};
  for (int k = 0; k < 6; ++k) {
    mcLabels[k]->SetBounds(10, 20 + 23 * k, 44, 14);
    mc[k]->SetBounds(56, 17 + 23 * k, 399, 21);
  }
  LCorrect.SetBounds(10, 159, 98, 14);
  RBAll.SetBounds(108, 157, 112, 17);
  RBNone.SetBounds(222, 157, 112, 17);
  RBCorrect.SetBounds(336, 157, 58, 17);
  ECorrect.SetBounds(396, 155, 59, 21);

  // Page 2.
  GBAnswer.SetBounds(8, 4, 463, 206);
  AMemo.SetBounds(8, 17, 447, 180);
  GBFillIns.SetBounds(8, 214, 463, 174);
  // Fill-in rows are 25 pixels apart, the edit again 3 above its label.
  tk::Label* fibLabels[6] = {&LFIB1, &LFIB2, &LFIB3, &LFIB4, &LFIB5, &LFIB6};
  tk::Edit* fib[6] = {&EFIB1, &EFIB2, &EFIB3, &EFIB4, &EFIB5, &EFIB6};
  for (int k = 0; k < 6; ++k) {
    fibLabels[k]->SetBounds(10, 21 + 25 * k, 48, 14);
    fib[k]->SetBounds(60, 18 + 25 * k, 395, 21);
  }

  // Page 3.
  LFiles1.SetBounds(8, 6, 463, 14);
  LFiles2.SetBounds(8, 21, 463, 14);
  LFiles3.SetBounds(8, 36, 463, 14);
  LFiles4.SetBounds(8, 51, 463, 14);
  // Question files take the box at top 72 and answer files the box at 160, each 82 high.
  for (tk::GroupBox* g : {&GBQFiles, &GBAFiles}) g->SetBounds(8, g == &GBQFiles ? 72 : 160, 463, 82);
  struct FileRow { tk::Label* label; tk::Edit* edit; tk::Button* browse; tk::Button* play; int top; };
  // Question and answer rows use the same tops, 18 and 50; each row places label, name box, browse
  // button and play or display button at fixed offsets from its top.
  const FileRow rows[] = {{&LQAVI, &EQAVI, &BQAVI, &BQPAVI, 18}, {&LQBMP, &EQBMP, &BQBMP, &BQPBMP, 50},
                          {&LAAVI, &EAAVI, &BAAVI, &BAPAVI, 18}, {&LABMP, &EABMP, &BABMP, &BAPBMP, 50}};
  for (const FileRow& r : rows) {
    r.label->SetBounds(10, r.top + 4, 114, 14);
    r.edit->SetBounds(126, r.top + 1, 185, 21);
    r.browse->SetBounds(316, r.top, 66, 25);
    r.play->SetBounds(387, r.top, 66, 25);
  }
  LNote1.SetBounds(8, 252, 463, 14);
  LNote2.SetBounds(8, 267, 463, 14);
  LNote3.SetBounds(8, 282, 463, 14);
  LNote4.SetBounds(8, 297, 463, 14);
  // The media player that Play opens files in; it never shows on the page.
  EDMP1.SetBounds(8, 330, 86, 30);
  EDMP1.SetVisible(false);

  // Page 4.
  LHints1.SetBounds(8, 6, 463, 14);
  LHints2.SetBounds(8, 21, 463, 14);
  LHints3.SetBounds(8, 36, 463, 14);
  GBHints.SetBounds(8, 56, 463, 102);
  LComments1.SetBounds(8, 166, 463, 14);
  LComments2.SetBounds(8, 181, 463, 14);
  GBComments.SetBounds(8, 201, 463, 102);
  tk::Label* noteLabels[6] = {&LH1, &LH2, &LH3, &LCMT1, &LCMT2, &LCMT3};
  tk::Edit* notes[6] = {&EH1, &EH2, &EH3, &ECMT1, &ECMT2, &ECMT3};
  // k % 3 repeats the three row offsets for the comments: k = 3, the first comment, gets top 20 +
  // 0 like the first hint.
  for (int k = 0; k < 6; ++k) {
    noteLabels[k]->SetBounds(10, 23 + 26 * (k % 3), 52, 14);
    notes[k]->SetBounds(64, 20 + 26 * (k % 3), 391, 21);
  }

  // Field limits.
  EDeckName.SetMaxLength(int(kDeckNameFieldMax));
  ECategory.SetMaxLength(int(kCategoryFieldLimit));
  for (tk::Edit* e : {&EMC1, &EMC2, &EMC3, &EMC4, &EMC5, &EMC6, &EFIB1, &EFIB2, &EFIB3, &EFIB4, &EFIB5, &EFIB6, &EH1,
                      &EH2, &EH3, &ECMT1, &ECMT2, &ECMT3, &EQAVI, &EQBMP, &EAAVI, &EABMP})
    e->SetMaxLength(int(kSingleFieldMax));
  ECorrect.SetMaxLength(3);
  EGoToPair.SetMaxLength(6);
  QMemo.SetMaxLength(int(kMemoFieldMax));
  AMemo.SetMaxLength(int(kMemoFieldMax));

  // Hints.
  BBSave.SetHint("Save edits to this pair");
  BBAddPair.SetHint("Add a blank pair to the end of the deck");
  CBAutoSavePair.SetHint("Automatically save edits when changing pairs or exiting");
  CBAutoResetPage.SetHint("Reset the page to Question Text on each move");
  BBRunPair.SetHint("Test the current pair in Cardwise");
  BBClose.SetHint("Exit the Editor");
  BBDown.SetHint("Go to previous pair");
  BBUp.SetHint("Go to next pair");
  GBType.SetHint("Choose the type of this Q&A pair");
  LCorrect.SetHint("Indicate the correct answer of those above");
  for (tk::Button* b : {&BQAVI, &BAAVI}) b->SetHint("Browse your computer for .AVI, .WAV or .MID files");
  for (tk::Button* b : {&BQPAVI, &BAPAVI}) b->SetHint("Play the indicated file");
  for (tk::Button* b : {&BQBMP, &BABMP}) b->SetHint("Browse your computer for .BMP files");
  for (tk::Button* b : {&BQPBMP, &BAPBMP}) b->SetHint("Display the indicated file");

  // The arrows of the previous-pair and next-pair buttons.
  tk::Bitmap glyph;
  // One bitmap is reused: each successful load is moved into a button and the next load refills
  // it; a resource that fails to load leaves that glyph unset.
  if (glyph.LoadResource("PREVPAIR")) BBDown.SetGlyph(std::move(glyph));
  if (glyph.LoadResource("PREVPAIRX")) BBDown.SetDisabledGlyph(std::move(glyph));
  if (glyph.LoadResource("NEXTPAIR")) BBUp.SetGlyph(std::move(glyph));
  if (glyph.LoadResource("NEXTPAIRX")) BBUp.SetDisabledGlyph(std::move(glyph));
  BBUp.SetGlyphRight(true);
  // Save is the default button; the go-to box takes Enter for its own button below.
  BBSave.SetDefault(true);
  // Enter in the go-to box goes to the pair typed there.
  SetEnterButton(EGoToPair, BBGoToPair);
  // Tab runs from the tab strip through the page shown to the buttons and round again.
  TabSet.SetTabOrder(0);
  Notebook.SetTabOrder(1);

  // Filter 1 is media and filter 2 pictures; Browse picks the index by that order.
  BrowseDlg.Filter = "AVI, WAV or MID files|*.avi;*.wav;*.mid|BMP files|*.bmp";
  BrowseDlg.FileMustExist = true;
  BrowseDlg.HideReadOnly = true;
  // Relative picture and media names resolve in the deck's folder, the current folder.
  BrowseDlg.NoChangeDir = true;

  // Events.
  TabSet.OnChange = [this] { TabSetClick(); };
  BBSave.OnClick = [this] { BBSaveClick(); };
  BBAddPair.OnClick = [this] { BBAddPairClick(); };
  CBAutoSavePair.OnClick = [this] { CBAutoSavePairClick(); };
  CBAutoResetPage.OnClick = [this] { CBAutoResetPageClick(); };
  BBRunPair.OnClick = [this] { BBRunPairClick(); };
  BBClose.OnClick = [this] { BBCloseClick(); };
  BBHelp.OnClick = [this] { OpenHelpTopic(HelpContext()); };
  BBGoToPair.OnClick = [this] { BBGoToPairClick(); };
  BBDown.OnClick = [this] { BBDownClick(); };
  BBUp.OnClick = [this] { BBUpClick(); };
  RBStandard.OnClick = [this] { RBStandardClick(); };
  RBMultipleChoice.OnClick = [this] { RBMultipleChoiceClick(); };
  RBFillIn.OnClick = [this] { RBFillInClick(); };
  BQAVI.OnClick = [this] { BQAVIClick(); };
  BQBMP.OnClick = [this] { BQBMPClick(); };
  BAAVI.OnClick = [this] { BAAVIClick(); };
  BABMP.OnClick = [this] { BABMPClick(); };
  BQPAVI.OnClick = [this] { BQPAVIClick(); };
  BAPAVI.OnClick = [this] { BAPAVIClick(); };
  BQPBMP.OnClick = [this] { BQPBMPClick(); };
  BAPBMP.OnClick = [this] { BAPBMPClick(); };
  // Change marks: every change of a field's text (typing into the correct-answer number too) and
  // the correct-answer buttons.
  for (tk::Edit* e : {&QMemo, &AMemo, &EDeckName, &ECategory, &EMC1, &EMC2, &EMC3, &EMC4, &EMC5, &EMC6, &EFIB1,
                      &EFIB2, &EFIB3, &EFIB4, &EFIB5, &EFIB6, &EH1, &EH2, &EH3, &ECMT1, &ECMT2, &ECMT3, &EQAVI,
                      &EQBMP, &EAAVI, &EABMP, &ECorrect})
    e->OnChange = [this] { IsDirtyClick(); };
  // The correct-answer buttons mark the pair dirty on click; ECorrect is marked both by typing
  // (OnChange above) and by clicking.
  for (tk::Control* c : {static_cast<tk::Control*>(&RBAll), static_cast<tk::Control*>(&RBNone),
                         static_cast<tk::Control*>(&RBCorrect), static_cast<tk::Control*>(&ECorrect)})
    c->OnClick = [this] { IsDirtyClick(); };
  // Made for each deck, it opens in the middle of the screen; a user who moves it keeps that place
  // for the deck.
  CenterOnScreen();
}

// Stops any playback left running when the editor is destroyed.
TFEditor::~TFEditor() { EDMP1.Close(); }

// The tab captions follow the page order used by TabSetClick and FocusPageText (question, answer,
// files, hints); & marks each tab's access key.
void TFEditor::FormCreate() {
  for (const char* caption : {"&Question Text", "&Answer Text", "Associated &Files", "Hints/&Comments"})
    TabSet.AddTab(caption);
  TabSet.SetPageIndex(0);
}

// Shows only the page whose index the strip holds; an index outside 0..3 hides all four.
void TFEditor::TabSetClick() {
  const int page = TabSet.PageIndex();
  tk::Panel* pages[4] = {&PageQuestion, &PageAnswer, &PageFiles, &PageHints};
  for (int k = 0; k < 4; ++k) pages[k]->SetVisible(k == page);
}

// Either way the page shown ends up matching the strip: a changed index goes through the strip's
// change event, an unchanged one calls TabSetClick directly.
void TFEditor::ShowPage(int page) {
  if (TabSet.PageIndex() != page) TabSet.SetPageIndex(page);
  else TabSetClick();
}

// Question fields take the deck's question colours and font, answer fields the answer ones; memos
// get size 12, the single-line edits size 8, and Center == 1 centres only the two memos.
void TFEditor::ApplyDeckLooks() {
  const DeckSettings& s = Settings();
  const tk::Alignment align = s.Center == 1 ? tk::Alignment::Center : tk::Alignment::Left;
  QMemo.SetAlignment(align);
  QMemo.SetColor(DeckColour(s.QCurBkGndColor));
  QMemo.SetFont(DeckFont(s.QFontName, 12, s.QFontStyle, s.QFontColor));
  for (tk::Edit* e : {&EMC1, &EMC2, &EMC3, &EMC4, &EMC5, &EMC6}) {
    e->SetColor(DeckColour(s.QCurBkGndColor));
    e->SetFont(DeckFont(s.QFontName, 8, s.QFontStyle, s.QFontColor));
  }
  AMemo.SetAlignment(align);
  AMemo.SetColor(DeckColour(s.ACurBkGndColor));
  AMemo.SetFont(DeckFont(s.AFontName, 12, s.AFontStyle, s.AFontColor));
  for (tk::Edit* e : {&EFIB1, &EFIB2, &EFIB3, &EFIB4, &EFIB5, &EFIB6}) {
    e->SetColor(DeckColour(s.ACurBkGndColor));
    e->SetFont(DeckFont(s.AFontName, 8, s.AFontStyle, s.AFontColor));
  }
}

// Past the last pair (adding) Previous stays enabled and Next is disabled: with 5 pairs and pair 6
// shown, Down is on and Up off; on pair 1 of 1 both are off.
void TFEditor::ShowCaption() {
  const DeckState& d = Deck();
  SetCaption(EditorCaption(d.CurrentPair, d.PairCount, d.DeckFileName, d.ReadOnlyDeck != 0));
  const bool adding = d.CurrentPair > d.PairCount;
  BBDown.SetEnabled(adding || d.CurrentPair != 1);
  BBUp.SetEnabled(!adding && d.CurrentPair != d.PairCount);
}

// Runs on every show; Relocate and MoveTo depend on it to refill the fields for the CurrentPair
// they set.
void TFEditor::FormShow() {
  DeckState& d = Deck();
  const DeckSettings& settings = Settings();
  // A file played before the editor was hidden is not tracked after it shows again.
  mediaOpen_ = false;
  host_.SetEditorKeysEnabled(true);
  // A pair run from the editor has ended once the editor is back.
  d.RunFromEditor = 0;
  HideStudyWindow();
  if (settings.AutoResetPage == 1 && TabSet.PageIndex() != 0) {
    // Back on the question page after a move from another page: the focus goes into its text,
    // so that what the user types goes there (never to the strip or a page no longer shown).
    ShowPage(0);
    SetActiveControl(&QMemo);
  }
  SetShowHint(settings.EnableTips == 1);
  ApplyDeckLooks();
  ShowCaption();

  // filling_ keeps the text and check changes below from marking the pair dirty or writing the
  // settings file; dirty_ is then cleared so a freshly shown pair counts as unchanged.
  filling_ = true;
  CBAutoSavePair.SetChecked(settings.AutoSavePair == 1);
  CBAutoResetPage.SetChecked(settings.AutoResetPage == 1);
  if (d.CurrentPair > d.PairCount) {
    // A new pair starts empty, with the category of the pair shown before.
    PairFields blank;
    blank.deckName = settings.DeckName;
    // ECategory still holds the previous pair's category here, since the fields are not yet
    // refilled.
    blank.category = ECategory.Text();
    ShowFields(blank);
  } else {
    ShowFields(ReadPairFields(d.CurrentPair));
  }
  filling_ = false;
  dirty_ = false;
}

// Also enables the choice or fill-in groups to match the kind; call it with filling_ set or the
// text changes mark the pair dirty.
void TFEditor::ShowFields(const PairFields& f) {
  EDeckName.SetText(f.deckName);
  ECategory.SetText(f.category);
  RBStandard.SetChecked(f.kind == PairKind::Standard);
  RBMultipleChoice.SetChecked(f.kind == PairKind::MultipleChoice);
  RBFillIn.SetChecked(f.kind == PairKind::FillIn);
  SetGroups(f.kind == PairKind::MultipleChoice, f.kind == PairKind::FillIn);
  QMemo.SetText(f.question);
  tk::Edit* mc[6] = {&EMC1, &EMC2, &EMC3, &EMC4, &EMC5, &EMC6};
  tk::Edit* fib[6] = {&EFIB1, &EFIB2, &EFIB3, &EFIB4, &EFIB5, &EFIB6};
  for (int k = 0; k < 6; ++k) {
    mc[k]->SetText(f.choices[k]);
    fib[k]->SetText(f.fillIns[k]);
  }
  RBAll.SetChecked(f.correct == CorrectAnswer::All);
  RBNone.SetChecked(f.correct == CorrectAnswer::None);
  RBCorrect.SetChecked(f.correct == CorrectAnswer::Number);
  ECorrect.SetText(f.correctNumber);
  tk::Edit* hints[3] = {&EH1, &EH2, &EH3};
  tk::Edit* comments[3] = {&ECMT1, &ECMT2, &ECMT3};
  for (int k = 0; k < 3; ++k) {
    hints[k]->SetText(f.hints[k]);
    comments[k]->SetText(f.comments[k]);
  }
  EQAVI.SetText(f.questionMedia);
  EQBMP.SetText(f.questionPicture);
  AMemo.SetText(f.answer);
  EAAVI.SetText(f.answerMedia);
  EABMP.SetText(f.answerPicture);
}

// Reads every field back; with neither multiple choice nor fill-in checked the kind is Standard,
// and with no correct-answer button checked the answer is Unset.
PairFields TFEditor::Fields() const {
  PairFields f;
  f.deckName = EDeckName.Text();
  f.category = ECategory.Text();
  f.kind = RBMultipleChoice.Checked() ? PairKind::MultipleChoice
           : RBFillIn.Checked()       ? PairKind::FillIn
                                      : PairKind::Standard;
  f.question = QMemo.Text();
  const tk::Edit* mc[6] = {&EMC1, &EMC2, &EMC3, &EMC4, &EMC5, &EMC6};
  const tk::Edit* fib[6] = {&EFIB1, &EFIB2, &EFIB3, &EFIB4, &EFIB5, &EFIB6};
  for (int k = 0; k < 6; ++k) {
    f.choices[k] = mc[k]->Text();
    f.fillIns[k] = fib[k]->Text();
  }
  f.correct = RBAll.Checked()       ? CorrectAnswer::All
              : RBNone.Checked()    ? CorrectAnswer::None
              : RBCorrect.Checked() ? CorrectAnswer::Number
                                    : CorrectAnswer::Unset;
  f.correctNumber = ECorrect.Text();
  const tk::Edit* hints[3] = {&EH1, &EH2, &EH3};
  const tk::Edit* comments[3] = {&ECMT1, &ECMT2, &ECMT3};
  for (int k = 0; k < 3; ++k) {
    f.hints[k] = hints[k]->Text();
    f.comments[k] = comments[k]->Text();
  }
  f.questionMedia = EQAVI.Text();
  f.questionPicture = EQBMP.Text();
  f.answer = AMemo.Text();
  f.answerMedia = EAAVI.Text();
  f.answerPicture = EABMP.Text();
  return f;
}

// Each page index maps to its first text field: question memo, answer memo, question media name,
// first hint; nothing happens while the editor is hidden.
void TFEditor::FocusPageText() {
  tk::Edit* text[4] = {&QMemo, &AMemo, &EQAVI, &EH1};
  const int page = TabSet.PageIndex();
  if (Visible() && page >= 0 && page < 4) SetActiveControl(text[page]);
}

// Closes the player so a playing file stops with the editor, and turns the editor's keys off until
// the next show.
void TFEditor::FormHide() {
  EDMP1.Close();
  mediaOpen_ = false;
  host_.SetEditorKeysEnabled(false);
}

// Changes made while FormShow is filling the fields are not edits.
void TFEditor::IsDirtyClick() {
  if (!filling_) dirty_ = true;
}

// Choices and their correct-answer controls are enabled only for multiple choice, fill-ins only
// for fill-in; disabled fields keep their text, and Fields still reads it.
void TFEditor::SetGroups(bool choices, bool fillIns) {
  for (tk::Control* c : std::initializer_list<tk::Control*>{&LMC1, &LMC2, &LMC3, &LMC4, &LMC5, &LMC6, &EMC1, &EMC2,
                                                             &EMC3, &EMC4, &EMC5, &EMC6, &RBAll, &RBNone, &LCorrect,
                                                             &ECorrect, &RBCorrect})
    c->SetEnabled(choices);
  for (tk::Control* c : std::initializer_list<tk::Control*>{&LFIB1, &LFIB2, &LFIB3, &LFIB4, &LFIB5, &LFIB6, &EFIB1,
                                                             &EFIB2, &EFIB3, &EFIB4, &EFIB5, &EFIB6})
    c->SetEnabled(fillIns);
}

// Changing the kind marks the pair dirty before enabling the matching groups.
void TFEditor::RBStandardClick() {
  IsDirtyClick();
  SetGroups(false, false);
}

void TFEditor::RBMultipleChoiceClick() {
  IsDirtyClick();
  SetGroups(true, false);
}

void TFEditor::RBFillInClick() {
  IsDirtyClick();
  SetGroups(false, true);
}

// ---- Saving and moving. ------------------------------------------------------------------------

tk::Edit* TFEditor::FieldEdit(PairField field) {
  // Numbered fields are mapped by offset within their range, which needs Choice1..Choice6,
  // FillIn1..FillIn6, Hint1..Hint3 and Comment1..Comment3 to be consecutive: FillIn3 gives fib[2];
  // the rest go through the switch, and None or any other value gives null.
  tk::Edit* mc[6] = {&EMC1, &EMC2, &EMC3, &EMC4, &EMC5, &EMC6};
  tk::Edit* fib[6] = {&EFIB1, &EFIB2, &EFIB3, &EFIB4, &EFIB5, &EFIB6};
  tk::Edit* hints[3] = {&EH1, &EH2, &EH3};
  tk::Edit* comments[3] = {&ECMT1, &ECMT2, &ECMT3};
  const int f = int(field);
  if (f >= int(PairField::Choice1) && f <= int(PairField::Choice6)) return mc[f - int(PairField::Choice1)];
  if (f >= int(PairField::FillIn1) && f <= int(PairField::FillIn6)) return fib[f - int(PairField::FillIn1)];
  if (f >= int(PairField::Hint1) && f <= int(PairField::Hint3)) return hints[f - int(PairField::Hint1)];
  if (f >= int(PairField::Comment1) && f <= int(PairField::Comment3)) return comments[f - int(PairField::Comment1)];
  switch (field) {
    case PairField::DeckName: return &EDeckName;
    case PairField::Category: return &ECategory;
    case PairField::Question: return &QMemo;
    case PairField::CorrectNumber: return &ECorrect;
    case PairField::QuestionMedia: return &EQAVI;
    case PairField::QuestionPicture: return &EQBMP;
    case PairField::Answer: return &AMemo;
    case PairField::AnswerMedia: return &EAAVI;
    case PairField::AnswerPicture: return &EABMP;
    default: return nullptr;
  }
}

// Brings the refused field into view only while the editor is shown; a negative page means no page
// to switch to, and a disabled edit (a choice on a standard pair) cannot take the focus.
void TFEditor::ShowRefusedField(PairField field) {
  if (!Visible()) return;
  const int page = FieldPage(field);
  if (page >= 0) ShowPage(page);
  tk::Edit* edit = FieldEdit(field);
  if (edit && edit->Enabled()) edit->SetFocus();
}

// On refusal the pair stays dirty and the offending field is shown; on success the caption is
// redrawn, as saving a new pair can change the pair count and the arrows.
bool TFEditor::SavePair() {
  // Only the editor in use on its deck saves: once that deck is closing it never saves again.
  if (!editing_) return false;
  PairField refused = PairField::None;
  if (!cw::SavePair(Fields(), &refused)) {
    ShowRefusedField(refused);
    return false;
  }
  dirty_ = false;
  ShowCaption();
  return true;
}

// Three outcomes: Saved redraws the caption, Refused keeps the changes and stops the leaving,
// Discarded drops them; Saved and Discarded both clear dirty_ and let the caller go on.
bool TFEditor::SaveBeforeLeaving() {
  // Only the editor in use on its deck saves: once that deck is closing it never saves again.
  if (!editing_) return false;
  PairField refused = PairField::None;
  switch (SavePairBeforeLeaving(Fields(), &refused)) {
    case LeavingSave::Saved:
      ShowCaption();
      break;
    case LeavingSave::Refused:
      ShowRefusedField(refused);
      return false;
    case LeavingSave::Discarded:
      break;
  }
  dirty_ = false;
  return true;
}

// Returns whether the caller may go on. A clean pair passes; with auto save on there is no
// question; otherwise Cancel is offered only when closing, e.g. a move asks Yes/No and No drops
// the changes.
bool TFEditor::SaveStep(bool closing) {
  if (!dirty_) return true;
  if (Settings().AutoSavePair == 1) return SaveBeforeLeaving();
  const unsigned buttons = closing ? platform::MB_YESNOCANCEL_ : platform::MB_YESNO_;
  const int answer = platform::MsgBox(nullptr, "Save Changes To Current Pair?", "Save Current Changes?",
                                      buttons | platform::MB_ICONASTERISK_ | platform::MB_SYSTEMMODAL_);
  if (answer == platform::ID_CANCEL) return false;  // the editor stays, with its changes
  if (answer == platform::ID_YES) return SavePair();
  return editing_;  // No: the changes are dropped (and nothing goes on once the deck is closing)
}

// The target is worked out after the save step so it sees a grown pair count. Previous on pair 1,
// or Next on the last or a new pair, keeps the current pair but still hides and shows, refilling
// the fields; GoTo and To take the given pair as it is.
bool TFEditor::Relocate(Move move, int32_t pair) {
  if (!SaveStep(false)) return false;  // a refused save keeps the editor on the pair, its changes unsaved
  DeckState& d = Deck();
  int32_t target = d.CurrentPair;
  switch (move) {
    case Move::Previous:
      if (d.CurrentPair > 1) target = d.CurrentPair - 1;
      break;
    case Move::Next:
      if (d.CurrentPair < d.PairCount) target = d.CurrentPair + 1;
      break;
    case Move::Add:
      target = d.PairCount + 1;  // PairCount may just have grown through the save step
      break;
    case Move::GoTo:
    case Move::To:
      target = pair;
      break;
  }
  // CurrentPair changes while hidden so the following show fills the fields for the target.
  Hide();
  d.CurrentPair = target;
  Show();
  return true;
}

void TFEditor::BBSaveClick() { SavePair(); }
void TFEditor::BBDownClick() { Relocate(Move::Previous, 0); }
void TFEditor::BBUpClick() { Relocate(Move::Next, 0); }
// Key moves, unlike the arrow buttons, also return to the question page with the focus in its
// text.
void TFEditor::KeyMove(bool next) {
  if (!Relocate(next ? Move::Next : Move::Previous, 0)) return;
  ShowPage(0);
  SetActiveControl(&QMemo);
}
void TFEditor::BBAddPairClick() { Relocate(Move::Add, 0); }

// Only existing pairs 1..PairCount are accepted here, so an entry such as 0, or 12 on a 10-pair
// deck, gets the error box and no move.
void TFEditor::BBGoToPairClick() {
  const int32_t n = GoToPairNumber(EGoToPair.Text());
  if (n < 1 || n > Deck().PairCount) {
    platform::MsgBox(nullptr, "You Must Enter A Valid Pair Number In The Edit Box", "Error",
                     platform::MB_OK_ | platform::MB_ICONHAND_);
    return;
  }
  Relocate(Move::GoTo, n);
}

// Moves asked from outside the editor: ignored once editing has ended, and a request for the pair
// already shown only raises the window.
void TFEditor::MoveTo(Move move, int32_t pair) {
  if (!editing_) return;
  if (move == Move::To && pair == Deck().CurrentPair && Visible()) {
    BringToFront();
    return;
  }
  // A hidden editor skips the save step and just shows the pair asked for, PairCount + 1 for an
  // added pair.
  if (!Visible()) {
    // Back from a pair run: the editor shows the pair asked for.
    Deck().CurrentPair = move == Move::Add ? Deck().PairCount + 1 : pair;
    Show();
    return;
  }
  Relocate(move, pair);
}

// After the save step the editor ends editing and restores the pair shown before it opened; the
// question window is shown again only if a session is active and it exists.
void TFEditor::BBCloseClick() {
  if (!SaveStep(true)) return;
  DeckState& d = Deck();
  Hide();
  editing_ = false;
  dirty_ = false;
  d.CurrentPair = d.PairBeforeEdit;
  if (d.SessionActive == 1 && FQuestion) FQuestion->FakeShow();
}

// A dirty pair is saved first and a refused save stops the run; a clean pair past the end was
// never saved, so it cannot run.
void TFEditor::BBRunPairClick() {
  DeckState& d = Deck();
  if (dirty_) {
    if (!SavePair()) return;
  } else if (d.CurrentPair > d.PairCount) {
    platform::MsgBox(nullptr,
                     "This New Pair Has Not Been Saved Yet, So There Is Nothing To Run.  Please Enter The Pair "
                     "And Save It First.",
                     "Run Current Pair", platform::MB_OK_ | platform::MB_ICONASTERISK_);
    return;
  }
  if (!FQuestion) return;
  // RunFromEditor marks the run so FormShow knows the editor is coming back from it and clears it.
  Hide();
  if (TStudyFrame* window = StudyWindowShownLast()) window->Hide();
  d.RunFromEditor = 1;
  FQuestion->Show();
}

// The setting changes at once; the settings file is written only for a user's click, not while
// FormShow sets the box.
void TFEditor::CBAutoSavePairClick() {
  Settings().AutoSavePair = CBAutoSavePair.Checked() ? 1 : 0;
  if (!filling_) IniWriteInt("AutoSavePair", Settings().AutoSavePair);
}

void TFEditor::CBAutoResetPageClick() {
  Settings().AutoResetPage = CBAutoResetPage.Checked() ? 1 : 0;
  if (!filling_) IniWriteInt("AutoResetPage", Settings().AutoResetPage);
}

// A refused or cancelled save keeps the editor open and returns false so the deck stays open;
// otherwise editing ends.
bool TFEditor::CloseForDeck() {
  if (editing_ && !SaveStep(true)) {
    if (Visible()) BringToFront();
    return false;
  }
  EndEditing();
  return true;
}

// Ends editing without a save step and without restoring the pair shown before editing, unlike the
// Close button.
void TFEditor::EndEditing() {
  Hide();
  editing_ = false;
  dirty_ = false;
}

// ---- Files. --------------------------------------------------------------------------------------

bool TFEditor::ExecuteBrowseDlg() { return BrowseDlg.Execute(hwnd()); }

// The start folder is the settings folder for the kind when enabled, else the deck's folder;
// clearing FileName starts with no preset choice, a cancelled dialog leaves the field as it was,
// and the chosen name is passed through BrowsedFileName with the deck's folder and the settings
// folder.
void TFEditor::Browse(tk::Edit& field, bool media) {
  const DeckSettings& s = Settings();
  const std::string& deckDir = Deck().DeckDir;
  BrowseDlg.FilterIndex = media ? 1 : 2;
  BrowseDlg.InitialDir = media ? (s.UseSoundDIR == 1 ? s.SoundDIR : deckDir)
                               : (s.UseGraphicsDIR == 1 ? s.GraphicsDIR : deckDir);
  BrowseDlg.FileName.clear();
  if (!ExecuteBrowseDlg()) return;
  field.SetText(BrowsedFileName(BrowseDlg.FileName, deckDir, media ? s.SoundDIR : s.GraphicsDIR));
}

// An empty name plays nothing. Both media names are copied into the deck state before
// ValidateFile, which is given only the kind; any playback by the study window or this editor is
// closed first, and mediaOpen_ becomes true only once a file really plays.
void TFEditor::Play(tk::Edit& field, const char* kind) {
  DeckState& d = Deck();
  const std::string text = field.Text();
  if (text.empty()) return;
  d.EQAVI = EQAVI.Text();
  d.EAAVI = EAAVI.Text();
  if (!ValidateFile(kind)) return;
  if (TStudyFrame* window = StudyWindowShownLast()) window->MP.Close();
  if (mediaOpen_) EDMP1.Close();
  mediaOpen_ = false;
  EDMP1.FileName = EditorFilePath(text, d.DeckDir, Settings().SoundDIR);
  if (!EDMP1.OpenAndPlay(nullptr)) {
    TOstring t;
    t.AddPChar("Your System Indicates It Doesn't Know How To Play The File ");
    t.AddString(EDMP1.FileName);
    t.AddPChar(". It Is Likely That The Multi-Media Drivers For This File Type Are Not Installed. ");
    t.AddPChar("To Check For This, Try Double-Clicking On The Indicated File In ");
    t.AddPChar("FileManager Or Explorer.");
    platform::MsgBox(nullptr, t.Str(), "Can't Play Multi-Media File", platform::MB_OK_ | platform::MB_ICONHAND_);
    return;
  }
  mediaOpen_ = true;
}

// Needs both a name and the picture viewer; both picture names go into the deck state before
// ValidateFile, and the viewer is hidden, loaded with the resolved path and shown again.
void TFEditor::Display(tk::Edit& field, const char* kind) {
  DeckState& d = Deck();
  const std::string text = field.Text();
  if (text.empty() || !FBmpview) return;
  d.EQBMP = EQBMP.Text();
  d.EABMP = EABMP.Text();
  if (!ValidateFile(kind)) return;
  FBmpview->Hide();
  FBmpview->ShowBitmapFile(EditorFilePath(text, d.DeckDir, Settings().GraphicsDIR));
  FBmpview->Show();
}

// ---- The editor entries. ------------------------------------------------------------------------

void OpenEditor(CardwiseHost& host, int32_t pair) {
  // Opens only in an active session on a deck that is allocated and loaded with status 1; any
  // other state does nothing.
  DeckState& d = Deck();
  if (d.SessionActive != 1 || !DeckAllocated() || d.LoadStatus != 1) return;
  // A new editor replaces the old one, hidden first, when no edit storage is active or no editor
  // exists; the read-only warning comes once for each such start.
  if (d.EditStoreActive != 1 || !FEditor) {
    // The first entry on this deck: a new editor and an empty edit storage.
    if (FEditor) FEditor->Hide();
    g_editor.reset(g_factory ? g_factory(host) : new TFEditor(host));
    FEditor = g_editor.get();
    FEditor->Create();
    CreateEditStore();
    if (d.ReadOnlyDeck) {
      TOstring t;
      t.AddString(d.DeckFileName);
      t.AddPChar(" Is Read-Only.  Pairs Edited Or Added In The Editor Can Be Used Until The File Is Closed, ");
      t.AddPChar("But They Cannot Be Saved To The File.");
      platform::MsgBox(nullptr, t.Str(), "Editor Read-Only Warning", platform::MB_OK_ | platform::MB_ICONASTERISK_);
    }
  }
  // An editor already in use just moves: a pair past the end becomes an added pair, anything else
  // a move to that pair.
  if (FEditor->Editing()) {
    FEditor->MoveTo(pair > d.PairCount ? TFEditor::Move::Add : TFEditor::Move::To, pair);
    return;
  }
  // The pair shown before editing is kept so the Close button can return to it.
  FEditor->SetEditing(true);
  d.PairBeforeEdit = d.CurrentPair;
  d.CurrentPair = pair;
  FEditor->Show();
  FEditor->FocusPageText();
}

// Shows the editor again only while it is editing in an active session.
void ShowEditorAgain() {
  if (FEditor && FEditor->Editing() && Deck().SessionActive == 1) FEditor->Show();
}

// With no editor there is nothing to save, so the deck may close.
bool CloseEditorForDeck() { return !FEditor || FEditor->CloseForDeck(); }

// The global pointer is cleared before the editor it points to is freed.
void DestroyEditor() {
  FEditor = nullptr;
  g_editor.reset();
}

namespace test {
// A null factory brings back plain TFEditor construction.
void SetEditorFactory(TFEditor* (*make)(CardwiseHost& host)) { g_factory = make; }
}  // namespace test

}  // namespace cw
