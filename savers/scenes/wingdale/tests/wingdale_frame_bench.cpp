// Timed benchmark of one animation frame of Wingdale (six planes) at 1920x1080 under Windows (see
// frame_bench.h).
#include "frame_bench.h"
#include "wingdale/aircraft_scene.h"

int main() {
  wingdale::AircraftScene scene(saver::ClockRandom());
  return savertest::RunFrameBench("Wingdale, six planes,", scene, RGB(0, 0, 255), 31, wingdale::kMaxSpriteCount,
                                  KV_ASSET_DIR, "25-250 ms");
}
