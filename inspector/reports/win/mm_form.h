// frmMain: the multimedia report. Every multimedia device in one list, the capabilities of the one
// chosen, and the multimedia timer's limits.
#pragma once

#include <array>
#include <memory>

#include "reports/mm_report.h"
#include "report_kit.h"
#include "report_table.h"
#include "toolkit/toolkit.h"

namespace sysv {

class MmForm : public tk::Form, private MmView {
 public:
  explicit MmForm(MmApi& api);
  static const ReportRow Row;  // the report in the report table

  MultimediaReport& Report() { return report_; }

  tk::Label lblInfo{*this, kMmPrompt};
  tk::ComboBox cboDevices{*this, tk::ComboBox::Style::DropDownList};
  tk::Edit txtInfo{*this, tk::Edit::Options{true, true, false, false, true}};
  std::array<std::unique_ptr<tk::Label>, 3> lblTimer;

  void FormCreate() override { Form_Load(); }
  void FormShow() override { shadows_.Draw(*this, {&cboDevices, &txtInfo}); }
  void FormClose(tk::CloseAction& action) override { action = tk::CloseAction::Free; }

 private:
  void Form_Load();
  // MmView
  void SetTimerTexts(const std::string& min, const std::string& max) override;
  void AddDevice(const std::string& text) override { cboDevices.AddItem(text); }
  void SelectDevice(int index) override { cboDevices.SetItemIndex(index); }
  void SetReport(const std::string& text) override { txtInfo.SetCaption(text); }
  void Message(const std::string& text) override { ReportMessage(*this, text); }

  MultimediaReport report_;
  ReportShadows shadows_;
};

}  // namespace sysv
