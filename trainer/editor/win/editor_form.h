// TFEditor: the pair editor. A modeless window that takes the study windows' place while it is
// shown: it edits the pairs of the open deck one at a time on four pages (question text, answer
// text, associated files, hints and comments), adds pairs at the end, moves between pairs and runs
// the current pair in the study windows. It is made anew for each deck it is first opened on
// (OpenEditor) and hidden when the deck closes; the main window reaches it through these
// functions and the host interface.
#pragma once

#include <cstdint>
#include <string>

#include "deck/cardwise_host.h"
#include "editor/save_pair.h"
#include "media_player.h"
#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/form.h"

namespace cw {

class TFEditor : public tk::Form {
 public:
  explicit TFEditor(CardwiseHost& host);
  ~TFEditor() override;

  // Where a move goes.
  enum class Move { Previous, Next, GoTo, Add, To };

  void FormCreate() override;
  void FormShow() override;
  void FormHide() override;
  void TabSetClick();
  void IsDirtyClick();
  void BBSaveClick();
  void BBDownClick();
  void BBUpClick();
  // Ctrl+P and Ctrl+N (the main window's hidden items): the arrow buttons' move, after which the
  // focus is in the question text wherever it was before, so that what the user types next goes
  // into the pair now shown. A refused save leaves the focus in the refused field.
  void KeyMove(bool next);
  void BBGoToPairClick();
  void BBAddPairClick();
  void BBCloseClick();
  void BBRunPairClick();
  void CBAutoSavePairClick();
  void CBAutoResetPageClick();
  void RBStandardClick();
  void RBMultipleChoiceClick();
  void RBFillInClick();
  void BQAVIClick() { Browse(EQAVI, true); }
  void BQBMPClick() { Browse(EQBMP, false); }
  void BAAVIClick() { Browse(EAAVI, true); }
  void BABMPClick() { Browse(EABMP, false); }
  void BQPAVIClick() { Play(EQAVI, "MMEQ"); }
  void BAPAVIClick() { Play(EAAVI, "MMEA"); }
  void BQPBMPClick() { Display(EQBMP, "BMPEQ"); }
  void BAPBMPClick() { Display(EABMP, "BMPEA"); }
  // Saves the fields as the current pair; false when the save was refused (its message shown).
  bool SavePair();

  // An editor entry while the editor is in use (shown, or running a pair from it): a move to
  // pair (Move::To), to the adding state (Move::Add) or nowhere (the same pair: only to the front).
  void MoveTo(Move move, int32_t pair = 0);
  // The deck is closing: the save step of Close Editor runs first (a changed pair is saved with
  // Auto-save on, else the user chooses Yes, No or Cancel); then the editor is hidden and its
  // editing ends. False, with the editor as it was, when the user cancelled or the save was refused.
  bool CloseForDeck();
  // The editing ends at once: the editor is hidden, unsaved changes are dropped.
  void EndEditing();
  // From an editor entry on the open deck to Close Editor or the deck's close (also while a pair
  // runs in the study windows). Only then does the editor save, move or come back: it never works
  // without the deck it was opened on.
  bool Editing() const { return editing_; }
  void SetEditing(bool on) { editing_ = on; }
  bool EditorDirty() const { return dirty_; }
  bool EditorMediaOpen() const { return mediaOpen_; }
  // The fields as they stand.
  PairFields Fields() const;
  // The focus goes where the user types: the text of the page shown (the question or answer
  // text, the first file or hint field). Each editor entry does this.
  void FocusPageText();

  // ---- The right-hand panel. ----
  tk::Panel PButtons{*this};
  tk::Button BBSave{PButtons, "&Save"};
  tk::Button BBAddPair{PButtons, "Add &Pair"};
  tk::CheckBox CBAutoSavePair{PButtons, "Auto-save E&dits"};
  tk::CheckBox CBAutoResetPage{PButtons, "Aut&o-reset Page"};
  tk::Button BBRunPair{PButtons, "&Run Current Pair"};
  tk::Button BBClose{PButtons, "Close &Editor"};
  tk::Button BBHelp{PButtons, "&Help"};
  tk::Label LDeckName{PButtons, "Name Of This Deck"};
  tk::Edit EDeckName{PButtons};
  tk::Label LCategory{PButtons, "Category Of This Pair"};
  tk::Edit ECategory{PButtons};
  tk::Edit EGoToPair{PButtons};
  tk::Button BBGoToPair{PButtons, "&Go To Pair #"};
  tk::Button BBDown{PButtons, "(Ctrl P)"};
  tk::Button BBUp{PButtons, "(Ctrl N)"};

