// Saving a pair from the pair editor: the editor's fields turned into the stored pair text (the
// question line, "$#$!", the answer line, in the pair markup), checked so that the deck reads back
// exactly what was entered, kept in the edit storage, and a new pair added at the end of the deck.
// Also the other rules of the editor that need no window: filling the fields from a stored pair,
// the caption, the pair number typed into the go-to field, and the file fields' browse and play
// paths.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cw {

enum class PairKind { Standard, MultipleChoice, FillIn };
// Which of the editor's correct-answer buttons is checked.
enum class CorrectAnswer { Unset, All, None, Number };

// The editor's fields as the window holds them. Memo texts have CR LF line breaks.
struct PairFields {
  std::string deckName;                        // EDeckName
  std::string category;                        // ECategory
  PairKind kind = PairKind::Standard;          // RBStandard, RBMultipleChoice, RBFillIn
  std::string question;                        // QMemo
  std::string choices[6];                      // EMC1..EMC6
  CorrectAnswer correct = CorrectAnswer::Unset;  // RBAll, RBNone, RBCorrect
  std::string correctNumber;                   // ECorrect
  std::string hints[3];                        // EH1..EH3
  std::string questionMedia, questionPicture;  // EQAVI, EQBMP
  std::string answer;                          // AMemo
  std::string fillIns[6];                      // EFIB1..EFIB6
  std::string comments[3];                     // ECMT1..ECMT3
  std::string answerMedia, answerPicture;      // EAAVI, EABMP
  // Not a field: the text that the deck's question line holds after its fill-in mark ("<FIB>x").
  // The reader never uses it; a save writes it back after the mark while the pair stays fill-in.
  std::string fillInMarkText;
};
bool operator==(const PairFields& a, const PairFields& b);
inline bool operator!=(const PairFields& a, const PairFields& b) { return !(a == b); }

// The fields of a pair, named for the messages that refuse them; each lies on one page of the
// editor (FieldPage: 0 question text, 1 answer text, 2 associated files, 3 hints and comments, -1
// the button panel).
enum class PairField {
  None, DeckName, Category, Question, Choice1, Choice2, Choice3, Choice4, Choice5, Choice6, CorrectNumber,
  Hint1, Hint2, Hint3, QuestionMedia, QuestionPicture, Answer, FillIn1, FillIn2, FillIn3, FillIn4, FillIn5,
  FillIn6, Comment1, Comment2, Comment3, AnswerMedia, AnswerPicture,
};
std::string FieldName(PairField field);
int FieldPage(PairField field);

// Limits of the fields.
constexpr size_t kDeckNameFieldMax = 12;   // EDeckName
constexpr size_t kCategoryFieldLimit = 12; // ECategory (a pair category holds 12 characters)
constexpr size_t kSingleFieldMax = 255;    // every other one-line field
constexpr size_t kMemoFieldMax = 2200;     // QMemo, AMemo

// What the editor shows in the answer text of a choice or fill-in pair whose answer side has no
// text of its own; while the answer text still equals it, it is not stored.
std::string ExplanationText();

// A memo text in its stored one-line form: a run of k carets becomes 2k carets, then every CR LF
// becomes "^", with a blank after it when another line break follows at once ("^ ^", never "^^").
std::string ConvertLineBreaks(const std::string& memo);
// A memo text with every line break as CR LF: a CR or a LF alone (text pasted from elsewhere)
// becomes CR LF.
std::string NormalizedLineBreaks(const std::string& memo);

// The fields as they are stored: what SavePair writes and the deck gives back. Relevant fields
// only (a standard pair has no choices or fill-in answers), the non-empty choices, fill-in
// answers, hints and comments moved together in their order with the correct-answer number moved
// with its choice, the explanation text of the answer left out, and the deck name cut to its
// field. Used on fields that ComposePair accepted.
PairFields StoredForm(const PairFields& fields);

// The outcome of composing a pair: the stored text, or why it cannot be stored.
struct Refusal {
  PairField field = PairField::None;
  std::string title, text;
};
struct ComposedPair {
  bool ok = false;
  std::string text;  // "Q<n>=..." "$#$!" "A<n>=..."
  Refusal refusal;
  // Fields the user did not change that the text leaves out: as the stored pair held them they
  // would not read back beside the changes (a "%" in what is now the last tag, a "<" in a text
  // that now follows tags, ...). SavePair asks before it saves without them.
  std::vector<PairField> lostFields;
};
// A stored pair's fields twice: as the editor shows them (the parse cuts a category to 20
// characters, choices, fill-in answers, hints and comments to 300, file names to 256, a shown text
// to 1000; the explanation in the answer text of a choice or fill-in pair without one), and whole,
// as its lines hold them.
struct StoredPair {
  PairFields shown, whole;
};
// The stored pair text of pair n read quietly into both forms (false when a side does not parse).
bool ReadStoredPair(const std::string& pairText, int32_t n, StoredPair& pair);
// Checks the fields and composes pair n (1..kMaxPairs). With before (the pair as stored), every
// field that still shows what the stored pair holds is one the user did not change: it goes back
// whole, as the pair's line held it (whatever its length and characters), and is not checked; the
// checks below hold for the fields the user changed. The memo texts' line breaks are taken as
// NormalizedLineBreaks gives them. Refused, naming the field: a character that would change how
// the stored line reads ("<" in a one-line field, and in a memo text at its start or when its side
// also holds tags; "%" in a one-line field; "$#$!" anywhere; a tab or another control character
// other than a memo's line breaks); a memo line that begins with a caret (it would read back with a
// blank before it); a one-line field over its limit; a correct-answer number that is not 1 to 6 or
// names an empty choice; a multiple-choice pair without choices; a picture together with a video
// on one side; a line longer than a deck line can be (1000 characters, label included); and,
// after composing, any changed field that the parser would not give back as it was entered (an
// empty memo line may come back holding the one blank that keeps it apart). An unchanged field
// that would not read back is left out and named in lostFields. Shows nothing.
ComposedPair ComposePair(const PairFields& fields, int32_t n, const StoredPair* before = nullptr);

