// The main window's deck routines: open, run, close, Save As and the Notepad commands.
#include "app/deck_session.h"

#include "app/deck_paths.h"
#include "deck/program_settings.h"
#include "app/recent_decks.h"
#include "deck/deck_files.h"
#include "deck/profile_io.h"
#include "deck/settings.h"
#include "deck/tostring.h"
#include "deck/trainer_state.h"
#include "engine/selection.h"
#include "platform/platform.h"

namespace cw {

namespace {

using namespace platform;

constexpr int kShowNormal = 1;  // SW_SHOWNORMAL

void appBox(CardwiseHost& host, TOstring& text, const char* title, unsigned style) {
  MsgBox(host.OwnerWindow(), text.Str(), title, style | MB_OK_);
}

void notepadRefused(const std::string& file) {
  TOstring b;
  b.AddString(file);
  b.AddPChar(" Cannot Be Opened In NotePad: Its Path Is Too Long For The NotePad Command Line.");
  MsgBox(nullptr, b.Str(), "Path Too Long", MB_ICONEXCLAMATION_ | MB_OK_);
}

// Runs the system's Notepad on file and waits; a command line that would be cut is refused.
void notepadOn(const std::string& file) {
  std::string commandLine;
  if (!NotepadCommandLine(file, commandLine)) {
    notepadRefused(file);
    return;
  }
  RunAndWait(NotepadProgram(), commandLine, kShowNormal);
}

}  // namespace

void InitCWSFile(CardwiseHost& host) {
  DeckState& d = Deck();
  d.PrintingDeck = 0;
  d.RunFromEditor = 0;
  d.RepeatQuestion = 0;
  d.SessionCorrect = 0;
  d.SessionIncorrect = 0;

  // A name without a folder part is taken from the program folder (DeckDir stays empty); a relative
  // path with a folder part names a file below the current folder: it is made whole before the
  // current folder changes.
  d.DeckDir = DeckFolderPart(d.DeckFileName);
  d.DeckFileName = DeckPathToOpen(d.DeckFileName);
  const std::string folder = d.DeckDir.empty() ? ProgramFolder() : DeckFolderPart(d.DeckFileName);
  if (!d.DeckDir.empty()) d.DeckDir = folder;

  if (!FileExists(d.DeckFileName)) {
    TOstring b;
    b.AddString(d.DeckFileName);
    b.AddPChar(" No Longer Exists.  It Was Probably Chosen From The \"Previous Files\" List But Has ");
    b.AddPChar("Been Deleted Since Its Entry Onto The List.");
    appBox(host, b, "No .CWS File", MB_ICONHAND_);
    return;
  }
  ChangeDirectory(FolderToEnter(folder));
  SetCompanionNames();
  if (!IsDeckExtension(d.DeckFileName)) {
    TOstring b;
    b.AddString(d.DeckFileName);
    b.AddPChar(" Does Not Have A .CWS Extension.  All Q&A Files Must Use The .CWS File Extension.");
    appBox(host, b, "Q&A File Extension Error", MB_ICONHAND_);
    return;
  }

  // A deck that does not open leaves the settings as they were before it: its values reach no
  // other deck.
  const DeckSettings before = Settings();
  // The data file as it was before the open: an open that fails leaves it so (takes away one it
  // created), so that nothing the deck did not hold itself stays in it.
  bool hadDataFile = false, dataFileRead = false;
  std::string dataFileBefore;
  auto putDataFileBack = [&] {
    if (d.ReadOnlyDeck) return;
    if (!hadDataFile) RemoveFile(d.DataFileName);
    else if (dataFileRead) ReplaceFile(d.DataFileName, dataFileBefore);
  };
  {
    WaitCursor wait;
    d.LoadStatus = 1;
    d.NotepadReload = 0;
    d.RestartNumerical = 0;
    d.RestartOnePass = 0;
    d.ReadOnlyDeck = 0;
    uint32_t attributes = FileAttributes(d.DeckFileName);
    if (attributes != ATTR_INVALID && (attributes & ATTR_READONLY)) {
      TOstring b;
      b.AddString(d.DeckFileName);
      b.AddPChar(" Is A Read-Only File.  The File Will Operate Properly, But No ");
      b.AddPChar("Permanent Changes Can Be Made To The Option Settings, Priority List, Etc.");
      appBox(host, b, "Q&A Read-Only Warning", MB_ICONASTERISK_);
      d.ReadOnlyDeck = 1;
    }
    if (!FolderWritable(folder)) {
      d.ReadOnlyDeck = 1;
      TOstring b;
      b.AddString(d.DeckFileName);
      b.AddPChar(" Is Located On A Write-Protected Or Read-Only Disk (Perhaps a CDROM).");
      b.AddPChar("  The File Will Operate Properly, But No ");
      b.AddPChar("Permanent Changes Can Be Made To The Option Settings, Priority List, Etc.");
      appBox(host, b, "Q&A Write-Protected Disk Warning", MB_ICONASTERISK_);
    }
    AddUsedFile(d.DeckFileName);
    host.UpdateUsedFileMenu();
    hadDataFile = FileExists(d.DataFileName);
    dataFileRead = hadDataFile && ReadWholeFile(d.DataFileName, dataFileBefore);
    try {
      LoadDeck();
    } catch (const DeckIoError& e) {
      ShowIoError(e);
      FreeDeck();
      Settings() = before;
      putDataFileBack();
      return;
    }
    host.SetMainWindowColour(d.MainWindowColor);
  }

  switch (d.LoadStatus) {
    case 1:
      host.SetDeckMenusEnabled(true);
      d.ShuffleInit = 1;
      d.SessionActive = 1;
      RunCWSFile(host);
      break;
    case 0: {
      TOstring b;
      b.AddString(d.DeckFileName);
      b.AddPChar(" Has Invalid Or Corrupted Entries In The Data Stored In Its Associated .CWD File.");
      b.AddPChar("  This File Cannot Be Used In Its Current State.  NotePad Will Now Be Opened With ");
      b.AddString(d.DataFileName);
      b.AddPChar(" Loaded To Allow You To Correct The Indicated Error.  After Correcting The");
      b.AddPChar(" Error, Reopen The File To Continue.");
      appBox(host, b, "Q&A SetUp Data Error", MB_ICONHAND_);
      EditDataFileInNotepad(host);
      FreeDeck();
      Settings() = before;
      host.SetMainWindowColour(before.MWCurBkGndColor);
      break;
    }
    default: {
      TOstring b;
      b.AddString(d.DeckFileName);
      b.AddPChar(" Does Not Appear To Contain Any Questions.  ");
      b.AddPChar("Please Check That The Data Format Is Correct.  ");
      b.AddPChar("See The Help Topic \"Creating And Editing Q&A Files\" For Additional Information.");
      appBox(host, b, "Data Error", MB_ICONEXCLAMATION_);
      FreeDeck();
      Settings() = before;
      putDataFileBack();
      break;
    }
  }
}

void RunCWSFile(CardwiseHost& host) {
  DeckState& d = Deck();
  d.RunStarting = 1;
  d.RunFromEditor = 0;
  SelectNextPair(host);
  d.RunStarting = 0;
  if (!d.SessionActive) {  // the run ended at once (no enabled pairs)
    d.CmdLineStart = 0;
    return;
  }
  if (d.CmdLineStart == 1) {
    host.ShowQuestion(true);
    d.CmdLineStart = 0;
  } else {
    host.ShowQuestion(false);
  }
}

namespace {
// The deck's files could not be written while it holds pairs saved in the editor: Yes tries again,
// No closes the deck without them, Cancel keeps the deck open with them.
int AskAfterFailedWrite() {
  TOstring b;
  b.AddPChar("The Pairs Edited Or Added In The Editor Could Not Be Written To ");
  b.AddString(Deck().DeckFileName);
  b.AddPChar(".  Yes: Try Again.  No: Close The File Without These Edits.  ");
  b.AddPChar("Cancel: Keep The File Open With Its Edits.");
  return MsgBox(nullptr, b.Str(), "Edits Not Saved", MB_YESNOCANCEL_ | MB_ICONEXCLAMATION_);
}
}  // namespace

bool CloseDeck(CardwiseHost& host) {
  // The editor's own close step comes first: a cancelled or refused save keeps the deck open.
  if (Deck().EditStoreActive == 1 && !host.CloseEditor()) return false;
  Deck().SessionActive = 0;
  host.CloseStudyWindows();
  while (DeckAllocated()) {
    try {
      CloseDeckFiles();
      break;
    } catch (const DeckIoError& e) {
      ShowIoError(e);
      if (!DeckEdited()) break;
      const int answer = AskAfterFailedWrite();
      if (answer == ID_YES) continue;
      if (answer == ID_NO) break;
      // The deck stays open with its edits; its run goes on.
      Deck().SessionActive = 1;
      host.ShowQuestion(true);
      return false;
    }
  }
  FreeDeck();
  host.SetDeckMenusEnabled(false);
  return true;
}

std::string DialogStartFolder(const std::string& current) {
  if (Settings().UseLastOpenDIR == 1) {
    std::string dir = DeckFolderPart(Program().RecentFiles[0]);
    return dir.empty() ? dir : FolderToEnter(dir);
  }
  if (Settings().UseStartDIR == 1) return FolderToEnter(DeckFolderPart(Settings().StartDIR));
  return current;
}

void SaveDeckAs(CardwiseHost& host) {
  DeckState& d = Deck();
  std::string name;
  for (;;) {
    DeckFileDialog dialog;
    dialog.kind = DeckFileDialog::Kind::Save;
    dialog.Title = "Save Current File To New .CWS File";
    if (!host.ExecuteFileDialog(dialog)) return;
    name = WithDeckExtension(dialog.FileName);
    if (!FileExists(name)) break;
    if (SameDeckFile(name, d.DeckFileName)) {
      if (!CloseDeck(host)) return;
      InitCWSFile(host);
      return;
    }
    TOstring b;
    b.AddPChar("The .CWS File ");
    b.AddString(name);
    b.AddPChar(" Already Exists.  Replace The Contents Of");
    b.AddPChar(" This File (And Update Its Companion .CWD File) With");
    b.AddPChar(" The Current File - ");
    b.AddString(d.DeckFileName);
    b.AddPChar("??");
    int answer = MsgBox(nullptr, b.Str(), "Replace Existing File?", MB_TASKMODAL_ | MB_ICONQUESTION_ | MB_YESNOCANCEL_);
    if (answer == ID_YES) break;
    if (answer != ID_NO) return;
  }
  std::string dataCopy = DataCopyName(name);
  std::string deckSource = d.DeckFileName, dataSource = d.DataFileName;
  if (!CloseDeck(host)) return;  // the deck stays open: nothing is copied, the list is unchanged
  AddUsedFile(name);
  host.UpdateUsedFileMenu();
  bool deckCopied = CopyFileTo(deckSource, name, false);
  bool dataCopied = !FileExists(dataSource) || CopyFileTo(dataSource, dataCopy, false);
  if (!deckCopied || !dataCopied) {
    // The copy did not take: say so and open the original deck again rather than whatever the
    // target held before.
    TOstring b;
    b.AddPChar("The Current File Could Not Be Copied To ");
    b.AddString(deckCopied ? dataCopy : name);
    b.AddPChar(".  The Current File - ");
    b.AddString(deckSource);
    b.AddPChar(" - Will Be Reopened.");
    MsgBox(host.OwnerWindow(), b.Str(), "Save As Error", MB_ICONHAND_ | MB_OK_);
    d.DeckFileName = deckSource;
    InitCWSFile(host);
    return;
  }
  d.DeckFileName = name;
  InitCWSFile(host);
}

int32_t RunAndWait(const std::string& application, const std::string& commandLine, int showMode) {
  unsigned long code = 0;
  if (!platform::RunAndWait(application, commandLine, showMode, &code)) return -1;
  return int32_t(code);
}

void EditDeckInNotepad(CardwiseHost& host) {
  DeckState& d = Deck();
  if (d.NotepadBusy == 1) {
    MsgBox(nullptr, "The Current .CWS File Is Already Open In NotePad", "Already Open", MB_ICONEXCLAMATION_ | MB_OK_);
    return;
  }
  TOstring b;
  b.AddPChar("Changes Made With NotePad Will Not Take Effect Until The .CWS File Is Closed And Reopened. ");
  b.AddPChar("Any Changes Made With NotePad Will Be Overwritten If The Cardwise Editor Has Been Used ");
  b.AddPChar("AT ANY TIME While The Current .CWS File Has Been Open.  We Recommended Using The Cardwise ");
  b.AddPChar("Editor For More Robust And Error-Checked Performance, Reserving NotePad For Inspection Rather ");
  b.AddPChar("Than Editing. ");
  MsgBox(nullptr, b.Str(), "Editor Warning", MB_ICONEXCLAMATION_ | MB_OK_);
  if (d.LoadStatus == 1) WriteSetUp();
  notepadOn(d.DeckFileName);
  d.NotepadBusy = 1;
  d.NotepadReload = 1;
  ReadSetUp();
  host.SetMainWindowColour(d.MainWindowColor);
  d.NotepadReload = 0;
  d.NotepadBusy = 0;
}

void EditDataFileInNotepad(CardwiseHost& host) {
  DeckState& d = Deck();
  if (d.NotepadBusy == 1) {
    MsgBox(nullptr, "The Current .CWD File Is Already Open In NotePad", "Already Open", MB_ICONEXCLAMATION_ | MB_OK_);
    return;
  }
  d.NotepadBusy = 1;
  notepadOn(d.DataFileName);
  d.NotepadReload = 1;
  ReadSetUp();
  host.SetMainWindowColour(d.MainWindowColor);
  d.NotepadReload = 0;
  d.NotepadBusy = 0;
}

}  // namespace cw
