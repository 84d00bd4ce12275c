// The main window: start-up settings, the menu, the command line, recent decks and deck commands.
#include "main_form.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "about_form.h"
#include "mode_dialogs.h"
#include "answer.h"
#include "card_printing.h"
#include "dialog_parts.h"
#include "app/clipboard.h"
#include "app/deck_paths.h"
#include "deck/program_settings.h"
#include "app/recent_decks.h"
#include "deck/deck_files.h"
#include "help_topics/cardwise.h"
#include "deck/settings.h"
#include "deck/trainer_state.h"
#include "editor_form.h"
#include "engine/selection.h"
#include "platform/platform.h"
#include "program_windows.h"
#include "question.h"
#include "viewers.h"

TFMain::TFMain() {
  SetColor(tk::clAppWorkSpace);
  tk::Font f;
  f.name = "Arial";
  f.height = 13;
  f.bold = true;
  SetFont(f);
  SetIcon(tk::ResourceIcon("MAINICON"));

  // These deck items start disabled. SetDeckMenusEnabled switches the same five items, together
  // with the WithDeck dialog items, on and off as a group.
  FileSaveAs.SetEnabled(false);
  PrintTestCard1.SetEnabled(false);
  PrintDeck1.SetEnabled(false);
  FileExitQA.SetEnabled(false);
  // Recent-deck slots stay hidden until UpdateUsedFileMenu finds a caption for them. That method
  // only ever makes items visible.
  for (int i = 0; i < cw::RecentFileSlots; ++i) UsedFileItem(i)->SetVisible(false);
  Edit1.SetEnabled(false);
  // The editor's navigation items are hidden here, and SetEditorKeysEnabled changes only their
  // enabled state, so they stay out of sight.
  N8.SetVisible(false);
  ENextPair.SetVisible(false);
  ENextPair.SetEnabled(false);
  EPreviousPair.SetVisible(false);
  EPreviousPair.SetEnabled(false);
  ClickHintorCommentButton1.SetVisible(false);

  // Each handler captures this; the items are members of the form, so no handler outlives it.
  FileNew.OnClick = [this] { FileNewClick(); };
  FileOpen.OnClick = [this] { FileOpenClick(); };
  FileSaveAs.OnClick = [this] { FileSaveAsClick(); };
  PrintTestCard1.OnClick = [this] { PrintTestCard1Click(); };
  PrintDeck1.OnClick = [this] { PrintDeck1Click(); };
  EditCopyQ.OnClick = [this] { EditCopyQClick(); };
  EditCopyA.OnClick = [this] { EditCopyAClick(); };
  EditCopyBoth.OnClick = [this] { EditCopyBothClick(); };
  FileExitQA.OnClick = [this] { FileExitQAClick(); };
  FileExit.OnClick = [this] { FileExitClick(); };
  // Each slot captures its own index by value, so the third item calls UsedFileClick(2).
  for (int i = 0; i < cw::RecentFileSlots; ++i) UsedFileItem(i)->OnClick = [this, i] { UsedFileClick(i); };
  EditFile.OnClick = [this] { EditFileClick(); };
  OpenCurrentQAFileInCardwiseEditor1.OnClick = [this] { OpenCurrentQAFileInCardwiseEditor1Click(); };
  EditCurrentQAPair1.OnClick = [this] { EditCurrentQAPair1Click(); };
  InsertNewQAPair1.OnClick = [this] { InsertNewQAPair1Click(); };
  ENextPair.OnClick = [this] { ENextPairClick(); };
  EPreviousPair.OnClick = [this] { EPreviousPairClick(); };
  ClickHintorCommentButton1.OnClick = [this] { ClickHintorCommentButton1Click(); };
  RunQuickDemo1.OnClick = [this] { RunQuickDemo1Click(); };
  HelpContents.OnClick = [this] { HelpContentsClick(); };
  HelpHelp.OnClick = [this] { HelpHelpClick(); };
  HelpAbout.OnClick = [this] { HelpAboutClick(); };

  // The dialogs' commands, each menu's in the order of their places, so that each stands where its
  // row says.
  std::vector<const cw::DialogCommand*> commands;
  for (const cw::DialogCommand& command : cw::DialogCommands()) commands.push_back(&command);
  // The sort is by position alone, across all menus. Two rows with the same position keep their
  // order from DialogCommands(), so each item is inserted at an index that its earlier siblings
  // have already filled.
  std::stable_sort(commands.begin(), commands.end(),
                   [](const cw::DialogCommand* a, const cw::DialogCommand* b) { return a->position < b->position; });
  tk::MenuItem* const menus[] = {&MainMenu1, &File1, &Edit1, &Help1};  // in the order of cw::DialogMenu
  for (const cw::DialogCommand* command : commands) {
    auto item = std::make_unique<tk::MenuItem>(*menus[int(command->menu)], command->position, command->caption,
                                               command->shortcut);
    // WithDeck items start disabled like the fixed deck items above, and SetDeckMenusEnabled
    // enables them alongside those.
    if (command->enabling == cw::DialogEnabling::WithDeck) item->SetEnabled(false);
    // The item and its handler live in dialogItems_, paired with the command they open.
    item->OnClick = [this, command] { command->open(*this); };
    dialogItems_.emplace_back(command, std::move(item));
  }

  OpenCwsDialog.Filter = "CWS Files|*.cws";
  OpenCwsDialog.DefaultExt = "CWS";
  OpenCwsDialog.HideReadOnly = true;
  OpenCwsDialog.PathMustExist = true;
  OpenCwsDialog.FileMustExist = true;
  SaveAsDialog.Filter = "CWS Files|*.cws";
  // No default extension is added here; FileNewClick runs the chosen name through
  // WithDeckExtension and CheckNewDeckName itself.
  SaveAsDialog.DefaultExt = "";
  SaveAsDialog.HideReadOnly = true;
  // No overwrite prompt: FileNewClick refuses an existing name with its own message box and lets
  // the user pick again.
  SaveAsDialog.OverwritePrompt = false;
}

