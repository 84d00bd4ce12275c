// The dialogs of the four selection modes' own settings, opened from the options dialog's
// "&Mode-Specific Options": made, shown modally and freed for each use (ShowModeDialog). A
// confirmed dialog writes its keys into the deck data file at once (dialogs/mode_settings.h).
#pragma once

#include <cstdint>

#include "deck/cardwise_host.h"
#include "dialog_parts.h"
#include "dialogs/mode_settings.h"

namespace cw {

// Makes the dialog of the mode, shows it modally and frees it; returns its modal result.
int ShowModeDialog(SelectionMode mode);

// "Ask All Questions Equally Often": one pass or continuous, numerical or random order.
class TFNoPriority : public TModeDialog {
 public:
  TFNoPriority();
  tk::Panel& Page1 = TabbedNotebook1.AddPage("Options");
  tk::GroupBox GroupBox1{Page1, "Repetition"};
  tk::RadioButton RBOnePass{GroupBox1, "&One Pass"};
  tk::RadioButton RBContinuous{GroupBox1, "&Continuous"};
  tk::GroupBox GroupBox2{Page1, "Order"};
  tk::RadioButton RBNumerical{GroupBox2, "&Numerical"};
  tk::RadioButton RBRandomOrder{GroupBox2, "&Random"};

  void FormShow() override;
  void OKBtnClick();

 private:
  uint16_t onePassAtOpen_ = 0, numericalAtOpen_ = 0;
};

// "Priority Questions From List": the frequency of listed pairs; clearing the list.
class TFList : public TModeDialog {
 public:
  TFList();
  tk::Panel& Page1 = TabbedNotebook1.AddPage("Options");
  tk::GroupBox GroupBox1{Page1, "Frequency"};
  tk::Label Label1{GroupBox1, "Ask A Priority Question "};
  tk::Edit EditFrequency{GroupBox1};
  tk::Label Label2{GroupBox1, " % "};
  tk::Label Label3{GroupBox1, "Of  The Time"};
  tk::Button BitBtnResetPriorityList{Page1, "Clear All Questions From &Priority List"};

  void FormShow() override;
  void OKBtnClick();
  void BitBtnResetPriorityListClick() { ClearPriorityList(); }
};

// "Priority Questions From Range": the frequency of pairs in range, and the range by numbers or
// by a category name.
class TFRange : public TModeDialog {
 public:
  TFRange();
  tk::Panel& Page1 = TabbedNotebook1.AddPage("Options");
  tk::GroupBox GroupBox1{Page1, "Frequency"};
  tk::Label Label1{GroupBox1, "Ask A Priority Question "};
  tk::Edit EditFrequency{GroupBox1};
  tk::Label Label2{GroupBox1, " % "};
  tk::Label Label3{GroupBox1, "Of  The Time"};
  tk::GroupBox GroupBox2{Page1, "Range"};
  tk::RadioButton RBNotNamed{GroupBox2, "&From Question"};
  tk::Edit EditLowRange{GroupBox2};
  tk::Label Label4{GroupBox2, "To Question "};
  tk::Edit EditHighRange{GroupBox2};
  tk::RadioButton RBUseNamedRange{GroupBox2, "&Use Named Range"};
  tk::ComboBox CBUseNamedRange{GroupBox2, tk::ComboBox::Style::DropDown};

  void FormShow() override;
  void OKBtnClick();
  void RBNotNamedClick();
  void RBUseNamedRangeClick();
};

// "Priority Questions From History": the weights of the three learning stages, the promotion
// thresholds, the range, and resetting every pair to unlearned.
class TFHistory : public TModeDialog {
 public:
  TFHistory();
  tk::Panel& Page1 = TabbedNotebook1.AddPage("&Frequency/Threshold");
  tk::GroupBox GroupBox1{Page1, "Frequencies - Percentage Of Time To:"};
  tk::Label Label1{GroupBox1, "Ask An Unlearned Question"};
  tk::Edit EditUnFrequency{GroupBox1};
  tk::Label Label2{GroupBox1, "Ask A Short-Term-Learned Question"};
  tk::Edit EditShortFrequency{GroupBox1};
  tk::Label Label3{GroupBox1, "Ask A Long-Term-Learned Question"};
  tk::Edit EditLongFrequency{GroupBox1};
  tk::GroupBox GroupBox2{Page1, "Learning Threshold Settings"};
  tk::Label Label4{GroupBox2, "Promote An Unlearned Question After"};
  tk::Edit EditShortThreshold{GroupBox2};
  tk::Label Label5{GroupBox2, "Correct Answers"};
  tk::Label Label6{GroupBox2, "Promote A Short-Term-Learned Question After"};
  tk::Edit EditLongAnsThreshold{GroupBox2};
  tk::Label Label7{GroupBox2, "More "};
  tk::Label Label8{GroupBox2, "   Correct Answers Occuring On At Least "};
  tk::Edit EditLongDayThreshold{GroupBox2};
  tk::Label Label9{GroupBox2, "More Different Days "};
  tk::Button BitBtnResetToUnlearned{Page1, "Reset All Question In This File To &Unlearned"};
  tk::Panel& Page2 = TabbedNotebook1.AddPage("&Ranges");
  tk::GroupBox GroupBox3{Page2, "Range"};
  tk::RadioButton RBNotNamed{GroupBox3, "From &Question"};
  tk::Edit EditLowRange{GroupBox3};
  tk::Label Label10{GroupBox3, "To Question "};
  tk::Edit EditHighRange{GroupBox3};
  tk::RadioButton RBUseNamedRange{GroupBox3, "Use &Named Range"};
  tk::ComboBox CBUseNamedRange{GroupBox3, tk::ComboBox::Style::DropDown};
  tk::RadioButton RBUseEntireFile{GroupBox3, "Use &Entire File"};

  void FormShow() override;
  void AnyOptionOKClick();
  void BitBtnResetToUnlearnedClick() { ResetAllToUnlearned(); }
  void RBNotNamedClick();
  void RBUseNamedRangeClick();
  void RBUseEntireFileClick();
};

}  // namespace cw
