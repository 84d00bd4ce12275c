/*
 * Applies the genutils arithmetic to toolkit forms. CenterForm reads the task bar and screen
 * metrics and sets the form to the twips CenterPosition returns. ScaleFormToScreen collects every
 * descendant control, copies each place into a ScaledControl, scales them with ScalePlaces and
 * writes them back. The vectors all and places must stay index-aligned for the write-back to hit
 * the right control.
 */
#include "genutils_forms.h"

#include <cmath>
#include <functional>
#include <vector>

namespace insp {

void CenterForm(tk::Form& form) {
  BarRect bar;
  // The result is ignored: when no bar is found the rectangle is left all zero, which
  // CenterPosition treats as no shift.
  TaskBarRect(bar);
  const Placement p = CenterPosition(tk::Screen::WidthTwips(), tk::Screen::HeightTwips(), form.WidthTwips(),
                                     form.HeightTwips(), bar, tk::Screen::TwipsPerPixelX(),
                                     tk::Screen::TwipsPerPixelY());
  form.SetLeftTwips(int(p.x));
  form.SetTopTwips(int(p.y));
}

void ScaleFormToScreen(tk::Form& form) {
  ScaleFormToScreen(form, tk::Screen::WidthTwips(), tk::Screen::HeightTwips());
}

void ScaleFormToScreen(tk::Form& form, double screenWidthTwips, double screenHeightTwips) {
  float fx = 1, fy = 1;
  // At the design size nothing is rewritten, so no rounding can move anything.
  if (!ScaleFactors(screenWidthTwips, screenHeightTwips, fx, fy)) return;
  // Every control of the form, those inside containers included, in creation order. Timers,
  // menus and lines are not controls here: they have no place to scale.
  std::vector<tk::Control*> all;
  // Pre-order recursion pushes each parent before its children. places is filled in this same
  // order.
  std::function<void(tk::Control&)> collect = [&](tk::Control& c) {
    for (tk::Control* child : c.Children()) {
      all.push_back(child);
      collect(*child);
    }
  };
  collect(form);
  std::vector<ScaledControl> places;
  for (tk::Control* c : all) {
    ScaledControl s;
    // ComboBox is tested first; other controls keep ScaledControl's default kind.
    if (dynamic_cast<tk::ComboBox*>(c)) s.kind = ScaledControl::DropDownCombo;  // both styles drop down
    else if (dynamic_cast<tk::Label*>(c) || dynamic_cast<tk::Edit*>(c)) s.kind = ScaledControl::TextControl;
    s.left = c->LeftTwips();
    s.top = c->TopTwips();
    s.width = c->WidthTwips();
    s.height = c->HeightTwips();
    s.fontSize = c->GetFont().size;
    places.push_back(s);
  }
  ScaledForm f{double(form.LeftTwips()), double(form.TopTwips()), double(form.WidthTwips()),
               double(form.HeightTwips())};
  ScalePlaces(fx, fy, f, places);
  // Rounds to the nearest twip. The forms test shows the toolkit then keeps whole pixels: 187.5
  // ends at 195.
  auto twips = [](double v) { return int(std::lround(v)); };
  form.SetBoundsTwips(twips(f.left), twips(f.top), twips(f.width), twips(f.height));
  for (size_t i = 0; i < all.size(); ++i) {
    tk::Control& c = *all[i];
    const ScaledControl& s = places[i];
    // A combo keeps its current height, which follows its font.
    const int height = s.kind == ScaledControl::DropDownCombo ? c.HeightTwips() : twips(s.height);
    c.SetBoundsTwips(twips(s.left), twips(s.top), twips(s.width), height);
    if (s.kind == ScaledControl::TextControl) {
      tk::Font font = c.GetFont();
      // The font is rounded to a whole size: 8 * 1.25 = 10.
      font.size = int(std::lround(s.fontSize));
      c.SetFont(font);
    }
  }
}

}  // namespace insp
