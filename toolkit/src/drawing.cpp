// The memory drawing surface and the solid fill.
#include "toolkit/drawing.h"

#include <utility>

namespace tk {

// Builds the header for a 32-bit uncompressed DIB. The negative height makes rows run top-down, so
// row 0 of the bits is the top of the image.
BITMAPINFO MemorySurface::Dib32Info(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// Sizes below 1 become 1, so 0×-5 gives a 1×1 surface. A Screen bitmap copies the display's colour
// format. Only Dib32 exposes its pixels through bits_.
MemorySurface::MemorySurface(int width, int height, Format format) : format_(format) {
  w_ = width > 0 ? width : 1;
  h_ = height > 0 ? height : 1;
  HBITMAP bitmap = nullptr;
  switch (format) {
    case Format::Screen: {
      HDC screen = GetDC(nullptr);
      bitmap = CreateCompatibleBitmap(screen, w_, h_);
      ReleaseDC(nullptr, screen);
      break;
    }
    case Format::Dib32: {
      BITMAPINFO bi = Dib32Info(w_, h_);
      void* bits = nullptr;
      bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
      bits_ = static_cast<uint32_t*>(bits);
      break;
    }
    case Format::Mono:
      bitmap = CreateBitmap(w_, h_, 1, 1, nullptr);
      break;
  }
  // If the bitmap could not be created, the DC is still made and w_ and h_ keep the clamped size.
  Select(bitmap, true);
}

MemorySurface MemorySurface::Adopt(HBITMAP owned) {
  MemorySurface s;
  s.Select(owned, true);
  return s;
}

MemorySurface MemorySurface::Borrow(HBITMAP kept) {
  MemorySurface s;
  s.Select(kept, false);
  return s;
}

// original_ holds the DC's initial bitmap so Reset can select it back. Once GetObjectA succeeds,
// w_ and h_ come from the bitmap itself, with a negative (top-down) height made positive.
void MemorySurface::Select(HBITMAP bitmap, bool owned) {
  dc_ = CreateCompatibleDC(nullptr);
  bitmap_ = bitmap;
  owned_ = owned;
  if (bitmap) {
    original_ = SelectObject(dc_, bitmap);
    BITMAP info{};
    if (GetObjectA(bitmap, sizeof info, &info)) {
      w_ = info.bmWidth;
      h_ = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    }
  }
}

// The source ends with owned_ false and null handles, so its Reset frees nothing.
MemorySurface::MemorySurface(MemorySurface&& o) noexcept
    : format_(o.format_), dc_(std::exchange(o.dc_, nullptr)), bitmap_(std::exchange(o.bitmap_, nullptr)),
      original_(std::exchange(o.original_, nullptr)), owned_(std::exchange(o.owned_, false)),
      bits_(std::exchange(o.bits_, nullptr)), w_(std::exchange(o.w_, 0)), h_(std::exchange(o.h_, 0)) {}

MemorySurface& MemorySurface::operator=(MemorySurface&& o) noexcept {
  if (this != &o) {
    Reset();
    format_ = o.format_;
    dc_ = std::exchange(o.dc_, nullptr);
    bitmap_ = std::exchange(o.bitmap_, nullptr);
    original_ = std::exchange(o.original_, nullptr);
    owned_ = std::exchange(o.owned_, false);
    bits_ = std::exchange(o.bits_, nullptr);
    w_ = std::exchange(o.w_, 0);
    h_ = std::exchange(o.h_, 0);
  }
  return *this;
}

void MemorySurface::Fill(COLORREF colour) {
  if (dc_) FillSolid(dc_, RECT{0, 0, w_, h_}, colour);
}

// Builds a new surface and fills it, then copies the old w_×h_ pixels to its top-left. For
// example, 100×50 resized to 200×80 keeps the old picture and fills the rest. The same DC stays;
// only its bitmap is swapped.
void MemorySurface::Resize(int width, int height, COLORREF fill) {
  MemorySurface next(width, height, format_);
  next.Fill(fill);
  if (!dc_) {
    *this = std::move(next);
    return;
  }
  BitBlt(next.dc_, 0, 0, w_, h_, dc_, 0, 0, SRCCOPY);
  // These are read before ReleaseBitmap, which zeroes them in next.
  uint32_t* bits = next.bits_;
  int w = next.w_, h = next.h_;
  HBITMAP bitmap = next.ReleaseBitmap();
  // With no earlier bitmap, previous is the DC's initial one and must be kept for Reset. Otherwise
  // previous is the old bitmap, now deselected, so it can be deleted.
  HGDIOBJ previous = SelectObject(dc_, bitmap);
  if (!original_) original_ = previous;
  else if (owned_ && bitmap_) DeleteObject(bitmap_);
  bitmap_ = bitmap;
  owned_ = true;
  bits_ = bits;
  w_ = w;
  h_ = h;
}

// Clearing owned_ first makes Reset deselect the bitmap and delete the DC while leaving the bitmap
// alive for the caller.
HBITMAP MemorySurface::ReleaseBitmap() {
  HBITMAP b = bitmap_;
  owned_ = false;
  Reset();
  return b;
}

void MemorySurface::Reset() {
  if (dc_) {
    if (original_) SelectObject(dc_, original_);
    DeleteDC(dc_);
  }
  if (bitmap_ && owned_) DeleteObject(bitmap_);
  dc_ = nullptr;
  bitmap_ = nullptr;
  original_ = nullptr;
  owned_ = false;
  bits_ = nullptr;
  w_ = h_ = 0;
}

ScopedPen::ScopedPen(HDC dc, int width, COLORREF colour)
    : dc_(dc), pen_(CreatePen(PS_SOLID, width, colour)), previous_(SelectObject(dc, pen_)) {}

ScopedPen::~ScopedPen() {
  if (previous_) SelectObject(dc_, previous_);
  DeleteObject(pen_);
}

// Borrow leaves source undeleted. The caller owns the returned screen-format bitmap. COLORONCOLOR
// drops pixels rather than blending them.
HBITMAP StretchedCopy(HBITMAP source, int sourceWidth, int sourceHeight, int width, int height) {
  MemorySurface from = MemorySurface::Borrow(source);
  MemorySurface to(width, height, MemorySurface::Format::Screen);
  SetStretchBltMode(to.dc(), COLORONCOLOR);
  if (width == sourceWidth && height == sourceHeight)
    BitBlt(to.dc(), 0, 0, width, height, from.dc(), 0, 0, SRCCOPY);
  else
    StretchBlt(to.dc(), 0, 0, width, height, from.dc(), 0, 0, sourceWidth, sourceHeight, SRCCOPY);
  return to.ReleaseBitmap();
}

void FillSolid(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

}  // namespace tk
