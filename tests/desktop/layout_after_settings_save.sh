#!/usr/bin/env bash
# A general-settings Save of Futures while a Forex cross pair shows its dollar-rate field: the
# contracts field is the one in that place afterwards, so a count typed there is the count the
# close writes (before, the rate field lay on top and took it).
source "$(dirname "$0")/lib.sh"
desktop_start
printf 3 >"$program/type.txt"
pelorix_start

# The instrument box, then a cross pair typed into it: the rate field takes the contracts' place.
click "$main_window" 297 215
press ctrl+a
type_text EUR/GBP

menu_choose 1 1 # Настройка → Общие
settings="$(wait_active '^Вид программы$')" || fail "the settings window is not active"
click "$settings" 60 58   # Фьючерсы
click "$settings" 175 303 # Сохранить
wait_until window_gone '^Вид программы$' || fail "the settings window stayed open"
xdotool windowactivate --sync "$main_window" 2>/dev/null || true
wait_active '^Pelorix$' >/dev/null || fail "the main window is not active after the Save"

# A click into the contracts field empties it; the count typed there is the one kept.
click "$main_window" 172 303
type_text 7
wm_close "$main_window"
wait_exit || fail "the program still runs after its main window was closed"
[ "$(setting kolvo.txt)" = 7 ] || fail "kolvo.txt holds '$(setting kolvo.txt)', not 7"
[ "$(setting type.txt)" = 2 ] || fail "type.txt holds '$(setting type.txt)', not 2"
