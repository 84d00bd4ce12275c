// Bitmaps, picture boxes that keep their drawing, and the windowless shapes and lines.
#include <algorithm>

#include "platform/platform.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace tk {

// ---- Bitmap ----

Bitmap::~Bitmap() { Clear(); }
// The move takes over the handle and empties the source, so only one Bitmap deletes it.
Bitmap::Bitmap(Bitmap&& o) noexcept : bmp_(o.bmp_), w_(o.w_), h_(o.h_) {
  o.bmp_ = nullptr;
  o.w_ = o.h_ = 0;
}
Bitmap& Bitmap::operator=(Bitmap&& o) noexcept {
  // Without this guard, a self-move would have Clear delete the handle being kept.
  if (this != &o) {
    Clear();
    bmp_ = o.bmp_;
    w_ = o.w_;
    h_ = o.h_;
    o.bmp_ = nullptr;
    o.w_ = o.h_ = 0;
  }
  return *this;
}

void Bitmap::Clear() {
  if (bmp_) DeleteObject(bmp_);
  bmp_ = nullptr;
  w_ = h_ = 0;
}

// Ownership is taken even if GetObjectA fails, and the size then stays 0x0. The height is taken as
// absolute because top-down DIBs report a negative height.
void Bitmap::Assign(HBITMAP owned) {
  Clear();
  bmp_ = owned;
  BITMAP b{};
  if (bmp_ && GetObjectA(bmp_, sizeof b, &b)) {
    w_ = b.bmWidth;
    h_ = std::abs(b.bmHeight);
  }
}

// The existence check separates a missing file from an unreadable bitmap. Both throw LoadError
// before Assign, so the old contents survive a failure.
void Bitmap::LoadFromFile(const std::string& path) {
  if (!platform::FileExists(path)) throw LoadError("Cannot open file \"" + path + "\"");
  HANDLE h = LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
  if (!h) throw LoadError("Bitmap image is not valid: \"" + path + "\"");
  Assign(static_cast<HBITMAP>(h));
}

// Failure returns false instead of throwing and leaves the current bitmap unchanged.
bool Bitmap::LoadResource(const std::string& name, bool dibSection) {
  HANDLE h = LoadImageA(Application::Instance(), name.c_str(), IMAGE_BITMAP, 0, 0,
                        dibSection ? LR_CREATEDIBSECTION : LR_DEFAULTCOLOR);
  if (!h) return false;
  Assign(static_cast<HBITMAP>(h));
  return true;
}

HICON ResourceIcon(const char* name) { return LoadIconA(Application::Instance(), name); }
HICON ResourceIcon(int id) { return ResourceIcon(MAKEINTRESOURCEA(id)); }

// ---- PictureBox ----

PictureBox::PictureBox(Control& parent, bool border)
    : Control(parent, "tkPicture", WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT | (border ? WS_EX_CLIENTEDGE : 0)),
      border_(border) {
  color_ = border ? clBtnFace : clDefault;
  SetBounds(0, 0, 105, 105);
  ResizeBuffer(false);
}

PictureBox::~PictureBox() = default;

// Keeps the off-screen drawing at client size, at least 1x1. With keep, the old drawing is copied
// into the overlap and new area is filled with the back colour: going from 100x80 to 120x60 copies
// 100x60 and fills a 20-wide strip.
void PictureBox::ResizeBuffer(bool keep) {
  int w = std::max(1, ClientWidth()), h = std::max(1, ClientHeight());
  if (!buffer_.Empty() && w == buffer_.Width() && h == buffer_.Height()) return;
  MemorySurface next(w, h, MemorySurface::Format::Dib32);
  next.Fill(BackColorRef());
  // The picture is drawn afresh when not keeping, when there is no old buffer, or when it is
  // stretched or centred, since its placement then depends on the size; any other drawing is lost
  // in that case.
  bool redrawPicture = !keep || buffer_.Empty() || (!picture_.Empty() && (stretch_ || center_));
  if (!buffer_.Empty() && !redrawPicture)
    BitBlt(next.dc(), 0, 0, std::min(w, buffer_.Width()), std::min(h, buffer_.Height()), buffer_.dc(), 0, 0, SRCCOPY);
  buffer_ = std::move(next);
  if (redrawPicture) DrawPicture();
  Invalidate();
}

