#include "sprite_sheet.h"

namespace saver {

SpriteSheet::~SpriteSheet() { Release(); }

void SpriteSheet::Release() {
  ReleaseMask();
  if (dc_) {
    SelectObject(dc_, old_);
    DeleteDC(dc_);
  }
  if (bmp_) DeleteObject(bmp_);
  dc_ = nullptr;
  old_ = nullptr;
  bmp_ = nullptr;
}

SpriteSheet::SpriteSheet(SpriteSheet&& o) noexcept
    : bmp_(o.bmp_), dc_(o.dc_), old_(o.old_), spec_(o.spec_), maskBmp_(o.maskBmp_), blackBmp_(o.blackBmp_),
      maskDC_(o.maskDC_), blackDC_(o.blackDC_), maskOld_(o.maskOld_), blackOld_(o.blackOld_),
      transparent_(o.transparent_), hasTransparent_(o.hasTransparent_) {
  o.bmp_ = o.maskBmp_ = o.blackBmp_ = nullptr;
  o.dc_ = o.maskDC_ = o.blackDC_ = nullptr;
  o.old_ = o.maskOld_ = o.blackOld_ = nullptr;
}

void SpriteSheet::SetTransparentColor(COLORREF c) {
  transparent_ = c;
  hasTransparent_ = true;
  BuildMask();
}

void SpriteSheet::ClearTransparentColor() {
  hasTransparent_ = false;
  ReleaseMask();
}

void SpriteSheet::ReleaseMask() {
  if (maskDC_) {
    SelectObject(maskDC_, maskOld_);
    DeleteDC(maskDC_);
  }
  if (blackDC_) {
    SelectObject(blackDC_, blackOld_);
    DeleteDC(blackDC_);
  }
  if (maskBmp_) DeleteObject(maskBmp_);
  if (blackBmp_) DeleteObject(blackBmp_);
  maskBmp_ = blackBmp_ = nullptr;
  maskDC_ = blackDC_ = nullptr;
  maskOld_ = blackOld_ = nullptr;
}

void SpriteSheet::BuildMask() {
  ReleaseMask();
  if (!bmp_ || !hasTransparent_) return;
  const int w = spec_.widthPx, h = spec_.heightPx;
  maskBmp_ = CreateBitmap(w, h, 1, 1, nullptr);
  maskDC_ = CreateCompatibleDC(nullptr);
  maskOld_ = SelectObject(maskDC_, maskBmp_);
  // Colour to monochrome: pixels of the source's background colour become white.
  COLORREF oldBk = SetBkColor(dc_, transparent_);
  BitBlt(maskDC_, 0, 0, w, h, dc_, 0, 0, SRCCOPY);
  SetBkColor(dc_, oldBk);
  HDC screen = GetDC(nullptr);
  blackBmp_ = CreateCompatibleBitmap(screen, w, h);
  ReleaseDC(nullptr, screen);
  blackDC_ = CreateCompatibleDC(nullptr);
  blackOld_ = SelectObject(blackDC_, blackBmp_);
  BitBlt(blackDC_, 0, 0, w, h, dc_, 0, 0, SRCCOPY);
  // Monochrome to colour: white (transparent) becomes black, the rest white; AND clears them.
  SetBkColor(blackDC_, RGB(0, 0, 0));
  SetTextColor(blackDC_, RGB(255, 255, 255));
  BitBlt(blackDC_, 0, 0, w, h, maskDC_, 0, 0, SRCAND);
}

bool SpriteSheet::Load(const std::string& path, int rows, int cols) {
  return Take(static_cast<HBITMAP>(
                  LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)),
              path, rows, cols);
}

bool SpriteSheet::LoadResource(HINSTANCE module, const std::string& name, int rows, int cols) {
  return Take(static_cast<HBITMAP>(LoadImageA(module, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)), name,
              rows, cols);
}

bool SpriteSheet::Take(HBITMAP b, const std::string& name, int rows, int cols) {
  if (!b || rows <= 0 || cols <= 0) {
    if (b) DeleteObject(b);
    return false;
  }
  BITMAP info{};
  GetObject(b, sizeof info, &info);
  Release();
  bmp_ = b;
  dc_ = CreateCompatibleDC(nullptr);
  old_ = SelectObject(dc_, bmp_);
  spec_.file = name;
  spec_.rows = rows;
  spec_.cols = cols;
  spec_.widthPx = info.bmWidth;
  spec_.heightPx = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
  if (hasTransparent_) BuildMask();
  return true;
}

void SpriteSheet::DrawCell(HDC dc, int index, int x, int y, int w, int h) const {
  if (!bmp_) return;
  CellRect r = CellOf(spec_, index);
  if (r.w <= 0 || r.h <= 0) return;
  if (w < 0) w = r.w;
  if (h < 0) h = r.h;
  if (hasTransparent_ && maskDC_) {
    // Keep the background where the mask is white, then paint the sprite's own pixels in.
    COLORREF oldBk = SetBkColor(dc, RGB(255, 255, 255));
    COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
    if (w == r.w && h == r.h) {
      BitBlt(dc, x, y, w, h, maskDC_, r.x, r.y, SRCAND);
      BitBlt(dc, x, y, w, h, blackDC_, r.x, r.y, SRCPAINT);
    } else {
      SetStretchBltMode(dc, COLORONCOLOR);
      StretchBlt(dc, x, y, w, h, maskDC_, r.x, r.y, r.w, r.h, SRCAND);
      StretchBlt(dc, x, y, w, h, blackDC_, r.x, r.y, r.w, r.h, SRCPAINT);
    }
    SetBkColor(dc, oldBk);
    SetTextColor(dc, oldText);
  } else if (w == r.w && h == r.h) {
    BitBlt(dc, x, y, w, h, dc_, r.x, r.y, SRCCOPY);
  } else {
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, x, y, w, h, dc_, r.x, r.y, r.w, r.h, SRCCOPY);
  }
}

HBITMAP SpriteSheet::GraphicCell(int index) const {
  if (!bmp_) return nullptr;
  CellRect r = CellOf(spec_, index);
  if (r.w <= 0 || r.h <= 0) return nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP cell = CreateCompatibleBitmap(screen, r.w, r.h);
  ReleaseDC(nullptr, screen);
  if (!cell) return nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, cell);
  BitBlt(dc, 0, 0, r.w, r.h, dc_, r.x, r.y, SRCCOPY);
  SelectObject(dc, old);
  DeleteDC(dc);
  return cell;
}

}  // namespace saver
