// The form toolkit's windows and labels as the three-dimensional drawing class sees them.
#pragma once

#include <memory>

#include "display/gdi_canvas.h"
#include "display/recording_canvas.h"
#include "display/threed.h"
#include "toolkit/toolkit.h"

namespace sysv {

// A form's persistent drawing as a drawing surface.
class FormSurface : public insp::DrawSurface {
 public:
  explicit FormSurface(tk::Form& form);
  void Prepare() override;
 private:
  static void Flushed(void* self);
  tk::Form& form_;
  insp::RecordingCanvas dummyCanvas_;
  std::unique_ptr<insp::GdiCanvas> canvas_;
  HDC dc_ = nullptr;
  int w_ = 0, h_ = 0;
};

// A label (or any control) of that form.
class Control3DOf : public insp::Control3D {
 public:
  Control3DOf(FormSurface& surface, tk::Control& c, bool isLabel = true) : s_(surface), c_(c), label_(isLabel) {}
  insp::DrawSurface& Parent() override { return s_; }
  int Left() const override { return c_.Left(); }
  int Top() const override { return c_.Top(); }
  int Width() const override { return c_.Width(); }
  int Height() const override { return c_.Height(); }
  bool Visible() const override { return c_.Visible(); }
  void SetVisible(bool v) override { c_.SetVisible(v); }
  std::string Caption() const override { return c_.Caption(); }
  void SetCaption(const std::string& s) override { c_.SetCaption(s); }
  bool IsLabel() const override { return label_; }
  insp::FontSpec Font() const override;
  insp::Color ForeColor() const override;
 private:
  FormSurface& s_;
  tk::Control& c_;
  bool label_;
};

}  // namespace sysv