// What a save of pair n would drop from its stored text pairText because the editor cannot show
// it: a tag the parse stopped at (a fourth hint or comment, a seventh choice or fill-in answer, an
// undefined tag, an answer number without its choice) with its text; a category, picture or media
// file that a later tag of its kind replaced; the text of a question's fill-in mark, and the mark
// itself in a multiple-choice pair (its text is never read, so it is not named); choices, fill-in answers or an answer key that the pair's type
// does not keep; an answer's own category; the text after a NUL character. Each item is named for
// the question that SavePair asks ("In The Question: A Fourth Hint "d""); none when the editor
// shows everything the pair holds.
std::vector<std::string> DroppedBySave(const std::string& pairText, int32_t n);

// The first pair of the open deck that does not match its lines in the deck file: the pair of the
// first question line that is followed by another question line before any answer line (0 when
// every pair has its own lines), with that line's number in the file (from 1) and its text.
int32_t FirstMisreadPair(int32_t* lineNumber = nullptr, std::string* lineText = nullptr);

// The fields of a stored pair text of pair n, parsed quietly (false when a side does not parse).
// Memo texts come back with line breaks; the answer text stays empty when the side has none.
bool ParseStoredPair(const std::string& pairText, int32_t n, PairFields& fields);

// The fields the editor shows for pair n of the open deck (the edited copy when there is one):
// parsed with the markup parser, whose messages report a markup error (the fields then show what
// was parsed); the pair type from the sides; the explanation text in the answer text of a choice
// or fill-in pair without answer text. deckName comes from the deck settings.
PairFields ReadPairFields(int32_t n);

// The editor's save of pair n = CurrentPair: refuses a deck that was cut when it was loaded and a
// pair number above 5000, takes over the deck name, composes the pair (ComposePair), asks before
// it drops what the pair's stored text holds beyond the fields (DroppedBySave: Yes/No, No refuses
// the save; the question also names each field the user left alone that cannot stand beside the changes),
// keeps it in the edit storage, sets its category, adds it as a new pair when n is PairCount + 1,
// and writes the deck's files as the close does (CloseDeckFiles; a failed write shows its error and
// the pair stays saved in memory for the close). A deck whose pairs do not match their lines (a question line without an answer
// line before the next question line: the loader gave the later pairs the wrong lines, and a pair
// counted for that line has no lines of its own) refuses saves from that pair on and the adding of
// pairs, naming the line. A pair that reads back as it was loaded keeps its loaded text, so that an
// unchanged save leaves its lines in the deck file as they were. A refusal shows its message box
// and returns false, with its field in refusedField (when given).
bool SavePair(const PairFields& fields, PairField* refusedField = nullptr);
// The save that Auto-save makes before a move or Close Editor: SavePair, whose refusal also offers
// to leave the pair without its changes (a Yes/No question, No the default), so that a pair that
// cannot be saved does not hold the editor on every move. Discarded when the user takes that offer.
enum class LeavingSave { Saved, Refused, Discarded };
LeavingSave SavePairBeforeLeaving(const PairFields& fields, PairField* refusedField = nullptr);

// ---- Window-free rules of the editor window. ----------------------------------------------------
// "Cardwise Q&A Editor - Adding Pair n To <deck>" or "... - Editing Pair n Of N In <deck>", with
// " (Read-Only)" after it for a read-only deck.
std::string EditorCaption(int32_t currentPair, int32_t pairCount, const std::string& deckFileName, bool readOnly);
// The number typed into the go-to field: a whole number (blanks around it allowed), else 0.
int32_t GoToPairNumber(const std::string& text);
// The name a browse button puts into its field: the file name alone when the chosen file lies in
// the deck's folder or in ownDir (the sound or graphics folder), compared without regard to letter
// case; otherwise the full path.
std::string BrowsedFileName(const std::string& chosen, const std::string& deckDir, const std::string& ownDir);
// The file a play or display button opens for a field's text: the text when such a file exists,
// else the deck's folder + text when that exists, else ownDir + text.
std::string EditorFilePath(const std::string& text, const std::string& deckDir, const std::string& ownDir);

}  // namespace cw