// Stretch scales the picture over the whole buffer. Centring may give negative offsets: a 200-wide
// picture in a 120-wide buffer gets x = -40, so its middle shows.
void PictureBox::DrawPicture() {
  if (picture_.Empty() || buffer_.Empty()) return;
  MemorySurface from = MemorySurface::Borrow(picture_.Handle());
  HDC dc = buffer_.dc();
  if (stretch_) {
    // COLORONCOLOR drops eliminated rows and columns instead of blending them.
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, 0, 0, buffer_.Width(), buffer_.Height(), from.dc(), 0, 0, picture_.Width(), picture_.Height(), SRCCOPY);
  } else {
    int x = center_ ? (buffer_.Width() - picture_.Width()) / 2 : 0;
    int y = center_ ? (buffer_.Height() - picture_.Height()) / 2 : 0;
    BitBlt(dc, x, y, picture_.Width(), picture_.Height(), from.dc(), 0, 0, SRCCOPY);
  }
}

// Loading into a temporary lets a failed load throw before the current picture is touched.
void PictureBox::LoadFromFile(const std::string& path) {
  Bitmap b;
  b.LoadFromFile(path);
  SetPicture(std::move(b));
}

// Cls repaints background and picture, erasing anything drawn since.
void PictureBox::SetPicture(Bitmap&& bmp) {
  picture_ = std::move(bmp);
  if (autoSize_ && !picture_.Empty()) SetClientSize(picture_.Width(), picture_.Height());
  Cls();
}

void PictureBox::ClearPicture() {
  picture_.Clear();
  Cls();
}

void PictureBox::SetStretch(bool on) {
  stretch_ = on;
  Cls();
}
void PictureBox::SetCenter(bool on) {
  center_ = on;
  Cls();
}
// Unlike the other setters this does not clear. It sizes only when turned on with a picture
// present.
void PictureBox::SetAutoSize(bool on) {
  autoSize_ = on;
  if (on && !picture_.Empty()) SetClientSize(picture_.Width(), picture_.Height());
}

HDC PictureBox::DrawDC() {
  if (buffer_.Empty()) ResizeBuffer(false);
  return buffer_.dc();
}

// Erases all drawing back to background plus picture. It does nothing before a buffer exists.
void PictureBox::Cls() {
  if (buffer_.Empty()) return;
  buffer_.Fill(BackColorRef());
  DrawPicture();
  Invalidate();
}

// Points outside the buffer give clNone instead of reading.
Color PictureBox::Pixel(int x, int y) const {
  if (buffer_.Empty() || x < 0 || y < 0 || x >= buffer_.Width() || y >= buffer_.Height()) return clNone;
  return Color(GetPixel(buffer_.dc(), x, y));
}

void PictureBox::SetColor(Color c) {
  color_ = c;
  Cls();
}

// Moving or resizing keeps the existing drawing.
void PictureBox::SetBounds(int left, int top, int width, int height) {
  Control::SetBounds(left, top, width, height);
  ResizeBuffer(true);
}

LRESULT PictureBox::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    // The buffer covers the whole client area, so skipping the erase avoids flicker.
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd_, &ps);
      BitBlt(dc, 0, 0, buffer_.Width(), buffer_.Height(), buffer_.dc(), 0, 0, SRCCOPY);
      // Windowless shapes and lines are painted over the buffer.
      PaintGraphics(dc);
      EndPaint(hwnd_, &ps);
      return 0;
    }
    case WM_PRINTCLIENT:
      BitBlt(reinterpret_cast<HDC>(wp), 0, 0, buffer_.Width(), buffer_.Height(), buffer_.dc(), 0, 0, SRCCOPY);
      PaintGraphics(reinterpret_cast<HDC>(wp));
      return 0;
    case WM_SIZE:
      // Falls through to the base handler after resizing.
      ResizeBuffer(true);
      break;
    default:
      break;
  }
  return Control::HandleMessage(msg, wp, lp);
}

