#!/usr/bin/env bash
# saver-cpu.sh OLD_BUILD NEW_BUILD [SECONDS] [ROUNDS]
# Measures the processor time of each running saver (/S, no korvelss.ini: the settings' defaults)
# under Wine with the X11 driver on a 1280x1024 virtual screen, for two builds side by side: in
# each round every scene runs from the old build, then from the new one, SECONDS each (after two
# seconds of start-up), in one Wine prefix (the new build's) on one screen. The figures come from
# /proc: the saver's own process, and the same plus the Wine server (the window system's half of
# each of its calls; nothing else runs in that prefix meanwhile). Prints one line per run and the
# mean per scene and build, in percent of one core. A script, not a test: the machine's load moves
# the figures, which is why the builds take turns.
#   bash scripts/saver-cpu.sh /work/main/build build 20 2
set -u
old=$(cd "${1:?old build folder}" && pwd)
new=$(cd "${2:?new build folder}" && pwd)
seconds=${3:-20}
rounds=${4:-2}
if [ -z "${SAVER_CPU_ON_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" env SAVER_CPU_ON_DISPLAY=1 bash "$0" "$old" "$new" "$seconds" "$rounds"
fi
run="$new/win-x86_64/wine-run.sh"
export WINE_GRAPHICS=x11
"$run" --start >/dev/null 2>&1
# The Wine server of that prefix (other builds' servers may run beside it).
server_pid() {
  for p in $(pgrep -x wineserver64; pgrep -x wineserver); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$new/win-x86_64/wineprefix-x11" && echo "$p"
  done | tail -1
}
ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
hz=$(getconf CLK_TCK)
work=$(mktemp -d)
declare -A sum_own sum_all count
for round in $(seq "$rounds"); do
  for scene in Fernwood Skyfloats Wingdale; do
    lower=$(echo "$scene" | tr 'A-Z' 'a-z')
    for which in old new; do
      build=$old
      [ "$which" = new ] && build=$new
      dir="$work/$which-$lower"
      mkdir -p "$dir"
      cp "$build/win-x86_64/savers/scenes/$lower/$scene.scr" "$dir/"
      ( cd "$dir" && exec "$run" "$scene.scr" /S ) </dev/null >/dev/null 2>&1 &
      launcher=$!
      sleep 2
      pid=""
      for p in $(pgrep -f "$scene.scr /S"); do
        [ "$(cat "/proc/$p/comm" 2>/dev/null)" != bash ] && [ "$(readlink "/proc/$p/cwd")" = "$dir" ] && pid=$p
      done
      srv=$(server_pid)
      if [ -z "$pid" ]; then
        echo "$scene $which: did not start" >&2
        kill "$launcher" 2>/dev/null
        continue
      fi
      a0=$(ticks "$pid"); s0=$(ticks "$srv")
      sleep "$seconds"
      a1=$(ticks "$pid"); s1=$(ticks "$srv")
      kill "$pid" 2>/dev/null
      wait "$launcher" 2>/dev/null
      own=$(awk -v d=$((a1 - a0)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * d / hz / s }')
      all=$(awk -v d=$((a1 - a0 + s1 - s0)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * d / hz / s }')
      echo "round $round $scene $which: saver $own %, with the Wine server $all %"
      key="$scene $which"
      sum_own[$key]=$(awk -v a="${sum_own[$key]:-0}" -v b="$own" 'BEGIN { print a + b }')
      sum_all[$key]=$(awk -v a="${sum_all[$key]:-0}" -v b="$all" 'BEGIN { print a + b }')
      count[$key]=$(( ${count[$key]:-0} + 1 ))
    done
  done
done
echo "mean of $rounds rounds of $seconds s, percent of one core (saver / saver with the Wine server):"
for scene in Fernwood Skyfloats Wingdale; do
  line="$scene:"
  for which in old new; do
    key="$scene $which"
    n=${count[$key]:-0}
    [ "$n" -gt 0 ] || continue
    line="$line $which $(awk -v a="${sum_own[$key]}" -v n="$n" 'BEGIN { printf "%.2f", a / n }') / $(awk -v a="${sum_all[$key]}" -v n="$n" 'BEGIN { printf "%.2f", a / n }')"
  done
  echo "$line"
done
"$run" --stop >/dev/null 2>&1
rm -rf "$work"
