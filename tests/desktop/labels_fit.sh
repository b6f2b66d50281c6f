#!/usr/bin/env bash
# At 1024×768 no caption or figure is cut: every label and button of the main window, the trade
# analysis (with a plan's figures in it) and the account's risk window has room for its text, as
# the program itself measures it with the desktop's fonts (PELORIX_WIDGET_PROBE's "cut" lines).
source "$(dirname "$0")/lib.sh"
desktop_start
printf 1 >"$program/type.txt" # stocks
export PELORIX_WIDGET_PROBE="$desktop_work/widgets.txt"
pelorix_start
wait_for '[ -s "$PELORIX_WIDGET_PROBE" ]' || fail "the program reports no widgets"
[ "$(screen_size)" = "1024 768" ] || fail "the screen is $(screen_size)"

press Return Return
type_text 305
press Return
type_text 302
press Return
type_text 316
press Return # calculates
press F9
wait_active '^Анализ сделки$' >/dev/null || fail "F9 did not bring the analysis up"
press ctrl+r
wait_active '^Риск счёта$' >/dev/null || fail "Ctrl+R did not bring the account's risk up"
# The report covers the windows on screen once it was written after the last one came up.
shown() { [ "$(cut -d/ -f1 "$PELORIX_WIDGET_PROBE" | grep -v '^focus\|^cut' | sort -u | wc -l)" -ge 3 ]; }
wait_until shown || fail "the report does not cover the three windows"
cuts="$(grep '^cut ' "$PELORIX_WIDGET_PROBE" || true)"
[ -z "$cuts" ] || fail "texts wider than their room at 1024×768:
$cuts"
