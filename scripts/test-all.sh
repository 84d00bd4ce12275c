#!/usr/bin/env bash
# Installs what is missing, builds everything (native, Windows x86_64 and i686) and runs every
# test: the native tests and the Windows tests under Wine in one ctest (the i686 ones where the
# machine runs 32-bit code), then the native tests again with the address and undefined-behaviour
# sanitizers, with the fuzz targets of the deck files, and once more computing with the x87 unit
# as the i686 programs do.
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
cmake -S . -B build-x87 -DX87_MATH=ON -DWITH_WIN=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-x87 -j"$jobs"
echo "== sanitizer build"
ctest --test-dir build-asan -j"$jobs" --output-on-failure
echo "== native tests with x87 floating point"
ctest --test-dir build-x87 -j"$jobs" --output-on-failure
echo "== native and Windows tests"
rc=0
ctest --test-dir build -j"$jobs" --output-on-failure || rc=$?
# Whether the 32-bit Windows tests ran, in one line (also after a failure).
cat build/win32-tests.txt
exit $rc
