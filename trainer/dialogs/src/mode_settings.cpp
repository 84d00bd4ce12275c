/*
 * Implements the mode dialogs' settings logic: loading each dialog's values, confirming its
 * entries, and the two buttons that act at once. ConfirmList, ConfirmRange and ConfirmHistory all
 * go through confirm. It converts every edit before changing anything and checks a named range
 * against the deck's categories. It then copies the settings, applies the new values and runs
 * CheckSetUp. On refusal it restores the copy; on success it calls writeKeys. writeKeys formats
 * each key through ModeKeyValue, which looks the key up in SettingsTable and right-aligns numbers
 * with TOstring. All functions share the global Settings() and Deck().
 */
#include "dialogs/mode_settings.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "deck/profile_io.h"
#include "deck/settings.h"
#include "deck/tostring.h"
#include "deck/trainer_state.h"
#include "platform/platform.h"
#include "platform/profile_text.h"

namespace cw {

NotAWholeNumber::NotAWholeNumber(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid integer value"), text_(text) {}

int32_t WholeNumberIn(const std::string& text) {
  int64_t value = 0;
  // WholeNumber parses into 64 bits first, so the 32-bit checks below can see values that
  // overflow.
  if (!WholeNumber(text, value)) throw NotAWholeNumber(text);
  const size_t dollar = text.find('$');
  if (dollar != std::string::npos) {
    // Hexadecimal digits give the 32 bits as written ("$FFFFFFFF" is -1): at most eight of them
    // after leading zeros.
    const size_t first = text.find_first_not_of('0', dollar + 1);
    // Leading zeros are skipped before counting, so "$00000000FF" passes while "$100000000" (nine
    // significant digits) is refused.
    if (first != std::string::npos && text.size() - first > 8) throw NotAWholeNumber(text);
    return int32_t(uint32_t(uint64_t(value)));
  }
  // Decimal text keeps its sign and must lie in the int32 range; 2147483648 is refused while
  // -2147483648 passes.
  if (value < INT32_MIN || value > INT32_MAX) throw NotAWholeNumber(text);
  return int32_t(value);
}

namespace {

// The keys' written form in the deck data file: numbers right-aligned in four characters, texts
// as they stand.
std::string modeKeyValue(const SettingRow& row, const DeckSettings& settings) {
  if (row.kind == SettingKind::Text) return WrittenValue(row, settings);
  int32_t v = 0;
  // The member pointer's type must match the row's kind: Flag16 rows hold a uint16_t member and
  // other numeric rows an int32_t, else std::get throws std::bad_variant_access.
  if (row.kind == SettingKind::Flag16) v = settings.*std::get<uint16_t DeckSettings::*>(row.member);
  else v = settings.*std::get<int32_t DeckSettings::*>(row.member);
  // A capacity of 16 holds any int32 with its sign. AddInteger pads only to four, so 30 becomes "
  // 30" and 12345 stays whole.
  TOstring b(16);
  b.AddInteger(v, 4);
  return b.Str();
}

// Writes the keys into the deck data file at once, unless the deck is read-only.
void writeKeys(const std::vector<std::string>& keys) {
  const DeckState& d = Deck();
  // Returns before loading the file, so a read-only deck's data file is neither read nor written
  // here.
  if (d.ReadOnlyDeck) return;
  platform::ProfileText data = LoadProfile(d.DataFileName);
  // A data file that does not exist yet is saved even if no key changed, so the write still
  // creates it.
  bool changed = !platform::FileExists(platform::ProfileText::ResolvePath(d.DataFileName));
  for (const std::string& key : keys)
    if (data.Set(d.IniSection, key, ModeKeyValue(key))) changed = true;
  // As with the profile functions, a write that does not take leaves the file as it was; the
  // settings reach it again when the deck is closed.
  if (changed) SaveProfile(d.DataFileName, data);
}

}  // namespace

std::string ModeKeyValue(const std::string& key) {
  for (const SettingRow& row : SettingsTable())
    if (key == row.key) return modeKeyValue(row, Settings());
  // A key missing from SettingsTable gives an empty string.
  return std::string();
}

namespace {

// One numeric edit of a dialog: its text and the setting it sets.
struct NumberField {
  // text refers to the caller's entries, so a NumberField is valid only while those entries live,
  // as within one confirm call.
  const std::string& text;
  int32_t DeckSettings::*setting;
};

// The range group's choice: a named range must be one of the deck's categories.
bool namedRangeKnown(const std::string& name) {
  const std::vector<std::string> names = DistinctCategories();
  // The match is exact, character for character, against each distinct category.
  if (std::find(names.begin(), names.end(), name) != names.end()) return true;
  TOstring b;
  b.AddPChar("Error In Named Range - No Question In This File Has The Category \"");
  b.AddString(name);
  b.AddPChar("\" - Please Choose A Category From The List");
  platform::MsgBox(nullptr, b.Str(), "Data Error", platform::MB_OK_ | platform::MB_ICONEXCLAMATION_);
  return false;
}

// The confirmation of the list, range and history dialogs: converts every field first, takes the
// values over (with the dialog's other changes, applyChoices), checks, writes or puts back.
bool confirm(const std::vector<NumberField>& fields, const RangeChoice* range, const std::string* rangeName,
             const std::function<void(DeckSettings&, const std::string& name)>& applyChoices,
             const std::vector<std::string>& keys, int32_t DeckSettings::**refused) {
  // Reset first so that a refusal by the named-range check reports nullptr.
  if (refused) *refused = nullptr;
  std::vector<int32_t> values;
  for (const NumberField& f : fields) {
    try {
      values.push_back(WholeNumberIn(f.text));
    } catch (NotAWholeNumber& e) {
      // The failing field's setting is attached before rethrowing so the dialog can return to that
      // field. The earlier fields were only converted, never assigned.
      e.setting = f.setting;
      throw;
    }
  }
  // The name is cut to kRangeNameMax before the lookup, so a longer typed name is accepted when
  // its first twelve characters equal a category.
  const std::string name = rangeName ? rangeName->substr(0, kRangeNameMax) : std::string();
  if (range && *range == RangeChoice::Named && !namedRangeKnown(name)) return false;

  // Taken before any assignment and restored below on refusal, so Cancel after a refused OK finds
  // the settings as they were.
  const DeckSettings before = Settings();
  DeckSettings& settings = Settings();
  // values[i] belongs to fields[i] because every conversion above succeeded and was pushed in
  // order.
  for (size_t i = 0; i < fields.size(); ++i) settings.*fields[i].setting = values[i];
  if (applyChoices) applyChoices(settings, name);
  // A range of pair numbers chosen here is judged even before its mode is switched on.
  const RangeRules rules =
      range && *range == RangeChoice::Numbers ? RangeRules::Always : RangeRules::WhereUsed;
  // Only a result of exactly 1 counts as passed.
  if (CheckSetUp(rules, FolderRules::FallBack, kRangeFields, refused) != 1) {
    Settings() = before;
    return false;
  }
  // Keys are written only after the check passes, so the file never receives refused values.
  writeKeys(keys);
  return true;
}

RangeChoice rangeChoiceOf(const DeckSettings& s, bool entireFileToo) {
  // When both UseNamedRange and UseEntireFile are 1, the named range wins. The range dialog passes
  // false and so never shows EntireFile.
  if (s.UseNamedRange == 1) return RangeChoice::Named;
  if (entireFileToo && s.UseEntireFile == 1) return RangeChoice::EntireFile;
  return RangeChoice::Numbers;
}

}  // namespace

// ---- TFNoPriority. ---------------------------------------------------------------------------------

PassAndOrder PassAndOrderFromSettings() {
  const DeckSettings& s = Settings();
  PassAndOrder p;
  p.onePass = s.OnePass == 1;
  // When both flags of a group are 0, neither button is checked. When both are 1, only the first
  // one shows.
  p.continuous = !p.onePass && s.Continuous == 1;
  p.numerical = s.Numerical == 1;
  p.randomOrder = !p.numerical && s.RandomOrder == 1;
  return p;
}

void ConfirmNoPriority(const PassAndOrder& checked, uint16_t onePassAtOpen, uint16_t numericalAtOpen) {
  DeckSettings& s = Settings();
  DeckState& d = Deck();
  s.OnePass = checked.onePass ? 1 : 0;
  // Continuous is always the opposite of OnePass after OK, and RandomOrder of Numerical, so each
  // group ends with exactly one flag set.
  s.Continuous = checked.onePass ? 0 : 1;
  // A restart is requested only when one-pass is newly chosen. For example, OnePass was 0 at open
  // and the button is now checked; if it was already 1, no restart happens.
  if (checked.onePass && onePassAtOpen != 1) d.RestartOnePass = 1;
  s.Numerical = checked.numerical ? 1 : 0;
  s.RandomOrder = checked.numerical ? 0 : 1;
  if (checked.numerical && numericalAtOpen != 1) d.RestartNumerical = 1;
  writeKeys(NoPriorityKeys());
}

// ---- TFList, TFRange, TFHistory. -------------------------------------------------------------------

ListEntries ListEntriesFromSettings() { return ListEntries{std::to_string(Settings().Frequency)}; }

RangeEntries RangeEntriesFromSettings() {
  const DeckSettings& s = Settings();
  RangeEntries e;
  e.Frequency = std::to_string(s.Frequency);
  e.LowRange = std::to_string(s.LowRange);
  e.HighRange = std::to_string(s.HighRange);
  e.range = rangeChoiceOf(s, false);
  e.RangeName = s.RangeName;
  return e;
}

HistoryEntries HistoryEntriesFromSettings() {
  const DeckSettings& s = Settings();
  HistoryEntries e;
  e.LowRange = std::to_string(s.LowRange);
  e.HighRange = std::to_string(s.HighRange);
  e.UnFrequency = std::to_string(s.UnFrequency);
  e.ShortFrequency = std::to_string(s.ShortFrequency);
  e.LongFrequency = std::to_string(s.LongFrequency);
  e.ShortThreshold = std::to_string(s.ShortThreshold);
  e.LongAnsThreshold = std::to_string(s.LongAnsThreshold);
  e.LongDayThreshold = std::to_string(s.LongDayThreshold);
  e.range = rangeChoiceOf(s, true);
  e.RangeName = s.RangeName;
  return e;
}

bool ConfirmList(const ListEntries& e, int32_t DeckSettings::**refused) {
  // The list dialog has no range group, so no name is checked, no choices apply, and CheckSetUp
  // uses WhereUsed.
  return confirm({{e.Frequency, &DeckSettings::Frequency}}, nullptr, nullptr, nullptr, ListKeys(), refused);
}

bool ConfirmRange(const RangeEntries& e, int32_t DeckSettings::**refused) {
  return confirm({{e.Frequency, &DeckSettings::Frequency},
                  {e.LowRange, &DeckSettings::LowRange},
                  {e.HighRange, &DeckSettings::HighRange}},
                 &e.range, &e.RangeName,
                 [&](DeckSettings& s, const std::string& name) {
                   s.UseNamedRange = e.range == RangeChoice::Named ? 1 : 0;
                   // RangeName changes only when a named range is chosen; otherwise the stored
                   // name stays for a later choice.
                   if (s.UseNamedRange == 1) s.RangeName = name;
                 },
                 RangeKeys(), refused);
}

bool ConfirmHistory(const HistoryEntries& e, int32_t DeckSettings::**refused) {
  return confirm({{e.LowRange, &DeckSettings::LowRange},
                  {e.HighRange, &DeckSettings::HighRange},
                  {e.UnFrequency, &DeckSettings::UnFrequency},
                  {e.ShortFrequency, &DeckSettings::ShortFrequency},
                  {e.LongFrequency, &DeckSettings::LongFrequency},
                  {e.ShortThreshold, &DeckSettings::ShortThreshold},
                  {e.LongAnsThreshold, &DeckSettings::LongAnsThreshold},
                  {e.LongDayThreshold, &DeckSettings::LongDayThreshold}},
                 &e.range, &e.RangeName,
                 [&](DeckSettings& s, const std::string& name) {
                   s.UseNamedRange = e.range == RangeChoice::Named ? 1 : 0;
                   if (s.UseNamedRange == 1) s.RangeName = name;
                   // EntireFile clears UseNamedRange and Named clears UseEntireFile, so at most
                   // one of them is 1 after OK.
                   s.UseEntireFile = e.range == RangeChoice::EntireFile ? 1 : 0;
                 },
                 HistoryKeys(), refused);
}

const std::vector<std::string>& NoPriorityKeys() {
  static const std::vector<std::string> keys = {"OnePass", "Continuous", "Numerical", "RandomOrder"};
  return keys;
}
const std::vector<std::string>& ListKeys() {
  static const std::vector<std::string> keys = {"Frequency"};
  return keys;
}
const std::vector<std::string>& RangeKeys() {
  static const std::vector<std::string> keys = {"Frequency", "LowRange", "HighRange", "UseNamedRange", "RangeName"};
  return keys;
}
const std::vector<std::string>& HistoryKeys() {
  // Frequency is absent because the history dialog has no Frequency edit.
  static const std::vector<std::string> keys = {"LowRange",       "HighRange",      "UseNamedRange",
                                                "UseEntireFile",  "RangeName",      "UnFrequency",
                                                "ShortFrequency", "LongFrequency",  "ShortThreshold",
                                                "LongAnsThreshold", "LongDayThreshold"};
  return keys;
}

// ---- The two buttons. --------------------------------------------------------------------------------

void ClearPriorityList() {
  DeckState& d = Deck();
  if (d.ReadOnlyDeck) return;
  // The loop stops at PairCount or at the end of ListState, whichever comes first. States other
  // than 1 and 3 are left as they are.
  for (int32_t n = 1; n <= d.PairCount && size_t(n) < d.ListState.size(); ++n) {
    int32_t& state = d.ListState[size_t(n)];
    if (state == 1) state = 0;
    else if (state == 3) state = 2;
  }
  // The box is shown even when no pair was on the list.
  platform::MsgBox(nullptr, "The Priority List Has Been Cleared", "Priority List",
                   platform::MB_OK_ | platform::MB_ICONASTERISK_);
}

void ResetAllToUnlearned() {
  const int answer = platform::MsgBox(nullptr,
                                      "This Will Reset ALL Questions In This File To Unlearned Status - Are You Sure?",
                                      "Reset To Unlearned", platform::MB_YESNO_ | platform::MB_ICONQUESTION_);
  // Any answer but Yes leaves every pair untouched.
  if (answer != platform::ID_YES) return;
  DeckState& d = Deck();
  // Only CorrectToday, LongDayCount and LearnedState are zeroed; IncorrectToday and the
  // since-cleared counters keep their values.
  for (int32_t n = 1; n <= d.PairCount; ++n) {
    const size_t i = size_t(n);
    if (i < d.CorrectToday.size()) d.CorrectToday[i] = 0;
    if (i < d.LongDayCount.size()) d.LongDayCount[i] = 0;
    if (i < d.LearnedState.size()) d.LearnedState[i] = 0;
  }
}

}  // namespace cw
