#!/usr/bin/env bash
# On an English desktop (LANG=en_US.UTF-8) with the language left "as the system", the program's
# windows speak English: the main window on each of its three tabs with all its menus, About, the
# general settings, the Forex reference, the settlement currencies, the presets, the help, the
# trade analysis, the journal, the account's risk and the ATR settings
# show no Cyrillic letter in any caption, title, hint, tab, column, menu item or calculated
# result, as the program
# itself reports them (PELORIX_WIDGET_PROBE). A choice in «Настройка → Язык» is kept in the data
# folder and wins over the desktop at the next start: Russian on the English desktop, and
# English again when the desktop decides. The position's side shows in English while the program
# keeps its own words. Then boxes of each kind, each provoked as the trader meets it, hold no
# Cyrillic either: the restore question of a damaged reference database and the set-aside
# question of a damaged journal (both files spoiled before the start), a refusal (the ATR stop
# without an instrument), the error of a failed fetch from the local exchange server, a CSV line
# refused in the import's preview, and the error of a database another program holds.
source "$(dirname "$0")/lib.sh"
desktop_start
printf 1 >"$program/type.txt" # stocks
export PELORIX_WIDGET_PROBE="$desktop_work/widgets.txt"
pelorix_lang=en_US.UTF-8
pelorix_start
wait_for '[ -s "$PELORIX_WIDGET_PROBE" ]' || fail "the program reports no widgets"

# What a window shows whose text is the trader's data, not a caption: the pair kinds stored in
# the Forex reference, the account currencies of the currency list and the rows of the tables.
data_fields='^(Form3/DBComboBox1|Form4/ComboBox1)[:	]|^[^	]*:cell	'

# russian_lines WINDOW...: the lines of these windows that hold a Cyrillic letter.
russian_lines() {
  local window
  for window in "$@"; do
    grep "^$window/" "$PELORIX_WIDGET_PROBE" | grep -Ev "$data_fields" | grep -P '\p{Cyrillic}' ||
      true
  done
}

# english WINDOW... : waits until the windows are reported, then fails on any Russian word.
english() {
  local window
  for window in "$@"; do
    wait_for "grep -q '^$window/' \"\$PELORIX_WIDGET_PROBE\"" || fail "no report of $window"
  done
  local russian
  russian="$(russian_lines "$@")"
  [ -z "$russian" ] || fail "Russian in the English windows:
$russian"
}

# The main window on each market, menus included, and again with the results of a ticket
# calculated there: the position line, the share count or lot lines, the figures and the comment.
# calculated TAB PATTERN: waits for the position line of that tab's calculation.
calculated() {
  wait_for "grep -q '^Form1/Label20	$2' \"\$PELORIX_WIDGET_PROBE\"" ||
    fail "tab $1 shows no calculated position: $(grep -v '^Form1/skin' "$PELORIX_WIDGET_PROBE" | grep -E '^Form1/(Label17|Label20|Edit[0-9]+)	|^[^F]')"
}
for tab in 1 2 3; do
  [ "$tab" = 1 ] || press ctrl+Tab
  wait_for "grep -q '^Form1/skin_menubar:item	Language$' \"\$PELORIX_WIDGET_PROBE\"" ||
    fail "the settings menu has no Language item"
  english Form1
  case "$tab" in
  1) calculate_ticket 100 95 115 && calculated 1 '.* of the capital\.$' ;;
  2) enter_field 300 275 3000 # the margin of a contract
     enter_field 165 313 1     # one contract
     calculate_ticket 1500 1490 1530 && calculated 2 '.* contr\.$' ;;
  3) calculate_ticket 1,3 1,295 1,31 && calculated 3 'Optimal lot: ' ;;
  esac
  grep -q '^Form1/Label17	.' "$PELORIX_WIDGET_PROBE" || fail "tab $tab shows no verdict"
  english Form1
done
grep -q '^Form1/Label1	Your capital$' "$PELORIX_WIDGET_PROBE" || fail "the capital's caption"
grep -q '^Form1/ComboBox1	Long$' "$PELORIX_WIDGET_PROBE" || fail "the position's side is not shown in English"

