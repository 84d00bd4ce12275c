// Window pictures, pages and print jobs on the default printer.
#include "toolkit/printing.h"

#include <commdlg.h>

#include <algorithm>

#include "toolkit/base.h"

namespace tk {

namespace {

bool Shown(HWND h) { return (GetWindowLongA(h, GWL_STYLE) & WS_VISIBLE) != 0; }

MemorySurface Blank(int width, int height) {
  MemorySurface s(width, height, MemorySurface::Format::Dib32);
  s.Fill(GetSysColor(COLOR_BTNFACE));
  return s;
}

// A scroll bar as the system draws it: the two arrow buttons, the track, and the thumb when there
// is anything to scroll.
void DrawScrollBar(HWND h, HDC dc, const RECT& r, bool vertical) {
  const int length = vertical ? r.bottom - r.top : r.right - r.left;
  const int arrow = std::min(vertical ? GetSystemMetrics(SM_CYVSCROLL) : GetSystemMetrics(SM_CXHSCROLL), length / 2);
  const UINT inactive = IsWindowEnabled(h) ? 0 : DFCS_INACTIVE;
  RECT first = r, second = r, track = r;
  if (vertical) {
    first.bottom = r.top + arrow;
    second.top = r.bottom - arrow;
    track.top = first.bottom;
    track.bottom = second.top;
  } else {
    first.right = r.left + arrow;
    second.left = r.right - arrow;
    track.left = first.right;
    track.right = second.left;
  }
  DrawFrameControl(dc, &first, DFC_SCROLL, (vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | inactive);
  DrawFrameControl(dc, &second, DFC_SCROLL, (vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | inactive);
  FillSolid(dc, track, GetSysColor(COLOR_SCROLLBAR));
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  if (!GetScrollInfo(h, vertical ? SB_VERT : SB_HORZ, &info)) return;
  const long range = long(info.nMax) - info.nMin + 1;
  const long page = info.nPage ? long(info.nPage) : 1;
  const int room = vertical ? track.bottom - track.top : track.right - track.left;
  if (range <= page || room <= 0 || inactive) return;
  const int thumb = std::min(room, std::max(arrow / 2, int(room * page / range)));
  const int at = int((room - thumb) * (long(info.nPos) - info.nMin) / std::max(1L, range - page));
  RECT t = track;
  if (vertical) {
    t.top += at;
    t.bottom = t.top + thumb;
  } else {
    t.left += at;
    t.right = t.left + thumb;
  }
  DrawEdge(dc, &t, EDGE_RAISED, BF_RECT | BF_MIDDLE);
}

// The frame of a child window: its border or edges and its scroll bars; client is the client
// area in window coordinates. (Drawn here: the system's printing of a frame is not everywhere.)
void DrawFrame(HWND h, HDC dc, const RECT& window, const RECT& client) {
  const LONG style = GetWindowLongA(h, GWL_STYLE), exStyle = GetWindowLongA(h, GWL_EXSTYLE);
  RECT r = window;
  if (style & WS_BORDER) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&r, -1, -1);
  }
  if (exStyle & WS_EX_CLIENTEDGE) DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  if (exStyle & WS_EX_STATICEDGE) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  const int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
  const bool v = (style & WS_VSCROLL) != 0, hz = (style & WS_HSCROLL) != 0;
  if (v) DrawScrollBar(h, dc, RECT{client.right, client.top, client.right + cx, client.bottom}, true);
  if (hz) DrawScrollBar(h, dc, RECT{client.left, client.bottom, client.right, client.bottom + cy}, false);
  if (v && hz) FillSolid(dc, RECT{client.right, client.bottom, client.right + cx, client.bottom + cy},
                         GetSysColor(COLOR_BTNFACE));
}

MemorySurface PrintWhole(HWND h);

// The client area of h as it draws itself, with its shown children over it from the bottom of
// the z-order up. Each window draws into a picture of its own at the origin (the system's controls
// take their client area to begin there), which is then copied into its parent's picture, so that
// a child shows only within its parent.
MemorySurface PrintClient(HWND h) {
  RECT client{};
  GetClientRect(h, &client);
  if (client.right <= 0 || client.bottom <= 0) return MemorySurface();
  MemorySurface picture = Blank(client.right, client.bottom);
  SendMessageA(h, WM_PRINT, reinterpret_cast<WPARAM>(picture.dc()), PRF_ERASEBKGND | PRF_CLIENT);
  for (HWND c = GetWindow(GetWindow(h, GW_CHILD), GW_HWNDLAST); c; c = GetWindow(c, GW_HWNDPREV)) {
    if (!Shown(c)) continue;
    const MemorySurface child = PrintWhole(c);
    if (child.Empty()) continue;
    RECT place{};
    GetWindowRect(c, &place);
    POINT at{place.left, place.top};
    ScreenToClient(h, &at);
    BitBlt(picture.dc(), at.x, at.y, child.Width(), child.Height(), child.dc(), 0, 0, SRCCOPY);
  }
  return picture;
}

// A child window whole: its frame and its client area.
MemorySurface PrintWhole(HWND h) {
  RECT place{}, client{};
  GetWindowRect(h, &place);
  GetClientRect(h, &client);
  POINT origin{0, 0};
  ClientToScreen(h, &origin);
  const int width = place.right - place.left, height = place.bottom - place.top;
  if (width <= 0 || height <= 0) return MemorySurface();
  const RECT inner{origin.x - place.left, origin.y - place.top, origin.x - place.left + client.right,
                   origin.y - place.top + client.bottom};
  MemorySurface inside = PrintClient(h);
  if (inner.left == 0 && inner.top == 0 && client.right == width && client.bottom == height) return inside;
  MemorySurface whole = Blank(width, height);
  DrawFrame(h, whole.dc(), RECT{0, 0, width, height}, inner);
  if (!inside.Empty()) BitBlt(whole.dc(), inner.left, inner.top, client.right, client.bottom, inside.dc(), 0, 0, SRCCOPY);
  return whole;
}

}  // namespace

MemorySurface CaptureClientArea(HWND window) {
  if (!window) return MemorySurface();
  MemorySurface picture = PrintClient(window);
  GdiFlush();
  return picture;
}

MemorySurface CaptureClientArea(const Control& window) { return CaptureClientArea(window.hwnd()); }

SIZE ScreenDpi() {
  HDC screen = GetDC(nullptr);
  SIZE dpi{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
  ReleaseDC(nullptr, screen);
  return dpi;
}

SIZE SizeOnPage(int width, int height, SIZE screenDpi, SIZE pageDpi) {
  if (screenDpi.cx <= 0 || screenDpi.cy <= 0) return SIZE{width, height};
  return SIZE{MulDiv(width, pageDpi.cx, screenDpi.cx), MulDiv(height, pageDpi.cy, screenDpi.cy)};
}

RECT DrawOnPage(HDC page, SIZE pageDpi, const MemorySurface& picture, SIZE screenDpi) {
  if (picture.Empty()) return RECT{};
  const int w = picture.Width(), h = picture.Height();
  const SIZE size = SizeOnPage(w, h, screenDpi, pageDpi);
  SetStretchBltMode(page, COLORONCOLOR);
  bool drawn;
  if (picture.Bits()) {
    // Printers take device-independent pixels; a printer driver need not read a memory DC.
    const BITMAPINFO info = MemorySurface::Dib32Info(w, h);
    drawn = StretchDIBits(page, 0, 0, size.cx, size.cy, 0, 0, w, h, picture.Bits(), &info, DIB_RGB_COLORS,
                          SRCCOPY) > 0;
  } else {
    drawn = StretchBlt(page, 0, 0, size.cx, size.cy, picture.dc(), 0, 0, w, h, SRCCOPY) != FALSE;
  }
  return drawn ? RECT{0, 0, size.cx, size.cy} : RECT{};
}

// ---- PrintJob ----------------------------------------------------------------------------------

namespace {
// The default printer as the print dialog knows it, without showing the dialog; the handles it
// returns are freed here (a DC asked for with returnDc is the caller's).
bool DefaultPrinterSetup(std::string* name, HDC* dc) {
  PRINTDLGA pd{};
  pd.lStructSize = sizeof pd;
  pd.Flags = PD_RETURNDEFAULT | (dc ? PD_RETURNDC : 0);
  if (!PrintDlgA(&pd)) return false;
  if (name && pd.hDevNames) {
    if (const auto* names = static_cast<const DEVNAMES*>(GlobalLock(pd.hDevNames))) {
      *name = reinterpret_cast<const char*>(names) + names->wDeviceOffset;
      GlobalUnlock(pd.hDevNames);
    }
  }
  if (pd.hDevMode) GlobalFree(pd.hDevMode);
  if (pd.hDevNames) GlobalFree(pd.hDevNames);
  if (dc) {
    *dc = pd.hDC;
    return pd.hDC != nullptr;
  }
  return true;
}
}  // namespace

PrintJob::~PrintJob() {
  if (started_) Abort();
  closePrinter();
}

bool PrintJob::DefaultPrinter(std::string* name) { return DefaultPrinterSetup(name, nullptr); }

bool PrintJob::Begin(const std::string& title) {
  if (started_) Abort();
  closePrinter();
  if (!DefaultPrinterSetup(nullptr, &dc_)) return false;
  DOCINFOA doc{};
  doc.cbSize = sizeof doc;
  doc.lpszDocName = title.c_str();
  if (StartDocA(dc_, &doc) <= 0) {
    closePrinter();
    return false;
  }
  started_ = true;
  return true;
}

bool PrintJob::Page(const MemorySurface& picture) {
  if (!started_ || StartPage(dc_) <= 0) return false;
  const SIZE pageDpi{GetDeviceCaps(dc_, LOGPIXELSX), GetDeviceCaps(dc_, LOGPIXELSY)};
  const RECT drawn = DrawOnPage(dc_, pageDpi, picture, ScreenDpi());
  const bool pageEnded = EndPage(dc_) > 0;
  return pageEnded && drawn.right > 0;
}

bool PrintJob::End() {
  if (!started_) return false;
  started_ = false;
  const bool ok = EndDoc(dc_) > 0;
  closePrinter();
  return ok;
}

void PrintJob::Abort() {
  if (started_) AbortDoc(dc_);
  started_ = false;
  closePrinter();
}

void PrintJob::closePrinter() {
  if (dc_) DeleteDC(dc_);
  dc_ = nullptr;
}

}  // namespace tk
