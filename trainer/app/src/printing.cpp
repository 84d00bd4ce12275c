// The texts of the print commands.
#include "app/printing.h"

namespace cw {

namespace {
// Carriage return and line feed together give each paragraph its own line in the message boxes.
constexpr const char* kNewLine = "\r\n";
// Shared by the deck text and the answer-pass text; it ends with a blank line so the text after it
// starts a new paragraph.
const std::string kTwoPassWarning =
    std::string("!!!! PLEASE BE SURE THAT YOUR PRINTER WILL NOT BE HARMED BY THIS TWO-PASS OPERATION !!!! ") + kNewLine +
    kNewLine + "Lanternby Cannot Be Responsible For Problems Caused By This Two-Pass " +
    "Operation.  Consult Your Printer's Owner's Manual If You Have Any Doubt!" + kNewLine + kNewLine;
// The closing line for the deck and answer passes; the test-card text ends with its own wording
// instead.
const std::string kContinueOrCancel =
    "Press OK To Continue With Printing Your Cards Or Cancel To Abort The Operation.";
}  // namespace

std::string PrintTestCardText() {
  return std::string("This Function Will Let You Print A Single Question Or Single Answer.  ") +
         "Use This To Adjust The Size Of The Question And Answer Window So That It Just Fills " +
         "Up The Top Of The Printed Page In The Horizontal Dimension.  This Results In Cards " +
         "That Are Fully Aligned When Printed On Both The Front And The Back Of The Sheet.  " +
         "You'll Also Want To Run Through The Deck To Verify That Your Vertical Sizing " +
         "Allows The Full Text Of All Questions And Answers To Fit Within The Text Panel.  " +
         "You May, Of Course, Use Other Sizing If You Wish." + kNewLine + kNewLine +
         "Press OK To Continue With Printing Your Test Card Or Cancel To Abort The Operation.";
}

// The parts appear in this order: what the first pass does, the two-pass warning, the advice to
// size the windows and try a test card, then the continue-or-cancel line.
std::string PrintDeckText() {
  return std::string("The First Pass Will Print Each Question, One To A Page.  ") +
         "After This Operation Is Complete, You Will Be Prompted To Re-Insert The Pages " +
         "Such That The Answer Pass Prints On The Back Of The Questions Already Printed.  " +
         "Since The Q's And A's Are Printed As Graphics, This Can Take QUITE A Long Time - " +
         "Especially For Large Decks/Slow Printers." + kNewLine + kNewLine + kTwoPassWarning +
         "Be Sure That You've Sized The Question And Answer Windows To Your Liking And Tried " +
         "The File|Print Test Card Operation To Verify You'll Get The Correct Results." + kNewLine + kNewLine +
         kContinueOrCancel;
}

// Shown between the two passes; the answers print in reverse order so that each answer lands on
// the back of its own question.
std::string AnswerPassText() {
  return std::string("!!! STOP !!! ") + kNewLine + kNewLine + "Don't Do Anything More Until Your Printer Finishes Printing " +
         "ALL Of The Question Pages.  THEN Take The Question Pages And " +
         "Reinsert Them In Your Printer So That The Upcoming Answers Will Print Directly On The " +
         "Back Of The Already-printed Questions.  For Most Printers, This Will Mean Turning The " +
         "Output Stack Over And Inserting It So The Page Goes Through In The Same Direction That It " +
         "Did On The First Pass.  The Answers Will Print Out In Reverse Order, So Everything " +
         "Comes Out \"Even\". " + kNewLine + kNewLine +
         "ONLY After This Has Been Done Should You Then Press The OK Button Below." + kNewLine + kNewLine +
         kTwoPassWarning + kContinueOrCancel;
}

std::string NoPrinterText() {
  return "Cardwise Cannot Find A Printer To Print On.  Please Set Up A Printer (Or Choose Your Default "
         "Printer) And Try Again.  Nothing Has Been Printed.";
}

// For example, CardName(true, 3) passed here gives "...While Printing Question 3, So Printing Has
// Stopped."
std::string PrintingFailedText(const std::string& card) {
  return "The Printer Reported An Error While Printing " + card + ", So Printing Has Stopped.  " +
         "Please Check The Printer And Try Again.";
}

std::string EditorOpenPrintText() {
  return "Cards Are Printed From The Question And Answer Windows, Which The Pair Editor Replaces While "
         "It Is Open.  Please Close The Pair Editor, Then Try Again.";
}

// Pair numbers are printed as they are, with no padding: pair 12 gives "Answer 12".
std::string CardName(bool question, int32_t pair) {
  return std::string(question ? "Question " : "Answer ") + std::to_string(pair);
}

}  // namespace cw
