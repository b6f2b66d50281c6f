#!/usr/bin/env bash
# The Forex instrument table goes out to a CSV file and comes back in through the menu «Журнал»
# and the real file chooser: the name typed into the chooser is the file written, the import's
# question is answered in its preview window, which has the focus (Enter before the check's end
# neither stops nor writes), and the database holds the new instrument once the user has
# confirmed — nothing before. A success brings no box: the main window has the focus back at once.
source "$(dirname "$0")/lib.sh"
desktop_start
pelorix_start
before="$(instruments)"

# menu_choose's items skip the separator: 3 is the export, 4 the import.
menu_choose last 3
chooser="$(wait_for_box)" || fail "no file chooser for the export"
type_text "$program/out.csv"
press Return
wait_until window_gone_id "$chooser" || fail "the chooser stayed open"
wait_until test -s "$program/out.csv" || fail "the export wrote no file"
wait_active '^Pelorix$' >/dev/null || fail "the main window did not get the focus back"
[ "$(head -c 3 "$program/out.csv" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
  fail "the export has no UTF-8 mark"
[ "$(grep -c . "$program/out.csv")" = $(($(echo "$before" | wc -l) + 1)) ] ||
  fail "the export does not hold a line per instrument: $(cat "$program/out.csv")"

printf 'Инструмент;Тип;Шаг цены;Спред\r\nNOK/SEK;кросс-курс;0,0001;9\r\nXXX;кросс;1;1\r\n' \
  >"$program/in.csv"
menu_choose last 4
wait_for_box >/dev/null || fail "no file chooser for the import"
type_text "$program/in.csv"
press Return
question="$(wait_active '^Импорт из CSV$')" || fail "no preview before the import writes"
[ "$(instruments)" = "$before" ] || fail "the import wrote before the user confirmed"
# On a busy machine the check may still run when the preview comes up: Enter then does nothing
# (it must not stop the import), and the user presses it again once the file is checked.
deadline=$((SECONDS + DESKTOP_TIMEOUT))
until window_gone_id "$question"; do
  [ $SECONDS -lt $deadline ] || fail "the question stayed open"
  press Return
  DESKTOP_TIMEOUT=1 wait_until window_gone_id "$question" || true
done
wait_active '^Pelorix$' >/dev/null || fail "the main window did not get the focus back"
# The import writes once the question is answered, not before the main window is active again.
wait_for '[ "$(nok_sek)" = "0.0001|9.0|кросс-курс" ]' ||
  fail "the imported instrument is not stored: $(instruments)"
[ "$(sql "SELECT count(*) FROM \"Сurrency\" WHERE currency = 'XXX'")" = 0 ] ||
  fail "the refused line was stored"
