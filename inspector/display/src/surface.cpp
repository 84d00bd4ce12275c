/*
 * Each text call first hands the surface's font to the canvas, so measuring and printing always
 * use the surface's current font even when another surface shares the canvas. Print moves the
 * print position down one line and leaves currentX where it was.
 */
#include "display/surface.h"

namespace insp {

void DrawSurface::Print(const std::string& text) {
  canvas_->SetFont(font);
  canvas_->Text(currentX, currentY, text, foreColor);
  currentY += canvas_->TextHeight(text);
}

int DrawSurface::TextWidth(const std::string& text) {
  canvas_->SetFont(font);
  return canvas_->TextWidth(text);
}

int DrawSurface::TextHeight(const std::string& text) {
  canvas_->SetFont(font);
  return canvas_->TextHeight(text);
}

void DrawSurface::Cls() {
  canvas_->Clear(backColor);
  currentX = currentY = 0;
}

}  // namespace insp
