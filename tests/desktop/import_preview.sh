#!/usr/bin/env bash
# An instruments file of ten thousand refused lines imported through the menu on a 1024×768
# screen: the check runs beside the window, the preview comes up whole and on screen (its
# question and buttons inside the screen, whatever the list holds), answers at once (its save
# button brings up the chooser), writes nothing before the user confirms, and then only the
# good line. The times are printed, never asserted. IMPORT_LINES=1000000 tries a million.
IMPORT_LINES="${IMPORT_LINES:-10000}"
source "$(dirname "$0")/lib.sh"
desktop_start
pelorix_start
before="$(instruments)"

{
  printf 'Инструмент;Тип;Шаг цены;Спред\r\nNOK/SEK;кросс-курс;0,0001;9\r\n'
  for ((i = 0; i < IMPORT_LINES; i++)); do printf 'X%d;кросс;1;1\r\n' "$i"; done
} >"$program/refused.csv"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# menu_choose's items skip the separator: 4 is the import.
menu_choose last 4
wait_for_box >/dev/null || fail "no file chooser for the import"
type_text "$program/refused.csv"
started="$(now_ms)"
press Return
preview="$(wait_active '^Импорт из CSV$')" || fail "no import preview"
echo "chooser closed to preview shown: $(($(now_ms) - started)) ms"
[ "$(instruments)" = "$before" ] || fail "the import wrote before the user confirmed"

read -r x y w h <<<"$(frame_geometry "$preview")"
read -r sw sh <<<"$(screen_size)"
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ] ||
  fail "the preview ($x $y ${w}x$h) leaves the ${sw}x$sh screen: its question is not all in view"

# The window answers: its save button brings up the chooser, which Escape closes again. (The
# buttons' places are the design's: save at 170,432, write at 380,472.) The button waits for
# the end of the check: until then it is clicked again every half second.
save_chooser() {
  local name
  name="$(active_window_name 2>/dev/null || true)"
  [ "$name" = "Сохранить отклонённые строки" ] && xdotool getactivewindow
}
started="$(now_ms)"
deadline=$((SECONDS + DESKTOP_TIMEOUT))
until [ -n "$(save_chooser || true)" ]; do
  [ $SECONDS -lt $deadline ] || fail "the preview did not answer its save button"
  click "$preview" 240 445
  for ((tick = 0; tick < 10; tick++)); do
    sleep 0.05
    [ -z "$(save_chooser || true)" ] || break
  done
done
echo "preview shown to its list saved (the check's end included): $(($(now_ms) - started)) ms"
press Escape
wait_for '[ -z "$(save_chooser || true)" ]' || fail "the chooser stayed open"
for round in 1 2 3; do
  started="$(now_ms)"
  click "$preview" 240 445
  chooser="$(wait_active '^Сохранить отклонённые строки$')" ||
    fail "the preview did not answer its save button"
  echo "save button to chooser, round $round: $(($(now_ms) - started)) ms"
  press Escape
  wait_until window_gone_id "$chooser" || fail "the chooser stayed open"
done
[ "$(instruments)" = "$before" ] || fail "the import wrote before the user confirmed"

click "$preview" 435 487
wait_until window_gone_id "$preview" || fail "the preview stayed open after the write"
wait_for '[ "$(nok_sek)" = "0.0001|9.0|кросс-курс" ]' || fail "the good line is not stored: $(instruments)"
[ "$(sql "SELECT count(*) FROM \"Сurrency\" WHERE currency LIKE 'X%'")" = 0 ] ||
  fail "refused lines were stored"
