#include "deck/deck_state.h"

#include "platform/platform.h"

namespace cw {

const char* const kPairSeparator = "$#$!";

std::vector<std::string> PairTexts, HistoryLines, PairCategory;
std::vector<int32_t> PairLastDay, CorrectToday, CorrectSinceCleared, IncorrectToday, IncorrectSinceCleared,
    LongDayCount, LearnedState, ListState, AskedMarks;
std::vector<int32_t> EnabledPairs, ListedPairs, UnlistedPairs, InRangePairs, OutOfRangePairs, UnlearnedPairs,
    ShortTermPairs, LongTermPairs;
int32_t EnabledCount = 0, ListedCount = 0, UnlistedCount = 0, InRangeCount = 0, OutOfRangeCount = 0,
        UnlearnedCount = 0, ShortTermCount = 0, LongTermCount = 0;

uint8_t EditStoreActive = 0;
std::vector<std::string> EditStore;
std::vector<int32_t> EditIndex;
int32_t EditCount = 0;

TDisplayRecord DisplayRecord;
bool DisplayRecordAllocated = false;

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
uint16_t LoadStatus = 0;
uint16_t ReadOnlyDeck = 0;
uint16_t NotepadReload = 0;
int32_t NotepadBusy = 0;
uint8_t HistorySectionFound = 0;
uint8_t PromotionsBlocked = 0;
int32_t Today = 0;
int32_t LastDayUsed = kFirstDay;

std::string DeckFileName, DataFileName, DeckBackupName, DataBackupName, DeckDir;
std::string IniSection = "CARDWISE";

void TDisplayRecord::Clear() {
  Category.clear();
  Text.clear();
  BitmapFile.clear();
  MediaFile.clear();
  for (auto& s : HintOrComment) s.clear();
  for (auto& s : ChoiceOrAnswer) s.clear();
  AnswerKey.clear();
}

namespace {
template <class T>
void release(std::vector<T>& v) {
  std::vector<T>().swap(v);
}
}  // namespace

void CreateEditStore() {
  EditStore.assign(size_t(kEditStoreSlots) + 1, std::string());
  EditIndex.assign(size_t(kEditIndexEntries), 0);
  EditCount = 0;
  EditStoreActive = 1;
}

void FreeDeck() {
  release(PairTexts);
  release(HistoryLines);
  release(EditStore);
  release(EditIndex);
  EditStoreActive = 0;
  DisplayRecord.Clear();
  DisplayRecordAllocated = false;
  for (auto* v : {&PairLastDay, &CorrectToday, &CorrectSinceCleared, &IncorrectToday, &IncorrectSinceCleared,
                  &LongDayCount, &LearnedState, &ListState})
    release(*v);
  release(PairCategory);
  for (auto* v : {&EnabledPairs, &ListedPairs, &UnlistedPairs, &InRangePairs, &OutOfRangePairs, &UnlearnedPairs,
                  &ShortTermPairs, &LongTermPairs})
    release(*v);
  release(AskedMarks);
}

bool DeckAllocated() { return !PairTexts.empty(); }

const std::string& PairText(int32_t n) {
  static const std::string kEmpty;
  if (EditStoreActive == 1 && n >= 0 && size_t(n) < EditIndex.size()) {
    int32_t slot = EditIndex[size_t(n)];
    if (slot != 0) {
      if (slot > 0 && size_t(slot) < EditStore.size()) return EditStore[size_t(slot)];
      return kEmpty;
    }
  }
  if (n >= 1 && size_t(n) <= PairTexts.size()) return PairTexts[size_t(n) - 1];
  return kEmpty;
}

namespace {
std::string replaceTail(const std::string& name, size_t count, const std::string& with) {
  if (name.size() < count) return with.substr(with.size() - name.size());
  return name.substr(0, name.size() - count) + with;
}
}  // namespace

void SetCompanionNames() {
  DataFileName = DeckFileName.empty() ? std::string() : replaceTail(DeckFileName, 1, "D");
  DeckBackupName = DeckFileName.empty() ? std::string() : replaceTail(DeckFileName, 3, "~WS");
  DataBackupName = DeckFileName.empty() ? std::string() : replaceTail(DeckFileName, 3, "~WD");
}

void ReEnableDisabledPairs() {
  for (int32_t n = 1; n <= PairCount && size_t(n) < ListState.size(); ++n) {
    if (ListState[size_t(n)] == 2) ListState[size_t(n)] = 0;
    else if (ListState[size_t(n)] == 3) ListState[size_t(n)] = 1;
  }
  platform::MsgBox(nullptr, "The Disabled Questions Have Been Re-enabled", "Priority List",
                   platform::MB_OK_ | platform::MB_ICONASTERISK_);
}

void ResetDeckState() {
  FreeDeck();
  EnabledCount = ListedCount = UnlistedCount = InRangeCount = OutOfRangeCount = UnlearnedCount = ShortTermCount =
      LongTermCount = 0;
  EditCount = 0;
  PairCount = PairCapacity = CurrentPair = PreviousPair = PairBeforeEdit = 0;
  SessionActive = 0;
  RepeatQuestion = 0;
  RunStarting = 0;
  RestartNumerical = RestartOnePass = 0;
  QuestionShowing = SidesSwapped = 0;
  RunFromEditor = 0;
  PrintingDeck = CmdLineStart = 0;
  SessionCorrect = SessionIncorrect = 0;
  ShuffleInit = 1;
  LoadStatus = 0;
  ReadOnlyDeck = 0;
  NotepadReload = 0;
  NotepadBusy = 0;
  HistorySectionFound = 0;
  PromotionsBlocked = 0;
  Today = 0;
  LastDayUsed = kFirstDay;
  DeckFileName.clear();
  DataFileName.clear();
  DeckBackupName.clear();
  DataBackupName.clear();
  DeckDir.clear();
  IniSection = "CARDWISE";
}

}  // namespace cw
