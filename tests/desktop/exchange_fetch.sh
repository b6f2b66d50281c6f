#!/usr/bin/env bash
# The trader fetches the instruments from the exchange through the real window (here a server on
# 127.0.0.1 in the exchange's shape, named by PELORIX_EXCHANGE_URL), types a futures ticker, and
# the ticket is sized from the figures it filled: the margin, and 18,47002 rubles a step of 10
# points as 1,847002 rubles a point. The plan saved to the journal names the contract.
source "$(dirname "$0")/lib.sh"
command -v python3 >/dev/null || { echo "SKIP: python3 is missing"; exit $SKIPPED; }
desktop_start

site="$desktop_work/iss"
futures="$site/iss/engines/futures/markets/forts/securities.json"
shares="$site/iss/engines/stock/markets/shares/boards/TQBR/securities.json"
mkdir -p "$(dirname "$futures")" "$(dirname "$shares")"
cat >"$futures" <<'JSON'
{"securities": {"columns": ["SECID","SHORTNAME","DECIMALS","MINSTEP","STEPPRICE","INITIALMARGIN","LOTVOLUME","LASTTRADEDATE"],
"data": [["RIH7","RTS-3.27",0,10,18.47002,31345.81,1,"2027-03-18"],
["SiH7","Si-3.27",0,1,1,18210.5,1000,"2027-03-18"]]}}
JSON
cat >"$shares" <<'JSON'
{"securities": {"columns": ["SECID","SHORTNAME","DECIMALS","LOTSIZE","MINSTEP","PREVPRICE"],
"data": [["SBER","Сбербанк",2,10,0.01,301.5]]}}
JSON
# The standard library's file server answers /…/securities.json?iss.meta=off… with the file.
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site" >"$desktop_work/iss.log" 2>&1 &
desktop_pids+=($!)
wait_until grep -q "port" "$desktop_work/iss.log" || fail "the local exchange server did not start"
port="$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$desktop_work/iss.log" | head -1)"
export PELORIX_EXCHANGE_URL="http://127.0.0.1:$port"

pelorix_start
[ ! -e "$program/instruments.db" ] || fail "the start made the instrument file"

click "$main_window" 97 133 # the tab «Фьючерсы»
click "$main_window" 297 236 # «Обновить с биржи»
stored() { sqlite3 "$program/instruments.db" "SELECT count(*) FROM instruments" 2>/dev/null; }
# Asked again at each try: an argument "$(stored)" would be read once, before the fetch ends.
all_stored() { [ "$(stored)" = 3 ]; }
wait_until all_stored || fail "the fetch stored $(stored) instruments, not 3"
grep -q "GET /iss/engines/futures/markets/forts/securities.json?iss.meta=off" \
  "$desktop_work/iss.log" || fail "the futures list was not asked for as documented"

click "$main_window" 285 216 # the instrument box
type_text "RIH7"
enter_field 134 205 100000
enter_field 134 229 99000
enter_field 134 253 103000
enter_field 165 313 1 # one contract
click "$main_window" 300 346
menu_choose last 1 # «Журнал» → «Записать в журнал»
saved() { journal_sql "SELECT instrument || ' ' || value_per_price FROM entries"; }
any_saved() { [ -n "$(saved)" ]; }
wait_until any_saved || fail "the plan was not saved"
[ "$(saved)" = "RIH7 1.847002" ] || fail "the plan saved «$(saved)», not RIH7 at 1,847002 a point"
[ -z "${DESKTOP_SHOT:-}" ] || import -window "$main_window" "$DESKTOP_SHOT"
