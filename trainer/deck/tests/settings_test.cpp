/*
 * Tests how a deck's settings are written to and read from the [CARDWISE] section of its data
 * file, how missing or malformed keys are filled in, and how CheckSetUp judges and repairs them,
 * using the DeckTest fixture's scratch folder and recorded message boxes. The Settings fixture
 * points a deck of n pairs at a data file and reads single keys back through ProfileText. kRules
 * drives CheckSetUp one case at a time, each starting from the built-in DeckSettings. The last
 * test uses MemberCount, a compile-time count of the members of DeckSettings, to tie SettingsTable
 * row for row to those members.
 */
#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "trainer/deck_fixture.h"
#include "platform/profile_text.h"

namespace {

// The number of members of an aggregate: the most values it can be brace-initialised from.
struct AnyMember {
  // AnyMember converts to any type, so one of them can stand for any member in a
  // brace-initialiser; the conversion is only declared because it is used only inside the
  // unevaluated decltype.
  template <class T>
  operator T() const;
};
// Chosen when T{A...} is well-formed: the argument 0 is an int, so this overload beats the long
// one, and it drops out by SFINAE when the initialiser does not compile.
template <class T, class... A>
constexpr auto InitialisableFrom(int) -> decltype(T{std::declval<A>()...}, true) {
  return true;
}
// Fallback taken through the int-to-long conversion when the overload above is removed.
template <class T, class... A>
constexpr bool InitialisableFrom(long) {
  return false;
}
// Adds one AnyMember at a time until T can no longer be brace-initialised, then returns one less
// than that count; for a three-member aggregate, 0 to 3 values succeed and 4 fails, giving 4 - 1 =
// 3.
template <class T, class... A>
constexpr size_t MemberCount() {
  if constexpr (!InitialisableFrom<T, A...>(0))
    return sizeof...(A) - 1;
  else
    return MemberCount<T, A..., AnyMember>();
}

class Settings : public DeckTest {
 protected:
  // A deck of n enabled pairs whose data file is X.CWD in the scratch folder.
  void deck(int32_t n, const std::string& dataName = "X.CWD") {
    // ListState 0 for every slot makes all pairs enabled; AskedMarks start at 1 so a test can see
    // which marks a read clears; the arrays span the spare slots too.
    cw::Deck().PairCount = n;
    cw::Deck().PairCapacity = n + cw::kSpareSlots;
    cw::Deck().ListState.assign(size_t(cw::Deck().PairCapacity), 0);
    cw::Deck().AskedMarks.assign(size_t(cw::Deck().PairCapacity), 1);
    cw::Deck().DataFileName = path(dataName);
  }
  std::string key(const std::string& k) {
    return platform::ProfileText(read("X.CWD")).GetString("CARDWISE", k, "<none>", 300);
  }
};

TEST_F(Settings, WriteSetUpWritesEveryKeyInOrder) {
  // WriteSetUp must write one header line, then exactly one line per Deck row of SettingsTable, in
  // table order.
  deck(4);
  cw::Settings().DeckName = "Words";
  cw::Settings().QFontStyle = cw::fsBold | cw::fsStrikeOut;
  // A 300-character StartDIR: the program ini gets back only 255 of them, as the check at the end
  // of this test shows.
  cw::Settings().StartDIR = std::string(300, 's');
  cw::WriteSetUp();
  std::vector<std::string> l = lines(read("X.CWD"));
  // Only rows whose file is Deck go to the data file; the others go to the program ini.
  const size_t deckRows = size_t(std::count_if(cw::SettingsTable().begin(), cw::SettingsTable().end(),
                                               [](const cw::SettingRow& row) { return row.file == cw::SettingFile::Deck; }));
  ASSERT_EQ(l.size(), 1 + deckRows);
  EXPECT_EQ(l[0], "[CARDWISE]");
  size_t i = 1;
  // The i-th Deck row must give the key of line i, so the table order is the file order.
  for (const cw::SettingRow& row : cw::SettingsTable()) {
    if (row.file != cw::SettingFile::Deck) continue;
    EXPECT_EQ(l[i].substr(0, l[i].find('=')), row.key);
    ++i;
  }
  // The decks written so far hold these lines in this order: a setting added later may stand
  // anywhere among them, but none of them is moved, renamed or written differently.
  const std::vector<std::string> written = {
      "DeckName=Words", "Center=0", "CheckCase=0", "QOnly=0", "NoPriority=1", "UseList=0",
      "UseRange=0", "UseHistory=0", "Backwards=0", "UseTimer=0", "NumSeconds=5", "OnePass=0",
      "Continuous=1", "Numerical=1", "RandomOrder=0", "Frequency=50", "LowRange=1", "HighRange=3",
      "UseNamedRange=0", "RangeName=", "UnFrequency=80", "ShortFrequency=10", "LongFrequency=10",
      "UseEntireFile=1", "ShortThreshold=2", "LongAnsThreshold=2", "LongDayThreshold=2",
      "LastQuestionAsked=1", "QLeft=30", "QTop=52", "QWidth=610", "QHeight=376", "ALeft=30",
      "ATop=52", "AWidth=610", "AHeight=376", "QFontName=Arial", "QFontSize=12",
      "QFontStyle=[fsBold][fsStrikeOut]", "QFontColor=0", "AFontName=Arial", "AFontSize=12",
      "AFontStyle=[fsBold]", "AFontColor=0", "MWCurBkGndColor=8454143", "QCurBkGndColor=12632256",
      "ACurBkGndColor=12632256", "GraphicsDIR=", "SoundDIR=", "UseGraphicsDIR=0", "UseSoundDIR=0",
      "EnableHints=1", "EnableComments=1", "EnableTips=1", "AutoPilot=0", "AutoQTime=5",
      "AutoATime=5", "AutoSavePair=0", "AutoResetPage=1"};
  // Subsequence match: each expected line must appear after the one before it, so new keys may
  // stand anywhere between them, but a moved or changed line stops next at that line.
  size_t next = 0;
  for (size_t j = 1; j < l.size() && next < written.size(); ++j)
    if (l[j] == written[next]) ++next;
  // On failure, names the first expected line that was not found in order.
  EXPECT_EQ(next, written.size()) << "missing or moved: " << (next < written.size() ? written[next] : "");
  EXPECT_EQ(key("DeckName"), "Words");
  EXPECT_EQ(key("QFontStyle"), "[fsBold][fsStrikeOut]");
  EXPECT_EQ(key("MWCurBkGndColor"), "8454143");
  // Numbers are handed to the file in their width; the file keeps them without the leading blanks.
  auto rowOf = [](const std::string& k) {
    // find_if's result is dereferenced unchecked, so rowOf needs a key that the table holds.
    return *std::find_if(cw::SettingsTable().begin(), cw::SettingsTable().end(),
                         [&](const cw::SettingRow& row) { return row.key == k; });
  };
  // WrittenValue right-aligns numbers in a fixed width, 10 for this colour, 4 for QLeft and 3 for
  // Center, while the key reads above show the file holding them without the blanks.
  EXPECT_EQ(cw::WrittenValue(rowOf("MWCurBkGndColor"), cw::Settings()), "   8454143");
  EXPECT_EQ(cw::WrittenValue(rowOf("QLeft"), cw::Settings()), "  30");
  EXPECT_EQ(cw::WrittenValue(rowOf("Center"), cw::Settings()), "  0");
  EXPECT_EQ(key("AutoResetPage"), "1");
  // UseLastOpenDIR, UseStartDIR and StartDIR land in ProgramIniPath, not in the deck's data file.
  std::string ini = cw::Deck().ProgramIniPath;
  EXPECT_EQ(platform::ProfileString("CARDWISE", "StartDIR", "", ini, 400), std::string(255, 's'));
  EXPECT_EQ(platform::ProfileString("CARDWISE", "UseLastOpenDIR", "", ini), "1");
  EXPECT_EQ(platform::ProfileString("CARDWISE", "UseStartDIR", "", ini), "0");
}

TEST_F(Settings, WriteSetUpClampsTheGeometryAndSkipsReadOnlyDecks) {
  deck(4);
  // Negative positions clamp to 0 and oversize widths and heights to the full-screen metrics; the
  // clamp is stored back into Settings as well as written.
  cw::Settings().QLeft = -20;
  cw::Settings().ATop = -1;
  cw::Settings().QWidth = 3000;
  cw::Settings().AHeight = 5000;
  cw::WriteSetUp();
  int cx = platform::SystemMetric(platform::SM_CXFULLSCREEN_), cy = platform::SystemMetric(platform::SM_CYFULLSCREEN_);
  EXPECT_EQ(cw::Settings().QLeft, 0);
  EXPECT_EQ(cw::Settings().ATop, 0);
  EXPECT_EQ(cw::Settings().QWidth, cx);
  EXPECT_EQ(cw::Settings().AHeight, cy);
  EXPECT_EQ(key("QLeft"), "0");
  EXPECT_EQ(key("QWidth"), std::to_string(cx));

  // With ReadOnlyDeck set, WriteSetUp never creates the data file.
  deck(4, "RO.CWD");
  cw::Deck().ReadOnlyDeck = 1;
  cw::WriteSetUp();
  EXPECT_FALSE(exists("RO.CWD"));
}

// The settings of another deck, as they stand in memory after it was open.
void anotherDecksSettings() {
  // Moves own-deck settings and preferences away from their built-ins so a read shows which are
  // kept: own-deck values must return to built-ins, while QFontName, NumSeconds and
  // QCurBkGndColor, not being own-deck keys, carry over.
  cw::DeckSettings& s = cw::Settings();
  s.DeckName = "Other Deck";
  s.NoPriority = 0;
  s.UseRange = 1;
  s.LowRange = 5;
  s.HighRange = 10;
  s.UseNamedRange = 0;
  s.RangeName = "Verbs";
  s.Frequency = 70;
  s.UnFrequency = 60;
  s.ShortFrequency = 30;
  s.ShortThreshold = 4;
  s.UseEntireFile = 0;
  s.LastQuestionAsked = 9;
  s.QFontName = "Courier";
  s.NumSeconds = 9;
  s.QCurBkGndColor = 255;
}

TEST_F(Settings, MissingSettingsAreTheDecksOwnBuiltInOnesWrittenAndReadBack) {
  deck(4);
  // No NoPriority key, so the stored settings count as missing: the stored HighRange 2 is ignored,
  // built-ins plus carried preferences are written back, and an unrelated key such as Q&A1 stays.
  write("X.CWD", "[CARDWISE]\r\nHighRange=2\r\nQ&A1=20260301 0    0 0 0000\r\n");
  anotherDecksSettings();
  cw::Deck().CurrentPair = 3;
  cw::ReadSetUp();
  EXPECT_EQ(cw::Deck().LoadStatus, 1);
  EXPECT_TRUE(platform::test::Boxes().empty());
  EXPECT_EQ(key("NoPriority"), "1");
  EXPECT_EQ(key("UseRange"), "0");
  EXPECT_EQ(key("HighRange"), "3");  // the deck's own built-in values, not the other deck's
  EXPECT_EQ(key("DeckName"), "");
  EXPECT_EQ(key("QFontName"), "Courier");  // preferences carry over
  // Built-ins plus the three carried preferences; whole-struct equality catches any other value of
  // the other deck that leaked through.
  cw::DeckSettings expected;
  expected.QFontName = "Courier";
  expected.NumSeconds = 9;
  expected.QCurBkGndColor = 255;
  EXPECT_EQ(cw::Settings(), expected);
  // The read resets CurrentPair and clears AskedMarks for pairs 1 to PairCount (pair 4) but not
  // the spare slot 5.
  EXPECT_EQ(cw::Deck().CurrentPair, 0);
  EXPECT_EQ(cw::Deck().AskedMarks[4], 0);
  EXPECT_EQ(cw::Deck().AskedMarks[5], 1);
  EXPECT_EQ(key("Q&A1"), "20260301 0    0 0 0000");
  EXPECT_EQ(platform::ProfileString("CARDWISE", "UseStartDIR", "", cw::Deck().ProgramIniPath), "0");

  // "NoPriority=2" counts as missing too.
  write("X.CWD", "[CARDWISE]\r\nNoPriority=2\r\nHighRange=2\r\n");
  // A NoPriority outside 0 and 1 is taken as missing, with the same result as no key.
  anotherDecksSettings();
  cw::ReadSetUp();
  EXPECT_EQ(key("NoPriority"), "1");
  EXPECT_EQ(key("HighRange"), "3");
  EXPECT_EQ(cw::Settings(), expected);
}

TEST_F(Settings, MissingSettingsOnAReadOnlyDeckChangeNothing) {
  deck(2);
  // On a read-only deck the built-ins are used in memory only: neither the data file nor the
  // program ini is written, and HighRange is fitted to two pairs.
  write("X.CWD", "[CARDWISE]\r\nHighRange=2\r\n");
  cw::Deck().ReadOnlyDeck = 1;
  anotherDecksSettings();
  cw::ReadSetUp();
  EXPECT_EQ(read("X.CWD"), "[CARDWISE]\r\nHighRange=2\r\n");
  EXPECT_FALSE(platform::FileExists(cw::Deck().ProgramIniPath));
  EXPECT_EQ(cw::Deck().LoadStatus, 1);
  EXPECT_TRUE(platform::test::Boxes().empty());
  EXPECT_EQ(cw::Settings().HighRange, 2);  // the built-in 3, fitted to two pairs
  EXPECT_EQ(cw::Settings().UseRange, 0);
  EXPECT_EQ(cw::Settings().QFontName, "Courier");
}

TEST_F(Settings, TheDecksOwnSettingsFitItsPairCount) {
  struct Case {
    int32_t pairs;
    int32_t high;
  };
  // FitDeckSettings resets the own-deck settings and caps the built-in HighRange 3 at the pair
  // count: 1 gives 1, 2 gives 2, 3 and 10 give 3, and 0 pairs also leaves 3.
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{10, 3}, Case{0, 3}}) {
    anotherDecksSettings();
    cw::FitDeckSettings(cw::Settings(), c.pairs);
    cw::DeckSettings expected;
    expected.HighRange = c.high;
    expected.QFontName = "Courier";
    expected.NumSeconds = 9;
    expected.QCurBkGndColor = 255;
    EXPECT_EQ(cw::Settings(), expected) << c.pairs;
    EXPECT_EQ(cw::FittedHighRange(c.pairs), c.high);
  }
  // The list of the deck's own settings.
  std::vector<std::string> own;
  // The OwnDeck rows in table order; the expected list must match exactly, so a new own-deck row
  // changes it.
  for (const cw::SettingRow& row : cw::SettingsTable())
    if (row.scope == cw::SettingScope::OwnDeck) own.push_back(row.key);
  EXPECT_EQ(own, (std::vector<std::string>{
                     "DeckName", "CheckCase", "QOnly", "NoPriority", "UseList", "UseRange", "UseHistory",
                     "Backwards", "OnePass", "Continuous", "Numerical", "RandomOrder", "Frequency", "LowRange",
                     "HighRange", "UseNamedRange", "RangeName", "UnFrequency", "ShortFrequency", "LongFrequency",
                     "UseEntireFile", "ShortThreshold", "LongAnsThreshold", "LongDayThreshold",
                     "LastQuestionAsked"}));
}

