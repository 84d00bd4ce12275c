// The one open deck, held as module-level state shared by every window, dialog and engine routine.
//
// Slot numbering (binding for every reader):
//   pair n is slot n of the counters, LearnedState, ListState, PairCategory, AskedMarks, the
//   selection lists and EditIndex (slot 0 is never a pair);
//   pair n is slot n - 1 of PairTexts and HistoryLines.
// Every per-pair array has PairCapacity = PairCount + 11 slots after a load; the spare slots take
// the pairs that the pair editor adds before the deck is saved and reopened.
#pragma once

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
constexpr int32_t kEditStoreSlots = 11;      // EditStore slots 1..11
constexpr int32_t kEditIndexEntries = 5013;  // EditIndex entries 0..5012
constexpr int32_t kFirstDay = 19960801;      // earliest valid last-used day
extern const char* const kPairSeparator;     // "$#$!"

// ---- Per-pair storage (allocated by LoadDeck). ------------------------------------------------------
// Question line + "$#$!" + answer line, labels included; slot n - 1 holds pair n.
extern std::vector<std::string> PairTexts;
// History line as read from the data file ("Z" when none); slot n - 1 holds pair n.
extern std::vector<std::string> HistoryLines;
// Category from the question line's N tag ("0" when none); slot n holds pair n.
extern std::vector<std::string> PairCategory;

extern std::vector<int32_t> PairLastDay;            // YYYYMMDD, 0 when never set
extern std::vector<int32_t> CorrectToday;           // 0..99
extern std::vector<int32_t> CorrectSinceCleared;    // 0..99999
extern std::vector<int32_t> IncorrectToday;         // 0..99
extern std::vector<int32_t> IncorrectSinceCleared;  // 0..99
extern std::vector<int32_t> LongDayCount;           // 0..9
extern std::vector<int32_t> LearnedState;           // 0 unlearned, 1 short term, 2 long term
extern std::vector<int32_t> ListState;              // 0 enabled, 1 enabled+listed, 2 disabled, 3 disabled+listed
extern std::vector<int32_t> AskedMarks;             // one-pass marks

// Upper limits of the per-pair counters (the widths of their history-line fields).
constexpr int32_t kMaxCorrectToday = 99;
constexpr int32_t kMaxCorrectSinceCleared = 99999;
constexpr int32_t kMaxIncorrectToday = 99;
constexpr int32_t kMaxIncorrectSinceCleared = 99;
constexpr int32_t kMaxLongDayCount = 9;

// ---- Selection lists: entries from slot 1, PairCapacity slots each. ----------------------------------
extern std::vector<int32_t> EnabledPairs, ListedPairs, UnlistedPairs, InRangePairs, OutOfRangePairs,
    UnlearnedPairs, ShortTermPairs, LongTermPairs;
extern int32_t EnabledCount, ListedCount, UnlistedCount, InRangeCount, OutOfRangeCount, UnlearnedCount,
    ShortTermCount, LongTermCount;

// ---- Edit storage of the pair editor. --------------------------------------------------------------
extern uint8_t EditStoreActive;
extern std::vector<std::string> EditStore;  // slots 1..11 used (12 entries)
extern std::vector<int32_t> EditIndex;      // kEditIndexEntries entries, 0 = pair not edited
extern int32_t EditCount;
// Creates the edit storage for the open deck (EditStoreActive := 1, EditIndex all 0).
void CreateEditStore();

// ---- The parsed form of one pair side (filled by ParsePairSide). -------------------------------------
// Field capacities in characters (each holds at most this many).
constexpr size_t kCategoryFieldMax = 20, kTextFieldMax = 1000, kPathFieldMax = 256, kTagFieldMax = 300;
struct TDisplayRecord {
  std::string Category;          // N tag
  std::string Text;              // display text
  std::string BitmapFile;        // B tag
  std::string MediaFile;         // W tag
  std::string HintOrComment[3];  // H tags: index 0..2 are numbers 1..3
  std::string ChoiceOrAnswer[6]; // M tags: index 0..5 are numbers 1..6
  std::string AnswerKey;         // F tag of the answer side
  void Clear();
};
extern TDisplayRecord DisplayRecord;
extern bool DisplayRecordAllocated;

// ---- Scalars. -------------------------------------------------------------------------------------
extern int32_t PairCount;
extern int32_t PairCapacity;
extern int32_t CurrentPair;
extern int32_t PreviousPair;
extern int32_t PairBeforeEdit;
extern uint8_t SessionActive;
extern uint16_t RepeatQuestion;
extern uint8_t RunStarting;
extern uint16_t RestartNumerical, RestartOnePass;
extern uint8_t QuestionShowing;
extern uint8_t SidesSwapped;
extern uint16_t RunFromEditor;
extern uint8_t PrintingDeck;
extern uint8_t CmdLineStart;
extern int32_t SessionCorrect, SessionIncorrect;
extern int32_t ShuffleInit;
extern uint16_t LoadStatus;        // 1 usable, 0 settings error, 3 no pairs
extern uint16_t ReadOnlyDeck;
extern uint16_t NotepadReload;
extern int32_t NotepadBusy;
extern uint8_t HistorySectionFound;
extern uint8_t PromotionsBlocked;
extern int32_t Today;              // YYYYMMDD of the run
extern int32_t LastDayUsed;        // YYYYMMDD the deck was last closed

// ---- File names. ------------------------------------------------------------------------------------
extern std::string DeckFileName;    // the deck text file (.CWS)
extern std::string DataFileName;    // the deck data file: last character replaced by "D"
extern std::string DeckBackupName;  // last three characters replaced by "~WS"
extern std::string DataBackupName;  // last three characters replaced by "~WD"
extern std::string DeckDir;         // folder of the deck with trailing backslash, or ""
extern std::string IniSection;      // "CARDWISE"

// ---- Operations. ------------------------------------------------------------------------------------
// Releases the per-pair storage, the edit storage and DisplayRecord; keeps PairCount, the run flags
// and the file names.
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
// Resets every variable of this header to its program-start value (for tests and start-up).
void ResetDeckState();

}  // namespace cw
