// TFOptionsDlg: the options dialog of the open deck's settings common to all selection modes, in
// four pages. Made, shown modally and freed by the main window's options command for each use.
// The colour and font buttons, the re-enable button and the mode dialogs act at once; the other
// controls are taken over on OK after the settings check (dialogs/options_settings.h). While it
// is open the study windows' timers stand still; when it closes, the study window that was on
// screen comes back to the front with its timer running again.
#pragma once

#include "deck/cardwise_host.h"
#include "deck/deck_state.h"
#include "dialog_parts.h"
#include "dialogs/options_settings.h"

namespace cw {

class TFOptionsDlg : public tk::Form {
 public:
  explicit TFOptionsDlg(CardwiseHost& host);

  tk::TabControl TabbedNotebook1{*this};
  // "&Colors &&Fonts"
  tk::Panel& Page1 = TabbedNotebook1.AddPage(OptionsPages()[0].caption);
  tk::Button BitBtnMWColor{Page1, "Set &Main Window Color"};
  tk::Button BitBtnQColor{Page1, "&Set Question Background Color"};
  tk::Button BitAColor{Page1, "S&et Answer Background Color"};
  tk::Button BitBtnQFont{Page1, "Set &Font For Questions"};
  tk::Button BitBtnAFont{Page1, "Set F&ont For Answers"};
  // "&Directories"
  tk::Panel& Page2 = TabbedNotebook1.AddPage(OptionsPages()[1].caption);
  tk::GroupBox GroupBox1{Page2, ".CWS Directory"};
  tk::RadioButton RBUseLastOpenDIR{GroupBox1, "Last &Open .CWS File"};
  tk::RadioButton RBUseStartDIR{GroupBox1, "D&irectory:"};
  tk::Edit EditStartDir{GroupBox1};
  tk::GroupBox GroupBox2{Page2, ".BMP Directory"};
  tk::RadioButton RBSameAsCWS{GroupBox2, "&Same Directory As .CWS File"};
  tk::RadioButton RBUseGraphicsDIR{GroupBox2, "Di&rectory:"};
  tk::Edit EditGraphicsDir{GroupBox2};
  tk::GroupBox GroupBox3{Page2, ".AVI/.MID/.WAV Directory"};
  tk::RadioButton RBUseSameAsCWS{GroupBox3, "S&ame Directory As .CWS File"};
  tk::RadioButton RBUseSoundDIR{GroupBox3, "Dir&ectory:"};
  tk::Edit EditSoundDir{GroupBox3};
  // "&Q&&A Modes"
  tk::Panel& Page3 = TabbedNotebook1.AddPage(OptionsPages()[2].caption);
  tk::GroupBox GroupBox4{Page3, "Q&&A Mode"};
  tk::RadioButton RBNoPriority{GroupBox4, "Ask All Questions &Equally Often"};
  tk::RadioButton RBUseList{GroupBox4, "Priority Questions From &List"};
  tk::RadioButton RBUseRange{GroupBox4, "Priority Questions From &Range"};
  tk::RadioButton RBUseHistory{GroupBox4, "Priority Questions From H&istory"};
  tk::GroupBox GroupBox5{Page3, "Settings Common To All Modes"};
  tk::CheckBox CheckBoxBackwards{GroupBox5, "Answer &First, Followed By Question"};
  tk::CheckBox CheckBoxUseTimer{GroupBox5, "Display &Answer After"};
  tk::Edit EditNumSeconds{GroupBox5};
  tk::Label Label1{GroupBox5, "Seconds"};
  tk::Button BitBtn4{Page3, "&Mode-Specific Options"};
  tk::Button BitBtnReEnableList{Page3, "Re-enable All &Pairs In This File"};
  // "&View"
  tk::Panel& Page4 = TabbedNotebook1.AddPage(OptionsPages()[3].caption);
  tk::GroupBox GroupBox6{Page4, "Miscellaneous"};
  tk::CheckBox CBCheckCase{GroupBox6, "Check Case In &Fill-In-The-Blank Answers"};
  tk::CheckBox CBCenter{GroupBox6, "Center &Text"};
  tk::CheckBox CBQOnly{GroupBox6, "Questions &Only *"};
  tk::GroupBox GroupBox7{Page4, "Hints, Comments && Tips"};
  tk::CheckBox CBEnableHints{GroupBox7, "&Enable Hints"};
  tk::CheckBox CBEnableComments{GroupBox7, "Enable Co&mments"};
  tk::CheckBox CBEnableTips{GroupBox7, "Enable Cardwise &Program Tips"};
  tk::GroupBox GroupBox8{Page4, "Auto Pilot"};
  tk::CheckBox CBAutoPilot{GroupBox8, "Display Questions &And Answers Continuously With A"};
  tk::Label Label2{GroupBox8, "Viewing Time Of "};
  tk::Edit EditAutoQTime{GroupBox8};
  tk::Label Label3{GroupBox8, "Seconds For Questions And"};
  tk::Edit EditAutoATime{GroupBox8};
  tk::Label Label4{GroupBox8, "Seconds For Answers* (* = Not Available In History Mode)"};
  // The buttons beside the notebook.
  tk::Button OKBtn{*this, "OK"};
  tk::Button CancelBtn{*this, "Cancel"};
  tk::Button HelpBtn{*this, "&Help"};

  tk::ColorDialog ColorDialog1;
  tk::FontDialog FontDialog1;

  void FormShow() override;
  void FormHide() override;
  void AnyOptionOKClick();
  void HelpBtnClick();
  void BitBtnMWColorClick();
  void BitBtnQColorClick();
  void BitAColorClick();
  void BitBtnQFontClick();
  void BitBtnAFontClick();
  void BitBtn4Click();
  void BitBtnReEnableListClick() { ReEnableDisabledPairs(); }

  // The entries of the controls, as OK takes them over.
  OptionsEntries Entries() const;

 protected:
  // Shows the colour or font dialog; a test answers them itself.
  virtual bool ExecuteColorDialog(tk::ColorDialog& dialog) { return dialog.Execute(hwnd()); }
  virtual bool ExecuteFontDialog(tk::FontDialog& dialog) { return dialog.Execute(hwnd()); }

 private:
  void LoadControls(const OptionsEntries& e);
  bool ChooseFont(bool question);
  CardwiseHost& host_;
  // What the study windows were like when the dialog opened.
  bool questionShown_ = false, answerShown_ = false;
  bool questionTimer_ = false, answerTimer_ = false;
};

}  // namespace cw