# «Settings → Language → Russian»: kept in the data folder, Russian from the next start on.
# language_menu N: the Nth choice from 0 of the submenu, which opens on its first.
language_menu() {
  menu_choose 1 9 # after «Настройки ATR…» and «Оформление»
  [ "$1" -eq 0 ] || press $(printf 'Down %.0s' $(seq "$1"))
  press Return
  wait_for_box >/dev/null || fail "no box says when the language changes"
  press Return
  wait_until is_active "$main_window" || fail "the main window is not active after the box"
}
language_menu 1
wait_for '[ "$(tr -d "\n" <"$program/language.txt")" = ru ]' ||
  fail "Russian was not kept: $(cat "$program/language.txt" 2>&1)"
# The rest of this run still speaks English: the choice takes effect at the next start.

# About, a title without a menu: Enter opens it when the mouse is not over the menu bar.
xdotool mousemove --window "$main_window" 200 300
press F10 Right Right Return
wait_active '^About "Pelorix"$' >/dev/null || fail "About did not come up in English"
english Form2
press Escape
menu_choose 1 1 # Settings → General
wait_active '^Program settings$' >/dev/null || fail "the settings did not come up in English"
english Form4
press Escape
menu_choose 1 2 # Settings → Forex settings
wait_active '^Currency reference$' >/dev/null || fail "the Forex reference did not come up"
english Form3
press Escape
menu_choose 1 3 # Settings → Account currencies
wait_active '^Account currency$' >/dev/null || fail "the currency list did not come up"
english Form5
press Escape
menu_choose presets 1
wait_active '^Presets$' >/dev/null || fail "the presets did not come up in English"
english Presets
press Escape
press F1
wait_active '^Pelorix help$' >/dev/null || fail "the help did not come up in English"
wait_for "grep -q '^Help/skin_text:page	qrc:/help/help_en.html Pelorix help$' \"\$PELORIX_WIDGET_PROBE\"" ||
  fail "the help shows $(grep ':page' "$PELORIX_WIDGET_PROBE")"
english Help
press Escape

# The project's own work windows: the analysis (F9), the journal (Ctrl+J), the account's risk
# (Ctrl+R) and the ATR settings (Settings → ATR settings…).
work_window() { # work_window TITLE FORM: waits for the window, finds no Russian, closes it
  local window
  window="$(wait_active "^$1\$")" || fail "$2 did not come up in English"
  english "$2"
  wm_close "$window"
  wait_until window_gone_id "$window" || fail "$2 stayed open"
}
press F9
work_window 'Trade analysis' TradeAnalysis
press ctrl+j
work_window 'Trade journal' Journal
press ctrl+r
work_window 'Account risk' AccountRisk
menu_choose 1 7
work_window 'ATR settings' AtrSettings

# The next start speaks Russian on the English desktop.
wm_close "$main_window"
wait_exit || fail "the program did not end"
pelorix_start
wait_for "grep -q '^Form1/Label1	Ваш капитал$' \"\$PELORIX_WIDGET_PROBE\"" ||
  fail "Russian chosen, the window still speaks $(grep '^Form1/Label1	' "$PELORIX_WIDGET_PROBE")"

# «Как в системе» gives the desktop its say again.
language_menu 0
wait_for '[ "$(tr -d "\n" <"$program/language.txt")" = system ]' ||
  fail "the system's choice was not kept: $(cat "$program/language.txt" 2>&1)"
wm_close "$main_window"
wait_exit || fail "the program did not end"
pelorix_start
wait_for "grep -q '^Form1/Label1	Your capital$' \"\$PELORIX_WIDGET_PROBE\"" ||
  fail "back to the system's English, the window speaks $(grep '^Form1/Label1	' "$PELORIX_WIDGET_PROBE")"
wm_close "$main_window"
wait_exit || fail "the program did not end"