TFMain::~TFMain() = default;

// ---- Creation, showing, closing. ------------------------------------------------------------------

void TFMain::FormCreate() {
  // IniSection is set before anything else reads it; FormShow later uses it as the application
  // title.
  cw::Deck().IniSection = "CARDWISE";
  cw::Program().HelpFileName = "CRDWSE40.HLP";
  cw::Deck().SessionActive = 0;
  tk::Application::SetHintPause(1500);  // tips show after a second and a half
  // The settings are reset before ReadIni runs, so what it reads is applied on top of the built-in
  // values.
  cw::Settings() = cw::DeckSettings();  // the deck settings start from their built-in values
  cw::Program().LastOptionsPage = "Q&&A Modes";
  platform::SystemTime now = platform::LocalTime();
  cw::Deck().Today = cw::MakeToday(now.year, now.month, now.day);
  // False means Terminate has already been requested, and the Help caption is then left as it is.
  if (!ReadIni()) return;
  Help1.SetCaption("\b" + Help1.Caption());
}

bool TFMain::ReadIni() {
  cw::ProgramState& program = cw::Program();
  program.WindowsDir = platform::WindowsDirectory();
  // Without a Windows directory the program cannot locate its ini file, so it shows the message
  // and ends with exit code 1.
  if (program.WindowsDir.empty()) {
    platform::MsgBox(nullptr, "Could Not Find Windows Directory", "Error",
                     platform::MB_ICONEXCLAMATION_ | platform::MB_OK_);
    tk::Application::Terminate(1);
    return false;
  }
  // Every argument is scanned here, index 0 included, whereas FormShow's deck loop starts at index
  // 1.
  for (const std::string& arg : program.ProgramArgs)
    if (cw::IsPromotionSwitch(arg)) cw::Deck().PromotionsBlocked = 1;
  // The ini path is located before AppReadInfo runs, and that runs only once the Windows directory
  // is known.
  cw::Deck().ProgramIniPath = cw::LocateProgramIni(cw::ProgramFolder(), program.WindowsDir);
  AppReadInfo();
  return true;
}

