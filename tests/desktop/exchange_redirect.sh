#!/usr/bin/env bash
# A server that sends the program elsewhere (a 302 to another host) is not the exchange: the
# fetch follows no redirect, says so in one Russian line, and stores nothing — not even the
# instrument file.
source "$(dirname "$0")/lib.sh"
command -v python3 >/dev/null || { echo "SKIP: python3 is missing"; exit $SKIPPED; }
desktop_start

site="$desktop_work/iss"
other="$desktop_work/other"
mkdir -p "$site" "$other"
python3 -u "$(dirname "$0")/../tools/local_iss.py" "$other" &
desktop_pids+=($!)
wait_until test -s "$other/port" || fail "the other server did not start"
echo "redirect http://localhost:$(cat "$other/port")" >"$site/mode"
python3 -u "$(dirname "$0")/../tools/local_iss.py" "$site" &
desktop_pids+=($!)
wait_until test -s "$site/port" || fail "the local exchange server did not start"
export PELORIX_EXCHANGE_URL="http://127.0.0.1:$(cat "$site/port")"

pelorix_start
click "$main_window" 97 133 # the tab «Фьючерсы»
click "$main_window" 297 236 # «Обновить с биржи»
box="$(wait_for_box)" || fail "no error box for the redirect"
sleep 0.5
[ ! -s "$other/requests.log" ] || fail "the redirect was followed: $(cat "$other/requests.log")"
[ ! -e "$program/instruments.db" ] || fail "the refused fetch made the instrument file"
press Return
wait_until window_gone_id "$box" || fail "the error box stayed open"
