/*
 * Parses a stored pair text into its question and answer sides and reads each side's leading tags
 * into a display record. A side is found by locating the pair separator and skipping its label.
 * ParseSideOf then reads tags such as category, picture, media, hints, choices and fill-in key,
 * and keeps the rest as text. Answers build on the question's result, so the question side is
 * parsed first. ExpandedCarets turns caret runs in the text into line breaks.
 */
#include "deck/markup.h"

#include <algorithm>

#include "deck/tostring.h"
#include "deck/trainer_state.h"
#include "platform/platform.h"

namespace cw {

void TDisplayRecord::Clear() {
  Category.clear();
  Text.clear();
  BitmapFile.clear();
  MediaFile.clear();
  for (auto& s : HintOrComment) s.clear();
  for (auto& s : ChoiceOrAnswer) s.clear();
  AnswerKey.clear();
}

size_t PairSeparatorAt(const std::string& pairText) {
  // The question line may itself hold the separator's text: the separator is the first one that
  // an answer line's label follows ("A" or "a" and a digit 1 to 9), else the last one.
  size_t last = std::string::npos;
  for (size_t at = pairText.find(kPairSeparator); at != std::string::npos;
       at = pairText.find(kPairSeparator, at + 1)) {
    // The + 4 here and in SideText assumes kPairSeparator is four characters long.
    const size_t after = at + 4;
    if (after + 1 < pairText.size() && (pairText[after] == 'A' || pairText[after] == 'a') &&
        pairText[after + 1] >= '1' && pairText[after + 1] <= '9')
      return at;
    last = at;
  }
  return last;
}

size_t LabelLength(const std::string& line) {
  // A line without "=" (any line that begins with Q or A and a digit counts as a pair line): its
  // side is what follows the two-character label.
  const size_t eq = line.find('=');
  // "Q1=Paris" has its "=" at 2, so the side starts at 3 and reads "Paris". A one-character line
  // has no side.
  return eq != std::string::npos ? eq + 1 : std::min<size_t>(line.size(), 2);
}

std::string SideText(const std::string& pairText, bool question, int32_t) {
  const size_t sep = PairSeparatorAt(pairText);
  std::string side;
  if (question) {
    // With no separator the question side is the whole text, since substr runs to npos, and the
    // answer side stays empty.
    const std::string line = pairText.substr(0, sep);
    side = line.substr(LabelLength(line));
  } else if (sep != std::string::npos) {
    const std::string line = pairText.substr(sep + 4);
    side = line.substr(LabelLength(line));
  }
  if (side.size() > kTextFieldMax) side.resize(kTextFieldMax);
  return side;
}

namespace {
std::string cut(const std::string& s, size_t max) { return s.size() > max ? s.substr(0, max) : s; }

}  // namespace

bool NamesVideo(const std::string& file) {
  // Matches only an all-lower or all-upper ".avi", anywhere in the name and not just at its end.
  return file.find(".avi") != std::string::npos || file.find(".AVI") != std::string::npos;
}

ParsedSide ParseSide(const std::string& side, int32_t pair, const ParsedSide& before) {
  // Reads the pair through PairText, so an edited text is parsed in place of the deck's, and
  // reports errors by message box.
  return ParseSideOf(PairText(pair), side, pair, before, true);
}

ParsedSide ParseSideOf(const std::string& pairText, const std::string& side, int32_t pair, const ParsedSide& before,
                       bool report) {
  auto stopBox = [report](const TOstring& text, const char* title) {
    if (report) platform::MsgBox(nullptr, text.GetPChar(), title, platform::MB_OK_ | platform::MB_ICONHAND_);
  };
  const bool question = side == "Q";
  ParsedSide result;
  TDisplayRecord& r = result.DisplayRecord;
  // An answer inherits the category, fill-in flag and choice count from the question's parse, so
  // the question must be parsed first and passed as before.
  if (!question) {
    r.Category = before.DisplayRecord.Category;
    result.FillInQuestion = before.FillInQuestion;
    result.ChoiceCount = before.ChoiceCount;
  }
  int hints = 0, choices = 0;
  bool error = false;

  std::string rest = SideText(pairText, question, pair);
  // Tags are read only while the remaining text starts with "<". The first character that does not
  // start a tag begins the side's text.
  while (!error && !rest.empty() && rest[0] == '<') {
    // A tag is its first five characters, such as "<HI1>", and is told apart by its second
    // character alone, uppercased. A lone "<" gives letter 0 and falls to the undefined-tag error.
    std::string tag = rest.substr(0, 5);
    rest.erase(0, tag.size());
    char letter = tag.size() > 1 ? tag[1] : '\0';
    if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
    std::string content;
    // Content runs to the next "<". With no further tag, a "%" ends the content and is dropped,
    // and what follows becomes the text. With neither, the content takes everything and the side
    // has no text.
    size_t lt = rest.find('<');
    size_t pct = lt == std::string::npos ? rest.find('%') : std::string::npos;
    if (lt != std::string::npos) {
      content = rest.substr(0, lt);
      rest.erase(0, lt);
    } else if (pct != std::string::npos) {
      content = rest.substr(0, pct);
      rest.erase(0, pct + 1);
    } else {
      content = rest;
      rest.clear();
      // This runs before the current tag is stored, so that tag's own choice or key does not count
      // yet.
      bool noText = letter != 'F' && r.AnswerKey.empty() &&
                    ((question && r.ChoiceOrAnswer[0].empty()) || (!question && result.FillInQuestion == 0));
      if (noText) result.NoText = 1;
    }
    result.Tags.push_back({letter, tag, content});
    switch (letter) {
      case 'N':
        r.Category = cut(content, kCategoryFieldMax);
        break;
      case 'B':
        result.NoPicture = 0;
        r.BitmapFile = cut(content, kPathFieldMax);
        break;
      case 'W':
        r.MediaFile = cut(content, kPathFieldMax);
        // A video uses the same display area as a bitmap, so it also clears NoPicture; a WAV or
        // MID file does not.
        if (NamesVideo(content)) result.NoPicture = 0;
        break;
      case 'H':
        ++hints;
        if (hints <= 3) {
          r.HintOrComment[hints - 1] = cut(content, kTagFieldMax);
        } else {
          TOstring t;
          t.AddString("Cardwise Has Found More Than Three ");
          t.AddString(question ? "Hints In Question " : "Comments In Answer ");
          t.AddInteger(Deck().CurrentPair, 5);
          t.AddString(".  Please Limit The Hints Or Comments To Three. ");
          stopBox(t, "Too Many Hints Or Comments");
          error = true;
        }
        break;
      case 'M':
        ++choices;
        // The count is set before the limit check, so a seventh choice leaves ChoiceCount at 7
        // alongside the error.
        if (question) result.ChoiceCount = choices;
        if (choices <= 6) {
          r.ChoiceOrAnswer[choices - 1] = cut(content, kTagFieldMax);
        } else {
          TOstring t;
          t.AddString("Cardwise Has Found More Than Six ");
          t.AddString(question ? "Multiple Choice Possibilities In Question " : "Fill-In-The-Blank Answers In Answer ");
          t.AddInteger(Deck().CurrentPair, 5);
          t.AddString(".  Please Limit The Number Of Choices To Six. ");
          stopBox(t, "Too Many Multiple Choice Or Fill-In Answers");
          error = true;
        }
        break;
      case 'F':
        if (question) {
          result.FillInQuestion = 1;
          break;
        }
        if (!content.empty()) {
          char c = content[0];
          if (c == 'A' || c == 'a') {
            r.AnswerKey = "A";
          } else if (c == 'N' || c == 'n') {
            r.AnswerKey = "N";
          } else if (c >= '1' && c <= '6') {
            int64_t number = 0;
            // Reads leading digits and stops once the value reaches 1000000. A key of "3" when the
            // question has only two choices is an error.
            for (size_t i = 0; i < content.size() && content[i] >= '0' && content[i] <= '9' && number < 1000000; ++i)
              number = number * 10 + (content[i] - '0');
            if (number > result.ChoiceCount) {
              TOstring t;
              t.AddString("The Indicated Multiple Choice Answer Number For Answer");
              t.AddInteger(Deck().CurrentPair, 4);
              t.AddString(" Did Not Have A Corresponding Choice In The Question Section. ");
              stopBox(t, "Invalid Multiple Choice Answer Number");
              error = true;
            } else {
              r.AnswerKey = cut(content, kTagFieldMax);
            }
          }
        }
        // Whatever the first character set, content of three or more characters replaces the key
        // with everything from its third character, e.g. "N:Paris" gives "Paris".
        if (!error && content.size() >= 3) r.AnswerKey = cut(content.substr(2), kTagFieldMax);
        break;
      default: {
        TOstring t;
        t.AddString("Cardwise Has Found An Undefined Tag In ");
        t.AddString(question ? "Question " : "Answer ");
        t.AddInteger(Deck().CurrentPair, 5);
        t.AddString(".  A Tag Is Any Sequence Of Characters Beginning With The Character \"<\". ");
        t.AddString("This Character Has Special Meaning In Cardwise.  Questions Or Answers Should ");
        t.AddString("Not Contain This Character Except To Begin Paths (<BMP>, <WAV>), ");
        t.AddString("To Indicate Hints Or Comments (<HI1>..<HI3>), To Indicate Multiple Choice ");
        t.AddString("Questions Or Fill-In-The-Blank Answers (<MC1>..<MC6>), To Indicate Question ");
        t.AddString("Named Range (NAM), Or To Show A ");
        t.AddString("Fill-In-The-Blank Question Or Multiple Choice Answer <FIN>. ");
        t.AddString("Please See The On-line Help Under \"Tags\" For An In-Depth Discussion Of Their Use.");
        stopBox(t, "Unidentified Tag Encountered");
        error = true;
        break;
      }
    }
  }
  // After an error, whatever was left unparsed becomes the text.
  r.Text = cut(rest, kTextFieldMax);
  result.StoppedAtTag = error;
  // This check runs only when no tag failed, so each parse shows at most one error box.
  if (!error && !r.BitmapFile.empty() && !r.MediaFile.empty() && NamesVideo(r.MediaFile)) {
    TOstring t;
    t.AddString("Cardwise Has Found Both A .BMP Path And A .AVI Path Specified For ");
    t.AddString(question ? "Question " : "Answer ");
    t.AddInteger(Deck().CurrentPair, 5);
    t.AddString(".  These Cannot Be Displayed Simultaneously Since They Use The Same \"Screen\". ");
    t.AddString("Please Modify The Question Or Answer To Contain Only A .BMP OR A .AVI File.");
    stopBox(t, ".BMP/.AVI Conflict");
    error = true;
  }
  result.Valid = !error;
  return result;
}

bool ParsePairSide(const std::string& side, int32_t pair) {
  // Passing the previous Side() as before carries the question's results into the answer's parse.
  Side() = ParseSide(side, pair, Side());
  return Side().Valid;
}

// A run of k carets gives k/2 literal carets, plus a CR LF when k is odd: "a^b" gives a line
// break, "^^" a single caret, and "^^^" a caret then a break.
std::string ExpandedCarets(const std::string& text, size_t limit) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size() && out.size() < limit) {
    if (text[i] != '^') {
      out += text[i++];
      continue;
    }
    size_t k = 0;
    while (i < text.size() && text[i] == '^') {
      ++k;
      ++i;
    }
    out.append(k / 2, '^');
    if (k % 2) out += "\r\n";
  }
  // The limit is checked only between characters or runs, so one run can overshoot it and is
  // trimmed here.
  if (out.size() > limit) out.resize(limit);
  return out;
}

void ExpandCarets(const std::string& text) { Side().DisplayRecord.Text = ExpandedCarets(text); }

}  // namespace cw
