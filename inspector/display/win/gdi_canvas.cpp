/*
 * Implements the Canvas drawing calls with GDI on a device context that the canvas does not own.
 * Lines and fills create their pens and fills per call, text uses a font that is created lazily on
 * first use, and pixmaps are turned into DIB sections that are cached per pixmap id and rebuilt
 * when the pixmap's generation changes. MemoryPicture owns a 32-bit memory surface whose pixels
 * can be read back, and MemoryContainer pairs one with a GdiCanvas, replacing the canvas whenever
 * the picture is resized.
 */
#include "gdi_canvas.h"

#include <algorithm>
#include <cstring>

namespace insp {

COLORREF GdiCanvas::Resolve(Color c) {
  // For a system colour the low byte is the GetSysColor index; otherwise the top byte is dropped,
  // leaving red in the low byte as COLORREF expects.
  if (IsSysColor(c)) return GetSysColor(int(c & 0xFF));
  return COLORREF(c & 0xFFFFFFu);
}

GdiCanvas::GdiCanvas(HDC dc, int width, int height) : dc_(dc), width_(width), height_(height) {}

GdiCanvas::~GdiCanvas() {
  // The dc's original font goes back in before hfont_ is deleted, so a font still selected is
  // never deleted; the blitter is released before the cached bitmaps.
  if (oldFont_) SelectObject(dc_, oldFont_);
  if (hfont_) DeleteObject(hfont_);
  blitter_.Reset();
  for (auto& e : cache_) DeleteObject(e.second.bitmap);
}

void GdiCanvas::MoveTo(int x, int y) { MoveToEx(dc_, x, y, nullptr); }

void GdiCanvas::LineTo(int x, int y, Color c) {
  HPEN pen = CreatePen(PS_SOLID, 1, Resolve(c));
  {
    tk::ScopedSelect select(dc_, pen);
    // Forces a plain copy whatever raster operation the dc had, then restores it.
    const int oldRop = SetROP2(dc_, R2_COPYPEN);
    ::LineTo(dc_, x, y);
    SetROP2(dc_, oldRop);
  }
  DeleteObject(pen);
}

void GdiCanvas::FillBox(int x1, int y1, int x2, int y2, Color c) {
  // The corners are inclusive and may come in any order: (5,3) to (2,1) becomes RECT{2,1,6,4}.
  tk::FillSolid(dc_, RECT{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1}, Resolve(c));
  // Leaves the current position at the second corner, so a following LineTo starts there.
  MoveToEx(dc_, x2, y2, nullptr);
}

void GdiCanvas::Clear(Color c) { tk::FillSolid(dc_, RECT{0, 0, width_, height_}, Resolve(c)); }

void GdiCanvas::SetFont(const FontSpec& font) {
  // Only records the font; SelectFont creates it on the next text call.
  if (font == font_ && !fontDirty_) return;
  font_ = font;
  fontDirty_ = true;
}

void GdiCanvas::SelectFont() {
  if (!fontDirty_) return;
  // A size of zero or less falls back to 8 points; the negative height asks for character height
  // in pixels, for example -MulDiv(8, 96, 72) = -11 at 96 dpi.
  const int size = font_.size > 0 ? font_.size : 8;
  HFONT f = CreateFontA(-MulDiv(size, GetDeviceCaps(dc_, LOGPIXELSY), 72), 0, 0, 0,
                        font_.bold ? FW_BOLD : FW_NORMAL, font_.italic, font_.underline, font_.strikethru,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, font_.name.empty() ? "MS Sans Serif" : font_.name.c_str());
  HGDIOBJ old = SelectObject(dc_, f);
  // Only the first replaced object is kept, so the destructor can restore the dc's original font;
  // each later font of ours is deleted after its successor is selected.
  if (!oldFont_) oldFont_ = old;
  if (hfont_) DeleteObject(hfont_);
  hfont_ = f;
  fontDirty_ = false;
}

void GdiCanvas::Text(int x, int y, const std::string& text, Color c) {
  SelectFont();
  // Mode, colour and alignment are saved and restored so other drawing on the dc is unaffected;
  // TA_NOUPDATECP leaves the current position alone.
  const int oldMode = SetBkMode(dc_, TRANSPARENT);
  const COLORREF oldColor = SetTextColor(dc_, Resolve(c));
  const UINT oldAlign = SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  TextOutA(dc_, x, y, text.data(), int(text.size()));
  SetTextAlign(dc_, oldAlign);
  SetTextColor(dc_, oldColor);
  SetBkMode(dc_, oldMode);
}

int GdiCanvas::TextWidth(const std::string& text) {
  SelectFont();
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc_, text.data(), int(text.size()), &s);
  return s.cx;
}

