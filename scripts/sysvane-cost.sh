#!/usr/bin/env bash
# What Sysvane's monitor costs the machine, two builds side by side (a measuring script, not a
# test; CI does not run it). Each program runs under Wine with the X11 driver in a Wine prefix of
# its own, so that each has a Wine server of its own, and alone on a screen of one virtual X server
# (two screens of the same size: nothing covers either window). After the windows have settled,
# the processor time of each program's process, of its Wine server and of the prefix's other Wine
# processes (the desktop with the tray, the services) is read from /proc at the start and the end
# of the same seconds, with the monitor window shown in regular mode (four passes a second):
#   bash scripts/sysvane-cost.sh [--seconds N] [--rounds N] OLD.exe NEW.exe
# Without programs: this build's Sysvane.exe against the main checkout's (/work/main/build).
# Each round starts the programs afresh, in turn in the order given and the other way round (the
# first started takes the first screen), so that neither always starts first or has the same
# screen. The Wine set-up (the X11 prefix) comes from the Windows build the last program belongs
# to, so the script also runs from a checkout that has not been built.
# Figures are per cent of one core; the load average of the machine is shown with each round. Run
# it on a quiet machine; the programs run at the same time, so what the rest of the machine does
# weighs on both alike.
set -uo pipefail
cd "$(dirname "$0")/.."
top=$PWD
seconds=60
rounds=1
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --) shift; break ;;
    -*) echo "usage: sysvane-cost.sh [--seconds N] [--rounds N] [OLD.exe NEW.exe ...]" >&2; exit 2 ;;
    *) break ;;
  esac
done
programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  programs=(/work/main/build/win-x86_64/inspector/reports/Sysvane.exe "$top/build/win-x86_64/inspector/reports/Sysvane.exe")
fi
for p in "${programs[@]}"; do
  [ -f "$p" ] || { echo "sysvane-cost: $p is not built" >&2; exit 1; }
