#!/usr/bin/env bash
# The trade journal window on the real program: Ctrl+J opens it over the main window, the outcome
# of the chosen plan is typed into its fields, and the button stores it in journal.db — the exit
# price, the date offered (today), the note and the result in R.
# A screen with room for the whole journal beside the main window, so the clicks below find its
# fields at their places in the design (a smaller screen narrows it, its fields then scroll).
DESKTOP_SCREEN="${DESKTOP_SCREEN:-1600x1200}"
source "$(dirname "$0")/lib.sh"
desktop_start
pelorix_start

press ctrl+j
journal="$(wait_active '^Журнал сделок$')" || fail "Ctrl+J did not bring up the journal"
# A plan of ten shares long at 100 with the stop at 95 (one R is 50), as a save would store it:
# the market and the side as the codes the file keeps.
journal_sql "INSERT INTO entries (saved_at, market, instrument, side, entry, stop, target,
  requested_size, risk_percent, risk_money, yield_percent, yield_money, currency, verdict,
  value_per_price, entry_cost, exit_cost_fixed, exit_cost_per_price)
  VALUES ('2026-03-02 10:00:00', 'stocks', '', 'long', 100, 95, 110, 10, 0.5, 50, 1, 100, 'руб.',
  '', 10, 0, 0, 0)"
# Opened again, the window reads the journal afresh.
wm_close "$journal"
wait_until window_gone_id "$journal" || fail "the journal window stayed open"
xdotool windowactivate --sync "$main_window"
press ctrl+j
journal="$(wait_active '^Журнал сделок$')" || fail "Ctrl+J did not bring the journal back"

# The outcome fields (the .ui's places): exit price, note, then the button.
click "$journal" 168 709
type_text "104,5"
click "$journal" 218 765
# Latin letters: xdotool drops now and then a letter it has to map into the keymap first.
type_text "plan kept"
click "$journal" 218 804

today="$(date +%F)"
outcome() { journal_sql "SELECT exit_price, exit_date, note, round(result_r, 6) FROM entries"; }
wait_for '[ "$(outcome)" = "104.5|$today|plan kept|0.9" ]' ||
  fail "the outcome is not stored: $(journal_sql 'SELECT * FROM entries')"
# Told in the window's status line: no box takes the focus from the journal.
is_active "$journal" || fail "the focus left the journal for «$(active_window_name)»"
