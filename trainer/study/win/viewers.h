// The picture viewer (".BMP Viewer") used by the pair editor, and the full-screen picture view
// that the study windows open on a click on their picture.
#pragma once

#include <string>

#include "simage.h"
#include "study/study_logic.h"
#include "toolkit/form.h"

namespace cw {

class TFBmpview : public tk::Form {
 public:
  TFBmpview();
  // Shows a bitmap file; the same name as shown now is not loaded again.
  void ShowBitmapFile(const std::string& FileName);
  void FormResize() override;

  tk::Panel ScrollBox1{*this};
  TSimage image{ScrollBox1, 9, 9, 432, 412};
  study::ViewerLayout layout;
};

class TFullSlide : public tk::Form {
 public:
  TFullSlide();
  void FormCreate() override;
  void FormClick() override { ImageClick(); }
  void ImageClick();

  TSimage image{*this, 0, 0, 1, 1};
};

}  // namespace cw
