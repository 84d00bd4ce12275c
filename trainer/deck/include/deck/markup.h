// Pair markup: parsing one side of a pair into DisplayRecord, and the caret rule of display texts.
#pragma once

#include <cstdint>
#include <string>

namespace cw {

// Side flags of the side parsed last.
extern uint8_t NoText;          // 1: no display text after the tags
extern uint8_t NoPicture;       // 1: neither a picture nor a video
extern uint8_t FillInQuestion;  // 1: the question side has an F tag (question-side parse only)
extern int32_t ChoiceCount;     // M tags of the question side (question-side parse only)

// The side text of pair n: the question line after its first "=", or the answer line without
// its first P characters (P by the pair's position); at most 1000 characters.
std::string SideText(const std::string& pairText, bool question, int32_t n);
// The answer-line prefix length of pair n: 3 below 10, 4 below 100, 5 below 1000, ...
size_t AnswerPrefixLength(int32_t n);

// Parses side "Q" (question) or any other text (answer) of pair into DisplayRecord and the side
// flags; shows a message box and returns false on an error.
bool ParsePairSide(const std::string& side, int32_t pair);
// Rewrites DisplayRecord.Text with the caret rule applied.
void ExpandCarets(const std::string& text);
// The caret rule on any text (k carets: k div 2 carets, then CR LF when k is odd), cut to 1000.
std::string ExpandedCarets(const std::string& text);

}  // namespace cw
