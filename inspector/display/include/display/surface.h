// The drawing state of a window or picture box that keeps its drawing: scale mode, draw mode and
// width, text colour, background colour, transparent text, the current font and the print position,
// over a canvas that draws into the window's persistent picture.
#pragma once

#include <string>

#include "display/canvas.h"

namespace insp {

enum : int { kScaleTwips = 1, kScalePixels = 3 };
enum : int { kDrawCopyPen = 13 };

class DrawSurface {
 public:
  explicit DrawSurface(Canvas& canvas) : canvas_(&canvas) {}
  virtual ~DrawSurface() = default;
  Canvas& canvas() { return *canvas_; }
  void setCanvas(Canvas& canvas) { canvas_ = &canvas; }
  // Called before a drawing class uses the surface: a window brings its picture, size and
  // background colour up to date here (and has what follows shown).
  virtual void Prepare() {}

  int scaleMode = kScaleTwips;
  int drawMode = kDrawCopyPen;
  int drawWidth = 1;
  Color foreColor = 0;                 // text and line colour
  Color backColor = SysColor(COLOR_BTNFACE_);
  bool fontTransparent = true;
  bool autoRedraw = false;
  FontSpec font{"MS Sans Serif", 8};
  int currentX = 0, currentY = 0;
  // The inside (client area) in pixels.
  int scaleLeft = 0, scaleTop = 0, scaleWidth = 0, scaleHeight = 0;

  // Prints text at the print position in the text colour and font; the position moves below it.
  void Print(const std::string& text);
  int TextWidth(const std::string& text);
  int TextHeight(const std::string& text);
  // Clears to the background colour and puts the print position at the top left.
  void Cls();

 protected:
  DrawSurface() : canvas_(nullptr) {}  // for windows that bind their canvas in Prepare
 private:
  Canvas* canvas_;
};

}  // namespace insp
