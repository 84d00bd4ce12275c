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
# Figures are per cent of one core. Run it on a quiet machine; the programs run at the same time,
# so what the rest of the machine does weighs on both alike.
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

w=$top/build/win-x86_64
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

# The programs, one per screen.
windows=()
for ((i = 0; i < n; i++)); do
  exe=${programs[$i]}
  ( cd "$(dirname "$exe")" && DISPLAY=$display.$i WINEPREFIX=${prefixes[$i]} exec "$WINE" "$(basename "$exe")" ) \
    </dev/null >/dev/null 2>&1 &
done
for ((i = 0; i < n; i++)); do
  id=""
  for ((t = 0; t < 600; t++)); do
    id=$(DISPLAY=$display.$i xdotool search --screen "$i" --onlyvisible --name '^Sysvane$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && break
    sleep 0.2
  done
  [ -n "$id" ] || { echo "sysvane-cost: no monitor window on screen $i" >&2; exit 1; }
  windows+=("$id")
done
sleep 5

printf '%-6s %-60s %9s %9s %9s\n' round program process server other
for ((round = 1; round <= rounds; round++)); do
  [ -n "${SYSVANE_COST_SHOTS:-}" ] && for ((i = 0; i < n; i++)); do DISPLAY=$display.$i import -window root "$SYSVANE_COST_SHOTS/screen-$i.png"; done
  declare -a p0 s0 o0
  for ((i = 0; i < n; i++)); do read -r "p0[$i]" "s0[$i]" "o0[$i]" <<<"$(ticks "${prefixes[$i]}")"; done
  sleep "$seconds"
  for ((i = 0; i < n; i++)); do
    read -r p s o <<<"$(ticks "${prefixes[$i]}")"
    printf '%-6s %-60s %8s%% %8s%% %8s%%\n' "$round" "${programs[$i]}" "$(percent $((p - p0[i])))" \
      "$(percent $((s - s0[i])))" "$(percent $((o - o0[i])))"
  done
done