TEST_F(Settings, AMissingHighRangeIsFittedAndAStoredOneIsKept) {
  for (int32_t pairs : {1, 2, 5}) {
    deck(pairs);
    // NoPriority is present, so the stored settings are used, and the missing HighRange becomes
    // min(pairs, 3).
    write("X.CWD", "[CARDWISE]\r\nNoPriority=0\r\nUseRange=1\r\nLastDayUsed=20260315\r\n");
    cw::ReadSetUp();
    EXPECT_EQ(cw::Deck().LoadStatus, 1) << pairs;
    EXPECT_EQ(cw::Settings().HighRange, std::min(pairs, 3)) << pairs;
  }
  EXPECT_TRUE(platform::test::Boxes().empty());
  // A stored range that the deck cannot have, outside a range mode: kept, and no box.
  deck(2);
  // A stored HighRange of 3 on two pairs is kept when NoPriority=1, since the range rules apply
  // only in a range mode.
  write("X.CWD", "[CARDWISE]\r\nNoPriority=1\r\nHighRange=3\r\nLastDayUsed=20260315\r\n");
  cw::ReadSetUp();
  EXPECT_EQ(cw::Deck().LoadStatus, 1);
  EXPECT_EQ(cw::Settings().HighRange, 3);
  EXPECT_TRUE(platform::test::Boxes().empty());
}

