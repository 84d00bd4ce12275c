#include "viewers.h"

#include "help_topics/cardwise.h"
#include "study_windows.h"

namespace cw {

TFBmpview::TFBmpview() {
  SetCaption(".BMP Viewer");
  SetHelpContext(help_topic::pair_editor);  // F1: the pair editor's topic, which tells of the viewer too
  SetBorderStyle(tk::BorderStyle::Sizeable);
  SetBorderIcons(tk::biSystemMenu | tk::biMaximize);
  SetBounds(0, 0, study::kViewerMin, study::kViewerMin);
  CenterOnScreen();
  // The scroll box fills the window inside a margin of 5 pixels and the picture's box the scroll
  // box inside its margin of 9, so that the whole picture shows; the resize rule keeps them so.
  layout.scrollWidth = ClientWidth() - 10;
  layout.scrollHeight = ClientHeight() - 10;
  layout.designed.width = layout.scrollWidth - 19;
  layout.designed.height = layout.scrollHeight - 18;
  image.SetDesignedSize(layout.designed.top, layout.designed.left, layout.designed.width, layout.designed.height);
  ScrollBox1.SetBevelOuter(tk::Panel::Bevel::Lowered);
  ScrollBox1.SetBounds(5, 5, layout.scrollWidth, layout.scrollHeight);
}

void TFBmpview::ShowBitmapFile(const std::string& FileName) {
  if (image.get_filename() != FileName) image.ChangeFromFile(FileName);
}

void TFBmpview::FormResize() {
  const study::ViewerResize r = study::ApplyViewerResize(layout, Width(), Height());
  ScrollBox1.SetBounds(ScrollBox1.Left(), ScrollBox1.Top(), layout.scrollWidth, layout.scrollHeight);
  if (r.redraw) {
    int t, l, w, h;
    image.GetDesignedSize(t, l, w, h);
    image.SetDesignedSize(t, l, layout.designed.width, layout.designed.height);
    image.ReDraw();
  }
  if (r.clamped) SetBounds(Left(), Top(), r.width, r.height);
}

TFullSlide::TFullSlide() {
  SetBorderStyle(tk::BorderStyle::None);
  SetColor(tk::clBlack);
  SetTopMost(true);
  SetShowInTaskbar(false);
  image.OnClick = [this] { ImageClick(); };
}

void TFullSlide::FormCreate() {
  const int w = tk::Screen::WidthPixels(), h = tk::Screen::HeightPixels();
  SetBounds(0, 0, w, h);
  image.SetDesignedSize(0, 0, w, h);
}

void TFullSlide::ImageClick() { Close(); }

}  // namespace cw
