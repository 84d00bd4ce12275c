// The main window: start-up settings, the menu, the command line, recent decks and deck commands.
#include "app/main_form.h"

#include <cstdlib>
#include <initializer_list>

#include "about_form.h"
#include "app/deck_paths.h"
#include "app/program_settings.h"
#include "app/program_windows.h"
#include "app/recent_decks.h"
#include "deck/deck_files.h"
#include "deck/deck_state.h"
#include "deck/selection.h"
#include "deck/settings.h"
#include "platform/platform.h"
#include "study/answer.h"
#include "study/question.h"
#include "study/viewers.h"

// Set by the constructor and cleared by the destructor only while it still points to that window,
// so mainWindowColor can tell whether a main window exists.
TFMain* FMain = nullptr;
// When set, executeDialog calls this instead of showing the dialog, and its result is taken as
// whether a file was chosen, with the name read from the dialog's FileName as usual.
std::function<bool(tk::OpenDialog& dialog)> TFMain::DialogHook;

namespace cw {
// Element 0 is skipped by FormShow when it opens decks, but ReadIni scans every element, element 0
// included, for the promotion switch.
std::vector<std::string> ProgramArgs;
}

namespace {
// Installed as MainWindowColorHook in FormCreate; with no main window it does nothing, and the
// signed colour is reinterpreted bit for bit as unsigned.
void mainWindowColor(int32_t color) {
  if (FMain) FMain->SetColor(tk::Color(uint32_t(color)));
}
}  // namespace

// Every deck-dependent menu item starts disabled until SetDeckMenusEnabled(true) runs after a deck
// loads; the recent-deck items stay hidden until UpdateUsedFileMenu gives them a caption.
TFMain::TFMain() {
  FMain = this;
  SetColor(tk::clAppWorkSpace);
  tk::Font f;
  f.name = "Arial";
  f.height = 13;
  f.bold = true;
  SetFont(f);
  SetIcon(tk::ResourceIcon("MAINICON"));

  FileSaveAs.SetEnabled(false);
  FileStatistics.SetEnabled(false);
  PrintTestCard1.SetEnabled(false);
  PrintDeck1.SetEnabled(false);
  FileExitQA.SetEnabled(false);
  for (int i = 0; i < cw::RecentFileSlots; ++i) UsedFileItem(i)->SetVisible(false);
  Edit1.SetEnabled(false);
  N8.SetVisible(false);
  ENextPair.SetVisible(false);
  ENextPair.SetEnabled(false);
  EPreviousPair.SetVisible(false);
  EPreviousPair.SetEnabled(false);
  ClickHintorCommentButton1.SetVisible(false);
  Options1.SetEnabled(false);

  FileNew.OnClick = [this] { FileNewClick(); };
  FileOpen.OnClick = [this] { FileOpenClick(); };
  FileSaveAs.OnClick = [this] { FileSaveAsClick(); };
  FileStatistics.OnClick = [this] { FileStatisticsClick(); };
  PrintTestCard1.OnClick = [this] { PrintTestCard1Click(); };
  PrintDeck1.OnClick = [this] { PrintDeck1Click(); };
  FileExitQA.OnClick = [this] { FileExitQAClick(); };
  FileExit.OnClick = [this] { FileExitClick(); };
  // i is captured by value so each menu item opens its own slot rather than the loop's last value.
  for (int i = 0; i < cw::RecentFileSlots; ++i) UsedFileItem(i)->OnClick = [this, i] { UsedFileClick(i); };
  EditFile.OnClick = [this] { EditFileClick(); };
  OpenCurrentQAFileInCardwiseEditor1.OnClick = [this] { OpenCurrentQAFileInCardwiseEditor1Click(); };
  EditCurrentQAPair1.OnClick = [this] { EditCurrentQAPair1Click(); };
  InsertNewQAPair1.OnClick = [this] { InsertNewQAPair1Click(); };
  ENextPair.OnClick = [this] { ENextPairClick(); };
  EPreviousPair.OnClick = [this] { EPreviousPairClick(); };
  ClickHintorCommentButton1.OnClick = [this] { ClickHintorCommentButton1Click(); };
  Options1.OnClick = [this] { Options1Click(); };
  RunQuickDemo1.OnClick = [this] { RunQuickDemo1Click(); };
  HelpContents.OnClick = [this] { HelpContentsClick(); };
  HelpHelp.OnClick = [this] { HelpHelpClick(); };
  HelpAbout.OnClick = [this] { HelpAboutClick(); };

  // The open dialog only accepts an existing file; the Save As dialog does not ask about
  // overwriting because FileNewClick and SaveDeckAs check an existing name themselves, and
  // WithDeckExtension supplies the extension after the dialog returns.
  OpenCwsDialog.Filter = "CWS Files|*.cws";
  OpenCwsDialog.DefaultExt = "CWS";
  OpenCwsDialog.HideReadOnly = true;
  OpenCwsDialog.PathMustExist = true;
  OpenCwsDialog.FileMustExist = true;
  SaveAsDialog.Filter = "CWS Files|*.cws";
  SaveAsDialog.DefaultExt = "";
  SaveAsDialog.HideReadOnly = true;
  SaveAsDialog.OverwritePrompt = false;
}