TEST_F(Settings, OnTheReadAgainRoadTheCheckRunsOnce) {
  // A carried preference the check would refuse (a picture folder that is gone) is not carried: the
  // deck opens without a box and its data file gets the built-in value.
  deck(2);
  write("X.CWD", "[CARDWISE]\r\n");
  // A carried preference naming a folder that is gone; the read drops it instead of showing a box,
  // and the data file gets UseGraphicsDIR 0 and an empty GraphicsDIR.
  cw::Settings().UseGraphicsDIR = 1;
  cw::Settings().GraphicsDIR = "Q:\\none\\";
  cw::ReadSetUp();
  EXPECT_EQ(cw::Deck().LoadStatus, 1);
  EXPECT_TRUE(titles().empty());
  EXPECT_EQ(key("UseGraphicsDIR"), "0");
  EXPECT_EQ(key("GraphicsDIR"), "");
  // The deck's own folder setting, gone: one note, the deck opens, the data file keeps the setting.
  write("X.CWD", "[CARDWISE]\r\nNoPriority=1\r\nHighRange=2\r\nUseGraphicsDIR=1\r\nGraphicsDIR=Q:\\none\\\r\n");
  cw::ReadSetUp();
  EXPECT_EQ(cw::Deck().LoadStatus, 1);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Options Data Error"}));
  EXPECT_EQ(cw::Settings().UseGraphicsDIR, 0);
  cw::WriteSetUp();
  EXPECT_EQ(key("UseGraphicsDIR"), "1");
  EXPECT_EQ(key("GraphicsDIR"), "Q:\\none\\");
  // A stored range that does not fit the range mode: one box, naming the key and what it needs.
  platform::test::ClearBoxes();
  // Back to built-ins so the folder settings held by the step before do not carry into this read.
  cw::Settings() = cw::DeckSettings();
  // In a range mode the stored range is judged: 3 on two pairs fails, LoadStatus is 0, and the box
  // is titled "Data Error".
  write("X.CWD", "[CARDWISE]\r\nNoPriority=0\r\nUseRange=1\r\nHighRange=3\r\nLastDayUsed=20260315\r\n");
  cw::ReadSetUp();
  EXPECT_EQ(cw::Deck().LoadStatus, 0);
  ASSERT_EQ(titles(), (std::vector<std::string>{"Data Error"}));
  EXPECT_NE(
      platform::test::Boxes()[0].text.find("HighRange Is 3, But This Deck Has 2 Pairs: HighRange Must Be 2 Or Less."),
      std::string::npos)
      << platform::test::Boxes()[0].text;
}

