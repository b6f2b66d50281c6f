#!/usr/bin/env bash
# The instrument box as a trader uses it on the real window, over instruments fetched before:
# on Stocks he types part of a name in Russian, «Сбер», takes the share from the list under the
# box and saves the sized plan; on Futures he types SiH7 and one letter too many. The unknown
# code takes SiH7's margin out of the ticket: its calculation is refused and nothing more is
# saved. The journal names only the share.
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

click "$main_window" 35 133  # the tab «Акции»
click "$main_window" 285 216 # the instrument box
popups="$(visible_window_count)"
type_text "Сбер"
wait_for '[ "$(visible_window_count)" -gt "$popups" ]' || fail "no list came up under the box"
press Down Return
enter_field 134 205 300
enter_field 134 229 295
enter_field 134 253 320
click "$main_window" 300 346 # «Расcчитать»
menu_choose last 1           # «Журнал» → «Записать в журнал»
sber_saved() { [ "$(entries)" = "SBER " ]; }
wait_until sber_saved || fail "the journal holds «$(entries)», not the share chosen by its name"

click "$main_window" 97 133  # the tab «Фьючерсы»
click "$main_window" 285 216
type_text "SiH7"
press Escape # the list under the box
type_text "X"
enter_field 134 205 98500
enter_field 134 229 98100
enter_field 134 253 99500
enter_field 165 313 1
click "$main_window" 300 346
box="$(wait_for_box)" || fail "SiH7X was sized with SiH7's margin"
press Return
wait_until window_gone_id "$box" || fail "the box did not close"
menu_choose last 1
wait_for_box >/dev/null || fail "saving after the refused calculation was not refused"
press Return
[ "$(entries)" = "SBER " ] || fail "the journal holds «$(entries)» after the unknown code"
