#include "editor/save_pair.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "deck/deck_files.h"
#include "deck/markup.h"
#include "deck/settings.h"
#include "deck/tostring.h"
#include "deck/trainer_state.h"
#include "platform/platform.h"

namespace cw {

namespace {

// The explanation of the answer text, as the editor composes it.
std::string explanation() {
  TOstring t;
  t.AddPChar("For Multiple Choice And Fill-in-the-blank Answers, ");
  t.AddPChar("The Text Is Automatically Constructed.  If You Would Like ");
  t.AddPChar("To Insert Your Own \"Header\" For This Question, Though, You ");
  t.AddPChar("May Do So By Replacing This Text.");
  return t.Str();
}

struct FieldInfo {
  PairField field;
  const char* name;
  int page;
};
const FieldInfo kFields[] = {
    {PairField::None, "", -1},
    {PairField::DeckName, "Name Of This Deck", -1},
    {PairField::Category, "Category Of This Pair", -1},
    {PairField::Question, "Text For Question", 0},
    {PairField::Choice1, "MC #1", 0},
    {PairField::Choice2, "MC #2", 0},
    {PairField::Choice3, "MC #3", 0},
    {PairField::Choice4, "MC #4", 0},
    {PairField::Choice5, "MC #5", 0},
    {PairField::Choice6, "MC #6", 0},
    {PairField::CorrectNumber, "Correct Answer", 0},
    {PairField::Hint1, "HINT 1", 3},
    {PairField::Hint2, "HINT 2", 3},
    {PairField::Hint3, "HINT 3", 3},
    {PairField::QuestionMedia, "AVI or MID or WAV File For Question", 2},
    {PairField::QuestionPicture, "BMP File For Question", 2},
    {PairField::Answer, "Text For Answer", 1},
    {PairField::FillIn1, "FIB #1", 1},
    {PairField::FillIn2, "FIB #2", 1},
    {PairField::FillIn3, "FIB #3", 1},
    {PairField::FillIn4, "FIB #4", 1},
    {PairField::FillIn5, "FIB #5", 1},
    {PairField::FillIn6, "FIB #6", 1},
    {PairField::Comment1, "CMT 1", 3},
    {PairField::Comment2, "CMT 2", 3},
    {PairField::Comment3, "CMT 3", 3},
    {PairField::AnswerMedia, "AVI or MID or WAV File For Answer", 2},
    {PairField::AnswerPicture, "BMP File For Answer", 2},
};

PairField nth(PairField first, int k) { return PairField(int(first) + k); }

template <size_t N>
void compact(std::string (&texts)[N]) {
  size_t to = 0;
  for (size_t i = 0; i < N; ++i)
    if (!texts[i].empty()) texts[to++] = texts[i];
  for (; to < N; ++to) texts[to].clear();
}

std::string trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return std::string();
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// The correct-answer number as typed: 1..6, or 0 when the field holds anything else.
int choiceNumber(const std::string& text) {
  const std::string t = trimmed(text);
  if (t.empty() || t.size() > 3) return 0;
  int v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
  }
  return v >= 1 && v <= 6 ? v : 0;
}

// The first control character of text that is not part of a line break CR LF (when memo), or 0.
int controlCharacter(const std::string& text, bool memo) {
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 32 && c != 127) continue;
    if (memo && c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      continue;
    }
    return c == 0 ? 256 : c;
  }
  return 0;
}

Refusal refuse(PairField field, const char* title, const std::string& text) {
  Refusal r;
  r.field = field;
  r.title = title;
  r.text = text;
  return r;
}

std::string quoted(PairField field) { return "The Field \"" + FieldName(field) + "\""; }

bool controlsAccepted(PairField field, const std::string& text, bool memo, Refusal& refusal) {
  const int code = controlCharacter(text, memo);
  if (code == 0) return true;
  TOstring t;
  t.AddString(quoted(field));
  if (code == '\t') {
    t.AddPChar(" Contains A Tab");
  } else {
    t.AddPChar(" Contains A Control Character (Code ");
    t.AddInteger(code == 256 ? 0 : code, 0);
    t.AddPChar(")");
  }
  t.AddPChar(", Which Cannot Be Stored In A Cardwise File.  Please Remove It Before Saving This Pair.");
  refusal = refuse(field, "Invalid Character", t.Str());
  return false;
}

Refusal tagCharacter(PairField field, bool memo) {
  TOstring t;
  t.AddString(quoted(field));
  t.AddPChar(" Contains The Character \"<\", Which Begins A Tag In Cardwise Files");
  if (memo) {
    t.AddPChar(" Where It Stands: At The Start Of The Text, Or Anywhere In The Text Of A Side That Also Has ");
    t.AddPChar("A Category, Choices, Fill-In Answers, Hints, Comments Or Files");
  }
  t.AddPChar(".  Please Remove It Before Saving This Pair.");
  return refuse(field, "Invalid Character", t.Str());
}

