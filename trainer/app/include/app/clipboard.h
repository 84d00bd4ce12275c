// The Edit menu's copies of the current pair: its question, its answer or both, as plain text on
// the clipboard.
#pragma once

#include <cstdint>
#include <string>

#include "deck/markup.h"

namespace cw {

// The question part of a copy: "Question n", a blank line, the side's text (carets made line
// breaks, never cut), then the side's choices numbered "1. " to "6. " after a blank line, one to
// a line, without a line break after the last.
std::string QuestionCopyText(int32_t pair, const TDisplayRecord& question);
// The answer part: "Answer n", a blank line, the side's text, then the correct choice of a
// multiple-choice pair ("The correct answer was:" and "All Of The Above", "None Of The Above" or
// "Number: " and the key) and the accepted answers of a fill-in pair under "You could have
// answered with any of the following:", each part after a blank line when anything comes
// before it. key is the answer key the answer window grades with (study::GradingKey).
std::string AnswerCopyText(int32_t pair, const TDisplayRecord& answer, const std::string& key);

enum class CopyPart { Question, Answer, Both };
// The copy commands on CurrentPair: parses the side or sides (a side that cannot be parsed is
// reported by the parse, and the copy takes what it left), joins both parts with a blank line,
// and puts the text on the clipboard. The parsed side that the study windows read (Side()) is
// as it was afterwards. When the clipboard refuses the text the user is told; returns false.
bool CopyPairToClipboard(CopyPart part);

}  // namespace cw
