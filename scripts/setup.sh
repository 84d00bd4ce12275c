#!/usr/bin/env bash
# Installs every package the build, the programs and the tests need. Idempotent: a second run
# only checks and returns in about a second.
set -euo pipefail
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
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