void TFMain::AppReadInfo() { cw::AppReadInfo(); }

void TFMain::FormShow() {
  cw::DeckState& d = cw::Deck();
  const cw::ProgramState& program = cw::Program();
  // CmdLineStart is cleared here and set to 1 only just before a deck named on the command line is
  // opened.
  d.CmdLineStart = 0;
  SetCaption("Cardwise32 v4.0");
  tk::Application::SetTitle(d.IniSection);
  // The Demo menu is hidden when the sample deck is absent; RunQuickDemo1Click checks for the file
  // again anyway.
  if (!platform::FileExists(cw::SampleDeckPath())) RunQuickDemo1.SetVisible(false);
  // The place saved by the last FormClose goes through StoredPlaceOnScreen before it is applied.
  const cw::study::Box place =
      cw::StoredPlaceOnScreen(program.MainLeft, program.MainTop, program.MainWidth, program.MainHeight);
  SetLeft(place.left);
  SetTop(place.top);
  SetHeight(place.height);
  SetWidth(place.width);
  cw::ReadUsedFiles();
  UpdateUsedFileMenu();
  // A relative path names a file below the folder the program was started in: each is made whole
  // before the first open changes the current folder (a name without a folder part stays as it is:
  // the open takes it from the program folder).
  std::vector<std::string> decks;
  for (size_t i = 1; i < program.ProgramArgs.size(); ++i) {
    const std::string& arg = program.ProgramArgs[i];
    if (arg.empty() || cw::IsPromotionSwitch(arg)) continue;
    // Every deck path is cut to at most 255 characters, as openDeck and FileNewClick also do.
    const std::string path = arg.substr(0, 255);
    decks.push_back(cw::DeckFolderPart(path).empty() ? path : cw::DeckPathToOpen(path));
  }
  for (const std::string& path : decks) {
    // Listed by its whole path, as the open lists it.
    cw::AddUsedFile(cw::DeckPathToOpen(path));
    UpdateUsedFileMenu();
    // Each deck named on the command line closes the one before it. With three names, the third
    // stays open; if a close is refused, the remaining names are dropped.
    if (d.SessionActive == 1) FileExitQAClick();
    if (d.SessionActive == 1) break;  // the open deck could not be closed
    d.DeckFileName = path;
    d.CmdLineStart = 1;
    // InitCWSFile opens whatever DeckFileName holds, so the name must be set first.
    InitCWSFile();
  }
}

void TFMain::FormClose(tk::CloseAction& action) {
  cw::ProgramState& program = cw::Program();
  // A minimised or maximised window keeps its normal place, which is what the next start restores.
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  // If there is no handle or GetWindowPlacement fails, the current bounds are used instead.
  if (hwnd() && GetWindowPlacement(hwnd(), &wp) && (IsIconic(hwnd()) || IsZoomed(hwnd()))) {
    program.MainLeft = wp.rcNormalPosition.left;
    program.MainTop = wp.rcNormalPosition.top;
    // The size comes from the normal rectangle's edges: top 100 and bottom 600 give a height of
    // 500.
    program.MainHeight = wp.rcNormalPosition.bottom - wp.rcNormalPosition.top;
    program.MainWidth = wp.rcNormalPosition.right - wp.rcNormalPosition.left;
  } else {
    program.MainLeft = Left();
    program.MainTop = Top();
    program.MainHeight = Height();
    program.MainWidth = Width();
  }
  // The place is written before the deck is closed, so it is saved even when that close is
  // refused.
  cw::IniWriteInt("MainLeft", program.MainLeft);
  cw::IniWriteInt("MainTop", program.MainTop);
  cw::IniWriteInt("MainHeight", program.MainHeight);
  cw::IniWriteInt("MainWidth", program.MainWidth);
  if (cw::Deck().SessionActive) FileExitQAClick();
  if (cw::Deck().SessionActive) action = tk::CloseAction::None;  // the deck stays open with its edits
  else platform::CloseHelp();  // the program ends: the help viewer it opened closes too
}

