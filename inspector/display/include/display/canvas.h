// The small drawing interface that the inspector's display classes draw through.
//
// Colours are 32-bit values with red in the low byte, green in the second and blue in the third
// (0xFF red, 0xFF00 green). A value with the top bit set names a system colour by its index
// (SysColor(COLOR_BTNSHADOW_)); the canvas resolves it when it draws, so drawings follow the
// user's colour scheme.
//
// Coordinates are pixels. A line runs from the current point to the end point, which is not drawn,
// and leaves the current point there; a filled box includes both corners.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace insp {

using Color = uint32_t;

enum : int { COLOR_BTNFACE_ = 15, COLOR_BTNSHADOW_ = 16, COLOR_3DHILIGHT_ = 20, COLOR_3DDKSHADOW_ = 21 };
constexpr Color kSysColorFlag = 0x80000000u;
constexpr Color SysColor(int index) { return kSysColorFlag | Color(index); }
constexpr bool IsSysColor(Color c) { return (c & kSysColorFlag) != 0; }
constexpr Color Rgb(int r, int g, int b) { return Color(r & 255) | Color(g & 255) << 8 | Color(b & 255) << 16; }

struct FontSpec {
  std::string name;
  int size = 0;  // points
  bool bold = false, underline = false, italic = false, strikethru = false;
  bool operator==(const FontSpec& o) const {
    return name == o.name && size == o.size && bold == o.bold && underline == o.underline &&
           italic == o.italic && strikethru == o.strikethru;
  }
};

// A picture in memory, pixels in the colour format above (top byte unused).
class Pixmap {
 public:
  Pixmap() = default;
  Pixmap(int width, int height, Color fill = 0);
  int width() const { return w_; }
  int height() const { return h_; }
  Color at(int x, int y) const;             // 0 outside
  void set(int x, int y, Color c);          // ignores points outside
  void Fill(Color c);
  // Raster operations over the whole picture from (0,0) with the sources of the same size.
  enum Rop { kCopy, kNotCopy, kAnd, kPaint };  // SRCCOPY, NOTSRCCOPY, SRCAND, SRCPAINT
  void Blit(const Pixmap& src, Rop rop);
  // Identity for caches of drawn copies: unique per picture, changes with every change.
  uint64_t id() const { return id_; }
  uint64_t generation() const { return generation_; }
  const std::vector<Color>& pixels() const { return px_; }

  // Reads a 24-bit uncompressed .BMP file image; false (and an empty picture) otherwise.
  static bool FromBmp(const std::string& bytes, Pixmap& out);

 private:
  void touch();
  int w_ = 0, h_ = 0;
  std::vector<Color> px_;
  uint64_t id_ = 0, generation_ = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y, Color c) = 0;
  virtual void FillBox(int x1, int y1, int x2, int y2, Color c) = 0;  // current point left at (x2, y2)
  virtual void Clear(Color c) = 0;                                     // the whole surface
  virtual void SetFont(const FontSpec& font) = 0;
  virtual void Text(int x, int y, const std::string& text, Color c) = 0;  // transparent background
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;
  virtual void StretchBlit(int dx, int dy, int dw, int dh, const Pixmap& src, int sx, int sy, int sw,
                           int sh) = 0;
  virtual void Flush() {}  // makes the drawing visible (a refresh of the window)
  // Convenience: a segment from A to B.
  void Line(int x1, int y1, int x2, int y2, Color c) { MoveTo(x1, y1); LineTo(x2, y2, c); }
};

}  // namespace insp
