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
# Wingdale with all six planes: a copy of the program beside a settings file that asks for them.
wingdale=build/screenshots/wingdale
mkdir -p "$wingdale"
if cp "$w/savers/scenes/wingdale/Wingdale.scr" "$wingdale/" 2>/dev/null; then
  printf '[Wingdale]\r\nFishSpeed=1\r\nNumFish=5\r\n' >"$wingdale/korvelss.ini"
fi
shot wingdale 8 "$wingdale/Wingdale.scr" /S
shot wingdale-settings 2 --window '^WingdaleSaver Settings$' "$wingdale/Wingdale.scr" /C
# The dialog alone: the black screen around it trimmed away.
[ -f "$out/wingdale-settings.png" ] && command -v convert >/dev/null &&
  convert "$out/wingdale-settings.png" -bordercolor black -border 1 -trim +repage "$out/wingdale-settings.png"
# After half a minute the craft have risen to the wind and drift past the cloud.
shot skyfloats 30 "$w/savers/scenes/skyfloats/Skyfloats.scr" /S
shot sysvane 4 --window '^Sysvane$' "$w/inspector/reports/Sysvane.exe"
shot inspector_gallery 3 "$w/inspector/display/sysv_gallery.exe" /quit-after 30000
shot toolkit_sample 2 "$w/toolkit/sample/toolkit_sample.exe" /quit-after 30000
# The question and the answer window side by side on one pair.
bash trainer/study/gallery/screenshots.sh "$w" "$out" || echo "study screenshots failed"
