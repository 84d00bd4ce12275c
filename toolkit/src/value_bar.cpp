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

// Edges count as inside, so a paint area equal to an invalidated part passes.
bool Inside(const RECT& part, const RECT& of) {
  return part.left >= of.left && part.top >= of.top && part.right <= of.right && part.bottom <= of.bottom;
}
}  // namespace

// A default size of 185x17 is set before the theme is opened, as OpenTheme needs hwnd_.
ValueBar::ValueBar(Control& parent) : Panel(parent) {
  SetBounds(0, 0, 185, 17);
  OpenTheme();
}

ValueBar::~ValueBar() {
  if (theme_) CloseThemeData(theme_);
}

// The theme handle is null without a window or when the theme cannot be opened. The cached bar
// pictures are dropped because their look depends on it.
void ValueBar::OpenTheme() {
  if (theme_) CloseThemeData(theme_);
  theme_ = hwnd_ ? OpenThemeData(hwnd_, L"PROGRESS") : nullptr;
  ForgetPictures();
}

void ValueBar::ForgetPictures() {
  emptyBar_.Reset();
  fullBar_.Reset();
}

// The position is kept inside the new range. When max is below min the upper bound becomes min.
// Example: SetRange(0,100) with position 150 gives 100.
void ValueBar::SetRange(int min, int max) {
  if (min == min_ && max == max_) return;
  min_ = min;
  max_ = max;
  position_ = std::clamp(position_, min_, std::max(min_, max_));
  InvalidatePart(BarInside(), barWaits_);
}

// Redraws only when the filled width changes, so moves within one chunk draw nothing. Example: 100
// pixels inside, range 0..100 and a chunk plus space of 10: positions 41 and 45 both fill 50.
void ValueBar::SetPosition(int v) {
  v = std::clamp(v, min_, std::max(min_, max_));
  if (v == position_) return;
  const int before = FilledWidth(position_);
  position_ = v;
  if (FilledWidth(position_) != before) InvalidatePart(BarInside(), barWaits_);
}

void ValueBar::SetPanelWidth(int width) {
  panelWidth_ = std::max(0, width);
  ForgetPictures();
  Invalidate();
}

void ValueBar::SetGap(int gap) {
  gap_ = std::max(0, gap);
  ForgetPictures();
  Invalidate();
}

void ValueBar::SetCaption(const std::string& s) {
  if (s == Caption()) return;
  Control::SetCaption(s);
  InvalidatePart(FaceRect(), faceWaits_);
}

// Invalidates without erasing and records that the part waits, so PaintKept can redraw just that
// part. An empty part or missing window leaves the flag unchanged.
void ValueBar::InvalidatePart(const RECT& r, bool& waits) {
  if (!hwnd_ || r.right <= r.left || r.bottom <= r.top) return;
  InvalidateRect(hwnd_, &r, FALSE);
  waits = true;
}

// Reads from the kept picture: clNone before the first paint or outside it.
Color ValueBar::Pixel(int x, int y) const {
  if (kept_.Empty() || x < 0 || y < 0 || x >= kept_.Width() || y >= kept_.Height()) return clNone;
  return Color(GetPixel(kept_.dc(), x, y));
}

