#!/usr/bin/env bash
# In the real window the arrows move a price by the instrument's step: with a step of 0,01 typed
# on the stock tab, Up, Shift+Up and Page Up in the entry take 250,3 to 251,41 (1 + 10 + 100
# steps, in decimal), and the plan calculated and saved from the window is priced at 251,41.
# Without a step Up keeps its old work: it leaves the entry for the risk field, and the 3 typed
# there raises the risk from 2 % of 100000 (the plan risks more than 2000).
source "$(dirname "$0")/lib.sh"
desktop_start
printf 1 >"$program/type.txt" # stocks
pelorix_start

enter_field 134 205 250,3
press Up # no step yet: to the risk field, whose value is selected
type_text 3
enter_field 323 255 0,01 # «Шаг цены»
enter_field 134 205 250,3
press Up shift+Up Prior
enter_field 134 229 240
enter_field 134 253 270
click "$main_window" 300 346
menu_choose last 1 # «Журнал» → «Записать в журнал»
saved() { journal_sql "SELECT entry FROM entries"; }
wait_for '[ -n "$(saved)" ]' || fail "the plan was not saved"
[ "$(saved)" = "251.41" ] || fail "the plan was saved at the entry $(saved), not 251,41"
[ "$(journal_sql "SELECT risk_money > 2000 FROM entries")" = 1 ] ||
  fail "Up without a step did not reach the risk: $(journal_sql 'SELECT * FROM entries')"
