#!/usr/bin/env bash
# The scenario runner's `journal excursions` against a server on 127.0.0.1 that answers as the
# exchange's does (tests/tools/local_iss.py: intraday candles paged by `start`, each session from
# 100 down to 92 and up to 120): a long of two days measured on ten-minute candles, a short of
# one day on minutes (two pages and an empty one), a Forex trade left empty and said so once.
# usage: scenario_journal_excursions.sh RUNNER
set -euo pipefail
runner="$1"
command -v python3 >/dev/null || { echo "SKIP: python3 is missing"; exit 77; }
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
server=""
trap '[ -z "$server" ] || kill "$server"; rm -rf "$work"' EXIT
python3 -u "$here/local_iss.py" "$work" &
server=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
[ -s "$work/port" ] || { echo "the local server did not start"; exit 1; }
header='Дата;Рынок;Инструмент;Позиция;Вход;Стоп;Цель;Цели;Объём;Оптимальный объём;"Риск, %";Риск;"Доходность, %";Доходность;Валюта;Вывод;Стоимость единицы цены;Издержки входа;Издержки выхода;Издержки выхода на единицу цены;Цена выхода;Дата выхода;Заметка;Результат;"Результат, R";Состояние;ГО;Нарушенные лимиты'
rows='2026-03-02 10:00:00;Акции;SBER;Лонг;100;90;120;;10;;1;100;2;200;руб.;;10;0;0;0;110;2026-03-03;;;;Закрыта;0;\r\n2026-03-02 11:00:00;Фьючерсы;RIH7;Шорт;110;115;100;;1;;0,5;5;1;10;руб.;;1;0;0;0;100;2026-03-02;;;;Закрыта;0;\r\n2026-03-02 12:00:00;Forex;EUR/USD;Лонг;1,1;1,09;1,12;;1000;;1;10;2;20;usd;;1000;0;0;0;1,11;2026-03-03;;;;Закрыта;0;\r\n'
out="$(printf '%s\n' start 'journal clock 2026-03-10 10:00:00' "write trades.csv $header\\r\\n$rows" \
  'journal import trades.csv' 'click ImportPreview.writeButton' 'journal excursions' |
  PELORIX_EXCHANGE_URL="http://127.0.0.1:$(cat "$work/port")" "$runner" -)"
expect() {
  grep -qF -- "$1" <<<"$out" || { printf 'missing: %s\n--- output:\n%s\n' "$1" "$out"; exit 1; }
}
expect 'imported "Добавлено записей в журнал: 3, дополнено итогом: 0."'
expect 'ask SBER interval=10 2026-03-02..2026-03-03'
expect 'ask RIH7 interval=1 2026-03-02..2026-03-02'
expect 'excursions "Худший и лучший ход измерены у сделок: 2 из 3. У Forex нет свечей биржи: ячейки его сделок (1) пусты."'
expect 'excursion 0 "EUR/USD" mae=- mfe=-'
expect 'excursion 1 "RIH7" mae=-2,00 R mfe=+3,60 R'
expect 'excursion 2 "SBER" mae=-0,80 R mfe=+2,00 R'
expect 'statistics "Худший ход прибыльных: -1,40 R, лучший ход убыточных: —; прибыльных, уходивших ниже -0,5 R: 2 из 2 (измерено сделок: 2)"'
# The minutes of one futures session come in two pages and an empty third.
grep -q "RIH7/candles.json?from=2026-03-02&till=2026-03-02&interval=1&start=500$" "$work/requests.log" ||
  { echo "asked: $(cat "$work/requests.log")"; exit 1; }
grep -q "RIH7/candles.json?.*&start=880$" "$work/requests.log" || { echo "no last page"; exit 1; }

# A trade the broker's fills made (QUIK: bought 10:30:00 at 3512, sold 16:45:09 at 3540,2 against
# a plan at 3510 with the stop at 3490) is measured between its fills on one day's minutes: down
# to the session's low of 92 (the server's prices are its own, far from the fills'), up to no
# more than the exit it was filled at: +1,51 R, where the whole day would give +0,00 R.
out="$(printf '%s\n' 'exchange share YNDX 0.1 1' 'statement fixture quik_three_fees.html' start \
  'instrument YNDX' 'paste Form1.Edit3 3510' 'paste Form1.Edit4 3490' 'paste Form1.Edit5 3560' \
  'click Form1.Button1' 'journal save 2024-03-12 10:00:00' 'statement import quik_three_fees.html' \
  'statement write' 'journal excursions' |
  PELORIX_EXCHANGE_URL="http://127.0.0.1:$(cat "$work/port")" "$runner" -)"
expect 'ask YNDX interval=1 2024-03-12..2024-03-12'
expect 'excursion 0 "YNDX" mae=-170,90 R mfe=+1,51 R'
