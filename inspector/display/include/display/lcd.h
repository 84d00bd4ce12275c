// clsLCD: a seven-segment read-out drawn into a picture box from a strip of digit glyphs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/canvas.h"

namespace insp {

// The picture box a display draws into.
class LcdContainer {
 public:
  virtual ~LcdContainer() = default;
  virtual double Height() const = 0;               // outer height in the parent's units
  virtual int OuterHeightPixels() const = 0;
  virtual void SetOuterHeightPixels(int h) = 0;    // the parent's scale is left as it was
  virtual int BorderStyle() const = 0;             // 0 none, 1 single
  virtual int Appearance() const = 0;              // 0 flat, 1 three-dimensional
  virtual int InsideWidthPixels() const = 0;
  virtual void KeepDrawingInPixels() = 0;          // persistent drawing on, scale in pixels
  virtual void SetBackColor(Color c) = 0;          // also clears the box
  virtual void Clear() = 0;                        // to its background colour
  virtual void Refresh() = 0;
  // Shows what was drawn in that part of the inside (pixels); the whole box where not told apart.
  virtual void RefreshPart(int /*x*/, int /*y*/, int /*width*/, int /*height*/) { Refresh(); }
  virtual Canvas& canvas() = 0;
};

// Geometry of the glyph strip.
namespace lcdstrip {
constexpr int kWidth = 226, kHeight = 50, kCellHeight = 25, kWideWidth = 14, kNarrowWidth = 5;
constexpr int kNarrowX = 196;
enum Wide { kMinus = 10, kBlank = 11, kLetterA = 12, kLetterP = 13 };
enum Narrow { kPointLit = 0, kPointUnlit = 1, kColonLit = 2, kColonUnlit = 3, kCommaLit = 4, kCommaUnlit = 5 };
// The strip as drawn by the art generator (Digits2.bmp), read once.
const Pixmap& Original();
// (fore AND strip) OR (back AND NOT strip) over the whole strip, by raster operations.
Pixmap Colour(const Pixmap& strip, Color fore, Color back);
}  // namespace lcdstrip

// The greatest glyph height, at most 25 pixels, at which the text fits in insideWidth pixels: the
// cell widths follow the glyph height as in a display of that height (AutoSize 1). 0 when even
// one-pixel glyphs do not fit.
int GlyphHeightToFit(const std::string& text, int insideWidth);

class clsLCD {
 public:
  clsLCD();
  ~clsLCD();
  clsLCD(const clsLCD&) = delete;
  clsLCD& operator=(const clsLCD&) = delete;

  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& text);
  // Draws the whole text again (Caption draws only the cells that differ from what the box shows).
  void Redisplay() {
    drawn_.clear();
    Caption(std::string(caption_));
  }
  // nullptr is not a picture box: a message, and the previous container stays.
  void Container(LcdContainer* box);
  void AutoSize(int value);
  void Cls() { Caption(std::string()); }
  bool ShowUnlitSegments() const { return showUnlit_; }
  void ShowUnlitSegments(bool value);
  int Alignment() const { return alignment_; }
  void Alignment(int value);  // values other than 0, 1 and 2 are refused
  bool BlinkColon() const { return blinkColon_; }
  void BlinkColon(bool value);
  bool FlashDigits() const { return flashDigits_; }
  void FlashDigits(bool value);
  Color ForeColor() const { return fore_; }
  void ForeColor(Color c);
  void SelectForeColor() {}
  Color BackColor() const { return back_; }
  void BackColor(Color c);
  void SelectBackColor() {}
  void About() {}

  // For tests and drawing checks.
  int GlyphHeight() const { return glyphHeight_; }
  int DigitWidth() const { return digitWidth_; }
  int NarrowWidth() const { return narrowWidth_; }
  const Pixmap& Source() const { return source_; }  // the strip in this display's colours

 private:
  void BuildGlyphStrip();
  void ComputeGlyphSize();
  void DrawText(const std::string& text);
  int CentringOffset() const;
  // A cell of the box: where it stands and which glyph of the strip it shows.
  struct Cell {
    int x, width, sx;
    bool operator==(const Cell& o) const { return x == o.x && width == o.width && sx == o.sx; }
  };
  void Layout(const std::string& text, std::vector<Cell>& cells);
  void DrawCell(const Cell& c);
  // The cell a character draws in the current phase: wide (true) or narrow, index; false when none.
  bool CellFor(char ch, bool& wide, int& index) const;

  LcdContainer* box_ = nullptr;
  Pixmap source_;  // picSource
  std::string caption_;
  int autoSize_ = 0, alignment_ = 1;
  bool showUnlit_ = false, blinkColon_ = false, flashDigits_ = false;
  Color fore_ = 0xFF, back_ = 0;
  int cursorX_ = 0, glyphRow_ = 25;
  bool colonLit_ = true, digitsLit_ = true, sizeValid_ = false;
  int glyphHeight_ = 0, digitWidth_ = 0, narrowWidth_ = 0;
  long lastHeight_ = 0;
  std::vector<Cell> drawn_;  // what the box shows; empty when it shows something else (cleared, new size)
};

}  // namespace insp
