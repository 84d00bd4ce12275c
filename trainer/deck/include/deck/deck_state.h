// The one open deck: its per-pair storage, the selection lists, the pair editor's edit storage, the
// flags of the study run and the deck's file names, in one DeckState that every window, dialog and
// engine routine reaches through Deck() (deck/trainer_state.h).
//
// Slot numbering (binding for every reader):
//   pair n is slot n of the counters, LearnedState, ListState, PairCategory, AskedMarks, the
//   selection lists and EditIndex (slot 0 is never a pair);
//   pair n is slot n - 1 of PairTexts and HistoryLines.
// Every per-pair array has PairCapacity = PairCount + 11 slots after a load; the pairs that the
// pair editor adds go into the spare slots, and the arrays grow when those run out.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace cw {

// ---- Limits and fixed texts. ----------------------------------------------------------------------
constexpr int32_t kMaxPairs = 5000;          // pairs loaded at most
constexpr int32_t kSpareSlots = 11;          // per-pair slots beyond PairCount
constexpr size_t kPairTextMax = 2200;        // characters of a stored pair
constexpr size_t kHistoryLineMax = 32;       // characters of a history line kept by the loader
constexpr size_t kCategoryMax = 12;          // characters of a pair category
constexpr size_t kLineMax = 1000;            // characters of a deck text line that count
constexpr size_t kFileNameMax = 256;         // characters of a file-name variable
constexpr int32_t kEditStoreSlots = 11;      // EditStore slots 1..11 made at once; more on demand
constexpr int32_t kEditIndexEntries = 5013;  // EditIndex entries 0..5012
constexpr int32_t kFirstDay = 19960801;      // earliest valid last-used day
constexpr const char* kPairSeparator = "$#$!";  // between the two lines of a stored pair

// Upper limits of the per-pair counters (the widths of their history-line fields).
constexpr int32_t kMaxCorrectToday = 99;
constexpr int32_t kMaxCorrectSinceCleared = 99999;
constexpr int32_t kMaxIncorrectToday = 99;
constexpr int32_t kMaxIncorrectSinceCleared = 99;
constexpr int32_t kMaxLongDayCount = 9;

// Where the lines of a loaded pair stand in the deck text file: the first character and the end of
// the text (where its line end begins) of its question line and of its answer line. No question
// line (npos) for a pair that the loader counted but did not find, no answer line for a question
// line that the file did not answer.
struct PairLines {
  static constexpr size_t npos = std::string::npos;
  size_t question = npos, questionEnd = npos;
  size_t answer = npos, answerEnd = npos;
};

// A fresh DeckState is the state at program start: no deck, no run, no file names.
struct DeckState {
  // ---- Per-pair storage (allocated by LoadDeck). ----------------------------------------------------
  // Question line + "$#$!" + answer line, labels included; slot n - 1 holds pair n.
  std::vector<std::string> PairTexts;
  // History line as read from the data file ("Z" when none); slot n - 1 holds pair n.
  std::vector<std::string> HistoryLines;
  // Category from the question line's N tag ("0" when none); slot n holds pair n.
  std::vector<std::string> PairCategory;

  std::vector<int32_t> PairLastDay;            // YYYYMMDD, 0 when never set
  std::vector<int32_t> CorrectToday;           // 0..99
  std::vector<int32_t> CorrectSinceCleared;    // 0..99999
  std::vector<int32_t> IncorrectToday;         // 0..99
  std::vector<int32_t> IncorrectSinceCleared;  // 0..99
  std::vector<int32_t> LongDayCount;           // 0..9
  std::vector<int32_t> LearnedState;           // 0 unlearned, 1 short term, 2 long term
  std::vector<int32_t> ListState;              // 0 enabled, 1 enabled+listed, 2 disabled, 3 disabled+listed
  std::vector<int32_t> AskedMarks;             // one-pass marks

  // ---- Selection lists: entries from slot 1, PairCapacity slots each. --------------------------------
  std::vector<int32_t> EnabledPairs, ListedPairs, UnlistedPairs, InRangePairs, OutOfRangePairs, UnlearnedPairs,
      ShortTermPairs, LongTermPairs;
  int32_t EnabledCount = 0, ListedCount = 0, UnlistedCount = 0, InRangeCount = 0, OutOfRangeCount = 0,
          UnlearnedCount = 0, ShortTermCount = 0, LongTermCount = 0;

  // Every per-pair number and selection list above (one slot per pair), for the routines that size,
  // fill or free them all: a new array is added here once.
  std::array<std::vector<int32_t>*, 17> PerPairNumbers() {
    return {&PairLastDay,  &CorrectToday,  &CorrectSinceCleared, &IncorrectToday,  &IncorrectSinceCleared,
            &LongDayCount, &LearnedState,  &ListState,           &AskedMarks,      &EnabledPairs,
            &ListedPairs,  &UnlistedPairs, &InRangePairs,        &OutOfRangePairs, &UnlearnedPairs,
            &ShortTermPairs, &LongTermPairs};
  }

  // The deck text file as loaded, and where each loaded pair's lines stand in it (slot n - 1: pair
  // n): the close writes edited pairs into it and keeps the rest of the file as it was.
  std::string LoadedDeckText;
  std::vector<PairLines> LoadedPairLines;
  // The deck text file as the trainer last wrote it since the load (the editor's saves write it at
  // once); empty while the file is as loaded.
  std::string WrittenDeckText;