TEST_F(Settings, ReadsTextsColoursStylesAndFonts) {
  deck(4);
  // The expected values show the parsing: DeckName is cut to 13 characters, leading blanks are
  // skipped, $FF reads as hex 255, " 77x" gives 77 and "none" gives 0, and Center keeps the low 16
  // bits of 65537, which is 1.
  write("X.CWD",
        "[CARDWISE]\r\nNoPriority=1\r\nHighRange=4\r\nDeckName=ABCDEFGHIJKLMNOPQRST\r\nQLeft=   15\r\n"
        "QFontName=Courier\r\nQFontSize=20\r\nQFontStyle=[fsItalic][fsUnderline]\r\nQFontColor=$FF\r\n"
        "AFontSize=30\r\nAFontStyle=fsBold\r\nAFontColor=123\r\nMWCurBkGndColor= 77x\r\nQCurBkGndColor=none\r\n"
        "Center=65537\r\nLastDayUsed=20260315\r\n");
  cw::ReadSetUp();
  ASSERT_EQ(cw::Deck().LoadStatus, 1);
  EXPECT_EQ(cw::Settings().DeckName, "ABCDEFGHIJKLM");
  EXPECT_EQ(cw::Settings().QLeft, 15);
  EXPECT_EQ(cw::Settings().QFontName, "Courier");
  EXPECT_EQ(cw::Settings().QFontSize, 20);
  EXPECT_EQ(cw::Settings().QFontStyle, cw::fsItalic | cw::fsUnderline);
  EXPECT_EQ(cw::Settings().QFontColor, 255);
  // Without AFontName the whole answer font takes its fixed values, so AFontSize, AFontStyle and
  // AFontColor in the file are not used.
  EXPECT_EQ(cw::Settings().AFontName, "Arial");  // no AFontName: Arial 12 bold 0 whatever the other keys say
  EXPECT_EQ(cw::Settings().AFontSize, 12);
  EXPECT_EQ(cw::Settings().AFontStyle, cw::fsBold);
  EXPECT_EQ(cw::Settings().AFontColor, 0);
  EXPECT_EQ(cw::Settings().MWCurBkGndColor, 77);
  EXPECT_EQ(cw::Settings().QCurBkGndColor, 0);
  EXPECT_EQ(cw::Settings().ACurBkGndColor, cw::DeckSettings().ACurBkGndColor);  // missing: built-in
  EXPECT_EQ(cw::Settings().Center, 1);  // the low 16 bits
  EXPECT_EQ(cw::Settings().RangeName, "1");
  EXPECT_EQ(cw::Settings().GraphicsDIR, "1");
}

TEST_F(Settings, TextConversions) {
  // StyleFromText matches the bracketed names case-sensitively, also takes a bare "fsBold", and
  // ignores text that matches nothing; StyleText always writes in the order Bold, Italic,
  // Underline, StrikeOut.
  struct Style { const char* text; cw::TFontStyles s; } styles[] = {
      {"[fsItalic][fsUnderline]", cw::fsItalic | cw::fsUnderline}, {"fsBold", cw::fsBold}, {"FSBOLD", 0},
      {"", 0}, {"1", 0}, {"[fsStrikeOut]x[fsBold]", cw::fsBold | cw::fsStrikeOut}};
  for (const auto& c : styles) EXPECT_EQ(cw::StyleFromText(c.text), c.s) << c.text;
  EXPECT_EQ(cw::StyleText(cw::fsBold | cw::fsItalic | cw::fsUnderline | cw::fsStrikeOut),
            "[fsBold][fsItalic][fsUnderline][fsStrikeOut]");
  EXPECT_EQ(cw::StyleText(0), "");

  // ColourFromText skips leading blanks, takes an optional sign and $ for hex, and stops at the
  // first character that is not a digit: "$ff00zz" gives 0xFF00, and text with no digits gives 0.
  struct Colour { const char* text; int32_t v; } colours[] = {
      {"8454143", 8454143}, {"   12", 12}, {"-5", -5}, {"$FF", 255}, {"$ff00zz", 0xFF00}, {"12x", 12},
      {"", 0}, {"x1", 0}, {"1", 1}, {"$", 0}, {"+7", 7}};
  for (const auto& c : colours) EXPECT_EQ(cw::ColourFromText(c.text), c.v) << c.text;

  // WholeNumber succeeds only if everything after the leading blanks is the number: a trailing
  // blank or letter fails, and $10 is hex 16.
  struct Whole { const char* text; bool whole; int64_t v; } wholes[] = {
      {"20260315", true, 20260315}, {"  20260315", true, 20260315}, {"20260315 ", false, 0}, {"", false, 0},
      {"$10", true, 16}, {"-3", true, -3}, {"12a", false, 0}, {"1", true, 1}};
  for (const auto& c : wholes) {
    int64_t v = 0;
    EXPECT_EQ(cw::WholeNumber(c.text, v), c.whole) << c.text;
    if (c.whole) {
      EXPECT_EQ(v, c.v) << c.text;
    }
  }
  // LeadingNumber reads the number at the start after blanks, and gives 0 when there is none.
  EXPECT_EQ(cw::LeadingNumber("  -20abc"), -20);
  EXPECT_EQ(cw::LeadingNumber("abc"), 0);
}

