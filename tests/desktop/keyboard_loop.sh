#!/usr/bin/env bash
# The trader's daily loop without the mouse, on stocks: Enter walks to the entry, each field
# reached takes the typing in place of its old value, Enter in the target (or Ctrl+Enter)
# calculates, F9 brings up the analysis, Ctrl+S saves the plan (the analysis says so in its
# status line, no box to close), Escape puts the analysis away and the main window has the focus for the next ticket,
# whose entry 312 must not become 100312. The keys of one ticket are counted in `keys`.
source "$(dirname "$0")/lib.sh"
desktop_start
printf 1 >"$program/type.txt" # stocks
pelorix_start

keys=0
key() {
  press "$@"
  keys=$((keys + $#))
}
typed() {
  type_text "$1"
  keys=$((keys + ${#1}))
}

# ticket ENTRY STOP TARGET CALCULATE-KEY: from the capital field, as the window starts.
ticket() {
  key Return Return
  typed "$1"
  key Return
  typed "$2"
  key Return
  typed "$3"
  key "$4"
  key F9
  analysis="$(wait_active '^Анализ сделки$')" || fail "F9 did not bring the analysis up"
  local saved
  # The journal file comes with the first plan saved.
  saved="$(journal_sql "SELECT count(*) FROM entries" 2>/dev/null || echo 0)"
  key ctrl+s
  wait_for '[ "$(journal_sql "SELECT count(*) FROM entries")" -gt "$saved" ]' ||
    fail "Ctrl+S saved nothing"
  is_active "$analysis" || fail "the analysis lost the focus to «$(active_window_name)»"
  key Escape
  wait_until window_gone_id "$analysis" || fail "Escape did not close the analysis"
  wait_until is_active "$main_window" || fail "the main window is not active after Escape"
}

# F10 opens the first menu; Alt on its own highlights the menu bar, as the style does it, and
# Down opens the menu then. Escape twice gives the focus back to the capital.
menu_open() { [ "$(visible_window_count)" -gt "$windows" ]; }
menu_closed() { [ "$(visible_window_count)" -eq "$windows" ]; }
windows="$(visible_window_count)"
for opener in F10 'alt Down'; do
  press $opener
  wait_until menu_open || fail "$opener did not open the menu"
  press Escape Escape
  wait_until menu_closed || fail "Escape did not close the menu $opener opened"
done

ticket 100 95 110 Return
[ "$(journal_sql "SELECT entry, stop, target FROM entries")" = "100.0|95.0|110.0" ] ||
  fail "the first plan is not in the journal: $(journal_sql 'SELECT * FROM entries')"
echo "keys for one ticket, calculated, analysed, saved and put away: $keys"

# Enter in the target wrapped the focus to the capital: the same walk types the second ticket.
ticket 312 300 330 ctrl+Return
[ "$(journal_sql "SELECT entry, stop, target FROM entries ORDER BY id DESC LIMIT 1")" = \
  "312.0|300.0|330.0" ] ||
  fail "the second plan was typed onto the first: $(journal_sql 'SELECT * FROM entries')"
[ "$(setting capital.txt)" = "100000" ] || fail "the walk changed the capital: $(setting capital.txt)"

# The outcome by keyboard too, in the journal narrowed beside the main window: it opens on its
# entries (the newest first), Tab leaves the grid for the exit price, scrolled into view, the
# offered share (the whole position) and date stay, and Enter in the note records it.
press ctrl+j
journal="$(wait_active '^Журнал сделок$')" || fail "Ctrl+J did not bring up the journal"
press Tab
type_text 330
press Tab Tab Tab
type_text "plan kept"
press Return
outcome() { journal_sql "SELECT exit_price, note FROM entries WHERE entry = 312"; }
wait_for '[ "$(outcome)" = "330.0|plan kept" ]' ||
  fail "the outcome is not stored: $(journal_sql 'SELECT * FROM entries')"
