// TFAbout: the about box, a fixed dialog with the program's name, version and maker.
#pragma once

#include "toolkit/toolkit.h"

class TFAbout : public tk::Form {
 public:
  TFAbout();
  tk::Label LName{*this, "Cardwise32 Flash-Card Trainer"};
  tk::Label LVersion{*this, "Version 4.0"};
  tk::Label LMaker{*this, "Written by the Cardwise team."};
  tk::Label LMaker2{*this, "Decks, pictures and sounds are our own."};
  tk::Image Picture1{*this};
  tk::Image Picture2{*this};
  tk::Image Picture3{*this};
  tk::Image Picture4{*this};
  tk::Button BBThanks{*this, "Thank You For Using Cardwise!!"};
};