  // ---- The pages and the tabs that choose them. ----
  tk::Panel Notebook{*this};
  tk::Panel PageQuestion{Notebook, ""}, PageAnswer{Notebook, ""}, PageFiles{Notebook, ""}, PageHints{Notebook, ""};
  tk::TabControl TabSet{*this, true};

  // Page 1: question text.
  tk::GroupBox GBType{PageQuestion, "Type Of Question"};
  tk::RadioButton RBStandard{GBType, "S&tandard"};
  tk::RadioButton RBMultipleChoice{GBType, "M&ultiple Choice"};
  tk::RadioButton RBFillIn{GBType, "Fill-In-The-&Blank"};
  tk::GroupBox GBQuestion{PageQuestion, "Text For Question"};
  tk::Memo QMemo{GBQuestion, tk::Edit::Options{true, true, false, true, true}};
  tk::GroupBox GBChoices{PageQuestion, "Multiple Choice Text"};
  tk::Label LMC1{GBChoices, "MC #1"}, LMC2{GBChoices, "MC #2"}, LMC3{GBChoices, "MC #3"}, LMC4{GBChoices, "MC #4"},
      LMC5{GBChoices, "MC #5"}, LMC6{GBChoices, "MC #6"};
  tk::Edit EMC1{GBChoices}, EMC2{GBChoices}, EMC3{GBChoices}, EMC4{GBChoices}, EMC5{GBChoices}, EMC6{GBChoices};
  tk::Label LCorrect{GBChoices, "Correct Answer:"};
  tk::RadioButton RBAll{GBChoices, " All The Abo&ve"};
  tk::RadioButton RBNone{GBChoices, "&None Of Above"};
  tk::RadioButton RBCorrect{GBChoices, "&MC #"};
  tk::Edit ECorrect{GBChoices};

  // Page 2: answer text.
  tk::GroupBox GBAnswer{PageAnswer, "Text For Answer"};
  tk::Memo AMemo{GBAnswer, tk::Edit::Options{true, true, false, true, true}};
  tk::GroupBox GBFillIns{PageAnswer, "Possible Fill-In-The-Blank Answers"};
  tk::Label LFIB1{GBFillIns, "FIB #1"}, LFIB2{GBFillIns, "FIB #2"}, LFIB3{GBFillIns, "FIB #3"},
      LFIB4{GBFillIns, "FIB #4"}, LFIB5{GBFillIns, "FIB #5"}, LFIB6{GBFillIns, "FIB #6"};
  tk::Edit EFIB1{GBFillIns}, EFIB2{GBFillIns}, EFIB3{GBFillIns}, EFIB4{GBFillIns}, EFIB5{GBFillIns},
      EFIB6{GBFillIns};

  // Page 3: associated files.
  tk::Label LFiles1{PageFiles, "The following are the only allowable combinations of file associations:"};
  tk::Label LFiles2{PageFiles, "    1.  A single AVI file alone is a maximum"};
  tk::Label LFiles3{PageFiles, "    2.  A .BMP may be used alone or combined with a .WAV OR a .MID"};
  tk::Label LFiles4{PageFiles, "    3.  A .WAV OR .MID may be used alone"};
  tk::GroupBox GBQFiles{PageFiles, "Associated  Files For Question"};
  tk::Label LQAVI{GBQFiles, "AVI or MID or WAV"};
  tk::Edit EQAVI{GBQFiles};
  tk::Button BQAVI{GBQFiles, "Browse"};
  tk::Button BQPAVI{GBQFiles, "Play"};
  tk::Label LQBMP{GBQFiles, "BMP"};
  tk::Edit EQBMP{GBQFiles};
  tk::Button BQBMP{GBQFiles, "Browse"};
  tk::Button BQPBMP{GBQFiles, "Display"};
  tk::GroupBox GBAFiles{PageFiles, "Associated  Files For Answer"};
  tk::Label LAAVI{GBAFiles, "AVI or MID or WAV"};
  tk::Edit EAAVI{GBAFiles};
  tk::Button BAAVI{GBAFiles, "Browse"};
  tk::Button BAPAVI{GBAFiles, "Play"};
  tk::Label LABMP{GBAFiles, "BMP"};
  tk::Edit EABMP{GBAFiles};
  tk::Button BABMP{GBAFiles, "Browse"};
  tk::Button BAPBMP{GBAFiles, "Display"};
  tk::Label LNote1{PageFiles, "Note: The Full Path Name For The Selected File Will Be Used Unless The "};
  tk::Label LNote2{PageFiles, "File Is Selected From The Current .CWS File Directory OR The Graphics Or "};
  tk::Label LNote3{PageFiles, "Sound Directory Specified In Options.  See \"Directory Options\" In The Help"};
  tk::Label LNote4{PageFiles, "File For A More Detailed Discussion Of This Topic."};
  TMediaPlayer EDMP1{PageFiles};

