#!/usr/bin/env bash
# A MetaTrader report imported twice from the journal window: the first time a box asks how far
# the account's server clock is from UTC (the trader types +2 over the +3 offered), the answer is
# kept for the account and the fills written on the program's clock by it; the second time no
# box comes, the preview straight away.
# A screen with room for the whole journal beside the main window, so the clicks below find the
# buttons at their places in the design.
DESKTOP_SCREEN="${DESKTOP_SCREEN:-1600x1200}"
source "$(dirname "$0")/lib.sh"
# The program's clock is UTC, so the fills' times below are the server's less its offset.
export TZ=UTC
desktop_start
pelorix_start

cp "$(dirname "$0")/../statements/fixtures/mt5_report_ru.html" "$program/report.html"

press ctrl+j
journal="$(wait_active '^Журнал сделок$')" || fail "Ctrl+J did not bring up the journal"

# «Отчёт брокера…» at 248,38 in the design; the chooser takes the file's path.
choose_report() {
  click "$journal" 307 51
  local chooser
  chooser="$(wait_for_box)" || fail "no file chooser for the statement"
  type_text "$program/report.html"
  press Return
  wait_until window_gone_id "$chooser" || fail "the chooser stayed open"
}

choose_report
box="$(wait_for_box)" || fail "no question of the server's clock"
[ "$(journal_sql 'SELECT count(*) FROM accounts')" = 0 ] || fail "kept before the trader answered"
press ctrl+a
type_text "+2"
press Return
wait_until window_gone_id "$box" || fail "the question stayed open"
preview="$(wait_active '^Импорт из CSV$')" || fail "no preview after the answer"
[ "$(journal_sql 'SELECT account, server_offset_minutes FROM accounts')" = "888777666|120" ] ||
  fail "the answer is not kept: $(journal_sql 'SELECT * FROM accounts')"

# «Записать» at 380,472 in the design; clicked again until the check has ended.
written() { [ "$(journal_sql 'SELECT count(*) FROM fills')" = 2 ]; }
for ((try = 0; try < DESKTOP_TIMEOUT; try++)); do
  written && break
  click "$preview" 435 487
  sleep 1
done
written || fail "the fills are not written: $(journal_sql 'SELECT * FROM fills')"
# The server's 10:20 at UTC+2 is 08:20 on the program's clock.
fills() { journal_sql "SELECT statement_time || ' ' || time FROM fills ORDER BY trade_number"; }
[ "$(fills | head -1)" = "2024-03-11 10:20:00 2024-03-11 08:20:00" ] ||
  fail "the fill's time does not follow the answer: $(fills)"

wait_active '^Журнал сделок$' >/dev/null || fail "the journal did not get the focus back"
choose_report
# No box this time: the preview comes up and takes the keyboard.
wait_active '^Импорт из CSV$' >/dev/null || fail "the second import asked again"
[ "$(journal_sql 'SELECT count(*) FROM accounts')" = 1 ] || fail "the account's clock was kept twice"
