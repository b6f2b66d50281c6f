#!/usr/bin/env bash
# A journal file of ten thousand refused lines imported from the journal window: the preview
# comes up with the lines listed and the question in view, answers its buttons at once, and
# writes only the good line once the user confirms. The times are printed, never asserted.
# A screen with room for the whole journal beside the main window, so the click below finds its
# import button at its place in the design.
DESKTOP_SCREEN="${DESKTOP_SCREEN:-1600x1200}"
source "$(dirname "$0")/lib.sh"
desktop_start
pelorix_start

header='Дата;Рынок;Инструмент;Позиция;Вход;Стоп;Цель;Цели;Объём;Оптимальный объём;"Риск, %";Риск;"Доходность, %";Доходность;Валюта;Вывод;Стоимость единицы цены;Издержки входа;Издержки выхода;Издержки выхода на единицу цены;Цена выхода;Дата выхода;Заметка;Результат;"Результат, R"'
{
  printf '%s\r\n' "$header"
  printf '2026-03-02 10:00:00;Акции;;Лонг;100;95;110;;10;;1;50;2;100;руб.;;10;0;0;0;104,5;14.03.2026;;45;0,9\r\n'
  for ((i = 0; i < 10000; i++)); do
    printf '2026-02-31 10:00:00;Акции;;Лонг;100;95;110;;10;;1;50;2;100;руб.;;10;0;0;0;;;;;\r\n'
  done
} >"$program/journal-in.csv"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

press ctrl+j
journal="$(wait_active '^Журнал сделок$')" || fail "Ctrl+J did not bring up the journal"
click "$journal" 557 51
wait_for_box >/dev/null || fail "no file chooser for the import"
type_text "$program/journal-in.csv"
started="$(now_ms)"
press Return
preview="$(wait_active '^Импорт из CSV$')" || fail "no import preview"
echo "chooser closed to preview shown: $(($(now_ms) - started)) ms"
[ "$(journal_sql 'SELECT count(*) FROM entries')" = 0 ] ||
  fail "the import wrote before the user confirmed"

read -r x y w h <<<"$(frame_geometry "$preview")"
read -r sw sh <<<"$(screen_size)"
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ] ||
  fail "the preview ($x $y ${w}x$h) leaves the ${sw}x$sh screen"

# Save at 170,432 in the design: the chooser comes up, Escape closes it. The buttons wait for
# the check to end, which on a busy machine may come after the window does: the click is
# repeated until the chooser answers it.
xdotool windowactivate --sync "$preview"
started="$(now_ms)"
chooser=""
for ((try = 0; try < DESKTOP_TIMEOUT && ${#chooser} == 0; try++)); do
  click "$preview" 240 445
  chooser="$(DESKTOP_TIMEOUT=1 wait_active '^Сохранить отклонённые строки$')" || chooser=""
done
[ -n "$chooser" ] || fail "the preview did not answer its save button"
echo "save button to chooser: $(($(now_ms) - started)) ms"
press Escape
wait_until window_gone_id "$chooser" || fail "the chooser stayed open"

# «Записать» at 380,472 in the design.
click "$preview" 435 487
wait_until window_gone_id "$preview" || fail "the preview stayed open after the write"
# The user imported from the journal window: he is back in it, with the keyboard.
wait_active '^Журнал сделок$' >/dev/null ||
  fail "the journal window did not get the focus back after the import"
stored() { journal_sql 'SELECT exit_date, result_money, round(result_r, 6) FROM entries'; }
wait_for '[ "$(stored)" = "2026-03-14|45.0|0.9" ]' || fail "the good line is not stored: $(journal_sql 'SELECT * FROM entries')"