  // Page 4: hints and comments.
  tk::Label LHints1{PageHints, "Hints Are Made Available When The Question Is Displayed.  If There Are Any "};
  tk::Label LHints2{PageHints, "Hints, The \"Key\" Button Is Enabled.  Each Time It Is Pressed Another Hint"};
  tk::Label LHints3{PageHints, "Is Displayed.  After The Last Hint Is Displayed The Sequence Repeats."};
  tk::GroupBox GBHints{PageHints, "Hints"};
  tk::Label LH1{GBHints, "HINT 1"}, LH2{GBHints, "HINT 2"}, LH3{GBHints, "HINT 3"};
  tk::Edit EH1{GBHints}, EH2{GBHints}, EH3{GBHints};
  tk::Label LComments1{PageHints, "Comments Work The Same Way As Hints, But Are Associated With The "};
  tk::Label LComments2{PageHints, "Answer Display And Are Indicated By The Enabled \"Telephone\" Button."};
  tk::GroupBox GBComments{PageHints, "Comments "};
  tk::Label LCMT1{GBComments, "CMT 1"}, LCMT2{GBComments, "CMT 2"}, LCMT3{GBComments, "CMT 3"};
  tk::Edit ECMT1{GBComments}, ECMT2{GBComments}, ECMT3{GBComments};

  tk::OpenDialog BrowseDlg;

 protected:
  // Shows BrowseDlg; a test derives from TFEditor to answer it itself.
  virtual bool ExecuteBrowseDlg();

 private:
  // The save step before a move (Yes or No) or a close (Close Editor, the deck's close: Yes, No or
  // Cancel): true when the command may go on.
  bool SaveStep(bool closing);
  // The save that Auto-save makes before a move or a close: true when the editor may leave the
  // pair, saved or (when the save was refused and the user chose so) without its changes.
  bool SaveBeforeLeaving();
  bool Relocate(Move move, int32_t pair);  // false when the save step refused
  void Browse(tk::Edit& field, bool media);
  void Play(tk::Edit& field, const char* kind);
  void Display(tk::Edit& field, const char* kind);
  void SetGroups(bool choices, bool fillIns);
  void ShowPage(int page);
  void ShowRefusedField(PairField field);
  void ShowFields(const PairFields& f);
  void ShowCaption();
  void ApplyDeckLooks();
  tk::Edit* FieldEdit(PairField field);

  CardwiseHost& host_;
  bool dirty_ = false;       // EditorDirty
  bool mediaOpen_ = false;   // EditorMediaOpen
  bool filling_ = false;     // the fields are being filled by program: no change marks
  bool editing_ = false;
};

// The pair editor of the open deck (null before the first editor entry).
extern TFEditor* FEditor;

// The editor entries of the main window: the editor on pair `pair` of the open deck (PairCount + 1:
// adding a pair). Only while a deck is open and its run active. The first entry after a load makes
// a new editor window and the edit storage (and on a read-only deck says once that edits last only
// until the deck is closed); an entry while the editor is in use moves it (TFEditor::MoveTo).
void OpenEditor(CardwiseHost& host, int32_t pair);
// The editor coming back after a pair ran from it.
void ShowEditorAgain();
// The close of the deck: the editor's close step (TFEditor::CloseForDeck), then the editor is hidden
// and not used again for another deck. False when the close must stop (the editor stays).
bool CloseEditorForDeck();
// Frees the editor window (end of the program, tests).
void DestroyEditor();

namespace test {
// Makes OpenEditor create editors through make (tests answer the browse dialog); nullptr restores.
void SetEditorFactory(TFEditor* (*make)(CardwiseHost& host));
}  // namespace test

}  // namespace cw
