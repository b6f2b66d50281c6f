#!/usr/bin/env bash
# The small files a start reads (the exchange switch, the dollar's rate, the limits, the
# presets, the windows' places) as a named pipe, a link to /dev/zero, a folder and a file of
# 300 MB: each time the main window appears, answers a close, and the program never grows
# past a working size; nothing is written through to a pipe or a device, and what stood there
# is still there after the run.
source "$(dirname "$0")/lib.sh"
desktop_start

files=(exchange_at_start.txt usd_rate.txt account_risk.txt presets.csv windows.txt)

make_entries() {
  local kind="$1" name
  for name in "${files[@]}"; do
    rm -rf "${program:?}/$name"
    case "$kind" in
    pipe) mkfifo "$program/$name" ;;
    zero) ln -s /dev/zero "$program/$name" ;;
    folder) mkdir "$program/$name" ;;
    huge) truncate -s 300M "$program/$name" ;;
    esac
  done
}

still_there() {
  local kind="$1" name
  for name in "${files[@]}"; do
    case "$kind" in
    pipe) [ -p "$program/$name" ] ;;
    zero) [ "$(readlink "$program/$name")" = /dev/zero ] ;;
    folder) [ -d "$program/$name" ] ;;
    huge) [ "$(stat -c %s "$program/$name")" = $((300 * 1024 * 1024)) ] ;;
    esac || fail "$name ($kind) is not as it was after the run"
  done
}

resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pelorix_pid/status" 2>/dev/null || echo 0; }

for kind in pipe zero folder huge; do
  make_entries "$kind"
  pelorix_start # fails unless the main window appears and is active
  # The presets and the switch are read just after the window is shown: give them the moment.
  for _ in 1 2 3 4 5; do
    sleep 0.2
    [ "$(resident_kb)" -lt 400000 ] || fail "with a $kind the program holds $(resident_kb) kB"
  done
  wm_close "$main_window"
  wait_exit || fail "with a $kind in place of the small files the program did not end on a close"
  still_there "$kind"
  [ "$(setting Capital.txt)" = "$(setting capital.txt)" ] || fail "the capital was not kept"
done
echo "PASS"
