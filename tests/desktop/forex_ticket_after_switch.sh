#!/usr/bin/env bash
# Reaching Forex by a general-settings Save computes the point value at once, so a complete
# ticket calculates without a box (before, "'' is not a valid floating point value."); and a
# new capital carries the money at risk along, which the close keeps with the risk percentage.
source "$(dirname "$0")/lib.sh"
desktop_start
printf 1 >"$program/type.txt"
printf 2 >"$program/risk.txt"
pelorix_start

menu_choose 1 1 # Настройка → Общие
settings="$(wait_active '^Вид программы$')" || fail "the settings window is not active"
click "$settings" 60 80   # Forex
click "$settings" 175 303 # Сохранить
wait_until window_gone '^Вид программы$' || fail "the settings window stayed open"
xdotool windowactivate --sync "$main_window" 2>/dev/null || true
wait_active '^Pelorix$' >/dev/null || fail "the main window is not active after the Save"

# Capital, then entry, stop and target of a long EUR/USD ticket.
enter_field 177 64 10000
calculate_ticket 1,3 1,295 1,31

# No box: the menu opens and the settings window comes up over a calm main window.
menu_choose 1 1
wait_active '^Вид программы$' >/dev/null || fail "a box stood in the way after the calculation"
wm_close "$main_window"
wait_exit || fail "the program still runs after its main window was closed"
[ "$(setting capital.txt)" = 10000 ] || fail "capital.txt holds '$(setting capital.txt)'"
[ "$(setting risk.txt)" = 2 ] || fail "risk.txt holds '$(setting risk.txt)', not 2"