// ---- Shape ----

Shape::Shape(Control& parent, Kind kind) : GraphicControl(parent), kind_(kind) {}
// A shape has no window; it stores its rectangle and repaints that area.
void Shape::SetBounds(int left, int top, int width, int height) {
  r_ = RECT{left, top, left + width, top + height};
  Invalidate();
}
void Shape::SetKind(Kind k) {
  kind_ = k;
  Invalidate();
}
void Shape::SetFillColor(Color c) {
  fill_ = c;
  Invalidate();
}
void Shape::SetBorderColor(Color c) {
  border_ = c;
  Invalidate();
}
// Negative widths become 0, meaning no border is drawn.
void Shape::SetBorderWidth(int w) {
  borderWidth_ = std::max(0, w);
  Invalidate();
}

void Shape::Paint(HDC dc) {
  RECT r = r_;
  // Square kinds use a square of the shorter side centred in the bounds: 100x60 gives side 60 and
  // left moved right by 20.
  if (kind_ == Kind::Square || kind_ == Kind::Circle || kind_ == Kind::RoundSquare) {
    int side = std::min(r.right - r.left, r.bottom - r.top);
    r.left += (r.right - r.left - side) / 2;
    r.top += (r.bottom - r.top - side) / 2;
    r.right = r.left + side;
    r.bottom = r.top + side;
  }
  HPEN pen = borderWidth_ > 0 && border_ != clNone ? CreatePen(PS_INSIDEFRAME, borderWidth_, ToColorRef(border_))
                                                   : static_cast<HPEN>(GetStockObject(NULL_PEN));
  HBRUSH brush = fill_ != clNone ? CreateSolidBrush(ToColorRef(fill_)) : static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  HGDIOBJ op = SelectObject(dc, pen), ob = SelectObject(dc, brush);
  int extra = borderWidth_ == 0 ? 1 : 0;  // a null pen draws one pixel smaller
  switch (kind_) {
    case Kind::Rectangle:
    case Kind::Square: Rectangle(dc, r.left, r.top, r.right + extra, r.bottom + extra); break;
    case Kind::Oval:
    case Kind::Circle: Ellipse(dc, r.left, r.top, r.right + extra, r.bottom + extra); break;
    case Kind::RoundRect:
    case Kind::RoundSquare: {
      // The corner ellipse is a quarter of the shorter side: 80x40 gives 10.
      int rad = std::min(r.right - r.left, r.bottom - r.top) / 4;
      RoundRect(dc, r.left, r.top, r.right + extra, r.bottom + extra, rad, rad);
      break;
    }
  }
  // The originals are restored before the created pen and brush are deleted.
  SelectObject(dc, op);
  SelectObject(dc, ob);
  if (borderWidth_ > 0 && border_ != clNone) DeleteObject(pen);
  if (fill_ != clNone) DeleteObject(brush);
}

// ---- Line ----

Line::Line(Control& parent) : GraphicControl(parent) {}
void Line::SetPoints(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  Invalidate();
}
void Line::SetBorderColor(Color c) {
  color_ = c;
  Invalidate();
}
void Line::SetBorderWidth(int w) {
  // Widths below 1 become 1.
  width_ = std::max(1, w);
  Invalidate();
}
void Line::Paint(HDC dc) {
  // A pen is created per paint and deleted after the old one is restored.
  HPEN pen = CreatePen(PS_SOLID, width_, ToColorRef(color_));
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x1_, y1_, nullptr);
  LineTo(dc, x2_, y2_);
  SetPixel(dc, x2_, y2_, ToColorRef(color_));  // the end point belongs to the line
  SelectObject(dc, old);
  DeleteObject(pen);
}

}  // namespace tk
