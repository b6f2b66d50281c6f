#!/usr/bin/env bash
# The trader fetches the instruments from the exchange through the real window (here a server on
# 127.0.0.1 that answers as the exchange's does, tests/tools/local_iss.py, named by
# PELORIX_EXCHANGE_URL), types a futures ticker, and the ticket is sized from the figures it
# filled: the margin, and 18,47002 rubles a step of 10 points as 1,847002 rubles a point. The
# plan saved to the journal names the contract. Then he types his broker's margin over the
# exchange's, fetches again while the exchange changed its own, and his margin stays.
source "$(dirname "$0")/lib.sh"
command -v python3 >/dev/null || { echo "SKIP: python3 is missing"; exit $SKIPPED; }
desktop_start

site="$desktop_work/iss"
mkdir -p "$site"
python3 "$(dirname "$0")/../tools/local_iss.py" --write "$site"
count() { python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["securities"]["data"]))' "$1"; }
listed=$(($(count "$site/futures.json") + $(count "$site/shares.json")))
python3 -u "$(dirname "$0")/../tools/local_iss.py" "$site" &
desktop_pids+=($!)
wait_until test -s "$site/port" || fail "the local exchange server did not start"
export PELORIX_EXCHANGE_URL="http://127.0.0.1:$(cat "$site/port")"

pelorix_start
[ ! -e "$program/instruments.db" ] || fail "the start made the instrument file"

click "$main_window" 97 133 # the tab «Фьючерсы»
click "$main_window" 297 236 # «Обновить с биржи»
stored() { sqlite3 "$program/instruments.db" "SELECT count(*) FROM instruments" 2>/dev/null; }
# Asked again at each try: an argument "$(stored)" would be read once, before the fetch ends.
all_stored() { [ "$(stored)" = "$listed" ]; }
wait_until all_stored || fail "the fetch stored $(stored) instruments, not $listed"
grep -q "^/iss/engines/futures/markets/forts/securities.json?iss.meta=off" "$site/requests.log" ||
  fail "the futures list was not asked for as documented"
[ "$(wc -l <"$site/requests.log")" = 2 ] || fail "asked more than once a list: $(cat "$site/requests.log")"

click "$main_window" 285 216 # the instrument box
type_text "RIH7"
enter_field 134 205 100000
enter_field 134 229 99000
enter_field 134 253 103000
enter_field 165 313 1 # one contract
click "$main_window" 300 346
menu_choose last 1 # «Журнал» → «Записать в журнал»
saved() { journal_sql "SELECT instrument || ' ' || value_per_price || ' ' || margin FROM entries ORDER BY id DESC LIMIT 1"; }
any_saved() { [ -n "$(saved)" ]; }
wait_until any_saved || fail "the plan was not saved"
[ "$(saved)" = "RIH7 1.847002 31345.81" ] ||
  fail "the plan saved «$(saved)», not RIH7 at 1,847002 a point and a margin of 31 345,81"

# His broker's margin over the exchange's, kept for the contract.
enter_field "${MARGIN_X:-300}" "${MARGIN_Y:-275}" 40000
own() { sqlite3 "$program/instruments.db" "SELECT margin FROM own_figures WHERE ticker = 'RIH7'" 2>/dev/null; }
own_kept() { [ "$(own)" = 40000 ]; }
wait_until own_kept || fail "his margin was not kept: «$(own)»"
# The exchange sets a new margin; he fetches again: the stored figure follows the exchange, the
# ticket keeps his.
echo "margin RIH7 27638.82" >"$site/mode"
click "$main_window" 297 236
new_margin() { [ "$(sqlite3 "$program/instruments.db" "SELECT margin FROM instruments WHERE ticker = 'RIH7'" 2>/dev/null)" = 27638.82 ]; }
wait_until new_margin || fail "the second fetch did not store the exchange's new margin"
click "$main_window" 300 346
menu_choose last 1
second() { [ "$(journal_sql "SELECT count(*) FROM entries")" = 2 ]; }
wait_until second || fail "the second plan was not saved"
[ "$(saved)" = "RIH7 1.847002 40000.0" ] || fail "after the fetch the plan saved «$(saved)», not his margin"
[ "$(own)" = 40000 ] || fail "the fetch lost his margin"
[ -z "${DESKTOP_SHOT:-}" ] || import -window "$main_window" "$DESKTOP_SHOT"
