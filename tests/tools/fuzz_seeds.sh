#!/usr/bin/env bash
# The fuzz targets' seeds: every test fixture listed as a seed is still there (a renamed one
# would leave its target without it), and no seed of a target's own repeats a test fixture byte
# for byte — such a file is listed in tools/fuzz/fixture_seeds.txt instead of kept twice.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
for source in "$root"/tools/fuzz/*.cpp; do
  name="$(basename "$source" .cpp)"
  "$root/tools/fuzz/gather-seeds.sh" "$name" "$work/$name" >/dev/null || failed=1
done
cd "$root"
find tests -type f -exec md5sum {} + | sort >"$work/fixtures"
while read -r sum seed; do
  if twin="$(grep -m1 "^$sum " "$work/fixtures")"; then
    echo "$seed repeats ${twin#*  }: list the fixture in tools/fuzz/fixture_seeds.txt"
    failed=1
  fi
done < <(find tools/fuzz/seeds -type f -exec md5sum {} +)
exit "$failed"
