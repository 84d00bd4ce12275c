#include "deck/settings.h"

#include <algorithm>
#include <cstdlib>

#include "deck/profile_io.h"
#include "deck/tostring.h"
#include "deck/trainer_state.h"
#include "platform/platform.h"

namespace cw {

namespace {

using K = SettingKind;

const std::vector<SettingRow>& table() {
#define CW_DECK_SETTING_ROW(name, kind, file, width, readHere, readDefault, maxLen, scope, builtIn) \
  {#name, K::kind, SettingFile::file, width, readHere, readDefault, maxLen, &DeckSettings::name, SettingScope::scope},
  static const std::vector<SettingRow> rows = {CW_DECK_SETTINGS(CW_DECK_SETTING_ROW)};
#undef CW_DECK_SETTING_ROW
  return rows;
}

// Whether a row's value is read as text and turned into the setting after a good check.
bool readAsText(const SettingRow& row) {
  return row.readHere && row.file == SettingFile::Deck &&
         (row.kind == K::Colour || row.kind == K::Style || row.kind == K::FontName);
}

// The texts read for the colour, font-name and style keys, by row; turned into settings after a
// good check. The colour keys the data file lacks are listed in missing.
struct ReadTexts {
  std::vector<std::string> text = std::vector<std::string>(table().size());
  std::vector<std::string> missing;
  bool holds(const char* key) const { return std::find(missing.begin(), missing.end(), key) == missing.end(); }
};

// Whether the data file holds key (a missing key gives each read its own default).
bool holdsKey(const platform::ProfileText& data, const std::string& section, const char* key) {
  return data.GetString(section, key, "0", 2) == data.GetString(section, key, "1", 2);
}

// The member of settings that row stands for, as T (the type the row's kind names).
template <class T>
T& field(DeckSettings& settings, const SettingRow& row) {
  return settings.*std::get<T DeckSettings::*>(row.member);
}
template <class T>
const T& field(const DeckSettings& settings, const SettingRow& row) {
  return settings.*std::get<T DeckSettings::*>(row.member);
}

void clampGeometry(DeckSettings& s) {
  int cx = platform::SystemMetric(platform::SM_CXFULLSCREEN_);
  int cy = platform::SystemMetric(platform::SM_CYFULLSCREEN_);
  if (s.QLeft < 0) s.QLeft = 0;
  if (s.QTop < 0) s.QTop = 0;
  if (s.ALeft < 0) s.ALeft = 0;
  if (s.ATop < 0) s.ATop = 0;
  if (s.QWidth > cx) s.QWidth = cx;
  if (s.AWidth > cx) s.AWidth = cx;
  if (s.QHeight > cy) s.QHeight = cy;
  if (s.AHeight > cy) s.AHeight = cy;
}

// A text colour the deck did not choose itself stands out from its background: it becomes black or
// white; when the deck chose the text colour but not the background, the background gives way.
void keepReadable(int32_t& text, bool textHeld, int32_t& background, bool backgroundHeld) {
  if (ColoursContrast(text, background)) return;
  if (!textHeld) text = ColourOn(background);
  else if (!backgroundHeld) background = ColourOn(text);
}

void convertTexts(const ReadTexts& t, DeckSettings& s) {
  const DeckSettings builtIn;
  for (size_t i = 0; i < table().size(); ++i) {
    const SettingRow& row = table()[i];
    if (!readAsText(row)) continue;
    switch (row.kind) {
      case K::Colour:  // a colour key the data file lacks is the built-in colour
        field<int32_t>(s, row) = t.holds(row.key) ? ColourFromText(t.text[i]) : field<int32_t>(builtIn, row);
        break;
      case K::Style: field<TFontStyles>(s, row) = StyleFromText(t.text[i]); break;
      case K::FontName: field<std::string>(s, row) = t.text[i].substr(0, 31); break;
      default: break;
    }
  }
  // The question's and the answer's font: "A" stands for the built-in font.
  const bool qTextHeld = t.holds("QFontColor") && s.QFontName != "A";
  const bool aTextHeld = t.holds("AFontColor") && s.AFontName != "A";
  if (s.QFontName == "A") {
    s.QFontName = "Arial";
    s.QFontSize = 12;
    s.QFontStyle = fsBold;
    s.QFontColor = 0;
  }
  if (s.AFontName == "A") {
    s.AFontName = "Arial";
    s.AFontSize = 12;
    s.AFontStyle = fsBold;
    s.AFontColor = 0;
  }
  keepReadable(s.QFontColor, qTextHeld, s.QCurBkGndColor, t.holds("QCurBkGndColor"));
  keepReadable(s.AFontColor, aTextHeld, s.ACurBkGndColor, t.holds("ACurBkGndColor"));
}

void applySampleDeckRule(const DeckState& d, DeckSettings& settings) {
  if (settings.DeckName.empty() && platform::ExtractFileName(d.DataFileName) == "CRDWSE40.CWD")
    settings.DeckName = "Demo Deck";
}

// One run of ReadSetUp. A deck data file without settings (no "NoPriority", or the value 2) gives
// the deck its own settings' built-in values fitted to its pair count, and keeps the preferences in
// memory that the check accepts; a writable deck has them written and then read back once
// (readAgain), and that read checks and converts them: the check runs once on either road.
void readSetUp(bool readAgain) {
  platform::WaitCursor wait;
  DeckState& d = Deck();
  DeckSettings& settings = Settings();
  const std::string& section = d.IniSection;
  ReadTexts texts;
  bool keysRead = false;
  if (!readAgain) d.GraphicsDIRHeld = d.SoundDIRHeld = false;
  platform::ProfileText data = LoadProfile(d.DataFileName);
  if (data.GetInt(section, "NoPriority", 2) == 2) {
    if (!readAgain) {
      FitDeckSettings(settings, d.PairCount);
      SettleCarried(settings);
      applySampleDeckRule(d, settings);
      if (!d.ReadOnlyDeck) {
        WriteSetUp();
        readSetUp(true);
        return;
      }
    }
  } else {
    for (size_t i = 0; i < table().size(); ++i) {
      const SettingRow& row = table()[i];
      if (!row.readHere) continue;
      // A missing HighRange is the built-in one, fitted to the deck.
      const int defaultNumber = row.member == SettingMember(&DeckSettings::HighRange)
                                    ? FittedHighRange(d.PairCount)
                                    : std::atoi(row.readDefault);
      const unsigned long textSize = static_cast<unsigned long>(row.maxLen + 1);
      if (row.file == SettingFile::Program) {
        field<int32_t>(settings, row) = int32_t(
            platform::ProfileInt(section.c_str(), row.key, defaultNumber, d.ProgramIniPath.c_str()));
        continue;
      }
      switch (row.kind) {
        case K::Flag16:
          field<uint16_t>(settings, row) = uint16_t(data.GetInt(section, row.key, defaultNumber) & 0xFFFFu);
          break;
        case K::Int32:
          field<int32_t>(settings, row) = int32_t(data.GetInt(section, row.key, defaultNumber));
          break;
        case K::Text:
          field<std::string>(settings, row) = data.GetString(section, row.key, row.readDefault, textSize);
          break;
        case K::Colour:
        case K::Style:
        case K::FontName:
          texts.text[i] = data.GetString(section, row.key, row.readDefault, textSize);
          if (row.kind == K::Colour && !holdsKey(data, section, row.key)) texts.missing.push_back(row.key);
          break;
      }
    }
    d.LastDayUsedText = data.GetString(section, "LastDayUsed", "1", 11);
    applySampleDeckRule(d, settings);
    keysRead = true;
  }
  d.LoadStatus = CheckSetUp();
  if (d.LoadStatus == 1) {
    if (keysRead) convertTexts(texts, settings);
    if (!d.NotepadReload) {
      d.CurrentPair = 0;
      for (int32_t n = 0; n <= d.PairCount && size_t(n) < d.AskedMarks.size(); ++n)
        d.AskedMarks[size_t(n)] = 0;
    }
  }
  d.MainWindowColor = settings.MWCurBkGndColor;
}

}  // namespace

const std::vector<SettingRow>& SettingsTable() { return table(); }

int32_t FittedHighRange(int32_t pairCount) {
  const int32_t builtIn = DeckSettings().HighRange;
  return pairCount < 1 ? builtIn : std::min(builtIn, pairCount);
}

void FitDeckSettings(DeckSettings& settings, int32_t pairCount) {
  const DeckSettings builtIn;
  for (const SettingRow& row : table())
    if (row.scope == SettingScope::OwnDeck)
      std::visit([&](auto member) { settings.*member = builtIn.*member; }, row.member);
  settings.HighRange = FittedHighRange(pairCount);
}

void SettleCarried(DeckSettings& s) {
  const DeckSettings builtIn;
  if (s.NumSeconds < 1 || s.NumSeconds > 60) s.NumSeconds = builtIn.NumSeconds;
  // A folder that is gone is not handed on, in use or not.
  if (!s.GraphicsDIR.empty() && !ExistingFolder(s.GraphicsDIR)) {
    s.UseGraphicsDIR = builtIn.UseGraphicsDIR;
    s.GraphicsDIR = builtIn.GraphicsDIR;
  }
  if (!s.SoundDIR.empty() && !ExistingFolder(s.SoundDIR)) {
    s.UseSoundDIR = builtIn.UseSoundDIR;
    s.SoundDIR = builtIn.SoundDIR;
  }
  if (s.UseGraphicsDIR == 1 && s.GraphicsDIR.empty()) s.UseGraphicsDIR = builtIn.UseGraphicsDIR;
  if (s.UseSoundDIR == 1 && s.SoundDIR.empty()) s.UseSoundDIR = builtIn.UseSoundDIR;
}

DeckSettings HeldSettings() {
  DeckSettings s = Settings();
  if (Deck().GraphicsDIRHeld) s.UseGraphicsDIR = 1;
  if (Deck().SoundDIRHeld) s.UseSoundDIR = 1;
  return s;
}

namespace {
// Brightness from 0 to 255 of a Windows RGB value (red in the low byte).
int brightness(int32_t colour) {
  const uint32_t c = uint32_t(colour);
  return int((299 * (c & 0xFF) + 587 * (c >> 8 & 0xFF) + 114 * (c >> 16 & 0xFF)) / 1000);
}
constexpr int kReadableStep = 64;
}  // namespace

bool ColoursContrast(int32_t text, int32_t background) {
  return std::abs(brightness(text) - brightness(background)) >= kReadableStep;
}

int32_t ColourOn(int32_t background) { return brightness(background) >= 128 ? 0 : 0xFFFFFF; }

bool NumberedRangeInUse(const DeckSettings& s) {
  if (s.NoPriority == 1 || s.UseList == 1) return false;
  if (s.UseRange == 1) return s.UseNamedRange == 0;
  return s.UseHistory == 1 && s.UseEntireFile != 1 && s.UseNamedRange != 1;
}

bool operator==(const DeckSettings& a, const DeckSettings& b) {
  for (const SettingRow& row : table()) {
    const bool same = std::visit([&](auto member) { return a.*member == b.*member; }, row.member);
    if (!same) return false;
  }
  return true;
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

std::string WrittenValue(const SettingRow& row, const DeckSettings& settings) {
  TOstring b(256);
  switch (row.kind) {
    case K::Flag16: b.AddInteger(field<uint16_t>(settings, row), row.width); break;
    case K::Int32:
    case K::Colour: b.AddInteger(field<int32_t>(settings, row), row.width); break;
    case K::Style: b.AddString(StyleText(field<TFontStyles>(settings, row))); break;
    case K::FontName:
    case K::Text: b.AddString(field<std::string>(settings, row)); break;
  }
  return b.Str();
}

bool WriteSettingsInto(platform::ProfileText& data) {
  const DeckState& d = Deck();
  clampGeometry(Settings());  // the clamped places stay in memory
  const DeckSettings settings = HeldSettings();
  bool changed = false;
  for (const SettingRow& row : table()) {
    std::string value = WrittenValue(row, settings);
    if (row.file == SettingFile::Program)
      platform::WriteProfileValue(d.IniSection.c_str(), row.key, value.c_str(), d.ProgramIniPath.c_str());
    else if (data.Set(d.IniSection, row.key, value))
      changed = true;
  }
  return changed;
}

void WriteSetUp() {
  const DeckState& d = Deck();
  if (d.ReadOnlyDeck) return;
  platform::ProfileText data = LoadProfile(d.DataFileName);
  bool changed = WriteSettingsInto(data);
  if (!platform::FileExists(platform::ProfileText::ResolvePath(d.DataFileName))) changed = true;
  // The profile functions report no errors: a write that does not take leaves the file as it was.
  if (changed) SaveProfile(d.DataFileName, data);
  platform::WriteProfileValue(nullptr, nullptr, nullptr, d.DataFileName.c_str());
}

void ReadSetUp() { readSetUp(false); }

}  // namespace cw
