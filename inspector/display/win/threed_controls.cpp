/*
 * Extends the toolkit panel with raised outer and lowered inner bevels one pixel wide, captions
 * set from numbers, and clicks that report the panel's index. With word wrap on, HandleMessage
 * takes over WM_PAINT and WM_PRINTCLIENT: PaintWrapped lets the base Paint draw background and
 * bevels while Caption reports empty text, then draws the caption itself. With word wrap off,
 * every message goes to the base panel.
 */
#include "threed_controls.h"

#include <cmath>
#include <cstdio>

namespace insp {

SSPanel::SSPanel(tk::Control& parent, const std::string& caption, int index)
    : tk::Panel(parent, caption), index_(index) {
  SetBevelOuter(Bevel::Raised);
  SetBevelInner(Bevel::Lowered);
  SetBevelWidth(1);
  OnClick = [this] {
    if (OnIndexClick) OnIndexClick(index_);
  };
}

std::string SSPanel::NumberText(double value) {
  char buf[64];
  // Whole finite values below 1e15 print with no decimals, so 1e10 gives "10000000000"; others use
  // 15 significant digits, so 2.5 gives "2.5" and 0.1 gives "0.1".
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
    std::snprintf(buf, sizeof buf, "%.0f", value);
  else
    std::snprintf(buf, sizeof buf, "%.15g", value);
  return buf;
}

void SSPanel::SetCaption(long value) { SetCaption(std::to_string(value)); }
void SSPanel::SetCaption(double value) { SetCaption(NumberText(value)); }

// While hideCaption_ is set the caption reads as empty.
std::string SSPanel::Caption() const { return hideCaption_ ? std::string() : tk::Panel::Caption(); }

void SSPanel::SetWordWrap(bool on) {
  wordWrap_ = on;
  // Repaints so the next paint takes the other drawing path.
  Invalidate();
}

LRESULT SSPanel::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (wordWrap_ && msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    PaintWrapped(dc);
    EndPaint(hwnd_, &ps);
    return 0;
  }
  if (wordWrap_ && msg == WM_PRINTCLIENT) {
    // For WM_PRINTCLIENT the dc to draw into arrives in wp.
    PaintWrapped(reinterpret_cast<HDC>(wp));
    return 0;
  }
  return tk::Panel::HandleMessage(msg, wp, lp);
}

void SSPanel::PaintWrapped(HDC dc) {
  // Background, border and bevels as usual, without the caption.
  hideCaption_ = true;
  Paint(dc);
  hideCaption_ = false;
  const std::string text = Caption();
  if (text.empty()) return;
  RECT t;
  GetClientRect(hwnd_, &t);
  const int bevels = (outer_ != Bevel::None ? 1 : 0) + (inner_ != Bevel::None ? 1 : 0);
  // One pixel for a border plus bevelWidth_ per bevel that is not None: the default two bevels of
  // width 1 give 2, one bevel gives 1.
  const int inset = (border_ ? 1 : 0) + bevels * bevelWidth_;
  InflateRect(&t, -inset, -inset);
  const UINT align = alignment_ == tk::Alignment::Center ? DT_CENTER
                     : alignment_ == tk::Alignment::Right ? DT_RIGHT
                                                          : DT_LEFT;
  tk::ScopedSelect font(dc, FontHandle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Enabled() ? TextColorRef() : GetSysColor(COLOR_GRAYTEXT));
  SIZE one{};
  GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &one);
  // A caption that fits is drawn on one line, centred vertically.
  if (one.cx <= t.right - t.left) {
    DrawTextA(dc, text.c_str(), -1, &t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | align);
  } else {
    // Measure the wrapped lines first to centre them vertically.
    RECT m = t;
    const int h = DrawTextA(dc, text.c_str(), -1, &m, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | align);
    // The measured height centres the block: an inside 46 high and text 39 high move the top down
    // by 3; text taller than the inside starts at the top.
    if (h < t.bottom - t.top) t.top += (t.bottom - t.top - h) / 2;
    DrawTextA(dc, text.c_str(), -1, &t, DT_WORDBREAK | DT_NOPREFIX | align);
  }
}

}  // namespace insp
