// TFMain: the trainer's main window. A plain coloured window whose menu bar reaches every deck
// command (those that open dialogs are made from the dialogs' rows, dialog_commands.h); it owns
// the program settings at start-up, the command line, the recent decks and the deck routines
// (open, close, Save As, Notepad). It is the program's CardwiseHost: the deck
// routines and the study windows reach it only through that interface.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/deck_session.h"
#include "card_printer.h"
#include "deck/cardwise_host.h"
#include "dialog_commands.h"
#include "toolkit/toolkit.h"

class TFMain : public tk::Form, public cw::CardwiseHost {
 public:
  TFMain();
  ~TFMain() override;

  tk::MainMenu MainMenu1{*this};
  tk::MenuItem File1{MainMenu1, "&File"};
  tk::MenuItem FileNew{File1, "&New..."};
  tk::MenuItem FileOpen{File1, "&Open...", "Ctrl+O"};
  tk::MenuItem FileSaveAs{File1, "Save &As..."};
  tk::MenuItem N1{File1, "-"};
  tk::MenuItem N2{File1, "-"};
  tk::MenuItem PrintTestCard1{File1, "&Print Test Card"};
  tk::MenuItem PrintDeck1{File1, "Print &Deck"};
  tk::MenuItem N3{File1, "-"};
  tk::MenuItem FileExitQA{File1, "Exit This &Q&&A File", "Ctrl+Q"};
  tk::MenuItem FileExit{File1, "E&xit"};
  tk::MenuItem N4{File1, "-"};
  tk::MenuItem UsedFile1{File1, "&1"};
  tk::MenuItem UsedFile2{File1, "&2"};
  tk::MenuItem UsedFile3{File1, "&3"};
  tk::MenuItem UsedFile4{File1, "&4"};
  tk::MenuItem UsedFile5{File1, "&5"};
  tk::MenuItem Edit1{MainMenu1, "&Edit"};
  tk::MenuItem EditCopyQ{Edit1, "Copy &Question To Clipboard"};
  tk::MenuItem EditCopyA{Edit1, "Copy &Answer To Clipboard"};
  tk::MenuItem EditCopyBoth{Edit1, "Copy &Both Question && Answer To Clipboard"};
  tk::MenuItem N5{Edit1, "-"};
  tk::MenuItem OpenCurrentQAFileInCardwiseEditor1{Edit1, "&Open Current Q&&A File In Cardwise Editor...", "Ctrl+E"};
  tk::MenuItem EditFile{Edit1, "Open Current Q&&A File In &NotePad...", "Ctrl+T"};
  tk::MenuItem N6{Edit1, "-"};
  tk::MenuItem EditCurrentQAPair1{Edit1, "&Edit Current Q&&A Pair...", "Ctrl+A"};
  tk::MenuItem N7{Edit1, "-"};
  tk::MenuItem InsertNewQAPair1{Edit1, "&Insert New Q&&A Pair...", "Ctrl+I"};
  tk::MenuItem N8{Edit1, "-"};
  tk::MenuItem ENextPair{Edit1, "Move To Next Pair In Editor", "Ctrl+N"};
  tk::MenuItem EPreviousPair{Edit1, "Move To Previous Pair In Editor", "Ctrl+P"};
  tk::MenuItem ClickHintorCommentButton1{Edit1, "Click Hint or Comment Button", "Ctrl+H"};
  tk::MenuItem RunQuickDemo1{MainMenu1, "&Demo"};
  tk::MenuItem Help1{MainMenu1, "&Help  "};
  tk::MenuItem HelpContents{Help1, "&Contents", "F1"};
  tk::MenuItem HelpHelp{Help1, "&How To Use Help"};
  tk::MenuItem N9{Help1, "-"};
  tk::MenuItem HelpAbout{Help1, "&About..."};

  tk::OpenDialog OpenCwsDialog;
  tk::SaveDialog SaveAsDialog;

  // Form events.
  void FormCreate() override;
  void FormShow() override;
  void FormClose(tk::CloseAction& action) override;

  bool ReadIni();  // false: the program cannot start (it is ending)
  void AppReadInfo();

  // Deck routines.
  void InitCWSFile();
  void RunCWSFile();
  void UpdateUsedFileMenu() override;

  // Menu handlers.
  void FileNewClick();
  void FileOpenClick();
  void FileSaveAsClick();
  void PrintTestCard1Click();
  void PrintDeck1Click();
  void EditCopyQClick();
  void EditCopyAClick();
  void EditCopyBothClick();
  void FileExitQAClick();
  void FileExitClick();
  void UsedFileClick(int index);
  void EditFileClick();
  void OpenCurrentQAFileInCardwiseEditor1Click();
  void EditCurrentQAPair1Click();
  void InsertNewQAPair1Click();
  void ENextPairClick();
  void EPreviousPairClick();
  void ClickHintorCommentButton1Click();
  void RunQuickDemo1Click();
  void HelpContentsClick();
  void HelpHelpClick();
  void HelpAboutClick();

  // cw::CardwiseHost
  void* OwnerWindow() override;
  void SetMainWindowColour(int32_t colour) override;
  void SetDeckMenusEnabled(bool on) override;
  // Shows OpenCwsDialog or SaveAsDialog; a test derives from TFMain to answer them itself.
  bool ExecuteFileDialog(cw::DeckFileDialog& dialog) override;
  void CloseDeck() override { FileExitQAClick(); }
  void EditDeckInNotepad() override { EditFileClick(); }
  void ShowQuestion(bool later) override;
  void CloseStudyWindows() override;
  void ShowOptions() override { cw::DialogCommandNamed("Options1").open(*this); }
  void ShowModeDialog(cw::SelectionMode mode) override;
  void ShowStatistics() override { cw::DialogCommandNamed("FileStatistics").open(*this); }
  bool StudyWindowShown(cw::StudyWindow window) override;
  bool StudyTimerRunning(cw::StudyWindow window) override;
  void SetStudyTimer(cw::StudyWindow window, bool on) override;
  void ShowStudyWindowLater(cw::StudyWindow window) override;
  void ApplyStudyTextSettings() override;
  void EditCurrentPair() override { EditCurrentQAPair1Click(); }
  void InsertNewPair() override { InsertNewQAPair1Click(); }
  void ShowEditor() override;
  bool CloseEditor() override;
  void SetEditorKeysEnabled(bool on) override;

  tk::MenuItem* UsedFileItem(int index);
  // The menu item of a dialog's command (cw::DialogCommands()), by its name; nullptr for none.
  tk::MenuItem* DialogItem(const std::string& name);
  // The printer the print commands print on (nullptr: the system's default printer).
  void UsePrinter(cw::CardPrinter* printer) { printer_ = printer; }

 private:
  void openDeck(const std::string& path);
  cw::CardPrinter& printer() { return printer_ ? *printer_ : defaultPrinter_; }
  cw::DefaultPrinter defaultPrinter_;
  cw::CardPrinter* printer_ = nullptr;
  // The dialogs' commands, each made in its place in the menus above.
  std::vector<std::pair<const cw::DialogCommand*, std::unique_ptr<tk::MenuItem>>> dialogItems_;
};
