#!/usr/bin/env bash
# The longest time the real window leaves the user waiting while a list of 60 000 futures
# (15 MB, far beyond the exchange's real 400) is fetched from a local server, read, checked and
# stored. The program runs under Xvfb and openbox with PELORIX_LATENCY_LOG set: a timer on its
# windows' thread writes every tick that came late. Figures only, never a pass or a fail: the
# goal is no more than 50 ms of the windows' own work in one gap.
#
# usage: tools/exchange_latency_bench.sh [ROWS] [PROGRAM_FOLDER]   (default 60000, build/program)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
rows="${1:-60000}"
export PELORIX_PROGRAM_DIR="${2:-$root/build/program}"
export DESKTOP_TIMEOUT=180
source "$root/tests/desktop/lib.sh"
desktop_start
site="$desktop_work/iss"
mkdir -p "$site"
echo "many $rows" >"$site/mode"
python3 -u "$root/tests/tools/local_iss.py" "$site" &
desktop_pids+=($!)
wait_until test -s "$site/port" || fail "the local exchange server did not start"
export PELORIX_EXCHANGE_URL="http://127.0.0.1:$(cat "$site/port")"
export PELORIX_LATENCY_LOG="$desktop_work/latency.log"
pelorix_start

now_ms() { echo $(($(date +%s%N) / 1000000)); }
click "$main_window" 97 133 # the tab «Фьючерсы»
sleep 1
start="$(now_ms)"
click "$main_window" 297 236 # «Обновить с биржи»
stored() { sqlite3 "$program/instruments.db" "SELECT count(*) FROM instruments WHERE market = 1" 2>/dev/null; }
all_stored() { [ "$(stored)" = "$rows" ]; }
wait_until all_stored || fail "the fetch stored $(stored) futures, not $rows"
sleep 1
end="$(now_ms)"
awk -v from="$start" -v to="$end" '
  $1 >= from && $1 <= to { if ($2 > gap) { gap = $2; busyOfGap = $3 } if ($3 > busy) busy = $3 }
  END { printf "fetch of '"$rows"' futures: longest gap %d ms (%d ms of it working), most work in one gap %d ms\n", gap, busyOfGap, busy }
' "$PELORIX_LATENCY_LOG"
echo "whole fetch, read and store: $((end - start - 1000)) ms or less"
echo "load average during the run: $(cut -d' ' -f1-3 /proc/loadavg)"
