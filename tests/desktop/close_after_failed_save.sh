#!/usr/bin/env bash
# A settings file that cannot be written never traps the user: the first close shows the box and
# keeps the window; the next shows the box again and asks whether to close without saving —
# Cancel keeps the window, OK ends the program.
source "$(dirname "$0")/lib.sh"
desktop_start
pelorix_start
rm "$program/capital.txt"
mkdir "$program/capital.txt" # a folder where the capital is written

# close_once ANSWER: closes the main window, confirms the error box, and answers the question
# with ANSWER when there is one ("none" when there must be none).
close_once() {
  wm_close "$main_window"
  local box question
  box="$(wait_for_box)" || fail "no box for the failed save"
  press Return
  wait_until window_gone_id "$box" || fail "the error box stayed open"
  if [ "$1" = none ]; then
    wait_until is_active "$main_window" || fail "the main window did not get the focus back"
    return
  fi
  question="$(wait_for_box)" || fail "no question whether to close without saving"
  press "$1"
  wait_until window_gone_id "$question" || fail "the question stayed open"
}

close_once none
kill -0 "$pelorix_pid" || fail "the first failed close ended the program"
close_once Escape
wait_until is_active "$main_window" || fail "Cancel did not keep the main window"
kill -0 "$pelorix_pid" || fail "Cancel ended the program"
close_once Return
wait_exit || fail "OK on the question did not end the program"
[ -d "$program/capital.txt" ] || fail "the folder in the capital file's place was touched"
