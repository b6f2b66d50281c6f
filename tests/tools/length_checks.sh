#!/usr/bin/env bash
# The length checks themselves: on a small tree, a function of 60 lines and a file of 400 pass,
# one line more is named with where it stands; a member written inside its class is measured too.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src/calc"
# A function of `$2` lines, named `$1`.
function_of() {
  echo "int $1() {"
  echo "    int n = 0;"
  for ((i = 4; i < $2; ++i)); do echo "    ++n;"; done
  echo "    return n;"
  echo "}"
}
{
  function_of fits 60
  function_of overlong 61
  echo "struct Ticket {"
  echo "    int size() const {"
  for ((i = 0; i < 60; ++i)); do echo "        ;"; done
  echo "    }"
  echo "};"
} >"$work/src/calc/sizing.cpp"
for ((i = 0; i < 400; ++i)); do echo "// a line"; done >"$work/src/calc/fits.h"
{ cat "$work/src/calc/fits.h"; echo "// one more"; } >"$work/src/calc/overlong.h"

fail() { echo "$1"; echo "--- got:"; echo "$2"; exit 1; }
expect_functions='src/calc/sizing.cpp:61: overlong is 61 lines long (at most 60)
src/calc/sizing.cpp:123: Ticket::size is 62 lines long (at most 60)'
if got="$("$root/tests/tools/function_length.sh" "$work/src")"; then
  fail "function_length.sh passed a function over the limit" "$got"
fi
[ "$got" = "$expect_functions" ] || fail "function_length.sh named other functions" "$got"

if got="$("$root/tests/tools/file_length.sh" "$work/src")"; then
  fail "file_length.sh passed a file over the limit" "$got"
fi
[ "$got" = "src/calc/overlong.h is 401 lines long (at most 400)" ] ||
  fail "file_length.sh named other files" "$got"

rm "$work/src/calc/overlong.h" "$work/src/calc/sizing.cpp"
function_of fits 60 >"$work/src/calc/sizing.cpp"
"$root/tests/tools/function_length.sh" "$work/src" || fail "a function of 60 lines refused" ""
"$root/tests/tools/file_length.sh" "$work/src" || fail "a file of 400 lines refused" ""
