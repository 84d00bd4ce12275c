// A progress bar and its value panel as one control.
#include <windows.h>
#include <uxtheme.h>
#include <vsstyle.h>
#include <vssym32.h>

#include <algorithm>

#include "toolkit/controls.h"

namespace tk {

namespace {
// The system's chunky bar without a visual style: chunks two thirds as wide as the bar is high,
// two pixels apart.
constexpr int kClassicChunkGap = 2;
}  // namespace

ValueBar::ValueBar(Control& parent) : Panel(parent) {
  SetBounds(0, 0, 185, 17);
  OpenTheme();
}

ValueBar::~ValueBar() {
  if (theme_) CloseThemeData(theme_);
}

void ValueBar::OpenTheme() {
  if (theme_) CloseThemeData(theme_);
  theme_ = hwnd_ ? OpenThemeData(hwnd_, L"PROGRESS") : nullptr;
}

void ValueBar::SetRange(int min, int max) {
  if (min == min_ && max == max_) return;
  min_ = min;
  max_ = max;
  position_ = std::clamp(position_, min_, std::max(min_, max_));
  InvalidatePart(BarRect());
}

void ValueBar::SetPosition(int v) {
  v = std::clamp(v, min_, std::max(min_, max_));
  if (v == position_) return;
  const int before = FilledWidth(position_);
  position_ = v;
  if (FilledWidth(position_) != before) InvalidatePart(BarInside());
}

void ValueBar::SetPanelWidth(int width) {
  panelWidth_ = std::max(0, width);
  Invalidate();
}

void ValueBar::SetGap(int gap) {
  gap_ = std::max(0, gap);
  Invalidate();
}

void ValueBar::SetCaption(const std::string& s) {
  if (s == Caption()) return;
  Control::SetCaption(s);
  InvalidatePart(FaceRect());
}

void ValueBar::InvalidatePart(const RECT& r) {
  if (hwnd_ && r.right > r.left && r.bottom > r.top) InvalidateRect(hwnd_, &r, FALSE);
}

RECT ValueBar::FaceRect() const {
  RECT r = Panel::FaceRect();
  r.left = std::max(r.left, r.right - panelWidth_);
  return r;
}

RECT ValueBar::BarRect() const {
  RECT r = Panel::FaceRect();
  r.right = std::max(r.left, r.right - panelWidth_ - gap_);
  return r;
}

RECT ValueBar::BarInside() const {
  RECT r = BarRect();
  if (theme_) {
    RECT inside = r;
    if (SUCCEEDED(GetThemeBackgroundContentRect(theme_, nullptr, PP_BAR, 0, &r, &inside))) return inside;
    return r;
  }
  InflateRect(&r, -2, -2);  // the sunken edge and one pixel of the face colour
  return r;
}

int ValueBar::FilledWidth(int position) const {
  const RECT inside = BarInside();
  const int size = std::max(0, int(inside.right - inside.left));
  if (max_ <= min_ || size == 0) return 0;
  int end = MulDiv(position - min_, size, max_ - min_);
  // The bar is filled chunk by chunk: its end rounds up to a whole chunk.
  int chunk = MulDiv(int(inside.bottom - inside.top), 2, 3), space = kClassicChunkGap;
  if (theme_) {
    int v = 0;
    if (SUCCEEDED(GetThemeInt(theme_, 0, 0, TMT_PROGRESSCHUNKSIZE, &v))) chunk = v;
    if (SUCCEEDED(GetThemeInt(theme_, 0, 0, TMT_PROGRESSSPACESIZE, &v))) space = v;
  }
  const int step = chunk + space;
  if (step > 0) end = std::min(((end + step - 1) / step) * step, size);
  return std::clamp(end, 0, size);
}

void ValueBar::Paint(HDC dc) {
  RECT all;
  GetClientRect(hwnd_, &all);
  FillSolid(dc, all, parent_ ? parent_->BackColorRef() : GetSysColor(COLOR_BTNFACE));
  RECT bar = BarRect();
  if (bar.right > bar.left) {
    const RECT inside = BarInside();
    const int end = FilledWidth(position_);
    RECT filled = inside;
    filled.right = inside.left + end;
    if (theme_) {
      DrawThemeBackground(theme_, dc, PP_BAR, 0, &bar, nullptr);
      if (end > 0) DrawThemeBackground(theme_, dc, PP_CHUNK, 0, &filled, nullptr);
    } else {
      DrawEdge(dc, &bar, BDR_SUNKENOUTER, BF_RECT);
      InflateRect(&bar, -1, -1);
      FillSolid(dc, bar, GetSysColor(COLOR_BTNFACE));
      const int chunk = std::max(1, MulDiv(int(inside.bottom - inside.top), 2, 3));
      for (int x = inside.left; x < filled.right; x += chunk + kClassicChunkGap) {
        RECT c{x, inside.top, std::min(x + chunk, int(filled.right)), inside.bottom};
        FillSolid(dc, c, GetSysColor(COLOR_HIGHLIGHT));
      }
    }
  }
  if (panelWidth_ > 0) PaintFace(dc);
  PaintGraphics(dc);
}

LRESULT ValueBar::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_THEMECHANGED) {
    OpenTheme();
    Invalidate();
  } else if (msg == WM_DESTROY && theme_) {
    CloseThemeData(theme_);
    theme_ = nullptr;
  }
  return Panel::HandleMessage(msg, wp, lp);
}

}  // namespace tk
