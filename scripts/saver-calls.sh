#!/usr/bin/env bash
# saver-calls.sh BUILD [BUILD...] [SECONDS]
# Counts the calls each running saver (/S, no korvelss.ini: the settings' defaults) makes to the
# Wine server per tick of its scene, for one or more builds: each scene of each build runs SECONDS
# (default 16) under Wine with the X11 driver on a 1280x1024 virtual screen, with a Wine server of
# its own that traces every request (WINEDEBUG=+server), in the last build's X11 prefix (whose
# persistent server is stopped first). Counted are the requests of the saver's window thread from
# its 200th scene tick to its last, per scene tick, by kind. Unlike the processor time
# (saver-cpu.sh) the count does not move with the machine's load, so it shows on a busy machine
# what a change costs or saves on each tick (each request is a round trip to another process).
#   bash scripts/saver-calls.sh /work/old/build build
set -u
builds=()
while [ $# -gt 0 ] && [ -d "$1" ]; do
  builds+=("$(cd "$1" && pwd)")
  shift
done
if [ ${#builds[@]} -lt 1 ]; then
  echo "usage: saver-calls.sh BUILD [BUILD...] [SECONDS]" >&2
  exit 2
fi
seconds=${1:-16}
last=${builds[$(( ${#builds[@]} - 1 ))]}
if [ -z "${SAVER_CALLS_ON_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" env SAVER_CALLS_ON_DISPLAY=1 bash "$0" "${builds[@]}" "$seconds"
fi
WINE_GRAPHICS=x11 "$last/win-x86_64/wine-run.sh" --stop >/dev/null 2>&1
export WINEPREFIX=$last/win-x86_64/wineprefix-x11 WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8 TZ=UTC
export WINELOADER=/usr/lib/wine/wine64
SERVER=/usr/lib/wine/wineserver64
[ -x "$SERVER" ] || SERVER=$(command -v wineserver)
work=$(mktemp -d)
for build in "${builds[@]}"; do
  for scene in Fernwood Skyfloats Wingdale; do
    lower=$(echo "$scene" | tr 'A-Z' 'a-z')
    dir="$work/$lower"
    mkdir -p "$dir"
    cp "$build/win-x86_64/savers/scenes/$lower/$scene.scr" "$dir/"
    ( cd "$dir" && WINEDEBUG=+server exec /usr/lib/wine/wine64 "$scene.scr" /S ) </dev/null >/dev/null 2>"$work/trace" &
    launcher=$!
    sleep "$seconds"
    for p in $(pgrep -f "$scene.scr /S"); do
      [ "$(readlink "/proc/$p/cwd")" = "$dir" ] && kill "$p"
    done
    wait "$launcher" 2>/dev/null
    "$SERVER" -k 2>/dev/null
    sleep 1
    # The saver's window thread: the first thread of its process (the last process started).
    thread=$(grep -E "^[0-9a-f]{4}: init_process_done\(\) = 0" "$work/trace" | tail -1 | cut -d: -f1)
    grep "^$thread: " "$work/trace" > "$work/thread"
    # The scene's timer: the one that ticks most often.
    timer=$(grep -o "msg=00000113, wparam=[0-9a-f]*," "$work/thread" | sort | uniq -c | sort -rn | head -1 | awk '{print $3}')
    awk -v scene="$scene" -v build="$build" -v timer="$timer" '
      index($0, " get_message() = 0 ") && index($0, "msg=00000113, " timer) { ticks++ ; if (ticks == 200) on = 1; if (on) { last_ticks = ticks; for (k in pending) counted[k] += pending[k]; delete pending } }
      on && /^[0-9a-f][0-9a-f][0-9a-f][0-9a-f]: [a-z_]+\( / { split($2, a, "("); pending[a[1]]++ }
      END {
        n = last_ticks - 200
        if (n <= 0) { printf "%s %s: fewer than 200 ticks\n", build, scene; exit }
        total = 0
        for (k in counted) total += counted[k]
        printf "%s %s: %d ticks, %.2f server calls per tick:", build, scene, n, total / n
        for (k in counted) if (counted[k] / n >= 0.05) printf " %s %.2f", k, counted[k] / n
        printf "\n"
      }' "$work/thread"
    rm -rf "$dir" "$work/trace" "$work/thread"
  done
done
rm -rf "$work"
