// A sprite sheet: one bitmap divided into Rows x Cols equal cells, numbered row by row from the top
// left. A cell is drawn into a device context (the saver's back buffer) or copied out as a bitmap of
// its own. Pixels of the transparent colour, when one is set, are left out when a cell is drawn.
#pragma once

#include <windows.h>

#include <string>

#include "saver/scene.h"
#include "toolkit/controls.h"
#include "toolkit/drawing.h"

namespace saver {

class SpriteSheet {
 public:
  SpriteSheet() = default;
  SpriteSheet(const SpriteSheet&) = delete;
  SpriteSheet& operator=(const SpriteSheet&) = delete;
  SpriteSheet(SpriteSheet&& o) noexcept = default;
  SpriteSheet& operator=(SpriteSheet&&) = delete;

  // Loads a .BMP file; false when it cannot be loaded.
  bool Load(const std::string& path, int rows, int cols);
  // Loads a bitmap resource of the program (by name).
  bool LoadResource(const std::string& name, int rows, int cols);
  bool Loaded() const { return !sheet_.Empty(); }
  int Rows() const { return spec_.rows; }
  int Cols() const { return spec_.cols; }
  int Width() const { return spec_.widthPx; }
  int Height() const { return spec_.heightPx; }
  int CellWidth() const { return spec_.cols ? spec_.widthPx / spec_.cols : 0; }
  int CellHeight() const { return spec_.rows ? spec_.heightPx / spec_.rows : 0; }

  // Pixels of this colour are left out when a cell is drawn (a mask is made once per sheet).
  void SetTransparentColor(COLORREF c);
  void ClearTransparentColor();

  // Draws cell index at (x, y) of dc at its own size, or stretched to w x h when they are given.
  void DrawCell(HDC dc, int index, int x, int y, int w = -1, int h = -1) const;
  // GraphicCell: a new bitmap holding one cell (the caller owns it), nullptr for a bad index.
  HBITMAP GraphicCell(int index) const;

 private:
  bool Take(tk::Bitmap&& bitmap, const std::string& name, int rows, int cols);
  void BuildMask();
  tk::Bitmap bitmap_;        // the sheet as loaded
  tk::MemorySurface sheet_;  // drawing from it
  SheetSpec spec_;
  // The mask (white where transparent) and the sheet with its transparent pixels black.
  tk::MemorySurface mask_, black_;
  COLORREF transparent_ = 0;
  bool hasTransparent_ = false;
};

}  // namespace saver
