#!/usr/bin/env bash
# How long closing the main window takes, against closing an empty Qt window, side by side in
# one run: the real programs on their own Xvfb display under openbox (the desktop tests'
# helpers), each closed with the title bar's close button, timed from the request to the end of
# the process. Before each close of Pelorix all five values it writes differ from the files
# (the close's heaviest case). Prints the median of each and their ratio; the goal is a ratio of
# at most 4, also while the disk is busy (--disk-load: a writer flushing 64 MB files meanwhile).
#
# usage: tools/close_bench.sh [--rounds N] [--disk-load]       (after a build; needs xvfb,
#        openbox, xdotool, wmctrl, x11-utils). The program's copy lives under build/, on the
#        disk the program runs from: a memory file system would hide the flushes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
rounds=15
load=no
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds="$2"; shift 2 ;;
    --disk-load) load=yes; shift ;;
    *) echo "usage: tools/close_bench.sh [--rounds N] [--disk-load]" >&2; exit 2 ;;
  esac
done
export PELORIX_PROGRAM_DIR="$root/build/program" TMPDIR="$root/build"
empty_program="$root/build/pelorix_empty_window"
[ -x "$empty_program" ] || { echo "build first: tools/build.sh" >&2; exit 2; }
source "$root/tests/desktop/lib.sh"
desktop_start

if [ $load = yes ]; then
  (while :; do dd if=/dev/zero of="$desktop_work/load.bin" bs=1M count=64 conv=fsync \
     status=none; done) &
  desktop_pids+=($!)
fi

now_us() { echo $(($(date +%s%N) / 1000)); }

# close_time PID WINDOW: closes the window as its close button does and appends the
# microseconds until the process ended to `times` (no subshell: only the shell that started the
# process can wait for it).
close_time() {
  local start
  start=$(now_us)
  wm_close "$2"
  wait "$1" || true
  times+=($(($(now_us) - start)))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

times=() empty_times=() pelorix_times=()
for ((round = 0; round < rounds; round++)); do
  "$empty_program" >/dev/null 2>&1 &
  pelorix_pid=$!
  desktop_pids+=($pelorix_pid)
  window="$(wait_for_window '^empty$')" || fail "the empty window did not appear"
  wait_until is_active "$window" || fail "the empty window is not active"
  close_time "$pelorix_pid" "$window"
  empty_times+=("${times[-1]}")

  # A byte-order mark in front of each value: the same value to the user, other bytes on disk,
  # so the close rewrites all five files.
  for f in capital go kolvo coefficient risk; do
    file="$(find "$program" -maxdepth 1 -iname "$f.txt" | head -1)"
    value="$(cat "$file")"
    printf '\xEF\xBB\xBF%s' "$value" >"$file"
  done
  pelorix_start
  close_time "$pelorix_pid" "$main_window"
  pelorix_times+=("${times[-1]}")
  [ "$(head -c 3 "$(find "$program" -maxdepth 1 -iname capital.txt)" | od -An -tx1 | tr -d ' ')" \
    != efbbbf ] || fail "the close did not rewrite capital.txt"
done

empty_ms="$(printf '%s\n' "${empty_times[@]}" | median)"
pelorix_ms="$(printf '%s\n' "${pelorix_times[@]}" | median)"
awk -v e="$empty_ms" -v p="$pelorix_ms" -v n="$rounds" -v l="$load" 'BEGIN {
  printf "close to end of process, median of %d rounds%s:\n", n, l == "yes" ? " under disk load" : ""
  printf "  empty Qt window  %8.1f ms\n", e / 1000
  printf "  Pelorix          %8.1f ms\n", p / 1000
  printf "  ratio            %8.2f (goal: at most 4)\n", p / e
}'
