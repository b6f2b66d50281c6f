#!/usr/bin/env bash
# No function of the program, nor of the scenario runner that plays the golden scenarios, runs
# over 60 lines: each one named with its file, line and length. Lengths come from
# universal-ctags (tools/install-deps.sh), from the line a definition starts on to the one its
# closing brace stands on; a lambda over the limit is named by the function it is written in.
# usage: tests/tools/function_length.sh [FOLDER...]   checks the FOLDERs (src/ and
# tools/scenario/ of the tree by default); files are named from the tree's root, or from the
# folder's parent for a folder outside it
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
[ $# -gt 0 ] || set -- "$root/src" "$root/tools/scenario"
limit=60
if ! ctags --version 2>/dev/null | grep -q "Universal Ctags"; then
  echo "universal-ctags is needed: tools/install-deps.sh installs it" >&2
  exit 1
fi
failed=0
for folder in "$@"; do
  folder="$(cd "$folder" && pwd)"
  case "$folder" in
    "$root"/*) base="$root" ;;
    *) base="$(dirname "$folder")" ;;
  esac
  (cd "$base" && ctags --languages=C++ --c++-kinds=f --fields=+nes -R -f - "${folder#"$base"/}") |
    awk -F'\t' -v limit="$limit" '
      {
        start = 0; end = 0; scope = ""
        for (i = 4; i <= NF; ++i) {
          if ($i ~ /^line:/) start = substr($i, 6)
          else if ($i ~ /^end:/) end = substr($i, 5)
          else if ($i ~ /^(class|struct|namespace|function|union):/) scope = substr($i, index($i, ":") + 1)
        }
        if (!end || end - start + 1 <= limit) next
        name = ($1 ~ /^__anon/) ? "a lambda in " scope : (scope == "" ? $1 : scope "::" $1)
        printf "%s:%d: %s is %d lines long (at most %d)\n", $2, start, name, end - start + 1, limit
        failed = 1
      }
      END { exit failed }' || failed=1
done
exit "$failed"
