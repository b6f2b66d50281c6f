#!/usr/bin/env bash
# One running copy per program folder: a second start ends at once and brings the first copy's
# window back from the taskbar; a lock left by a killed copy is taken over; a copy in another
# folder runs beside it; a normal close leaves no lock behind.
source "$(dirname "$0")/lib.sh"
desktop_start
pelorix_start
first="$pelorix_pid"

xdotool windowminimize "$main_window"
wait_until window_gone_id "$main_window" || fail "the main window was not minimized"
(cd "$program" && exec timeout "$DESKTOP_TIMEOUT" ./Pelorix >/dev/null 2>&1) ||
  fail "the second start did not end by itself (status $?)"
wait_until is_active "$main_window" || fail "the first copy's window did not come to the front"
kill -0 "$first" || fail "the first copy ended"
[ "$(xdotool search --all --onlyvisible --name '^Pelorix$' | wc -l)" = 1 ] ||
  fail "more than one main window on screen"

# Killed, the copy leaves its lock; the next start takes it over.
kill -KILL "$first"
wait_exit || fail "the first copy did not die"
[ -e "$program/Pelorix.lock" ] || fail "a killed copy left no lock: the test proves nothing"
pelorix_start
[ "$(head -1 "$program/Pelorix.lock")" = "$pelorix_pid" ] || fail "the stale lock was not taken over"

# Another folder is another program: it starts beside this one.
other="$program-2"
cp -r "$PELORIX_PROGRAM_DIR" "$other"
(cd "$other" && exec ./Pelorix >/dev/null 2>&1) &
other_pid=$!
desktop_pids+=("$other_pid")
wait_until xdotool search --all --onlyvisible --pid "$other_pid" --name '^Pelorix$' ||
  fail "a copy over another folder did not start"
kill -0 "$pelorix_pid" || fail "the copy over another folder ended this one"

wm_close "$main_window"
wait_exit || fail "the program did not end on close"
[ ! -e "$program/Pelorix.lock" ] || fail "a normal close left the lock behind"
