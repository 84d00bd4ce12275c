/*
 * Adapts a tk::Form as an insp::DrawSurface. The surface starts on a placeholder canvas, and
 * Prepare builds a GdiCanvas for the form's current DC and client size. The canvas is rebuilt only
 * when the DC or the size changes, and every flush invalidates the form. Control3DOf reports a
 * control's font and text colour.
 */
#include "form_drawing.h"

namespace sysv {

// The base class needs a canvas at construction, so it gets dummyCanvas_ until the first Prepare.
FormSurface::FormSurface(tk::Form& form) : insp::DrawSurface(dummyCanvas_), form_(form) {}

void FormSurface::Prepare() {
  HDC dc = form_.DrawDC();
  int w = form_.ClientWidth(), h = form_.ClientHeight();
  if (!canvas_ || dc != dc_ || w != w_ || h != h_) {
    canvas_ = std::make_unique<insp::GdiCanvas>(dc, w, h);
    canvas_->OnFlush(&FormSurface::Flushed, this);
    dc_ = dc;
    w_ = w;
    h_ = h;
    setCanvas(*canvas_);
  }
  scaleWidth = w;
  scaleHeight = h;
  autoRedraw = true;
  // The form's colour is converted to a COLORREF, with the system button face as the fallback
  // value.
  backColor = tk::ToColorRef(form_.GetColor(), GetSysColor(COLOR_BTNFACE));
  form_.Invalidate();
}

void FormSurface::Flushed(void* self) { static_cast<FormSurface*>(self)->form_.Invalidate(); }

insp::FontSpec Control3DOf::Font() const {
  tk::Font f = c_.GetFont();
  insp::FontSpec s;
  // A control with no font name is treated as MS Sans Serif.
  s.name = f.name.empty() ? "MS Sans Serif" : f.name;
  s.size = f.size;
  s.bold = f.bold;
  s.italic = f.italic;
  s.underline = f.underline;
  s.strikethru = f.strikeOut;
  return s;
}

insp::Color Control3DOf::ForeColor() const { return c_.TextColorRef(); }

}  // namespace sysv
