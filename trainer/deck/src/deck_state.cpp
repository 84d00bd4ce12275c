/*
 * Holds the loaded deck's per-pair arrays and an optional edit store whose texts take precedence
 * over the deck's own pair texts. PairText consults EditIndex only while EditStoreActive is 1, so
 * CreateEditStore must run before edits made with StoreEditedPair show up in reads. AddNewPair
 * grows all the per-pair arrays together and FreeDeck releases them. The other functions work on
 * the same shared DeckState.
 */
#include "deck/deck_state.h"

#include <unordered_set>

#include "deck/trainer_state.h"
#include "platform/platform.h"

namespace cw {

namespace {
template <class T>
void release(std::vector<T>& v) {
  // Swapping with an empty vector gives up the storage itself, which clear() would keep as
  // capacity.
  std::vector<T>().swap(v);
}
}  // namespace

void CreateEditStore() {
  DeckState& d = Deck();
  // Slot 0 of EditStore stays unused because an EditIndex entry of 0 means the pair has no edited
  // text.
  d.EditStore.assign(size_t(kEditStoreSlots) + 1, std::string());
  d.EditIndex.assign(size_t(kEditIndexEntries), 0);
  d.EditCount = 0;
  d.EditStoreActive = 1;
}

void StoreEditedPair(int32_t n, const std::string& text) {
  DeckState& d = Deck();
  if (n < 1 || n > kMaxPairs) return;
  if (d.EditIndex.size() < size_t(kEditIndexEntries)) d.EditIndex.resize(size_t(kEditIndexEntries), 0);
  // EditIndex is indexed by pair number and holds the pair's slot. A first edit takes the next
  // slot and a later edit overwrites it: editing pair 7, then pair 3, then pair 7 again uses slots
  // 1, 2, 1.
  int32_t& slot = d.EditIndex[size_t(n)];
  if (slot == 0) {
    slot = ++d.EditCount;
    if (d.EditStore.size() <= size_t(slot)) d.EditStore.resize(size_t(slot) + 1);
  }
  d.EditStore[size_t(slot)] = text;
}

bool DeckEdited() {
  const DeckState& d = Deck();
  return d.EditStoreActive == 1 && d.EditCount > 0;
}

int32_t AddNewPair() {
  DeckState& d = Deck();
  const int32_t n = d.PairCount + 1;
  // Per-pair arrays are indexed by pair number, so their size must exceed n. With PairCount 9 and
  // PairCapacity 10, n is 10 and capacity becomes 10 plus kSpareSlots. Arrays only grow here.
  if (n > d.PairCapacity - 1) d.PairCapacity = n + kSpareSlots;
  const size_t cap = size_t(d.PairCapacity);
  for (auto* v : {&d.PairTexts, &d.HistoryLines, &d.PairCategory})
    if (v->size() < cap) v->resize(cap);
  for (auto* v : d.PerPairNumbers())
    if (v->size() < cap) v->resize(cap, 0);
  d.PairCount = n;
  const size_t i = size_t(n);
  // "0" is the no-category value that DistinctCategories skips.
  d.PairCategory[i] = "0";
  d.PairLastDay[i] = d.Today;
  for (auto* v : {&d.CorrectToday, &d.CorrectSinceCleared, &d.IncorrectToday, &d.IncorrectSinceCleared,
                  &d.LongDayCount, &d.LearnedState, &d.ListState, &d.AskedMarks})
    (*v)[i] = 0;
  return n;
}

void FreeDeck() {
  DeckState& d = Deck();
  release(d.PairTexts);
  release(d.HistoryLines);
  std::string().swap(d.LoadedDeckText);
  std::string().swap(d.WrittenDeckText);
  release(d.LoadedPairLines);
  release(d.EditStore);
  release(d.EditIndex);
  d.EditStoreActive = 0;
  Side().DisplayRecord.Clear();
  d.DisplayRecordAllocated = false;
  for (auto* v : d.PerPairNumbers()) release(*v);
  release(d.PairCategory);
}

bool DeckAllocated() { return !Deck().PairTexts.empty(); }

const std::string& PairText(int32_t n) {
  static const std::string kEmpty;
  const DeckState& d = Deck();
  // An edited pair's text takes precedence over PairTexts, which is zero-based and so is read at n
  // - 1. A slot outside EditStore yields the empty string rather than the deck text. The static
  // kEmpty keeps the returned reference valid.
  if (d.EditStoreActive == 1 && n >= 0 && size_t(n) < d.EditIndex.size()) {
    int32_t slot = d.EditIndex[size_t(n)];
    if (slot != 0) {
      if (slot > 0 && size_t(slot) < d.EditStore.size()) return d.EditStore[size_t(slot)];
      return kEmpty;
    }
  }
  if (n >= 1 && size_t(n) <= d.PairTexts.size()) return d.PairTexts[size_t(n) - 1];
  return kEmpty;
}

namespace {
// Replaces the last count characters with `with`: "lesson.abc" gives "lesson.abD" for one
// character and "lesson.~WS" for three. A name shorter than count yields only the tail of `with`.
std::string replaceTail(const std::string& name, size_t count, const std::string& with) {
  if (name.size() < count) return with.substr(with.size() - name.size());
  return name.substr(0, name.size() - count) + with;
}
}  // namespace

void SetCompanionNames() {
  DeckState& d = Deck();
  const bool none = d.DeckFileName.empty();
  d.DataFileName = none ? std::string() : replaceTail(d.DeckFileName, 1, "D");
  d.DeckBackupName = none ? std::string() : replaceTail(d.DeckFileName, 3, "~WS");
  d.DataBackupName = none ? std::string() : replaceTail(d.DeckFileName, 3, "~WD");
}

void ReEnableDisabledPairs() {
  DeckState& d = Deck();
  for (int32_t n = 1; n <= d.PairCount && size_t(n) < d.ListState.size(); ++n) {
    // States 2 and 3 are the disabled forms of 0 and 1.
    if (d.ListState[size_t(n)] == 2) d.ListState[size_t(n)] = 0;
    else if (d.ListState[size_t(n)] == 3) d.ListState[size_t(n)] = 1;
  }
  platform::MsgBox(nullptr, "The Disabled Questions Have Been Re-enabled", "Priority List",
                   platform::MB_OK_ | platform::MB_ICONASTERISK_);
}

std::vector<std::string> DistinctCategories() {
  const DeckState& d = Deck();
  std::vector<std::string> names;
  std::unordered_set<std::string> seen;
  for (int32_t n = 1; n <= d.PairCount && size_t(n) < d.PairCategory.size(); ++n) {
    const std::string& category = d.PairCategory[size_t(n)];
    if (category == "0" || category.empty()) continue;  // no category
    // The set only detects repeats; the vector keeps categories in order of first appearance.
    if (seen.insert(category).second) names.push_back(category);
  }
  return names;
}

}  // namespace cw
