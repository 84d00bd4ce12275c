// Form2: Sysvane's monitor window. Processor facts at load, then the figures four times a second
// (or continuously in high-performance mode) on twelve seven-segment displays and four bars with
// their value panels.
#pragma once

#include <array>
#include <memory>

#include "display/lcd.h"
#include "threed_controls.h"
#include "tk_bridge.h"
#include "monitor/modes.h"
#include "monitor/sysvane_host.h"
#include "panels.h"
#include "report_menu.h"
#include "system_stats.h"
#include "toolkit/toolkit.h"

namespace sysv {

class TrayForm;

class MonitorForm : public tk::Form, public MonitorHost, public MonitorDisplays {
 public:
  // The about box and the report windows open through host; the figures come from source (the
  // system's statistics when nullptr).
  MonitorForm(TrayForm& tray, SysvaneHost& host, StatsSource* source = nullptr);
  ~MonitorForm() override;

  // Load: what the first Create() runs.
  void Form_Load();
  void LCDInit();
  void CheckSys() { modes_.CheckSys(); }
  void Awake() { modes_.Awake(); }
  // Ends the program: StopMonitor := 1, the tray window unloads, this window goes.
  void EndProgram();
  MonitorModes& Modes() { return modes_; }

  // The screen the window is placed on at load, in twips; zero: the real screen.
  static int ScreenWidthTwips, ScreenHeightTwips;

  // ---- controls ----
  tk::MainMenu MainMenu1{*this};
  tk::MenuItem mnuOpts{MainMenu1, "Slee&p"};
  tk::MenuItem RestBar{mnuOpts, "Sleep"};
  tk::MenuItem sepbar{mnuOpts, "-"};
  tk::MenuItem mnUExit{mnuOpts, "&Exit"};
  ReportMenuItems mnuReports;  // the reports, from the host's table
  tk::MenuItem mnuTiming{MainMenu1, "&Timing"};
  tk::MenuItem mnuHighPerf{mnuTiming, "&High Performance"};
  tk::MenuItem mnuPerf{mnuTiming, "&Regular Timer"};
  tk::MenuItem mnuHelp{MainMenu1, "&Help"};
  tk::MenuItem mnuHelpWin0{mnuHelp, "He&lp on Sysvane"};
  tk::MenuItem mnuHelpWin1{mnuHelp, "-"};
  tk::MenuItem mnuHelpWin2{mnuHelp, "&About this program"};

  tk::Timer Timer1{250, false};

  std::array<std::unique_ptr<insp::SSFrame>, 3> SSframe;
  std::array<std::unique_ptr<insp::SSPanel>, 30> SSPanel;
  // Each rate's bar with its value panel at its right: one control, painted once for both.
  std::array<std::unique_ptr<tk::ValueBar>, 4> ProgressBar1;
  std::array<std::unique_ptr<tk::PictureBox>, 12> SSPanel37;
  std::array<std::unique_ptr<insp::PictureContainer>, 12> lcdBox;
  std::array<std::unique_ptr<insp::clsLCD>, 12> lcd;

  // ---- MonitorHost ----
  void SetTimer(bool on) override { Timer1.SetEnabled(on); }
  bool SetTrayIcon(int image, const std::string& tip) override;
  void ShowMonitor(bool visible) override { SetVisible(visible); }
  void EnableAwake() override;
  void SetMarks(bool highPerformance) override;
  bool YieldToQueue() override;
  void PostResume() override;
  // ---- MonitorDisplays ----
  void SetDisplay(int index, const std::string& text) override;
  void SetRate(int bar, int position, const std::string& panelText) override;

  void FormCreate() override { Form_Load(); }
  void FormClose(tk::CloseAction& action) override;
  void FormDestroy() override;
  void UserMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  // Hidden or minimised, the window draws nothing; shown again, it draws the figures that changed.
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  void BuildControls();
  void PlaceOnScreen();
  // A display's glyphs are as high as its box allows for the text it is given, at most the
  // regular 25 pixels: a figure wider than the box (the total physical memory of today's machines,
  // in bytes) takes smaller glyphs instead of being cut, and its box, lower by as much, stands
  // centred beside its label.
  void FitDisplay(int index, const std::string& text);
  void ShowProcessorFacts();
  void mnuHelpWinClick(int index);
  TrayForm& tray_;
  SysvaneHost& host_;
  std::unique_ptr<StatsSource> ownSource_;
  StatsSource* source_;
  ChangedOnly changed_{*this};  // a pass draws only the figures that changed, nothing while unseen
  struct BoxPlace { int top = 0, height = 0; };
  std::array<BoxPlace, 12> placed_{};  // each display's box as placed at load (glyphs 25 pixels high)
  std::array<int, 12> fitted_{};       // the glyph height each box is fitted to
  MonitorModes modes_;
  bool ending_ = false;
};

extern MonitorForm* Form2;

}  // namespace sysv
