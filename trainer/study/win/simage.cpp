/*
 * Loads, copies and redraws the picture of a TSimage. Each change ends in HideNow followed by
 * SizeAndShow. SizeAndShow fits FullPicture into the designed box through study::FitPicture and
 * displays a stretched copy, so FullPicture keeps the loaded pixels for later redraws at other
 * sizes.
 */
#include "simage.h"

#include "platform/platform.h"
#include "study/study_logic.h"
#include "toolkit/drawing.h"

namespace cw {

namespace {
// Makes a copy at the source's own size through the stretch routine. An empty bitmap yields
// nullptr, and ReplaceWith then leaves FullPicture cleared.
HBITMAP CopyOf(const tk::Bitmap& b) {
  if (b.Empty()) return nullptr;
  return tk::StretchedCopy(b.Handle(), b.Width(), b.Height(), b.Width(), b.Height());
}
}  // namespace

TSimage::TSimage(tk::Control& parent, int left, int top, int width, int height) : tk::Image(parent) {
  SetBounds(left, top, width, height);
  SetDesignedSize(top, left, width, height);
  SetStretch(false);
  SetCenter(false);
  SetAutoSize(false);
}

void TSimage::ChangeFromFile(const std::string& Name) {
  platform::WaitCursor wait;
  if (Parent() && Parent()->hwnd()) UpdateWindow(Parent()->hwnd());
  if (Name.empty()) {
    FileName.clear();
    HideNow();
    FullPicture.Clear();
    ClearPicture();
    return;
  }
  tk::Bitmap loaded;
  loaded.LoadFromFile(Name);  // throws tk::LoadError; nothing has changed then
  // The name and picture are only replaced after the load has returned, so a throw leaves both as
  // they were.
  FileName = Name;
  FullPicture = std::move(loaded);
  HideNow();
  SizeAndShow();
}

void TSimage::ReplaceWith(const TSimage& Source) {
  platform::WaitCursor wait;
  FileName = Source.get_filename();
  FullPicture.Clear();
  if (HBITMAP copy = CopyOf(Source.FullPicture)) FullPicture.Assign(copy);
  HideNow();
  SizeAndShow();
}

void TSimage::ReDraw() {
  platform::WaitCursor wait;
  if (FileName.empty()) return;
  HideNow();
  SizeAndShow();
}

void TSimage::SizeAndShow() {
  const int sw = FullPicture.Width(), sh = FullPicture.Height();
  // An empty picture is passed as 0 by 0. When FitPicture reports showOnly, the control is just
  // shown as it stands, with no new picture, bounds or Scale.
  const study::Fit f = study::FitPicture(FullPicture.Empty() ? 0 : sw, FullPicture.Empty() ? 0 : sh,
                                         DesignedWidth, DesignedHeight);
  if (f.showOnly) {
    Show();
    return;
  }
  Scale = f.scale;
  tk::Bitmap shown;
  shown.Assign(tk::StretchedCopy(FullPicture.Handle(), sw, sh, f.dw, f.dh));
  // The bounds are taken from the designed origin plus the fit's offsets, not from the current
  // bounds, so repeated redraws do not drift.
  SetBounds(DesignedLeft + f.ox, DesignedTop + f.oy, f.dw, f.dh);
  SetPicture(std::move(shown));
  Show();
}

void TSimage::HideNow() {
  Hide();
  if (Parent() && Parent()->hwnd()) UpdateWindow(Parent()->hwnd());
}

void TSimage::SetDesignedSize(int Top, int Left, int Width, int Height) {
  DesignedTop = Top;
  DesignedLeft = Left;
  DesignedWidth = Width;
  DesignedHeight = Height;
}

void TSimage::GetDesignedSize(int& Top, int& Left, int& Width, int& Height) const {
  Top = DesignedTop;
  Left = DesignedLeft;
  Width = DesignedWidth;
  Height = DesignedHeight;
}

}  // namespace cw