// The colours of a data file that lacks some colour keys: a missing colour is the built-in one, and
// a text colour the deck did not choose (missing, or the font rule's black) stands out from its
// background; colours the deck chose both are its own.
TEST_F(Settings, MissingColourKeysNeverMakeTextUnreadable) {
  // Colour values as the test uses them, with navy at 0x800000.
  const int32_t white = 0xFFFFFF, black = 0, grey = 0xC0C0C0, navy = 0x800000;
  struct Case {
    const char* keys;
    int32_t text, background;
  };
  const Case cases[] = {
      {"", black, grey},
      {"QCurBkGndColor=0\r\n", white, black},
      {"QCurBkGndColor=8388608\r\n", white, navy},
      {"QFontName=Arial\r\nQFontColor=12632256\r\n", grey, black},
      {"QFontColor=16777215\r\nQCurBkGndColor=0\r\n", white, black},  // no font name: the font rule's black
      {"QFontName=Arial\r\nQFontColor=0\r\nQCurBkGndColor=0\r\n", black, black},  // the deck's own choice
      {"QFontName=Arial\r\nQFontColor=1\r\n", 1, grey},
  };
  // Each case starts from white on black in memory, so any colour carried over from before would
  // show in the result.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    deck(2);
    cw::Settings().QFontColor = white;  // the deck before: white on black
    cw::Settings().QCurBkGndColor = black;
    // In the expected values, missing keys give black on grey; with no chosen text colour, a black
    // background gets white text from ColourOn; a QFontColor without QFontName is replaced by the
    // font rule's black and then contrasted; colours the deck chose are kept even when black on
    // black.
    write("X.CWD", std::string("[CARDWISE]\r\nNoPriority=1\r\nHighRange=2\r\nLastDayUsed=20260315\r\n") + c.keys);
    cw::ReadSetUp();
    ASSERT_EQ(cw::Deck().LoadStatus, 1);
    EXPECT_EQ(cw::Settings().QFontColor, c.text);
    EXPECT_EQ(cw::Settings().QCurBkGndColor, c.background);
    EXPECT_EQ(cw::Settings().AFontColor, black);
    EXPECT_EQ(cw::Settings().ACurBkGndColor, grey);
  }
  // Black on grey contrasts, while white on grey and 1 on black do not; ColourOn picks black for
  // grey and white for navy.
  EXPECT_TRUE(cw::ColoursContrast(black, grey));
  EXPECT_FALSE(cw::ColoursContrast(white, grey));
  EXPECT_FALSE(cw::ColoursContrast(1, black));
  EXPECT_EQ(cw::ColourOn(grey), black);
  EXPECT_EQ(cw::ColourOn(navy), white);
}

TEST_F(Settings, SampleDeckNameAndNotepadReload) {
  // An empty DeckName becomes "Demo Deck" only for the exact upper-case sample file name; the
  // lower-case spelling and other names stay empty.
  for (const char* name : {"CRDWSE40.CWD", "crdwse40.CWD", "OTHER.CWD"}) {
    deck(4, name);
    write(name, "[CARDWISE]\r\nNoPriority=1\r\nHighRange=4\r\nDeckName=\r\nLastDayUsed=20260315\r\n");
    cw::ReadSetUp();
    EXPECT_EQ(cw::Settings().DeckName, std::string(name) == "CRDWSE40.CWD" ? "Demo Deck" : "") << name;
  }
  cw::Deck().CurrentPair = 3;
  // With NotepadReload set, ReadSetUp keeps CurrentPair and AskedMarks; cleared, it resets them.
  cw::Deck().NotepadReload = 1;
  cw::Deck().AskedMarks[2] = 1;
  cw::ReadSetUp();
  EXPECT_EQ(cw::Deck().CurrentPair, 3);
  EXPECT_EQ(cw::Deck().AskedMarks[2], 1);
  cw::Deck().NotepadReload = 0;
  cw::ReadSetUp();
  EXPECT_EQ(cw::Deck().CurrentPair, 0);
  EXPECT_EQ(cw::Deck().AskedMarks[2], 0);
}

TEST_F(Settings, FailedCheckLeavesTheTextSettingsAlone) {
  deck(4);
  // NumSeconds 99 fails the check (1 to 60): LoadStatus is 0, the number read stays in Settings,
  // but the font name and window colour stay at their built-ins, and CurrentPair is not reset.
  write("X.CWD", "[CARDWISE]\r\nNoPriority=1\r\nNumSeconds=99\r\nQFontName=Courier\r\nMWCurBkGndColor=5\r\n");
  cw::Deck().CurrentPair = 2;
  cw::ReadSetUp();
  EXPECT_EQ(cw::Deck().LoadStatus, 0);
  EXPECT_EQ(cw::Settings().NumSeconds, 99);
  EXPECT_EQ(cw::Settings().QFontName, "Arial");
  EXPECT_EQ(cw::Settings().MWCurBkGndColor, 8454143);
  EXPECT_EQ(cw::Deck().MainWindowColor, 8454143);
  EXPECT_EQ(cw::Deck().CurrentPair, 2);
}

