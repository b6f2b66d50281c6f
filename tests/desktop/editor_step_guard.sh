#!/usr/bin/env bash
# The reference editor's price-step guard cannot be walked round: with the step erased, coming
# back to the main window shows the step message and stores nothing; after the close the
# database still holds every instrument's step.
source "$(dirname "$0")/lib.sh"
desktop_start
pelorix_start
before="$(instruments)"

open_editor_and_erase_step

# Back to the main window: its activation walks the instrument table.
click "$main_window" 300 20
box="$(wait_for_box)" || fail "no box for the erased price step"
press Return
wait_until window_gone_id "$box" || fail "the box stayed open"
[ "$(instruments)" = "$before" ] || fail "the row without a step was stored: $(diff <(echo "$before") <(instruments))"

wm_close "$main_window"
wait_exit || fail "the program still runs after its main window was closed"
[ "$(instruments)" = "$before" ] || fail "the row without a step was stored at the close"
