#!/usr/bin/env bash
# The trade analysis (F9) and the journal (Ctrl+J) are windows of their own beside the main
# window, on a 1024x768 and on a 1280x1024 screen: listed by the window manager, never kept
# above the main window (a click on it brings it to the front), their frames clear of the main
# window's and within the screen, narrowed to the room there when their design is wider.
if [ -z "${DESKTOP_SCREEN:-}" ]; then
  for size in 1024x768 1280x1024; do
    DESKTOP_SCREEN=$size bash "$0" || exit $?
  done
  exit 0
fi
source "$(dirname "$0")/lib.sh"
desktop_start
pelorix_start

read -r screen_w screen_h <<<"$(screen_size)"
read -r mx my mw mh <<<"$(frame_geometry "$main_window")"

# clear_of_main WINDOW: the window's frame lies on the screen and shares no pixel with the main
# window's frame.
clear_of_main() {
  read -r x y w h <<<"$(frame_geometry "$1")"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_w" ] &&
    [ $((y + h)) -le "$screen_h" ] &&
    { [ "$x" -ge $((mx + mw)) ] || [ $((x + w)) -le "$mx" ]; }
}

# on_top_of WINDOW OTHER: WINDOW is higher than OTHER in the window manager's stacking order.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g'; }
position() { stacking | grep -n -i "$(printf '0x%x' "$1")" | cut -d: -f1; }
on_top_of() { [ "$(position "$1")" -gt "$(position "$2")" ]; }

check_window() { # TITLE KEY-THAT-OPENS-IT
  local id
  xdotool windowactivate --sync "$main_window" 2>/dev/null || true
  press "$2"
  id="$(wait_active "^$1\$")" || fail "$2 did not bring «$1» up"
  wait_until clear_of_main "$id" ||
    fail "«$1» ($w x $h at $x, $y) covers the main window ($mw x $mh at $mx, $my) on $DESKTOP_SCREEN"
  ! xprop -id "$id" WM_TRANSIENT_FOR | grep -q 'window id' || fail "«$1» is kept above the main window"
  wmctrl -l | grep -q " $1\$" && ! xprop -id "$id" _NET_WM_STATE | grep -q SKIP_TASKBAR ||
    fail "the window manager does not list «$1»"
  wait_until on_top_of "$id" "$main_window" || fail "«$1» did not come to the front"
  click "$main_window" 200 5
  wait_until on_top_of "$main_window" "$id" || fail "a click on the main window left «$1» above it"
}
check_window 'Анализ сделки' F9
check_window 'Журнал сделок' ctrl+j

# Where the user puts the analysis it opens again: after Escape, and in the next run.
analysis="$(xdotool windowactivate --sync "$main_window" key F9 2>/dev/null; wait_active '^Анализ сделки$')" ||
  fail "F9 did not bring the analysis back"
wmctrl -i -r "$analysis" -e 0,500,120,520,420
moved() { [ "$(frame_geometry "$analysis")" = "$1" ]; }
moved_and_resized() {
  read -r x y w h <<<"$(frame_geometry "$analysis")"
  [ "$x" -gt 450 ] && [ "$y" -gt 80 ] && [ "$w" -lt 600 ] && [ "$h" -lt 500 ]
}
wait_until moved_and_resized || fail "the window manager did not move the analysis"
put="$(frame_geometry "$analysis")"
press Escape
wait_until window_gone_id "$analysis" || fail "Escape did not close the analysis"
xdotool windowactivate --sync "$main_window" 2>/dev/null || true
press F9
analysis="$(wait_active '^Анализ сделки$')" || fail "F9 did not bring the analysis back"
wait_until moved "$put" || fail "the analysis came back at $(frame_geometry "$analysis"), not at $put"
wm_close "$main_window"
wait_exit || fail "the program did not end"
pelorix_start
press F9
analysis="$(wait_active '^Анализ сделки$')" || fail "F9 did not bring the analysis up again"
wait_until moved "$put" || fail "the next run put the analysis at $(frame_geometry "$analysis"), not at $put"
