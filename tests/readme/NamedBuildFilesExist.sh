#!/usr/bin/env bash
# Every program the README names in build/check/ is made by the build scripts/test runs, so a reader
# who ran the test command finds it there.
set -euo pipefail
readme="$1"
tree="$2"
mapfile -t named < <(grep -o 'build/check/[A-Za-z0-9_./-]*[A-Za-z0-9_]' "$readme" | sort -u)
[ "${#named[@]}" -gt 0 ] || { echo "the README names nothing in build/check/"; exit 1; }
missing=0
for path in "${named[@]}"; do
  [ -x "$tree/${path#build/check/}" ] || { echo "the README names $path, which the build does not make"; missing=1; }
done
[ "$missing" -eq 0 ] && echo "${named[*]}: all built"
