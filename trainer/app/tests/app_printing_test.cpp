// Printing cards and copying pairs, in the program under Wine: the main window's commands on a
// small deck, printed on a recording printer (this machine has no printer of its own).
#include <cstdlib>
#include <utility>

#include "answer.h"
#include "app/printing.h"
#include "app_fixture.h"
#include "question.h"
#include "recording_printer.h"
#include "study_windows.h"
#include "toolkit/printing.h"

namespace apptest {
namespace {

using tk::testing::Click;
using tk::testing::ClickMenu;

// Three pairs: a multiple-choice pair, a fill-in pair and a self-graded pair with hints and a
// picture.
const char* const kPrintDeck =
    "[Cardwise]\r\n"
    "Q1=<MC1>Venus<MC2>Mars<MC3>Jupiter%Which planet is the largest?\r\n"
    "A1=<FIB>3%Jupiter is more than eleven times as wide as the Earth.\r\n"
    "Q2=<FIB>x<HC1>It is named after the Roman god of war.%Which planet is called^the Red Planet?\r\n"
    "A2=<MC1>Mars<MC2>the planet Mars%\r\n"
    "Q3=<HC1>Think of the rings.<HC2>It is the sixth planet.<BMP>SATURN.BMP%Which planet has the brightest rings?\r\n"
    "A3=<HC1>Its rings are made mostly of ice.%Saturn\r\n";

// What printing must leave as it found it.
struct RunState {
  int32_t currentPair = 0, sessionCorrect = 0, sessionIncorrect = 0;
  uint8_t printingDeck = 0, sessionActive = 0;
  std::vector<int32_t> correctToday, incorrectToday;
  bool operator==(const RunState& o) const {
    return currentPair == o.currentPair && sessionCorrect == o.sessionCorrect &&
           sessionIncorrect == o.sessionIncorrect && printingDeck == o.printingDeck &&
           sessionActive == o.sessionActive && correctToday == o.correctToday && incorrectToday == o.incorrectToday;
  }
};
RunState Now() {
  const cw::DeckState& d = cw::Deck();
  return {d.CurrentPair, d.SessionCorrect, d.SessionIncorrect, d.PrintingDeck, d.SessionActive,
          d.CorrectToday, d.IncorrectToday};
}

class Printing : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(platform::WriteFileAtomic(Decks("PRINT.CWS"), kPrintDeck));
    ASSERT_TRUE(platform::CopyFileTo(SATURN_PICTURE, Decks("SATURN.BMP"), false));
    Start({Decks("PRINT.CWS")});
    ASSERT_EQ(cw::Deck().SessionActive, 1) << ::testing::PrintToString(BoxTitles());
    ASSERT_EQ(cw::Deck().PairCount, 3);
    ASSERT_TRUE(Shown(cw::FQuestion));
    main_->UsePrinter(&printer);
    platform::test::ClearBoxes();
    platform::test::ClipboardTexts().clear();
  }
  void TearDown() override {
    main_->UsePrinter(nullptr);
    AppTest::TearDown();
  }

  // The run goes on as before: the question of the current pair is on screen, its timer runs, and
  // answering it right records a correct answer for the pair.
  void ExpectRunRecordsAnswers(const std::string& when) {
    SCOPED_TRACE(when);
    cw::TFQuestion& q = *cw::FQuestion;
    cw::TFAnswer& a = *cw::FAnswer;
    ASSERT_TRUE(Shown(&q));
    EXPECT_FALSE(Shown(&a));
    EXPECT_TRUE(q.Timer1.Enabled());
    EXPECT_TRUE(main_->Enabled());
    EXPECT_EQ(q.PQNumber.Caption(), std::to_string(cw::Deck().CurrentPair));
    const int32_t pair = cw::Deck().CurrentPair;
    const int32_t before = cw::Deck().CorrectToday[size_t(pair)];
    const int32_t sessionBefore = cw::Deck().SessionCorrect;
    if (pair == 1) {
      ASSERT_TRUE(Click(q.BBMC3));
    } else if (pair == 2) {
      q.EBFillIn.SetText("Mars");
      ASSERT_TRUE(Click(q.BBCheckFI));
    } else {
      ASSERT_TRUE(Click(q.BBDispAns));
    }
    ASSERT_TRUE(Shown(&a));
    EXPECT_TRUE(a.Timer1.Enabled());
    ASSERT_TRUE(Click(a.DE.Visible() ? a.BBCorrect : a.BBNextQ));
    EXPECT_EQ(cw::Deck().CorrectToday[size_t(pair)], before + 1);
    EXPECT_EQ(cw::Deck().SessionCorrect, sessionBefore + 1);
    EXPECT_TRUE(Shown(&q));
  }

