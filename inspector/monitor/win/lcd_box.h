// A picture box of the form toolkit as the container of a seven-segment display.
#pragma once

#include <memory>

#include "display/gdi_canvas.h"
#include "display/lcd.h"
#include "toolkit/toolkit.h"

namespace sysv {

// Adapts a toolkit picture box to the container interface the seven-segment display draws through.
// Sizes are read from and written to the box itself.
class LcdBox : public insp::LcdContainer {
 public:
  explicit LcdBox(tk::PictureBox& box) : box_(box) {}
  // Height is reported in twips, while the outer-height pair works in pixels.
  double Height() const override { return box_.HeightTwips(); }
  int OuterHeightPixels() const override { return box_.Height(); }
  void SetOuterHeightPixels(int h) override { box_.SetHeight(h); }
  int BorderStyle() const override { return 1; }
  int Appearance() const override { return 1; }
  int InsideWidthPixels() const override { return box_.ClientWidth(); }
  void KeepDrawingInPixels() override {}
  void SetBackColor(insp::Color c) override;
  void Clear() override;
  void Refresh() override { box_.Invalidate(); }
  insp::Canvas& canvas() override;
  tk::PictureBox& box() { return box_; }

 private:
  // This is a reference, so the picture box must outlive the LcdBox.
  tk::PictureBox& box_;
  // canvas() compares the cached context and size with the box's current ones to decide whether to
  // rebuild.
  std::unique_ptr<insp::GdiCanvas> canvas_;
  HDC dc_ = nullptr;
  int w_ = 0, h_ = 0;
};

}  // namespace sysv
