#!/usr/bin/env bash
# The README promises that its screenshot commands draw the same images every time they run. Runs each
# command as written there twice, with the built binary in place of scripts/run, and compares the PNGs.
set -euo pipefail
readme="$1"
binary="$2"
mapfile -t lines < <(grep '^scripts/run shot ' "$readme")
[ "${#lines[@]}" -gt 0 ] || { echo "no 'scripts/run shot' line in $readme"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for index in "${!lines[@]}"; do
  line="${lines[$index]}"
  for run in 1 2; do
    folder="$work/$index/$run"
    mkdir -p "$folder"
    # The commands name files of the project (a scenario under docs/) from its top folder.
    ln -s "$(cd "$(dirname "$readme")" && pwd)/docs" "$folder/docs"
    (cd "$folder" && eval "\"$binary\" ${line#scripts/run }") >"$folder.log" 2>&1 ||
      { cat "$folder.log"; echo "run $run of the README command failed: $line"; exit 1; }
  done
  first=("$work/$index"/1/shots/*.png)
  [ -e "${first[0]}" ] || { echo "the command wrote no images: $line"; exit 1; }
  for image in "${first[@]}"; do
    name="$(basename "$image")"
    cmp -s "$image" "$work/$index/2/shots/$name" ||
      { echo "$name differs between two runs of the README command: $line"; exit 1; }
  done
  echo "${#first[@]} images repeat exactly: $line"
done
