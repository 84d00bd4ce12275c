// The captioned panels and titled frames of the monitor window.
#pragma once

#include "toolkit/toolkit.h"

namespace sysv {

// A raised or lowered panel with a caption; long captions wrap onto further lines.
class Panel3D : public tk::Panel {
 public:
  explicit Panel3D(tk::Control& parent, const std::string& caption = "", bool lowered = false);
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;
 private:
  bool lowered_;
};

// A titled frame around other controls.
using Frame3D = tk::GroupBox;

}  // namespace sysv