int GdiCanvas::TextHeight(const std::string& text) {
  SelectFont();
  SIZE s{0, 0};
  // Empty text is measured as one space, so the result is the line height rather than 0.
  GetTextExtentPoint32A(dc_, text.empty() ? " " : text.data(), text.empty() ? 1 : int(text.size()), &s);
  return s.cy;
}

HBITMAP GdiCanvas::BitmapFor(const Pixmap& src) {
  // Entries are keyed by pixmap id; a failed creation leaves the bitmap null, so the next call
  // tries again.
  Cached& c = cache_[src.id()];
  if (c.bitmap && c.generation == src.generation()) return c.bitmap;
  if (c.bitmap) DeleteObject(c.bitmap);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = src.width();
  // A negative height makes the rows top-down, matching the pixmap's pixel order.
  bi.bmiHeader.biHeight = -src.height();
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  c.bitmap = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (c.bitmap && bits) {
    auto* out = static_cast<uint32_t*>(bits);
    const auto& in = src.pixels();
    for (size_t i = 0; i < in.size(); ++i) {
      const Color p = in[i];
      out[i] = (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF);  // DIB memory order is blue first
    }
    GdiFlush();
  }
  c.generation = src.generation();
  return c.bitmap;
}

void GdiCanvas::StretchBlit(int dx, int dy, int dw, int dh, const Pixmap& src, int sx, int sy, int sw, int sh) {
  HBITMAP bmp = BitmapFor(src);
  if (!bmp) return;
  // The memory dc used for blits is made on the first blit and kept.
  if (blitter_.Empty()) blitter_ = tk::MemorySurface::Borrow(nullptr);
  tk::ScopedSelect select(blitter_.dc(), bmp);
  StretchBlt(dc_, dx, dy, dw, dh, blitter_.dc(), sx, sy, sw, sh, SRCCOPY);
}

void GdiCanvas::Flush() {
  GdiFlush();
  if (flushFn_) flushFn_(flushArg_);
}

MemoryPicture::MemoryPicture(int width, int height, Color fill) { Resize(width, height, fill); }

void MemoryPicture::Resize(int width, int height, Color fill) {
  surface_.Reset();
  surface_ = tk::MemorySurface(width, height, tk::MemorySurface::Format::Dib32);
  surface_.Fill(GdiCanvas::Resolve(fill));
}

Color MemoryPicture::Pixel(int x, int y) const {
  // Outside the picture, or with no bits, the result is 0; GdiFlush makes pending GDI drawing
  // reach the bits before they are read.
  if (!surface_.Bits() || x < 0 || y < 0 || x >= width() || y >= height()) return 0;
  GdiFlush();
  const uint32_t p = surface_.Bits()[size_t(y) * size_t(width()) + size_t(x)];
  return (p >> 16 & 0xFF) | (p & 0xFF00) | (p & 0xFF) << 16;
}

MemoryContainer::MemoryContainer(int width, int height)
    : pic_(width, height, 0xFFFFFF), gdi_(new GdiCanvas(pic_.dc(), pic_.width(), pic_.height())) {}

void MemoryContainer::SetOuterHeightPixels(int h) {
  // The canvas is dropped before the picture is resized because it holds the old dc, then rebuilt
  // over the new one.
  gdi_.reset();
  pic_.Resize(pic_.width(), h, back_);
  gdi_.reset(new GdiCanvas(pic_.dc(), pic_.width(), pic_.height()));
}

}  // namespace insp
