// Timed benchmark of one animation frame of Skyfloats at 1920x1080 under Windows (see
// frame_bench.h).
#include "frame_bench.h"
#include "skyfloats/hot_air_scene.h"

int main() {
  skyfloats::HotAirScene scene(saver::ClockRandom());
  return savertest::RunFrameBench("Skyfloats", scene, RGB(0, 0, 255), 31, skyfloats::kCraft - 1, KV_ASSET_DIR,
                                  "25 ms");
}