  RecordingPrinter printer;
};

TEST_F(Printing, DeckPrintsQuestionsThenTheTurnOverNoticeThenAnswersLastFirst) {
  const RunState before = Now();
  const std::string shownCaption = cw::FQuestion->Caption();
  // While the cards print, the study windows' timers stand still and the main window is disabled;
  // a printed answer card shows no grade picture.
  printer.onPage = [this](const std::string& card) {
    EXPECT_FALSE(cw::FQuestion->Timer1.Enabled()) << card;
    EXPECT_FALSE(cw::FAnswer->Timer1.Enabled()) << card;
    EXPECT_FALSE(main_->Enabled()) << card;
    EXPECT_EQ(cw::Deck().PrintingDeck, 1) << card;
    cw::TStudyFrame& shown = card[0] == 'Q' ? static_cast<cw::TStudyFrame&>(*cw::FQuestion) : *cw::FAnswer;
    EXPECT_TRUE(Shown(&shown)) << card;
    EXPECT_EQ(shown.PNumber.Caption(), card.substr(card.find(' ') + 1)) << card;
    if (card[0] == 'A') {
      EXPECT_FALSE(cw::FAnswer->Image2.Visible()) << card;
      EXPECT_FALSE(cw::FAnswer->Image3.Visible()) << card;
    }
  };
  ClickMenu(main_->PrintDeck1);
  EXPECT_EQ(printer.Cards(), (std::vector<std::string>{"Question 1", "Question 2", "Question 3", "Answer 3",
                                                         "Answer 2", "Answer 1"}));
  EXPECT_EQ(BoxTitles(), (std::vector<std::string>{cw::kPrintDeckTitle, cw::kAnswerPassTitle}));
  ASSERT_EQ(printer.pages.size(), 6u);
  // The turn-over notice comes between the last question and the first answer.
  EXPECT_EQ(printer.pages[2].boxesBefore, 1u);
  EXPECT_EQ(printer.pages[3].boxesBefore, 2u);
  EXPECT_EQ(platform::test::Boxes()[0].text, cw::PrintDeckText());
  EXPECT_EQ(platform::test::Boxes()[1].text, cw::AnswerPassText());
  EXPECT_EQ(printer.calls[0], "begin Cardwise - Question 1");
  EXPECT_EQ(printer.calls[1], "page Question 1");
  EXPECT_EQ(printer.calls[2], "end");
  // A card is the window's client area at its size on screen.
  for (const RecordingPrinter::Page& p : printer.pages) {
    const cw::TStudyFrame& w = p.card[0] == 'Q' ? static_cast<cw::TStudyFrame&>(*cw::FQuestion) : *cw::FAnswer;
    EXPECT_EQ(p.width, w.ClientWidth()) << p.card;
    EXPECT_EQ(p.height, w.ClientHeight()) << p.card;
  }
  // Nothing was recorded and the run stands where it stood.
  EXPECT_TRUE(Now() == before);
  EXPECT_EQ(cw::FQuestion->Caption(), shownCaption);
  ExpectRunRecordsAnswers("after the deck printed");

  if (const char* folder = std::getenv("CW_PRINTED_CARDS")) printer.SavePages(folder);
}

