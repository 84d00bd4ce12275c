// Drawing helpers over GDI: a memory drawing surface, a scoped selection and a solid fill.
//
// Every memory device context of the toolkit and of the programs is a MemorySurface: the DC, the
// bitmap drawn into and the DC's original bitmap, put back before the DC goes.
#pragma once

#include <windows.h>

#include <cstdint>

namespace tk {

class MemorySurface {
 public:
  enum class Format {
    Screen,   // a bitmap compatible with the screen (back buffers)
    Dib32,    // a 32-bit top-down DIB section whose pixels can be read directly (Bits())
    Mono,     // a monochrome bitmap (transparency masks)
  };

  MemorySurface() = default;                   // empty: no DC
  // A new bitmap of width x height pixels (at least 1 x 1), its contents undefined until filled.
  MemorySurface(int width, int height, Format format = Format::Screen);
  // A surface over a bitmap that already exists: Adopt frees it with the surface, Borrow leaves
  // it to the caller. Borrow(nullptr) gives a bare memory DC to select bitmaps into (ScopedSelect).
  static MemorySurface Adopt(HBITMAP owned);
  static MemorySurface Borrow(HBITMAP kept);

  ~MemorySurface() { Reset(); }
  MemorySurface(MemorySurface&& o) noexcept;
  MemorySurface& operator=(MemorySurface&& o) noexcept;
  MemorySurface(const MemorySurface&) = delete;
  MemorySurface& operator=(const MemorySurface&) = delete;

  bool Empty() const { return dc_ == nullptr; }
  HDC dc() const { return dc_; }
  HBITMAP Bitmap() const { return bitmap_; }
  int Width() const { return w_; }
  int Height() const { return h_; }
  // Dib32: the pixels, row by row from the top, blue in the low byte (GdiFlush before reading
  // what GDI drew); nullptr for the other formats.
  uint32_t* Bits() const { return bits_; }
  // The layout of Bits() for the calls that take device-independent pixels.
  static BITMAPINFO Dib32Info(int width, int height);

  void Fill(COLORREF colour);                  // the whole surface
  // A new bitmap of the new size in the same DC (callers that keep dc() go on drawing into it):
  // what was drawn stays at the top left, the rest takes the colour.
  void Resize(int width, int height, COLORREF fill);
  // Ends the surface but keeps its bitmap: the caller owns the returned bitmap.
  HBITMAP ReleaseBitmap();
  void Reset();                                // frees everything; the surface is empty after

 private:
  void Select(HBITMAP bitmap, bool owned);
  Format format_ = Format::Screen;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ original_ = nullptr;
  bool owned_ = false;
  uint32_t* bits_ = nullptr;
  int w_ = 0, h_ = 0;
};

// Selects a pen, brush, font or bitmap into a DC for the life of the object and puts the one it
// replaced back after.
class ScopedSelect {
 public:
  ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~ScopedSelect() {
    if (previous_) SelectObject(dc_, previous_);
  }
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// A solid pen of the given width and colour, selected into a DC for the life of the object; the
// previous pen is put back and the pen freed after.
class ScopedPen {
 public:
  ScopedPen(HDC dc, int width, COLORREF colour);
  ~ScopedPen();
  ScopedPen(const ScopedPen&) = delete;
  ScopedPen& operator=(const ScopedPen&) = delete;

 private:
  HDC dc_;
  HPEN pen_;
  HGDIOBJ previous_;
};

// Fills the rectangle with one colour.
void FillSolid(HDC dc, const RECT& r, COLORREF colour);
// Copies source (its full size) into a new screen-compatible bitmap of width x height pixels,
// stretched by whole rows and columns (dropped or repeated, never blended). The caller owns the
// result.
HBITMAP StretchedCopy(HBITMAP source, int sourceWidth, int sourceHeight, int width, int height);

}  // namespace tk
