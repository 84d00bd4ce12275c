/*
 * clsLCD draws text as segment-display glyphs in a picture box by stretching cells out of a glyph
 * strip recoloured to the chosen fore and back colours. Container must be called first: it binds
 * the box and builds the coloured strip, and the drawing methods do nothing or complain until
 * then. Caption recomputes the glyph size when needed, toggles the blink and flash phases, then
 * DrawText lays out cells and compares them with drawn_, the cells drawn last, redrawing only the
 * cells that changed when the layout matches. Colour setters rebuild the strip, and alignment and
 * unlit-segment setters redraw the current caption.
 */
#include "display/lcd.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"

// The glyph strip drawn by the art generator, embedded at build time.
extern const unsigned char kDigits2Bmp[];
extern const unsigned long kDigits2BmpSize;

namespace insp {

namespace lcdstrip {

const Pixmap& Original() {
  // Decoded once, on first use; if decoding fails, a blank strip of the same size stands in.
  static const Pixmap strip = [] {
    Pixmap p;
    if (!Pixmap::FromBmp(std::string(reinterpret_cast<const char*>(kDigits2Bmp), kDigits2BmpSize), p))
      p = Pixmap(kWidth, kHeight);  // cannot happen with the embedded strip; draws blank cells
    return p;
  }();
  return strip;
}

// Recolours a black-and-white strip: a white pixel becomes fore (NOT gives 0, ANDed into back
// leaves 0; fore AND white gives fore; 0 OR fore) and a black pixel becomes back (NOT gives white,
// ANDed with back keeps back; fore AND black gives 0). Grey pixels mix bitwise.
Pixmap Colour(const Pixmap& strip, Color fore, Color back) {
  const int w = strip.width(), h = strip.height();
  Pixmap temp1(w, h, 0xFFFFFF), temp2(w, h, 0);
  temp2.Fill(back);                          // picTempImage2 cleared to the background colour
  temp1.Blit(strip, Pixmap::kNotCopy);     // the inverted strip
  temp2.Blit(temp1, Pixmap::kAnd);         // background where the strip is black
  temp1.Fill(fore);
  temp1.Blit(strip, Pixmap::kAnd);         // lit colour where the strip is white
  Pixmap source(w, h);
  source.Blit(temp2, Pixmap::kCopy);
  source.Blit(temp1, Pixmap::kPaint);
  return source;
}

}  // namespace lcdstrip

namespace {
const char kTitle[] = "Sysvane";
}

// Counts wide and narrow characters, ignoring all others, and tries heights downward until the
// scaled widths fit. For "12:30" (4 wide, 1 narrow) at height 25 the width is 56+5=61; with an
// inside width of 60, height 24 gives 4*13+5=57 and is returned. It returns 0 when even height 1
// is too wide.
int GlyphHeightToFit(const std::string& text, int insideWidth) {
  int wide = 0, narrow = 0;
  for (char ch : text) {
    if ((ch >= '0' && ch <= '9') || ch == '-' || ch == ' ' || ch == 'a' || ch == 'A' || ch == 'p' || ch == 'P')
      ++wide;
    else if (ch == '.' || ch == ':' || ch == ',')
      ++narrow;
  }
  for (int h = lcdstrip::kCellHeight; h > 0; --h) {
    const long width = wide * std::lround(h / 25.0 * 14) + narrow * std::lround(h / 25.0 * 5);
    if (width <= insideWidth) return h;
  }
  return 0;
}

clsLCD::clsLCD() = default;

clsLCD::~clsLCD() {
  if (box_) box_->Clear();
  box_ = nullptr;
  drawn_.clear();
}

void clsLCD::Container(LcdContainer* box) {
  // On a null box the previous container, if any, stays bound.
  if (!box) {
    platform::MsgBox(nullptr, "LCD container is not a PictureBox!", kTitle,
                     platform::MB_OK_ | platform::MB_ICONHAND_);
    return;
  }
  box_ = box;
  drawn_.clear();
  box_->KeepDrawingInPixels();
  BuildGlyphStrip();
}

void clsLCD::AutoSize(int value) {
  autoSize_ = value;
  // This only marks the size stale; the next Caption recomputes it.
  sizeValid_ = false;
}

void clsLCD::ShowUnlitSegments(bool value) {
  showUnlit_ = value;
  // The strip holds two glyph rows: row 0 is drawn with unlit segments visible and row 25 without.
  glyphRow_ = value ? 0 : 25;
  drawn_.clear();
  DrawText(caption_);
}

void clsLCD::Alignment(int value) {
  if (value < 0 || value > 2) return;
  alignment_ = value;
  drawn_.clear();
  DrawText(caption_);
}

void clsLCD::BlinkColon(bool value) {
  blinkColon_ = value;
  // Turning blinking off leaves the colon lit, so it cannot stay stuck in its dark phase.
  if (!value) colonLit_ = true;
}

void clsLCD::FlashDigits(bool value) {
  flashDigits_ = value;
  if (!value) digitsLit_ = true;
}

void clsLCD::ForeColor(Color c) {
  fore_ = c;
  BuildGlyphStrip();
}

void clsLCD::BackColor(Color c) {
  back_ = c;
  BuildGlyphStrip();
}

void clsLCD::BuildGlyphStrip() {
  if (!box_) return;
  drawn_.clear();
  box_->SetBackColor(back_);
  source_ = lcdstrip::Colour(lcdstrip::Original(), fore_, back_);
}

void clsLCD::Caption(const std::string& text) {
  if (!box_) {
    platform::MsgBox(nullptr, "The Container property has not been set!", kTitle,
                     platform::MB_OK_ | platform::MB_ICONEXCLAMATION_);
    return;
  }
  // Height is in the box's own units and is only compared between calls; in mode 1 a change forces
  // the glyph size to be recomputed.
  const long height = std::lround(box_->Height());
  if (autoSize_ == 1 && height != lastHeight_) sizeValid_ = false;
  lastHeight_ = height;
  if (!sizeValid_) ComputeGlyphSize();
  // Each Caption call flips the phase, so the colon blinks at whatever rate the caller updates.
  if (blinkColon_) colonLit_ = !colonLit_;
  if (flashDigits_) digitsLit_ = !digitsLit_;
  DrawText(text);
}

// Mode 0 fixes 25-pixel glyphs and resizes the box to fit (29 with a single raised border); mode 1
// derives the glyph height from the box (31 outer pixels with a single raised border gives 27);
// mode 2 keeps 25 without resizing.
void clsLCD::ComputeGlyphSize() {
  const bool single = box_->BorderStyle() == 1;
  const bool raised = single && box_->Appearance() == 1;
  switch (autoSize_) {
    case 0:
      glyphHeight_ = 25;
      box_->SetOuterHeightPixels(25 + (single ? 2 : 0) + (raised ? 2 : 0));
      break;
    case 1:
      glyphHeight_ = box_->OuterHeightPixels() - (single ? 2 : 0) - (raised ? 2 : 0);
      break;
    case 2:
      glyphHeight_ = 25;
      break;
    default:
      break;  // the glyph height stays as it was
  }
  // Widths scale from a 25-pixel cell: a height of 20 gives digits round(11.2)=11 and narrow cells
  // round(4.0)=4.
  digitWidth_ = int(std::lround(glyphHeight_ / 25.0 * 14));
  narrowWidth_ = int(std::lround(glyphHeight_ / 25.0 * 5));
  sizeValid_ = true;
  drawn_.clear();
}

// Returns false for characters with no glyph, which Layout skips. In the dark flash phase wide
// characters map to the blank cell and narrow ones to their unlit variants, so every width and
// position stays the same.
bool clsLCD::CellFor(char ch, bool& wide, int& index) const {
  wide = true;
  if (ch >= '0' && ch <= '9') index = digitsLit_ ? ch - '0' : lcdstrip::kBlank;
  else if (ch == '-') index = digitsLit_ ? int(lcdstrip::kMinus) : lcdstrip::kBlank;
  else if (ch == 'a' || ch == 'A') index = digitsLit_ ? int(lcdstrip::kLetterA) : lcdstrip::kBlank;
  else if (ch == 'p' || ch == 'P') index = digitsLit_ ? int(lcdstrip::kLetterP) : lcdstrip::kBlank;
  else if (ch == ' ') index = lcdstrip::kBlank;
  else {
    wide = false;
    if (ch == '.') index = digitsLit_ ? lcdstrip::kPointLit : lcdstrip::kPointUnlit;
    else if (ch == ':') index = digitsLit_ && colonLit_ ? lcdstrip::kColonLit : lcdstrip::kColonUnlit;
    else if (ch == ',') index = digitsLit_ ? lcdstrip::kCommaLit : lcdstrip::kCommaUnlit;
    else return false;
  }
  return true;
}

void clsLCD::Layout(const std::string& text, std::vector<Cell>& cells) {
  cells.clear();
  const int n = int(text.size());
  switch (alignment_) {
    case 0: cursorX_ = 0; break;
    // Right alignment starts one pixel short of the right edge and walks the text backwards,
    // moving left before each cell is placed.
    case 1: cursorX_ = box_->InsideWidthPixels() - 1; break;
    // CentringOffset measures caption_, which DrawText sets to the new text before calling Layout.
    default: cursorX_ = CentringOffset(); break;
  }
  for (int k = 0; k < n; ++k) {
    const char ch = text[size_t(alignment_ == 1 ? n - 1 - k : k)];
    bool wide = true;
    int index = 0;
    if (!CellFor(ch, wide, index)) continue;
    // Wide cells sit side by side from x 0 of the strip; narrow cells follow from kNarrowX.
    const int sx = wide ? lcdstrip::kWideWidth * index : lcdstrip::kNarrowX + lcdstrip::kNarrowWidth * index;
    const int w = wide ? digitWidth_ : narrowWidth_;
    if (alignment_ == 1) cursorX_ -= w;
    cells.push_back({cursorX_, w, sx});
    if (alignment_ != 1) cursorX_ += w;
  }
}

void clsLCD::DrawText(const std::string& text) {
  if (!box_) return;
  // Empty text clears the box but leaves caption_ as it was.
  if (text.empty()) {
    box_->Clear();
    drawn_.clear();
    return;
  }
  caption_ = text;
  std::vector<Cell> cells;
  Layout(caption_, cells);
  // The same cells in the same places: only the glyphs that differ are drawn, and only their part
  // of the box is shown again. Otherwise the box is cleared and drawn whole.
  bool sameCells = !drawn_.empty() && drawn_.size() == cells.size();
  for (size_t i = 0; sameCells && i < cells.size(); ++i)
    sameCells = cells[i].x == drawn_[i].x && cells[i].width == drawn_[i].width;
  if (!sameCells) {
    box_->Clear();
    for (const Cell& c : cells) DrawCell(c);
    box_->Refresh();
    drawn_ = cells;
    return;
  }
  int left = 0, right = 0;
  bool any = false;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (cells[i] == drawn_[i]) continue;
    DrawCell(cells[i]);
    left = any ? std::min(left, cells[i].x) : cells[i].x;
    right = any ? std::max(right, cells[i].x + cells[i].width) : cells[i].x + cells[i].width;
    any = true;
  }
  drawn_ = cells;
  // The refreshed strip spans from the leftmost to the rightmost changed cell: changed cells at x
  // 0 and 28, each 14 wide, give RefreshPart(0, 0, 42, glyphHeight_).
  if (any) box_->RefreshPart(left, 0, right - left, glyphHeight_);
}

int clsLCD::CentringOffset() const {
  int total = 0;
  for (char ch : caption_) {
    bool wide = true;
    int index = 0;
    if (CellFor(ch, wide, index)) total += wide ? digitWidth_ : narrowWidth_;
  }
  // When the text is wider than the box, this goes negative and the text overhangs both sides.
  return (box_->InsideWidthPixels() - total) / 2;
}

void clsLCD::DrawCell(const Cell& c) {
  // The source width depends on which region of the strip sx lies in; the cell is stretched to its
  // laid-out width and the glyph height.
  const int sw = c.sx >= lcdstrip::kNarrowX ? lcdstrip::kNarrowWidth : lcdstrip::kWideWidth;
  box_->canvas().StretchBlit(c.x, 0, c.width, glyphHeight_, source_, c.sx, glyphRow_, sw, lcdstrip::kCellHeight);
}

}  // namespace insp
