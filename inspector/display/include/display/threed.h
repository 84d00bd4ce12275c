// cls3D: three-dimensional borders, shadows, frames, captions, status bars and percentage meters,
// drawn on the window that holds a control into that window's persistent drawing.
#pragma once

#include <string>

#include "display/surface.h"

namespace insp {

// A control as the drawing class sees it. Places are pixels of the holding window's inside.
class Control3D {
 public:
  virtual ~Control3D() = default;
  virtual DrawSurface& Parent() = 0;
  virtual int Left() const = 0;
  virtual int Top() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool v) = 0;
  virtual std::string Caption() const { return std::string(); }
  virtual void SetCaption(const std::string&) {}
  // Labels lend their font and text colour to Caption(..., 1).
  virtual bool IsLabel() const { return false; }
  virtual FontSpec Font() const { return FontSpec(); }
  virtual Color ForeColor() const { return 0; }
  // Line controls: end points in pixels and the line's colour.
  virtual int X1() const { return 0; }
  virtual int Y1() const { return 0; }
  virtual int X2() const { return 0; }
  virtual int Y2() const { return 0; }
  virtual void SetBorderColor(Color) {}
};

class cls3D {
 public:
  cls3D();

  int Style() const { return style_; }
  void Style(int value);
  void FontName(const std::string& v) { fontName_ = v; }
  void FontSize(int v) { if (v > 0) fontSize_ = v; }
  void FontBold(bool v) { bold_ = v; }
  void FontUnderline(bool v) { underline_ = v; }
  void FontItalic(bool v) { italic_ = v; }
  void FontStrikethru(bool v) { strikethru_ = v; }
  void ForeColor(Color v) { fore_ = v; }
  void Shadow(bool v);
  void Depth(int v) { depth_ = v; }
  void Width(int v) { width_ = v; }
  void Offset(int v) { offset_ = v; }
  void Alignment(int v) { alignment_ = v; }
  void FillColor(Color v) { fillColor_ = v; }
  void ShowPercent(bool v) { showPercent_ = v; }
  void SolidMeter(bool v) { solidMeter_ = v; }

  void Border(Control3D& c);
  void Panel(Control3D& c);
  void StatusBar(Control3D& c, const std::string& status);
  void DropShadow(Control3D& c);
  void Line3d(Control3D& line);
  void Frame(Control3D& c, const std::string& text);
  void FormBorder(DrawSurface& form);
  void PercentMeter(Control3D& c, int percent);
  // Hides the control and prints its caption in the current style; fontSwitch 1 on a label takes
  // the label's font first; the offsets (both or none, -1 for none) move the text from the
  // control's top left corner.
  void Caption(Control3D& c, int fontSwitch = 0);
  void Caption(Control3D& c, int fontSwitch, int xOffset, int yOffset);

  // Read-back for tests.
  Color ShadeColor() const { return shade_; }
  Color LightColor() const { return light_; }
  Color ShadowColor() const { return shadow_; }
  const std::string& FontName() const { return fontName_; }
  int FontSize() const { return fontSize_; }
  Color ForeColor() const { return fore_; }

 private:
  struct Saved { int scaleMode, drawMode, drawWidth; Color fore; bool transparent; };
  void SaveDrawState(DrawSurface& p);
  void RestoreDrawState();
  void ReadControlRect(Control3D& c);
  void ApplyFont();
  void RestoreFont();
  void CaptionAt(Control3D& c, int fontSwitch, bool offsets, int xOffset, int yOffset);
  void Print(int style, const std::string& text, Color color, int x, int y);
  void Pass(const std::string& text, Color color, int x, int y);
  void Ring(int x1, int y1, int x2, int y2, Color topLeft, Color bottomRight);
  void BorderRings();

  int style_ = 0;
  std::string fontName_;
  int fontSize_ = 0;
  bool bold_ = false, underline_ = false, italic_ = false, strikethru_ = false;
  Color fore_ = 0;
  int depth_ = 1, width_ = 0, offset_ = 3, alignment_ = 0;
  Color fillColor_ = SysColor(COLOR_BTNSHADOW_);
  bool showPercent_ = true, solidMeter_ = true;
  Color shade_, light_, shadow_;
  DrawSurface* p_ = nullptr;
  int L = 0, T = 0, W = 0, H = 0;
  Saved saved_{};
  FontSpec savedFont_;
  Color savedFontFore_ = 0;
  int lastPercent_ = 0;
};

}  // namespace insp
