# Shared by the desktop tests: the real Pelorix on its own X server (Xvfb) under a real window
# manager (openbox), driven with xdotool and wmctrl. A test sources this file, calls
# `desktop_start`, then `pelorix_start`, drives the windows and checks what the program wrote.
# Every wait polls; nothing sleeps longer than a tick.
#
# After `desktop_start`:  DISPLAY        the test's own display
#                         program        a fresh copy of the program folder (files, database)
# After `pelorix_start`:  pelorix_pid    the running program
#                         main_window    the main window's X id
# Everything started here is ended, and the copy removed, when the test exits.
#
# Run one test alone:  ctest --test-dir build -R desktop_frame_on_screen --output-on-failure
# or directly:         PELORIX_PROGRAM_DIR=build/program tests/desktop/frame_on_screen.sh

set -euo pipefail

: "${PELORIX_PROGRAM_DIR:?the program folder to test (build/program)}"
# The test screen's size, WIDTHxHEIGHT.
DESKTOP_SCREEN="${DESKTOP_SCREEN:-1024x768}"
# Seconds any single wait may take before the test fails.
DESKTOP_TIMEOUT="${DESKTOP_TIMEOUT:-15}"
SKIPPED=77

for tool in Xvfb openbox xdotool wmctrl xwininfo xprop sqlite3; do
  command -v "$tool" >/dev/null || {
    echo "SKIP: $tool is missing (tools/install-deps.sh installs it)"
    exit $SKIPPED
  }
done

desktop_work="$(mktemp -d -t pelorix-desktop.XXXXXX)"
desktop_pids=()