// Every hook FormCreate installs is removed here, so no study window or deck routine can call into
// a destroyed main window.
TFMain::~TFMain() {
  cw::SetDeckCloser(nullptr);
  cw::Host() = cw::StudyHost{};
  cw::MainWindowColorHook = nullptr;
  if (FMain == this) FMain = nullptr;
}

// ---- Creation, showing, closing. ------------------------------------------------------------------

void TFMain::FormCreate() {
  cw::IniSection = "CARDWISE";
  cw::HelpFileName = "CRDWSE40.HLP";
  cw::SessionActive = 0;
  cw::ResetSettingsToInitial();  // the deck settings start from their built-in values
  cw::LastOptionsPage = "Q&&A Modes";
  platform::SystemTime now = platform::LocalTime();
  // Today is held as one yyyymmdd number built by MakeToday.
  cw::Today = cw::MakeToday(now.year, now.month, now.day);
  cw::SetDeckCloser([this] { FileExitQAClick(); });
  // The study windows reach the main window's commands through their host. The options, pair
  // editor and new-pair windows are not part of the program yet: their entries stay empty.
  cw::Host() = cw::StudyHost{};
  cw::Host().CloseDeck = [this] { FileExitQAClick(); };
  cw::Host().EditDeckInNotepad = [this] { EditFileClick(); };
  cw::MainWindowColorHook = mainWindowColor;
  // If ReadIni fails the application is already terminating, so the rest of the set-up is skipped.
  if (!ReadIni()) return;
  Help1.SetCaption("\b" + Help1.Caption());
}

// ProgramIniPath must be found before AppReadInfo, because every IniRead and IniWrite call uses
// it; a missing Windows folder ends the program with exit code 1.
bool TFMain::ReadIni() {
  cw::WindowsDir = platform::WindowsDirectory();
  if (cw::WindowsDir.empty()) {
    platform::MsgBox(nullptr, "Could Not Find Windows Directory", "Error", platform::MB_ICONEXCLAMATION_ | platform::MB_OK_);
    tk::Application::Terminate(1);
    return false;
  }
  for (const std::string& arg : cw::ProgramArgs)
    if (cw::IsPromotionSwitch(arg)) cw::PromotionsBlocked = 1;
  cw::ProgramIniPath = cw::LocateProgramIni(cw::ProgramFolder(), cw::WindowsDir);
  AppReadInfo();
  return true;
}

void TFMain::AppReadInfo() { cw::AppReadInfo(); }

// Each non-empty command-line argument that is not the promotion switch is opened in turn; a later
// one first closes the deck an earlier one left open, so the last deck that opens is the one that
// stays.
void TFMain::FormShow() {
  cw::CmdLineStart = 0;
  SetCaption("Cardwise32 v4.0");
  tk::Application::SetTitle(cw::IniSection);
  // RunQuickDemo1Click checks the file again, since it can vanish after start-up.
  if (!platform::FileExists(cw::SampleDeckPath())) RunQuickDemo1.SetVisible(false);
  const cw::study::Box place = cw::StoredPlaceOnScreen(cw::MainLeft, cw::MainTop, cw::MainWidth, cw::MainHeight);
  SetLeft(place.left);
  SetTop(place.top);
  SetHeight(place.height);
  SetWidth(place.width);
  // The recent list is loaded before the menu is filled from it.
  cw::ReadUsedFiles();
  UpdateUsedFileMenu();
  for (size_t i = 1; i < cw::ProgramArgs.size(); ++i) {
    const std::string& arg = cw::ProgramArgs[i];
    if (arg.empty() || cw::IsPromotionSwitch(arg)) continue;
    // Paths are cut to 255 characters, as in openDeck and FileNewClick.
    std::string path = arg.substr(0, 255);
    cw::AddUsedFile(path);
    UpdateUsedFileMenu();
    if (cw::SessionActive == 1) FileExitQAClick();
    cw::DeckFileName = path;
    // CmdLineStart set to 1 makes RunCWSFile show the first question through ShowQuestion(true).
    cw::CmdLineStart = 1;
    InitCWSFile();
  }
}

