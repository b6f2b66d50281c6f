#!/usr/bin/env bash
# Closing the main window with the title bar's close button while the Forex reference editor
# holds a row without a price step: the five settings are written, the program ends without the
# editor's message, and the empty step is not stored.
source "$(dirname "$0")/lib.sh"
desktop_start
pelorix_start
before="$(instruments)"

# A risk typed on the main window is among what the close writes.
wait_active '^Pelorix$' >/dev/null
click "$main_window" 135 108
press End BackSpace BackSpace BackSpace
type_text 3

open_editor_and_erase_step

wm_close "$main_window"
wait_exit || fail "the program still runs after its main window was closed"
[ "$(setting risk.txt)" = 3 ] || fail "risk.txt holds '$(setting risk.txt)', not 3"
[ "$(instruments)" = "$before" ] || fail "the empty step was stored: $(diff <(echo "$before") <(instruments))"
