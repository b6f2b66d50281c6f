#!/usr/bin/env bash
# The ATR's settings through the real window: chosen from «Настройка», it opens active beside the
# main window; a period typed out of its range brings a box, after which the window has the
# focus back and nothing is written; a good one is saved to atr.txt, and the window, put away,
# keeps its place in windows.txt.
source "$(dirname "$0")/lib.sh"
desktop_start
pelorix_start
read -r mx my mw mh <<<"$(frame_geometry "$main_window")"

menu_choose 1 7 # «Настройка» → «Настройки ATR…»
settings="$(wait_active '^Настройки ATR$')" || fail "the ATR settings did not open active"
read -r x y w h <<<"$(frame_geometry "$settings")"
[ $((x + w)) -le "$mx" ] || [ "$x" -ge $((mx + mw)) ] || [ $((y + h)) -le "$my" ] ||
  [ "$y" -ge $((my + mh)) ] || fail "the ATR settings ($w x $h at $x, $y) cover the main window"

click "$settings" 272 23 # the period
press ctrl+a
type_text "0"
click "$settings" 68 207 # «Сохранить»
wait_for_box >/dev/null || fail "no box for a period of 0"
press Return
wait_active '^Настройки ATR$' >/dev/null || fail "the ATR settings did not get the focus back"
[ ! -e "$program/atr.txt" ] || fail "a refused period wrote atr.txt"

click "$settings" 272 23
press ctrl+a
type_text "10"
click "$settings" 68 207
written() { grep -qx 'period=10' "$program/atr.txt" 2>/dev/null; }
wait_until written || fail "the period was not saved: $(cat "$program/atr.txt" 2>&1)"
grep -qx 'k_futures=1.5' "$program/atr.txt" || fail "atr.txt holds $(cat "$program/atr.txt")"

wm_close "$settings"
wait_until window_gone '^Настройки ATR$' || fail "the ATR settings did not close"
kept() { grep -q '^AtrSettings ' "$program/windows.txt" 2>/dev/null; }
wait_until kept || fail "the window's place was not kept: $(cat "$program/windows.txt" 2>&1)"
