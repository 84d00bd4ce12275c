/*
 * RecordingCanvas keeps each drawing call as a DrawOp in ops instead of drawing, so tests can
 * compare what was drawn as strings from str. It tracks a current point for LineTo and measures
 * text with fixed formulas scaled by the font size.
 */
#include "display/recording_canvas.h"

#include <cstdio>

namespace insp {

std::string DrawOp::str() const {
  // snprintf truncates any output longer than the buffer, so very long text is cut short in the
  // string.
  char buf[256];
  switch (kind) {
    case Line: std::snprintf(buf, sizeof buf, "line %d,%d-%d,%d c%x", x1, y1, x2, y2, color); break;
    case Box: std::snprintf(buf, sizeof buf, "box %d,%d-%d,%d c%x", x1, y1, x2, y2, color); break;
    case Clear: std::snprintf(buf, sizeof buf, "clear c%x", color); break;
    case Text: std::snprintf(buf, sizeof buf, "text %d,%d '%s' c%x", x1, y1, text.c_str(), color); break;
    case Blit:
      // For blits, x2 and y2 hold the destination width and height, not a second corner.
      std::snprintf(buf, sizeof buf, "blit %d,%d %dx%d <- %d,%d %dx%d", x1, y1, x2, y2, sx, sy, sw, sh);
      break;
  }
  return buf;
}

void RecordingCanvas::LineTo(int x, int y, Color c) {
  DrawOp op;
  op.kind = DrawOp::Line;
  // The line starts at the current point and leaves the current point at its own end, so
  // consecutive LineTo calls chain.
  op.x1 = cx_; op.y1 = cy_; op.x2 = x; op.y2 = y; op.color = c;
  ops.push_back(op);
  cx_ = x; cy_ = y;
}

void RecordingCanvas::FillBox(int x1, int y1, int x2, int y2, Color c) {
  DrawOp op;
  op.kind = DrawOp::Box;
  op.x1 = x1; op.y1 = y1; op.x2 = x2; op.y2 = y2; op.color = c;
  ops.push_back(op);
  // FillBox also moves the current point, to its second corner.
  cx_ = x2; cy_ = y2;
}

void RecordingCanvas::Clear(Color c) {
  DrawOp op;
  op.kind = DrawOp::Clear;
  op.color = c;
  ops.push_back(op);
}

void RecordingCanvas::Text(int x, int y, const std::string& text, Color c) {
  DrawOp op;
  op.kind = DrawOp::Text;
  // The font in use is recorded with the text, so tests can tell which font a pass used.
  op.x1 = x; op.y1 = y; op.text = text; op.color = c; op.font = font_;
  ops.push_back(op);
}

int RecordingCanvas::TextWidth(const std::string& text) {
  // Six pixels per character at size 8, scaled by size: "abc" at size 12 gives 3*6*12/8 = 27; a
  // size of 0 or less counts as 8.
  const int size = font_.size > 0 ? font_.size : 8;
  return int(text.size()) * 6 * size / 8;
}

int RecordingCanvas::TextHeight(const std::string&) {
  const int size = font_.size > 0 ? font_.size : 8;
  // 13 pixels at size 8, whatever the text; size 12 gives 19.
  return 13 * size / 8;
}

void RecordingCanvas::StretchBlit(int dx, int dy, int dw, int dh, const Pixmap& src, int sx, int sy, int sw,
                                  int sh) {
  DrawOp op;
  op.kind = DrawOp::Blit;
  op.x1 = dx; op.y1 = dy; op.x2 = dw; op.y2 = dh;
  op.sx = sx; op.sy = sy; op.sw = sw; op.sh = sh;
  // Only the source's id is kept, so two different pixmaps show up as different sources without
  // their pixels being copied.
  op.source = src.id();
  ops.push_back(op);
}

std::vector<std::string> RecordingCanvas::strs() const {
  std::vector<std::string> out;
  for (const DrawOp& op : ops) out.push_back(op.str());
  return out;
}

}  // namespace insp
