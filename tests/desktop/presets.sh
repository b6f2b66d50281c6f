#!/usr/bin/env bash
# A preset saved from the real window, the ticket changed after it, and Ctrl+1 brings the preset
# back into the fields as typing would: the close then writes the preset's risk, margin,
# contracts and point value to the settings files, which is what the fields held.
source "$(dirname "$0")/lib.sh"
desktop_start
pelorix_start

click "$main_window" 97 133 # the tab «Фьючерсы»
enter_field 137 105 3       # risk, %
enter_field 300 284 5000    # margin
enter_field 165 313 2       # contracts
enter_field 320 313 10      # rubles a point
menu_choose presets 1       # «Шаблоны» → «Шаблоны тикета…»
presets="$(wait_active '^Шаблоны$')" || fail "the presets window did not open active"
type_text "RI"
press Return # in the name, as «Сохранить тикет как шаблон»
wait_until test -s "$program/presets.csv" || fail "the preset was not written"
grep -q "^RI;2;;3;5000;2;10;" "$program/presets.csv" ||
  fail "the preset file holds $(tail -1 "$program/presets.csv")"

# Another ticket on another tab.
xdotool windowactivate --sync "$main_window"
wait_until is_active "$main_window" || fail "the main window did not come back"
enter_field 137 105 1
enter_field 300 284 7000
enter_field 165 313 5
enter_field 320 313 20
click "$main_window" 35 133 # the tab «Акции»
press ctrl+1

wm_close "$main_window"
wait_exit || fail "the program did not end"
for pair in risk.txt=3 go.txt=5000 kolvo.txt=2 coefficient.txt=10; do
  [ "$(setting "${pair%%=*}")" = "${pair#*=}" ] ||
    fail "${pair%%=*} holds «$(setting "${pair%%=*}")» after Ctrl+1, not the preset's ${pair#*=}"
done
