// The deck text file (.CWS) and the deck data file (.CWD): loading a deck into the deck state,
// the pair history, and writing both files back when the deck is closed.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cw {

// A file of the deck could not be opened, read, created or written. The routine that throws it
// stops at that point; the handler shows it with ShowIoError.
class DeckIoError : public std::runtime_error {
 public:
  DeckIoError(const std::string& path, uint32_t code);
  const std::string& path() const { return path_; }
  uint32_t code() const { return code_; }

 private:
  std::string path_;
  uint32_t code_;
};
// The input/output error box for a failed file operation (no owner, stop icon, OK).
void ShowIoError(const DeckIoError& error);

// ---- Deck text file lines. ---------------------------------------------------------------------------
// Option: a "name=value" line (a name without blanks) that no other kind takes
// (the option lines of an old-format deck);
// Text: any other line (not read). Empty: no characters, or blanks and tabs only.
enum class LineKind { Comment, Question, Answer, OtherNumbered, Section, Empty, Excluded, Option, Text };
LineKind ClassifyLine(std::string_view line);

// Reads lines of a deck text or data file: a line ends at CR (a LF right after it belongs to the
// line end; a LF alone does not end a line), Ctrl+Z ends the file, and only the first maxLength
// characters of a line are kept.
class LineReader {
 public:
  LineReader(const std::string& text, size_t maxLength);
  // Skips a UTF-8 byte-order mark at the start of the text (some editors write one).
  void SkipByteOrderMark();
  bool AtEnd() const { return pos_ >= end_; }
  std::string Next() { return std::string(NextView()); }
  // The next line as a view into the text (valid while the text lives).
  std::string_view NextView();
  // True when the line read last was longer than maxLength (only its first part was returned).
  bool LastLineCut() const { return cut_; }
  // Where the line read last stands in the text: its first character and the end of its whole
  // text (where its line end, a Ctrl+Z or the end of the text begins).
  size_t LastLineStart() const { return start_; }
  size_t LastLineStop() const { return stop_; }
  // Where the readable text ends: at the Ctrl+Z, else at the end of the text.
  size_t End() const { return end_; }

 private:
  const std::string& text_;
  size_t pos_ = 0, end_ = 0, max_;
  size_t start_ = 0, stop_ = 0;
  bool cut_ = false;
};

// The UTF-8 byte-order mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The category of a question line: after the first "<n" (else the first "<N"), from 5 characters
// after the "<" to the next "<", else the next "%", else the line end. False when the line has
// no category tag.
bool LineCategory(std::string_view line, std::string& category);

// The history line of pair n: "Q&A" + n + "=" and the eight fixed-width fields.
std::string HistoryLine(int32_t n);
// The default history line of pair n: last day today, all counters 0.
std::string DefaultHistoryLine(int32_t n);

// ---- The deck routines. ------------------------------------------------------------------------------
// Loads the deck named by DeckFileName into the deck state and sets LoadStatus through ReadSetUp.
// Throws DeckIoError when a file cannot be opened, read, created or written.
void LoadDeck();
// Turns HistoryLines into the per-pair counters; appends default lines for pairs without one.
void ReadPairHistory();
// The deck text file as it is to be written after the pair editor stored pairs: the text as it was
// loaded, in which the lines of each pair whose stored text has changed are replaced where they
// stand, and the pairs without lines in the file (added pairs, and counted pairs whose lines the
// loader did not find) follow the last pair's lines. Every other byte stays: comment, empty,
// section and option lines, lines the loader skipped, a byte-order mark, anything after a Ctrl+Z,
// and each line end as it was. A pair whose question line had no answer line gets its answer line
// at the end of the readable text, where the loader looked for it last. The same text as loaded
// when no pair changed.
std::string MergedDeckText();
// Writes "LastDayUsed" and the history lines into the data file, and the deck text file
// (MergedDeckText) when the pair editor has changed a pair. Nothing for a read-only deck. Throws
// DeckIoError.
void SaveDeckData();
// The close's writing of a deck, also made by each save of the pair editor: the data file is
// replaced in one step by a file holding the settings (WriteSetUp), "LastDayUsed" and the history
// lines; then, when the editor has changed a pair, the deck text file is replaced by MergedDeckText
// (through a temporary file as well; a deck text that reads as the file already holds it is not
// written at all). Nothing for a read-only deck. Throws DeckIoError; the previous files are then
// intact.
void CloseDeckFiles();

}  // namespace cw