// The character checks of one field; false with the refusal when it holds something the stored
// line cannot carry. A "<" in a memo text is checked where the side is composed: it only matters
// there when the side has tags, or at the text's start.
bool fieldAccepted(PairField field, const std::string& text, bool memo, size_t limit, Refusal& refusal) {
  if (!controlsAccepted(field, text, memo, refusal)) return false;
  if (!memo && text.find('<') != std::string::npos) {
    refusal = tagCharacter(field, false);
    return false;
  }
  if (memo && text.find("\r\n^") != std::string::npos) {
    // A line break followed by a caret has no stored form: "^" then "^^" is a run of three carets,
    // a caret and then the line break.
    TOstring t;
    t.AddString(quoted(field));
    t.AddPChar(" Has A Line That Begins With A Caret (\"^\").  A Cardwise File Would Show That Line With ");
    t.AddPChar("A Blank Before The Caret.  Please Begin The Line With Another Character Before Saving This Pair.");
    refusal = refuse(field, "Pair Cannot Be Stored", t.Str());
    return false;
  }
  if (text.find(kPairSeparator) != std::string::npos) {
    TOstring t;
    t.AddString(quoted(field));
    t.AddPChar(" Contains \"$#$!\", Which Cardwise Uses To Separate A Question From Its Answer.  ");
    t.AddPChar("Please Remove It Before Saving This Pair.");
    refusal = refuse(field, "Invalid Character", t.Str());
    return false;
  }
  if (!memo && text.find('%') != std::string::npos) {
    TOstring t;
    t.AddString(quoted(field));
    t.AddPChar(" Contains The Character \"%\", Which Ends The Tags Of A Question Or Answer In Cardwise ");
    t.AddPChar("Files.  Please Remove It Before Saving This Pair.");
    refusal = refuse(field, "Invalid Character", t.Str());
    return false;
  }
  if (!memo && text.size() > limit) {
    TOstring t;
    t.AddString(quoted(field));
    t.AddPChar(" Holds ");
    t.AddInteger(int32_t(text.size()), 0);
    t.AddPChar(" Characters; It May Hold At Most ");
    t.AddInteger(int32_t(limit), 0);
    t.AddPChar(".  Please Shorten It Before Saving This Pair.");
    refusal = refuse(field, "Field Too Long", t.Str());
    return false;
  }
  return true;
}

Refusal lineTooLong(bool question, size_t length) {
  TOstring t;
  t.AddPChar(question ? "The Question Line" : "The Answer Line");
  t.AddPChar(" Of A Pair Must Not Be Longer Than 1000 Characters - This Includes Its Text, Its Tags ");
  t.AddPChar("And Every Edit Box Of The ");
  t.AddPChar(question ? "Question" : "Answer");
  t.AddPChar(".  This ");
  t.AddPChar(question ? "Question" : "Answer");
  t.AddPChar(" Line Contains A Total Of");
  t.AddInteger(int32_t(length), 6);
  t.AddPChar(" Characters And Needs To Be Shortened To Fit Within The Limit.");
  return refuse(question ? PairField::Question : PairField::Answer, "Pair Too Large", t.Str());
}

Refusal notReadBack(PairField field) {
  TOstring t;
  t.AddString(quoted(field));
  t.AddPChar(" Would Not Read Back From The Deck File As Entered (It May Be Too Long To Be Shown ");
  t.AddPChar("Whole).  Please Shorten Or Change It Before Saving This Pair.");
  return refuse(field, "Pair Cannot Be Stored", t.Str());
}

// A refusal's message box. For a save on the way out of the pair (leaving) it also asks whether to
// go on without the changes: true when the user says so.
bool box(const Refusal& r, unsigned icon, bool leaving) {
  if (!leaving) {
    platform::MsgBox(nullptr, r.text, r.title, platform::MB_OK_ | icon);
    return false;
  }
  TOstring t;
  t.AddString(r.text);
  t.AddPChar("\r\n\r\nAuto-save Edits Cannot Save This Pair.  Leave It Without Saving Your Changes?\r\n");
  t.AddPChar("Yes: Your Changes To This Pair Are Lost.  No: Stay On This Pair.");
  return platform::MsgBox(nullptr, t.Str(), r.title, platform::MB_YESNO_ | platform::MB_DEFBUTTON2_ | icon) ==
         platform::ID_YES;
}

// A memo text as the deck gives it back, line breaks as entered: an empty line holds the one blank
// that keeps its line break apart from the next one.
std::string shownAfterStore(const std::string& memo) {
  std::string out;
  out.reserve(memo.size() + 8);
  for (size_t i = 0; i < memo.size(); ++i) {
    out += memo[i];
    if (memo[i] == '\n' && i > 0 && memo[i - 1] == '\r' && i + 1 < memo.size() && memo[i + 1] == '\r') out += ' ';
  }
  return out;
}

// The first field in which two stored forms differ (memo texts as they read back), or None. The
// fields are compared in the order in which they stand in the pair's lines, so that the field named
// is the first one that does not read back (a field cut short makes the ones after it differ too).
PairField firstDifference(const PairFields& want, const PairFields& got) {
  if (want.category != got.category) return PairField::Category;
  if (want.kind != got.kind) return want.kind == PairKind::MultipleChoice ? PairField::Choice1 : PairField::Question;
  for (int k = 0; k < 6; ++k)
    if (want.choices[k] != got.choices[k]) return nth(PairField::Choice1, k);
  for (int k = 0; k < 3; ++k)
    if (want.hints[k] != got.hints[k]) return nth(PairField::Hint1, k);
  if (want.questionMedia != got.questionMedia) return PairField::QuestionMedia;
  if (want.questionPicture != got.questionPicture) return PairField::QuestionPicture;
  if (want.question != got.question) return PairField::Question;
  if (want.correct != got.correct || want.correctNumber != got.correctNumber) return PairField::CorrectNumber;
  for (int k = 0; k < 6; ++k)
    if (want.fillIns[k] != got.fillIns[k]) return nth(PairField::FillIn1, k);
  for (int k = 0; k < 3; ++k)
    if (want.comments[k] != got.comments[k]) return nth(PairField::Comment1, k);
  if (want.answerMedia != got.answerMedia) return PairField::AnswerMedia;
  if (want.answerPicture != got.answerPicture) return PairField::AnswerPicture;
  if (want.answer != got.answer) return PairField::Answer;
  return PairField::None;
}