TEST_F(Printing, CancelAtTheTurnOverPrintsNoAnswersAndPrintingFromTheAnswerRecordsNothing) {
  platform::test::QueueAnswer(platform::ID_OK);
  platform::test::QueueAnswer(platform::ID_CANCEL);
  RunState before = Now();
  ClickMenu(main_->PrintDeck1);
  EXPECT_EQ(printer.Cards(), (std::vector<std::string>{"Question 1", "Question 2", "Question 3"}));
  EXPECT_TRUE(Now() == before);
  ExpectRunRecordsAnswers("after Cancel at the turn-over notice");

  // The answer window on screen: printing hides it without recording its grade, and its question
  // comes back afterwards.
  cw::TFQuestion& q = *cw::FQuestion;
  if (q.MC.Visible()) ASSERT_TRUE(Click(q.BBMC1));
  else if (q.FI.Visible()) ASSERT_TRUE(Click(q.BBCheckFI));
  else ASSERT_TRUE(Click(q.BBDispAns));
  ASSERT_TRUE(Shown(cw::FAnswer));
  before = Now();
  printer.pages.clear();
  platform::test::ClearBoxes();
  ClickMenu(main_->PrintDeck1);
  EXPECT_EQ(printer.pages.size(), 6u);
  EXPECT_TRUE(Now() == before);
  EXPECT_FALSE(Shown(cw::FAnswer));
  ExpectRunRecordsAnswers("after printing from the answer window");
}

TEST_F(Printing, APrinterFaultAtAnyCardStopsPrintingReportsItAndLeavesTheRunAsItWas) {
  using Stage = RecordingPrinter::Stage;
  const char* const cards[] = {"Question 1", "Question 2", "Question 3", "Answer 3", "Answer 2", "Answer 1"};
  for (Stage stage : {Stage::Begin, Stage::Page, Stage::End}) {
    for (int page = 1; page <= 6; ++page) {
      SCOPED_TRACE("fault at card " + std::to_string(page) + ", stage " + std::to_string(int(stage)));
      printer = RecordingPrinter();
      printer.failAtPage = page;
      printer.failStage = stage;
      platform::test::ClearBoxes();
      const RunState before = Now();
      ClickMenu(main_->PrintDeck1);
      // Every card before the faulty one printed; nothing after it.
      std::vector<std::string> begun;
      for (const std::string& c : printer.calls)
        if (c.rfind("begin ", 0) == 0) begun.push_back(c.substr(std::string("begin Cardwise - ").size()));
      EXPECT_EQ(begun, std::vector<std::string>(cards, cards + page));
      EXPECT_EQ(printer.pages.size(), size_t(stage == Stage::End ? page : page - 1));
      // A begun document is thrown away.
      EXPECT_EQ(printer.calls.back(), stage == Stage::Begin ? "begin Cardwise - " + std::string(cards[page - 1])
                                                            : std::string("abort"));
      const std::vector<std::string> titles = BoxTitles();
      ASSERT_FALSE(titles.empty());
      EXPECT_EQ(titles.back(), cw::kPrintingFailedTitle);
      EXPECT_EQ(platform::test::Boxes().back().text, cw::PrintingFailedText(cards[page - 1]));
      EXPECT_TRUE(Now() == before);
      ExpectRunRecordsAnswers("after the fault");
      if (HasFatalFailure()) return;
    }
  }
}

TEST_F(Printing, APairThatCannotBeParsedPrintsEmptyCardsInItsPlaceAndIsNotSkippedLater) {
  // A pair other than the current one gets a tag the markup does not know, on both sides.
  const int32_t broken = cw::Deck().CurrentPair == 2 ? 3 : 2;
  std::string& text = cw::Deck().PairTexts[size_t(broken - 1)];
  for (const char* side : {"Q", "A"}) {
    const std::string head = side + std::to_string(broken) + "=";
    const size_t at = text.find(head);
    ASSERT_NE(at, std::string::npos) << text;
    text.insert(at + head.size(), "<XYZ>");
  }
  // The broken pair's cards are empty (no text, no picture) with the pair's number on them.
  int emptyCards = 0;
  printer.onPage = [&](const std::string& card) {
    if (card != cw::CardName(true, broken) && card != cw::CardName(false, broken)) return;
    cw::TStudyFrame& shown = card[0] == 'Q' ? static_cast<cw::TStudyFrame&>(*cw::FQuestion) : *cw::FAnswer;
    EXPECT_EQ(shown.Memo1.Caption(), "") << card;
    EXPECT_FALSE(shown.Image.Visible()) << card;
    EXPECT_EQ(shown.PNumber.Caption(), std::to_string(broken)) << card;
    ++emptyCards;
  };
  const RunState before = Now();
  ClickMenu(main_->PrintDeck1);
  EXPECT_EQ(printer.Cards(), (std::vector<std::string>{"Question 1", "Question 2", "Question 3", "Answer 3",
                                                         "Answer 2", "Answer 1"}));
  EXPECT_EQ(emptyCards, 2);
  // The markup's own message for each show of the broken side; no choice between editing the deck
  // and skipping the pair, which would act on the run after printing.
  for (const std::string& title : BoxTitles())
    EXPECT_TRUE(title == cw::kPrintDeckTitle || title == cw::kAnswerPassTitle ||
                title == "Unidentified Tag Encountered")
        << title;
  EXPECT_TRUE(BoxShown("Unidentified Tag Encountered"));
  EXPECT_TRUE(Now() == before);
  tk::testing::Pump();
  EXPECT_TRUE(Now() == before) << "nothing posted during printing moves the run on afterwards";
  ExpectRunRecordsAnswers("after printing a broken pair");
}

