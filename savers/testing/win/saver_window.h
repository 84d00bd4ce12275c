// The saver window with a scene in the test's own process: the scene's sheets loaded from the
// generated art, the end of the program recorded instead of done.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "saver_form.h"
#include "shell.h"
#include "toolkit/testing.h"

namespace savertest {

inline std::string AssetPath(const std::string& assetDir, const std::string& name) {
  std::string p = assetDir + "/" + name;
  if (!p.empty() && p[0] == '/') p = "Z:" + p;
  for (char& c : p)
    if (c == '/') c = '\\';
  return p;
}

template <class SceneT>
struct SaverWindow {
  SceneT scene{saver::ClockRandom()};
  saver::frmSaver form;
  uint32_t colour;
  int ends = 0;
  int steps = 0;

  SaverWindow(uint32_t windowColour, int tickWrap, const std::string& assetDir)
      : form(scene, windowColour, tickWrap), colour(windowColour) {
    for (const saver::SheetSpec& s : scene.Sheets()) {
      form.sheets.emplace_back();
      EXPECT_TRUE(form.sheets.back().Load(AssetPath(assetDir, s.file), s.rows, s.cols)) << s.file;
      form.sheets.back().SetTransparentColor(windowColour);
    }
    form.EndProgram = [this] { ++ends; };
    form.SetTopMost(true);  // as the program makes it: it keeps covering from its show on
    saver::PasswordProtected = false;
    saver::StoredPassword.clear();
  }
  ~SaverWindow() { form.Timer1.SetEnabled(false); }

  // Shows the window; its first activation builds the scene and draws the first step. The timer
  // then stays off: steps run where a test asks for them.
  void ShowAndBuild() {
    form.Timer1.SetEnabled(false);
    form.Show();
    tk::testing::Pump();
    if (form.FirstActivation) form.FormActivate();  // the test process may not get the activation
    form.Timer1.SetEnabled(false);
    steps = form.StepsRun();
  }
  // One timer tick: the next tick count and one step, drawn.
  void Tick() {
    form.Timer1.SetEnabled(true);
    form.Timer1.Fire();
    form.Timer1.SetEnabled(false);
  }
  COLORREF Pixel(int x, int y) { return GetPixel(form.BackBuffer(), x, y); }
  // Pixels in a rectangle (sampled every `step` pixels) that are not the window's colour.
  int Painted(int left, int top, int w, int h, int step = 2) {
    int n = 0;
    for (int y = top; y < top + h; y += step)
      for (int x = left; x < left + w; x += step) {
        COLORREF c = Pixel(x, y);
        if (c != CLR_INVALID && c != colour) ++n;
      }
    return n;
  }
};

}  // namespace savertest
