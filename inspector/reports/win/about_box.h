// frmDlgInfo: the about box with the user's name and company, the system version and the
// processor facts of cpu32.dll.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>

#include "display/threed.h"
#include "threed_controls.h"
#include "tk_bridge.h"
#include "panels.h"
#include "toolkit/toolkit.h"

namespace sysv {

// The three codes of cpu32.dll; loaded false when the library or one of its calls is missing.
struct CpuCodes {
  bool loaded = false;
  int id = 0, speed = 0, fpu = 0;
};
// cpu32.dll from the program's folder, by its full path.
CpuCodes ReadCpu32();

class AboutBox : public tk::Form {
 public:
  AboutBox();
  void GetProcessor();
  void GetFirstName();
  void GetOSInfo();
  void GetCompanyInfo();
  void FormCreate() override { Form_Load(); }
  void FormShow() override;

  // Test seams: the version record and the processor codes (nullptr / empty: the system's).
  static std::function<bool(OSVERSIONINFOA&)> VersionSource;
  static std::function<CpuCodes()> CpuSource;

  tk::PictureBox Picture1{*this, false};
  tk::Label Label1{*this, " Sysvane 32BIT Edition"};
  tk::Label Label3{*this, "System information for this computer"};
  std::array<std::unique_ptr<tk::Label>, 6> Label;
  std::array<std::unique_ptr<insp::SSPanel>, 7> SSPanel2;
  tk::Button ssCommand1{*this, "&OK"};
  tk::Line Lines{*this};
  tk::Label Label4{*this, ""};

 private:
  void Form_Load();
  void ssCommand1Click();
  void Picture1Click();
  void FocusOk();
  std::unique_ptr<insp::FormSurface> surface_;  // made at the first drawing
  insp::cls3D title3D_, shadow3D_;
  bool drawn_ = false;
};

}  // namespace sysv
