// Printing cards: the study windows printed as pictures, one card to a page.
#include "card_printing.h"

#include <string>

#include "answer.h"
#include "app/printing.h"
#include "deck/deck_state.h"
#include "deck/trainer_state.h"
#include "platform/platform.h"
#include "question.h"
#include "study_windows.h"
#include "toolkit/held_windows.h"
#include "toolkit/printing.h"

namespace cw {

namespace {

constexpr unsigned kNote = platform::MB_OKCANCEL_ | platform::MB_ICONASTERISK_;

bool RunOpen() { return Deck().SessionActive == 1 && DeckAllocated() && FQuestion && FAnswer; }

// Cards are printed from the study windows on the screen; while the pair editor has taken their
// place there is nothing to print.
bool StudyWindowOnScreen(const char* title) {
  const TStudyFrame* window = StudyWindowShownLast();
  if (window && window->Visible()) return true;
  platform::MsgBox(nullptr, EditorOpenPrintText(), title, platform::MB_OK_ | platform::MB_ICONASTERISK_);
  return false;
}

bool PrinterAvailable(CardPrinter& printer) {
  if (printer.Available()) return true;
  platform::MsgBox(nullptr, NoPrinterText(), kNoPrinterTitle, platform::MB_OK_ | platform::MB_ICONEXCLAMATION_);
  return false;
}

// While cards print: the main window is held and both study windows' timers stand still, so that
// neither a deck command nor a time-out can change the run while a note or a study window's own
// message waits for the user. Everything is put back as it was at the end, the keyboard too.
class PrintingScope {
 public:
  explicit PrintingScope(tk::Form& mainWindow)
      : held_(tk::HeldWindows::kPrinting, mainWindow.hwnd()),
        questionTimer_(FQuestion->Timer1.Enabled()),
        answerTimer_(FAnswer->Timer1.Enabled()) {
    FQuestion->Timer1.SetEnabled(false);
    FAnswer->Timer1.SetEnabled(false);
  }
  ~PrintingScope() {
    FQuestion->Timer1.SetEnabled(questionTimer_);
    // The answer window's timer runs from its show to its hide.
    FAnswer->Timer1.SetEnabled(answerTimer_ && FAnswer->Visible());
  }
  PrintingScope(const PrintingScope&) = delete;
  PrintingScope& operator=(const PrintingScope&) = delete;

 private:
  tk::HeldWindows held_;  // given back after the timers
  const bool questionTimer_, answerTimer_;
};

// The passes of a deck print: PrintingDeck is set (the question window's show asks nothing about a
// pair it cannot show, and no second print starts) and the current pair remembered. The study
// windows' shows and hides that draw the cards are no steps: a step ends only by the user's act. However the passes end, PrintingDeck is
// cleared, the pair is current again and its question is shown.
class DeckPasses {
 public:
  DeckPasses() : pair_(Deck().CurrentPair) { Deck().PrintingDeck = 1; }
  ~DeckPasses() {
    DeckState& d = Deck();
    d.PrintingDeck = 0;
    if (d.SessionActive != 1 || !DeckAllocated()) return;  // the deck was closed meanwhile
    d.CurrentPair = pair_;
    FQuestion->Show();
  }
  DeckPasses(const DeckPasses&) = delete;
  DeckPasses& operator=(const DeckPasses&) = delete;

 private:
  const int32_t pair_;
};

// One card: the window's picture as a document of one page. False when the printer failed it; the
// document is then thrown away.
bool PrintCard(CardPrinter& printer, TStudyFrame& window, const std::string& card) {
  const tk::MemorySurface picture = tk::CaptureClientArea(window);
  if (!printer.BeginDocument("Cardwise - " + card)) return false;
  if (printer.PrintPage(picture, card) && printer.EndDocument()) return true;
  printer.AbortDocument();
  return false;
}

void ReportFailure(const std::string& card) {
  platform::MsgBox(nullptr, PrintingFailedText(card), kPrintingFailedTitle,
                   platform::MB_OK_ | platform::MB_ICONHAND_);
}

// The question pass, the turn-over notice and the answer pass; returns the card the printer
// failed ("" when none failed).
std::string PrintPasses(CardPrinter& printer) {
  DeckState& d = Deck();
  DeckPasses passes;
  FQuestion->Hide();
  FAnswer->Hide();
  for (int32_t i = 1; i <= d.PairCount && d.SessionActive == 1; ++i) {
    d.CurrentPair = i;
    FQuestion->Show();
    const bool printed = PrintCard(printer, *FQuestion, CardName(true, i));
    FQuestion->Hide();
    if (!printed) return CardName(true, i);
  }
  if (d.SessionActive != 1) return "";
  const int turned = platform::MsgBox(nullptr, AnswerPassText(), kAnswerPassTitle,
                                      platform::MB_OKCANCEL_ | platform::MB_ICONEXCLAMATION_);
  if (turned != platform::ID_OK) return "";
  FQuestion->Hide();
  for (int32_t i = 1; i <= d.PairCount && d.SessionActive == 1; ++i) {
    const int32_t pair = d.PairCount - i + 1;
    d.CurrentPair = pair;
    // The question's show decides whether the pair's sides are swapped.
    FQuestion->Show();
    FQuestion->Hide();
    FAnswer->Show();
    FAnswer->Timer1.SetEnabled(false);
    // No answer was given for a printed card: there is no grade to show on it.
    FAnswer->Image2.Hide();
    FAnswer->Image3.Hide();
    const bool printed = PrintCard(printer, *FAnswer, CardName(false, pair));
    FAnswer->Hide();
    if (!printed) return CardName(false, pair);
  }
  return "";
}

// A print command: refused while no study window is on screen; otherwise the note, the printer
// check and print() inside the printing scope, then the report of the card print() names as failed.
template <class Print>
void PrintCommand(const char* title, const std::string& note, CardPrinter& printer, tk::Form& mainWindow,
                  Print print) {
  if (!RunOpen() || Deck().PrintingDeck != 0) return;
  if (!StudyWindowOnScreen(title)) return;
  // The command came from the main window's menu, but the user studies in the study window shown
  // last: it has the keys while the boxes are up, so that the hold gives them back to it, not to
  // the main window, whatever the command ends with.
  StudyWindowShownLast()->SetFocus();
  std::string failed;
  {
    PrintingScope printing(mainWindow);
    if (platform::MsgBox(nullptr, note, title, kNote) != platform::ID_OK) return;
    if (!PrinterAvailable(printer) || !RunOpen()) return;
    failed = print();
  }
  if (!failed.empty()) ReportFailure(failed);
}

}  // namespace

void PrintTestCard(CardPrinter& printer, tk::Form& mainWindow) {
  PrintCommand(kPrintTestCardTitle, PrintTestCardText(), printer, mainWindow, [&printer]() -> std::string {
    TStudyFrame* window = StudyWindowShownLast();
    if (!window->Visible()) return "";  // the run moved on while the note was open
    const std::string card = CardName(window == FQuestion, Deck().CurrentPair);
    return PrintCard(printer, *window, card) ? "" : card;
  });
}

void PrintDeck(CardPrinter& printer, tk::Form& mainWindow) {
  PrintCommand(kPrintDeckTitle, PrintDeckText(), printer, mainWindow, [&printer] { return PrintPasses(printer); });
}

}  // namespace cw
