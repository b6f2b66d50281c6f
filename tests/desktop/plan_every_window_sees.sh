#!/usr/bin/env bash
# One plan every window sees, ticket after ticket, typed as a trader types in the real windows:
# a size typed over the proposed one in the trade analysis is the plan's at once, so the plan
# saved with Ctrl+S keeps the account's limit it breaks; a new ticket on another market starts
# the analysis afresh, and the journal's file holds each plan with its own targets and tags.
source "$(dirname "$0")/lib.sh"
desktop_start
# The trader's limit: 3 % of the capital at risk in open trades.
printf 'total_risk=3\ngroups=\n' >"$program/account_risk.txt"
export PELORIX_WIDGET_PROBE="$desktop_work/widgets.txt"
pelorix_start
# limit_line: what the main window's line of the account's limits shows.
limit_line() { sed -n 's|^Form1/limitLine\t||p' "$PELORIX_WIDGET_PROBE" 2>/dev/null; }

entries() { journal_sql "SELECT count(*) FROM entries"; }
newest() { journal_sql "SELECT $1 FROM entries ORDER BY id DESC LIMIT 1"; }

# type_over WINDOW X Y TEXT: clicks a field, selects what it holds and types over it.
type_over() {
  click "$1" "$2" "$3"
  press ctrl+a
  type_text "$4"
}

# A long stock ticket, 100/95/115 on 100 000 risking 2 %: the analysis proposes 400 shares.
calculate_ticket 100 95 115
press F9
analysis="$(wait_active '^Анализ сделки$')" || fail "F9 did not bring the trade analysis up"
# 700 shares lose 3 500 at the stop, 3,5 % of the capital; two targets and a tag.
type_over "$analysis" 113 127 700
# The size typed in the analysis is the plan's at once: the main window's line says the breach.
breach="Лимит счёта: Риск открытых сделок 3,50 % капитала — больше лимита 3 %"
wait_for '[ "$(limit_line)" = "$breach" ]' ||
  fail "the main window's limit line shows «$(limit_line)» after 700 shares were typed"
type_over "$analysis" 113 563 105
type_over "$analysis" 196 563 50
type_over "$analysis" 113 587 110
type_over "$analysis" 196 587 50
type_over "$analysis" 179 59 breakout
press ctrl+s
wait_for '[ "$(entries)" = 1 ]' || fail "Ctrl+S did not save the plan: $(entries) entries"
[ "$(newest requested_size)" = 700.0 ] || [ "$(newest requested_size)" = 700 ] ||
  fail "the plan was saved with $(newest requested_size) shares, not the 700 typed"
limits="$(newest broken_limits)"
# Kept as its code: the open trades' risk 3,5 % of the capital over the limit of 3 %.
[ "$limits" = "total_risk:3.5:3" ] ||
  fail "the plan does not keep the limit its size breaks: «$limits»"
[ "$(newest targets)" = "105 50;110 50" ] || fail "the stock plan's targets: «$(newest targets)»"
[ "$(newest tags)" = breakout ] || fail "the stock plan's tags: «$(newest tags)»"

# The next ticket on Forex (reached by the general settings' Save): nothing of the stock plan.
xdotool windowactivate --sync "$main_window" 2>/dev/null || true
wait_active '^Pelorix$' >/dev/null || fail "the main window did not come back"
menu_choose 1 1 # Настройка → Общие
settings="$(wait_active '^Вид программы$')" || fail "the settings window is not active"
click "$settings" 60 80   # Forex
click "$settings" 175 303 # Сохранить
wait_until window_gone '^Вид программы$' || fail "the settings window stayed open"
xdotool windowactivate --sync "$main_window" 2>/dev/null || true
wait_active '^Pelorix$' >/dev/null || fail "the main window is not active after the Save"
enter_field 177 64 10000
calculate_ticket 1,3 1,295 1,31
press F9
wait_active '^Анализ сделки$' >/dev/null || fail "F9 did not bring the analysis up again"
press ctrl+s
wait_for '[ "$(entries)" = 2 ]' || fail "the Forex plan was not saved: $(entries) entries"
[ "$(newest market)" != "$(journal_sql "SELECT market FROM entries ORDER BY id LIMIT 1")" ] ||
  fail "the second plan is not on another market"
[ -z "$(newest targets)" ] || fail "the Forex plan carries the stock plan's targets: «$(newest targets)»"
[ -z "$(newest tags)" ] || fail "the Forex plan carries the stock plan's tags: «$(newest tags)»"
[ -z "$(newest broken_limits)" ] || fail "the Forex plan keeps a breach: «$(newest broken_limits)»"
