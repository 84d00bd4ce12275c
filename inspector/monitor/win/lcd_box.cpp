/*
 * Gives an LcdBox's display a GDI canvas over the picture box's drawing context. The canvas is
 * rebuilt only when that context or the box's client size changes.
 */
#include "lcd_box.h"

namespace sysv {

void LcdBox::SetBackColor(insp::Color c) {
  box_.SetColor(c);
  Clear();
}

void LcdBox::Clear() { box_.Cls(); }

insp::Canvas& LcdBox::canvas() {
  HDC dc = box_.DrawDC();
  int w = box_.ClientWidth(), h = box_.ClientHeight();
  if (!canvas_ || dc != dc_ || w != w_ || h != h_) {
    canvas_ = std::make_unique<insp::GdiCanvas>(dc, w, h);
    dc_ = dc;
    w_ = w;
    h_ = h;
  }
  return *canvas_;
}

}  // namespace sysv