// ---- Deck routines. --------------------------------------------------------------------------------

void TFMain::InitCWSFile() { cw::InitCWSFile(*this); }
void TFMain::RunCWSFile() { cw::RunCWSFile(*this); }
void TFMain::FileExitQAClick() { cw::CloseDeck(*this); }
void TFMain::FileSaveAsClick() { cw::SaveDeckAs(*this); }

void TFMain::openDeck(const std::string& path) {
  if (cw::Deck().SessionActive == 1) FileExitQAClick();
  // The same close-then-open rule as the command line: a deck whose close was refused stays open
  // and the new one is not opened.
  if (cw::Deck().SessionActive == 1) return;  // the open deck could not be closed
  cw::Deck().DeckFileName = path.substr(0, 255);
  InitCWSFile();
}

// Any index outside 0 to RecentFileSlots - 1 gives nullptr. Every caller in this file loops within
// that range or receives its index from those loops.
tk::MenuItem* TFMain::UsedFileItem(int index) {
  tk::MenuItem* items[] = {&UsedFile1, &UsedFile2, &UsedFile3, &UsedFile4, &UsedFile5};
  return index >= 0 && index < cw::RecentFileSlots ? items[index] : nullptr;
}

// A linear search by name; the first matching command wins.
tk::MenuItem* TFMain::DialogItem(const std::string& name) {
  for (auto& [command, item] : dialogItems_)
    if (name == command->name) return item.get();
  return nullptr;
}

void TFMain::UpdateUsedFileMenu() {
  for (int i = 0; i < cw::RecentFileSlots; ++i) {
    std::string caption = cw::UsedFileCaption(i);
    // An empty caption leaves the slot untouched.
    if (caption.empty()) continue;
    UsedFileItem(i)->SetCaption(caption);
    UsedFileItem(i)->SetVisible(true);
  }
}

void TFMain::UsedFileClick(int index) {
  // The entry's path is the list's own (the caption may show it cut).
  cw::ReadUsedFiles();
  std::string path = cw::Program().RecentFiles[size_t(index)];
  // If the list has no path for the slot, the caption is used instead: its first four characters
  // are dropped and at most 255 are kept.
  if (path.empty()) path = UsedFileItem(index)->Caption().substr(4, 255);
  // The close comes before AddUsedFile, so a refused close leaves the recent list unchanged.
  // openDeck then finds no session open and goes straight to opening.
  if (cw::Deck().SessionActive == 1) FileExitQAClick();
  if (cw::Deck().SessionActive == 1) return;  // the open deck could not be closed
  cw::AddUsedFile(path);
  UpdateUsedFileMenu();
  openDeck(path);
}

// ---- File commands. --------------------------------------------------------------------------------

void TFMain::FileOpenClick() {
  cw::DeckFileDialog dialog;
  if (!ExecuteFileDialog(dialog)) return;
  openDeck(dialog.FileName);
}

