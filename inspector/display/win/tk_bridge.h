// The display classes on the form toolkit's windows: a form's kept drawing as a DrawSurface, a
// picture box as a seven-segment container, and controls and lines as cls3D sees them.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "gdi_canvas.h"
#include "display/lcd.h"
#include "display/threed.h"
#include "toolkit/toolkit.h"

namespace insp {

FontSpec ToFontSpec(const tk::Font& f);

// The drawing state of a form whose drawing is kept (AutoRedraw, switched on here).
class FormSurface : public DrawSurface {
 public:
  explicit FormSurface(tk::Form& form);
  void Prepare() override;
  tk::Form& form() { return form_; }
 private:
  tk::Form& form_;
  std::unique_ptr<GdiCanvas> gdi_;
  HDC dc_ = nullptr;
  int w_ = 0, h_ = 0;
};

// A picture box of the toolkit as the container of a seven-segment display. A box made with a
// border counts as a single flat border; a box with a sunken client edge as a three-dimensional one.
class PictureContainer : public LcdContainer {
 public:
  explicit PictureContainer(tk::PictureBox& box) : box_(box) {}
  double Height() const override { return box_.HeightTwips(); }
  int OuterHeightPixels() const override { return box_.Height(); }
  void SetOuterHeightPixels(int h) override { box_.SetHeight(h); }
  int BorderStyle() const override;
  int Appearance() const override;
  int InsideWidthPixels() const override { return box_.ClientWidth(); }
  void KeepDrawingInPixels() override { box_.DrawDC(); }
  void SetBackColor(Color c) override;
  void Clear() override { box_.Cls(); }
  void Refresh() override { box_.Invalidate(); }
  void RefreshPart(int x, int y, int width, int height) override;
  Canvas& canvas() override;
  tk::PictureBox& box() { return box_; }
 private:
  tk::PictureBox& box_;
  std::unique_ptr<GdiCanvas> gdi_;
  HDC dc_ = nullptr;
  int w_ = 0, h_ = 0;
};

// A control on a form, for cls3D. Places are the control's own (relative to its container, which
// must be the form the surface draws on).
class ControlPart : public Control3D {
 public:
  ControlPart(tk::Control& c, FormSurface& surface) : c_(c), surface_(surface) {}
  DrawSurface& Parent() override { return surface_; }
  int Left() const override { return c_.Left(); }
  int Top() const override { return c_.Top(); }
  int Width() const override { return c_.Width(); }
  int Height() const override { return c_.Height(); }
  bool Visible() const override { return c_.Visible(); }
  void SetVisible(bool v) override { c_.SetVisible(v); }
  std::string Caption() const override { return c_.Caption(); }
  void SetCaption(const std::string& s) override { c_.SetCaption(s); }
  bool IsLabel() const override;
  FontSpec Font() const override { return ToFontSpec(c_.GetFont()); }
  Color ForeColor() const override;
 private:
  tk::Control& c_;
  FormSurface& surface_;
};

// A line control on a form, for cls3D's etched line.
class LinePart : public Control3D {
 public:
  LinePart(tk::Line& l, FormSurface& surface) : l_(l), surface_(surface) {}
  DrawSurface& Parent() override { return surface_; }
  int Left() const override { return std::min(l_.X1(), l_.X2()); }
  int Top() const override { return std::min(l_.Y1(), l_.Y2()); }
  int Width() const override { return std::abs(l_.X2() - l_.X1()); }
  int Height() const override { return std::abs(l_.Y2() - l_.Y1()); }
  bool Visible() const override { return l_.Visible(); }
  void SetVisible(bool v) override { l_.SetVisible(v); }
  int X1() const override { return l_.X1(); }
  int Y1() const override { return l_.Y1(); }
  int X2() const override { return l_.X2(); }
  int Y2() const override { return l_.Y2(); }
  void SetBorderColor(Color c) override { l_.SetBorderColor(c); }
 private:
  tk::Line& l_;
  FormSurface& surface_;
};

}  // namespace insp
