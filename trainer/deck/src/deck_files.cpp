#include "deck/deck_files.h"

#include <algorithm>

#include "deck/markup.h"
#include "deck/profile_io.h"
#include "deck/settings.h"
#include "deck/tostring.h"
#include "deck/trainer_state.h"
#include "platform/platform.h"

namespace cw {

DeckIoError::DeckIoError(const std::string& path, uint32_t code)
    : std::runtime_error("I/O error " + std::to_string(code) + " on " + path), path_(path), code_(code) {}

void ShowIoError(const DeckIoError& error) {
  TOstring text;
  text.AddString("File access error ");
  text.AddInteger(int32_t(error.code()), 0);
  text.AddString(": ");
  text.AddString(error.path());
  platform::MsgBox(nullptr, text.GetPChar(), "Cardwise", platform::MB_OK_ | platform::MB_ICONHAND_);
}

// ---- Lines. ------------------------------------------------------------------------------------------

LineReader::LineReader(const std::string& text, size_t maxLength) : text_(text), max_(maxLength) {
  size_t eof = text.find('\x1a');
  end_ = eof == std::string::npos ? text.size() : eof;
}

void LineReader::SkipByteOrderMark() {
  if (pos_ == 0 && std::string_view(text_).substr(0, kByteOrderMark.size()) == kByteOrderMark)
    pos_ = std::min(kByteOrderMark.size(), end_);
}

std::string_view LineReader::NextView() {
  size_t cr = text_.find('\r', pos_);
  size_t stop = cr == std::string::npos || cr > end_ ? end_ : cr;
  std::string_view line = std::string_view(text_).substr(pos_, std::min(stop - pos_, max_));
  cut_ = stop - pos_ > max_;
  start_ = pos_;
  stop_ = stop;
  pos_ = stop;
  if (pos_ < end_ && text_[pos_] == '\r') {
    ++pos_;
    if (pos_ < end_ && text_[pos_] == '\n') ++pos_;
  }
  return line;
}

LineKind ClassifyLine(std::string_view line) {
  char first = line.empty() ? '\0' : line[0];
  char second = line.size() > 1 ? line[1] : '\0';
  bool numbered = second >= '1' && second <= '9';
  if (first == ';') return LineKind::Comment;
  if ((first == 'Q' || first == 'q') && numbered) return LineKind::Question;
  if ((first == 'A' || first == 'a') && numbered) return LineKind::Answer;
  if (numbered) return LineKind::OtherNumbered;
  if (first == '[') return LineKind::Section;
  // A line of blanks and tabs is as empty as a line without characters.
  if (line.find_first_not_of(" \t") == std::string_view::npos) return LineKind::Empty;
  if (second == 'l' || (line.size() > 4 && line[4] == 'C')) return LineKind::Excluded;
  // Only a "name=value" line is an option line of an old-format deck (a name without blanks, such
  // as "QLeft" or a history key "Q&A1", blanks around it allowed); a title or a note the user
  // wrote at the top of a deck is text that is not read.
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return LineKind::Text;
  const std::string_view name = line.substr(0, eq);
  const size_t start = name.find_first_not_of(" \t");
  if (start == std::string_view::npos) return LineKind::Text;
  const std::string_view word = name.substr(start, name.find_last_not_of(" \t") + 1 - start);
  return word.find_first_of(" \t") == std::string_view::npos ? LineKind::Option : LineKind::Text;
}

bool LineCategory(std::string_view line, std::string& category) {
  size_t tag = line.find("<n");
  if (tag == std::string::npos) tag = line.find("<N");
  if (tag == std::string::npos) return false;
  size_t start = std::min(tag + 5, line.size());
  size_t end = line.find('<', start);
  if (end == std::string::npos) end = line.find('%', start);
  if (end == std::string::npos) end = line.size();
  // A category holds at most 12 characters; a longer one (written outside the trainer) is cut.
  category = std::string(line.substr(start, std::min(end - start, kCategoryMax)));
  return true;
}

// ---- History lines. ----------------------------------------------------------------------------------

namespace {
const int kFieldWidths[8] = {8, 2, 5, 2, 2, 1, 1, 1};

int32_t clampTo(int32_t v, int32_t hi) { return v < 0 ? 0 : (v > hi ? hi : v); }

std::string dayText(int32_t day) {
  TOstring b(9);
  b.AddLongInt(day, 8);
  return b.Str();
}

// Reads one field: at most width characters, an optional sign, then digits up to another one.
int32_t readField(const std::string& s, size_t& pos, int width) {
  size_t end = std::min(s.size(), pos + size_t(width));
  size_t i = pos;
  bool neg = false;
  if (i < end && (s[i] == '+' || s[i] == '-')) {
    neg = s[i] == '-';
    ++i;
  }
  int32_t v = 0;
  for (; i < end && s[i] >= '0' && s[i] <= '9'; ++i) v = v * 10 + (s[i] - '0');
  pos = std::min(s.size(), pos + size_t(width));
  return neg ? -v : v;
}

void requireDeckState(int32_t n) {
  DeckState& d = Deck();
  size_t need = size_t(n) + 1;
  for (auto* v : {&d.PairLastDay, &d.CorrectToday, &d.CorrectSinceCleared, &d.IncorrectToday, &d.IncorrectSinceCleared,
                  &d.LongDayCount, &d.LearnedState, &d.ListState})
    if (v->size() < need) v->resize(need, 0);
}

// The text of a file that the deck appends to: a last line without its line end gets one, so
// that an appended line always starts a line of its own.
void endLastLine(std::string& text) {
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += "\r\n";
}
}  // namespace

std::string HistoryLine(int32_t n) {
  const DeckState& d = Deck();
  TOstring b(30);
  b.AddString("Q&A");
  b.AddInteger(n, 0);
  b.AddString("=");
  size_t i = size_t(n);
  bool ok = n >= 1 && i < d.ListState.size() && i < d.PairLastDay.size();
  b.AddLongInt(ok ? d.PairLastDay[i] : d.Today, 8);
  // Each counter is kept within the width of its field, so the fixed layout never shifts.
  b.AddInteger(ok ? clampTo(d.CorrectToday[i], kMaxCorrectToday) : 0, 2);
  b.AddInteger(ok ? clampTo(d.CorrectSinceCleared[i], kMaxCorrectSinceCleared) : 0, 5);
  b.AddInteger(ok ? clampTo(d.IncorrectToday[i], kMaxIncorrectToday) : 0, 2);
  b.AddInteger(ok ? clampTo(d.IncorrectSinceCleared[i], kMaxIncorrectSinceCleared) : 0, 2);
  b.AddInteger(ok ? clampTo(d.LongDayCount[i], kMaxLongDayCount) : 0, 1);
  b.AddInteger(ok ? clampTo(d.LearnedState[i], 2) : 0, 1);
  b.AddInteger(ok ? clampTo(d.ListState[i], 3) : 0, 1);
  return b.Str();
}

std::string DefaultHistoryLine(int32_t n) {
  TOstring b(40);
  b.AddString("Q&A");
  b.AddInteger(n, 0);
  b.AddString("=");
  b.AddLongInt(Deck().Today, 8);
  b.AddString("00000000000000");
  return b.Str();
}

void ReadPairHistory() {
  DeckState& d = Deck();
  requireDeckState(d.PairCount);
  std::string appended;
  for (int32_t n = 1; n <= d.PairCount; ++n) {
    std::string line = size_t(n) <= d.HistoryLines.size() ? d.HistoryLines[size_t(n) - 1] : std::string("Z");
    std::string def = DefaultHistoryLine(n);
    if (!line.empty() && line[0] == 'Z') {
      // The data file has no line for this pair: from now on it has one.
      if (!d.ReadOnlyDeck) appended += def + "\r\n";
      line = def;
    }
    size_t eq = line.find('=');
    if (eq == std::string::npos) {
      // A line without "=" (an empty line among the history lines, a line edited by hand) has no
      // fields: it reads as the default line. The file holds a line for the pair already.
      line = def;
      eq = line.find('=');
    }
    std::replace(line.begin(), line.end(), ' ', '0');
    size_t pos = eq + 1;
    int32_t f[8];
    for (int k = 0; k < 8; ++k) f[k] = readField(line, pos, kFieldWidths[k]);
    size_t i = size_t(n);
    d.PairLastDay[i] = f[0] < 0 ? 0 : f[0];
    d.CorrectToday[i] = clampTo(f[1], kMaxCorrectToday);
    d.CorrectSinceCleared[i] = clampTo(f[2], kMaxCorrectSinceCleared);
    d.IncorrectToday[i] = clampTo(f[3], kMaxIncorrectToday);
    d.IncorrectSinceCleared[i] = clampTo(f[4], kMaxIncorrectSinceCleared);
    d.LongDayCount[i] = clampTo(f[5], kMaxLongDayCount);
    // A state outside its range (a hand-edited file) reads as the default state 0.
    d.LearnedState[i] = f[6] >= 0 && f[6] <= 2 ? f[6] : 0;
    d.ListState[i] = f[7] >= 0 && f[7] <= 3 ? f[7] : 0;
    if (d.LastDayUsed < d.Today) {
      d.CorrectToday[i] = 0;
      d.IncorrectToday[i] = 0;
    }
  }
  if (!appended.empty()) {
    std::string text;
    std::string path = platform::ProfileText::ResolvePath(d.DataFileName);
    platform::WriteProfileValue(nullptr, nullptr, nullptr, d.DataFileName.c_str());
    if (platform::FileExists(path) && !platform::ReadWholeFile(path, text))
      throw DeckIoError(d.DataFileName, platform::LastError());
    endLastLine(text);
    if (!ReplaceFile(d.DataFileName, text + appended)) throw DeckIoError(d.DataFileName, platform::LastError());
  }
}

// ---- Loading. ----------------------------------------------------------------------------------------

namespace {
std::string migrationLines() {
  const DeckSettings& settings = Settings();
  // The range name belongs to the deck: the built-in one, never the last deck's.
  std::string out = "[Cardwise]\r\nRangeName=" + DeckSettings().RangeName + "\r\n";
  auto w4 = [](int32_t v) {
    TOstring b(24);
    b.AddInteger(v, 4);
    return b.Str();
  };
  const std::pair<const char*, int32_t> geometry[] = {{"QLeft=", settings.QLeft},   {"QTop=", settings.QTop},
                                                      {"QWidth=", settings.QWidth}, {"QHeight=", settings.QHeight},
                                                      {"ALeft=", settings.ALeft},   {"ATop=", settings.ATop},
                                                      {"AWidth=", settings.AWidth}, {"AHeight=", settings.AHeight}};
  for (const auto& g : geometry) out += std::string(g.first) + w4(g.second) + "\r\n";
  out += "QFontName=Arial\r\nQFontSize=" + w4(settings.QFontSize) +
         "\r\nQFontStyle=fsBold\r\nQFontColor=" + w4(settings.QFontColor) + "\r\n";
  out += "AFontName=Arial\r\nAFontSize=" + w4(settings.AFontSize) +
         "\r\nAFontStyle=fsBold\r\nAFontColor=" + w4(settings.AFontColor) + "\r\n";
  return out;
}

void oversizeMessage() {
  TOstring t;
  t.AddString("For Performance Considerations, Cardwise Limits The Deck Size ");
  t.AddString("To 5000 Question/Answer Pairs.  This Deck Exceeds That Limit - Only ");
  t.AddString("The First 5000 Pairs Will Be Loaded.  DO NOT MAKE ANY EDITS TO THIS ");
  t.AddString("DECK WHILE IT IS OPEN - IF YOU DO, THE FILE WILL BE TRUNCATED TO THE ");
  t.AddString("FIRST 5000 PAIRS!!!!");
  platform::MsgBox(nullptr, t.GetPChar(), "Oversize .CWS File", platform::MB_OK_ | platform::MB_ICONEXCLAMATION_);
}

void migrationMessage() {
  TOstring t;
  t.AddString("The Operating Settings For ");
  t.AddString(Deck().DeckFileName);
  t.AddString(" Will Be Moved To A Corresponding New .CWD File. - ");
  t.AddString("You Will Need To Re-select Your Font Settings - ");
  t.AddString("All Other Data Will Transfer Automatically. ");
  t.AddString("Please See What's New In The On-line Help For More Information.");
  platform::MsgBox(nullptr, t.GetPChar(), "CWD File Creation", platform::MB_OK_ | platform::MB_ICONASTERISK_);
}

bool isHistoryStart(const std::string& line) {
  size_t p = line.find("&A");
  return p == 1;
}
}  // namespace

void LoadDeck() {
  DeckState& d = Deck();
  const std::string dataPath = platform::ProfileText::ResolvePath(d.DataFileName);
  bool noDataFile = !platform::FileExists(dataPath);
  if (noDataFile && !d.ReadOnlyDeck) {
    if (!platform::WriteFileAtomic(dataPath, std::string())) throw DeckIoError(d.DataFileName, platform::LastError());
  }

  std::string deck;
  if (!platform::ReadWholeFile(d.DeckFileName, deck)) throw DeckIoError(d.DeckFileName, platform::LastError());
  d.EditStoreActive = 0;
  d.EditCount = 0;
  d.PairCount = 0;
  d.DeckCutAtLoad = 0;

  // Pass 1: count the pairs and move the option lines of an old-format deck into the data file.
  {
    LineReader in(deck, kLineMax);
    in.SkipByteOrderMark();
    std::string migrated;
    bool migrating = false;
    while (!in.AtEnd()) {
      std::string_view line = in.NextView();
      LineKind kind = ClassifyLine(line);
      if (kind == LineKind::Question || kind == LineKind::Answer) {
        if (kind == LineKind::Question && d.PairCount == kMaxPairs) {
          oversizeMessage();
          d.DeckCutAtLoad = 1;
          break;
        }
        if (in.LastLineCut()) d.DeckCutAtLoad = 1;
        if (kind == LineKind::Question) ++d.PairCount;
      } else if (kind == LineKind::Option && noDataFile && !d.ReadOnlyDeck) {
        if (!migrating) {
          migrationMessage();
          migrated = migrationLines();
          migrating = true;
        }
        migrated.append(line.data(), line.size());
        migrated += "\r\n";
      }
    }
    if (migrating && !ReplaceFile(d.DataFileName, migrated)) throw DeckIoError(d.DataFileName, platform::LastError());
  }

  // Storage for the pairs, their history lines and categories.
  FreeDeck();
  d.PairCapacity = d.PairCount + kSpareSlots;
  const size_t cap = size_t(d.PairCapacity);
  d.PairTexts.assign(cap, std::string());
  d.HistoryLines.assign(cap, std::string());
  d.PairCategory.assign(cap, std::string());
  for (int32_t i = 0; i <= d.PairCount; ++i) {
    d.HistoryLines[size_t(i)] = "Z";
    d.PairCategory[size_t(i)] = "0";
  }
  d.HistorySectionFound = 0;

  // Pass 2: the pairs, their categories and their history lines.
  std::string data;
  platform::WriteProfileValue(nullptr, nullptr, nullptr, d.DataFileName.c_str());
  if (platform::FileExists(dataPath) && !platform::ReadWholeFile(dataPath, data))
    throw DeckIoError(d.DataFileName, platform::LastError());
  d.LoadedPairLines.assign(size_t(d.PairCount), PairLines());
  {
    LineReader in(deck, kLineMax);
    in.SkipByteOrderMark();
    LineReader hist(data, kHistoryLineMax);
    int32_t k = 0;
    while (!in.AtEnd() && k < d.PairCount) {
      std::string_view line = in.NextView();
      if (ClassifyLine(line) != LineKind::Question) continue;
      PairLines& at = d.LoadedPairLines[size_t(k)];
      at.question = in.LastLineStart();
      at.questionEnd = in.LastLineStop();
      std::string category;
      if (LineCategory(line, category)) d.PairCategory[size_t(k) + 1] = category;
      if (d.HistorySectionFound == 1) {
        if (!hist.AtEnd()) d.HistoryLines[size_t(k)] = hist.Next();
      } else {
        while (!hist.AtEnd()) {
          std::string h = hist.Next();
          if (isHistoryStart(h)) {
            d.HistoryLines[size_t(k)] = h;
            d.HistorySectionFound = 1;
            break;
          }
        }
      }
      std::string_view answer;
      while (!in.AtEnd()) {
        std::string_view next = in.NextView();
        if (ClassifyLine(next) == LineKind::Answer) {
          answer = next;
          at.answer = in.LastLineStart();
          at.answerEnd = in.LastLineStop();
          break;
        }
      }
      // One allocation of the exact size per pair.
      std::string& pair = d.PairTexts[size_t(k)];
      pair.reserve(line.size() + 4 + answer.size());
      pair.append(line.data(), line.size()).append(kPairSeparator).append(answer.data(), answer.size());
      ++k;
    }
    // A question line without an answer line takes the next pair's answer, so fewer pairs were
    // stored than counted: the remaining pairs get empty sides with their labels.
    for (; k < d.PairCount; ++k) {
      std::string n = std::to_string(k + 1);
      d.PairTexts[size_t(k)] = "Q" + n + "=" + kPairSeparator + "A" + n + "=";
    }
  }

  for (auto* v : d.PerPairNumbers()) v->assign(cap, 0);
  d.LoadedDeckText = std::move(deck);

  // The day the deck was last closed.
  {
    platform::ProfileText doc(data);
    d.LastDayUsedText = doc.GetString(d.IniSection, "LastDayUsed", "1", 11);
    int64_t day = LeadingNumber(d.LastDayUsedText);
    d.LastDayUsed = day < kFirstDay || day > d.Today ? kFirstDay : int32_t(day);
  }

  ReadPairHistory();
  Side().DisplayRecord.Clear();
  d.DisplayRecordAllocated = true;
  ReadSetUp();

  if (d.LoadStatus == 1 && !d.ReadOnlyDeck) {
    // Backup copies; a failed copy is ignored.
    if (platform::FileExists(d.DeckBackupName)) platform::RemoveFile(d.DeckBackupName);
    if (platform::FileExists(d.DataBackupName)) platform::RemoveFile(d.DataBackupName);
    platform::CopyFileTo(d.DeckFileName, d.DeckBackupName, false);
    platform::CopyFileTo(dataPath, d.DataBackupName, false);
  }
}

// ---- Writing back. -----------------------------------------------------------------------------------

namespace {
std::string historyText() {
  const DeckState& d = Deck();
  std::string out;
  out.reserve(size_t(d.PairCount) * 32);
  for (int32_t n = 1; n <= d.PairCount; ++n) out += HistoryLine(n) + "\r\n";
  return out;
}

// The two lines of a stored pair text; an answer line that is missing, or too short for its label,
// gets the label of pair n, so that it is read as the answer of its question again.
std::string questionLineOf(const std::string& text) { return text.substr(0, PairSeparatorAt(text)); }
std::string answerLineOf(const std::string& text, int32_t n) {
  const size_t sep = PairSeparatorAt(text);
  std::string line = sep == std::string::npos ? std::string() : text.substr(sep + 4);
  if (ClassifyLine(line) != LineKind::Answer) line = "A" + std::to_string(n) + "=" + line;
  return line;
}

// The position after the line end (CR, or CR LF) that begins at pos, within the readable text.
size_t afterLineEnd(const std::string& text, size_t pos, size_t end) {
  if (pos < end && text[pos] == '\r') {
    ++pos;
    if (pos < end && text[pos] == '\n') ++pos;
  }
  return pos;
}

// Whether pos begins a line: the start of the text (after a byte-order mark), or right after a
// line end.
bool atLineStart(const std::string& text, size_t pos) {
  if (pos == 0 || (pos == kByteOrderMark.size() && text.compare(0, pos, kByteOrderMark) == 0)) return true;
  if (text[pos - 1] == '\r') return true;
  return text[pos - 1] == '\n' && pos >= 2 && text[pos - 2] == '\r';
}

void writeDeckText() {
  DeckState& d = Deck();
  std::string text = MergedDeckText();
  // Every pair reads as the file holds it (as loaded, or as last written): the file stays.
  if (text == (d.WrittenDeckText.empty() ? d.LoadedDeckText : d.WrittenDeckText)) return;
  if (!platform::WriteFileAtomic(d.DeckFileName, text)) throw DeckIoError(d.DeckFileName, platform::LastError());
  d.WrittenDeckText = text == d.LoadedDeckText ? std::string() : std::move(text);
}
}  // namespace

std::string MergedDeckText() {
  const DeckState& d = Deck();
  const std::string& text = d.LoadedDeckText;
  const size_t readable = std::min(text.find('\x1a'), text.size());
  const auto located = [&d](int32_t n) {
    return size_t(n) <= d.LoadedPairLines.size() && d.LoadedPairLines[size_t(n) - 1].question != PairLines::npos;
  };
  const auto changed = [&d](int32_t n) {
    return size_t(n) > d.PairTexts.size() || PairText(n) != d.PairTexts[size_t(n) - 1];
  };

  // Replacements in the loaded text, in file order (the pairs' lines are in pair order).
  struct Splice {
    size_t from, to;
    std::string with;
  };
  std::vector<Splice> splices;
  int32_t last = 0;  // the last pair whose lines are in the file
  for (int32_t n = 1; n <= d.PairCount; ++n) {
    if (!located(n)) continue;
    last = n;
    if (!changed(n)) continue;
    const PairLines& at = d.LoadedPairLines[size_t(n) - 1];
    const std::string& now = PairText(n);
    splices.push_back({at.question, at.questionEnd, questionLineOf(now)});
    if (at.answer != PairLines::npos) splices.push_back({at.answer, at.answerEnd, answerLineOf(now, n)});
  }

  // The lines that follow the last pair: its answer line when the file had none (needed when it
  // changed, or when lines follow it), then the pairs that have no lines in the file yet, in order:
  // added pairs, and pairs that were counted but not found when they have been edited.
  std::vector<std::string> after;
  for (int32_t n = 1; n <= d.PairCount; ++n) {
    if (located(n) || (size_t(n) <= d.PairTexts.size() && !changed(n))) continue;
    after.push_back(questionLineOf(PairText(n)));
    after.push_back(answerLineOf(PairText(n), n));
  }
  size_t insertAt = readable;
  if (last > 0) {
    const PairLines& at = d.LoadedPairLines[size_t(last) - 1];
    if (at.answer != PairLines::npos) {
      insertAt = afterLineEnd(text, at.answerEnd, readable);
    } else if (changed(last) || !after.empty()) {
      after.insert(after.begin(), answerLineOf(PairText(last), last));
    }
  }
  if (!after.empty()) {
    std::string block;
    const bool lineStart = atLineStart(text, insertAt);
    for (size_t i = 0; i < after.size(); ++i) {
      if (i > 0 || !lineStart) block += "\r\n";
      block += after[i];
    }
    // A line end of its own after the block when the text went on from a line start; a text that
    // ended without one keeps ending so.
    if (lineStart) block += "\r\n";
    splices.push_back({insertAt, insertAt, block});
  }

  std::stable_sort(splices.begin(), splices.end(),
                   [](const Splice& a, const Splice& b) { return a.from < b.from; });
  std::string out;
  out.reserve(text.size() + 256);
  size_t pos = 0;
  for (const Splice& s : splices) {
    out.append(text, pos, s.from - pos);
    out += s.with;
    pos = s.to;
  }
  out.append(text, pos, std::string::npos);
  return out;
}

void SaveDeckData() {
  const DeckState& d = Deck();
  if (d.ReadOnlyDeck) return;
  platform::WaitCursor wait;
  std::string path = platform::ProfileText::ResolvePath(d.DataFileName);
  std::string text;
  platform::WriteProfileValue(nullptr, nullptr, nullptr, d.DataFileName.c_str());
  if (platform::FileExists(path) && !platform::ReadWholeFile(path, text))
    throw DeckIoError(d.DataFileName, platform::LastError());
  platform::ProfileText doc(text);
  if (doc.Set(d.IniSection, "LastDayUsed", dayText(d.Today)) || !platform::FileExists(path)) text = doc.Serialize();
  endLastLine(text);
  if (!ReplaceFile(d.DataFileName, text + historyText())) throw DeckIoError(d.DataFileName, platform::LastError());
  if (DeckEdited()) writeDeckText();
}

void CloseDeckFiles() {
  const DeckState& d = Deck();
  if (d.ReadOnlyDeck) return;
  platform::WaitCursor wait;
  platform::ProfileText doc;
  WriteSettingsInto(doc);
  doc.Set(d.IniSection, "LastDayUsed", dayText(d.Today));
  if (!ReplaceFile(d.DataFileName, doc.Serialize() + historyText()))
    throw DeckIoError(d.DataFileName, platform::LastError());
  if (DeckEdited()) writeDeckText();
}

}  // namespace cw
