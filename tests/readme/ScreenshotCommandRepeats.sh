#!/usr/bin/env bash
# The README promises that its screenshot command draws the same images every time it runs. Runs the
# command as written there twice, with the built binary in place of scripts/run, and compares the PNGs.
set -euo pipefail
readme="$1"
binary="$2"
line="$(grep -m1 '^scripts/run shot ' "$readme")" || { echo "no 'scripts/run shot' line in $readme"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for run in 1 2; do
  mkdir -p "$work/$run"
  (cd "$work/$run" && eval "\"$binary\" ${line#scripts/run }") >"$work/$run.log" 2>&1 ||
    { cat "$work/$run.log"; echo "run $run of the README command failed"; exit 1; }
done
first=("$work"/1/shots/*.png)
[ -e "${first[0]}" ] || { echo "the command wrote no images"; exit 1; }
for image in "${first[@]}"; do
  name="$(basename "$image")"
  cmp -s "$image" "$work/2/shots/$name" || { echo "$name differs between two runs of the README command"; exit 1; }
done
echo "${#first[@]} images repeat exactly"
