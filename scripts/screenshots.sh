#!/usr/bin/env bash
# Takes the README's screenshots (docs/screenshots/*.png) on a virtual screen. Run after a build;
# CI does not run it. Each program runs under Wine with the X11 driver under Xvfb.
set -uo pipefail
cd "$(dirname "$0")/.."
w=build/win-x86_64
out=docs/screenshots
mkdir -p "$out"
shot() {  # name wait program [args]
  local name="$1" wait="$2" prog="$3"; shift 3
  if [ -f "$prog" ]; then
    bash scripts/screenshot.sh "$out/$name.png" "$wait" "$prog" "$@" || echo "screenshot of $name failed"
  else
    echo "skipped $name: $prog is not built"
  fi
}
shot cardwise 14 "$w/trainer/app/cardwise.exe" "EXAMPLES\\CRDWSE40.CWS"
shot fernwood 12 "$w/savers/scenes/fernwood/Fernwood.scr" /S
shot sysvane 16 "$w/inspector/reports/Sysvane.exe"
shot inspector_gallery 14 "$w/inspector/display/sysv_gallery.exe" /quit-after 30000
shot toolkit_sample 10 "$w/toolkit/sample/toolkit_sample.exe" /quit-after 30000
# The question and the answer window side by side on one pair.
bash trainer/study/gallery/screenshots.sh "$w" "$out" || echo "study screenshots failed"
