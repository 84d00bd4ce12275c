// A canvas that keeps a list of what was drawn, for exact tests of drawings.
#pragma once

#include <string>
#include <vector>

#include "display/canvas.h"

namespace insp {

struct DrawOp {
  enum Kind { Line, Box, Clear, Text, Blit } kind = Line;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // Line: from, to; Box: corners; Blit: dest x, y, w, h
  int sx = 0, sy = 0, sw = 0, sh = 0;   // Blit: source rectangle
  Color color = 0;
  std::string text;                     // Text; Blit: nothing
  FontSpec font;                        // Text: the font in use
  uint64_t source = 0;                  // Blit: Pixmap id
  // "line 1,2-3,4 c80000010", "box 1,2-3,4 cff", "text 5,6 'abc' c0", "blit 0,0 14x25 <- 28,25 14x25"
  std::string str() const;
};

class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(int width = 640, int height = 480) : width_(width), height_(height) {}
  void MoveTo(int x, int y) override { cx_ = x; cy_ = y; }
  void LineTo(int x, int y, Color c) override;
  void FillBox(int x1, int y1, int x2, int y2, Color c) override;
  void Clear(Color c) override;
  void SetFont(const FontSpec& font) override { font_ = font; }
  void Text(int x, int y, const std::string& text, Color c) override;
  // Text is measured as 6 pixels per character times size/8 and 13 pixels high times size/8.
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  void StretchBlit(int dx, int dy, int dw, int dh, const Pixmap& src, int sx, int sy, int sw, int sh) override;
  void Flush() override { ++flushes; }

  std::vector<DrawOp> ops;
  int flushes = 0;
  std::vector<std::string> strs() const;  // every op as text
  void Reset() { ops.clear(); flushes = 0; }
  int curX() const { return cx_; }
  int curY() const { return cy_; }
  const FontSpec& font() const { return font_; }

 private:
  int width_, height_;
  int cx_ = 0, cy_ = 0;
  FontSpec font_;
};

}  // namespace insp
