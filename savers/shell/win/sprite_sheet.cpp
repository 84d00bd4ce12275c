/*
 * Keeps a loaded bitmap, a drawing surface borrowed on it and its size and grid in spec_. Take is
 * the one place a new bitmap comes in, so Load and LoadResource fail or succeed alike through it.
 * When a transparent colour is set, BuildMask makes a monochrome mask and a copy of the sheet with
 * its transparent pixels black, and Take rebuilds them for each new bitmap. DrawCell finds the
 * cell through CellOf and either masks it in with two blits or copies it, stretching when a size
 * is given.
 */
#include "sprite_sheet.h"

namespace saver {

// With no sheet loaded yet BuildMask returns at once, so the colour is only recorded and Take
// builds the mask later.
void SpriteSheet::SetTransparentColor(COLORREF c) {
  transparent_ = c;
  hasTransparent_ = true;
  BuildMask();
}

void SpriteSheet::ClearTransparentColor() {
  hasTransparent_ = false;
  mask_.Reset();
  black_.Reset();
}

void SpriteSheet::BuildMask() {
  mask_.Reset();
  black_.Reset();
  if (sheet_.Empty() || !hasTransparent_) return;
  const int w = spec_.widthPx, h = spec_.heightPx;
  mask_ = tk::MemorySurface(w, h, tk::MemorySurface::Format::Mono);
  // Colour to monochrome: pixels of the source's background colour become white.
  COLORREF oldBk = SetBkColor(sheet_.dc(), transparent_);
  BitBlt(mask_.dc(), 0, 0, w, h, sheet_.dc(), 0, 0, SRCCOPY);
  SetBkColor(sheet_.dc(), oldBk);
  black_ = tk::MemorySurface(w, h);
  BitBlt(black_.dc(), 0, 0, w, h, sheet_.dc(), 0, 0, SRCCOPY);
  // Monochrome to colour: white (transparent) becomes black, the rest white; AND clears them.
  SetBkColor(black_.dc(), RGB(0, 0, 0));
  SetTextColor(black_.dc(), RGB(255, 255, 255));
  BitBlt(black_.dc(), 0, 0, w, h, mask_.dc(), 0, 0, SRCAND);
}

bool SpriteSheet::Load(const std::string& path, int rows, int cols) {
  tk::Bitmap b;
  try {
    // A failed file load becomes false instead of an exception.
    b.LoadFromFile(path);
  } catch (const tk::LoadError&) {
    return false;
  }
  return Take(std::move(b), path, rows, cols);
}

bool SpriteSheet::LoadResource(const std::string& name, int rows, int cols) {
  tk::Bitmap b;
  b.LoadResource(name, true);
  return Take(std::move(b), name, rows, cols);
}

bool SpriteSheet::Take(tk::Bitmap&& b, const std::string& name, int rows, int cols) {
  // On bad input the sheet already held is left as it was.
  if (b.Empty() || rows <= 0 || cols <= 0) return false;
  mask_.Reset();
  black_.Reset();
  // The surfaces are reset before bitmap_ is replaced, so none is left on the bitmap being let go.
  sheet_.Reset();
  bitmap_ = std::move(b);
  sheet_ = tk::MemorySurface::Borrow(bitmap_.Handle());
  spec_.file = name;
  spec_.rows = rows;
  spec_.cols = cols;
  spec_.widthPx = bitmap_.Width();
  spec_.heightPx = bitmap_.Height();
  if (hasTransparent_) BuildMask();
  return true;
}

void SpriteSheet::DrawCell(HDC dc, int index, int x, int y, int w, int h) const {
  if (sheet_.Empty()) return;
  CellRect r = CellOf(spec_, index);
  // An empty cell rectangle draws nothing.
  if (r.w <= 0 || r.h <= 0) return;
  // The default -1 means the cell's own size: a 64 x 32 cell drawn with w = 128 is stretched to
  // twice its width.
  if (w < 0) w = r.w;
  if (h < 0) h = r.h;
  if (hasTransparent_ && !mask_.Empty()) {
    // Keep the background where the mask is white, then paint the sprite's own pixels in.
    COLORREF oldBk = SetBkColor(dc, RGB(255, 255, 255));
    COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
    if (w == r.w && h == r.h) {
      // AND blackens the sprite's shape and keeps the background elsewhere; OR then adds black_,
      // whose black pixels change nothing.
      BitBlt(dc, x, y, w, h, mask_.dc(), r.x, r.y, SRCAND);
      BitBlt(dc, x, y, w, h, black_.dc(), r.x, r.y, SRCPAINT);
    } else {
      SetStretchBltMode(dc, COLORONCOLOR);
      StretchBlt(dc, x, y, w, h, mask_.dc(), r.x, r.y, r.w, r.h, SRCAND);
      StretchBlt(dc, x, y, w, h, black_.dc(), r.x, r.y, r.w, r.h, SRCPAINT);
    }
    SetBkColor(dc, oldBk);
    SetTextColor(dc, oldText);
  } else if (w == r.w && h == r.h) {
    BitBlt(dc, x, y, w, h, sheet_.dc(), r.x, r.y, SRCCOPY);
  } else {
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, x, y, w, h, sheet_.dc(), r.x, r.y, r.w, r.h, SRCCOPY);
  }
}

HBITMAP SpriteSheet::GraphicCell(int index) const {
  if (sheet_.Empty()) return nullptr;
  CellRect r = CellOf(spec_, index);
  if (r.w <= 0 || r.h <= 0) return nullptr;
  // The cell is copied to a new surface whose bitmap is released to the caller.
  tk::MemorySurface cell(r.w, r.h);
  BitBlt(cell.dc(), 0, 0, r.w, r.h, sheet_.dc(), r.x, r.y, SRCCOPY);
  return cell.ReleaseBitmap();
}

}  // namespace saver
