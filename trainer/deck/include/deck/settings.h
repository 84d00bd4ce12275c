// The deck settings: typed values named like their keys, held in one DeckSettings that every window
// of the trainer reaches through Settings() (deck/trainer_state.h), with their storage in the deck
// data file (section "CARDWISE") and, for three of them, the program settings file. Each is one
// line of CW_DECK_SETTINGS below.
//
// A dialog that edits settings keeps a copy from before it opened (DeckSettings saved = Settings())
// and puts it back on Cancel with one assignment (Settings() = saved).
//
// Two kinds of setting (the scope of each row of SettingsTable()):
// - The deck's own settings describe one deck's contents and how it is studied, and never come
//   from another deck: DeckName; how its pairs are put, CheckCase, QOnly and Backwards; the
//   selection mode NoPriority, UseList, UseRange, UseHistory and the first mode's order OnePass,
//   Continuous, Numerical, RandomOrder; the list and range weight Frequency; the range LowRange,
//   HighRange, UseNamedRange, RangeName; the history weights UnFrequency, ShortFrequency,
//   LongFrequency, its range choice UseEntireFile and its thresholds ShortThreshold,
//   LongAnsThreshold, LongDayThreshold; LastQuestionAsked. A deck without stored settings gets
//   their built-in values, with HighRange at most its pair count (FitDeckSettings).
// - The preferences (window places, fonts and colours, Center, the timer and auto-pilot times,
//   hints, comments and tips, the folders, the editor's two choices) are carried from the deck open
//   before to a deck that has none stored; a carried value that the check would refuse (a folder
//   that is gone) gives way to its built-in value (SettleCarried).
//
// A value a deck did not hold itself never reaches its data file as its own and never makes text
// unreadable: a colour key the data file lacks is the built-in colour, and a text colour the deck
// did not choose is turned black or white where it would not stand out from its background.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {
class ProfileText;
}

