// Pair markup: parsing one side of a pair, the parsed side that the study windows read, and the
// caret rule of display texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cw {

// Field capacities in characters (each holds at most this many).
constexpr size_t kCategoryFieldMax = 20, kTextFieldMax = 1000, kPathFieldMax = 256, kTagFieldMax = 300;

// The parsed form of one pair side.
struct TDisplayRecord {
  std::string Category;          // N tag
  std::string Text;              // display text
  std::string BitmapFile;        // B tag
  std::string MediaFile;         // W tag
  std::string HintOrComment[3];  // H tags: index 0..2 are numbers 1..3
  std::string ChoiceOrAnswer[6]; // M tags: index 0..5 are numbers 1..6
  std::string AnswerKey;         // F tag of the answer side
  void Clear();
};

// One tag of a side as the parse met it: its letter (upper case), the tag's own five characters
// and its whole content (before any field cuts it).
struct SideTag {
  char letter = 0;
  std::string tag, content;
};

// A parsed side with its flags: what ParsePairSide leaves in Side() (deck/trainer_state.h) for the
// windows to read.
struct ParsedSide {
  TDisplayRecord DisplayRecord;
  // Every tag the parse took, in order; after an error the last one is the tag that stopped it.
  std::vector<SideTag> Tags;
  uint8_t NoText = 0;          // 1: no display text after the tags
  uint8_t NoPicture = 1;       // 1: neither a picture nor a video
  uint8_t FillInQuestion = 0;  // 1: the question side has an F tag (question-side parse only)
  int32_t ChoiceCount = 0;     // M tags of the question side (question-side parse only)
  bool Valid = true;           // false: the parse stopped at an error (its message shown)
  bool StoppedAtTag = false;   // the error was the last of Tags (not a picture beside a video)
};

// The side text of a stored pair (pair n): its line after the label, which ends at the line's first
// "=" (a line without one: after its first two characters), whatever number the label carries, so
// that a deck numbered with gaps or from another number reads as written; at most 1000 characters.
std::string SideText(const std::string& pairText, bool question, int32_t n);
// The length of a pair line's label: up to and with its first "=", else its first two characters.
size_t LabelLength(const std::string& line);
// Where the separator between the question line and the answer line of a stored pair text stands:
// the first "$#$!" that an answer label follows (a question may hold the separator's text), else
// the last one; npos when there is none.
size_t PairSeparatorAt(const std::string& pairText);

// Parses side "Q" (question) or any other text (answer) of pair; shows a message box on an error.
// The answer side goes on from before, the parse of the question side shown with it: it keeps its
// category, FillInQuestion and ChoiceCount.
ParsedSide ParseSide(const std::string& side, int32_t pair, const ParsedSide& before);
// The same parse of a given stored pair text (question line, "$#$!", answer line) as pair number
// pair; with report false an error shows no message box (the result is then not Valid).
ParsedSide ParseSideOf(const std::string& pairText, const std::string& side, int32_t pair, const ParsedSide& before,
                       bool report);
// ParseSide on Side(), its result left in Side(); false on an error.
bool ParsePairSide(const std::string& side, int32_t pair);
// Rewrites Side().DisplayRecord.Text with the caret rule applied.
void ExpandCarets(const std::string& text);
// A media file name that plays as a video (".avi" or ".AVI" anywhere in it): such a file takes the
// picture's place, so a side never names both.
bool NamesVideo(const std::string& file);
// The caret rule on any text (k carets: k div 2 carets, then CR LF when k is odd), cut to limit
// characters (the 1000 of a displayed text unless told otherwise; std::string::npos: uncut).
std::string ExpandedCarets(const std::string& text, size_t limit = kTextFieldMax);

}  // namespace cw
