# Sourced by the README's two commands: how they configure a build folder.
#   configure DIR [CMAKE-ARGS...]
# Every build uses Ninja and compiles as a unity build (several sources of a target as one file),
# which builds everything in about half the processor time of a file-by-file build. A folder that
# was configured with another generator (its Windows builds' folders too) is configured afresh;
# its Wine prefixes stay.
configure() {
  local dir=$1 d
  shift
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
    for d in "$dir" "$dir"/win-*/; do
      rm -rf "$d/CMakeCache.txt" "$d/CMakeFiles"
    done
    rm -rf "$dir"/win-*-prefix
  fi
  cmake -S . -B "$dir" -G Ninja -DCMAKE_UNITY_BUILD=ON "$@"
}