RECT ValueBar::FaceRect() const {
  RECT r = Panel::FaceRect();
  // The panel takes the right panelWidth_ pixels and the bar the rest less the gap. Example: face
  // 0..185, panel 50, gap 4 gives panel 135..185 and bar 0..131.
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

// Scales the position to the inside width, then rounds the end up to a whole chunk step. Example:
// inside 100x13, range 0..200, position 50: end 25; the classic chunk is MulDiv(13,2,3) = 9, step
// 11, so the fill is 33. An empty range or no room gives 0.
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

// The bar at bar (on the container's background), filled `filled` pixels from the left of its
// inside.
void ValueBar::DrawBarPicture(HDC dc, const RECT& bar, int filled) const {
  // The container's background colour is used, or the button face colour without a parent.
  FillSolid(dc, bar, parent_ ? parent_->BackColorRef() : GetSysColor(COLOR_BTNFACE));
  RECT inside = bar;
  if (theme_) {
    GetThemeBackgroundContentRect(theme_, dc, PP_BAR, 0, &bar, &inside);
    DrawThemeBackground(theme_, dc, PP_BAR, 0, &bar, nullptr);
    RECT chunks = inside;
    chunks.right = inside.left + filled;
    if (filled > 0) DrawThemeBackground(theme_, dc, PP_CHUNK, 0, &chunks, nullptr);
    return;
  }
  RECT face = bar;
  DrawEdge(dc, &face, BDR_SUNKENOUTER, BF_RECT);
  InflateRect(&face, -1, -1);
  FillSolid(dc, face, GetSysColor(COLOR_BTNFACE));
  InflateRect(&inside, -2, -2);
  const int chunk = std::max(1, MulDiv(int(inside.bottom - inside.top), 2, 3));
  const int right = inside.left + filled;
  // Highlight-coloured chunks two pixels apart; the last one is cut at the filled edge.
  for (int x = inside.left; x < right; x += chunk + kClassicChunkGap) {
    RECT c{x, inside.top, std::min(x + chunk, right), inside.bottom};
    FillSolid(dc, c, GetSysColor(COLOR_HIGHLIGHT));
  }
}

void ValueBar::DrawBar(HDC dc) {
  const RECT bar = BarRect();
  const int w = bar.right - bar.left, h = bar.bottom - bar.top;
  if (w <= 0 || h <= 0) return;
  // Empty and full pictures are drawn once per bar size and cached until the size changes or they
  // are forgotten.
  if (emptyBar_.Empty() || emptyBar_.Width() != w || emptyBar_.Height() != h) {
    const RECT at{0, 0, w, h};
    const RECT inside = BarInside();
    emptyBar_ = MemorySurface(w, h);
    DrawBarPicture(emptyBar_.dc(), at, 0);
    fullBar_ = MemorySurface(w, h);
    DrawBarPicture(fullBar_.dc(), at, int(inside.right - inside.left));
  }
  // The filled part from the full picture, the rest from the empty one.
  const int split = std::clamp(int(BarInside().left - bar.left) + FilledWidth(position_), 0, w);
  BitBlt(dc, bar.left, bar.top, split, h, fullBar_.dc(), 0, 0, SRCCOPY);
  BitBlt(dc, bar.left + split, bar.top, w - split, h, emptyBar_.dc(), split, 0, SRCCOPY);
}

void ValueBar::Paint(HDC dc) {
  RECT all;
  GetClientRect(hwnd_, &all);
  FillSolid(dc, all, parent_ ? parent_->BackColorRef() : GetSysColor(COLOR_BTNFACE));
  DrawBar(dc);
  // The value panel is drawn only when it has a width.
  if (panelWidth_ > 0) PaintFace(dc);
  PaintGraphics(dc);
}

// A paint asking for no more than the parts a new value invalidated draws just those into what is
// kept; any other (uncovered, a new look, a new size) draws the whole control again.
void ValueBar::PaintKept() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  RECT client;
  GetClientRect(hwnd_, &client);
  if (client.right > 0 && client.bottom > 0) {
    RECT known{};
    const RECT inside = BarInside(), face = FaceRect();
    if (barWaits_) UnionRect(&known, &known, &inside);
    if (faceWaits_) UnionRect(&known, &known, &face);
    // A full redraw is needed when there is no kept picture of the client size, when any graphics
    // are present, or when the paint area reaches beyond the parts that wait.
    const bool whole = kept_.Empty() || kept_.Width() != client.right || kept_.Height() != client.bottom ||
                       !graphics_.empty() || !Inside(ps.rcPaint, known);
    if (whole) {
      if (kept_.Empty() || kept_.Width() != client.right || kept_.Height() != client.bottom)
        kept_ = MemorySurface(client.right, client.bottom);
      Paint(kept_.dc());
    } else {
      if (barWaits_) DrawBar(kept_.dc());
      if (faceWaits_ && panelWidth_ > 0) PaintFace(kept_.dc());
    }
    BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left, ps.rcPaint.bottom - ps.rcPaint.top,
           kept_.dc(), ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
  }
  // Both flags are cleared after every paint, including one with an empty client area.
  barWaits_ = faceWaits_ = false;
  EndPaint(hwnd_, &ps);
}

// WM_PAINT is handled here alone. Every other message also goes on to Panel. A size or system
// colour change drops the cached pictures, so the next DrawBar rebuilds them.
LRESULT ValueBar::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT:
      PaintKept();
      return 0;
    case WM_THEMECHANGED:
      OpenTheme();
      Invalidate();
      break;
    case WM_SYSCOLORCHANGE:
    case WM_SIZE:
      ForgetPictures();
      break;
    case WM_DESTROY:
      if (theme_) CloseThemeData(theme_);
      theme_ = nullptr;
      ForgetPictures();
      kept_.Reset();
      break;
    default:
      break;
  }
  return Panel::HandleMessage(msg, wp, lp);
}

}  // namespace tk