TEST_F(Printing, TestCardPrintsTheStudyWindowShownLast) {
  const RunState before = Now();
  printer.onPage = [this](const std::string& card) {
    EXPECT_FALSE(cw::FQuestion->Timer1.Enabled()) << card;
    EXPECT_FALSE(main_->Enabled()) << card;
  };
  ClickMenu(main_->PrintTestCard1);
  EXPECT_EQ(BoxTitles(), std::vector<std::string>{cw::kPrintTestCardTitle});
  EXPECT_EQ(platform::test::Boxes()[0].text, cw::PrintTestCardText());
  EXPECT_EQ(printer.Cards(), std::vector<std::string>{cw::CardName(true, before.currentPair)});
  EXPECT_TRUE(Now() == before);
  EXPECT_TRUE(Shown(cw::FQuestion));
  EXPECT_TRUE(cw::FQuestion->Timer1.Enabled());
  EXPECT_TRUE(main_->Enabled());

  // The answer window: printed as it is, its timer running again afterwards.
  cw::TFQuestion& q = *cw::FQuestion;
  if (q.MC.Visible()) ASSERT_TRUE(Click(q.BBMC1));
  else if (q.FI.Visible()) ASSERT_TRUE(Click(q.BBCheckFI));
  else ASSERT_TRUE(Click(q.BBDispAns));
  ASSERT_TRUE(Shown(cw::FAnswer));
  printer.onPage = [](const std::string& card) { EXPECT_FALSE(cw::FAnswer->Timer1.Enabled()) << card; };
  ClickMenu(main_->PrintTestCard1);
  EXPECT_EQ(printer.Cards().back(), cw::CardName(false, cw::Deck().CurrentPair));
  EXPECT_TRUE(Shown(cw::FAnswer));
  EXPECT_TRUE(cw::FAnswer->Timer1.Enabled());
  EXPECT_EQ(printer.pages.back().width, cw::FAnswer->ClientWidth());

  // Cancel prints nothing.
  platform::test::QueueAnswer(platform::ID_CANCEL);
  ClickMenu(main_->PrintTestCard1);
  EXPECT_EQ(printer.pages.size(), 2u);
}

// How many pixels of the card differ from what the part of the window draws by itself, at the
// part's place on the window.
int DifferencesFromPart(const tk::MemorySurface& card, const tk::Form& window, const tk::Control& part) {
  const int w = part.ClientWidth(), h = part.ClientHeight();
  tk::MemorySurface alone(w, h, tk::MemorySurface::Format::Dib32);
  SendMessageA(part.hwnd(), WM_PRINT, reinterpret_cast<WPARAM>(alone.dc()), PRF_ERASEBKGND | PRF_CLIENT);
  GdiFlush();
  POINT at{0, 0};
  MapWindowPoints(part.hwnd(), window.hwnd(), &at, 1);
  int differences = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (GetPixel(alone.dc(), x, y) != GetPixel(card.dc(), at.x + x, at.y + y)) ++differences;
  return differences;
}