done
n=${#programs[@]}
if [ "${SYSVANE_COST_ON_DISPLAY:-0}" != 1 ]; then
  screens=()
  for ((i = 0; i < n; i++)); do screens+=(-screen "$i" 1024x768x24); done
  exec xvfb-run -a -s "${screens[*]}" env SYSVANE_COST_ON_DISPLAY=1 "$0" --seconds "$seconds" --rounds "$rounds" "${programs[@]}"
fi

# The Windows build folder (the one with wine-run.sh) that holds the last program.
w=$(dirname "$(readlink -f "${programs[$((${#programs[@]} - 1))]}")")
while [ "$w" != / ] && [ ! -x "$w/wine-run.sh" ]; do w=$(dirname "$w"); done
[ -x "$w/wine-run.sh" ] || { echo "sysvane-cost: no wine-run.sh above ${programs[-1]}" >&2; exit 1; }
run=$w/wine-run.sh
WINE=/usr/lib/wine/wine64
SERVER=/usr/lib/wine/wineserver64
[ -x "$SERVER" ] || SERVER=$(command -v wineserver)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINELOADER=$WINE LC_ALL=C.UTF-8 TZ=UTC
hz=$(getconf CLK_TCK)
display=${DISPLAY%.*}

# The X11 prefix of this build (made once), copied for each program: Wine's own program files
# shared through hard links, everything else a copy of its own.
WINE_GRAPHICS=x11 "$run" --start >/dev/null || exit 1
WINE_GRAPHICS=x11 "$run" --stop
main_prefix=$w/wineprefix-x11
shared='.*\.(dll|exe|drv|sys|ocx|acm|cpl|tlb|ax|ds|vxd|dll16|exe16|drv16|mod16)$'
prefixes=()
for ((i = 0; i < n; i++)); do
  p=$w/wineprefix-x11-cost$i
  prefixes+=("$p")
  WINEPREFIX=$p "$SERVER" -k >/dev/null 2>&1
  rm -rf "$p"
  mkdir -p "$p"
  (cd "$main_prefix" &&
    find . -mindepth 1 -regextype posix-extended ! \( -type f -regex "$shared" \) -print0 |
    tar --null --no-recursion -T - -cf - | (cd "$p" && tar -xpf -) &&
    find . -regextype posix-extended -type f -regex "$shared" -print0 | xargs -0 -r cp -l --parents -t "$p") ||
    { echo "sysvane-cost: could not copy the prefix" >&2; exit 1; }
done
cleanup() {
  for ((i = 0; i < n; i++)); do
    WINEPREFIX=${prefixes[$i]} "$SERVER" -k >/dev/null 2>&1
    rm -rf "${prefixes[$i]}"
  done
}
trap cleanup EXIT

# ticks PREFIX: the processor time (user and system, in clock ticks) of the prefix's processes,
# "program server other": Sysvane.exe, its Wine server, the rest (desktop and tray, services).
ticks() {
  python3 - "$1" <<'PY'
import os, sys
prefix = ("WINEPREFIX=" + sys.argv[1]).encode()
sums = {"program": 0, "server": 0, "other": 0}
for pid in os.listdir("/proc"):
    if not pid.isdigit():
        continue
    try:
        with open(f"/proc/{pid}/environ", "rb") as f:
            if prefix not in f.read().split(b"\0"):
                continue
        with open(f"/proc/{pid}/stat") as f:
            stat = f.read()
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            cmd = f.read().lower()
    except OSError:
        continue
    comm = stat[stat.index("(") + 1:stat.rindex(")")]
    fields = stat[stat.rindex(")") + 2:].split()
    kind = "program" if b"sysvane.exe" in cmd else "server" if comm.startswith("wineserver") else "other"
    sums[kind] += int(fields[11]) + int(fields[12])  # utime and stime: fields 14 and 15 of the line
print(sums["program"], sums["server"], sums["other"])
PY
}
percent() { awk -v t="$1" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", t / hz / s * 100 }'; }

# start ORDER...: starts the programs in this order, the first on screen 0, and waits until each
# monitor window shows; then the windows settle.
start() {
  local k i id t
  for ((k = 0; k < n; k++)); do
    i=$1
    shift
    exe=$(readlink -f "${programs[$i]}")
    ( cd "$(dirname "$exe")" && DISPLAY=$display.$k WINEPREFIX=${prefixes[$i]} exec "$WINE" "$(basename "$exe")" ) \
      </dev/null >/dev/null 2>&1 &
    id=""
    for ((t = 0; t < 600; t++)); do
      id=$(DISPLAY=$display.$k xdotool search --screen "$k" --onlyvisible --name '^Sysvane$' 2>/dev/null | head -n 1)
      [ -n "$id" ] && break
      sleep 0.2
    done
    [ -n "$id" ] || { echo "sysvane-cost: no monitor window of ${programs[$i]} on screen $k" >&2; exit 1; }
    screen_of[$i]=$k
  done
  sleep 5
}
stop() {
  local i
  for ((i = 0; i < n; i++)); do WINEPREFIX=${prefixes[$i]} "$SERVER" -k >/dev/null 2>&1; done
  sleep 1
}

printf '%-6s %-60s %7s %9s %9s %9s\n' round program screen process server other
declare -a screen_of p0 s0 o0
for ((round = 1; round <= rounds; round++)); do
  order=()
  if ((round % 2)); then for ((i = 0; i < n; i++)); do order+=("$i"); done
  else for ((i = n - 1; i >= 0; i--)); do order+=("$i"); done; fi
  start "${order[@]}"
  [ -n "${SYSVANE_COST_SHOTS:-}" ] && for ((k = 0; k < n; k++)); do DISPLAY=$display.$k import -window root "$SYSVANE_COST_SHOTS/round-$round-screen-$k.png"; done
  load0=$(cut -d' ' -f1 /proc/loadavg)
  for i in "${order[@]}"; do read -r "p0[$i]" "s0[$i]" "o0[$i]" <<<"$(ticks "${prefixes[$i]}")"; done
  sleep "$seconds"
  declare -a p1 s1 o1
  for i in "${order[@]}"; do read -r "p1[$i]" "s1[$i]" "o1[$i]" <<<"$(ticks "${prefixes[$i]}")"; done
  load1=$(cut -d' ' -f1 /proc/loadavg)
  for ((i = 0; i < n; i++)); do
    printf '%-6s %-60s %7s %8s%% %8s%% %8s%%\n' "$round" "${programs[$i]}" "${screen_of[$i]}" \
      "$(percent $((p1[i] - p0[i])))" "$(percent $((s1[i] - s0[i])))" "$(percent $((o1[i] - o0[i])))"
  done
  echo "       load average $load0 at the start, $load1 at the end"
  stop
done
