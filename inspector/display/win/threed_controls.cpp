#include "threed_controls.h"

#include <cmath>
#include <cstdio>

namespace insp {

SSPanel::SSPanel(tk::Control& parent, const std::string& caption, int index)
    : tk::Panel(parent, caption), index_(index) {
  SetBevelOuter(Bevel::Raised);
  SetBevelInner(Bevel::Lowered);
  SetBevelWidth(1);
  OnClick = [this] {
    if (OnIndexClick) OnIndexClick(index_);
  };
}

std::string SSPanel::NumberText(double value) {
  char buf[64];
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
    std::snprintf(buf, sizeof buf, "%.0f", value);
  else
    std::snprintf(buf, sizeof buf, "%.15g", value);
  return buf;
}

void SSPanel::SetCaption(long value) { SetCaption(std::to_string(value)); }
void SSPanel::SetCaption(double value) { SetCaption(NumberText(value)); }

}  // namespace insp