TEST_F(Printing, ACardLooksLikeItsWindow) {
  // Pair 3 has a text, a picture and a hint.
  for (int step = 0; step < 30 && cw::Deck().CurrentPair != 3; ++step) ExpectRunRecordsAnswers("moving on");
  ASSERT_EQ(cw::Deck().CurrentPair, 3);
  ClickMenu(main_->PrintTestCard1);
  ASSERT_EQ(printer.pages.size(), 1u);
  const tk::MemorySurface& card = printer.pages[0].picture;
  cw::TFQuestion& q = *cw::FQuestion;
  ASSERT_EQ(card.Width(), q.ClientWidth());
  ASSERT_EQ(card.Height(), q.ClientHeight());
  // Every part is on the card as it draws itself, in its place: the status bar's panels and hint
  // button, the memo with the question, the picture, the display-answer button.
  ASSERT_TRUE(tk::testing::IsShowing(q.Image));
  const std::pair<const char*, const tk::Control*> parts[] = {
      {"deck name", &q.PDeckName}, {"number", &q.PQNumber}, {"hint button", &q.SBHint},
      {"memo", &q.Memo1},          {"picture", &q.Image},   {"display-answer button", &q.BBDispAns}};
  for (const auto& part : parts) EXPECT_EQ(DifferencesFromPart(card, q, *part.second), 0) << part.first;
  // The picture is there: Saturn's colours, not an empty box.
  POINT at{0, 0};
  MapWindowPoints(q.Image.hwnd(), q.hwnd(), &at, 1);
  int coloured = 0;
  for (int y = 0; y < q.Image.ClientHeight(); ++y)
    for (int x = 0; x < q.Image.ClientWidth(); ++x) {
      const COLORREF c = GetPixel(card.dc(), at.x + x, at.y + y);
      if (std::abs(int(GetRValue(c)) - int(GetBValue(c))) > 40) ++coloured;
    }
  EXPECT_GT(coloured, 500);
  // The memo's frame is on the card too: its sunken edge and its scroll bar's arrow buttons.
  POINT memo{0, 0};
  MapWindowPoints(q.Memo1.hwnd(), q.hwnd(), &memo, 1);
  EXPECT_EQ(GetPixel(card.dc(), memo.x - 2, memo.y + 20), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(GetPixel(card.dc(), memo.x + q.Memo1.ClientWidth() + 2, memo.y + 2), GetSysColor(COLOR_BTNFACE));
  // On a 300-dpi page the card keeps its size on the screen.
  const SIZE onPage = tk::SizeOnPage(card.Width(), card.Height(), tk::ScreenDpi(), SIZE{300, 300});
  EXPECT_EQ(onPage.cx, MulDiv(card.Width(), 300, tk::ScreenDpi().cx));
  EXPECT_EQ(onPage.cy, MulDiv(card.Height(), 300, tk::ScreenDpi().cy));
}

TEST_F(Printing, WhileThePairEditorHasTakenTheStudyWindowsPlaceNothingPrints) {
  // The editor hides the study window shown last.
  cw::FQuestion->Hide();
  const RunState before = Now();
  ClickMenu(main_->PrintTestCard1);
  ClickMenu(main_->PrintDeck1);
  EXPECT_EQ(BoxTitles(), (std::vector<std::string>{cw::kPrintTestCardTitle, cw::kPrintDeckTitle}));
  for (const auto& b : platform::test::Boxes()) EXPECT_EQ(b.text, cw::EditorOpenPrintText());
  EXPECT_TRUE(printer.calls.empty());
  EXPECT_TRUE(Now() == before);
  EXPECT_FALSE(Shown(cw::FQuestion));
  cw::FQuestion->Show();
}

TEST_F(Printing, WithoutAPrinterTheUserIsToldAndNothingChanges) {
  // The machine's own printers: Wine here has none.
  main_->UsePrinter(nullptr);
  ASSERT_FALSE(tk::PrintJob::DefaultPrinter());
  const RunState before = Now();
  ClickMenu(main_->PrintDeck1);
  ClickMenu(main_->PrintTestCard1);
  EXPECT_EQ(BoxTitles(), (std::vector<std::string>{cw::kPrintDeckTitle, cw::kNoPrinterTitle,
                                                    cw::kPrintTestCardTitle, cw::kNoPrinterTitle}));
  EXPECT_EQ(platform::test::Boxes()[1].text, cw::NoPrinterText());
  EXPECT_TRUE(Now() == before);
  ExpectRunRecordsAnswers("after the no-printer notice");
}

// The print commands come from the main window's menu, while the user studies in the study
// window shown last. Whatever the command ends with (printed, cancelled at its note, no printer, a
// printer fault), that study window has the activation and the keyboard afterwards, and the main
// window takes input again. So also when each box took the activation while open and gave it up
// when it went, at a moment when the program's windows were held: no window of the program was
// active then.
TEST_F(Printing, AfterEveryPrintCommandTheKeyboardIsInTheShownStudyWindow) {
  const auto boxTakesTheActivation = [] {
    tk::Form box;
    box.SetCaption("a box");
    box.Show();
    SetActiveWindow(box.hwnd());
  };
  struct Case {
    const char* what;
    bool deck, printerThere;
    int noteAnswer;
    int failAt;
  } cases[] = {
      {"a test card printed", false, true, platform::ID_OK, 0},
      {"the deck printed", true, true, platform::ID_OK, 0},
      {"cancelled at the note", true, true, platform::ID_CANCEL, 0},
      {"no printer", false, false, platform::ID_OK, 0},
      {"a printer fault", true, true, platform::ID_OK, 2},
  };
  for (const Case& c : cases)
    for (bool boxesTakeIt : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (boxesTakeIt ? ", the boxes taking the activation" : ""));
      RecordingPrinter own;
      own.failAtPage = c.failAt;
      main_->UsePrinter(c.printerThere ? &own : nullptr);
      platform::test::ClearBoxes();
      platform::test::QueueAnswer(c.noteAnswer);
      if (boxesTakeIt)
        for (int box = 0; box < 2; ++box) platform::test::WhileNextBoxOpen(boxTakesTheActivation);
      SetForegroundWindow(main_->hwnd());
      SetActiveWindow(main_->hwnd());
      ASSERT_EQ(GetFocus(), main_->hwnd());
      ClickMenu(c.deck ? main_->PrintDeck1 : main_->PrintTestCard1);
      tk::testing::Pump();
      EXPECT_FALSE(BoxTitles().empty());
      EXPECT_TRUE(main_->Enabled());
      const HWND study = cw::StudyWindowShownLast()->hwnd();
      EXPECT_TRUE(IsWindowVisible(study));
      EXPECT_EQ(GetActiveWindow(), study);
      EXPECT_TRUE(GetFocus() == study || IsChild(study, GetFocus()));
      main_->UsePrinter(&printer);
    }
}

