#!/usr/bin/env bash
# The longest time the real window leaves the user waiting while the stop by ATR fetches the
# daily candles of one ticker from a local server: ROWS candles (far beyond the 40 days the
# program asks for; the server sends them whatever the dates say) in answers of 500, each read
# and checked, the whole stored. The program runs under Xvfb and openbox with
# PELORIX_LATENCY_LOG set: a timer on its windows' thread writes every tick that came late.
# Figures only, never a pass or a fail: the goal is no more than 50 ms of the windows' own work
# in one gap.
#
# usage: tools/candles_latency_bench.sh [ROWS] [PROGRAM_FOLDER]   (default 20000, build/program)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
rows="${1:-20000}"
export PELORIX_PROGRAM_DIR="${2:-$root/build/program}"
export DESKTOP_TIMEOUT=180
source "$root/tests/desktop/lib.sh"
desktop_start
site="$desktop_work/iss"
mkdir -p "$site"
python3 -u "$root/tests/tools/local_iss.py" "$site" &
desktop_pids+=($!)
wait_until test -s "$site/port" || fail "the local exchange server did not start"
export PELORIX_EXCHANGE_URL="http://127.0.0.1:$(cat "$site/port")"
export PELORIX_LATENCY_LOG="$desktop_work/latency.log"
pelorix_start

click "$main_window" 297 236 # «Обновить с биржи»: SBER and its step
sber() { [ "$(sqlite3 "$program/instruments.db" "SELECT count(*) FROM instruments WHERE ticker = 'SBER'" 2>/dev/null)" = 1 ]; }
wait_until sber || fail "the instruments were not fetched"
click "$main_window" 285 216
type_text "SBER"
press Return
enter_field 134 205 200
echo "candles $rows" >"$site/mode"
sleep 1
now_ms() { echo $(($(date +%s%N) / 1000000)); }
start="$(now_ms)"
press F6
stored() { python3 "$root/tests/tools/stored_candles.py" "$program/instruments.db" count; }
all_stored() { [ "$(stored)" -ge "$((rows - 1))" ]; }
wait_until all_stored || fail "the fetch stored $(stored) candles, not $rows"
sleep 1
end="$(now_ms)"
awk -v from="$start" -v to="$end" '
  $1 >= from && $1 <= to { if ($2 > gap) { gap = $2; busyOfGap = $3 } if ($3 > busy) busy = $3 }
  END { printf "fetch of '"$rows"' daily candles: longest gap %d ms (%d ms of it working), most work in one gap %d ms\n", gap, busyOfGap, busy }
' "$PELORIX_LATENCY_LOG"
echo "whole fetch, read and store: $((end - start - 1000)) ms or less ($(grep -c candles.json "$site/requests.log") answers)"
echo "load average during the run: $(cut -d' ' -f1-3 /proc/loadavg)"
