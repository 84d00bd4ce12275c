#!/usr/bin/env bash
# Installs every package the build, the programs and the tests need. Idempotent: a second run
# only checks and returns in about a second.
#   setup.sh             install what is missing
#   setup.sh --dry-run   say what would be installed, install nothing
# 32-bit Wine (for the i686 programs and their tests) is installed only on a machine that runs
# 32-bit code, as scripts/runs-32bit.sh finds out; KV_RUNS_32BIT=yes|no forces its answer.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dry=0
[ "${1:-}" = --dry-run ] && dry=1
pkgs=(
  cmake g++ make ninja-build
  libgtest-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64-i686 binutils-mingw-w64-x86-64 mingw-w64-tools
  # Wine's own fonts (Marlett, Tahoma, ...) and free faces with the metrics of Arial, Times New
  # Roman and Courier New (the Wine runner makes its prefixes use them).
  wine64 fonts-wine fonts-liberation2
  xvfb xauth xdotool imagemagick
)
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive

missing=()
for p in "${pkgs[@]}"; do
  installed "$p" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$dry" = 1 ]; then
    echo "setup: would install ${missing[*]}"
  else
    echo "setup: installing ${missing[*]}"
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
fi

# 32-bit Wine runs the i686 programs (a 64-bit Wine hands them to it by itself). Only where the
# machine runs 32-bit code: elsewhere it cannot start, and the system's wine wrapper would then
# pick it and fail.
if bash "$here/runs-32bit.sh" >/dev/null; then
  add_arch=0
  dpkg --print-foreign-architectures | grep -qx i386 || add_arch=1
  if [ "$add_arch" = 1 ] || ! installed wine32:i386; then
    if [ "$dry" = 1 ]; then
      [ "$add_arch" = 1 ] && echo "setup: this machine runs 32-bit code: would add the i386 architecture"
      echo "setup: this machine runs 32-bit code: would install wine32:i386"
    else
      echo "setup: this machine runs 32-bit code: installing 32-bit Wine (wine32:i386)"
      [ "$add_arch" = 1 ] && $SUDO dpkg --add-architecture i386
      $SUDO apt-get update -qq
      $SUDO apt-get install -y -qq --no-install-recommends wine32:i386 >/dev/null
    fi
  fi
elif [ "$dry" = 1 ]; then
  echo "setup: this machine cannot run 32-bit code: no 32-bit Wine"
fi
[ "$dry" = 1 ] && echo "setup: dry run, nothing installed"
exit 0
