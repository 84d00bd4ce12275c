// The printer that Cardwise prints its cards on: one document per card, each of one page with the
// card's picture. The program prints on the system's default printer; tests put a recording
// printer in its place (TFMain::UsePrinter).
#pragma once

#include <string>

#include "toolkit/drawing.h"
#include "toolkit/printing.h"

namespace cw {

class CardPrinter {
 public:
  virtual ~CardPrinter() = default;
  // Whether there is a printer to print on.
  virtual bool Available() = 0;
  // Starts a document of that title; false when the printer refuses it.
  virtual bool BeginDocument(const std::string& title) = 0;
  // One page with the picture of a card (card names it: "Question 3"); false on a printer fault.
  virtual bool PrintPage(const tk::MemorySurface& picture, const std::string& card) = 0;
  // Ends the document; false on a printer fault.
  virtual bool EndDocument() = 0;
  // Throws a begun document away.
  virtual void AbortDocument() = 0;
};

// The system's default printer; each picture is printed at its top left at the size it has on
// the screen.
class DefaultPrinter : public CardPrinter {
 public:
  bool Available() override { return tk::PrintJob::DefaultPrinter(); }
  bool BeginDocument(const std::string& title) override { return job_.Begin(title); }
  bool PrintPage(const tk::MemorySurface& picture, const std::string&) override { return job_.Page(picture); }
  bool EndDocument() override { return job_.End(); }
  void AbortDocument() override { job_.Abort(); }

 private:
  tk::PrintJob job_;
};

}  // namespace cw