void TFMain::FileNewClick() {
  std::string name;
  // The dialog is shown again until the name passes CheckNewDeckName. OK on an error box reopens
  // the dialog, and Cancel ends the command.
  for (;;) {
    cw::DeckFileDialog dialog;
    dialog.kind = cw::DeckFileDialog::Kind::Save;
    dialog.Title = "Create New .CWS File";
    if (!ExecuteFileDialog(dialog)) return;
    name = cw::WithDeckExtension(dialog.FileName);
    cw::NewDeckCheck check = cw::CheckNewDeckName(name);
    if (check == cw::NewDeckCheck::Ok) break;
    int answer =
        check == cw::NewDeckCheck::Exists
            ? platform::MsgBox(hwnd(),
                               "Creating A New File With The Same Name And Path As An Existing File Is Not Allowed.",
                               "File Already Exists", platform::MB_ICONHAND_ | platform::MB_OKCANCEL_)
            : platform::MsgBox(hwnd(), "Creating A New File With A Non-.CWS Extension Is Not Allowed.",
                               "Invalid .CWS Extension", platform::MB_ICONHAND_ | platform::MB_OKCANCEL_);
    if (answer != platform::ID_OK) return;
  }
  // The open deck is closed only after a valid name is chosen, so cancelling the dialog never
  // touches it.
  if (cw::Deck().SessionActive == 1) FileExitQAClick();
  if (cw::Deck().SessionActive == 1) return;  // the open deck could not be closed
  // If the write fails, the error is shown and nothing is opened; the previous deck has already
  // been closed by then.
  if (!platform::WriteFileAtomic(name, cw::NewDeckTemplate())) {
    cw::ShowIoError(cw::DeckIoError(name, platform::LastError()));
    return;
  }
  cw::Deck().DeckFileName = name.substr(0, 255);
  cw::AddUsedFile(cw::Deck().DeckFileName);
  UpdateUsedFileMenu();
  InitCWSFile();
  // A new deck that opened goes straight into the editor at its first pair.
  if (cw::Deck().SessionActive == 1) cw::OpenEditor(*this, 1);
}

void TFMain::RunQuickDemo1Click() {
  std::string path = cw::SampleDeckPath();
  // The sample may have vanished since FormShow checked for it.
  if (!platform::FileExists(path)) return;
  openDeck(path);
}

// printer() gives the printer set through UsePrinter, or the default printer when none was set.
void TFMain::PrintTestCard1Click() { cw::PrintTestCard(printer(), *this); }
void TFMain::PrintDeck1Click() { cw::PrintDeck(printer(), *this); }
void TFMain::EditCopyQClick() { cw::CopyPairToClipboard(cw::CopyPart::Question); }
void TFMain::EditCopyAClick() { cw::CopyPairToClipboard(cw::CopyPart::Answer); }
void TFMain::EditCopyBothClick() { cw::CopyPairToClipboard(cw::CopyPart::Both); }
void TFMain::OpenCurrentQAFileInCardwiseEditor1Click() { cw::OpenEditor(*this, 1); }
void TFMain::EditCurrentQAPair1Click() { cw::OpenEditor(*this, cw::Deck().CurrentPair); }
// One past the last pair: with 12 pairs the editor opens at pair 13.
void TFMain::InsertNewQAPair1Click() { cw::OpenEditor(*this, cw::Deck().PairCount + 1); }

void TFMain::ENextPairClick() {
  // Nothing happens unless the editor exists and is on screen.
  if (cw::FEditor && cw::FEditor->Visible()) cw::FEditor->KeyMove(true);
}

void TFMain::EPreviousPairClick() {
  if (cw::FEditor && cw::FEditor->Visible()) cw::FEditor->KeyMove(false);
}

void TFMain::ClickHintorCommentButton1Click() {
  if (!cw::Deck().SessionActive) return;
  // Ctrl+H clicks the question's hint while the question shows, and otherwise the answer's
  // comment.
  if (cw::Deck().QuestionShowing) {
    if (cw::FQuestion) cw::FQuestion->SBHintClick();
  } else if (cw::FAnswer) {
    cw::FAnswer->SBCommentClick();
  }
}

void TFMain::EditFileClick() { cw::EditDeckInNotepad(*this); }

void TFMain::FileExitClick() { Close(); }

// ---- Help. -------------------------------------------------------------------------------------------

void TFMain::HelpContentsClick() { cw::OpenHelpContents(); }
// The help file's own topic on using help: the system's help on help is a file of its own, which
// a system need not have (the help engine then asks the user to find it).
void TFMain::HelpHelpClick() { cw::OpenHelpTopic(cw::help_topic::how_to_use_help); }

void TFMain::HelpAboutClick() {
  // The about box lives on the stack, so it is destroyed as soon as ShowModal returns.
  TFAbout about;
  about.ShowModal();
}

