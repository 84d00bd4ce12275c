// The about box.
#include "about_form.h"

namespace {
// A picture of the program's resources (ABOUT1 .. ABOUT4); nothing when it is missing.
void loadPicture(tk::Image& image, const char* name) {
  // LoadResource reports failure by returning false; the Image is then left without a picture and
  // the box opens anyway.
  tk::Bitmap bmp;
  if (bmp.LoadResource(name)) image.SetPicture(std::move(bmp));
}
}  // namespace

TFAbout::TFAbout() {
  SetCaption("About Cardwise");
  SetBorderStyle(tk::BorderStyle::Dialog);
  SetBorderIcons(0);
  SetClientSize(360, 230);
  tk::Font big;
  big.name = "Arial";
  big.height = 18;
  big.bold = true;
  LName.SetFont(big);
  LName.SetBounds(20, 16, 320, 24);
  LName.SetAlignment(tk::Alignment::Center);
  LVersion.SetBounds(20, 44, 320, 18);
  LVersion.SetAlignment(tk::Alignment::Center);
  LMaker.SetBounds(20, 120, 320, 18);
  LMaker.SetAlignment(tk::Alignment::Center);
  LMaker2.SetBounds(20, 140, 320, 18);
  LMaker2.SetAlignment(tk::Alignment::Center);
  tk::Image* pictures[] = {&Picture1, &Picture2, &Picture3, &Picture4};
  const char* names[] = {"ABOUT1", "ABOUT2", "ABOUT3", "ABOUT4"};
  // The four pictures sit 70 pixels apart from x = 52, at 52, 122, 192 and 262. Each is 32 wide,
  // so the last ends at 294, inside the 360-wide client area.
  for (int i = 0; i < 4; ++i) {
    pictures[i]->SetBounds(52 + i * 70, 72, 32, 32);
    loadPicture(*pictures[i], names[i]);
  }
  BBThanks.SetBounds(60, 180, 240, 30);
  // Default plus cancel makes Enter and Esc both press this one button, so either key ends
  // ShowModal with mrOk.
  BBThanks.SetDefault(true);
  BBThanks.SetModalResult(tk::mrOk);
  BBThanks.SetCancel(true);  // Esc closes the box as well
  // Centring comes after SetClientSize, so it uses the box's final size.
  CenterOnScreen();
}
