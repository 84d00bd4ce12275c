// The copies of the current pair to the clipboard.
#include "app/clipboard.h"

#include "deck/trainer_state.h"
#include "platform/platform.h"
#include "study/study_logic.h"

namespace cw {

namespace {
constexpr const char* kCrLf = "\r\n";

// The numbered lines of the non-empty choices or accepted answers, joined by line breaks.
std::string NumberedLines(const std::string (&items)[6]) {
  std::string lines;
  for (int k = 0; k < 6; ++k) {
    if (items[k].empty()) continue;
    if (!lines.empty()) lines += kCrLf;
    lines += std::to_string(k + 1) + ". " + items[k];
  }
  return lines;
}

}  // namespace

std::string QuestionCopyText(int32_t pair, const TDisplayRecord& question) {
  std::string text = "Question " + std::to_string(pair) + kCrLf + kCrLf +
                     ExpandedCarets(question.Text, std::string::npos);
  // The first choice decides, as it decides the question window's choice panel.
  if (!question.ChoiceOrAnswer[0].empty()) text += std::string(kCrLf) + kCrLf + NumberedLines(question.ChoiceOrAnswer);
  return text;
}

std::string AnswerCopyText(int32_t pair, const TDisplayRecord& answer, const std::string& key) {
  const std::string heading = "Answer " + std::to_string(pair) + kCrLf + kCrLf;
  std::string body = ExpandedCarets(answer.Text, std::string::npos);
  auto part = [&body](const std::string& p) {
    if (!body.empty()) body += std::string(kCrLf) + kCrLf;
    body += p;
  };
  if (!key.empty()) {
    const std::string named = key == "A" ? "All Of The Above" : key == "N" ? "None Of The Above" : "Number: " + key;
    part(std::string("The correct answer was:") + kCrLf + kCrLf + named);
  }
  if (!answer.ChoiceOrAnswer[0].empty())
    part(std::string("You could have answered with any of the following:") + kCrLf + kCrLf +
         NumberedLines(answer.ChoiceOrAnswer));
  return heading + body;
}

bool CopyPairToClipboard(CopyPart part) {
  const int32_t pair = Deck().CurrentPair;
  std::string text;
  // The copy parses into a side of its own: what the study window on screen reads stays as it is.
  ParsedSide side = Side();
  if (part != CopyPart::Answer) {
    side = ParseSide("Q", pair, side);
    text = QuestionCopyText(pair, side.DisplayRecord);
  }
  if (part == CopyPart::Both) text += std::string(kCrLf) + kCrLf;
  if (part != CopyPart::Question) {
    side = ParseSide("A", pair, side);
    const std::string key = study::GradingKey(side.DisplayRecord.AnswerKey, SideText(PairText(pair), false, pair));
    text += AnswerCopyText(pair, side.DisplayRecord, key);
  }
  if (platform::SetClipboardText(text)) return true;
  platform::MsgBox(nullptr,
                   "Cardwise Could Not Put The Text On The Clipboard Because Another Program Is Using It.  "
                   "Please Try Again.",
                   "Clipboard Busy", platform::MB_OK_ | platform::MB_ICONEXCLAMATION_);
  return false;
}

}  // namespace cw
