#include "panels.h"

namespace sysv {

Panel3D::Panel3D(tk::Control& parent, const std::string& caption, bool lowered)
    : tk::Panel(parent, caption), lowered_(lowered) {
  SetBevelOuter(lowered ? Bevel::Lowered : Bevel::Raised);
}

LRESULT Panel3D::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != WM_PAINT) return tk::Panel::HandleMessage(msg, wp, lp);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  RECT r;
  GetClientRect(hwnd_, &r);
  HBRUSH br = CreateSolidBrush(BackColorRef());
  FillRect(dc, &r, br);
  DeleteObject(br);
  DrawEdge(dc, &r, lowered_ ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
  std::string text = Caption();
  if (!text.empty()) {
    HGDIOBJ old = SelectObject(dc, FontHandle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TextColorRef());
    RECT t = r;
    InflateRect(&t, -1, -1);
    SIZE one{};
    GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &one);
    if (one.cx <= t.right - t.left) {
      DrawTextA(dc, text.c_str(), -1, &t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_CENTER);
    } else {
      // Centre a wrapped caption vertically: measure it first.
      RECT m = t;
      int h = DrawTextA(dc, text.c_str(), -1, &m, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_CENTER);
      if (h < t.bottom - t.top) t.top += (t.bottom - t.top - h) / 2;
      DrawTextA(dc, text.c_str(), -1, &t, DT_WORDBREAK | DT_NOPREFIX | DT_CENTER);
    }
    SelectObject(dc, old);
  }
  EndPaint(hwnd_, &ps);
  return 0;
}

}  // namespace sysv
