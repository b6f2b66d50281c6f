#!/usr/bin/env bash
# A code one letter too many on the real window, over instruments fetched before: the trader types
# SiH7 on Futures, which fills its margin, and an X after it. The unknown code takes SiH7's margin
# out of the ticket: its calculation is refused and nothing is saved to the journal.
source "$(dirname "$0")/lib.sh"
desktop_start

sqlite3 "$program/instruments.db" <"$(dirname "$0")/exchange_instruments.sql"

pelorix_start
entries() { journal_sql "SELECT instrument FROM entries ORDER BY rowid" 2>/dev/null | tr '\n' ' '; }
# The list under the box: the program's one window besides the main one.
list() { xdotool search --all --onlyvisible --pid "$pelorix_pid" --name '' | grep -vx "$main_window"; }

click "$main_window" 97 133  # the tab «Фьючерсы»
click "$main_window" 285 216
type_text "SiH"
wait_until list || fail "no list came up for SiH"
type_text "7X" # SiH7 is chosen, and nothing fits SiH7X: the list goes
wait_for '! list' || fail "the list stayed for SiH7X"
sleep 0.2 # the list lets go of the mouse as it closes: the next click is the field's
enter_field 134 205 98500
enter_field 134 229 98100
enter_field 134 253 99500
enter_field 165 313 1
click "$main_window" 300 346 # «Расcчитать»
box="$(wait_for_box)" || fail "SiH7X was sized with SiH7's margin"
press Return
wait_until window_gone_id "$box" || fail "the box did not close"
menu_choose last 1 # «Журнал» → «Записать в журнал»: nothing to save
wait_for_box >/dev/null || fail "saving after the refused calculation was not refused"
press Return
[ -z "$(entries)" ] || fail "the journal holds «$(entries)» after the unknown code"
