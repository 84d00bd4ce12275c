/*
 * Computes the statistics window's figures from the open deck's per-pair vectors, clears its two
 * counter groups, and breaks text into display lines. Pair numbers 1 through PairCount are used
 * directly as vector indexes, so slot 0 is never read. Every access is checked against the
 * vector's size, so a short vector counts as zero and is skipped when clearing. BreakIntoLines
 * first cuts text into pieces, then packs them greedily into lines, using the caller's measure.
 */
#include "dialogs/deck_statistics.h"

#include <vector>

#include "deck/trainer_state.h"

namespace cw {

namespace {
template <class F>
void forEachPair(F f) {
  const DeckState& d = Deck();
  // n starts at 1 because pair numbers double as indexes into every per-pair vector.
  for (int32_t n = 1; n <= d.PairCount; ++n) f(size_t(n));
}
template <class T>
T at(const std::vector<T>& v, size_t i) {
  // A read past the end gives T(), which is zero for the counters, so a short vector adds nothing.
  return i < v.size() ? v[i] : T();
}
}  // namespace

DeckStatistics CountDeckStatistics() {
  const DeckState& d = Deck();
  DeckStatistics s;
  s.pairs = d.PairCount;
  s.categories = int32_t(DistinctCategories().size());
  forEachPair([&](size_t i) {
    if (i >= d.LearnedState.size()) return;
    // A state other than 0, 1 or 2 falls in no stage, so the three stage counts can sum to less
    // than pairs.
    switch (d.LearnedState[i]) {
      case 0: ++s.unlearned; break;
      case 1: ++s.shortTerm; break;
      case 2: ++s.longTerm; break;
      default: break;
    }
    s.correctToday += at(d.CorrectToday, i);
    s.incorrectToday += at(d.IncorrectToday, i);
    s.correctSinceCleared += at(d.CorrectSinceCleared, i);
    s.incorrectSinceCleared += at(d.IncorrectSinceCleared, i);
  });
  return s;
}

void ClearTodayCounters() {
  DeckState& d = Deck();
  forEachPair([&](size_t i) {
    if (i < d.CorrectToday.size()) d.CorrectToday[i] = 0;
    if (i < d.IncorrectToday.size()) d.IncorrectToday[i] = 0;
  });
}

void ClearSinceClearedCounters() {
  DeckState& d = Deck();
  forEachPair([&](size_t i) {
    if (i < d.CorrectSinceCleared.size()) d.CorrectSinceCleared[i] = 0;
    if (i < d.IncorrectSinceCleared.size()) d.IncorrectSinceCleared[i] = 0;
  });
}

std::string BreakIntoLines(const std::string& text, int width,
                           const std::function<int(const std::string&)>& measure) {
  // Pieces end after a blank or a backslash.
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    piece += c;
    if (c == ' ' || c == '\\') {
      pieces.push_back(piece);
      piece.clear();
    }
  }
  if (!piece.empty()) pieces.push_back(piece);

  std::vector<std::string> lines;
  std::string line;
  auto fits = [&](const std::string& s) { return measure(s) <= width; };
  for (const std::string& p : pieces) {
    // The fit test counts the trailing blank that the join later drops. For example, with width 8
    // counting characters, "abc " then "defgh " gives "abc " + "defgh " = 10 > 8, so "abc " closes
    // the line and the result is "abc\r\ndefgh".
    if (fits(line + p)) {
      line += p;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line.clear();
    // What remains of a split piece stays in line, so the following pieces can still join it.
    for (char c : p) {  // a piece wider than a line goes on in as many lines as it needs
      if (!line.empty() && !fits(line + c)) {
        lines.push_back(line);
        line.clear();
      }
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string l = lines[i];
    while (!l.empty() && l.back() == ' ') l.pop_back();  // a break at a blank drops it
    out += (i ? "\r\n" : "") + l;
  }
  return out;
}

}  // namespace cw
