// The toolkit sample's windows: a small window with a menu, a few controls, a picture and a
// timer-driven label, and its about box.
#pragma once

#include <string>

#include "platform/platform.h"
#include "toolkit/toolkit.h"

namespace sample {

// The about box: a fixed dialog-bordered form whose one button closes it with an OK result.
class AboutBox : public tk::Form {
 public:
  tk::Label Text{*this, "Toolkit sample 1.0\n\nForms, controls, menus and timers over Win32."};
  tk::Button OK{*this, "OK"};
  AboutBox() {
    SetCaption("About Toolkit Sample");
    SetBorderStyle(tk::BorderStyle::Dialog);
    SetClientSize(300, 120);
    Text.SetWordWrap(true);
    Text.SetBounds(16, 16, 268, 56);
    OK.SetBounds(112, 82, 75, 25);
    // Default and cancel are on the same button, so both Enter and Esc press it, and the result is
    // mrOk either way.
    OK.SetDefault(true);
    OK.SetCancel(true);
    OK.SetModalResult(tk::mrOk);
  }
  // Runs on each show, so the box is centred again every time it opens.
  void FormShow() override { CenterOnScreen(); }
};

class SampleForm : public tk::Form {
 public:
  // Members are built in declaration order, so each menu item comes after the parent it joins;
  // N1's caption "-" makes it a separator.
  tk::MainMenu MainMenu1{*this};
  tk::MenuItem File1{MainMenu1, "&File"};
  tk::MenuItem FileReset{File1, "&Reset Counter", "Ctrl+R"};
  tk::MenuItem N1{File1, "-"};
  tk::MenuItem FileExit{File1, "E&xit"};
  tk::MenuItem View1{MainMenu1, "&View"};
  tk::MenuItem ViewStretch{View1, "&Stretch Picture"};
  tk::MenuItem Help1{MainMenu1, "&Help"};
  tk::MenuItem HelpAbout{Help1, "&About...", "F1"};

  tk::Image Picture{*this};
  tk::Label lblTicks{*this, "Ticks: 0"};
  tk::ProgressBar Progress{*this};
  tk::GroupBox fraOptions{*this, "Options"};
  tk::CheckBox chkRunning{fraOptions, "&Timer running"};
  tk::RadioButton optSlow{fraOptions, "S&low (500 ms)"};
  tk::RadioButton optFast{fraOptions, "&Fast (100 ms)"};
  tk::Label lblColour{fraOptions, "Colour:"};
  tk::ComboBox cboColour{fraOptions};
  tk::Label lblName{*this, "Name:"};
  tk::Edit txtName{*this};
  tk::Button cmdGreet{*this, "&Greet"};
  tk::Label lblGreeting{*this, ""};
  tk::StatusBar Status{*this};
  // Timer1 starts enabled at 500 ms, matching optSlow, which FormCreate checks.
  tk::Timer Timer1{500};
  // With interval 0 and disabled, QuitTimer never ticks unless the constructor sets both.
  tk::Timer QuitTimer{0, false};