// ---- CheckSetUp. ----

struct Rule {
  // Case name, used in failure messages.
  const char* name;
  // Pair count of the deck the rule is judged on.
  int32_t pairs;
  // Changes the built-in settings to what the rule needs.
  void (*set)();
  // Expected CheckSetUp result.
  uint16_t status;
  // Expected box texts, in the order shown.
  std::vector<std::string> texts;
};

// Headline lines that open a range message; the line after them states the values and what is
// needed.
const char kHigh[] =
    "Error In High Range Value - High Range Must Be <=  Highest Q/A Pair Number - Please Re-enter\r\n\r\n";
const char kRange[] = "Error In Range Value(s) - Low Range Must Be Less Than High Range - Please Re-enter\r\n\r\n";
const char kLow[] = "Error In Low Range Value - Must Be A Positive Integer - Please Re-enter\r\n\r\n";

// The range mode with a range of pair numbers, where the range rules apply.
void rangeMode() {
  // Built-ins have LowRange 1 and HighRange 3, so in this mode a deck of fewer than three pairs
  // fails unless the range is changed.
  cw::Settings().NoPriority = 0;
  cw::Settings().UseRange = 1;
}

// Each rule starts from built-in DeckSettings, a fresh deck of the given size and a valid last
// day, so only its own change is judged.
const Rule kRules[] = {
    {"no pairs",
     0,
     [] {
       // With no pairs the result is 3 and no box appears, even though NumSeconds 0 would fail on
       // a deck with pairs.
       cw::Settings().NumSeconds = 0;
       cw::Settings().LastQuestionAsked = 9;
     },
     3,
     {}},
    {"defaults on four pairs", 4, [] {}, 1, {}},
    {"defaults on four pairs, range mode", 4, rangeMode, 1, {}},
    {"two pairs with the built-in high range, not in a range mode", 2, [] {}, 1, {}},
    {"two pairs with the built-in high range in the list mode",
     2,
     [] {
       cw::Settings().NoPriority = 0;
       cw::Settings().UseList = 1;
       // UseList wins over UseRange, so the range rules do not apply and the built-in HighRange 3
       // on two pairs passes.
       cw::Settings().UseRange = 1;  // the list mode comes first
     },
     1,
     {}},
    {"two pairs with the built-in high range, range mode",
     2,
     rangeMode,
     0,
     {std::string(kHigh) + "HighRange Is 3, But This Deck Has 2 Pairs: HighRange Must Be 2 Or Less."}},
    {"two pairs with the built-in high range, range mode with a named range",
     2,
     [] {
       rangeMode();
       // A named range takes the place of pair numbers, so HighRange is not judged.
       cw::Settings().UseNamedRange = 1;
     },
     1,
     {}},
    {"two pairs with the built-in high range, history mode from pair numbers",
     2,
     [] {
       cw::Settings().NoPriority = 0;
       cw::Settings().UseHistory = 1;
       // History mode over pair numbers (UseEntireFile 0) brings in the range rules; over the
       // entire deck, as in the next rule, it does not.
       cw::Settings().UseEntireFile = 0;
     },
     0,
     {std::string(kHigh) + "HighRange Is 3, But This Deck Has 2 Pairs: HighRange Must Be 2 Or Less."}},
    {"two pairs with the built-in high range, history mode from the entire deck",
     2,
     [] {
       cw::Settings().NoPriority = 0;
       cw::Settings().UseHistory = 1;
     },
     1,
     {}},
    {"both range messages",
     4,
     [] {
       rangeMode();
       // Both faults are reported, each in its own box: the order of the ends, and HighRange above
       // the pair count.
       cw::Settings().LowRange = 10;
       cw::Settings().HighRange = 5;
     },
     0,
     {std::string(kRange) +
          "LowRange Is 10 And HighRange Is 5: LowRange Must Be Less Than 4 (The Number Of Pairs) And Less Than "
          "HighRange.",
      std::string(kHigh) + "HighRange Is 5, But This Deck Has 4 Pairs: HighRange Must Be 4 Or Less."}},
    {"low end at the high end",
     4,
     [] {
       rangeMode();
       // HighRange must lie from LowRange + 1 up to the pair count, here 3 to 4.
       cw::Settings().LowRange = 2;
       cw::Settings().HighRange = 2;
     },
     0,
     {std::string(kRange) + "LowRange Is 2 And HighRange Is 2: HighRange Must Be From 3 To 4."}},
    {"one pair, range 1 to 1",
     1,
     [] {
       rangeMode();
       cw::Settings().HighRange = 1;
     },
     1,
     {}},
    {"one pair, built-in range",
     1,
     rangeMode,
     0,
     {std::string(kHigh) + "HighRange Is 3, But This Deck Has 1 Pair: HighRange Must Be 1."}},
    {"one pair, low above high",
     1,
     [] {
       rangeMode();
       // On one pair the only valid range is 1 to 1, so low 2 and high 1 get a message of their
       // own.
       cw::Settings().LowRange = 2;
       cw::Settings().HighRange = 1;
     },
     0,
     {std::string(kRange) + "LowRange Is 2 And HighRange Is 1: On A Deck Of 1 Pair Both Must Be 1."}},
    {"two pairs, range 1 to 1",
     2,
     [] {
       rangeMode();
       // On two pairs with LowRange 1, HighRange must be 2.
       cw::Settings().HighRange = 1;
     },
     0,
     {std::string(kRange) + "LowRange Is 1 And HighRange Is 1: HighRange Must Be From 2 To 2."}},
    {"only the first failing rule",
     4,
     [] {
       // NumSeconds 61 stops the check at the first failing rule, so the bad LowRange is never
       // reported.
       cw::Settings().NumSeconds = 61;
       cw::Settings().LowRange = 0;
     },
     0,
     {"Error In Display Answer After Value - Must Be An Integer Between 1 and 60 - Please Re-enter"}},
    {"low range",
     4,
     [] {
       rangeMode();
       cw::Settings().LowRange = 0;
     },
     0,
     {std::string(kLow) + "LowRange Is 0: It Must Be 1 Or More."}},
    {"low range, not in a range mode", 4, [] { cw::Settings().LowRange = 0; }, 1, {}},
    {"frequency",
     4,
     [] { cw::Settings().Frequency = 100; },
     0,
     {"Error In Frequency Value - Must Be An Integer Between 1 And 99 - Please Re-enter"}},
    {"weights",
     4,
     [] { cw::Settings().LongFrequency = 9; },
     0,
     {"Frequency Values Must Add Up To 100 - Please Re-enter"}},
    {"unlearned weight",
     4,
     [] { cw::Settings().UnFrequency = 0; },
     0,
     {"Unlearned Frequency Value Must Be An Integer Between 1 And 99 - Please Re-enter"}},
    {"short weight",
     4,
     [] { cw::Settings().ShortFrequency = 100; },
     0,
     {"Short Term Frequency Value Must Be An Integer Between 1 And 99 - Please Re-enter"}},
    {"long weight",
     4,
     [] { cw::Settings().LongFrequency = -1; },
     0,
     {"Long Term Frequency Value Must Be An Integer Between 1 And 99 - Please Re-enter"}},
    {"short threshold",
     4,
     [] { cw::Settings().ShortThreshold = 10; },
     0,
     {"Unlearned To Short Term Promotion Value Must Be An Integer Between 1 And 9 - Please Re-enter"}},
    {"long threshold",
     4,
     [] { cw::Settings().LongAnsThreshold = 0; },
     0,
     {"Short Term To Long Term Promotion Value Must Be An Integer Between 1 And 9 - Please Re-enter"}},
    {"day threshold",
     4,
     [] { cw::Settings().LongDayThreshold = 10; },
     0,
     {"Number Of Days Threshold Value Must Be An Integer Between 1 And 9 - Please Re-enter"}},
    {"history mode with question only and autopilot",
     4,
     [] {
       // Both history-mode conflicts are reported, each in its own box.
       cw::Settings().UseHistory = 1;
       cw::Settings().QOnly = 1;
       cw::Settings().AutoPilot = 1;
     },
     0,
     {"Question Only Cannot Be Used When In Priority Questions From History Mode.",
      "The AutoPilot Cannot Be Used When In Priority Questions From History Mode."}},
    {"missing media folders",
     4,
     [] {
       // The sound folder is left at its built-in empty value yet is reported missing as well;
       // under Refuse each folder gets its own box.
       cw::Settings().UseGraphicsDIR = 1;
       cw::Settings().UseSoundDIR = 1;
       cw::Settings().GraphicsDIR = "Q:\\none\\";
     },
     0,
     {"The Directory Specified For .BMP Files Does Not Exist.",
      "The Directory Specified For .AVI,.MID and .WAV Files Does Not Exist."}},
};

