#!/usr/bin/env bash
# The instrument box as a trader uses it on the real window, over instruments fetched before:
# on Stocks he types part of a name in Russian, «Сбер», and the list under the box offers the
# share, its line whole; on Futures he types SiH7 and one letter too many. The unknown code takes
# SiH7's margin out of the ticket: its calculation is refused and nothing is saved.
source "$(dirname "$0")/lib.sh"
desktop_start

sqlite3 "$program/instruments.db" <<'SQL'
CREATE TABLE instruments (ticker TEXT PRIMARY KEY COLLATE NOCASE, market INTEGER NOT NULL,
  name TEXT NOT NULL, decimals INTEGER NOT NULL, price_step TEXT NOT NULL,
  step_price TEXT NOT NULL, point_value TEXT NOT NULL, margin TEXT NOT NULL,
  lot_volume TEXT NOT NULL, last_trade_date TEXT NOT NULL, lot_size TEXT NOT NULL,
  prev_price TEXT NOT NULL, fetched_at TEXT NOT NULL, long_name TEXT NOT NULL DEFAULT '',
  margin_set_at TEXT NOT NULL DEFAULT '', prev_settle_price TEXT NOT NULL DEFAULT '',
  high_limit TEXT NOT NULL DEFAULT '', low_limit TEXT NOT NULL DEFAULT '',
  exchange_fee TEXT NOT NULL DEFAULT '') WITHOUT ROWID;
CREATE INDEX instruments_by_market ON instruments (market, ticker);
INSERT INTO instruments VALUES
  ('SBER', 0, 'Сбербанк', 2, '0.01', '', '', '', '', '', '10', '301.5', '2099-01-01 19:05:00',
   'Сбербанк России ПАО ао', '', '', '', '', ''),
  ('GAZP', 0, 'ГАЗПРОМ ао', 2, '0.01', '', '', '', '', '', '10', '120.1', '2099-01-01 19:05:00',
   '"Газпром" (ПАО) ао', '', '', '', '', ''),
  ('SiH7', 1, 'Si-3.27', 0, '1', '1', '1', '18210.5', '1000', '2099-03-18', '', '',
   '2099-01-01 19:05:00', 'Фьючерсный контракт Si-3.27', '', '', '', '', '');
PRAGMA user_version = 2;
SQL

pelorix_start
entries() { journal_sql "SELECT instrument FROM entries ORDER BY rowid" 2>/dev/null | tr '\n' ' '; }
# The list under the box: the program's one window besides the main one.
list() { xdotool search --all --onlyvisible --pid "$pelorix_pid" --name '' | grep -vx "$main_window"; }

click "$main_window" 35 133  # the tab «Акции»
click "$main_window" 285 216 # the instrument box
# Letters of another layout are typed slowly: xdotool maps each to a spare key first.
xdotool type --delay 150 "Сбер"
wait_until list || fail "no list came up under the box for «Сбер»"
# «SBER — Сбербанк» whole, wider than the 110-pixel box.
width="$(xwininfo -id "$(list | head -1)" | sed -n 's/.*Width: *//p')"
[ "$width" -gt 120 ] || fail "the list is $width pixels wide: its lines are cut"
press Escape
wait_for '! list' || fail "Escape left the list"

# The list lets go of the mouse as it closes; on a busy machine a click sent at once may still
# reach it and end there. The tab is clicked again, which changes nothing once it is chosen.
click "$main_window" 97 133  # the tab «Фьючерсы»
sleep 0.1
click "$main_window" 97 133
click "$main_window" 285 216
type_text "SiH"
wait_until list || fail "no list came up for SiH"
type_text "7X" # SiH7 is chosen, and nothing fits SiH7X: the list goes
wait_for '! list' || fail "the list stayed for SiH7X"
sleep 0.2
enter_field 134 205 98500
enter_field 134 229 98100
enter_field 134 253 99500
enter_field 165 313 1
click "$main_window" 300 346 # «Расcчитать»
box="$(wait_for_box)" || fail "SiH7X was sized with SiH7's margin"
press Return
wait_until window_gone_id "$box" || fail "the box did not close"
menu_choose last 1 # «Журнал» → «Записать в журнал»: nothing to save
wait_for_box >/dev/null || fail "saving after the refused calculation was not refused"
press Return
[ -z "$(entries)" ] || fail "the journal holds «$(entries)» after the unknown code"
