// What the four mode dialogs do with the settings, apart from their windows: the values each one
// shows when it opens, the confirmation of its entries (conversion, the settings check and the
// immediate write of its keys into the deck data file), clearing the priority list and resetting
// every pair to unlearned.
//
// A confirmation that the settings check refuses changes no setting: the settings are put back as
// they were before it, so that leaving the dialog with Cancel afterwards leaves them as the
// dialog found them.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace cw {

struct DeckSettings;

// A dialog's edit that does not hold a whole number; what() is the message the program shows,
// "'<text>' is not a valid integer value".
class NotAWholeNumber : public std::runtime_error {
 public:
  explicit NotAWholeNumber(const std::string& text);
  const std::string& text() const { return text_; }
  // The setting of the edit, when a dialog's confirmation converted it (nullptr otherwise).
  int32_t DeckSettings::*setting = nullptr;

 private:
  std::string text_;
};

// The whole number in an edit of a dialog: decimal with optional blanks before it and a sign, or
// "$" and hexadecimal digits; it must fit in 32 bits. Throws NotAWholeNumber otherwise.
int32_t WholeNumberIn(const std::string& text);

// The characters a named range keeps (the category names of the deck are no longer).
constexpr size_t kRangeNameMax = 12;

// ---- TFNoPriority: pass and order. ------------------------------------------------------------------
// The radio buttons of the dialog; at open a group may have neither button checked.
struct PassAndOrder {
  bool onePass = false, continuous = false;
  bool numerical = false, randomOrder = false;
};
// The buttons checked when the dialog opens.
PassAndOrder PassAndOrderFromSettings();
// OK: the four flags from the buttons, the restart of the pass or the order when it is newly
// chosen (onePassAtOpen and numericalAtOpen are the values OnePass and Numerical had when the
// dialog opened), then the four keys written to the deck data file unless the deck is read-only.
void ConfirmNoPriority(const PassAndOrder& checked, uint16_t onePassAtOpen, uint16_t numericalAtOpen);

// ---- TFList, TFRange, TFHistory. ---------------------------------------------------------------------
// The range group of the range and history dialogs.
enum class RangeChoice { Numbers, Named, EntireFile };

struct ListEntries {
  std::string Frequency;
};
struct RangeEntries {
  std::string Frequency, LowRange, HighRange;
  RangeChoice range = RangeChoice::Numbers;  // Numbers or Named
  std::string RangeName;
};
struct HistoryEntries {
  std::string LowRange, HighRange, UnFrequency, ShortFrequency, LongFrequency, ShortThreshold, LongAnsThreshold,
      LongDayThreshold;
  RangeChoice range = RangeChoice::Numbers;
  std::string RangeName;
};

// The edits and the range choice as each dialog shows them when it opens.
ListEntries ListEntriesFromSettings();
RangeEntries RangeEntriesFromSettings();
HistoryEntries HistoryEntriesFromSettings();

// OK of each dialog: converts its edits in order (a text that is not a whole number throws
// NotAWholeNumber before anything changes), refuses a named range that is no category of the deck
// (with a message), takes the values over and runs the settings check. Check passed: the dialog's
// keys are written to the deck data file at once, four characters wide (nothing on a read-only
// deck), and true is returned. Refused: every setting is as it was before the call, false, and
// refused (when given) names the setting whose rule failed (nullptr for a named range), so that
// the dialog puts the user back in its field. The check's range messages name the dialog's fields
// ("From Question", "To Question").
bool ConfirmList(const ListEntries& entries, int32_t DeckSettings::**refused = nullptr);
bool ConfirmRange(const RangeEntries& entries, int32_t DeckSettings::**refused = nullptr);
bool ConfirmHistory(const HistoryEntries& entries, int32_t DeckSettings::**refused = nullptr);

// The value a mode dialog writes for one of its keys: a number right-aligned in four characters
// ("  30"), a text as it stands. (The profile functions drop the blanks in front of a value, so
// the file holds "30"; any width reads back alike.)
std::string ModeKeyValue(const std::string& key);

// The keys each dialog writes, in the order it writes them.
const std::vector<std::string>& NoPriorityKeys();
const std::vector<std::string>& ListKeys();
const std::vector<std::string>& RangeKeys();
const std::vector<std::string>& HistoryKeys();

// ---- The two buttons that act at once. -------------------------------------------------------------
// Every pair leaves the priority list (1 -> 0, 3 -> 2) and a box says so. On a read-only deck it
// does nothing and shows nothing.
void ClearPriorityList();
// Asks first; Yes sets CorrectToday, LongDayCount and LearnedState of every pair to 0.
void ResetAllToUnlearned();

}  // namespace cw