namespace cw {

// A set of font styles, one bit each.
using TFontStyles = uint8_t;
enum : TFontStyles { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// ---- The settings and the table that drives WriteSetUp and ReadSetUp. --------------------------------
enum class SettingKind { Flag16, Int32, Colour, Style, FontName, Text };
enum class SettingFile { Deck, Program };
// Whether a setting is the deck's own or a preference carried from deck to deck (see above).
enum class SettingScope { Carried, OwnDeck };

// The type of a member of each kind: Flag16 a uint16_t, Int32 and Colour an int32_t, Style a
// TFontStyles, FontName and Text a std::string.
template <SettingKind K>
struct SettingValue {
  using type = int32_t;
};
template <>
struct SettingValue<SettingKind::Flag16> {
  using type = uint16_t;
};
template <>
struct SettingValue<SettingKind::Style> {
  using type = TFontStyles;
};
template <>
struct SettingValue<SettingKind::FontName> {
  using type = std::string;
};
template <>
struct SettingValue<SettingKind::Text> {
  using type = std::string;
};

// Every setting, one line each, in the order WriteSetUp writes them: its name (the member of
// DeckSettings and the key), its kind, the file it is kept in, the written width of a number (3, 4
// or 10; 0 for texts), whether ReadSetUp reads it, the default of a missing key as text, the
// characters of a text kept when read, its scope and its built-in value. Each line makes the member
// and its row of SettingsTable(): a new setting is one more line here.
#define CW_DECK_SETTINGS(X) \
  X(DeckName,          Text,     Deck,    0,  true,  "",    13,  OwnDeck, "")       \
  X(Center,            Flag16,   Deck,    3,  true,  "0",   0,   Carried, 0)        \
  X(CheckCase,         Flag16,   Deck,    3,  true,  "0",   0,   OwnDeck, 0)        \
  X(QOnly,             Flag16,   Deck,    3,  true,  "0",   0,   OwnDeck, 0)        \
  X(NoPriority,        Flag16,   Deck,    3,  true,  "1",   0,   OwnDeck, 1)        \
  X(UseList,           Flag16,   Deck,    3,  true,  "0",   0,   OwnDeck, 0)        \
  X(UseRange,          Flag16,   Deck,    3,  true,  "0",   0,   OwnDeck, 0)        \
  X(UseHistory,        Flag16,   Deck,    3,  true,  "0",   0,   OwnDeck, 0)        \
  X(Backwards,         Flag16,   Deck,    3,  true,  "0",   0,   OwnDeck, 0)        \
  X(UseTimer,          Flag16,   Deck,    3,  true,  "0",   0,   Carried, 0)        \
  X(NumSeconds,        Int32,    Deck,    3,  true,  "5",   0,   Carried, 5)        \
  X(OnePass,           Flag16,   Deck,    3,  true,  "0",   0,   OwnDeck, 0)        \
  X(Continuous,        Flag16,   Deck,    3,  true,  "1",   0,   OwnDeck, 1)        \
  X(Numerical,         Flag16,   Deck,    3,  true,  "1",   0,   OwnDeck, 1)        \
  X(RandomOrder,       Flag16,   Deck,    3,  true,  "0",   0,   OwnDeck, 0)        \
  X(Frequency,         Int32,    Deck,    3,  true,  "50",  0,   OwnDeck, 50)       \
  X(LowRange,          Int32,    Deck,    3,  true,  "1",   0,   OwnDeck, 1)        \
  X(HighRange,         Int32,    Deck,    3,  true,  "3",   0,   OwnDeck, 3)        \
  X(UseNamedRange,     Int32,    Deck,    3,  true,  "0",   0,   OwnDeck, 0)        \
  X(RangeName,         Text,     Deck,    0,  true,  "1",   20,  OwnDeck, "")       \
  X(UnFrequency,       Int32,    Deck,    3,  true,  "80",  0,   OwnDeck, 80)       \
  X(ShortFrequency,    Int32,    Deck,    3,  true,  "10",  0,   OwnDeck, 10)       \
  X(LongFrequency,     Int32,    Deck,    3,  true,  "10",  0,   OwnDeck, 10)       \
  X(UseEntireFile,     Int32,    Deck,    3,  true,  "1",   0,   OwnDeck, 1)        \
  X(ShortThreshold,    Int32,    Deck,    3,  true,  "2",   0,   OwnDeck, 2)        \
  X(LongAnsThreshold,  Int32,    Deck,    3,  true,  "2",   0,   OwnDeck, 2)        \
  X(LongDayThreshold,  Int32,    Deck,    3,  true,  "2",   0,   OwnDeck, 2)        \
  X(LastQuestionAsked, Int32,    Deck,    3,  true,  "1",   0,   OwnDeck, 1)        \
  X(QLeft,             Int32,    Deck,    4,  true,  "30",  0,   Carried, 30)       \
  X(QTop,              Int32,    Deck,    4,  true,  "52",  0,   Carried, 52)       \
  X(QWidth,            Int32,    Deck,    4,  true,  "610", 0,   Carried, 610)      \
  X(QHeight,           Int32,    Deck,    4,  true,  "376", 0,   Carried, 376)      \
  X(ALeft,             Int32,    Deck,    4,  true,  "30",  0,   Carried, 30)       \
  X(ATop,              Int32,    Deck,    4,  true,  "52",  0,   Carried, 52)       \
  X(AWidth,            Int32,    Deck,    4,  true,  "610", 0,   Carried, 610)      \
  X(AHeight,           Int32,    Deck,    4,  true,  "376", 0,   Carried, 376)      \
  X(QFontName,         FontName, Deck,    0,  true,  "A",   32,  Carried, "Arial")  \
  X(QFontSize,         Int32,    Deck,    4,  true,  "12",  0,   Carried, 12)       \
  X(QFontStyle,        Style,    Deck,    0,  true,  "1",   45,  Carried, fsBold)   \
  X(QFontColor,        Colour,   Deck,    10, true,  "1",   10,  Carried, 0)        \
  X(AFontName,         FontName, Deck,    0,  true,  "A",   32,  Carried, "Arial")  \
  X(AFontSize,         Int32,    Deck,    4,  true,  "12",  0,   Carried, 12)       \
  X(AFontStyle,        Style,    Deck,    0,  true,  "1",   45,  Carried, fsBold)   \
  X(AFontColor,        Colour,   Deck,    10, true,  "1",   10,  Carried, 0)        \
  X(MWCurBkGndColor,   Colour,   Deck,    10, true,  "1",   10,  Carried, 8454143)  \
  X(QCurBkGndColor,    Colour,   Deck,    10, true,  "1",   10,  Carried, 12632256) \
  X(ACurBkGndColor,    Colour,   Deck,    10, true,  "1",   10,  Carried, 12632256) \
  X(StartDIR,          Text,     Program, 0,  false, "",    256, Carried, "")       \
  X(UseLastOpenDIR,    Int32,    Program, 3,  true,  "1",   0,   Carried, 1)        \
  X(UseStartDIR,       Int32,    Program, 3,  true,  "0",   0,   Carried, 0)        \
  X(GraphicsDIR,       Text,     Deck,    0,  true,  "1",   256, Carried, "")       \
  X(SoundDIR,          Text,     Deck,    0,  true,  "1",   256, Carried, "")       \
  X(UseGraphicsDIR,    Int32,    Deck,    3,  true,  "0",   0,   Carried, 0)        \
  X(UseSoundDIR,       Int32,    Deck,    3,  true,  "0",   0,   Carried, 0)        \
  X(EnableHints,       Int32,    Deck,    3,  true,  "1",   0,   Carried, 1)        \
  X(EnableComments,    Int32,    Deck,    3,  true,  "1",   0,   Carried, 1)        \
  X(EnableTips,        Int32,    Deck,    3,  true,  "1",   0,   Carried, 1)        \
  X(AutoPilot,         Int32,    Deck,    3,  true,  "0",   0,   Carried, 0)        \
  X(AutoQTime,         Int32,    Deck,    3,  true,  "5",   0,   Carried, 5)        \
  X(AutoATime,         Int32,    Deck,    3,  true,  "5",   0,   Carried, 5)        \
  X(AutoSavePair,      Int32,    Deck,    3,  false, "0",   0,   Carried, 0)        \
  X(AutoResetPage,     Int32,    Deck,    3,  false, "1",   0,   Carried, 1)

// The settings; a fresh DeckSettings holds the built-in values that apply before any deck is read.
struct DeckSettings {
#define CW_DECK_SETTING_MEMBER(name, kind, file, width, readHere, readDefault, maxLen, scope, builtIn) \
  SettingValue<SettingKind::kind>::type name = builtIn;
  CW_DECK_SETTINGS(CW_DECK_SETTING_MEMBER)
#undef CW_DECK_SETTING_MEMBER
};
// Equal when every setting of the table is equal.
bool operator==(const DeckSettings& a, const DeckSettings& b);
inline bool operator!=(const DeckSettings& a, const DeckSettings& b) { return !(a == b); }

// The member a row stands for: Flag16 rows name a uint16_t, Int32 and Colour rows an int32_t,
// Style rows a TFontStyles and FontName and Text rows a std::string.
using SettingMember = std::variant<uint16_t DeckSettings::*, int32_t DeckSettings::*, TFontStyles DeckSettings::*,
                                   std::string DeckSettings::*>;
struct SettingRow {
  const char* key;
  SettingKind kind;
  SettingFile file;
  int width;               // written width of numbers (3, 4 or 10); 0 for texts
  bool readHere;           // read by ReadSetUp (false for StartDIR, AutoSavePair, AutoResetPage)
  const char* readDefault; // default of a missing key, as text
  size_t maxLen;           // texts: the characters kept when read
  SettingMember member;
  SettingScope scope;
};
const std::vector<SettingRow>& SettingsTable();  // one row per setting, in writing order

// Writes the settings from memory (nothing for a read-only deck); clamps the window geometry first.
void WriteSetUp();
// WriteSetUp's work on a data file held in memory: the geometry clamp, the deck keys into doc and
// the program keys into the program settings file. Returns true when doc changed.
bool WriteSettingsInto(platform::ProfileText& doc);
// Reads the settings of the open deck, runs CheckSetUp and stores its result in LoadStatus; the
// main window's colour (MainWindowColor) follows MWCurBkGndColor.
void ReadSetUp();
// The built-in high end of the range for a deck of pairCount pairs: 3, or the pair count when
// that is smaller (at least 1).
int32_t FittedHighRange(int32_t pairCount);
// The deck's own settings (scope OwnDeck) take their built-in values, HighRange fitted to
// pairCount; the preferences stay as they are.
void FitDeckSettings(DeckSettings& settings, int32_t pairCount);
// A carried preference that the check would refuse takes its built-in value: a display time out of
// range, a picture or media folder setting (UseGraphicsDIR with GraphicsDIR, UseSoundDIR with
// SoundDIR) naming a folder that does not exist, whether in use or not.
void SettleCarried(DeckSettings& settings);
// The settings as the open deck holds them: Settings() with the folder settings that fell back to
// the deck's folder for this run (DeckState::GraphicsDIRHeld, SoundDIRHeld) put back at 1. This is
// what WriteSetUp writes and what the options dialog shows.
DeckSettings HeldSettings();
// Whether two colours (Windows RGB values) differ enough in brightness for text in one to be read on
// the other; ColourOn gives black or white, whichever stands out more on background.
bool ColoursContrast(int32_t text, int32_t background);
int32_t ColourOn(int32_t background);
// Whether path names an existing folder.
bool ExistingFolder(const std::string& path);
// Whether the numbered range LowRange..HighRange chooses pairs: in the range mode, and in the
// history mode when it draws from pair numbers (neither the entire deck nor a named range). The
// first of NoPriority, UseList, UseRange, UseHistory that is 1 is the mode, as in the selection.
bool NumberedRangeInUse(const DeckSettings& settings);

// Which settings the range rules of CheckSetUp judge: the stored range only where it is used
// (NumberedRangeInUse), or always (a dialog that has just taken a typed range).
enum class RangeRules { WhereUsed, Always };
// What a picture or media folder setting naming a missing folder does: the run falls back to the
// deck's own folder (the setting is 0 in memory, held at 1 for the data file) with one note naming
// the settings, or, for the options dialog where the folders are typed, the check fails.
enum class FolderRules { FallBack, Refuse };
// What the range messages of CheckSetUp call the two ends of the range: the keys of the data
// file (the settings of a deck as read) or the fields a mode dialog shows them in.
struct RangeNames {
  const char* low;
  const char* high;
};
inline constexpr RangeNames kRangeKeys{"LowRange", "HighRange"};
inline constexpr RangeNames kRangeFields{"\"From Question\"", "\"To Question\""};
// Judges the settings; 1 valid, 0 a rule failed (its message shown), 3 the deck has no pairs.
// refused, when given, names the setting whose rule failed (nullptr when none did), so that a
// dialog can put the user back in its field.
uint16_t CheckSetUp(RangeRules range = RangeRules::WhereUsed, FolderRules folders = FolderRules::FallBack,
                    const RangeNames& names = kRangeKeys, int32_t DeckSettings::**refused = nullptr);

// Text conversions used by the settings.
std::string StyleText(TFontStyles styles);            // "[fsBold][fsItalic]..."
TFontStyles StyleFromText(const std::string& text);   // substring test, letter case counts
int32_t ColourFromText(const std::string& text);      // decimal or "$" hex, leading part, else 0
// The settings' written form of one row of settings ("  5", "Arial", "[fsBold]").
std::string WrittenValue(const SettingRow& row, const DeckSettings& settings);

// Leading blanks, optional sign, decimal digits up to the first other character; 0 when none.
int64_t LeadingNumber(const std::string& text);
// A whole number: the text converts completely (leading blanks, sign, "$" hex); false otherwise.
bool WholeNumber(const std::string& text, int64_t& value);

}  // namespace cw
