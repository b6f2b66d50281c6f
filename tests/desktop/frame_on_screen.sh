#!/usr/bin/env bash
# The main window opens at the top left corner of the screen with its whole frame visible: the
# title bar with its caption and close button, and the borders.
source "$(dirname "$0")/lib.sh"
desktop_start
pelorix_start

frame_at_top_left() {
  read -r x y w h <<<"$(frame_geometry "$main_window")"
  [ "$x" -eq 0 ] && [ "$y" -eq 0 ]
}
wait_until frame_at_top_left || fail "the frame is at ($x, $y), not at the top left (0, 0)"
read -r screen_w screen_h <<<"$(screen_size)"
[ $((x + w)) -le "$screen_w" ] && [ $((y + h)) -le "$screen_h" ] ||
  fail "the frame ($w x $h at $x, $y) runs off the $screen_w x $screen_h screen"
