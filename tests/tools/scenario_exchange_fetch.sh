#!/usr/bin/env bash
# The scenario runner's `exchange fetch` and `instrument` against a server on 127.0.0.1 in the
# exchange's shape: the fetch stores both lists and a chosen contract fills the futures ticket.
# usage: scenario_exchange_fetch.sh RUNNER
set -euo pipefail
runner="$1"
command -v python3 >/dev/null || { echo "SKIP: python3 is missing"; exit 77; }
work="$(mktemp -d)"
server=""
trap '[ -z "$server" ] || kill "$server"; rm -rf "$work"' EXIT
futures="$work/iss/engines/futures/markets/forts/securities.json"
shares="$work/iss/engines/stock/markets/shares/boards/TQBR/securities.json"
mkdir -p "$(dirname "$futures")" "$(dirname "$shares")"
printf '%s' '{"securities": {"columns": ["LASTTRADEDATE","SECID","SHORTNAME","DECIMALS","MINSTEP","STEPPRICE","INITIALMARGIN","LOTVOLUME"],
"data": [["2099-03-18","RIH7","RTS-3.27",0,10,18.47002,31345.81,1]]}}' >"$futures"
printf '%s' '{"securities": {"columns": ["SECID","SHORTNAME","DECIMALS","LOTSIZE","MINSTEP","PREVPRICE"],
"data": [["SBER","Sber",2,10,0.01,301.5]]}}' >"$shares"
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$work" >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 100); do grep -q port "$work/server.log" && break; sleep 0.1; done
port="$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$work/server.log" | head -1)"
[ -n "$port" ] || { echo "the local server did not start"; exit 1; }
out="$(printf '%s\n' start 'tab 1' 'exchange fetch' 'dump Form1.statusLine' 'instrument RIH7' \
  'dump Form1.Edit9' 'dump Form1.Edit10' 'dump Form1.priceStepEdit' |
  PELORIX_EXCHANGE_URL="http://127.0.0.1:$port" "$runner" -)"
expect() {
  grep -qF "$1" <<<"$out" || { printf 'missing: %s\n--- output:\n%s\n' "$1" "$out"; exit 1; }
}
expect 'Form1.statusLine text="Инструменты биржи обновлены: фьючерсов — 1, акций — 1."'
expect 'Form1.Edit9 text="31345,81"'
expect 'Form1.Edit10 text="1,847002"'
expect 'Form1.priceStepEdit text="10"'
