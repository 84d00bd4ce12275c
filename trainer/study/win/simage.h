// TSimage: the trainer's picture control. It keeps the picture as loaded from its file
// (FullPicture) apart from the picture it displays, and shows the whole picture fitted into its
// designed box and centred there. Re-showing at another size works from memory.
#pragma once

#include <string>

#include "toolkit/controls.h"

namespace cw {

class TSimage : public tk::Image {
 public:
  // The designed box starts as the control's bounds (left, top, width, height in the parent).
  TSimage(tk::Control& parent, int left, int top, int width, int height);

  // Loads a bitmap file and shows it fitted; an empty name hides the control and empties it.
  // A file that cannot be loaded throws tk::LoadError; the control then keeps what it showed,
  // and FileName keeps the name of that picture.
  void ChangeFromFile(const std::string& Name);
  // Takes over the source's file name and picture and shows them fitted into this control's box.
  void ReplaceWith(const TSimage& Source);
  // Shows the loaded picture again (after the designed box changed); nothing without a file.
  void ReDraw();
  // Fits the displayed picture into the designed box, places the control and shows it.
  void SizeAndShow();
  // Hides the control and has its parent repaint at once.
  void HideNow();
  const std::string& get_filename() const { return FileName; }
  void SetDesignedSize(int Top, int Left, int Width, int Height);
  void GetDesignedSize(int& Top, int& Left, int& Width, int& Height) const;

  tk::Bitmap FullPicture;
  std::string FileName;
  int DesignedTop = 0, DesignedLeft = 0, DesignedWidth = 0, DesignedHeight = 0;
  double Scale = 0;
};

}  // namespace cw
