#!/usr/bin/env bash
# screenshot.sh [--window TITLE]... [--timeout SECONDS] OUT.png SETTLE_SECONDS PROGRAM.exe [ARGS...]
# Runs a Windows program of the build under Wine with the X11 driver on a virtual screen (Xvfb),
# waits until the program shows a window (with --window: a window whose title matches TITLE, an
# xdotool pattern, for each --window given), lets it draw for SETTLE_SECONDS, saves a picture of
# the screen and ends the program. The Wine prefix is made ready before the program starts, so that its first creation does
# not count against the wait. No such window within the time limit (60 s unless --timeout) is an
# error; the screen at that moment is then saved beside OUT.png as OUT.failed.png.
# With DISPLAY already set to a virtual screen (SCREENSHOT_ON_DISPLAY=1) it uses that one.
set -euo pipefail
titles=(); limit=60
while [ $# -gt 0 ]; do
  case "$1" in
    --window) titles+=("$2"); shift 2 ;;
    --timeout) limit="$2"; shift 2 ;;
    *) break ;;
  esac
done
if [ $# -lt 3 ]; then
  echo "usage: screenshot.sh [--window TITLE]... [--timeout SECONDS] OUT.png SETTLE_SECONDS PROGRAM.exe [ARGS...]" >&2
  exit 2
fi
out="$1"; settle="$2"; shift 2
top="$(cd "$(dirname "$0")/.." && pwd)"
run="$top/build/win-x86_64/wine-run.sh"
if [ "${SCREENSHOT_ON_DISPLAY:-0}" != 1 ]; then
  opts=(--timeout "$limit")
  for t in ${titles[@]+"${titles[@]}"}; do opts+=(--window "$t"); done
  exec xvfb-run -a -s "-screen 0 1024x768x24" env SCREENSHOT_ON_DISPLAY=1 "$0" "${opts[@]}" "$out" "$settle" "$@"
fi
mkdir -p "$(dirname "$out")"
prog="$1"; shift
name="$(basename "$prog")"
# One xdotool search per awaited window.
finds=(); whats=()
if [ ${#titles[@]} -eq 0 ]; then
  # The X11 driver names a program's windows after its file.
  finds+=("--class ^$(printf '%s' "$name" | sed 's/[.[\*^$]/\\&/g')\$"); whats+=("a window of $name")
fi
for t in ${titles[@]+"${titles[@]}"}; do finds+=("--name $t"); whats+=("the window '$t'"); done
missing() {  # prints what is not shown yet
  local i kind pattern
  for i in "${!finds[@]}"; do
    kind="${finds[$i]%% *}"; pattern="${finds[$i]#* }"
    [ -n "$(xdotool search --onlyvisible "$kind" "$pattern" 2>/dev/null | head -n 1)" ] || echo "${whats[$i]}"
  done
}

WINE_GRAPHICS=x11 "$run" --start
( cd "$(dirname "$prog")" && exec env WINE_GRAPHICS=x11 "$run" "$name" "$@" ) </dev/null >/dev/null 2>&1 &
pid=$!
finish() {
  kill "$pid" 2>/dev/null || true
  WINE_GRAPHICS=x11 "$run" --stop
  wait "$pid" 2>/dev/null || true
}

start=$SECONDS
while still="$(missing)"; [ -n "$still" ]; do
  what="${still//$'\n'/, }"
  if ! kill -0 "$pid" 2>/dev/null; then
    import -window root "${out%.png}.failed.png"
    finish
    echo "screenshot: $name ended without showing $what (the screen is saved as ${out%.png}.failed.png)" >&2
    exit 1
  fi
  if [ $((SECONDS - start)) -ge "$limit" ]; then
    import -window root "${out%.png}.failed.png"
    finish
    echo "screenshot: $name did not show $what within $limit s (the screen is saved as ${out%.png}.failed.png)" >&2
    exit 1
  fi
  sleep 0.2
done
sleep "$settle"
import -window root "$out"
finish
rm -f "${out%.png}.failed.png"
echo "screenshot: $out (taken $settle s after the program's windows appeared, $((SECONDS - start)) s after its start)"
