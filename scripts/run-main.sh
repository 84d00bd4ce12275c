#!/usr/bin/env bash
# The main job: installs what is missing, builds, and runs Cardwise on its sample deck under Wine.
# It runs the program as a user gets it, from build/dist/win-x86_64/cardwise (the build's install
# step puts the shipped programs there, each with its files; no test runs or writes there), so
# that its first start there is a first start; what the program keeps there (its settings, recent
# decks, learning history) stays from one run to the next, as a user's own would.
# With a display (DISPLAY set) the program opens on it; without one it runs on a virtual screen and
# a screenshot is saved as out/main.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/configure.sh
configure build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
win=build/win-x86_64
prog="build/dist/win-x86_64/cardwise/cardwise.exe"; args=("EXAMPLES\\CRDWSE40.CWS")
# The main window and the question window of the sample deck.
windows=(--window '^Cardwise32' --window '^Question - ')
if [ ! -f "$prog" ]; then
  echo "run-main.sh: $prog was not built" >&2
  exit 1
fi
if [ -n "${DISPLAY:-}" ]; then
  runner="$PWD/$win/wine-run.sh"
  echo "run-main: starting $(basename "$prog") ${args[*]} under Wine on $DISPLAY"
  # Make the Wine prefix first (once per build folder), then run the program on it.
  WINE_GRAPHICS=x11 "$runner" --start
  cd "$(dirname "$prog")"
  exec env WINE_GRAPHICS=x11 "$runner" "$(basename "$prog")" "${args[@]}"
fi
echo "run-main: no display: running $(basename "$prog") ${args[*]} on a virtual screen"
bash scripts/screenshot.sh ${windows[@]+"${windows[@]}"} --timeout 90 out/main.png 1 "$prog" "${args[@]}"
echo "run-main: the picture of the program is $PWD/out/main.png"
