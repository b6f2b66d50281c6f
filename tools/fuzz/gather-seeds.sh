#!/usr/bin/env bash
# Gathers a fuzz target's seeds into one folder and prints the folder: the target's own in
# tools/fuzz/seeds/TARGET/ and the test fixtures tools/fuzz/fixture_seeds.txt lists for it.
# Without FOLDER, a new temporary folder. A listed fixture that is not there fails the run, so a
# renamed fixture cannot quietly leave a target without its seed.
# usage: tools/fuzz/gather-seeds.sh TARGET [FOLDER]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: tools/fuzz/gather-seeds.sh TARGET [FOLDER]" >&2
  exit 2
fi
target="$1"
folder="${2:-$(mktemp -d "${TMPDIR:-/tmp}/$target.XXXXXX")}"
mkdir -p "$folder"
own="$root/tools/fuzz/seeds/$target"
if [ -d "$own" ]; then cp "$own"/* "$folder"/; fi
while read -r name pattern; do
  [ "$name" = "$target" ] || continue
  found=0
  for file in "$root"/$pattern; do
    if [ -f "$file" ]; then
      cp "$file" "$folder"/
      found=1
    fi
  done
  if [ "$found" = 0 ]; then
    echo "gather-seeds.sh: no test fixture $pattern for $target" >&2
    exit 1
  fi
done < <(grep -Ev '^[[:space:]]*(#|$)' "$root/tools/fuzz/fixture_seeds.txt")
echo "$folder"
