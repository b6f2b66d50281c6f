#!/usr/bin/env bash
# A message box of the Forex reference editor belongs to the editor: after OK the editor is the
# active window again, with the focus where it was, and the row the box refused is not stored.
source "$(dirname "$0")/lib.sh"
desktop_start
pelorix_start
before="$(instruments)"

open_editor_and_erase_step
click "$editor" 210 200
box="$(wait_for_box)" || fail "no box for the empty price step"
press Return
wait_until window_gone_id "$box" || fail "the box stayed open"
wait_active '^Справочник валют$' >/dev/null || fail "the editor did not get the focus back"
[ "$(instruments)" = "$before" ] || fail "the refused row was stored: $(diff <(echo "$before") <(instruments))"

# The keys go on to the editor (the save button has the focus there): Shift+Tab steps back to
# the spread and once more to the price step, and a step typed now is saved with the button.
press shift+Tab shift+Tab
type_text 0,0005
click "$editor" 210 200
wait_until window_gone '^Справочник валют$' || fail "the editor stayed open after a good save"
[ "$(sql "SELECT count(*) FROM \"Сurrency\" WHERE Price_step = 0.0005")" = 1 ] ||
  fail "the typed step was not stored: $(diff <(echo "$before") <(instruments))"
