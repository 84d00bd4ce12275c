// Test stand-ins: a picture box and controls over a recording canvas.
#pragma once

#include <string>
#include <vector>

#include "display/lcd.h"
#include "display/recording_canvas.h"
#include "display/threed.h"

namespace insp::testing {

// A picture box whose parent measures in twips (15 per pixel).
class FakeBox : public LcdContainer {
 public:
  // Defaults: 100 pixels inside, 40 pixels outside, no border and flat appearance.
  explicit FakeBox(int insideWidth = 100, int outerHeight = 40, int border = 0, int appearance = 0)
      : insideWidth(insideWidth), outerHeight(outerHeight), border(border), appearance(appearance) {}
  // The height is reported in twips, so 40 pixels give 600; clsLCD only compares it between
  // captions.
  double Height() const override { return outerHeight * 15.0; }
  int OuterHeightPixels() const override { return outerHeight; }
  // Lets auto-size mode 0 resize the box; tests read outerHeight afterwards.
  void SetOuterHeightPixels(int h) override { outerHeight = h; }
  int BorderStyle() const override { return border; }
  int Appearance() const override { return appearance; }
  int InsideWidthPixels() const override { return insideWidth; }
  void KeepDrawingInPixels() override { persistent = true; }
  // A new background colour clears the box at once, so the clear shows in the recorded ops.
  void SetBackColor(Color c) override { back = c; Clear(); }
  void Clear() override { canvas_.Clear(back); }
  void Refresh() override {
    canvas_.Flush();
    // Each full refresh is logged as "all", so tests can tell a full redraw from a partial one.
    parts.push_back("all");
  }
  void RefreshPart(int x, int y, int w, int h) override {
    canvas_.Flush();
    // Partial refreshes are logged as a rectangle, such as "0,0 42x25".
    parts.push_back(std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" + std::to_string(h));
  }
  Canvas& canvas() override { return canvas_; }
  RecordingCanvas& rec() { return canvas_; }

  int insideWidth, outerHeight, border, appearance;
  bool persistent = false;
  std::vector<std::string> parts;  // what each refresh showed again: "all" or "x,y wxh"
  Color back = 0xFFFFFF;

 private:
  RecordingCanvas canvas_;
};

// A window with its drawing state over a recording canvas.
struct FakeWindow {
  // The canvas is declared before the surface so that it already exists when the surface binds to
  // it.
  RecordingCanvas canvas;
  DrawSurface surface{canvas};
  FakeWindow() {
    // The distinct colours and font let tests check that cls3D restores the window's state.
    surface.scaleWidth = 300;
    surface.scaleHeight = 200;
    surface.foreColor = 0x123456;
    surface.backColor = 0xC0C0C0;
    surface.font = FontSpec{"Arial", 8};
  }
};

// Geometry is plain fields the tests set; visible starts true so hiding is observable, and
// borderColor records the colour Line3d assigns.
class FakeControl : public Control3D {
 public:
  FakeControl(FakeWindow& w, int l, int t, int wd, int h) : win(w), l(l), t(t), w(wd), h(h) {}
  DrawSurface& Parent() override { return win.surface; }
  int Left() const override { return l; }
  int Top() const override { return t; }
  int Width() const override { return w; }
  int Height() const override { return h; }
  bool Visible() const override { return visible; }
  void SetVisible(bool v) override { visible = v; }
  std::string Caption() const override { return caption; }
  void SetCaption(const std::string& c) override { caption = c; }
  bool IsLabel() const override { return label; }
  FontSpec Font() const override { return font; }
  Color ForeColor() const override { return fore; }
  int X1() const override { return x1; }
  int Y1() const override { return y1; }
  int X2() const override { return x2; }
  int Y2() const override { return y2; }
  void SetBorderColor(Color c) override { borderColor = c; }

  FakeWindow& win;
  int l, t, w, h;
  bool visible = true, label = false;
  std::string caption;
  FontSpec font;
  Color fore = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Color borderColor = 0;
};

}  // namespace insp::testing
