#!/usr/bin/env bash
# No function of the program runs over 60 lines: each one named with its file, line and length.
# Lengths come from universal-ctags (tools/install-deps.sh), from the line a definition starts on
# to the one its closing brace stands on; a lambda over the limit is named by the function it is
# written in.
# usage: tests/tools/function_length.sh [FOLDER]   checks FOLDER (src/ of the tree by default)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
folder="${1:-$root/src}"
limit=60
if ! ctags --version 2>/dev/null | grep -q "Universal Ctags"; then
  echo "universal-ctags is needed: tools/install-deps.sh installs it" >&2
  exit 1
fi
cd "$folder/.."
ctags --languages=C++ --c++-kinds=f --fields=+nes -R -f - "$(basename "$folder")" |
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
    END { exit failed }'