TEST_F(Printing, CopiesPutThePairOnTheClipboardAndLeaveTheShownQuestionAlone) {
  // Pair 3 on screen: its hints are what the hint button cycles.
  for (int step = 0; step < 30 && cw::Deck().CurrentPair != 3; ++step) ExpectRunRecordsAnswers("moving on");
  ASSERT_EQ(cw::Deck().CurrentPair, 3);
  platform::test::ClearBoxes();
  ClickMenu(main_->EditCopyQ);
  ClickMenu(main_->EditCopyA);
  ClickMenu(main_->EditCopyBoth);
  const std::string question = "Question 3\r\n\r\nWhich planet has the brightest rings?";
  const std::string answer = "Answer 3\r\n\r\nSaturn";
  EXPECT_EQ(platform::test::ClipboardTexts(),
            (std::vector<std::string>{question, answer, question + "\r\n\r\n" + answer}));
  // The question window still reads its own side: its hint, not the answer's comment.
  cw::FQuestion->SBHintClick();
  ASSERT_EQ(platform::test::Boxes().size(), 1u);
  EXPECT_EQ(platform::test::Boxes()[0].text, "Think of the rings.");
  EXPECT_EQ(cw::Side().NoPicture, 0);
  EXPECT_EQ(cw::Side().DisplayRecord.BitmapFile, "SATURN.BMP");
  EXPECT_EQ(cw::Side().DisplayRecord.Text, "Which planet has the brightest rings?");

  // A clipboard that another program holds: the user is told.
  platform::test::QueueClipboardResult(false);
  ClickMenu(main_->EditCopyQ);
  EXPECT_EQ(BoxTitles().back(), "Clipboard Busy");
  EXPECT_EQ(platform::test::ClipboardTexts().size(), 3u);
}

}  // namespace
}  // namespace apptest
