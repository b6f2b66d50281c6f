#!/usr/bin/env bash
# The runner's `candles`, `atr` and the ticket's «Стоп по ATR» against a server on 127.0.0.1
# that answers candles as the exchange's does (tests/tools/local_iss.py: paged by `start`, here
# ten rows an answer, an answer with no rows at the end, today's candle still trading): the
# pages are asked in turn and stored, today's candle is left out, a second ask the same day and
# a start with the server gone need no network, and the ATR key types the stop the runner's
# `atr` names, the size following it (the analysis telling the distances in ATR), and moves it to
# the other side for a short.
# usage: scenario_candles.sh RUNNER PROGRAM_FOLDER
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
echo "pagesize 10" >"$work/mode"
today="$(date +%Y-%m-%d)"
export PELORIX_EXCHANGE_URL="http://127.0.0.1:$(cat "$work/port")"
folder="$work/program"
cp -r "$2" "$folder"
out="$(printf '%s\n' start 'exchange share SBER 0.01 10' 'instrument SBER' \
  'paste Form1.Edit1 100000' 'paste Form1.Edit2 2' 'paste Form1.Edit3 200' 'paste Form1.Edit5 230' \
  'candles SBER' 'candles SBER' 'atr SBER' 'atr NONE' 'click Form1.atrStopButton' \
  'dump Form1.Edit4' 'dump Form1.Label42' 'dump Form1.statusLine' 'dump TradeAnalysis.stateLabel' \
  'select Form1.ComboBox1 Шорт' 'dump Form1.Edit4' 'paste Form1.Edit5 170' 'atr SBER' \
  'click Form1.Button1' \
  'dump Form1.Edit4' 'dump Form1.Label42' |
  "$runner" --folder "$folder" -)"
fail() { printf '%s\n--- output:\n%s\n--- asked:\n%s\n' "$1" "$out" "$(cat "$work/requests.log")"; exit 1; }
expect() { grep -qF -- "$1" <<<"$out" || fail "missing: $1"; }

# Paged by ten from 0 until an answer with no rows; once for the day, whatever is asked after.
starts="$(grep -o 'SBER/candles.json.*' "$work/requests.log" | grep -o 'start=[0-9]*' | tr '\n' ' ')"
rows="$(python3 -c "
import datetime; t = datetime.date.fromisoformat('$today')
print(sum(1 for n in range(41) if (t - datetime.timedelta(days=n)).weekday() < 5))")"
want="$(python3 -c "print(' '.join('start=%d' % s for s in list(range(0, $rows, 10)) + [$rows]) + ' ')")"
[ "$starts" = "$want" ] || fail "pages asked: $starts, not $want"
grep -q "interval=24" "$work/requests.log" || fail "no daily interval asked"
candles="$(grep -c '^candle ' <<<"$out")"
[ "$candles" = "$(((rows - $(date +%u | awk '{print ($1 < 6)}')) * 2))" ] ||
  fail "printed $candles candles for $rows days, twice"
! grep -q "^candle $today" <<<"$out" || fail "today's unfinished candle was used"
expect 'atr "ATR 14 (Уайлдер): '
expect 'atr "Для ATR 14 нужно свечей: 15, есть: 0"'

# The key types the stop the runner's `atr` names for the same ticket; the size follows.
long_stop="$(grep -m1 '^stop Лонг entry=200 k=2 step=0,01: ' <<<"$out" | sed 's/.*: //')"
[ -n "$long_stop" ] || fail "no long stop printed"
expect "Form1.Edit4 text=\"$long_stop\""
shares="$(python3 -c "
from decimal import Decimal as D; print(int(D(2000) / (D(200) - D('${long_stop/,/.}')) // 10 * 10))")"
expect "Form1.Label42 text=\"или $shares акций ("
expect "Стоп $long_stop — 2 ATR от входа."
# The analysis of that plan says how far the stop and the target are in ATR.
expect "цель 230. Стоп в 2,00 ATR от входа, цель в "
# Short: the same distance above the entry, the same size.
short_stop="$(python3 -c "
from decimal import Decimal as D; print(str(D(400) - D('${long_stop/,/.}')).replace('.', ','))")"
expect "stop Шорт entry=200 k=2 step=0,01: $short_stop"
[ "$(grep -c "Form1.Edit4 text=\"$short_stop\"" <<<"$out")" = 2 ] || fail "short stop not typed"
[ "$(grep -c "Form1.Label42 text=\"или $shares акций" <<<"$out")" = 2 ] || fail "size changed"

# The server gone, a new start the same day answers from the stored candles.
kill "$server"
server=""
asked="$(wc -l <"$work/requests.log")"
again="$(printf '%s\n' start 'atr SBER' | "$runner" --folder "$folder" -)"
grep -qF 'atr "ATR 14 (Уайлдер): ' <<<"$again" || fail "offline: $again"
! grep -q '^note' <<<"$again" || fail "offline start asked the exchange: $again"
[ "$(wc -l <"$work/requests.log")" = "$asked" ] || fail "asked the exchange again"