TEST_F(Settings, CheckRules) {
  for (const Rule& r : kRules) {
    cw::Settings() = cw::DeckSettings();
    deck(r.pairs);
    cw::Deck().LastDayUsedText = "20260315";
    platform::test::ClearBoxes();
    r.set();
    // As the options dialog judges them (where a missing folder is refused).
    EXPECT_EQ(cw::CheckSetUp(cw::RangeRules::WhereUsed, cw::FolderRules::Refuse), r.status) << r.name;
    // Every box must be OK with the exclamation icon, and the texts must match the rule's list in
    // order.
    std::vector<std::string> texts;
    for (const auto& b : platform::test::Boxes()) {
      texts.push_back(b.text);
      EXPECT_EQ(b.style, unsigned(platform::MB_OK_ | platform::MB_ICONEXCLAMATION_)) << r.name;
    }
    EXPECT_EQ(texts, r.texts) << r.name;
  }
  // Boxes are cleared before each rule, so only the last rule's two folder boxes remain, both
  // titled "Options Data Error".
  EXPECT_EQ(titles(), (std::vector<std::string>{"Options Data Error", "Options Data Error"}));

  // A range just typed into a dialog is judged before its mode is switched on.
  cw::Settings() = cw::DeckSettings();
  deck(2);
  platform::test::ClearBoxes();
  // RangeRules::Always judges the range with the range mode off: two pairs with HighRange 3 fail,
  // titled "Data Error".
  EXPECT_EQ(cw::CheckSetUp(cw::RangeRules::Always), 0);
  EXPECT_EQ(titles(), std::vector<std::string>{"Data Error"});
}

