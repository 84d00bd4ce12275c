#!/usr/bin/env bash
# screenshot.sh OUT.png WAIT_SECONDS PROGRAM.exe [ARGS...]
# Runs a Windows program of the build under Wine with the X11 driver on a virtual screen (Xvfb),
# waits, saves a picture of the screen and ends the program. With DISPLAY already set to a virtual
# screen (SCREENSHOT_ON_DISPLAY=1) it uses that one.
set -euo pipefail
out="$1"; wait_s="$2"; shift 2
top="$(cd "$(dirname "$0")/.." && pwd)"
run="$top/build/win-x86_64/wine-run.sh"
if [ "${SCREENSHOT_ON_DISPLAY:-0}" != 1 ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" env SCREENSHOT_ON_DISPLAY=1 "$0" "$out" "$wait_s" "$@"
fi
mkdir -p "$(dirname "$out")"
prog="$1"; shift
( cd "$(dirname "$prog")" && WINE_GRAPHICS=x11 "$run" "$(basename "$prog")" "$@" ) </dev/null >/dev/null 2>&1 &
pid=$!
sleep "$wait_s"
import -window root "$out"
kill "$pid" 2>/dev/null || true
WINE_GRAPHICS=x11 "$run" --stop
wait "$pid" 2>/dev/null || true
echo "screenshot: $out"
