// Timed benchmark of one animation frame at 1920x1080 under Windows: one scene step, the drawing of
// the frame's changed region into the back buffer and the one blit that shows it, and the look at
// the covering state the saver makes on each tick (on a full-screen top-most window of its own);
// also the whole window drawn and shown (the first frame and every repaint). Prints the times per
// frame.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cover_guard.h"
#include "saver_form.h"
#include "saver_window.h"
#include "toolkit/drawing.h"

namespace savertest {

// Runs `frames` frames of the scene (built with the given speed and sprite count) and prints the
// times under `name`. Sprites are drawn with the window colour transparent unless OPAQUE is set.
inline int RunFrameBench(const char* name, saver::Scene& scene, uint32_t colour, int tickWrap, int spriteCount,
                         const std::string& assetDir, const char* interval) {
  const int w = 1920, h = 1080, tpp = 15;
  std::vector<saver::SpriteSheet> sheets, statics;
  for (const saver::SheetSpec& s : scene.Sheets()) {
    sheets.emplace_back();
    if (!sheets.back().Load(AssetPath(assetDir, s.file), s.rows, s.cols)) {
      std::fprintf(stderr, "cannot load %s\n", s.file.c_str());
      return 1;
    }
    if (!getenv("OPAQUE")) sheets.back().SetTransparentColor(colour);
  }
  for (const saver::StaticImage& img : scene.Statics()) {
    statics.emplace_back();
    if (!statics.back().Load(AssetPath(assetDir, img.file), 1, 1)) return 1;
    statics.back().SetTransparentColor(colour);
  }
  scene.InitScene({w * tpp, h * tpp, tpp, tpp}, 1, spriteCount);
  tk::MemorySurface backSurface(w, h, tk::MemorySurface::Format::Dib32);
  tk::MemorySurface screenSurface(w, h, tk::MemorySurface::Format::Dib32);
  HDC back = backSurface.dc(), screen = screenSurface.dc();
  HBRUSH brush = CreateSolidBrush(colour);
  // The window the covering state is looked at on, as the protected saver's.
  tk::Form window;
  window.SetBorderStyle(tk::BorderStyle::None);
  window.SetShowInTaskbar(false);
  window.SetBounds(0, 0, tk::Screen::WidthPixels(), tk::Screen::HeightPixels());
  window.SetTopMost(true);
  int outsideChanges = 0;
  saver::CoverGuard guard(window, [&](DWORD) { ++outsideChanges; }, [] { return true; });
  window.Show();
  guard.Start();
  const int frames = 600;
  int tick = 0;
  double stepMs = 0, frameMs = 0, fullMs = 0, checkMs = 0;
  std::vector<saver::PlacedImage> last;
  for (int i = 0; i < frames; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    tick = saver::NextTick(tick, tickWrap);
    scene.StepScene(tick, [](int) { return true; });
    auto t1 = std::chrono::steady_clock::now();
    // As the saver window draws: only the changed region.
    std::vector<saver::PlacedImage> now = saver::PlaceImages(scene, true, sheets, statics, tpp, tpp);
    HRGN changed = saver::ChangedRegion(last, now);
    SelectClipRgn(back, changed);
    saver::ComposeFrame(back, w, h, brush, now);
    SelectClipRgn(back, nullptr);
    SelectClipRgn(screen, changed);
    BitBlt(screen, 0, 0, w, h, back, 0, 0, SRCCOPY);
    SelectClipRgn(screen, nullptr);
    DeleteObject(changed);
    last = std::move(now);
    GdiFlush();
    auto tc = std::chrono::steady_clock::now();
    guard.Check();
    auto t2 = std::chrono::steady_clock::now();
    checkMs += std::chrono::duration<double, std::milli>(t2 - tc).count();
    saver::ComposeFrame(back, w, h, brush, last);
    BitBlt(screen, 0, 0, w, h, back, 0, 0, SRCCOPY);
    GdiFlush();
    fullMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t2).count();
    stepMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
    frameMs += std::chrono::duration<double, std::milli>(t2 - t0).count();
  }
  std::printf("%s at 1920x1080, %d frames: scene step %.4f ms; frame as shown (step, changed region drawn and "
              "blitted, covering looked at) %.3f ms, of which the covering look %.4f ms; whole window drawn and "
              "blitted %.3f ms; timer tick %s\n",
              name, frames, stepMs / frames, frameMs / frames, checkMs / frames, fullMs / frames, interval);
  if (outsideChanges) std::printf("(the covering look saw %d outside changes)\n", outsideChanges);
  DeleteObject(brush);
  return 0;
}

}  // namespace savertest
