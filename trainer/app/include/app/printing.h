// The texts of the print commands: the notes that explain them, the turn-over notice between the
// question and the answer pass of a deck, and the reports when printing cannot go on.
#pragma once

#include <cstdint>
#include <string>

namespace cw {

// The titles of the print commands' notes.
constexpr const char* kPrintTestCardTitle = "Print Test Card";
constexpr const char* kPrintDeckTitle = "Print Entire Deck";
constexpr const char* kAnswerPassTitle = "Continue With Answer Pass";
constexpr const char* kNoPrinterTitle = "No Printer";
constexpr const char* kPrintingFailedTitle = "Printing Failed";

std::string PrintTestCardText();
std::string PrintDeckText();
// Asks the user to turn the printed question pages over and feed them again.
std::string AnswerPassText();
// There is no printer set up to print on.
std::string NoPrinterText();
// The printer failed the card of this side ("Question", "Answer") and pair: printing stopped.
std::string PrintingFailedText(const std::string& card);
// Cards are printed from the study windows, which the pair editor replaces while it is open.
std::string EditorOpenPrintText();

// The name of a card: "Question 3", "Answer 3".
std::string CardName(bool question, int32_t pair);

}  // namespace cw