desktop_cleanup() {
  local status=$?
  # Last started, first ended, each before the next is asked: the program ends while its X
  # server still runs (an X server gone first makes Qt abort), and whatever does not end
  # within its timeout is killed: a program stuck at its end must fail the test, not hang it
  # until CTest gives up on it without a word.
  local i pid deadline
  for ((i = ${#desktop_pids[@]} - 1; i >= 0; i--)); do
    pid="${desktop_pids[i]}"
    kill "$pid" 2>/dev/null || true
    deadline=$((SECONDS + DESKTOP_TIMEOUT))
    while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
      echo "FAIL: process $pid did not end on SIGTERM; killed" >&2
      kill -KILL "$pid" 2>/dev/null || true
      status=1
    fi
    wait "$pid" 2>/dev/null || true
  done
  # Under the sanitizers a fault the program hit fails the test, whatever it checked.
  if [ $status -eq 0 ] && grep -qE 'ERROR: AddressSanitizer|runtime error:' \
    "$desktop_work/pelorix.log" 2>/dev/null; then
    grep -E -A20 'ERROR: AddressSanitizer|runtime error:' "$desktop_work/pelorix.log" >&2
    status=1
  fi
  rm -rf "$desktop_work"
  exit $status
}
trap desktop_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$desktop_work/pelorix.log" ]; then
    echo "the program's output:" >&2
    tail -n 30 "$desktop_work/pelorix.log" >&2
  fi
  if [ -n "${DISPLAY:-}" ]; then
    echo "windows on screen:" >&2
    wmctrl -l >&2 2>/dev/null || true
    echo "active: $(active_window_name 2>/dev/null || echo none)" >&2
  fi
  exit 1
}

# wait_until COMMAND...: runs the command every tenth of a second until it succeeds.
wait_until() {
  local deadline=$((SECONDS + DESKTOP_TIMEOUT))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# wait_for CONDITION: waits until a shell condition, written as one string, holds. It is evaluated
# afresh at each try: a "$(...)" among wait_until's own arguments is expanded once, before the
# first try, and the wait would then compare that stale value until its deadline.
wait_for() { wait_until eval "$1"; }

# Starts the X server and the window manager; copies the program folder into the test's own.
desktop_start() {
  unset LC_ALL LC_NUMERIC LC_MESSAGES
  # Under the sanitizers (tools/sanitize.sh): xkbcommon, reading the X keymap, hands strndup a
  # buffer without a closing NUL, which the strict string checks take for an overflow.
  [ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
  export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 XDG_RUNTIME_DIR="$desktop_work"
  chmod 700 "$desktop_work"
  local displayfile="$desktop_work/display"
  : >"$displayfile"
  Xvfb -displayfd 3 -screen 0 ${DESKTOP_SCREEN}x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
  desktop_pids+=($!)
  wait_until grep -q . "$displayfile" || fail "Xvfb did not start"
  export DISPLAY=":$(head -1 "$displayfile")"
  window_manager_start || {
    tail -n 20 "$desktop_work/openbox.log" >&2 2>/dev/null || true
    fail "openbox did not start"
  }
  program="$desktop_work/program"
  cp -r "$PELORIX_PROGRAM_DIR" "$program"
}

# Starts openbox and waits until it manages the screen. Once in a long CI run openbox did not come
# up within the timeout; a start that dies or hangs is therefore retried twice, and what openbox
# printed is shown when it still fails.
window_manager_start() {
  local attempt deadline wm
  for attempt in 1 2 3; do
    openbox --sm-disable >>"$desktop_work/openbox.log" 2>&1 &
    wm=$!
    desktop_pids+=($wm)
    deadline=$((SECONDS + DESKTOP_TIMEOUT))
    while kill -0 "$wm" 2>/dev/null && [ $SECONDS -lt $deadline ]; do
      wmctrl -m >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    kill "$wm" 2>/dev/null || true
    echo "openbox start $attempt failed" >>"$desktop_work/openbox.log"
  done
  return 1
}

# Starts the program from the test's folder, as a Russian user runs it (decimal comma, Russian
# texts), or with the desktop's language that pelorix_lang names (LANG, LANGUAGE unset), and waits
# for its main window to be shown and active.
pelorix_start() {
  local language=(LANG=ru_RU.UTF-8 LANGUAGE=ru)
  [ -z "${pelorix_lang:-}" ] || language=(-u LANGUAGE LANG="$pelorix_lang")
  (cd "$program" && exec env "${language[@]}" ./Pelorix "$@" \
    >"$desktop_work/pelorix.log" 2>&1) &
  pelorix_pid=$!
  desktop_pids+=($pelorix_pid)
  main_window="$(wait_for_window '^Pelorix$')" || fail "the main window did not appear"
  wait_until is_active "$main_window" || fail "the main window is not active at start"
}

# wait_for_window TITLE-REGEX: prints the X id of the program's visible window with that title.
wait_for_window() {
  local deadline=$((SECONDS + DESKTOP_TIMEOUT)) id
  while :; do
    id="$(xdotool search --all --onlyvisible --pid "$pelorix_pid" --name "$1" 2>/dev/null | head -1)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$pelorix_pid" 2>/dev/null || return 1
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# window_gone TITLE-REGEX: succeeds when no visible window of the program has that title.
window_gone() {
  ! xdotool search --all --onlyvisible --pid "$pelorix_pid" --name "$1" >/dev/null 2>&1
}

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

active_window_name() { xdotool getactivewindow getwindowname; }

# wait_active TITLE-REGEX: waits until the active window has that title; prints its id.
wait_active() {
  local deadline=$((SECONDS + DESKTOP_TIMEOUT)) name
  while :; do
    name="$(active_window_name 2>/dev/null || true)"
    if [[ "$name" =~ $1 ]]; then xdotool getactivewindow; return 0; fi
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# Keys and text to the active window (the one with the keyboard focus).
press() { xdotool key --delay 40 "$@"; }
type_text() { xdotool type --delay 40 "$1"; }

# click WINDOW X Y: a left click at a point of the window's client area.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# enter_field X Y TEXT: clicks the main window's field at X,Y, erases what it holds and types TEXT.
enter_field() {
  click "$main_window" "$1" "$2"
  press End $(printf 'BackSpace %.0s' {1..10})
  type_text "$3"
}

# calculate_ticket ENTRY STOP TARGET: types the prices of the ticket on the tab shown and presses
# «Расcчитать» with the mouse.
calculate_ticket() {
  enter_field 134 205 "$1"
  enter_field 134 229 "$2"
  enter_field 134 253 "$3"
  click "$main_window" 300 346
}

# menu_choose TITLE ITEM: chooses an item of the main window's menu bar as the mouse and the
# keyboard do: TITLE counts the menu bar's titles from 0 ("Справка", "Настройка",
# "О программе"), or is "last" for «Журнал» and "presets" for «Шаблоны» just before it (the
# arrow keys stop at a title without a menu, so both are reached leftwards from the first), ITEM
# the items of its menu from 1 (0 for a title without a menu; separators are not counted).
menu_choose() {
  local popups
  popups="$(visible_window_count)"
  xdotool windowactivate --sync "$main_window" 2>/dev/null || true
  click "$main_window" 20 10
  wait_for '[ "$(visible_window_count)" -gt "$popups" ]' || fail "the menu did not open"
  # A menu reached with the arrow keys opens with its first item selected.
  if [ "$1" = last ]; then
    press Left
  elif [ "$1" = presets ]; then
    press Left Left
  elif [ "$1" -eq 0 ]; then
    press Right Left
  else
    press $(printf 'Right %.0s' $(seq "$1"))
  fi
  [ "$2" -le 1 ] || press $(printf 'Down %.0s' $(seq $(($2 - 1))))
  press Return
}

# How many windows of the program are on screen (menus and boxes included).
visible_window_count() { xdotool search --all --onlyvisible --pid "$pelorix_pid" --name '' 2>/dev/null | wc -l; }

# wait_for_box: prints the X id of the message box (a dialog window) once one is active.
wait_for_box() {
  local deadline=$((SECONDS + DESKTOP_TIMEOUT)) id
  while :; do
    id="$(xdotool getactivewindow 2>/dev/null || true)"
    if [ -n "$id" ] && xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_DIALOG'; then
      echo "$id"
      return 0
    fi
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# Closes a window as its title bar's close button does (the window manager's request).
wm_close() { wmctrl -i -c "$1"; }

# Frame of a window as the window manager drew it: prints "X Y WIDTH HEIGHT", title bar and
# borders included.
frame_geometry() {
  local info x y w h extents left right top bottom
  info="$(xwininfo -id "$1")"
  x="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")"
  y="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")"
  w="$(sed -n 's/.*Width: *//p' <<<"$info")"
  h="$(sed -n 's/.*Height: *//p' <<<"$info")"
  extents="$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)"
  read -r left right top bottom <<<"${extents:-0 0 0 0}"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# The screen's width and height: "WIDTH HEIGHT".
screen_size() { xwininfo -root | sed -n 's/.*-geometry \([0-9]*\)x\([0-9]*\).*/\1 \2/p'; }

# wait_exit: succeeds once the program has ended.
pelorix_ended() { ! kill -0 "$pelorix_pid" 2>/dev/null; }
wait_exit() { wait_until pelorix_ended; }

# setting FILE: the value of a settings file of the test's program folder (line break dropped).
setting() { tr -d "\r\n" <"$(find "$program" -maxdepth 1 -iname "$1" | head -1)"; }

# sql QUERY: runs a query on the test's copy of the reference database.
# The program may be writing at that moment: wait for its lock rather than read nothing.
sql() { sqlite3 -cmd ".timeout 3000" "$program/currency.mdb" "$1"; }

# journal_sql QUERY: the same on the test's trade journal.
journal_sql() { sqlite3 -cmd ".timeout 3000" "$program/journal.db" "$1"; }

# window_gone_id ID: succeeds when that window is no longer on screen.
window_gone_id() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }

# The instrument table as the tests compare it: name, price step and spread of every row.
instruments() { sql "SELECT currency, quote(Price_step), quote(spread) FROM \"Сurrency\""; }
# The pair both import tests bring in, as stored: its step, spread and type.
nok_sek() {
  sql "SELECT quote(Price_step), quote(spread), type FROM \"Сurrency\" WHERE currency = 'NOK/SEK'"
}

# Opens the Forex reference editor from the menu (it must come up active) and erases the price
# step of its current row; the editor's window id is left in $editor.
open_editor_and_erase_step() {
  menu_choose 1 2 # Настройка → Настройки Forex
  editor="$(wait_active '^Справочник валют$')" || fail "the reference editor is not active when shown"
  click "$editor" 200 119
  press End $(printf 'BackSpace %.0s' {1..10})
}
