#!/usr/bin/env bash
# The journal at 1024×768, where the main window and the journal fill the screen's width: the
# windows asked for from the journal (the account's risk, the help, the trade analysis, the
# import preview) open beside it, never over it — the journal moves aside and narrows to make
# room where there is none, and takes its place back when the window goes. A place a wider
# journal of an older design left in windows.txt opens fitted to the screen. A tag typed over
# the selected tags in the analysis is completed from the journal's tags, as it is typed at the
# end of the field.
source "$(dirname "$0")/lib.sh"
desktop_start
export PELORIX_WIDGET_PROBE="$desktop_work/widgets.txt"
setxkbmap -layout us,ru
# An older, wider journal was put away far right on a larger screen.
printf 'Journal 900 40 1400 1000\n' >"$program/windows.txt"
pelorix_start
read -r screen_w screen_h <<<"$(screen_size)"

# on_screen WINDOW: the window's frame lies wholly on the screen.
on_screen() {
  read -r x y w h <<<"$(frame_geometry "$1")"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_w" ] && [ $((y + h)) -le "$screen_h" ]
}
# apart WINDOW OTHER: the two frames share no pixel.
apart() {
  local ax ay aw ah bx by bw bh
  read -r ax ay aw ah <<<"$(frame_geometry "$1")"
  read -r bx by bw bh <<<"$(frame_geometry "$2")"
  [ $((ax + aw)) -le "$bx" ] || [ $((bx + bw)) -le "$ax" ] || [ $((ay + ah)) -le "$by" ] ||
    [ $((by + bh)) -le "$ay" ]
}
tag_field() { sed -n 's|^TradeAnalysis/planTagsEdit\t||p' "$PELORIX_WIDGET_PROBE" 2>/dev/null; }

# A plan with the tag «пробой» in the journal.
calculate_ticket 100 95 115
press F9
analysis="$(wait_active '^Анализ сделки$')" || fail "F9 did not bring the trade analysis up"
click "$analysis" 179 59
press ctrl+a
type_text 'пробой'
wait_for '[ "$(tag_field)" = пробой ]' || fail "the tag field shows «$(tag_field)»"
press ctrl+s
wait_for '[ "$(journal_sql "SELECT tags FROM entries")" = пробой ]' || fail "Ctrl+S saved no tagged plan"
# The tags selected whole and typed over: the first letter is completed, the comma takes it.
click "$analysis" 179 59
press ctrl+a
type_text 'п'
wait_for '[ "$(tag_field)" = пробой ]' || fail "«п» typed over the tags completed nothing: «$(tag_field)»"
type_text ',т'
wait_for '[ "$(tag_field)" = "пробой,т" ]' || fail "the comma did not take the completion: «$(tag_field)»"
press Escape
wait_until window_gone_id "$analysis" || fail "Escape did not close the analysis"

xdotool windowactivate --sync "$main_window" 2>/dev/null || true
press ctrl+j
journal="$(wait_active '^Журнал сделок$')" || fail "Ctrl+J did not bring up the journal"
wait_until on_screen "$journal" || fail "the journal's old place ($(frame_geometry "$journal")) is off the screen"
read -r _ _ journal_w _ <<<"$(frame_geometry "$journal")"
[ "$journal_w" -le 700 ] || fail "the journal opened at the old width $journal_w"
# settled WINDOW: its frame is where it was a tick ago (the window manager has placed it).
settled() {
  local before
  before="$(frame_geometry "$1")"
  sleep 0.1
  [ "$(frame_geometry "$1")" = "$before" ]
}
wait_until settled "$journal" || fail "the journal does not settle"
journal_place="$(frame_geometry "$journal")"

# check_beside TITLE: the window asked for from the journal is on the screen and clear of it;
# the journal is no narrower than the narrowest usable work window.
check_beside() {
  local id
  id="$(wait_active "^$1\$")" || fail "«$1» did not come up from the journal"
  wait_until on_screen "$id" || fail "«$1» ($(frame_geometry "$id")) leaves the screen"
  wait_until apart "$id" "$journal" ||
    fail "«$1» ($(frame_geometry "$id")) covers the journal ($(frame_geometry "$journal"))"
  read -r _ _ w _ <<<"$(frame_geometry "$journal")"
  [ "$w" -ge 400 ] || fail "the journal was narrowed to $w for «$1»"
  echo "$id"
}
# closed_back ID: the window goes by Escape and the journal is where it was, active again.
closed_back() {
  press Escape
  wait_until window_gone_id "$1" || fail "Escape left the window open"
  wait_for '[ "$(frame_geometry "$journal")" = "$journal_place" ]' ||
    fail "the journal stayed at $(frame_geometry "$journal"), not back at $journal_place"
  xdotool windowactivate --sync "$journal" 2>/dev/null || true
  wait_until is_active "$journal" || fail "the journal is not active again"
}

press ctrl+r
closed_back "$(check_beside 'Риск счёта')"
press F1
closed_back "$(check_beside 'Справка Pelorix')"
for time in first second; do
  press F9
  closed_back "$(check_beside 'Анализ сделки')"
done

header='Дата;Рынок;Инструмент;Позиция;Вход;Стоп;Цель;Цели;Объём;Оптимальный объём;"Риск, %";Риск;"Доходность, %";Доходность;Валюта;Вывод;Стоимость единицы цены;Издержки входа;Издержки выхода;Издержки выхода на единицу цены;Цена выхода;Дата выхода;Заметка;Результат;"Результат, R"'
{
  printf '%s\r\n' "$header"
  printf '2026-03-02 10:00:00;Акции;;Лонг;100;95;110;;10;;1;50;2;100;руб.;;10;0;0;0;104,5;14.03.2026;;45;0,9\r\n'
  printf '2026-02-31 10:00:00;Акции;;Лонг;100;95;110;;10;;1;50;2;100;руб.;;10;0;0;0;;;;;\r\n'
} >"$program/journal-in.csv"
for time in first second; do
  click "$journal" 557 51 # «Импорт из CSV…»
  wait_for_box >/dev/null || fail "no file chooser for the import"
  type_text "$program/journal-in.csv"
  press Return
  closed_back "$(check_beside 'Импорт из CSV')"
done
[ "$(journal_sql 'SELECT count(*) FROM entries')" = 1 ] || fail "the import wrote without a yes"
