#include "deck/settings.h"

#include <cstdlib>

#include "deck/deck_state.h"
#include "deck/profile_io.h"
#include "deck/tostring.h"
#include "platform/platform.h"

namespace cw {

std::string DeckName;
uint16_t Center, CheckCase, QOnly, NoPriority, UseList, UseRange, UseHistory, Backwards, UseTimer;
int32_t NumSeconds;
uint16_t OnePass, Continuous, Numerical, RandomOrder;
int32_t Frequency, LowRange, HighRange, UseNamedRange;
std::string RangeName;
int32_t UnFrequency, ShortFrequency, LongFrequency, UseEntireFile, ShortThreshold, LongAnsThreshold,
    LongDayThreshold, LastQuestionAsked;
int32_t QLeft, QTop, QWidth, QHeight, ALeft, ATop, AWidth, AHeight;
std::string QFontName;
int32_t QFontSize;
TFontStyles QFontStyle;
int32_t QFontColor;
std::string AFontName;
int32_t AFontSize;
TFontStyles AFontStyle;
int32_t AFontColor;
int32_t MWCurBkGndColor, QCurBkGndColor, ACurBkGndColor;
std::string StartDIR;
int32_t UseLastOpenDIR, UseStartDIR;
std::string GraphicsDIR, SoundDIR;
int32_t UseGraphicsDIR, UseSoundDIR, EnableHints, EnableComments, EnableTips, AutoPilot, AutoQTime, AutoATime,
    AutoSavePair, AutoResetPage;

std::string LastDayUsedText;
std::string ProgramIniPath;
int32_t MainWindowColor = 0;
void (*MainWindowColorHook)(int32_t color) = nullptr;

namespace {

// Texts read for the colour, font-name and style keys; turned into settings after a good check.
std::string QFontNameText, QFontStyleText, QFontColorText, AFontNameText, AFontStyleText, AFontColorText,
    MWColorText, QBkColorText, ABkColorText;

using K = SettingKind;
constexpr SettingFile D = SettingFile::Deck, P = SettingFile::Program;

const std::vector<SettingRow>& table() {
  static const std::vector<SettingRow> rows = {
      {"DeckName", K::Text, D, 0, true, "", "", 13, &DeckName},
      {"Center", K::Flag16, D, 3, true, "0", "0", 0, &Center},
      {"CheckCase", K::Flag16, D, 3, true, "0", "0", 0, &CheckCase},
      {"QOnly", K::Flag16, D, 3, true, "0", "0", 0, &QOnly},
      {"NoPriority", K::Flag16, D, 3, true, "1", "1", 0, &NoPriority},
      {"UseList", K::Flag16, D, 3, true, "0", "0", 0, &UseList},
      {"UseRange", K::Flag16, D, 3, true, "0", "0", 0, &UseRange},
      {"UseHistory", K::Flag16, D, 3, true, "0", "0", 0, &UseHistory},
      {"Backwards", K::Flag16, D, 3, true, "0", "0", 0, &Backwards},
      {"UseTimer", K::Flag16, D, 3, true, "0", "0", 0, &UseTimer},
      {"NumSeconds", K::Int32, D, 3, true, "5", "5", 0, &NumSeconds},
      {"OnePass", K::Flag16, D, 3, true, "0", "0", 0, &OnePass},
      {"Continuous", K::Flag16, D, 3, true, "1", "1", 0, &Continuous},
      {"Numerical", K::Flag16, D, 3, true, "1", "1", 0, &Numerical},
      {"RandomOrder", K::Flag16, D, 3, true, "0", "0", 0, &RandomOrder},
      {"Frequency", K::Int32, D, 3, true, "50", "50", 0, &Frequency},
      {"LowRange", K::Int32, D, 3, true, "1", "1", 0, &LowRange},
      {"HighRange", K::Int32, D, 3, true, "3", "3", 0, &HighRange},
      {"UseNamedRange", K::Int32, D, 3, true, "0", "0", 0, &UseNamedRange},
      {"RangeName", K::Text, D, 0, true, "1", "", 20, &RangeName},
      {"UnFrequency", K::Int32, D, 3, true, "80", "80", 0, &UnFrequency},
      {"ShortFrequency", K::Int32, D, 3, true, "10", "10", 0, &ShortFrequency},
      {"LongFrequency", K::Int32, D, 3, true, "10", "10", 0, &LongFrequency},
      {"UseEntireFile", K::Int32, D, 3, true, "1", "1", 0, &UseEntireFile},
      {"ShortThreshold", K::Int32, D, 3, true, "2", "2", 0, &ShortThreshold},
      {"LongAnsThreshold", K::Int32, D, 3, true, "2", "2", 0, &LongAnsThreshold},
      {"LongDayThreshold", K::Int32, D, 3, true, "2", "2", 0, &LongDayThreshold},
      {"LastQuestionAsked", K::Int32, D, 3, true, "1", "1", 0, &LastQuestionAsked},
      {"QLeft", K::Int32, D, 4, true, "30", "30", 0, &QLeft},
      {"QTop", K::Int32, D, 4, true, "52", "52", 0, &QTop},
      {"QWidth", K::Int32, D, 4, true, "610", "610", 0, &QWidth},
      {"QHeight", K::Int32, D, 4, true, "376", "376", 0, &QHeight},
      {"ALeft", K::Int32, D, 4, true, "30", "30", 0, &ALeft},
      {"ATop", K::Int32, D, 4, true, "52", "52", 0, &ATop},
      {"AWidth", K::Int32, D, 4, true, "610", "610", 0, &AWidth},
      {"AHeight", K::Int32, D, 4, true, "376", "376", 0, &AHeight},
      {"QFontName", K::FontName, D, 0, true, "A", "Arial", 32, &QFontName},
      {"QFontSize", K::Int32, D, 4, true, "12", "12", 0, &QFontSize},
      {"QFontStyle", K::Style, D, 0, true, "1", "[fsBold]", 45, &QFontStyle},
      {"QFontColor", K::Colour, D, 10, true, "1", "0", 10, &QFontColor},
      {"AFontName", K::FontName, D, 0, true, "A", "Arial", 32, &AFontName},
      {"AFontSize", K::Int32, D, 4, true, "12", "12", 0, &AFontSize},
      {"AFontStyle", K::Style, D, 0, true, "1", "[fsBold]", 45, &AFontStyle},
      {"AFontColor", K::Colour, D, 10, true, "1", "0", 10, &AFontColor},
      {"MWCurBkGndColor", K::Colour, D, 10, true, "1", "8454143", 10, &MWCurBkGndColor},
      {"QCurBkGndColor", K::Colour, D, 10, true, "1", "12632256", 10, &QCurBkGndColor},
      {"ACurBkGndColor", K::Colour, D, 10, true, "1", "12632256", 10, &ACurBkGndColor},
      {"StartDIR", K::Text, P, 0, false, "", "", 256, &StartDIR},
      {"UseLastOpenDIR", K::Int32, P, 3, true, "1", "1", 0, &UseLastOpenDIR},
      {"UseStartDIR", K::Int32, P, 3, true, "0", "0", 0, &UseStartDIR},
      {"GraphicsDIR", K::Text, D, 0, true, "1", "", 256, &GraphicsDIR},
      {"SoundDIR", K::Text, D, 0, true, "1", "", 256, &SoundDIR},
      {"UseGraphicsDIR", K::Int32, D, 3, true, "0", "0", 0, &UseGraphicsDIR},
      {"UseSoundDIR", K::Int32, D, 3, true, "0", "0", 0, &UseSoundDIR},
      {"EnableHints", K::Int32, D, 3, true, "1", "1", 0, &EnableHints},
      {"EnableComments", K::Int32, D, 3, true, "1", "1", 0, &EnableComments},
      {"EnableTips", K::Int32, D, 3, true, "1", "1", 0, &EnableTips},
      {"AutoPilot", K::Int32, D, 3, true, "0", "0", 0, &AutoPilot},
      {"AutoQTime", K::Int32, D, 3, true, "5", "5", 0, &AutoQTime},
      {"AutoATime", K::Int32, D, 3, true, "5", "5", 0, &AutoATime},
      {"AutoSavePair", K::Int32, D, 3, false, "0", "0", 0, &AutoSavePair},
      {"AutoResetPage", K::Int32, D, 3, false, "1", "1", 0, &AutoResetPage},
  };
  return rows;
}

// The scratch text that a colour, font-name or style row is read into.
std::string* scratchFor(const SettingRow& row) {
  void* v = row.variable;
  if (v == &QFontName) return &QFontNameText;
  if (v == &QFontStyle) return &QFontStyleText;
  if (v == &QFontColor) return &QFontColorText;
  if (v == &AFontName) return &AFontNameText;
  if (v == &AFontStyle) return &AFontStyleText;
  if (v == &AFontColor) return &AFontColorText;
  if (v == &MWCurBkGndColor) return &MWColorText;
  if (v == &QCurBkGndColor) return &QBkColorText;
  if (v == &ACurBkGndColor) return &ABkColorText;
  return nullptr;
}

void setFromInitial(const SettingRow& row) {
  switch (row.kind) {
    case K::Flag16: *static_cast<uint16_t*>(row.variable) = uint16_t(std::atoi(row.initial)); break;
    case K::Int32:
    case K::Colour: *static_cast<int32_t*>(row.variable) = int32_t(std::atol(row.initial)); break;
    case K::Style: *static_cast<TFontStyles*>(row.variable) = StyleFromText(row.initial); break;
    case K::FontName:
    case K::Text: *static_cast<std::string*>(row.variable) = row.initial; break;
  }
}

void clampGeometry() {
  int cx = platform::SystemMetric(platform::SM_CXFULLSCREEN_);
  int cy = platform::SystemMetric(platform::SM_CYFULLSCREEN_);
  if (QLeft < 0) QLeft = 0;
  if (QTop < 0) QTop = 0;
  if (ALeft < 0) ALeft = 0;
  if (ATop < 0) ATop = 0;
  if (QWidth > cx) QWidth = cx;
  if (AWidth > cx) AWidth = cx;
  if (QHeight > cy) QHeight = cy;
  if (AHeight > cy) AHeight = cy;
}

void convertTexts() {
  MWCurBkGndColor = ColourFromText(MWColorText);
  QCurBkGndColor = ColourFromText(QBkColorText);
  ACurBkGndColor = ColourFromText(ABkColorText);
  QFontName = QFontNameText.substr(0, 31);
  QFontStyle = StyleFromText(QFontStyleText);
  QFontColor = ColourFromText(QFontColorText);
  AFontName = AFontNameText.substr(0, 31);
  AFontStyle = StyleFromText(AFontStyleText);
  AFontColor = ColourFromText(AFontColorText);
  if (QFontName == "A") {
    QFontName = "Arial";
    QFontSize = 12;
    QFontStyle = fsBold;
    QFontColor = 0;
  }
  if (AFontName == "A") {
    AFontName = "Arial";
    AFontSize = 12;
    AFontStyle = fsBold;
    AFontColor = 0;
  }
}

// One run of ReadSetUp; readAgain marks the nested read after WriteSetUp. Returns whether the
// keys were read from the file (by this run or its nested read), so that the texts may be converted.
bool readSetUp(bool readAgain) {
  platform::WaitCursor wait;
  bool keysRead = false;
  platform::ProfileText data = LoadProfile(DataFileName);
  if (data.GetInt(IniSection, "NoPriority", 2) == 2) {
    if (!ReadOnlyDeck && !readAgain) {
      WriteSetUp();
      keysRead = readSetUp(true);
    }
  } else {
    for (const SettingRow& row : table()) {
      if (!row.readHere) continue;
      if (row.file == SettingFile::Program) {
        *static_cast<int32_t*>(row.variable) = int32_t(
            platform::ProfileInt(IniSection.c_str(), row.key, std::atoi(row.readDefault), ProgramIniPath.c_str()));
        continue;
      }
      switch (row.kind) {
        case K::Flag16:
          *static_cast<uint16_t*>(row.variable) =
              uint16_t(data.GetInt(IniSection, row.key, std::atoi(row.readDefault)) & 0xFFFFu);
          break;
        case K::Int32:
          *static_cast<int32_t*>(row.variable) = int32_t(data.GetInt(IniSection, row.key, std::atoi(row.readDefault)));
          break;
        case K::Text:
          *static_cast<std::string*>(row.variable) =
              data.GetString(IniSection, row.key, row.readDefault, static_cast<unsigned long>(row.maxLen + 1));
          break;
        case K::Colour:
        case K::Style:
        case K::FontName:
          *scratchFor(row) =
              data.GetString(IniSection, row.key, row.readDefault, static_cast<unsigned long>(row.maxLen + 1));
          break;
      }
    }
    LastDayUsedText = data.GetString(IniSection, "LastDayUsed", "1", 11);
    if (DeckName.empty() && platform::ExtractFileName(DataFileName) == "CRDWSE40.CWD") DeckName = "Demo Deck";
    keysRead = true;
  }
  LoadStatus = CheckSetUp();
  if (LoadStatus == 1) {
    if (keysRead) convertTexts();
    if (!NotepadReload) {
      CurrentPair = 0;
      for (int32_t n = 0; n <= PairCount && size_t(n) < AskedMarks.size(); ++n) AskedMarks[size_t(n)] = 0;
    }
  }
  MainWindowColor = MWCurBkGndColor;
  if (MainWindowColorHook) MainWindowColorHook(MWCurBkGndColor);
  return keysRead;
}

}  // namespace

const std::vector<SettingRow>& SettingsTable() { return table(); }

void ResetSettingsToInitial() {
  for (const SettingRow& row : table()) setFromInitial(row);
  LastDayUsedText.clear();
}

std::string StyleText(TFontStyles styles) {
  std::string s;
  if (styles & fsBold) s += "[fsBold]";
  if (styles & fsItalic) s += "[fsItalic]";
  if (styles & fsUnderline) s += "[fsUnderline]";
  if (styles & fsStrikeOut) s += "[fsStrikeOut]";
  return s;
}

TFontStyles StyleFromText(const std::string& text) {
  TFontStyles s = 0;
  if (text.find("fsBold") != std::string::npos) s |= fsBold;
  if (text.find("fsItalic") != std::string::npos) s |= fsItalic;
  if (text.find("fsUnderline") != std::string::npos) s |= fsUnderline;
  if (text.find("fsStrikeOut") != std::string::npos) s |= fsStrikeOut;
  return s;
}

namespace {
// Leading blanks, sign, "$" hex or decimal digits. Returns the position after the digits and
// whether any digit was read.
size_t scanNumber(const std::string& text, bool allowHex, int64_t& value, bool& digits) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool neg = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    neg = text[i] == '-';
    ++i;
  }
  uint64_t v = 0;
  digits = false;
  if (allowHex && i < text.size() && text[i] == '$') {
    ++i;
    for (; i < text.size(); ++i) {
      char c = text[i];
      unsigned d;
      if (c >= '0' && c <= '9') d = unsigned(c - '0');
      else if (c >= 'a' && c <= 'f') d = unsigned(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') d = unsigned(c - 'A' + 10);
      else break;
      v = (v << 4 | d) & 0xFFFFFFFFFFull;
      digits = true;
    }
  } else {
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      v = v * 10 + unsigned(text[i] - '0');
      if (v > 0xFFFFFFFFFFull) v = 0xFFFFFFFFFFull;  // saturate far beyond any 32-bit value
      digits = true;
    }
  }
  value = neg ? -int64_t(v) : int64_t(v);
  return i;
}
}  // namespace

