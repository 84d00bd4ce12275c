/*
 * MakePanel builds an SSPanel under its parent and passes it through StylePanel, so both paths
 * give a panel the same bevel and wrapping.
 */
#include "panels.h"

namespace sysv {

void StylePanel(tk::Panel& p, bool lowered) {
  p.SetBevelOuter(lowered ? tk::Panel::Bevel::Lowered : tk::Panel::Bevel::Raised);
  p.SetBevelInner(tk::Panel::Bevel::None);
  p.SetWordWrap(true);
}

std::unique_ptr<insp::SSPanel> MakePanel(tk::Control& parent, const std::string& caption, bool lowered, int index) {
  auto p = std::make_unique<insp::SSPanel>(parent, caption, index);
  StylePanel(*p, lowered);
  return p;
}

}  // namespace sysv
