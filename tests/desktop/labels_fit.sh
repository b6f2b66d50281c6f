#!/usr/bin/env bash
# At 1024×768 no caption or figure is cut and no menu title hides: every label and button of the
# main window, the trade analysis (with a plan's figures in it), the account's risk, the journal,
# the presets and the general settings has room for its text, and the main window's menu bar for
# all its titles, as the program itself measures them with the desktop's fonts
# (PELORIX_WIDGET_PROBE's "cut" lines). The risk asked for from the journal opens beside the
# journal, not over it.
source "$(dirname "$0")/lib.sh"
desktop_start
printf 1 >"$program/type.txt" # stocks
export PELORIX_WIDGET_PROBE="$desktop_work/widgets.txt"
pelorix_start
wait_for '[ -s "$PELORIX_WIDGET_PROBE" ]' || fail "the program reports no widgets"
[ "$(screen_size)" = "1024 768" ] || fail "the screen is $(screen_size)"

press Return Return
type_text 305
press Return
type_text 302
press Return
type_text 316
press Return # calculates
press F9
wait_active '^Анализ сделки$' >/dev/null || fail "F9 did not bring the analysis up"
press ctrl+j
journal="$(wait_active '^Журнал сделок$')" || fail "Ctrl+J did not bring the journal up"
press ctrl+r
risk="$(wait_active '^Риск счёта$')" || fail "Ctrl+R did not bring the account's risk up"

# apart A B: the two windows' frames share no pixel.
apart() {
  local ax ay aw ah bx by bw bh
  read -r ax ay aw ah <<<"$(frame_geometry "$1")"
  read -r bx by bw bh <<<"$(frame_geometry "$2")"
  [ $((ax + aw)) -le "$bx" ] || [ $((bx + bw)) -le "$ax" ] ||
    [ $((ay + ah)) -le "$by" ] || [ $((by + bh)) -le "$ay" ]
}
wait_until apart "$risk" "$journal" ||
  fail "the risk asked for from the journal ($(frame_geometry "$risk")) covers it ($(frame_geometry "$journal"))"
# Within the screen, so nothing of it is out of reach.
read -r x y w h <<<"$(frame_geometry "$risk")"
[ "$x" -ge 0 ] && [ $((x + w)) -le 1024 ] || fail "the risk ($x $y ${w}x$h) leaves the screen"

menu_choose presets 1
wait_active '^Шаблоны$' >/dev/null || fail "the menu did not bring the presets up"
menu_choose 1 1 # «Настройка» → «Общие»
wait_active '^Вид программы$' >/dev/null || fail "the menu did not bring the settings up"

# The report covers the windows on screen once it was written after the last one came up.
windows=(Form1 TradeAnalysis Journal AccountRisk Presets Form4)
shown() {
  local name
  for name in "${windows[@]}"; do grep -q "^$name/" "$PELORIX_WIDGET_PROBE" || return 1; done
}
wait_until shown || fail "the report does not cover the windows ${windows[*]}"
cuts="$(grep '^cut ' "$PELORIX_WIDGET_PROBE" || true)"
[ -z "$cuts" ] || fail "texts wider than their room at 1024×768:
$cuts"
