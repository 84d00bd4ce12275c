#!/usr/bin/env bash
# Every Windows program and DLL of the cross builds imports only DLLs that Windows itself ships
# (the runtime is linked in statically). Usage: check-imports.sh BUILD_DIR
set -u
shopt -s nocasematch  # DLL names compare without regard to letter case
top="$1"
allowed='^(KERNEL32|USER32|GDI32|ADVAPI32|SHELL32|COMCTL32|COMDLG32|WINMM|BCRYPT|MSVCRT|OLE32|OLEAUT32|SHLWAPI|VERSION|MPR|WINSPOOL\.DRV|MSIMG32|UXTHEME|ntdll)\.dll$|^WINSPOOL\.DRV$'
found=0; bad=0
while IFS= read -r f; do
  found=$((found + 1))
  case "$f" in *i686*) od=i686-w64-mingw32-objdump ;; *) od=x86_64-w64-mingw32-objdump ;; esac
  # In the shell itself, without a process per name: the check stays quick on a busy machine.
  while IFS= read -r dll; do
    # our own DLLs sit next to the programs
    [ -f "${f%/*}/$dll" ] && continue
    if ! [[ $dll =~ $allowed ]]; then
      echo "$f imports $dll"; bad=$((bad + 1))
    fi
  done < <($od -p "$f" | sed -n 's/^\s*DLL Name: //p')
done < <(find "$top"/win-* \( -path '*/googletest' -o -path '*/wineprefix*' \) -prune -o \( -name '*.exe' -o -name '*.scr' -o -name '*.dll' \) -type f -print 2>/dev/null | grep -v CMakeFiles)
echo "checked $found Windows binaries, $bad unexpected imports"
[ "$found" -gt 0 ] && [ "$bad" -eq 0 ]
