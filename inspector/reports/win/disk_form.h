// Form1: the disk report. The drives by type in a list, and six seven-segment displays with the
// geometry and space of the drive chosen.
#pragma once

#include <array>
#include <memory>

#include "display/lcd.h"
#include "threed_controls.h"
#include "tk_bridge.h"
#include "reports/disk_report.h"
#include "report_table.h"
#include "toolkit/toolkit.h"

namespace sysv {

class DiskForm : public tk::Form, private DiskView {
 public:
  explicit DiskForm(DriveApi& drives);
  static const ReportRow Row;  // the report in the report table
  ~DiskForm() override;

  DiskReport& Report() { return report_; }
  const std::array<std::unique_ptr<insp::clsLCD>, 6>& Displays() const { return lcd; }

  tk::MainMenu MainMenu1{*this};
  tk::MenuItem mnUDone{MainMenu1, "&Done"};
  tk::MenuItem mnuHelp{MainMenu1, "&Help"};
  tk::ComboBox Combo1{*this, tk::ComboBox::Style::DropDownList};
  std::array<std::unique_ptr<insp::SSPanel>, 6> SSPanel;
  std::array<std::unique_ptr<tk::PictureBox>, 6> SSpanel1;

  void FormCreate() override { Form_Load(); }
  void FormClose(tk::CloseAction& action) override { action = tk::CloseAction::Free; }

 private:
  void Form_Load();
  void Combo1Click();
  void mnuHelpClick();
  // DiskView
  void AddDrive(const std::string& text) override { Combo1.AddItem(text); }
  void SelectDrive(int index) override;
  void SetCaption(const std::string& caption) override { tk::Form::SetCaption(caption); }
  void ShowFigures(const std::array<std::string, 6>& texts) override;
  void Message(const std::string& text, MessageKind kind) override;

  DiskReport report_;
  std::array<std::unique_ptr<insp::PictureContainer>, 6> lcdBox_;
  std::array<std::unique_ptr<insp::clsLCD>, 6> lcd;
  bool selecting_ = false;  // the list's entry is being marked by the report, not chosen
};

}  // namespace sysv
