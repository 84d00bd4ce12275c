#!/usr/bin/env bash
# Says whether this machine runs 32-bit x86 code, by running a minimal i386 program (assembled and
# linked with the machine's own binutils) that ends with a known exit code. Some kernels refuse
# every 32-bit program; then 32-bit Wine cannot run either, and the i686 Windows tests are not run.
#
#   runs-32bit.sh            prints "yes" (exit 0) or "no" (exit 1)
#   runs-32bit.sh --why      the same, with the reason on stderr
#
# KV_RUNS_32BIT=yes or =no forces the answer without running anything: a dry run of what depends
# on it (scripts/setup.sh --dry-run, a throwaway build folder configured with it).
set -u
why=0
[ "${1:-}" = --why ] && why=1
answer() {  # answer yes|no reason
  [ "$why" = 1 ] && echo "runs-32bit: $2" >&2
  echo "$1"
  [ "$1" = yes ]
  exit
}

case "${KV_RUNS_32BIT:-}" in
  yes|no) answer "$KV_RUNS_32BIT" "forced by KV_RUNS_32BIT" ;;
  "") ;;
  *) echo "runs-32bit: KV_RUNS_32BIT must be yes or no, not '$KV_RUNS_32BIT'" >&2; exit 2 ;;
esac

[ "$(uname -m)" = x86_64 ] || [ "$(uname -m)" = i686 ] || answer no "not an x86 machine ($(uname -m))"
command -v as >/dev/null && command -v ld >/dev/null || answer no "no binutils (as, ld) to build the probe with"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# exit(42) through the 32-bit system call gate.
cat >"$dir/probe.s" <<'EOF'
        .globl _start
        .text
_start: movl $1, %eax
        movl $42, %ebx
        int $0x80
EOF
as --32 -o "$dir/probe.o" "$dir/probe.s" 2>/dev/null && ld -m elf_i386 -o "$dir/probe" "$dir/probe.o" 2>/dev/null ||
  answer no "binutils cannot build an i386 program"
# The kernel refuses the program (exec format error) where 32-bit code cannot run.
( "$dir/probe" ) >/dev/null 2>&1
rc=$?
[ "$rc" = 42 ] && answer yes "an i386 program ran"
answer no "an i386 program did not run (exit code $rc)"
