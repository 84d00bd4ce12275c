// Timed benchmark of one animation frame at 1920x1080 under Windows: one scene step, the drawing
// of the frame into the back buffer and the one blit that shows it. Prints the time per frame.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "fernwood/dino_scene.h"
#include "saver_form.h"

namespace {
std::string Asset(const std::string& name) {
  std::string p = std::string(KV_ASSET_DIR) + "/" + name;
  if (!p.empty() && p[0] == '/') p = "Z:" + p;
  for (char& c : p)
    if (c == '/') c = '\\';
  return p;
}

}  // namespace

int main() {
  const int w = 1920, h = 1080, tpp = 15;
  fernwood::DinoScene scene(saver::ClockRandom());
  std::vector<saver::SpriteSheet> sheets, statics;
  for (const saver::SheetSpec& s : scene.Sheets()) {
    sheets.emplace_back();
    if (!sheets.back().Load(Asset(s.file), s.rows, s.cols)) {
      std::fprintf(stderr, "cannot load %s\n", s.file.c_str());
      return 1;
    }
    if (!getenv("OPAQUE")) sheets.back().SetTransparentColor(RGB(255, 0, 0));
  }
  statics.emplace_back();
  statics.back().Load(Asset("tree.bmp"), 1, 1);
  statics.back().SetTransparentColor(RGB(255, 0, 0));
  scene.InitScene({w * tpp, h * tpp, tpp, tpp}, 1);
  tk::MemorySurface backSurface(w, h, tk::MemorySurface::Format::Dib32);
  tk::MemorySurface screenSurface(w, h, tk::MemorySurface::Format::Dib32);
  HDC back = backSurface.dc(), screen = screenSurface.dc();
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  const int frames = 600;
  int tick = 0;
  double stepMs = 0, frameMs = 0, fullMs = 0;
  std::vector<RECT> last;
  for (int i = 0; i < frames; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    tick = tick % 12 + 1;
    scene.StepScene(tick, [](int) { return true; });
    auto t1 = std::chrono::steady_clock::now();
    // As the saver window draws: only the changed region.
    std::vector<RECT> now = saver::ImageRects(scene, true, sheets, statics, tpp, tpp);
    HRGN changed = saver::ChangedRegion(last, now);
    SelectClipRgn(back, changed);
    saver::ComposeFrame(back, w, h, red, scene, true, sheets, statics, tpp, tpp);
    SelectClipRgn(back, nullptr);
    SelectClipRgn(screen, changed);
    BitBlt(screen, 0, 0, w, h, back, 0, 0, SRCCOPY);
    SelectClipRgn(screen, nullptr);
    DeleteObject(changed);
    last = std::move(now);
    GdiFlush();
    auto t2 = std::chrono::steady_clock::now();
    // The whole frame drawn and shown (the first frame and every repaint).
    saver::ComposeFrame(back, w, h, red, scene, true, sheets, statics, tpp, tpp);
    BitBlt(screen, 0, 0, w, h, back, 0, 0, SRCCOPY);
    GdiFlush();
    fullMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t2).count();
    stepMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
    frameMs += std::chrono::duration<double, std::milli>(t2 - t0).count();
  }
  std::printf("Fernwood at 1920x1080, %d frames: scene step %.4f ms; frame as shown (step, changed region drawn "
              "and blitted) %.3f ms; whole window drawn and blitted %.3f ms; timer tick 20-200 ms (60 ms at design)\n",
              frames, stepMs / frames, frameMs / frames, fullMs / frames);
  return 0;
}
