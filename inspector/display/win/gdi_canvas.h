// A canvas that draws with GDI into any device context (a window's persistent picture, a memory
// bitmap). Windows only.
#pragma once

#include <windows.h>

#include <map>
#include <memory>

#include "display/canvas.h"
#include "display/lcd.h"
#include "toolkit/drawing.h"

namespace insp {

class GdiCanvas : public Canvas {
 public:
  // The canvas draws into dc, whose drawing area is width x height pixels; it does not own dc.
  GdiCanvas(HDC dc, int width, int height);
  ~GdiCanvas() override;
  GdiCanvas(const GdiCanvas&) = delete;
  GdiCanvas& operator=(const GdiCanvas&) = delete;

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y, Color c) override;
  void FillBox(int x1, int y1, int x2, int y2, Color c) override;
  void Clear(Color c) override;
  void SetFont(const FontSpec& font) override;
  void Text(int x, int y, const std::string& text, Color c) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  void StretchBlit(int dx, int dy, int dw, int dh, const Pixmap& src, int sx, int sy, int sw, int sh) override;
  void Flush() override;

  HDC dc() const { return dc_; }
  void Resize(int width, int height) { width_ = width; height_ = height; }
  // Called by Flush, for example to invalidate the window that shows the picture.
  void OnFlush(void (*fn)(void*), void* arg) { flushFn_ = fn; flushArg_ = arg; }

  static COLORREF Resolve(Color c);

 private:
  struct Cached { uint64_t generation = 0; HBITMAP bitmap = nullptr; };
  HBITMAP BitmapFor(const Pixmap& src);
  void SelectFont();

  HDC dc_;
  int width_, height_;
  tk::MemorySurface blitter_;  // the cached bitmaps are drawn from here
  std::map<uint64_t, Cached> cache_;
  FontSpec font_{"MS Sans Serif", 8};
  HFONT hfont_ = nullptr;
  HGDIOBJ oldFont_ = nullptr;
  bool fontDirty_ = true;
  void (*flushFn_)(void*) = nullptr;
  void* flushArg_ = nullptr;
};

// A memory device context with a 32-bit picture of its own, for windows that keep their drawing
// and for tests.
class MemoryPicture {
 public:
  MemoryPicture(int width, int height, Color fill = 0xFFFFFF);
  HDC dc() const { return surface_.dc(); }
  int width() const { return surface_.Width(); }
  int height() const { return surface_.Height(); }
  Color Pixel(int x, int y) const;  // red in the low byte
  void Resize(int width, int height, Color fill);
 private:
  tk::MemorySurface surface_;
};

// A borderless picture box over a memory picture (tests, benchmarks, off-screen displays).
class MemoryContainer : public LcdContainer {
 public:
  MemoryContainer(int width, int height);
  double Height() const override { return pic_.height() * 15.0; }
  int OuterHeightPixels() const override { return pic_.height(); }
  void SetOuterHeightPixels(int h) override;
  int BorderStyle() const override { return 0; }
  int Appearance() const override { return 0; }
  int InsideWidthPixels() const override { return pic_.width(); }
  void KeepDrawingInPixels() override {}
  void SetBackColor(Color c) override { back_ = c; Clear(); }
  void Clear() override { gdi_->Clear(back_); }
  void Refresh() override { gdi_->Flush(); }
  Canvas& canvas() override { return *gdi_; }
  const MemoryPicture& picture() const { return pic_; }
 private:
  MemoryPicture pic_;
  std::unique_ptr<GdiCanvas> gdi_;
  Color back_ = 0xFFFFFF;
};

}  // namespace insp
