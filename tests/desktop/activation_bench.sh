#!/usr/bin/env bash
# The main window's activation over 10000 instruments on a real display: the window benchmark
# runs on the test's X server and window manager and prints its figures beside the model's.
# Speed is read from the figures, never asserted; the test fails only if the run fails or a
# box is shown on the way.
source "$(dirname "$0")/lib.sh"
bench="$PELORIX_PROGRAM_DIR/../pelorix_window_bench"
[ -x "$bench" ] || { echo "SKIP: $bench is not built"; exit $SKIPPED; }
desktop_start
# Under the sanitizers: the D-Bus library that Qt's X platform loads keeps a buffer to the end.
printf 'leak:libdbus-1.so\n' >"$desktop_work/lsan.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$desktop_work/lsan.supp"
out="$("$bench" 10000 5 2>&1)" || fail "the window benchmark failed: $out"
echo "$out"
! grep -q "message boxes shown" <<<"$out" || fail "boxes were shown: $out"
grep -q "activation, Forex tab, list unchanged" <<<"$out" || fail "no activation figure: $out"
