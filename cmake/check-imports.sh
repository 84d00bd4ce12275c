#!/usr/bin/env bash
# Every Windows program and DLL of the cross builds imports only DLLs that Windows itself ships
# (the runtime is linked in statically). Usage: check-imports.sh BUILD_DIR
set -u
top="$1"
allowed='^(KERNEL32|USER32|GDI32|ADVAPI32|SHELL32|COMCTL32|COMDLG32|WINMM|BCRYPT|MSVCRT|OLE32|OLEAUT32|SHLWAPI|VERSION|MPR|WINSPOOL|MSIMG32|UXTHEME|NTDLL)\.(DLL|DRV)$'
list=$(mktemp); trap 'rm -f "$list"' EXIT
find "$top"/win-* \( -path '*/googletest' -o -path '*/wineprefix*' -o -path '*/CMakeFiles' \) -prune -o \
  \( -name '*.exe' -o -name '*.scr' -o -name '*.dll' \) -type f -print 2>/dev/null > "$list"
found=$(wc -l < "$list")
# One objdump per binary (in parallel); each prints "<file>\t<dll>" for every imported DLL that is
# neither a system DLL nor one of our own DLLs lying next to the binary.
bad=$(tr '\n' '\0' < "$list" | xargs -0 -r -n 4 -P "$(nproc)" bash -c '
  for f in "$@"; do
    case "$f" in *i686*) od=i686-w64-mingw32-objdump ;; *) od=x86_64-w64-mingw32-objdump ;; esac
    dir=$(dirname "$f")
    "$od" -p "$f" | sed -n "s/^[[:space:]]*DLL Name: //p" | while IFS= read -r dll; do
      [ -f "$dir/$dll" ] && continue
      printf "%s\t%s\n" "$f" "$dll"
    done
  done' _ | awk -F'\t' -v allowed="$allowed" 'toupper($2) !~ allowed { print $1 " imports " $2 }')
[ -n "$bad" ] && echo "$bad"
nbad=$(printf '%s' "$bad" | grep -c . || true)
echo "checked $found Windows binaries, $nbad unexpected imports"
[ "$found" -gt 0 ] && [ "$nbad" -eq 0 ]
