#!/usr/bin/env bash
# A window shown from the menu comes to the front, active, with the focus where the user starts
# (the grid of the two lists takes Ctrl+Delete at once), and opens beside the main window within
# the screen, never over its menu or fields. A box belongs to the window that raised it (the
# settings window's refusal, the lists' delete question): after it that window is active again.
source "$(dirname "$0")/lib.sh"
desktop_start
pelorix_start
read -r mx my mw mh <<<"$(frame_geometry "$main_window")"
read -r screen_w screen_h <<<"$(screen_size)"

# shown_beside ITEM TITLE: chooses Настройка → ITEM and checks the window it shows; prints its id.
shown_beside() {
  local id x y w h
  menu_choose 1 "$1"
  id="$(wait_active "^$2\$")" || fail "'$2' is not the active window when shown"
  read -r x y w h <<<"$(frame_geometry "$id")"
  [ $((x + w)) -le "$mx" ] || [ "$x" -ge $((mx + mw)) ] || [ $((y + h)) -le "$my" ] ||
    [ "$y" -ge $((my + mh)) ] || fail "'$2' ($w x $h at $x, $y) covers the main window"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_w" ] &&
    [ $((y + h)) -le "$screen_h" ] || fail "'$2' ($w x $h at $x, $y) runs off the screen"
  echo "$id"
}

# The settings window's Save refuses an empty commission; after the box the window is active.
settings="$(shown_beside 1 'Вид программы')"
click "$settings" 110 130
press End $(printf 'BackSpace %.0s' {1..10})
click "$settings" 175 303
wait_for_box >/dev/null || fail "no box for the empty commission"
press Return
wait_active '^Вид программы$' >/dev/null || fail "the settings window did not get the focus back"

count() { sql "SELECT count(*) FROM \"$1\""; }
instruments="$(count Сurrency)"
shown_beside 2 'Справочник валют' >/dev/null
press ctrl+Delete
wait_for_box >/dev/null || fail "Ctrl+Delete did not reach the editor's grid"
press Escape
wait_active '^Справочник валют$' >/dev/null || fail "the editor did not get the focus back"
[ "$(count Сurrency)" = "$instruments" ] || fail "Cancel deleted an instrument"

currencies="$(count curr)"
shown_beside 3 'Валюта расчета' >/dev/null
press ctrl+Delete
wait_for_box >/dev/null || fail "Ctrl+Delete did not reach the currency list's grid"
press Return
wait_for '[ "$(count curr)" = $((currencies - 1)) ]' || fail "OK did not delete the currency"
wait_active '^Валюта расчета$' >/dev/null || fail "the currency list did not get the focus back"
