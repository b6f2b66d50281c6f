#!/usr/bin/env bash
# A plan saved with Ctrl+S in the trade analysis window is told in that window's status line:
# no box comes up to be closed, and the focus stays in the analysis window, where the trader
# works, instead of landing on the main window.
source "$(dirname "$0")/lib.sh"
desktop_start
pelorix_start

calculate_ticket 100 95 110 # a long stock ticket

press F9
analysis="$(wait_active '^Анализ сделки$')" || fail "F9 did not bring the trade analysis up"
windows="$(visible_window_count)"

press ctrl+s
entries() { journal_sql "SELECT count(*) FROM entries"; }
wait_for '[ "$(entries)" = 1 ]' || fail "Ctrl+S did not save the plan: $(entries) entries"
# A box would come as the save ends; give it the time one takes to show before looking.
wait_for_box_gone() { ! DESKTOP_TIMEOUT=1 wait_for_box; }
wait_for_box_gone || fail "a box came up after the save"
[ "$(visible_window_count)" = "$windows" ] || fail "a window came up after the save"
is_active "$analysis" || fail "the focus left the analysis window for «$(active_window_name)»"
# The focus is still in the analysis window: a second Ctrl+S saves a second plan.
press ctrl+s
wait_for '[ "$(entries)" = 2 ]' || fail "the second Ctrl+S did not save: $(entries) entries"
# DESKTOP_SHOT=FILE keeps a picture of the window, to look at the status line by eye.
[ -z "${DESKTOP_SHOT:-}" ] || import -window "$analysis" "$DESKTOP_SHOT"
