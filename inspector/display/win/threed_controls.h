// The three-dimensional captioned panel and titled frame of the inspector's windows, as controls
// of the form toolkit.
#pragma once

#include <functional>
#include <string>

#include "toolkit/toolkit.h"

namespace insp {

// A bevelled panel with a caption. The caption takes a text or a number, which shows as its
// decimal text (whole numbers without a decimal point); reading it returns the text last set.
// Panels of a control array carry their Index, and OnIndexClick receives it with every click.
// With word wrap on, the caption uses the whole inside of the bevels: one that fits stays on one
// line, a longer one breaks between words onto further lines, centred as a block.
class SSPanel : public tk::Panel {
 public:
  explicit SSPanel(tk::Control& parent, const std::string& caption = "", int index = 0);
  using tk::Panel::SetCaption;
  void SetCaption(int value) { SetCaption(long(value)); }
  void SetCaption(long value);
  void SetCaption(double value);
  std::string Caption() const override;
  int Index() const { return index_; }
  std::function<void(int index)> OnIndexClick;
  void SetWordWrap(bool on);
  bool WordWrap() const { return wordWrap_; }
  LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  static std::string NumberText(double value);
 private:
  void PaintWrapped(HDC dc);
  int index_;
  bool wordWrap_ = false;
  bool hideCaption_ = false;  // while the panel's own painting draws only the frame
};

// A titled frame that holds other controls; they move with it.
class SSFrame : public tk::GroupBox {
 public:
  explicit SSFrame(tk::Control& parent, const std::string& caption = "") : tk::GroupBox(parent, caption) {}
};

}  // namespace insp