// The fields of a parsed question and answer side, memo texts expanded as the windows show them.
PairFields fieldsOf(const ParsedSide& q, const ParsedSide& a) {
  PairFields f;
  const TDisplayRecord& qr = q.DisplayRecord;
  const TDisplayRecord& ar = a.DisplayRecord;
  f.category = qr.Category;
  f.kind = !qr.ChoiceOrAnswer[0].empty() ? PairKind::MultipleChoice
           : q.FillInQuestion == 1      ? PairKind::FillIn
                                        : PairKind::Standard;
  f.question = ExpandedCarets(qr.Text);
  for (int k = 0; k < 6; ++k) f.choices[k] = qr.ChoiceOrAnswer[k];
  for (int k = 0; k < 3; ++k) f.hints[k] = qr.HintOrComment[k];
  f.questionMedia = qr.MediaFile;
  f.questionPicture = qr.BitmapFile;
  if (f.kind == PairKind::MultipleChoice) {
    if (ar.AnswerKey == "A") f.correct = CorrectAnswer::All;
    else if (ar.AnswerKey == "N") f.correct = CorrectAnswer::None;
    else if (!ar.AnswerKey.empty()) f.correct = CorrectAnswer::Number, f.correctNumber = ar.AnswerKey;
  }
  f.answer = ExpandedCarets(ar.Text);
  for (int k = 0; k < 6; ++k) f.fillIns[k] = ar.ChoiceOrAnswer[k];
  for (int k = 0; k < 3; ++k) f.comments[k] = ar.HintOrComment[k];
  f.answerMedia = ar.MediaFile;
  f.answerPicture = ar.BitmapFile;
  for (const SideTag& t : q.Tags)
    if (t.letter == 'F') {
      f.fillInMarkText = t.content;
      break;
    }
  return f;
}

// The fields of a parsed pair whole, as its lines hold them: each tag's whole text (the parse cuts
// a category to 20 characters, a choice, fill-in answer, hint or comment to 300, a file name to
// 256) and the memo texts expanded without the 1000 characters of a shown text.
PairFields wholeFieldsOf(const ParsedSide& q, const ParsedSide& a) {
  PairFields f = fieldsOf(q, a);
  f.question = ExpandedCarets(q.DisplayRecord.Text, std::string::npos);
  f.answer = ExpandedCarets(a.DisplayRecord.Text, std::string::npos);
  for (const bool question : {true, false}) {
    const ParsedSide& side = question ? q : a;
    std::string* hints = question ? f.hints : f.comments;
    std::string* choices = question ? f.choices : f.fillIns;
    int h = 0, m = 0;
    for (const SideTag& t : side.Tags) {
      switch (t.letter) {
        case 'N':
          if (question) f.category = t.content;
          break;
        case 'B': (question ? f.questionPicture : f.answerPicture) = t.content; break;
        case 'W': (question ? f.questionMedia : f.answerMedia) = t.content; break;
        case 'H':
          if (h < 3) hints[h++] = t.content;
          break;
        case 'M':
          if (m < 6) choices[m++] = t.content;
          break;
        default: break;
      }
    }
  }
  return f;
}

// The text the editor shows in the answer text of a choice or fill-in pair without one.
void showExplanation(PairFields& f, const std::string& answerText) {
  if (answerText.empty() && f.kind != PairKind::Standard) f.answer = explanation();
}

// The text after the question's fill-in mark as a save writes it back: as the deck holds it, unless
// it could not stand after the mark in the composed line (it would end the tags or the line).
std::string keptMarkText(const std::string& text) {
  if (text.find_first_of("<%") != std::string::npos || text.find(kPairSeparator) != std::string::npos ||
      controlCharacter(text, false) != 0)
    return std::string();
  return text;
}

// The text of a field in a set of fields (the deck name and the correct-answer number included).
const std::string* fieldText(const PairFields& f, PairField field) {
  const int k = int(field);
  if (k >= int(PairField::Choice1) && k <= int(PairField::Choice6)) return &f.choices[k - int(PairField::Choice1)];
  if (k >= int(PairField::Hint1) && k <= int(PairField::Hint3)) return &f.hints[k - int(PairField::Hint1)];
  if (k >= int(PairField::FillIn1) && k <= int(PairField::FillIn6)) return &f.fillIns[k - int(PairField::FillIn1)];
  if (k >= int(PairField::Comment1) && k <= int(PairField::Comment3)) return &f.comments[k - int(PairField::Comment1)];
  switch (field) {
    case PairField::DeckName: return &f.deckName;
    case PairField::Category: return &f.category;
    case PairField::Question: return &f.question;
    case PairField::CorrectNumber: return &f.correctNumber;
    case PairField::QuestionMedia: return &f.questionMedia;
    case PairField::QuestionPicture: return &f.questionPicture;
    case PairField::Answer: return &f.answer;
    case PairField::AnswerMedia: return &f.answerMedia;
    case PairField::AnswerPicture: return &f.answerPicture;
    default: return nullptr;
  }
}

std::string* fieldText(PairFields& f, PairField field) {
  return const_cast<std::string*>(fieldText(static_cast<const PairFields&>(f), field));
}

bool isIn(const std::vector<PairField>& fields, PairField field) {
  return std::find(fields.begin(), fields.end(), field) != fields.end();
}

}  // namespace

bool operator==(const PairFields& a, const PairFields& b) {
  return a.deckName == b.deckName && firstDifference(a, b) == PairField::None;
}

std::string FieldName(PairField field) {
  for (const FieldInfo& f : kFields)
    if (f.field == field) return f.name;
  return std::string();
}

int FieldPage(PairField field) {
  for (const FieldInfo& f : kFields)
    if (f.field == field) return f.page;
  return -1;
}

std::string ExplanationText() { return explanation(); }