// ---- cw::CardwiseHost. -------------------------------------------------------------------------------

void* TFMain::OwnerWindow() { return hwnd(); }

// The int32 colour is taken bit for bit as unsigned: -1 becomes 0xFFFFFFFF.
void TFMain::SetMainWindowColour(int32_t colour) { SetColor(tk::Color(uint32_t(colour))); }

bool TFMain::ExecuteFileDialog(cw::DeckFileDialog& request) {
  // Open requests use OpenCwsDialog and every other kind uses SaveAsDialog.
  tk::OpenDialog& dialog = request.kind == cw::DeckFileDialog::Kind::Open ? OpenCwsDialog : SaveAsDialog;
  // The start folder is worked out again on every call from the dialog's previous InitialDir.
  dialog.InitialDir = cw::DialogStartFolder(dialog.InitialDir);
  if (!request.Title.empty()) dialog.Title = request.Title;
  if (!dialog.Execute(hwnd())) return false;
  // The request's FileName is written only when the user confirms.
  request.FileName = dialog.FileName;
  return true;
}

void TFMain::ShowModeDialog(cw::SelectionMode mode) { cw::ShowModeDialog(mode); }
void TFMain::ShowEditor() { cw::ShowEditorAgain(); }

void TFMain::SetDeckMenusEnabled(bool on) {
  // These are the same items the constructor disabled, plus every WithDeck dialog item.
  for (tk::MenuItem* item :
       {&FileSaveAs, &FileExitQA, &PrintTestCard1, &PrintDeck1, &Edit1})
    item->SetEnabled(on);
  for (auto& [command, item] : dialogItems_)
    if (command->enabling == cw::DialogEnabling::WithDeck) item->SetEnabled(on);
}

bool TFMain::CloseEditor() { return cw::CloseEditorForDeck(); }

void TFMain::SetEditorKeysEnabled(bool on) {
  ENextPair.SetEnabled(on);
  EPreviousPair.SetEnabled(on);
}

void TFMain::CloseStudyWindows() {
  // FullSlide is closed too. Each window is skipped when it is null or already destroyed.
  for (tk::Form* f : std::initializer_list<tk::Form*>{cw::FQuestion, cw::FAnswer, cw::FullSlide})
    if (f && !f->Destroyed()) f->Close();
}

namespace {
cw::TStudyFrame* studyWindow(cw::StudyWindow window) {
  // Any value other than Question maps to the answer window.
  if (window == cw::StudyWindow::Question) return cw::FQuestion;
  return cw::FAnswer;
}
}  // namespace

bool TFMain::StudyWindowShown(cw::StudyWindow window) {
  cw::TStudyFrame* f = studyWindow(window);
  // The Destroyed check comes before Visible is asked.
  return f && !f->Destroyed() && f->Visible();
}

bool TFMain::StudyTimerRunning(cw::StudyWindow window) {
  cw::TStudyFrame* f = studyWindow(window);
  return f && f->Timer1.Enabled();
}

void TFMain::SetStudyTimer(cw::StudyWindow window, bool on) {
  if (cw::TStudyFrame* f = studyWindow(window)) f->Timer1.SetEnabled(on);
}

void TFMain::ShowStudyWindowLater(cw::StudyWindow window) {
  if (cw::TStudyFrame* f = studyWindow(window)) f->FakeShow();
}

void TFMain::ApplyStudyTextSettings() {
  for (cw::StudyWindow w : {cw::StudyWindow::Question, cw::StudyWindow::Answer})
    if (cw::TStudyFrame* f = studyWindow(w)) {
      f->TextSettings();
      // ModeCaption is updated only while a session is active.
      if (cw::Deck().SessionActive == 1) f->ModeCaption();  // a mode just chosen, at once
    }
}

void TFMain::ShowQuestion(bool later) {
  if (!cw::FQuestion) return;
  // later selects FakeShow instead of Show.
  if (later) cw::FQuestion->FakeShow();
  else cw::FQuestion->Show();
}
