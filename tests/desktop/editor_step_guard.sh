#!/usr/bin/env bash
# The reference editor's price-step guard cannot be walked round: with the step erased, coming
# back to the main window shows the step message and stores nothing; after the close the
# database still holds every instrument's step.
source "$(dirname "$0")/lib.sh"
desktop_start
pelorix_start
instruments() { sql "SELECT currency, quote(Price_step), quote(spread) FROM \"Сurrency\""; }
before="$(instruments)"

menu_choose 1 2 # Настройка → Настройки Forex
editor="$(wait_active '^Справочник валют$')" || fail "the reference editor is not active when shown"
click "$editor" 200 99
press End $(printf 'BackSpace %.0s' {1..10})

# Back to the main window: its activation walks the instrument table.
click "$main_window" 300 20
box="$(wait_for_box)" || fail "no box for the erased price step"
press Return
wait_until window_gone_id "$box" || fail "the box stayed open"
[ "$(instruments)" = "$before" ] || fail "the row without a step was stored: $(diff <(echo "$before") <(instruments))"

wm_close "$main_window"
wait_exit || fail "the program still runs after its main window was closed"
[ "$(instruments)" = "$before" ] || fail "the row without a step was stored at the close"
