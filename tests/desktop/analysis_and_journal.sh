#!/usr/bin/env bash
# After a calculation F9 brings the trade analysis to the front, and «Журнал» → «Записать в
# журнал» stores the plan without a box to close, and the entry survives the program being
# killed straight after.
source "$(dirname "$0")/lib.sh"
desktop_start
pelorix_start

calculate_ticket 100 95 110 # a long stock ticket

press F9
wait_active '^Анализ сделки$' >/dev/null || fail "F9 did not bring the trade analysis up"

journal() { sqlite3 -cmd ".timeout 3000" "$program/journal.db" "$1"; }
menu_choose last 1
saved() { [ "$(journal "SELECT market, side, entry, stop, target FROM entries")" = \
  "stocks|long|100.0|95.0|110.0" ]; }
wait_until saved || fail "the plan is not in the journal: $(journal 'SELECT * FROM entries')"
kill -KILL "$pelorix_pid"
wait_exit || fail "the program did not end"
[ "$(journal "SELECT count(*) FROM entries")" = 1 ] || fail "the saved plan was lost with the program"
