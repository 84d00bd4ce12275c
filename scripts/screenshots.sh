#!/usr/bin/env bash
# Takes the README's screenshots (docs/screenshots/*.png) on a virtual screen. Run after a build;
# CI does not run it. Each program runs under Wine with the X11 driver under Xvfb.
set -uo pipefail
cd "$(dirname "$0")/.."
w=build/win-x86_64
out=docs/screenshots
mkdir -p "$out"
shot() {  # name settle-seconds [--window TITLE]... program [args]
  local name="$1" settle="$2" windows=(); shift 2
  while [ "$1" = --window ]; do windows+=(--window "$2"); shift 2; done
  local prog="$1"; shift
  if [ -f "$prog" ]; then
    bash scripts/screenshot.sh ${windows[@]+"${windows[@]}"} "$out/$name.png" "$settle" "$prog" "$@" ||
      echo "screenshot of $name failed"
  else
    echo "skipped $name: $prog is not built"
  fi
}
# The second field is how long each program draws after its windows appeared.
shot cardwise 2 --window '^Cardwise32' --window '^Question - ' "$w/trainer/app/cardwise.exe" "EXAMPLES\\CRDWSE40.CWS"
shot fernwood 5 "$w/savers/scenes/fernwood/Fernwood.scr" /S
shot sysvane 4 --window '^Sysvane$' "$w/inspector/reports/Sysvane.exe"
shot inspector_gallery 3 "$w/inspector/display/sysv_gallery.exe" /quit-after 30000
shot toolkit_sample 2 "$w/toolkit/sample/toolkit_sample.exe" /quit-after 30000
# Sysvane's three report windows, opened from the monitor's menu bar as a user does (Alt+D, Alt+M,
# Alt+S), each taken alone and closed again.
reports() {
  local prog="$w/inspector/reports/Sysvane.exe" run top
  [ -f "$prog" ] || { echo "skipped the Sysvane reports: $prog is not built"; return; }
  top="$(pwd)"; run="$top/$w/wine-run.sh"
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    run="$1"; prog="$2"; out="$3"
    WINE_GRAPHICS=x11 "$run" --start >/dev/null 2>&1
    ( cd "$(dirname "$prog")" && exec env WINE_GRAPHICS=x11 "$run" Sysvane.exe ) </dev/null >/dev/null 2>&1 &
    found() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
    for i in $(seq 1 240); do [ -n "$(found "^Sysvane\$")" ] && break; sleep 0.5; done
    sleep 2
    for shot in "d|^Disk Information|sysvane-disk" "m|^Multimedia capabilities|sysvane-multimedia" \
                "s|^Screen and Printer|sysvane-screen-printer"; do
      IFS="|" read -r key title name <<<"$shot"
      xdotool key "alt+$key"
      win=""
      for i in $(seq 1 40); do win=$(found "$title"); [ -n "$win" ] && break; sleep 0.25; done
      if [ -z "$win" ]; then echo "screenshot of $name failed: no window"; continue; fi
      sleep 1.5
      import -window "$win" "$out/$name.png" && echo "screenshot: $out/$name.png"
      xdotool key alt+F4
      sleep 1
    done
    WINE_GRAPHICS=x11 "$run" --stop >/dev/null 2>&1
  ' _ "$run" "$top/$prog" "$top/$out" || echo "Sysvane report screenshots failed"
}
reports
# The question and the answer window side by side on one pair.
bash trainer/study/gallery/screenshots.sh "$w" "$out" || echo "study screenshots failed"