  // ---- Edit storage of the pair editor. ------------------------------------------------------------
  uint8_t EditStoreActive = 0;
  std::vector<std::string> EditStore;  // slots from 1, as many as there are edited pairs
  std::vector<int32_t> EditIndex;      // kEditIndexEntries entries, 0 = pair not edited
  int32_t EditCount = 0;               // slots taken: pairs saved by the editor since the load
  // The pair editor's four file fields, as the editor kinds of ValidateFile read them.
  std::string EQAVI, EAAVI, EQBMP, EABMP;

  // True between a load and FreeDeck: the parsed side (Side().DisplayRecord) belongs to this deck.
  bool DisplayRecordAllocated = false;
  // Set by the load when it kept only part of the deck text (more than 5000 pairs, or a pair line
  // longer than 1000 characters): the editor shows such a deck only in part and saves nothing in it.
  uint8_t DeckCutAtLoad = 0;

  // ---- Scalars. -----------------------------------------------------------------------------------
  int32_t PairCount = 0;
  int32_t PairCapacity = 0;
  int32_t CurrentPair = 0;
  int32_t PreviousPair = 0;
  int32_t PairBeforeEdit = 0;
  uint8_t SessionActive = 0;
  uint16_t RepeatQuestion = 0;
  uint8_t RunStarting = 0;
  uint16_t RestartNumerical = 0, RestartOnePass = 0;
  uint8_t QuestionShowing = 0;
  uint8_t SidesSwapped = 0;
  uint16_t RunFromEditor = 0;
  uint8_t PrintingDeck = 0;
  uint8_t CmdLineStart = 0;
  int32_t SessionCorrect = 0, SessionIncorrect = 0;
  int32_t ShuffleInit = 1;
  uint16_t LoadStatus = 0;        // 1 usable, 0 settings error, 3 no pairs
  uint16_t ReadOnlyDeck = 0;
  uint16_t NotepadReload = 0;
  int32_t NotepadBusy = 0;
  uint8_t HistorySectionFound = 0;
  uint8_t PromotionsBlocked = 0;
  int32_t Today = 0;              // YYYYMMDD of the run
  int32_t LastDayUsed = kFirstDay;  // YYYYMMDD the deck was last closed
  // The "LastDayUsed" key as the loader and ReadSetUp read it (at most 10 characters, default "1").
  std::string LastDayUsedText;
  // The main window's colour as ReadSetUp left it (the deck's MWCurBkGndColor).
  int32_t MainWindowColor = 0;
  // The deck's data file holds UseGraphicsDIR (UseSoundDIR) 1 for a folder that was missing when
  // the settings were judged: the run looks in the deck's own folder (the setting is 0 in memory)
  // and the data file keeps the 1 (HeldSettings).
  bool GraphicsDIRHeld = false, SoundDIRHeld = false;

  // ---- File names. ----------------------------------------------------------------------------------
  std::string DeckFileName;    // the deck text file (.CWS)
  std::string DataFileName;    // the deck data file: last character replaced by "D"
  std::string DeckBackupName;  // last three characters replaced by "~WS"
  std::string DataBackupName;  // last three characters replaced by "~WD"
  std::string DeckDir;         // folder of the deck with trailing backslash, or ""
  std::string IniSection = "CARDWISE";
  std::string ProgramIniPath;  // the program settings file CARDWISE.INI (set at program start)
};

// ---- Operations on Deck(). ------------------------------------------------------------------------
// Creates the edit storage for the open deck (EditStoreActive := 1, EditIndex all 0).
void CreateEditStore();
// Keeps text as the edited copy of pair n (1..kMaxPairs): a pair edited before keeps its slot,
// another one takes the next slot (EditCount + 1), which is made when there is none.
void StoreEditedPair(int32_t n, const std::string& text);
// True when the editor has stored an edited or added pair since the load: only then does the close
// rewrite the deck text file.
bool DeckEdited();
// A new pair at the end of the deck: PairCount grows by 1 (the per-pair arrays by kSpareSlots when
// their spare slots are used up) and the pair gets the history of a pair never asked (last day
// Today, counters 0, unlearned, enabled) and no category. Returns its number.
int32_t AddNewPair();
// Releases the per-pair storage, the edit storage and the parsed side; keeps PairCount, the run
// flags and the file names.
void FreeDeck();
// True while the per-pair storage exists (between a load and FreeDeck).
bool DeckAllocated();
// The stored text of pair n (1-based): the edited copy when there is one, else PairTexts[n - 1];
// an empty text for a pair number outside the storage.
const std::string& PairText(int32_t n);
// Sets the companion names DataFileName, DeckBackupName and DataBackupName from DeckFileName.
void SetCompanionNames();
// Disabled pairs become enabled again, keeping their priority-list mark (2 -> 0, 3 -> 1).
void ReEnableDisabledPairs();
// The distinct categories of the pairs 1..PairCount in order of their first pair, compared
// exactly (letter case counts); pairs without a category ("0", or an empty name) are left out.
// No limit on their number.
std::vector<std::string> DistinctCategories();

}  // namespace cw
