// TFStats: the statistics window of the open deck, made, shown modally and freed by the main
// window's File Statistics command for each use. Its two clear buttons act at once, without a
// question, and the figures show the result in place.
#pragma once

#include "dialogs/deck_statistics.h"
#include "toolkit/toolkit.h"

namespace cw {

class TFStats : public tk::Form {
 public:
  TFStats();

  tk::Panel Panel1{*this};  // the title
  tk::GroupBox GroupBox1{*this, "Deck Information"};
  tk::Label Label1{GroupBox1, "Deck Name"};
  tk::Label LDeckName{GroupBox1};
  tk::Label Label2{GroupBox1, "Number Of Pairs"};
  tk::Label LMaxNumber{GroupBox1};
  tk::Label Label3{GroupBox1, "Number Of Categories"};
  tk::Label LCategories{GroupBox1};
  tk::GroupBox GroupBox2{*this, "History Mode Status"};
  tk::Label Label4{GroupBox2, "Unlearned"};
  tk::Label LUnlearned{GroupBox2};
  tk::Label Label5{GroupBox2, "Short Term Learned"};
  tk::Label LShort{GroupBox2};
  tk::Label Label6{GroupBox2, "Long Term Learned"};
  tk::Label LLong{GroupBox2};
  tk::GroupBox GroupBox3{*this, "Correct/Incorrect Over Time"};
  tk::Label Label7{GroupBox3, "Correct Today"};
  tk::Label LCorrectToday{GroupBox3};
  tk::Label Label8{GroupBox3, "Incorrect Today"};
  tk::Label LIncorrectToday{GroupBox3};
  tk::Label Label9{GroupBox3, "Correct Since Last Cleared"};
  tk::Label LCorrectSLC{GroupBox3};
  tk::Label Label10{GroupBox3, "Incorrect Since Last Cleared"};
  tk::Label LIncorrectSLC{GroupBox3};
  tk::Button OKBtn{*this, "OK"};
  tk::Button BClearToday{*this, "Clear Today"};
  tk::Button BClearLongTerm{*this, "Clear Long Term"};

  void FormShow() override;
  void BClearTodayClick();
  void BClearLongTermClick();

 private:
  // The title and the window's height for it, and every figure.
  void ShowTitle();
  void ShowFigures();
};

}  // namespace cw