// The placement is saved before any open deck is closed; for example a maximised window whose
// normal rectangle has top 10 and bottom 250 stores a height of 240, not its maximised height.
void TFMain::FormClose(tk::CloseAction& action) {
  // A minimised or maximised window keeps its normal place, which is what the next start restores.
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  if (hwnd() && GetWindowPlacement(hwnd(), &wp) && (IsIconic(hwnd()) || IsZoomed(hwnd()))) {
    cw::MainLeft = wp.rcNormalPosition.left;
    cw::MainTop = wp.rcNormalPosition.top;
    cw::MainHeight = wp.rcNormalPosition.bottom - wp.rcNormalPosition.top;
    cw::MainWidth = wp.rcNormalPosition.right - wp.rcNormalPosition.left;
  } else {
    cw::MainLeft = Left();
    cw::MainTop = Top();
    cw::MainHeight = Height();
    cw::MainWidth = Width();
  }
  cw::IniWriteInt("MainLeft", cw::MainLeft);
  cw::IniWriteInt("MainTop", cw::MainTop);
  cw::IniWriteInt("MainHeight", cw::MainHeight);
  cw::IniWriteInt("MainWidth", cw::MainWidth);
  if (cw::SessionActive) FileExitQAClick();
}

// ---- Deck routines. --------------------------------------------------------------------------------

void TFMain::InitCWSFile() { cw::InitCWSFile(*this); }
// These thin wrappers pass the main window as the host that the deck routines call back into.
void TFMain::RunCWSFile() { cw::RunCWSFile(*this); }
void TFMain::FileExitQAClick() { cw::CloseDeck(*this); }
void TFMain::FileSaveAsClick() { cw::SaveDeckAs(*this); }

// Any open deck is closed first; InitCWSFile then opens whatever DeckFileName holds.
void TFMain::openDeck(const std::string& path) {
  if (cw::SessionActive == 1) FileExitQAClick();
  cw::DeckFileName = path.substr(0, 255);
  InitCWSFile();
}

// The array has five entries, so RecentFileSlots must not exceed five; an index outside the range
// gives nullptr.
tk::MenuItem* TFMain::UsedFileItem(int index) {
  tk::MenuItem* items[] = {&UsedFile1, &UsedFile2, &UsedFile3, &UsedFile4, &UsedFile5};
  return index >= 0 && index < cw::RecentFileSlots ? items[index] : nullptr;
}

// An empty caption leaves its item as it was; items are never hidden here, only shown.
void TFMain::UpdateUsedFileMenu() {
  for (int i = 0; i < cw::RecentFileSlots; ++i) {
    std::string caption = cw::UsedFileCaption(i);
    if (caption.empty()) continue;
    UsedFileItem(i)->SetCaption(caption);
    UsedFileItem(i)->SetVisible(true);
  }
}

void TFMain::UsedFileClick(int index) {
  // The entry's path is the list's own (the caption may show it cut).
  cw::ReadUsedFiles();
  std::string path = cw::RecentFiles[size_t(index)];
  // If the stored entry is empty, the path is taken from the caption after its first four
  // characters, at most 255 of them.
  if (path.empty()) path = UsedFileItem(index)->Caption().substr(4, 255);
  cw::AddUsedFile(path);
  UpdateUsedFileMenu();
  openDeck(path);
}

// ---- File commands. --------------------------------------------------------------------------------

bool TFMain::executeDialog(tk::OpenDialog& dialog) {
  if (DialogHook) return DialogHook(dialog);
  return dialog.Execute(hwnd());
}

void TFMain::FileOpenClick() {
  // If neither folder setting is on, DialogStartFolder keeps the previous InitialDir.
  OpenCwsDialog.InitialDir = cw::DialogStartFolder(OpenCwsDialog.InitialDir);
  if (!executeDialog(OpenCwsDialog)) return;
  openDeck(OpenCwsDialog.FileName);
}

