// The print commands of the main window's File menu: a test card (the study window shown last)
// and the whole deck (every question, then, after the user has turned the stack over, every
// answer from the last pair to the first, so that each answer lands on the back of its question).
#pragma once

#include "card_printer.h"
#include "toolkit/form.h"

namespace cw {

// mainWindow is disabled while cards print, so that no deck command runs in between (the notes
// and the study windows' own messages keep the message loop running).
void PrintTestCard(CardPrinter& printer, tk::Form& mainWindow);
void PrintDeck(CardPrinter& printer, tk::Form& mainWindow);

}  // namespace cw
