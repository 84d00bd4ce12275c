// kv_assetgen OUTDIR: draws every registered piece of art into OUTDIR.
#include <cstdio>

#include "registry.h"

// Exit status 2 means wrong arguments; 1 means the folder could not be made or some maker failed.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kv_assetgen OUTDIR\n");
    return 2;
  }
  std::string out = argv[1];
  if (!art::MakeDirs(out)) {
    std::fprintf(stderr, "kv_assetgen: cannot create %s\n", out.c_str());
    return 1;
  }
  int failed = 0;
  for (const auto& e : art::Registry()) {
    // A failure is reported and counted, and the remaining makers still run.
    if (!e.make(out)) {
      std::fprintf(stderr, "kv_assetgen: %s failed\n", e.name.c_str());
      ++failed;
    }
  }
  return failed ? 1 : 0;
}
