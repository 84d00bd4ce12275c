// Welcome: the start-up window. It draws the program's name, loads and shows the monitor window,
// switches its refresh timer on and closes itself.
#pragma once

#include <functional>
#include <memory>

#include "display/threed.h"
#include "tk_bridge.h"
#include "toolkit/toolkit.h"

namespace sysv {

class Welcome : public tk::Form {
 public:
  // openMonitor loads and shows the monitor window and switches its timer on.
  explicit Welcome(std::function<void()> openMonitor);
  // Load, show and draw; the click that opens the monitor follows from the message loop.
  void Start();
  void Form_Click();

  tk::Label Label1{*this, " Sysvane"};
  tk::Label Label2{*this, "32BIT Edition"};
  tk::Label Label3_0{*this, "System inspector for the notification area"};
  tk::Label Label3_1{*this, "Loading the monitor window..."};

  void FormCreate() override { Form_Load(); }
  void FormClick() override { Form_Click(); }
  void FormDeactivate() override { Refresh(); }
  void UserMessage(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  void Form_Load();
  void Draw(bool first);
  std::function<void()> openMonitor_;
  std::unique_ptr<insp::FormSurface> surface_;  // made at the first drawing
  insp::cls3D label1_, label2_, border_, notice_;
  bool clicked_ = false;
};

}  // namespace sysv
