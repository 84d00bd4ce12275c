// The deck settings: sixty-two typed values named like their keys, shared by every window of the
// trainer, with their storage in the deck data file (section "CARDWISE") and, for three of them,
// the program settings file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class ProfileText;
}

namespace cw {

// A set of font styles, one bit each.
using TFontStyles = uint8_t;
enum : TFontStyles { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// ---- The settings, in the order WriteSetUp writes them. ----------------------------------------------
extern std::string DeckName;       // 1  text 13
extern uint16_t Center;            // 2
extern uint16_t CheckCase;         // 3
extern uint16_t QOnly;             // 4
extern uint16_t NoPriority;        // 5
extern uint16_t UseList;           // 6
extern uint16_t UseRange;          // 7
extern uint16_t UseHistory;        // 8
extern uint16_t Backwards;         // 9
extern uint16_t UseTimer;          // 10
extern int32_t NumSeconds;         // 11
extern uint16_t OnePass;           // 12
extern uint16_t Continuous;        // 13
extern uint16_t Numerical;         // 14
extern uint16_t RandomOrder;       // 15
extern int32_t Frequency;          // 16
extern int32_t LowRange;           // 17
extern int32_t HighRange;          // 18
extern int32_t UseNamedRange;      // 19
extern std::string RangeName;      // 20 text 20
extern int32_t UnFrequency;        // 21
extern int32_t ShortFrequency;     // 22
extern int32_t LongFrequency;      // 23
extern int32_t UseEntireFile;      // 24
extern int32_t ShortThreshold;     // 25
extern int32_t LongAnsThreshold;   // 26
extern int32_t LongDayThreshold;   // 27
extern int32_t LastQuestionAsked;  // 28
extern int32_t QLeft, QTop, QWidth, QHeight;  // 29-32
extern int32_t ALeft, ATop, AWidth, AHeight;  // 33-36
extern std::string QFontName;      // 37 font name, at most 31 characters
extern int32_t QFontSize;          // 38
extern TFontStyles QFontStyle;     // 39
extern int32_t QFontColor;         // 40
extern std::string AFontName;      // 41
extern int32_t AFontSize;          // 42
extern TFontStyles AFontStyle;     // 43
extern int32_t AFontColor;         // 44
extern int32_t MWCurBkGndColor;    // 45
extern int32_t QCurBkGndColor;     // 46
extern int32_t ACurBkGndColor;     // 47
extern std::string StartDIR;       // 48 text 256, program settings file
extern int32_t UseLastOpenDIR;     // 49 program settings file
extern int32_t UseStartDIR;        // 50 program settings file
extern std::string GraphicsDIR;    // 51 text 256
extern std::string SoundDIR;       // 52 text 256
extern int32_t UseGraphicsDIR;     // 53
extern int32_t UseSoundDIR;        // 54
extern int32_t EnableHints;        // 55
extern int32_t EnableComments;     // 56
extern int32_t EnableTips;         // 57
extern int32_t AutoPilot;          // 58
extern int32_t AutoQTime;          // 59
extern int32_t AutoATime;          // 60
extern int32_t AutoSavePair;       // 61 written only
extern int32_t AutoResetPage;      // 62 written only

// The "LastDayUsed" key as ReadSetUp reads it (at most 10 characters, read default "1").
extern std::string LastDayUsedText;

// Path of the program settings file CARDWISE.INI (set at program start).
extern std::string ProgramIniPath;

// The main window's colour as last set by ReadSetUp, and an optional hook that the main window
// installs to repaint itself.
extern int32_t MainWindowColor;
extern void (*MainWindowColorHook)(int32_t color);

// ---- The table that drives WriteSetUp and ReadSetUp. --------------------------------------------------
enum class SettingKind { Flag16, Int32, Colour, Style, FontName, Text };
enum class SettingFile { Deck, Program };
struct SettingRow {
  const char* key;
  SettingKind kind;
  SettingFile file;
  int width;               // written width of numbers (3, 4 or 10); 0 for texts
  bool readHere;           // read by ReadSetUp (false for StartDIR, AutoSavePair, AutoResetPage)
  const char* readDefault; // default of a missing key, as text
  const char* initial;     // built-in value before any deck is read, as text
  size_t maxLen;           // texts: the characters kept when read
  void* variable;          // uint16_t*, int32_t*, TFontStyles* or std::string*
};
const std::vector<SettingRow>& SettingsTable();  // the 62 rows in writing order

// Puts every setting back to its built-in initial value.
void ResetSettingsToInitial();

// Writes the 62 keys from memory (nothing for a read-only deck); clamps the window geometry first.
void WriteSetUp();
// WriteSetUp's work on a data file held in memory: the geometry clamp, the deck keys into doc and
// the program keys into the program settings file. Returns true when doc changed.
bool WriteSettingsInto(platform::ProfileText& doc);
// Reads the settings of the open deck, runs CheckSetUp and stores its result in LoadStatus.
void ReadSetUp();
// Judges the settings; 1 valid, 0 a rule failed (its message shown), 3 the deck has no pairs.
uint16_t CheckSetUp();

// Text conversions used by the settings.
std::string StyleText(TFontStyles styles);            // "[fsBold][fsItalic]..."
TFontStyles StyleFromText(const std::string& text);   // substring test, letter case counts
int32_t ColourFromText(const std::string& text);      // decimal or "$" hex, leading part, else 0
// The settings' written form of one row ("  5", "Arial", "[fsBold]").
std::string WrittenValue(const SettingRow& row);

// Leading blanks, optional sign, decimal digits up to the first other character; 0 when none.
int64_t LeadingNumber(const std::string& text);
// A whole number: the text converts completely (leading blanks, sign, "$" hex); false otherwise.
bool WholeNumber(const std::string& text, int64_t& value);

}  // namespace cw
