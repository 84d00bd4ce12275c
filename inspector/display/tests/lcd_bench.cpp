// Timed benchmark (run under Wine): the monitor window's load of twelve seven-segment displays
// rewritten four times a second. Prints the time of one round of twelve caption updates.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "gdi_canvas.h"
#include "display/lcd.h"

int main() {
  using namespace insp;
  // Two thousand rounds of twelve captions give 24,000 caption updates to average over.
  const int displays = 12, rounds = 2000;
  // The boxes vector is declared before the displays, so the displays are destroyed first and each
  // still has its box while its destructor runs.
  std::vector<std::unique_ptr<MemoryContainer>> boxes;
  std::vector<std::unique_ptr<clsLCD>> lcds;
  for (int i = 0; i < displays; ++i) {
    boxes.emplace_back(new MemoryContainer(150, 40));
    lcds.emplace_back(new clsLCD);
    lcds.back()->Container(boxes.back().get());
    // With AutoSize 2 the 40-pixel box keeps its height and the glyphs stay 25 pixels high.
    lcds.back()->AutoSize(2);
    lcds.back()->ShowUnlitSegments(true);
    lcds.back()->ForeColor(0xFF00);
  }
  LARGE_INTEGER f, t0, t1;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&t0);
  for (int r = 0; r < rounds; ++r)
    for (int i = 0; i < displays; ++i) lcds[size_t(i)]->Caption(std::to_string(1000000 + r * 37 + i * 1001));
  QueryPerformanceCounter(&t1);
  // Counter ticks divided by ticks per second, times 1000, give milliseconds.
  const double ms = double(t1.QuadPart - t0.QuadPart) * 1000.0 / double(f.QuadPart);
  std::printf("caption updates: %d rounds of %d displays, %.3f ms per round (%.1f us per display)\n", rounds,
              displays, ms / rounds, ms * 1000.0 / rounds / displays);

  QueryPerformanceCounter(&t0);
  const int colourings = 200;
  // The calls alternate between two colours, so each one differs from the colour already set.
  for (int r = 0; r < colourings; ++r) lcds[0]->ForeColor(r % 2 ? 0xFF : 0xFF00);
  QueryPerformanceCounter(&t1);
  std::printf("glyph strip colouring: %.3f ms per colour change\n",
              double(t1.QuadPart - t0.QuadPart) * 1000.0 / double(f.QuadPart) / colourings);
  return 0;
}
