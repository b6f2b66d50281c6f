#!/usr/bin/env bash
# The scenario runner's `exchange fetch` and `instrument` against a server on 127.0.0.1 that
# answers as the exchange's does (tests/tools/local_iss.py: each board list whole in one answer,
# whatever `start` says): the fetch asks once for each list, stores both, and a chosen contract
# fills the futures ticket.
# usage: scenario_exchange_fetch.sh RUNNER
set -euo pipefail
runner="$1"
command -v python3 >/dev/null || { echo "SKIP: python3 is missing"; exit 77; }
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
server=""
trap '[ -z "$server" ] || kill "$server"; rm -rf "$work"' EXIT
python3 "$here/local_iss.py" --write "$work"
count() { python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["securities"]["data"]))' "$1"; }
futures="$(count "$work/futures.json")"
shares="$(count "$work/shares.json")"
python3 -u "$here/local_iss.py" "$work" &
server=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
[ -s "$work/port" ] || { echo "the local server did not start"; exit 1; }
out="$(printf '%s\n' start 'tab 1' 'exchange fetch' 'dump Form1.statusLine' 'instrument RIH7' \
  'dump Form1.Edit9' 'dump Form1.Edit10' 'dump Form1.priceStepEdit' |
  PELORIX_EXCHANGE_URL="http://127.0.0.1:$(cat "$work/port")" "$runner" -)"
expect() {
  grep -qF "$1" <<<"$out" || { printf 'missing: %s\n--- output:\n%s\n' "$1" "$out"; exit 1; }
}
expect "Form1.statusLine text=\"Инструменты биржи обновлены: фьючерсов — $futures, акций — $shares.\""
expect 'Form1.Edit9 text="31345,81"'
expect 'Form1.Edit10 text="1,847002"'
expect 'Form1.priceStepEdit text="10"'
# One request for each list, never a second page.
[ "$(wc -l <"$work/requests.log")" = 2 ] || { echo "asked: $(cat "$work/requests.log")"; exit 1; }
! grep -q "start=" "$work/requests.log" || { echo "a list was paged"; exit 1; }
