// Timed benchmark of one animation frame of Fernwood at 1920x1080 under Windows (see frame_bench.h).
#include "fernwood/dino_scene.h"
#include "frame_bench.h"

int main() {
  fernwood::DinoScene scene(saver::ClockRandom());
  return savertest::RunFrameBench("Fernwood", scene, RGB(255, 0, 0), 13, 3, KV_ASSET_DIR,
                                  "20-200 ms (60 ms at design)");
}
