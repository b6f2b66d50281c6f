#!/usr/bin/env bash
# The stop by ATR through the real window, against a server on 127.0.0.1 that answers as the
# exchange's does (tests/tools/local_iss.py): the trader fetches the instruments, types SBER, an
# entry, his own stop and a target and saves the plan; then F6 fetches the daily candles (off
# the window's thread), types the stop two ATRs under the entry on the price step, and the plan
# saved next holds that stop and the size calculated for it.
source "$(dirname "$0")/lib.sh"
command -v python3 >/dev/null || { echo "SKIP: python3 is missing"; exit $SKIPPED; }
desktop_start

site="$desktop_work/iss"
mkdir -p "$site"
python3 -u "$(dirname "$0")/../tools/local_iss.py" "$site" &
desktop_pids+=($!)
wait_until test -s "$site/port" || fail "the local exchange server did not start"
export PELORIX_EXCHANGE_URL="http://127.0.0.1:$(cat "$site/port")"

pelorix_start
click "$main_window" 297 236 # «Обновить с биржи»
stored() { sqlite3 "$program/instruments.db" "SELECT count(*) FROM instruments WHERE ticker = 'SBER'" 2>/dev/null; }
sber_stored() { [ "$(stored)" = 1 ]; }
wait_until sber_stored || fail "the fetch did not store SBER"

click "$main_window" 285 216 # the instrument box
type_text "SBER"
press Return # the list under the box closes, the entry is next
calculate_ticket 200 190 230
saved() { journal_sql "SELECT stop || ' ' || requested_size FROM entries ORDER BY id DESC LIMIT 1"; }
plans() { journal_sql "SELECT count(*) FROM entries"; }
menu_choose last 1 # «Журнал» → «Записать в журнал»
one() { [ "$(plans)" = 1 ]; }
wait_until one || fail "the plan with his own stop was not saved"
[ "$(saved)" = "190.0 200.0" ] || fail "his own stop saved «$(saved)», not 190 for 200 shares"

click "$main_window" 134 253 # the focus in the target, as the trader leaves it
press F6
candles() { python3 "$(dirname "$0")/../tools/stored_candles.py" "$program/instruments.db" count SBER; }
some_candles() { [ "$(candles)" -gt 15 ] 2>/dev/null; }
wait_until some_candles || fail "F6 stored $(candles) daily candles"
# The stop the stored candles give: ATR 14 by Wilder's smoothing, two of them under the entry,
# rounded down to the step of 0,01; the size is the risk (2 % of 100 000) over its distance, in
# whole lots of 10.
expected="$(python3 "$(dirname "$0")/../tools/stored_candles.py" "$program/instruments.db" rows SBER | python3 -c '
import sys
from decimal import Decimal as D, ROUND_FLOOR
rows = [tuple(map(float, line.split("|"))) for line in sys.stdin]
tr = [max(h - l, abs(h - rows[i][2]), abs(l - rows[i][2])) for i, (h, l, c) in enumerate(rows[1:])]
atr = sum(tr[:14]) / 14
for r in tr[14:]:
    atr = (atr * 13 + r) / 14
atr = max(atr, 200 * 0.005)
stop = (D(200 - 2 * atr) / D("0.01")).to_integral_value(ROUND_FLOOR) * D("0.01")
print(stop, int(D(2000) / (D(200) - stop) // 10 * 10))')"
sleep 1
menu_choose last 1
two() { [ "$(plans)" = 2 ]; }
wait_until two || fail "the plan with the ATR stop was not saved"
read -r stop size <<<"$expected"
got="$(saved)"
python3 -c "import sys; s, n = map(float, '$got'.split()); sys.exit(not (abs(s - $stop) < 1e-9 and n == $size))" ||
  fail "after F6 the plan saved «$got», not the stop $stop for $size shares"
grep -q "SBER/candles.json?iss.meta=off&iss.only=candles&from=.*&interval=24&start=0" "$site/requests.log" ||
  fail "the candles were not asked for as documented: $(cat "$site/requests.log")"
[ -z "${DESKTOP_SHOT:-}" ] || import -window "$main_window" "$DESKTOP_SHOT"
