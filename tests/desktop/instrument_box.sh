#!/usr/bin/env bash
# The instrument box as a trader uses it on the real window, over instruments fetched before:
# on Stocks he types part of a name in Russian, «Сбер», and the list under the box offers the
# share, its line whole; Escape takes the list away.
source "$(dirname "$0")/lib.sh"
desktop_start

sqlite3 "$program/instruments.db" <"$(dirname "$0")/exchange_instruments.sql"

pelorix_start
# The list under the box: the program's one window besides the main one.
list() { xdotool search --all --onlyvisible --pid "$pelorix_pid" --name '' | grep -vx "$main_window"; }

click "$main_window" 35 133  # the tab «Акции»
click "$main_window" 285 216 # the instrument box
# Letters of another layout are typed slowly: xdotool maps each to a spare key first.
xdotool type --delay 150 "Сбер"
wait_until list || fail "no list came up under the box for «Сбер»"
# «SBER — Сбербанк» whole, wider than the 110-pixel box.
width="$(xwininfo -id "$(list | head -1)" | sed -n 's/.*Width: *//p')"
[ "$width" -gt 120 ] || fail "the list is $width pixels wide: its lines are cut"
press Escape
wait_for '! list' || fail "Escape left the list"