  explicit SampleForm(unsigned quitAfterMs) {
    SetCaption("Toolkit Sample");
    SetBorderStyle(tk::BorderStyle::Single);
    SetBorderIcons(tk::biSystemMenu | tk::biMinimize);
    SetClientSize(472, 300);
    Move(120, 90);

    Picture.SetBounds(12, 12, 160, 160);
    Picture.SetStretch(true);
    lblTicks.SetBounds(12, 184, 160, 16);
    lblTicks.SetFont(tk::Font{"Tahoma", 10, 0, true});
    Progress.SetBounds(12, 206, 160, 16);
    Progress.SetRange(0, 20);

    fraOptions.SetBounds(188, 8, 272, 128);
    chkRunning.SetBounds(12, 22, 150, 18);
    optSlow.SetBounds(12, 46, 120, 18);
    optFast.SetBounds(140, 46, 120, 18);
    lblColour.SetBounds(12, 80, 50, 16);
    cboColour.SetBounds(64, 76, 120, 21);
    cboColour.SetItems({"Sky", "Meadow", "Sunset"});

    lblName.SetBounds(188, 152, 44, 16);
    txtName.SetBounds(236, 148, 140, 22);
    txtName.SetMaxLength(30);
    cmdGreet.SetBounds(384, 147, 76, 25);
    cmdGreet.SetDefault(true);
    lblGreeting.SetBounds(188, 184, 272, 36);
    lblGreeting.SetWordWrap(true);
    Status.SetPanels({300, -1});

    chkRunning.SetHint("Starts and stops the timer.");
    cmdGreet.SetHint("Shows a greeting for the name.");

    FileReset.OnClick = [this] { FileResetClick(); };
    FileExit.OnClick = [this] { Close(); };
    ViewStretch.OnClick = [this] { ViewStretchClick(); };
    HelpAbout.OnClick = [this] { HelpAboutClick(); };
    chkRunning.OnClick = [this] { chkRunningClick(); };
    // SetInterval also restarts the count, so switching speed begins a fresh interval.
    optSlow.OnClick = [this] { Timer1.SetInterval(500); };
    optFast.OnClick = [this] { Timer1.SetInterval(100); };
    cboColour.OnClick = [this] { cboColourClick(); };
    cmdGreet.OnClick = [this] { cmdGreetClick(); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
    QuitTimer.OnTimer = [this] { Close(); };
    // For example, "/quit-after 3000" gives 3000 here, and the form closes about three seconds
    // after it starts.
    if (quitAfterMs > 0) {
      QuitTimer.SetInterval(quitAfterMs);
      QuitTimer.SetEnabled(true);
    }
  }

  void FormCreate() override {
    // The picture is read from the program's directory, not the working directory.
    Picture.LoadFromFile(platform::ProgramDirectory() + "\\sample.bmp");
    // Checked to match the SetStretch(true) call in the constructor, so the menu and the picture
    // agree from the start.
    ViewStretch.SetChecked(true);
    chkRunning.SetChecked(true);
    optSlow.SetChecked(true);
    cboColour.SetItemIndex(0);
    txtName.SetText("World");
    Status.SetPanelText(0, "Ready");
  }

 private:
  void Timer1Timer() {
    ++ticks_;
    lblTicks.SetCaption("Ticks: " + std::to_string(ticks_));
    // The progress range is 0..20, so the position wraps: ticks 20 and 21 show 20 and 0.
    Progress.SetPosition(ticks_ % 21);
  }
  void FileResetClick() {
    ticks_ = 0;
    lblTicks.SetCaption("Ticks: 0");
    Progress.SetPosition(0);
  }
  // Toggles the check mark first, then derives both picture modes from it; stretch and centre are
  // always opposite.
  void ViewStretchClick() {
    ViewStretch.SetChecked(!ViewStretch.Checked());
    Picture.SetStretch(ViewStretch.Checked());
    Picture.SetCenter(!ViewStretch.Checked());
  }
  void HelpAboutClick() {
    // The box lives only for this call, and ShowModal blocks until the user closes it.
    AboutBox box;
    box.ShowModal();
  }
  void chkRunningClick() {
    Timer1.SetEnabled(chkRunning.Checked());
    Status.SetPanelText(1, chkRunning.Checked() ? "Timer on" : "Timer off");
  }
  void cboColourClick() {
    // Indexed by the combo's item index, so the order must match SetItems: Sky, Meadow, Sunset.
    static const tk::Color colours[] = {tk::Rgb(214, 228, 248), tk::Rgb(220, 240, 214), tk::Rgb(250, 226, 208)};
    int i = cboColour.ItemIndex();
    // With no item chosen the index is negative, and the colour stays as it is.
    if (i < 0) return;
    SetColor(colours[i]);
    Status.SetPanelText(0, "Colour: " + cboColour.Item(i));
  }
  void cmdGreetClick() {
    std::string name = txtName.Text();
    // An empty name gives a prompt instead of "Hello, !".
    lblGreeting.SetCaption(name.empty() ? "Please type a name." : "Hello, " + name + "!");
  }

  int ticks_ = 0;
};

}  // namespace sample