TEST_F(Settings, CheckRepairs) {
  deck(25);
  cw::Settings().HighRange = 10;
  cw::Deck().LastDayUsedText = "20260315";
  // LastQuestionAsked 40 on 25 pairs is cut to 25 even though NumSeconds 0 makes the check return
  // 0.
  cw::Settings().LastQuestionAsked = 40;
  cw::Settings().NumSeconds = 0;
  EXPECT_EQ(cw::CheckSetUp(), 0);
  EXPECT_EQ(cw::Settings().LastQuestionAsked, 25);

  // Every pair disabled: re-enabled after the message, status 1.
  platform::test::ClearBoxes();
  cw::Settings().NumSeconds = 5;
  // Odd pairs get state 2 and even pairs state 3, so none is enabled; after the repair, pair 1 is
  // 0 and pair 2 is 1.
  for (int n = 1; n <= 25; ++n) cw::Deck().ListState[size_t(n)] = n % 2 ? 2 : 3;
  EXPECT_EQ(cw::CheckSetUp(), 1);
  EXPECT_EQ(titles(), (std::vector<std::string>{"No Enabled Questions", "Priority List"}));
  EXPECT_EQ(platform::test::Boxes()[0].text, "There Are Now No Enabled Questions - All Questions Will Be Re-enabled");
  EXPECT_EQ(platform::test::Boxes()[1].text, "The Disabled Questions Have Been Re-enabled");
  EXPECT_EQ(platform::test::Boxes()[1].style, platform::MB_OK_ | platform::MB_ICONASTERISK_);
  EXPECT_EQ(cw::Deck().ListState[1], 0);
  EXPECT_EQ(cw::Deck().ListState[2], 1);

  // A missing start folder switches to the last deck's folder.
  platform::test::ClearBoxes();
  // A missing start folder is not a failure: the check switches to UseLastOpenDIR, shows one note,
  // and returns 1.
  cw::Settings().UseStartDIR = 1;
  cw::Settings().StartDIR = path("gone") + "\\";
  cw::Settings().UseLastOpenDIR = 0;
  EXPECT_EQ(cw::CheckSetUp(), 1);
  EXPECT_EQ(titles(), std::vector<std::string>{"Options Data Error"});
  EXPECT_EQ(cw::Settings().UseStartDIR, 0);
  EXPECT_EQ(cw::Settings().UseLastOpenDIR, 1);

  // Missing picture and media folders elsewhere: one note naming both, the deck's folder for the
  // run, the settings held for the data file.
  platform::test::ClearBoxes();
  // With the default folder rules a missing folder does not fail: one combined note, the use flags
  // off for the run, and the original flags kept in HeldSettings with GraphicsDIRHeld and
  // SoundDIRHeld set.
  cw::Settings().UseGraphicsDIR = 1;
  cw::Settings().UseSoundDIR = 1;
  cw::Settings().GraphicsDIR = path("gone") + "\\";
  EXPECT_EQ(cw::CheckSetUp(), 1);
  ASSERT_EQ(titles(), std::vector<std::string>{"Options Data Error"});
  EXPECT_EQ(platform::test::Boxes()[0].text,
            "The Directory Specified For .BMP Files Does Not Exist.\r\n"
            "The Directory Specified For .AVI,.MID and .WAV Files Does Not Exist.\r\n\r\n"
            "For Now, These Files Are Looked For In The Folder Of The .CWS File.");
  EXPECT_EQ(cw::Settings().UseGraphicsDIR, 0);
  EXPECT_EQ(cw::Settings().UseSoundDIR, 0);
  EXPECT_TRUE(cw::Deck().GraphicsDIRHeld && cw::Deck().SoundDIRHeld);
  EXPECT_EQ(cw::HeldSettings().UseGraphicsDIR, 1);
  EXPECT_EQ(cw::HeldSettings().UseSoundDIR, 1);
  platform::test::ClearBoxes();
  // The flags are now off, so a second check finds nothing to report.
  EXPECT_EQ(cw::CheckSetUp(), 1);  // judged again: nothing more to say
  EXPECT_TRUE(platform::test::Boxes().empty());

  // Existing folders pass.
  platform::test::ClearBoxes();
  // With the folder in place, turning UseGraphicsDIR back on passes without a box.
  ASSERT_TRUE(platform::MakeDirectory(path("pics")));
  cw::Settings().UseGraphicsDIR = 1;
  cw::Settings().GraphicsDIR = path("pics") + "\\";
  EXPECT_EQ(cw::CheckSetUp(), 1);
  EXPECT_TRUE(platform::test::Boxes().empty());
}

TEST_F(Settings, CheckRewritesAnInvalidLastDay) {
  // Each of these last days is rejected (too short, too late, not all digits, too early) and
  // written back to the data file as a valid day, with status 1.
  for (const char* day : {"1", "20990101", "2026031x", "19960731"}) {
    deck(4);
    cw::Settings().HighRange = 4;
    write("X.CWD", "[CARDWISE]\r\nLastDayUsed=x\r\n");
    cw::Deck().LastDayUsedText = day;
    EXPECT_EQ(cw::CheckSetUp(), 1);
    EXPECT_EQ(key("LastDayUsed"), "20260315") << day;
  }
  write("X.CWD", "[CARDWISE]\r\nLastDayUsed=x\r\n");
  // A read-only deck keeps its data file as it was.
  cw::Deck().ReadOnlyDeck = 1;
  cw::CheckSetUp();
  EXPECT_EQ(read("X.CWD"), "[CARDWISE]\r\nLastDayUsed=x\r\n");
  cw::Deck().ReadOnlyDeck = 0;
  // This last day is accepted, so the file is not rewritten.
  cw::Deck().LastDayUsedText = "19960801";
  cw::CheckSetUp();
  EXPECT_EQ(read("X.CWD"), "[CARDWISE]\r\nLastDayUsed=x\r\n");
}

// Every member of DeckSettings has a row of its own, and a change of any one of them counts: it
// makes the settings unequal (a dialog's Cancel puts its copy back when they differ) and is written
// differently. A member without a row would be neither saved nor compared: the rows name distinct
// members, and there are as many rows as DeckSettings has members.
TEST_F(Settings, EveryMemberHasARowOfItsOwnAndEachChangeCounts) {
  // The table has one row per member; with the distinct-member check below, no member can be left
  // without a row.
  EXPECT_EQ(cw::SettingsTable().size(), MemberCount<cw::DeckSettings>());
  cw::Settings().RangeName = "Verbs";
  const cw::DeckSettings saved = cw::Settings();
  for (size_t i = 0; i < cw::SettingsTable().size(); ++i) {
    const cw::SettingRow& row = cw::SettingsTable()[i];
    // Rows are compared pairwise by pointer to member, so no two rows name the same member.
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(cw::SettingsTable()[j].member == row.member) << row.key;
    cw::DeckSettings changed = saved;
    // The row's pointer to member is visited to change just that member: strings get "x" appended
    // and numbers get one added and cast back to their type; the change must make the settings
    // unequal and alter WrittenValue.
    std::visit(
        [&](auto member) {
          auto& value = changed.*member;
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::string>)
            value += "x";
          else
            value = T(value + 1);
        },
        row.member);
    EXPECT_NE(changed, saved) << row.key;
    EXPECT_NE(cw::WrittenValue(row, changed), cw::WrittenValue(row, saved)) << row.key;
  }
}

}  // namespace
