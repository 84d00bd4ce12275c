#!/usr/bin/env bash
# saver-cpu.sh OLD_BUILD NEW_BUILD [SECONDS] [ROUNDS]
# saver-cpu.sh OLD_BUILD MID_BUILD NEW_BUILD [SECONDS] [ROUNDS]
# Measures the processor time of each running saver (/S, no korvelss.ini: the settings' defaults)
# under Wine with the X11 driver on a 1280x1024 virtual screen, for two or three builds side by
# side. A build is a build folder (the one with win-x86_64 in it; only the three .scr programs of
# its win-x86_64 build need to be there). In each round every scene runs from each build in turn,
# SECONDS each (after two seconds of start-up): in the odd rounds in the order given (old first), in
# the even rounds the other way round (new first), so neither build always runs on a machine warmed
# or loaded by the other. All run in one Wine prefix (the last build's) on one screen. The figures
# come from /proc: the saver's own process, and the same plus the Wine server (the window system's
# half of each of its calls; nothing else runs in that prefix meanwhile). Prints one line per run,
# the load average before and after, and the mean (with the lowest and highest run) per scene and
# build, in percent of one core. A script, not a test: the machine's load moves the figures, which
# is why the builds take turns; an even number of rounds gives each order as often.
#   bash scripts/saver-cpu.sh /work/old/build /work/main/build build 20 4
set -u
builds=()
names=()
while [ $# -gt 0 ] && [ -d "$1" ]; do
  builds+=("$(cd "$1" && pwd)")
  shift
done
if [ ${#builds[@]} -lt 2 ] || [ ${#builds[@]} -gt 3 ]; then
  echo "usage: saver-cpu.sh OLD_BUILD [MID_BUILD] NEW_BUILD [SECONDS] [ROUNDS]" >&2
  exit 2
fi
seconds=${1:-20}
rounds=${2:-2}
if [ ${#builds[@]} -eq 2 ]; then names=(old new); else names=(old mid new); fi
last=$(( ${#builds[@]} - 1 ))
new=${builds[$last]}
for i in $(seq 0 "$last"); do
  for scene in Fernwood Skyfloats Wingdale; do
    lower=$(echo "$scene" | tr 'A-Z' 'a-z')
    if [ ! -f "${builds[$i]}/win-x86_64/savers/scenes/$lower/$scene.scr" ]; then
      echo "${names[$i]} build ${builds[$i]} has no win-x86_64/savers/scenes/$lower/$scene.scr" >&2
      exit 2
    fi
  done
done
if [ ! -x "$new/win-x86_64/wine-run.sh" ]; then
  echo "the last build $new has no win-x86_64/wine-run.sh" >&2
  exit 2
fi
if [ -z "${SAVER_CPU_ON_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" env SAVER_CPU_ON_DISPLAY=1 bash "$0" "${builds[@]}" "$seconds" "$rounds"
fi
run="$new/win-x86_64/wine-run.sh"
export WINE_GRAPHICS=x11
"$run" --start >/dev/null 2>&1
# The Wine server of that prefix (other builds' servers may run beside it).
server_pid() {
  for p in $(pgrep -x wineserver64; pgrep -x wineserver); do
    { tr '\0' '\n' <"/proc/$p/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$new/win-x86_64/wineprefix-x11" && echo "$p"
  done | tail -1
}
ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
hz=$(getconf CLK_TCK)
work=$(mktemp -d)
declare -A sum_own sum_all count low high
for i in $(seq 0 "$last"); do echo "${names[$i]}: ${builds[$i]}"; done
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq "$rounds"); do
  order=$(seq 0 "$last")
  [ $((round % 2)) -eq 0 ] && order=$(seq "$last" -1 0)
  for scene in Fernwood Skyfloats Wingdale; do
    lower=$(echo "$scene" | tr 'A-Z' 'a-z')
    for i in $order; do
      which=${names[$i]}
      build=${builds[$i]}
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
      echo "round $round $scene $which: saver $own %, with the Wine server $all %  (load $(cut -d' ' -f1 /proc/loadavg))"
      key="$scene $which"
      sum_own[$key]=$(awk -v a="${sum_own[$key]:-0}" -v b="$own" 'BEGIN { print a + b }')
      sum_all[$key]=$(awk -v a="${sum_all[$key]:-0}" -v b="$all" 'BEGIN { print a + b }')
      low[$key]=$(awk -v a="${low[$key]:-$own}" -v b="$own" 'BEGIN { print (b < a ? b : a) }')
      high[$key]=$(awk -v a="${high[$key]:-$own}" -v b="$own" 'BEGIN { print (b > a ? b : a) }')
      count[$key]=$(( ${count[$key]:-0} + 1 ))
    done
  done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "mean of $rounds rounds of $seconds s, percent of one core: saver [lowest-highest run] / saver with the Wine server"
for scene in Fernwood Skyfloats Wingdale; do
  line="$scene:"
  for which in "${names[@]}"; do
    key="$scene $which"
    n=${count[$key]:-0}
    [ "$n" -gt 0 ] || continue
    line="$line  $which $(awk -v a="${sum_own[$key]}" -v n="$n" 'BEGIN { printf "%.2f", a / n }') [${low[$key]}-${high[$key]}]"
    line="$line / $(awk -v a="${sum_all[$key]}" -v n="$n" 'BEGIN { printf "%.2f", a / n }')"
  done
  echo "$line"
done
"$run" --stop >/dev/null 2>&1
rm -rf "$work"