std::string NormalizedLineBreaks(const std::string& memo) {
  if (memo.find_first_of("\r\n") == std::string::npos) return memo;
  std::string out;
  out.reserve(memo.size() + 8);
  for (size_t i = 0; i < memo.size(); ++i) {
    const char c = memo[i];
    if (c == '\r' && i + 1 < memo.size() && memo[i + 1] == '\n') {
      out += "\r\n";
      ++i;
    } else if (c == '\r' || c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::string ConvertLineBreaks(const std::string& memo) {
  // Pass 1: carets.
  std::string carets;
  if (memo.find('^') == std::string::npos) {
    carets = memo;
  } else {
    carets.reserve(memo.size() + 16);
    for (char c : memo) {
      carets += c;
      if (c == '^') carets += '^';
    }
  }
  if (carets.find('\r') == std::string::npos) return carets;
  // Pass 2: line breaks. A blank after the caret keeps it apart from what follows when that is
  // another line break or a caret, so that the reader sees one caret for the break.
  std::string out;
  out.reserve(carets.size());
  for (size_t i = 0; i < carets.size(); ++i) {
    if (carets[i] != '\r') {
      out += carets[i];
      continue;
    }
    out += '^';
    if (i + 1 < carets.size() && carets[i + 1] == '\n') ++i;
    if (i + 1 < carets.size() && (carets[i + 1] == '\r' || carets[i + 1] == '^')) out += ' ';
  }
  return out;
}

PairFields StoredForm(const PairFields& in) {
  PairFields s;
  s.deckName = in.deckName.substr(0, kDeckNameFieldMax);
  s.category = in.category;
  s.kind = in.kind;
  s.question = in.question;
  for (int k = 0; k < 3; ++k) s.hints[k] = in.hints[k], s.comments[k] = in.comments[k];
  compact(s.hints);
  compact(s.comments);
  s.questionMedia = in.questionMedia;
  s.questionPicture = in.questionPicture;
  s.answer = in.answer == explanation() ? std::string() : in.answer;
  s.answerMedia = in.answerMedia;
  s.answerPicture = in.answerPicture;
  if (in.kind == PairKind::FillIn) s.fillInMarkText = keptMarkText(in.fillInMarkText);
  if (in.kind == PairKind::MultipleChoice) {
    for (int k = 0; k < 6; ++k) s.choices[k] = in.choices[k];
    compact(s.choices);
    s.correct = in.correct;
    if (in.correct == CorrectAnswer::Number) {
      // The number of the chosen choice among the choices that are kept.
      const int number = choiceNumber(in.correctNumber);
      int kept = 0;
      for (int k = 0; k < number; ++k)
        if (!in.choices[k].empty()) ++kept;
      s.correctNumber = std::to_string(kept);
    }
  }
  if (in.kind == PairKind::FillIn) {
    for (int k = 0; k < 6; ++k) s.fillIns[k] = in.fillIns[k];
    compact(s.fillIns);
  }
  return s;
}

namespace {

// Composes the lines of pair n from fields (the memo texts with CR LF line breaks; the fields in
// kept are the stored pair's whole texts, not checked) and reads them back as the deck will: false
// with the refusal when the lines cannot hold what a changed field asks for; else the pair text,
// and misread, the first field in line order that does not read back as it stands in fields (None
// when every field does; an empty memo line may come back holding the one blank that keeps it
// apart).
bool composeLines(const PairFields& fields, int32_t n, const std::vector<PairField>& kept, std::string& text,
                  PairField& misread, Refusal& refusal) {
  misread = PairField::None;
  const bool choice = fields.kind == PairKind::MultipleChoice, fillIn = fields.kind == PairKind::FillIn;
  const PairFields s = StoredForm(fields);
  const std::string number = std::to_string(n);
  // A "<" in a memo text reads as a tag after tags, or at the text's start.
  const auto tagInText = [&](PairField field, const std::string& line, size_t label, const std::string& memo) {
    if (memo.find('<') == std::string::npos || (line.size() == label && memo[0] != '<')) return false;
    if (isIn(kept, field)) misread = field;
    else refusal = tagCharacter(field, true);
    return true;
  };

  std::string q = "Q" + number + "=";
  const size_t qLabel = q.size();
  if (!s.category.empty()) q += "<NAM>" + s.category;
  if (fillIn) q += "<FIB>" + s.fillInMarkText;
  if (choice)
    for (int k = 0; k < 6; ++k)
      if (!s.choices[k].empty()) q += "<MC" + std::to_string(k + 1) + ">" + s.choices[k];
  for (int k = 0; k < 3; ++k)
    if (!s.hints[k].empty()) q += "<HC" + std::to_string(k + 1) + ">" + s.hints[k];
  if (!s.questionMedia.empty()) q += "<WAV>" + s.questionMedia;
  if (!s.questionPicture.empty()) q += "<BMP>" + s.questionPicture;
  if (!s.question.empty()) {
    if (tagInText(PairField::Question, q, qLabel, s.question)) return misread != PairField::None;
    q += (q.size() > qLabel ? "%" : "") + ConvertLineBreaks(s.question);
  }

  std::string a = "A" + number + "=";
  const size_t aLabel = a.size();
  if (choice) {
    a += "<FIB>";
    if (s.correct == CorrectAnswer::All) a += "A";
    else if (s.correct == CorrectAnswer::None) a += "N";
    else if (s.correct == CorrectAnswer::Number) a += s.correctNumber;
  }
  if (fillIn)
    for (int k = 0; k < 6; ++k)
      if (!s.fillIns[k].empty()) a += "<MC" + std::to_string(k + 1) + ">" + s.fillIns[k];
  for (int k = 0; k < 3; ++k)
    if (!s.comments[k].empty()) a += "<HC" + std::to_string(k + 1) + ">" + s.comments[k];
  if (!s.answerMedia.empty()) a += "<WAV>" + s.answerMedia;
  if (!s.answerPicture.empty()) a += "<BMP>" + s.answerPicture;
  if (!s.answer.empty()) {
    if (tagInText(PairField::Answer, a, aLabel, s.answer)) return misread != PairField::None;
    a += (a.size() > aLabel ? "%" : "") + ConvertLineBreaks(s.answer);
  }

  if (q.size() > kLineMax) {
    refusal = lineTooLong(true, q.size());
    return false;
  }
  if (a.size() > kLineMax) {
    refusal = lineTooLong(false, a.size());
    return false;
  }
  text = q + kPairSeparator + a;

  // Read back as the deck will read it: every field must come back as it stands in fields.
  StoredPair back;
  if (!ReadStoredPair(text, n, back)) {
    refusal = notReadBack(PairField::Question);
    return false;
  }
  // Each field as the user entered it (an empty memo line with the blank that keeps it apart).
  PairFields want = s;
  want.question = shownAfterStore(s.question);
  want.answer = shownAfterStore(s.answer);
  // What the fields read back as: each whole, but a changed memo text as the windows show it (cut
  // to its 1000 characters), so that what the user typed is what the question window shows.
  PairFields got = StoredForm(back.whole);
  const PairFields shown = StoredForm(back.shown);
  if (!isIn(kept, PairField::Question)) got.question = shown.question;
  if (!isIn(kept, PairField::Answer)) got.answer = shown.answer;
  got.deckName = want.deckName;
  misread = firstDifference(want, got);
  return true;
}

}  // namespace

ComposedPair ComposePair(const PairFields& entered, int32_t n, const StoredPair* before) {
  PairFields fields = entered;
  fields.question = NormalizedLineBreaks(entered.question);
  fields.answer = NormalizedLineBreaks(entered.answer);
  ComposedPair result;
  Refusal& refusal = result.refusal;
  const bool choice = fields.kind == PairKind::MultipleChoice, fillIn = fields.kind == PairKind::FillIn;

  // A field that still shows what the stored pair holds is one the user did not change: it goes
  // back into the line whole, as the line held it, and no check or limit of typed text applies.
  std::vector<PairField> kept;
  if (before) {
    for (int k = int(PairField::Category); k <= int(PairField::AnswerPicture); ++k) {
      const PairField field = PairField(k);
      std::string* now = fieldText(fields, field);
      const std::string* shown = fieldText(before->shown, field);
      const std::string* whole = fieldText(before->whole, field);
      if (!now || !shown || !whole) continue;
      const bool memo = field == PairField::Question || field == PairField::Answer;
      if ((memo ? NormalizedLineBreaks(*shown) : *shown) != *now) continue;
      kept.push_back(field);
      *now = *whole;
    }
  }
  const auto isKept = [&kept](PairField field) { return isIn(kept, field); };
  const bool answerText = fields.answer != explanation();

  // Every field that is written, in the order of the editor's pages.
  struct Check {
    PairField field;
    const std::string& text;
    bool memo;
  };
  std::vector<Check> checks = {{PairField::Category, fields.category, false},
                               {PairField::Question, fields.question, true}};
  if (choice)
    for (int k = 0; k < 6; ++k) checks.push_back({nth(PairField::Choice1, k), fields.choices[k], false});
  for (int k = 0; k < 3; ++k) checks.push_back({nth(PairField::Hint1, k), fields.hints[k], false});
  checks.push_back({PairField::QuestionMedia, fields.questionMedia, false});
  checks.push_back({PairField::QuestionPicture, fields.questionPicture, false});
  if (answerText) checks.push_back({PairField::Answer, fields.answer, true});
  if (fillIn)
    for (int k = 0; k < 6; ++k) checks.push_back({nth(PairField::FillIn1, k), fields.fillIns[k], false});
  for (int k = 0; k < 3; ++k) checks.push_back({nth(PairField::Comment1, k), fields.comments[k], false});
  checks.push_back({PairField::AnswerMedia, fields.answerMedia, false});
  checks.push_back({PairField::AnswerPicture, fields.answerPicture, false});
  for (const Check& c : checks) {
    if (isKept(c.field)) continue;
    const size_t limit = c.field == PairField::Category ? kCategoryFieldLimit : kSingleFieldMax;
    if (!fieldAccepted(c.field, c.text, c.memo, limit, refusal)) return result;
  }

  if (choice) {
    bool any = false;
    for (const std::string& c : fields.choices) any = any || !c.empty();
    if (!any) {
      refusal = refuse(PairField::Choice1, "No Multiple Choice Text",
                       "A Multiple Choice Question Needs At Least One Choice In MC #1 To MC #6.  Please Fill In "
                       "The Choices Or Choose Another Type Of Question.");
      return result;
    }
    if (fields.correct == CorrectAnswer::Number) {
      const int number = choiceNumber(fields.correctNumber);
      if (number == 0) {
        TOstring t;
        t.AddPChar("The Correct Answer \"");
        t.AddString(fields.correctNumber);
        t.AddPChar("\" Is Not A Choice Number.  Please Enter The Number (1 To 6) Of The Correct Choice ");
        t.AddPChar("Among MC #1 To MC #6, Or Choose \"All The Above\" Or \"None Of Above\".");
        refusal = refuse(PairField::CorrectNumber, "Invalid Correct Answer", t.Str());
        return result;
      }
      if (fields.choices[number - 1].empty()) {
        TOstring t;
        t.AddPChar("The Correct Answer Is MC #");
        t.AddInteger(number, 0);
        t.AddPChar(", But That Choice Is Empty.  Please Fill In MC #");
        t.AddInteger(number, 0);
        t.AddPChar(" Or Enter The Number Of Another Choice.");
        refusal = refuse(PairField::CorrectNumber, "Invalid Correct Answer", t.Str());
        return result;
      }
    }
  }
  const bool questionConflict = !fields.questionPicture.empty() && NamesVideo(fields.questionMedia);
  if (questionConflict || (!fields.answerPicture.empty() && NamesVideo(fields.answerMedia))) {
    const PairField picture = questionConflict ? PairField::QuestionPicture : PairField::AnswerPicture;
    const PairField media = questionConflict ? PairField::QuestionMedia : PairField::AnswerMedia;
    TOstring t;
    t.AddString(quoted(picture));
    t.AddPChar(" Names A .BMP Picture While The Field \"");
    t.AddString(FieldName(media));
    t.AddPChar("\" Names A .AVI Video.  These Cannot Be Displayed Simultaneously Since They Use The Same ");
    t.AddPChar("\"Screen\".  Please Keep Only A .BMP OR A .AVI File.");
    refusal = refuse(picture, ".BMP/.AVI Conflict", t.Str());
    return result;
  }

  // Composing, from the stored form of the fields. A field the user did not change that cannot
  // stand beside the changes (it would read back otherwise: a "%" in the last tag, a "<" in a text
  // that now follows tags, ...) is left out and named in lostFields; a changed field that would
  // not read back refuses the pair.
  for (;;) {
    std::string text;
    PairField misread = PairField::None;
    if (!composeLines(fields, n, kept, text, misread, refusal)) return result;
    if (misread == PairField::None) {
      result.ok = true;
      result.text = text;
      return result;
    }
    if (!isKept(misread) || isIn(result.lostFields, misread)) {
      refusal = notReadBack(misread);
      return result;
    }
    result.lostFields.push_back(misread);
    fieldText(fields, misread)->clear();
  }
}

bool ParseStoredPair(const std::string& pairText, int32_t n, PairFields& fields) {
  const ParsedSide q = ParseSideOf(pairText, "Q", n, ParsedSide(), false);
  const ParsedSide a = ParseSideOf(pairText, "A", n, q, false);
  fields = fieldsOf(q, a);
  return q.Valid && a.Valid;
}

bool ReadStoredPair(const std::string& pairText, int32_t n, StoredPair& pair) {
  const ParsedSide q = ParseSideOf(pairText, "Q", n, ParsedSide(), false);
  const ParsedSide a = ParseSideOf(pairText, "A", n, q, false);
  pair.shown = fieldsOf(q, a);
  showExplanation(pair.shown, a.DisplayRecord.Text);
  pair.whole = wholeFieldsOf(q, a);
  return q.Valid && a.Valid;
}

PairFields ReadPairFields(int32_t n) {
  ParsePairSide("Q", n);
  const ParsedSide q = Side();
  ParsePairSide("A", n);
  PairFields f = fieldsOf(q, Side());
  f.deckName = Settings().DeckName;
  showExplanation(f, Side().DisplayRecord.Text);
  return f;
}

namespace {

std::string quotedContent(const std::string& text) {
  constexpr size_t kShown = 40;
  const std::string shown = text.substr(0, std::min(text.find('\0'), kShown));
  return "\"" + shown + (text.size() > shown.size() ? "...\"" : "\"");
}

// The items of one side that DroppedBySave names.
void sideDrops(const ParsedSide& side, bool question, PairKind kind, const std::string& questionCategory,
               const std::string& sideText, std::vector<std::string>& out) {
  const TDisplayRecord& r = side.DisplayRecord;
  const std::string where = question ? "In The Question: " : "In The Answer: ";
  for (size_t i = 0; i < side.Tags.size(); ++i) {
    const SideTag& t = side.Tags[i];
    const bool stopped = side.StoppedAtTag && i + 1 == side.Tags.size();
    const std::string content = quotedContent(t.content);
    std::string what;
    switch (t.letter) {
      case 'N': {
        const std::string kept = question ? r.Category : questionCategory;
        if (!t.content.empty() && t.content.substr(0, kCategoryFieldMax) != kept)
          what = question ? "The Category " + content + ", Which A Later Category Replaces" : "Its Own Category " + content;
        break;
      }
      case 'B':
        if (!t.content.empty() && t.content.substr(0, kPathFieldMax) != r.BitmapFile)
          what = "The Picture File " + content + ", Which A Later One Replaces";
        break;
      case 'W':
        if (!t.content.empty() && t.content.substr(0, kPathFieldMax) != r.MediaFile)
          what = "The Media File " + content + ", Which A Later One Replaces";
        break;
      case 'H':
        if (stopped) what = (question ? "A Fourth Hint " : "A Fourth Comment ") + content;
        break;
      case 'M':
        if (stopped) what = (question ? "A Seventh Choice " : "A Seventh Fill-In Answer ") + content;
        else if (!t.content.empty() && kind != (question ? PairKind::MultipleChoice : PairKind::FillIn))
          what = (question ? "The Choice " : "The Fill-In Answer ") + content + ", Which This Type Of Pair Does Not Keep";
        break;
      case 'F':
        if (question) {
          // The text after the mark is never read: it is kept while the pair stays fill-in.
          if (kind == PairKind::MultipleChoice)
            out.push_back(where + "The Fill-In Mark (The Pair Is Saved As A Multiple Choice Question)");
        } else if (stopped || (!t.content.empty() && (kind != PairKind::MultipleChoice || r.AnswerKey.empty()))) {
          what = "The Answer Key " + content;
        }
        break;
      default:
        if (stopped) what = "The Undefined Tag " + quotedContent(t.tag) + (t.content.empty() ? "" : " With " + content);
        break;
    }
    if (!what.empty()) out.push_back(where + what);
  }
  if (sideText.find('\0') != std::string::npos) out.push_back(where + "The Text After A NUL Character (Code 0)");
}

// Whether a question line holds, after a line feed that is not part of a CR LF line end, the
// start of an answer line: a line end the deck reader does not take.
bool answerAfterLineFeed(const std::string& line) {
  for (size_t lf = line.find('\n'); lf != std::string::npos; lf = line.find('\n', lf + 1))
    if (ClassifyLine(std::string_view(line).substr(lf + 1)) == LineKind::Answer) return true;
  return false;
}

// The pair's text as loaded when the fields to be saved read back from it just as they read back
// from the composed text and nothing of it would be dropped: saving it keeps its loaded lines.
bool readsAsLoaded(const std::string& composed, int32_t n) {
  const DeckState& d = Deck();
  if (n < 1 || size_t(n) > d.LoadedPairLines.size() || size_t(n) > d.PairTexts.size()) return false;
  const std::string& loaded = d.PairTexts[size_t(n) - 1];
  StoredPair was, now;
  if (!ReadStoredPair(loaded, n, was) || !ReadStoredPair(composed, n, now)) return false;
  return StoredForm(was.whole) == StoredForm(now.whole) && DroppedBySave(loaded, n).empty();
}

// The question before a save that drops what the stored pair holds beyond the fields: true for Yes.
bool dropAccepted(const std::vector<std::string>& dropped, int32_t n, bool lostFields) {
  TOstring t;
  t.AddPChar("Pair ");
  t.AddInteger(n, 0);
  t.AddPChar(lostFields ? " Holds Text That Cannot Stay As It Is Beside Your Changes"
                        : " Holds Text That The Editor Cannot Show");
  t.AddPChar(".  Saving The Pair Drops It From The Deck File:\r\n");
  for (const std::string& item : dropped) {
    t.AddPChar("\r\n    ");
    t.AddString(item);
  }
  t.AddPChar("\r\n\r\nSave This Pair Anyway?");
  // Task-modal: no other window of the program (the main window's close of the deck) can act on
  // the pair while the question is open.
  return platform::MsgBox(nullptr, t.Str(), "Save Pair And Drop Text?",
                          platform::MB_YESNO_ | platform::MB_DEFBUTTON2_ | platform::MB_ICONEXCLAMATION_ |
                              platform::MB_TASKMODAL_) == platform::ID_YES;
}

// SavePair; leaving: a save on the way out of the pair, whose refusals offer to go on without the
// changes (discard: the user took that offer).
bool savePair(const PairFields& fields, PairField* refusedField, bool leaving, bool& discard) {
  DeckState& d = Deck();
  const int32_t n = d.CurrentPair;
  discard = false;
  if (refusedField) *refusedField = PairField::None;
  if (d.DeckCutAtLoad == 1) {
    TOstring t;
    t.AddString(d.DeckFileName);
    t.AddPChar(" Was Not Loaded Whole: It Holds More Than 5000 Pairs Or Lines Longer Than 1000 Characters.  ");
    t.AddPChar("The Editor Shows Such A Deck Only In Part, So It Cannot Save Pairs In This Deck.");
    discard = box(refuse(PairField::None, "Editing Not Possible", t.Str()), platform::MB_ICONHAND_, leaving);
    return false;
  }
  if (n > kMaxPairs) {
    TOstring t;
    t.AddPChar("For Performance Considerations, Cardwise Limits The Deck Size ");
    t.AddPChar("To 5000 Question/Answer Pairs.  This Deck Has Reached That Limit ");
    t.AddPChar("And No More Pairs Can Be Added. ");
    discard = box(refuse(PairField::None, "File Size Limit", t.Str()), platform::MB_ICONEXCLAMATION_, leaving);
    return false;
  }
  if (n < 1 || n > d.PairCount + 1 || !DeckAllocated()) return false;
  int32_t line = 0;
  std::string lineText;
  if (const int32_t misread = FirstMisreadPair(&line, &lineText); misread != 0 && n >= misread) {
    TOstring t;
    t.AddPChar("Line ");
    t.AddInteger(line, 0);
    t.AddPChar(" Of ");
    t.AddString(d.DeckFileName);
    t.AddPChar(", ");
    t.AddString(quotedContent(lineText));
    if (answerAfterLineFeed(lineText)) {
      // The answer line is there, but the line before it ends with a line feed alone, which does
      // not end a line in a Cardwise file: the two read as one line.
      t.AddPChar(", Ends With A Line Feed Alone (Code 10) Where It Should End With A Carriage Return And A ");
      t.AddPChar("Line Feed (CR LF), So Its Answer Line Is Read As Part Of It, And From Pair ");
    } else {
      t.AddPChar(", Is A Question Without An Answer Line Before The Next Question, So From Pair ");
    }
    t.AddInteger(misread, 0);
    t.AddPChar(" On The Pairs Do Not Match Their Lines In The File.  Saving ");
    t.AddPChar(n > d.PairCount ? "A New Pair" : "This Pair");
    t.AddPChar(" Would Write Over The Lines Of Another Pair, So Nothing Is Saved.  ");
    if (answerAfterLineFeed(lineText))
      t.AddPChar("Please Save The Deck File With CR LF Line Ends (In Notepad, For Example), Then Open The Deck Again.");
    else
      t.AddPChar("Please Add The Missing Answer Line (Or Remove The Question Line) In The Deck File, Then Open The Deck Again.");
    discard = box(refuse(PairField::None, "Pair Cannot Be Saved", t.Str()), platform::MB_ICONHAND_, leaving);
    return false;
  }

  // The deck name is no part of the pair text: only a control character would spoil its line in
  // the data file.
  Refusal refusal;
  if (!controlsAccepted(PairField::DeckName, fields.deckName, false, refusal)) {
    if (refusedField) *refusedField = refusal.field;
    discard = box(refusal, platform::MB_ICONHAND_, leaving);
    return false;
  }
  Settings().DeckName = fields.deckName.substr(0, kDeckNameFieldMax);

  // The pair as the deck holds it: its fields' limits apply only to what the user changed, and the
  // text after its fill-in mark stays.
  StoredPair before;
  if (n <= d.PairCount) ReadStoredPair(PairText(n), n, before);
  PairFields toSave = fields;
  toSave.fillInMarkText = before.whole.fillInMarkText;
  const ComposedPair composed = ComposePair(toSave, n, n <= d.PairCount ? &before : nullptr);
  if (!composed.ok) {
    if (refusedField) *refusedField = composed.refusal.field;
    discard = box(composed.refusal, platform::MB_ICONHAND_, leaving);
    return false;
  }
  if (n <= d.PairCount) {
    std::vector<std::string> dropped = DroppedBySave(PairText(n), n);
    // A field the user left alone that cannot stand beside the changes is named by the same
    // question: No keeps the pair as it is.
    for (const PairField lost : composed.lostFields) {
      dropped.push_back(std::string(lost < PairField::Answer ? "In The Question: " : "In The Answer: ") + quoted(lost) + " (" +
                        quotedContent(*fieldText(before.whole, lost)) +
                        "), Which You Did Not Change But Which Would Not Read Back As It Is Beside Your Changes");
    }
    if (!dropped.empty() && !dropAccepted(dropped, n, !composed.lostFields.empty())) {
      if (refusedField && !composed.lostFields.empty()) *refusedField = composed.lostFields[0];
      if (leaving) {
        TOstring t;
        t.AddPChar("Your Changes To Pair ");
        t.AddInteger(n, 0);
        t.AddPChar(" Have Not Been Saved.");
        discard = box(refuse(PairField::None, "Changes Not Saved", t.Str()), platform::MB_ICONASTERISK_, true);
      }
      return false;
    }
    if (!DeckAllocated() || n > d.PairCount + 1) return false;  // the deck went while the question was open
  }
  if (d.EditStoreActive != 1) CreateEditStore();
  std::string text = composed.text;
  if (n <= d.PairCount && readsAsLoaded(text, n)) {
    // Unchanged: the pair keeps its lines as they stand in the deck file.
    text = d.PairTexts[size_t(n) - 1];
    if (size_t(n) >= d.EditIndex.size() || d.EditIndex[size_t(n)] == 0) return true;
  }
  if (n > d.PairCount) AddNewPair();
  StoreEditedPair(n, text);
  std::string category;
  const std::string questionLine = text.substr(0, PairSeparatorAt(text));
  d.PairCategory[size_t(n)] = LineCategory(questionLine, category) ? category : std::string("0");
  // The saved pair goes into the deck's files at once, written as the close writes them (each file
  // replaced in one step), so that no saved pair waits for the close. A failed write is shown; the
  // pair stays saved in memory, and the close writes it or asks.
  try {
    CloseDeckFiles();
  } catch (const DeckIoError& e) {
    ShowIoError(e);
  }
  return true;
}

}  // namespace

int32_t FirstMisreadPair(int32_t* lineNumber, std::string* lineText) {
  const DeckState& d = Deck();
  if (!DeckAllocated()) return 0;
  // The deck's lines as the loader reads them: the k-th question line is pair k until a question
  // line is followed by another one before an answer line.
  LineReader in(d.LoadedDeckText, kLineMax);
  in.SkipByteOrderMark();
  int32_t line = 0, questions = 0, pendingLine = 0;
  std::string pendingText;
  bool pending = false;
  while (!in.AtEnd() && questions <= d.PairCount) {
    const std::string_view l = in.NextView();
    ++line;
    const LineKind kind = ClassifyLine(l);
    if (kind == LineKind::Answer) pending = false;
    if (kind != LineKind::Question) continue;
    if (pending) {
      if (lineNumber) *lineNumber = pendingLine;
      if (lineText) *lineText = pendingText;
      return questions;
    }
    ++questions;
    pending = true;
    pendingLine = line;
    pendingText = std::string(l);
  }
  return 0;
}

std::vector<std::string> DroppedBySave(const std::string& pairText, int32_t n) {
  const ParsedSide q = ParseSideOf(pairText, "Q", n, ParsedSide(), false);
  const ParsedSide a = ParseSideOf(pairText, "A", n, q, false);
  const PairKind kind = fieldsOf(q, a).kind;
  std::vector<std::string> dropped;
  sideDrops(q, true, kind, q.DisplayRecord.Category, SideText(pairText, true, n), dropped);
  sideDrops(a, false, kind, q.DisplayRecord.Category, SideText(pairText, false, n), dropped);
  return dropped;
}

bool SavePair(const PairFields& fields, PairField* refusedField) {
  bool discard = false;
  return savePair(fields, refusedField, false, discard);
}

LeavingSave SavePairBeforeLeaving(const PairFields& fields, PairField* refusedField) {
  bool discard = false;
  if (savePair(fields, refusedField, true, discard)) return LeavingSave::Saved;
  return discard ? LeavingSave::Discarded : LeavingSave::Refused;
}

// ---- Window-free rules of the editor window. ----------------------------------------------------

std::string EditorCaption(int32_t currentPair, int32_t pairCount, const std::string& deckFileName, bool readOnly) {
  std::string c = currentPair > pairCount
                      ? "Cardwise Q&A Editor - Adding Pair " + std::to_string(currentPair) + " To " + deckFileName
                      : "Cardwise Q&A Editor - Editing Pair " + std::to_string(currentPair) + " Of " +
                            std::to_string(pairCount) + " In " + deckFileName;
  if (readOnly) c += " (Read-Only)";
  return c;
}

int32_t GoToPairNumber(const std::string& text) {
  int64_t value = 0;
  const std::string t = trimmed(text);
  if (t.empty() || !WholeNumber(t, value)) return 0;
  if (value > kMaxPairs + 1) return kMaxPairs + 1;
  if (value < -1) return -1;
  return int32_t(value);
}

namespace {
std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

std::string BrowsedFileName(const std::string& chosen, const std::string& deckDir, const std::string& ownDir) {
  const std::string folder = upper(platform::IncludeTrailingBackslash(platform::ExtractFileDir(chosen)));
  for (const std::string& dir : {deckDir, ownDir})
    if (!dir.empty() && upper(platform::IncludeTrailingBackslash(dir)) == folder)
      return platform::ExtractFileName(chosen);
  return chosen;
}

std::string EditorFilePath(const std::string& text, const std::string& deckDir, const std::string& ownDir) {
  const std::string places[] = {text, deckDir + text,
                                platform::IncludeTrailingBackslash(platform::ProgramDirectory()) + text};
  for (const std::string& p : places)
    if (!text.empty() && platform::FileExists(p)) return p;
  return ownDir + text;
}

}  // namespace cw
