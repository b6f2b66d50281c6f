#!/usr/bin/env bash
# No source file of the program runs over 400 lines: each one named with its length.
# usage: tests/tools/file_length.sh [FOLDER]   checks FOLDER (src/ of the tree by default)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
folder="${1:-$root/src}"
limit=400
cd "$folder/.."
status=0
while IFS= read -r -d '' file; do
  lines=$(wc -l <"$file")
  [ "$lines" -gt "$limit" ] || continue
  echo "$file is $lines lines long (at most $limit)"
  status=1
done < <(find "$(basename "$folder")" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.cpp.in' \) -print0 | sort -z)
exit $status
