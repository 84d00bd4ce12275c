#!/usr/bin/env bash
# The main job: installs what is missing, builds, and runs Cardwise on its sample deck under Wine.
# With a display (DISPLAY set) the program opens on it; without one it runs on a virtual screen and
# a screenshot is saved as out/main.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
win=build/win-x86_64
prog="$win/trainer/app/cardwise.exe"; args=("EXAMPLES\\CRDWSE40.CWS")
if [ ! -f "$prog" ]; then
  echo "run-main.sh: $prog was not built" >&2
  exit 1
fi
if [ -n "${DISPLAY:-}" ]; then
  runner="$PWD/$win/wine-run.sh"
  cd "$(dirname "$prog")"
  exec env WINE_GRAPHICS=x11 "$runner" "$(basename "$prog")" "${args[@]}"
fi
bash scripts/screenshot.sh out/main.png 6 "$prog" "${args[@]}"
