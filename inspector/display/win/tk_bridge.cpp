/*
 * Connects toolkit controls to the display classes. FormSurface presents a form's drawing dc as a
 * surface whose scale is its client size in pixels, and PictureContainer lets display code draw
 * into a picture box; each builds a new GdiCanvas whenever the dc or the client size changes.
 */
#include "tk_bridge.h"

namespace insp {

FontSpec ToFontSpec(const tk::Font& f) {
  // An empty font name falls back to "MS Sans Serif".
  return FontSpec{f.name.empty() ? "MS Sans Serif" : f.name, f.size, f.bold, f.underline, f.italic, f.strikeOut};
}

FormSurface::FormSurface(tk::Form& form) : form_(form) {
  const tk::Font f = form.GetFont();
  font = ToFontSpec(f);
  foreColor = tk::ToColorRef(f.color, GetSysColor(COLOR_WINDOWTEXT));
  Prepare();
}

void FormSurface::Prepare() {
  HDC dc = form_.DrawDC();
  const int w = form_.ClientWidth(), h = form_.ClientHeight();
  // GdiCanvas holds both the dc and the size, so a change to either needs a new one, and setCanvas
  // rebinds the surface to it.
  if (!gdi_ || dc != dc_ || w != w_ || h != h_) {
    gdi_.reset(new GdiCanvas(dc, w, h));
    dc_ = dc;
    w_ = w;
    h_ = h;
    setCanvas(*gdi_);
  }
  // The scale is reset to the client area in pixels on every call, whatever it was before.
  scaleLeft = 0;
  scaleTop = 0;
  scaleWidth = w;
  scaleHeight = h;
  backColor = tk::ToColorRef(form_.GetColor(), GetSysColor(COLOR_BTNFACE));
  form_.Invalidate();
}

int PictureContainer::BorderStyle() const { return box_.Border() ? 1 : 0; }

int PictureContainer::Appearance() const { return box_.Border() ? 1 : 0; }

void PictureContainer::SetBackColor(Color c) {
  box_.SetColor(c);
  box_.Cls();
}

void PictureContainer::RefreshPart(int x, int y, int width, int height) {
  if (!box_.hwnd()) return;
  const RECT part{x, y, x + width, y + height};
  // FALSE skips erasing the background, since the box's picture covers the whole part.
  InvalidateRect(box_.hwnd(), &part, FALSE);  // the box's picture covers it: no background first
}

Canvas& PictureContainer::canvas() {
  HDC dc = box_.DrawDC();
  const int w = box_.ClientWidth(), h = box_.ClientHeight();
  // Checked on each call, so drawing follows the box's current dc and size.
  if (!gdi_ || dc != dc_ || w != w_ || h != h_) {
    gdi_.reset(new GdiCanvas(dc, w, h));
    dc_ = dc;
    w_ = w;
    h_ = h;
  }
  return *gdi_;
}

bool ControlPart::IsLabel() const { return dynamic_cast<const tk::Label*>(&c_) != nullptr; }

Color ControlPart::ForeColor() const { return c_.TextColorRef(); }

}  // namespace insp
