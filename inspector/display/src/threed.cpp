/*
 * cls3D draws three-dimensional effects onto the surface that holds a control. Each drawing method
 * brackets its work with SaveDrawState, which prepares the surface and switches it to pixels, copy
 * pen and width 1, and RestoreDrawState; methods that print also wrap ApplyFont and RestoreFont.
 * Style sets the edge colours shade_ and light_, and Shadow sets shadow_. ReadControlRect caches
 * the control's place in L, T, W and H for the helpers that follow.
 */
#include "display/threed.h"

#include <algorithm>
#include <string>

namespace insp {

cls3D::cls3D() {
  // The edge and shadow colours start as Style 0 and Shadow false set them.
  Style(0);
  Shadow(false);
}

void cls3D::Style(int value) {
  style_ = value;
  // Style 1 swaps the edge colours, so the rings drawn by Border come out the other way round.
  if (value == 1) {
    shade_ = SysColor(COLOR_3DHILIGHT_);
    light_ = SysColor(COLOR_BTNSHADOW_);
  } else {
    shade_ = SysColor(COLOR_BTNSHADOW_);
    light_ = SysColor(COLOR_3DHILIGHT_);
  }
}

void cls3D::Shadow(bool v) { shadow_ = v ? SysColor(COLOR_3DDKSHADOW_) : SysColor(COLOR_BTNSHADOW_); }

void cls3D::SaveDrawState(DrawSurface& p) {
  p.Prepare();
  p_ = &p;
  // Only these five values are put back by RestoreDrawState; p_ stays set for the helpers.
  saved_ = {p.scaleMode, p.drawMode, p.drawWidth, p.foreColor, p.fontTransparent};
  p.scaleMode = kScalePixels;
  p.drawMode = kDrawCopyPen;
  p.drawWidth = 1;
  p.autoRedraw = true;
  p.fontTransparent = true;
}

void cls3D::RestoreDrawState() {
  p_->scaleMode = saved_.scaleMode;
  p_->drawMode = saved_.drawMode;
  p_->drawWidth = saved_.drawWidth;
  p_->foreColor = saved_.fore;
  p_->fontTransparent = saved_.transparent;
}

void cls3D::ReadControlRect(Control3D& c) {
  T = c.Top();
  L = c.Left();
  W = c.Width();
  H = c.Height();
}

void cls3D::ApplyFont() {
  // Unset font fields are filled from the surface on first use and kept afterwards. A fore colour
  // of 0 counts as unset.
  if (fontName_.empty()) fontName_ = p_->font.name;
  if (fontSize_ == 0) fontSize_ = p_->font.size;
  if (fore_ == 0) fore_ = p_->foreColor;
  savedFont_ = p_->font;
  savedFontFore_ = p_->foreColor;
  p_->font = FontSpec{fontName_, fontSize_, bold_, underline_, italic_, strikethru_};
  p_->foreColor = fore_;
}

void cls3D::RestoreFont() {
  p_->font = savedFont_;
  p_->foreColor = savedFontFore_;
}

void cls3D::Pass(const std::string& text, Color color, int x, int y) {
  p_->currentX = x;
  p_->currentY = y;
  p_->foreColor = color;
  p_->Print(text);
}

// Passes overlay in order, so later ones cover earlier ones: style 1 puts the highlight at x,y,
// the shadow at +2,+2 and the text at +1,+1 on top. Styles 3 and 4 print the middle pass in the
// background colour. Unknown styles print nothing.
void cls3D::Print(int style, const std::string& text, Color color, int x, int y) {
  const Color hi = SysColor(COLOR_3DHILIGHT_), back = p_->backColor;
  switch (style) {
    case 0: Pass(text, color, x, y); break;
    case 1: Pass(text, hi, x, y); Pass(text, shadow_, x + 2, y + 2); Pass(text, color, x + 1, y + 1); break;
    case 2: Pass(text, hi, x + 2, y + 2); Pass(text, shadow_, x, y); Pass(text, color, x + 1, y + 1); break;
    case 3: Pass(text, hi, x, y); Pass(text, shadow_, x + 2, y + 2); Pass(text, back, x + 1, y + 1); break;
    case 4: Pass(text, shadow_, x, y); Pass(text, hi, x + 2, y + 2); Pass(text, back, x + 1, y + 1); break;
    case 5: Pass(text, shadow_, x + 3, y + 3); Pass(text, color, x, y); break;
    case 6: Pass(text, color, x + 2, y + 2); Pass(text, back, x, y); break;
    case 7: Pass(text, color, x, y); Pass(text, back, x + 2, y + 2); break;
    case 8: Pass(text, hi, x, y + 2); Pass(text, color, x + 2, y); break;
    default: break;
  }
}

void cls3D::Caption(Control3D& c, int fontSwitch) { CaptionAt(c, fontSwitch, false, 0, 0); }
void cls3D::Caption(Control3D& c, int fontSwitch, int xOffset, int yOffset) {
  CaptionAt(c, fontSwitch, true, xOffset, yOffset);
}

void cls3D::CaptionAt(Control3D& c, int fontSwitch, bool offsets, int xOffset, int yOffset) {
  SaveDrawState(c.Parent());
  ReadControlRect(c);
  // A label's font is copied into this object's own fields and stays there for later calls;
  // underline and strike-through are not copied.
  if (fontSwitch == 1 && c.IsLabel()) {
    const FontSpec f = c.Font();
    fontName_ = f.name;
    fontSize_ = f.size;
    italic_ = f.italic;
    bold_ = f.bold;
    fore_ = c.ForeColor();
  }
  // The caption is read before the control is hidden.
  const std::string text = c.Caption();
  c.SetVisible(false);
  ApplyFont();
  const int x = offsets ? L + xOffset : L, y = offsets ? T + yOffset : T;
  Print(style_, text, fore_, x, y);
  RestoreDrawState();
  RestoreFont();
}

void cls3D::Ring(int x1, int y1, int x2, int y2, Color topLeft, Color bottomRight) {
  Canvas& cv = p_->canvas();
  cv.Line(x1, y1, x2, y1, topLeft);       // top
  cv.Line(x2, y1, x2, y2, bottomRight);   // right
  cv.Line(x2, y2, x1, y2, bottomRight);   // bottom
  cv.Line(x1, y2, x1, y1, topLeft);       // left
}

// For each level the outer ring (at width_+i+1) is drawn after the inner one. With width 0 both
// rings coincide and the second, dark top-left and light bottom-right, wins; the pixel test relies
// on this.
void cls3D::BorderRings() {
  for (int i = 0; i < depth_; ++i) {
    const int d = i + 1;
    Ring(L - d, T - d, L + W + d, T + H + d, light_, shade_);
    const int o = width_ + i + 1;
    Ring(L - o, T - o, L + W + o, T + H + o, shade_, light_);
  }
}

void cls3D::Border(Control3D& c) {
  SaveDrawState(c.Parent());
  ReadControlRect(c);
  BorderRings();
  RestoreDrawState();
}

void cls3D::Panel(Control3D& c) {
  c.SetVisible(false);
  Border(c);
}

void cls3D::StatusBar(Control3D& c, const std::string& status) {
  if (c.Visible()) c.SetVisible(false);
  // The border is always drawn in style 2 at depth 1, width 0, and then the caller's settings are
  // put back.
  const int style = style_, depth = depth_, width = width_;
  Style(2);
  depth_ = 1;
  width_ = 0;
  Border(c);
  Style(style);
  depth_ = depth;
  width_ = width;
  c.SetCaption(" " + status);
  // Style 0 prints one pixel lower, through the offset form of Caption.
  if (style_ == 0) Caption(c, 0, 0, 1);
  else Caption(c);
}

void cls3D::DropShadow(Control3D& c) {
  SaveDrawState(c.Parent());
  ReadControlRect(c);
  // A box the size of the control, shifted by offset_ both ways: a 30x20 control at 100,20 with
  // offset 3 fills 103,23 to 133,43.
  p_->canvas().FillBox(L + offset_, T + offset_, L + offset_ + W, T + offset_ + H, shadow_);
  RestoreDrawState();
}

void cls3D::Line3d(Control3D& line) {
  SaveDrawState(line.Parent());
  // The line takes the shade colour, and a light line one pixel right and down forms the groove.
  line.SetBorderColor(shade_);
  p_->canvas().Line(line.X1() + 1, line.Y1() + 1, line.X2() + 1, line.Y2() + 1, light_);
  RestoreDrawState();
}

void cls3D::FormBorder(DrawSurface& form) {
  SaveDrawState(form);
  const int SL = form.scaleLeft, ST = form.scaleTop, SW = form.scaleWidth, SH = form.scaleHeight;
  // Right and bottom edges sit at SW-1-k because the rings lie inside the scale area.
  auto ring = [&](int k, Color topLeft, Color bottomRight) {
    Ring(SL + k, ST + k, SL + SW - 1 - k, ST + SH - 1 - k, topLeft, bottomRight);
  };
  for (int i = 0; i <= depth_; ++i) {
    if (i == 0) {
      // Ring 0 is drawn in the button face colour over the outer edge.
      ring(0, SysColor(COLOR_BTNFACE_), SysColor(COLOR_BTNFACE_));
    } else {
      ring(i, light_, shade_);
      ring(width_ + i, shade_, light_);
    }
  }
  RestoreDrawState();
}

void cls3D::Frame(Control3D& c, const std::string& rsText) {
  SaveDrawState(c.Parent());
  ReadControlRect(c);
  ApplyFont();
  std::string t = rsText;
  // h is half the text height, one more in the styled modes, and 0 without a title; the title
  // loses characters from its end until it fits in W-10.
  const int h = t.empty() ? 0 : p_->TextHeight(t) / 2 + (style_ != 0 ? 1 : 0);
  while (!t.empty() && p_->TextWidth(t) > W - 10) t.pop_back();
  const int tw = t.empty() ? 0 : p_->TextWidth(t);
  const int gapL = (W - tw) / 2, gapR = W - tw - gapL;
  Canvas& cv = p_->canvas();
  const Color hi = SysColor(COLOR_3DHILIGHT_);
  const bool known = alignment_ >= 0 && alignment_ <= 2;

  // Dark pass.
  const int y0 = T - h - 2;
  int tx = L + 8;
  int first = 0, second = 0;
  switch (alignment_) {
    // With W=100, a 40-pixel title and left alignment, the dark top line runs from L-2 to L+8, the
    // title starts at tx=L+8, and the line resumes at L+48 for 54 pixels.
    case 0: first = 10; second = W - tw - 6; break;
    case 1: first = W - tw - 6; second = 10; break;
    case 2: first = gapL; second = gapR + 4; break;
    default: break;
  }
  // With an unknown alignment, no top line and no title are drawn.
  if (known) {
    cv.Line(L - 2, y0, L - 2 + first, y0, shadow_);
    tx = L - 2 + first;
    cv.Line(tx + tw, y0, tx + tw + second, y0, shadow_);
  } else {
    cv.MoveTo(L + W + 2, y0);
  }
  cv.MoveTo(L + W, y0 + 2);
  cv.LineTo(L + W, y0 + 2 + H + h, shadow_);
  // L+W-(W+1) is L-1, so the bottom edge runs back to the left side.
  cv.LineTo(L + W - (W + 1), T + H, shadow_);
  cv.MoveTo(L - 2, T + H + 1);
  cv.LineTo(L - 2, T + H + 1 - (H + h + 3), shadow_);

  // Light pass.
  const int y1 = T - h - 1;
  switch (alignment_) {
    case 0: first = 9; second = W - tw - 6; break;
    case 1: first = W - tw - 6; second = 9; break;
    case 2: first = gapL; second = gapR + 3; break;
    default: break;
  }
  if (known) {
    cv.Line(L - 1, y1, L - 1 + first, y1, hi);
    const int after = L - 1 + first + tw;
    cv.Line(after, y1, after + second, y1, hi);
  } else {
    cv.MoveTo(L + W + 2, y1);
  }
  cv.MoveTo(L + W + 1, y1);
  cv.LineTo(L + W + 1, y1 + H + h + 2, hi);
  cv.LineTo(L + W + 1 - (W + 2), T + H + 1, hi);
  // The light pass is one pixel inside the dark one, ending at the top-left corner.
  cv.LineTo(L - 1, T + H + 1 - (H + h + 2), hi);

  if (known) Print(style_, t, fore_, tx, style_ == 0 ? T - 2 * h - 1 : T - 2 * h);
  RestoreDrawState();
  RestoreFont();
}

void cls3D::PercentMeter(Control3D& c, int p) {
  SaveDrawState(c.Parent());
  ReadControlRect(c);
  if (showPercent_) ApplyFont();
  if (c.Visible()) c.SetVisible(false);
  Canvas& cv = p_->canvas();
  Ring(L - 1, T - 1, L + W + 1, T + H + 1, shade_, light_);
  const int R = L + W - 1;
  // lastPercent_ is shared by every meter this object draws; a lower value clears the interior
  // first so the old fill does not remain.
  if (p < lastPercent_) cv.FillBox(L + 1, T + 1, R, T + H - 1, p_->backColor);
  lastPercent_ = p;
  // W=102 and 50 percent give F=50, so the fill covers L+1 to L+51, as the pixel test checks.
  const int F = ((W - 2) * p) / 100;
  if (solidMeter_) {
    cv.FillBox(L + 1, T + 1, L + 1 + F, T + H - 1, fillColor_);
  } else {
    cv.FillBox(L + 1, T + 1, R, T + H - 1, p_->backColor);
    // Blocks 13 pixels wide every 15 pixels over the fill length, never past the interior.
    for (int x = L + 1; x < L + 1 + F && x <= R; x += 15) {
      const int right = R < x + 10 ? R : std::min(x + 12, R);
      cv.FillBox(x, T + 1, right, T + H - 1, fillColor_);
    }
  }
  if (showPercent_) {
    // Values of zero or more get a leading space (" 50%"); the text is centred and printed one
    // pixel below the top.
    const std::string text = (p >= 0 ? " " : "") + std::to_string(p) + "%";
    p_->currentX = L + (W - p_->TextWidth(text)) / 2;
    p_->currentY = T + 1;
    p_->Print(text);
  }
  RestoreDrawState();
  // The font is restored only when it was applied, matching the call above.
  if (showPercent_) RestoreFont();
}

}  // namespace insp