# Boxes of each kind, met as the trader meets them, speak English too. Each box's words are
# kept in boxes.txt for the checks that a box of that kind came at all.
boxes="$desktop_work/boxes.txt"
: >"$boxes"
# english_box KEY: waits for a box, finds no Russian in it and answers it with KEY.
english_box() {
  local box russian
  box="$(wait_for_box)" || fail "no box came"
  wait_for "grep -q '^Box/text' \"\$PELORIX_WIDGET_PROBE\"" || fail "the box is not reported"
  grep '^Box/' "$PELORIX_WIDGET_PROBE" >>"$boxes"
  russian="$(grep '^Box/' "$PELORIX_WIDGET_PROBE" | grep -P '\p{Cyrillic}' || true)"
  [ -z "$russian" ] || fail "Russian in an English box:
$russian"
  press "$1"
  wait_until window_gone_id "$box" || fail "the box stayed open"
  wait_for "! grep -q '^Box/' \"\$PELORIX_WIDGET_PROBE\"" || fail "the box is still reported"
}
said() { grep -q "$1" "$boxes" || fail "no box said «$1»: $(cat "$boxes")"; }
# start_under_box: starts the program in English, as pelorix_start does, when a box comes at once.
start_under_box() {
  (cd "$program" && exec env -u LANGUAGE LANG=en_US.UTF-8 ./Pelorix >"$desktop_work/pelorix.log" 2>&1) &
  pelorix_pid=$!
  desktop_pids+=($pelorix_pid)
  main_window="$(wait_for_window '^Pelorix$')" || fail "the main window did not appear"
}

# A damaged reference database is offered to be restored at start (a question), and a damaged
# journal to be set aside when the journal is opened.
printf 'no database' >"$program/currency.mdb"
printf 'no journal' >"$program/journal.db"
start_under_box
english_box Return
said 'Restore the database shipped with the program'
wait_until is_active "$main_window" || fail "the main window is not active after the restore"
press ctrl+j
english_box Escape
said 'journal-damaged.db'
journal="$(wait_for_window '^Trade journal$')" || fail "the journal did not come up"
wm_close "$journal"
wait_until window_gone_id "$journal" || fail "the journal stayed open"
wm_close "$main_window"
wait_exit || fail "the program did not end"

# A refusal (the ATR stop with no instrument), a failed fetch from the exchange (an error box)
# and a line of a CSV file refused in the import's preview.
site="$desktop_work/iss"
mkdir -p "$site"
echo "status 500" >"$site/mode"
python3 -u "$(dirname "$0")/../tools/local_iss.py" "$site" &
desktop_pids+=($!)
wait_until test -s "$site/port" || fail "the local exchange server did not start"
export PELORIX_EXCHANGE_URL="http://127.0.0.1:$(cat "$site/port")"
pelorix_start
press F6
english_box Return
said 'ATR stop'
click "$main_window" 297 236 # «Update from the exchange»
english_box Return
said 'error 500'
printf 'Инструмент;Тип;Шаг цены;Спред\r\nNOK/SEK;кросс-курс;0,0001;9\r\nXXX;прямая;1\r\n' \
  >"$program/in.csv"
menu_choose last 4 # the Forex instruments' import
wait_for_box >/dev/null || fail "no file chooser for the import"
type_text "$program/in.csv"
press Return
preview="$(wait_active '^Import from CSV$')" || fail "no preview of the import in English"
refused_line() { grep -q "^ImportPreview/refusedGrid:cell	3	whole line	3 columns instead of 4$" "$PELORIX_WIDGET_PROBE"; }
wait_until refused_line || fail "the refused line is not told in English: $(grep ':cell' "$PELORIX_WIDGET_PROBE")"
english ImportPreview
press Escape
wait_until window_gone_id "$preview" || fail "the preview stayed open"
wm_close "$main_window"
wait_exit || fail "the program did not end"

# Another program holds the reference database at start: an error box says what to do.
python3 -c '
import sqlite3, sys, time
held = sqlite3.connect(sys.argv[1], isolation_level=None)
held.execute("BEGIN EXCLUSIVE")
print("held", flush=True)
time.sleep(600)' "$program/currency.mdb" >"$desktop_work/held.txt" &
holder=$!
desktop_pids+=($holder)
wait_for 'grep -q held "$desktop_work/held.txt"' || fail "the database could not be held"
start_under_box
english_box Return
said 'held by another program'
kill "$holder"
wm_close "$main_window"
wait_exit || fail "the program did not end"
echo "PASS"
