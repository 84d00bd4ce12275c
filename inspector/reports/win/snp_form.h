// frmSnP: what the screen and the default printer can draw. A device and a category in two lists,
// the report in a text box.
#pragma once

#include <memory>

#include "reports/gdi_reports.h"
#include "report_kit.h"
#include "report_table.h"
#include "toolkit/toolkit.h"

namespace sysv {

class SnpForm : public tk::Form, private CapsView {
 public:
  explicit SnpForm(CapsSource& source);
  static const ReportRow Row;  // the report in the report table

  tk::Label lblInfo{*this, kSnpPrompt};
  tk::ComboBox cboDevices{*this, tk::ComboBox::Style::DropDownList};
  tk::ComboBox cboCapabilities{*this, tk::ComboBox::Style::DropDownList};
  tk::Edit txtInfo{*this, tk::Edit::Options{true, true, false, false, true}};

  void FormCreate() override { Form_Load(); }
  void FormShow() override { shadows_.Draw(*this, {&cboCapabilities, &cboDevices, &txtInfo}); }
  void FormClose(tk::CloseAction& action) override { action = tk::CloseAction::Free; }

 private:
  void Form_Load();
  // CapsView
  int DeviceIndex() const override { return cboDevices.ItemIndex(); }
  int CategoryIndex() const override { return cboCapabilities.ItemIndex(); }
  void SelectDevice(int index) override { cboDevices.SetItemIndex(index); }
  void SelectCategory(int index) override { cboCapabilities.SetItemIndex(index); }
  void SetReport(const std::string& text) override { txtInfo.SetCaption(text); }
  void Message(const std::string& text) override { ReportMessage(*this, text); }

  CapsReport report_;
  ReportShadows shadows_;
};

}  // namespace sysv
