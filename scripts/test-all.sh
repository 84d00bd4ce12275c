#!/usr/bin/env bash
# Installs what is missing, builds everything (native, Windows x86_64 and i686) and runs every
# test: the native tests and the Windows tests under Wine in one ctest (the i686 ones where the
# machine runs 32-bit code), the native tests again with the address and undefined-behaviour
# sanitizers, with the fuzz targets of the deck files, and once more computing with the x87 unit
# as the i686 programs do.
#
# The sanitizer and x87 builds and their tests run in the background (at a lower priority) while
# the main build and its ctest run: the GUI tests mostly wait for windows, and these fill the
# cores meanwhile. Their output is shown after the main ctest's; the last lines sum up all three
# ctest runs, and the exit code is non-zero when any build or test failed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
# The GUI tests of the main ctest run side by side in lanes (build/lanes.json): one lane per two
# cores, at most four, so that the timing of the GUI tests keeps its margins on a small machine.
lanes=$((jobs / 2))
[ "$lanes" -ge 1 ] || lanes=1
[ "$lanes" -le 4 ] || lanes=4

source scripts/configure.sh

# side DIR CMAKE-ARGS...: configures DIR (scripts/configure.sh), builds and tests it in the
# background at a lower priority; the build's output goes to DIR/ci-build.log, the ctest's to
# DIR/ci-test.log, the exit code to DIR/ci-rc. Variables set before the call (CC=...) apply.
side() {
  local dir=$1
  shift
  mkdir -p "$dir"
  rm -f "$dir/ci-rc" "$dir/ci-test.log"
  (
    renice -n 10 -p "$BASHPID" >/dev/null
    rc=0
    { configure "$dir" "$@" && cmake --build "$dir" -j"$jobs"; } >"$dir/ci-build.log" 2>&1 || rc=$?
    if [ "$rc" = 0 ]; then
      ctest --test-dir "$dir" -j"$jobs" --output-on-failure >"$dir/ci-test.log" 2>&1 || rc=$?
    fi
    echo "$rc" >"$dir/ci-rc"
  ) </dev/null &
}
# show TITLE DIR: the output of a background build and its tests; returns its exit code.
show() {
  local rc
  echo "== $1"
  rc=$(cat "$2/ci-rc" 2>/dev/null || echo 1)
  if [ ! -s "$2/ci-test.log" ]; then
    echo "(the build failed; the end of $2/ci-build.log:)"
    tail -n 60 "$2/ci-build.log"
  else
    cat "$2/ci-test.log"
  fi
  return "$rc"
}
# summary TITLE LOG: the summary line of a ctest run.
summary() {
  local line
  line=$(grep -E '^[0-9]+% tests passed' "$2" 2>/dev/null | tail -n 1 || true)
  printf '%-28s %s\n' "$1:" "${line:-no tests run (see above)}"
}

# The sanitizer build uses clang, which also builds the fuzz targets (replayed and run briefly).
CC=clang CXX=clang++ side build-asan -DSANITIZE=ON -DKV_FUZZ=ON -DWITH_WIN=OFF -DCMAKE_BUILD_TYPE=Debug
side build-x87 -DX87_MATH=ON -DWITH_WIN=OFF -DCMAKE_BUILD_TYPE=Release
echo "== sanitizer and x87 builds: built and tested in the background (build-asan/, build-x87/)"

rc=0
rm -f build/ci-test.log
{ configure build -DCMAKE_BUILD_TYPE=Release -DKV_GUI_LANES="$lanes" >/dev/null &&
  cmake --build build -j"$jobs"; } || rc=$?
echo "== native and Windows tests"
if [ "$rc" = 0 ]; then
  ctest --test-dir build -j"$jobs" --resource-spec-file "$PWD/build/lanes.json" --output-on-failure \
    2>&1 | tee build/ci-test.log || rc=$?
fi

wait
show "sanitizer build" build-asan || rc=1
show "native tests with x87 floating point" build-x87 || rc=1

echo "== summary"
summary "sanitizer build" build-asan/ci-test.log
summary "x87 floating point" build-x87/ci-test.log
summary "native and Windows tests" build/ci-test.log
# Whether the 32-bit Windows tests ran, in one line (also after a failure).
cat build/win32-tests.txt 2>/dev/null || true
exit $rc
