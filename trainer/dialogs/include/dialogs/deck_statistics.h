// The figures of the statistics window and its two clears, apart from the window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace cw {

struct DeckStatistics {
  int32_t pairs = 0;
  int32_t categories = 0;                      // distinct categories (DistinctCategories)
  int32_t unlearned = 0, shortTerm = 0, longTerm = 0;  // pairs per learning stage
  int64_t correctToday = 0, incorrectToday = 0;  // sums over all pairs
  int64_t correctSinceCleared = 0, incorrectSinceCleared = 0;
};
// The figures of the open deck.
DeckStatistics CountDeckStatistics();

// "Clear Today": CorrectToday and IncorrectToday of every pair := 0.
void ClearTodayCounters();
// "Clear Long Term": CorrectSinceCleared and IncorrectSinceCleared of every pair := 0.
void ClearSinceClearedCounters();

// Breaks text into lines of at most width (as measure gives a text's width) at its blanks and
// after its backslashes, so that a long path breaks between its folders; a piece wider than a
// line is cut where it no longer fits. The lines are joined with CR LF.
std::string BreakIntoLines(const std::string& text, int width, const std::function<int(const std::string&)>& measure);

}  // namespace cw