// The dialog repeats until the name is accepted or the user cancels; OK on an error box shows the
// dialog again, and Cancel ends the command.
void TFMain::FileNewClick() {
  SaveAsDialog.InitialDir = cw::DialogStartFolder(SaveAsDialog.InitialDir);
  std::string name;
  for (;;) {
    SaveAsDialog.Title = "Create New .CWS File";
    if (!executeDialog(SaveAsDialog)) return;
    name = cw::WithDeckExtension(SaveAsDialog.FileName);
    cw::NewDeckCheck check = cw::CheckNewDeckName(name);
    if (check == cw::NewDeckCheck::Ok) break;
    int answer = check == cw::NewDeckCheck::Exists
                     ? platform::MsgBox(hwnd(), "Creating A New File With The Same Name And Path As An Existing File Is Not Allowed.",
                                        "File Already Exists", platform::MB_ICONHAND_ | platform::MB_OKCANCEL_)
                     : platform::MsgBox(hwnd(), "Creating A New File With A Non-.CWS Extension Is Not Allowed.",
                                        "Invalid .CWS Extension", platform::MB_ICONHAND_ | platform::MB_OKCANCEL_);
    if (answer != platform::ID_OK) return;
  }
  // The current deck is closed only after a name is accepted, so cancelling the dialog leaves it
  // open.
  if (cw::SessionActive == 1) FileExitQAClick();
  cw::DeckName.clear();
  // If the write fails, the previous deck is already closed, so no deck is open afterwards.
  if (!platform::WriteFileAtomic(name, cw::NewDeckTemplate())) {
    cw::ShowIoError(cw::DeckIoError(name, platform::LastError()));
    return;
  }
  cw::DeckFileName = name.substr(0, 255);
  cw::AddUsedFile(cw::DeckFileName);
  UpdateUsedFileMenu();
  InitCWSFile();
  // The pair editor opens on pair 1 of the new deck once it is part of the program.
}

void TFMain::RunQuickDemo1Click() {
  std::string path = cw::SampleDeckPath();
  if (!platform::FileExists(path)) return;
  openDeck(path);
}

// Nothing happens when the statistics window does not exist.
void TFMain::FileStatisticsClick() {
  if (cw::FStats) cw::FStats->ShowModal();
}

void TFMain::Options1Click() {}
void TFMain::PrintTestCard1Click() {}
void TFMain::PrintDeck1Click() {}
void TFMain::OpenCurrentQAFileInCardwiseEditor1Click() {}
void TFMain::EditCurrentQAPair1Click() {}
void TFMain::InsertNewQAPair1Click() {}
void TFMain::ENextPairClick() {}
void TFMain::EPreviousPairClick() {}

// The Hint button of the question window or the Comment button of the answer window is pressed,
// depending on which one is showing.
void TFMain::ClickHintorCommentButton1Click() {
  if (!cw::SessionActive) return;
  if (cw::QuestionShowing) {
    if (cw::FQuestion) cw::FQuestion->SBHintClick();
  } else if (cw::FAnswer) {
    cw::FAnswer->SBCommentClick();
  }
}

void TFMain::EditFileClick() { cw::EditDeckInNotepad(); }

void TFMain::FileExitClick() { Close(); }

// ---- Help. -------------------------------------------------------------------------------------------

void TFMain::HelpContentsClick() { WinHelpA(GetActiveWindow(), cw::HelpFileName.c_str(), HELP_CONTENTS, 0); }
void TFMain::HelpHelpClick() { WinHelpA(GetActiveWindow(), cw::HelpFileName.c_str(), HELP_HELPONHELP, 0); }

void TFMain::HelpAboutClick() {
  TFAbout about;
  about.ShowModal();
}

// ---- cw::MainView. ------------------------------------------------------------------------------------

void* TFMain::OwnerWindow() { return hwnd(); }

// Called with true once a deck has loaded and with false when CloseDeck frees it.
void TFMain::SetDeckMenusEnabled(bool on) {
  for (tk::MenuItem* item : {&FileSaveAs, &FileStatistics, &FileExitQA, &PrintTestCard1, &PrintDeck1, &Edit1, &Options1})
    item->SetEnabled(on);
}

void TFMain::CloseEditor() {}

// The initializer_list gives the three pointers one common type; windows that are null or already
// destroyed are skipped.
void TFMain::CloseStudyWindows() {
  for (tk::Form* f : std::initializer_list<tk::Form*>{cw::FQuestion, cw::FAnswer, cw::FullSlide})
    if (f && !f->Destroyed()) f->Close();
}

// With later set, FakeShow is called instead of Show; this path is used for a command-line start
// and when a run resumes after a failed close.
void TFMain::ShowQuestion(bool later) {
  if (!cw::FQuestion) return;
  if (later) cw::FQuestion->FakeShow();
  else cw::FQuestion->Show();
}

// The chosen name is returned as typed, with no extension added; on cancel the function returns
// false and name is left unchanged.
bool TFMain::ChooseSaveAsName(std::string& name) {
  SaveAsDialog.InitialDir = cw::DialogStartFolder(SaveAsDialog.InitialDir);
  SaveAsDialog.Title = "Save Current File To New .CWS File";
  if (!executeDialog(SaveAsDialog)) return false;
  name = SaveAsDialog.FileName;
  return true;
}