int32_t ColourFromText(const std::string& text) {
  int64_t v = 0;
  bool digits = false;
  scanNumber(text, true, v, digits);
  return digits ? int32_t(uint32_t(uint64_t(v))) : 0;
}

int64_t LeadingNumber(const std::string& text) {
  int64_t v = 0;
  bool digits = false;
  scanNumber(text, false, v, digits);
  return digits ? v : 0;
}

bool WholeNumber(const std::string& text, int64_t& value) {
  bool digits = false;
  size_t end = scanNumber(text, true, value, digits);
  return digits && end == text.size();
}

std::string WrittenValue(const SettingRow& row) {
  TOstring b(256);
  switch (row.kind) {
    case K::Flag16: b.AddInteger(*static_cast<uint16_t*>(row.variable), row.width); break;
    case K::Int32:
    case K::Colour: b.AddInteger(*static_cast<int32_t*>(row.variable), row.width); break;
    case K::Style: b.AddString(StyleText(*static_cast<TFontStyles*>(row.variable))); break;
    case K::FontName:
    case K::Text: b.AddString(*static_cast<std::string*>(row.variable)); break;
  }
  return b.Str();
}

bool WriteSettingsInto(platform::ProfileText& data) {
  bool changed = false;
  for (const SettingRow& row : table()) {
    if (row.variable == &QLeft) clampGeometry();
    std::string value = WrittenValue(row);
    if (row.file == SettingFile::Program)
      platform::WriteProfileValue(IniSection.c_str(), row.key, value.c_str(), ProgramIniPath.c_str());
    else if (data.Set(IniSection, row.key, value))
      changed = true;
  }
  return changed;
}

void WriteSetUp() {
  if (ReadOnlyDeck) return;
  platform::ProfileText data = LoadProfile(DataFileName);
  bool changed = WriteSettingsInto(data);
  if (!platform::FileExists(platform::ProfileText::ResolvePath(DataFileName))) changed = true;
  // The profile functions report no errors: a write that does not take leaves the file as it was.
  if (changed) SaveProfile(DataFileName, data);
  platform::WriteProfileValue(nullptr, nullptr, nullptr, DataFileName.c_str());
}

void ReadSetUp() { readSetUp(false); }

}  // namespace cw
