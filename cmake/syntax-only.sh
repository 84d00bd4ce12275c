#!/bin/sh
# Compile launcher of a build that does not link its test programs: runs a C or C++ compile command
# (one with -c) with -fsyntax-only, so every error and front-end warning is still reported (the
# dependency file too), and leaves an empty object file where the command would have written one.
# Other commands (the resource compiler's) run as they are.
out=
prev=
compile=
for a in "$@"; do
  [ "$prev" = "-o" ] && out=$a
  [ "$a" = "-c" ] && compile=1
  prev=$a
done
[ -n "$compile" ] || exec "$@"
"$@" -fsyntax-only || exit
[ -z "$out" ] || : >"$out"
