#!/usr/bin/env bash
# Installs what is missing, builds everything (native, Windows x86_64 and i686) and runs every
# test: the native tests and the Windows tests under Wine in one ctest, then the native tests again
# with the address and undefined-behaviour sanitizers, with the fuzz targets of the deck files.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
# The sanitizer build uses clang, which also builds the fuzz targets (replayed and run briefly).
CC=clang CXX=clang++ cmake -S . -B build-asan -DSANITIZE=ON -DKV_FUZZ=ON -DWITH_WIN=OFF \
  -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-asan -j"$jobs"
echo "== sanitizer build"
ctest --test-dir build-asan -j"$jobs" --output-on-failure
echo "== native and Windows tests"
ctest --test-dir build -j"$jobs" --output-on-failure
