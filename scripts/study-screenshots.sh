#!/bin/bash
# Takes screenshots of the question and the answer window of Cardwise under Xvfb.
#   study-screenshots.sh <Windows build folder (win-x86_64)> <output folder>
# Needs xvfb-run, xdotool, ImageMagick's import and the build folder's wine-run.sh.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)
exe="$build/trainer/study/cw_study_gallery.exe"
xvfb-run -a -s "-screen 0 1024x800x24" bash -c "
  env WINE_GRAPHICS=x11 '$build/wine-run.sh' '$exe' /quit-after 20000 &
  for i in \$(seq 1 240); do
    xdotool search --name 'Answer - ' >/dev/null 2>&1 && break
    sleep 0.5
  done
  sleep 2
  import -window root -crop 630x390+0+0 '$out/cardwise-question.png'
  import -window root -crop 630x390+0+390 '$out/cardwise-answer.png'
  wait
"
echo "$out/cardwise-question.png $out/cardwise-answer.png"
