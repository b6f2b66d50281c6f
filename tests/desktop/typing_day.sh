#!/usr/bin/env bash
# A trader's day typed as a person types, at 1024×768: tickets on all three markets, each typed
# over the values the last one left, with Enter, Tab and Shift+Tab, in the Latin and then the
# Russian layout (two groups of one keymap, switched as the trader switches them). What each
# field shows is read from the program's own report of its widgets (PELORIX_WIDGET_PROBE), and
# what was saved from the journal's file. A field reached by any key takes the typing in place
# of its value: the old digits never stay in front of the new ones.
source "$(dirname "$0")/lib.sh"
desktop_start
printf 1 >"$program/type.txt" # stocks
export PELORIX_WIDGET_PROBE="$desktop_work/widgets.txt"
# The Latin layout first, the Russian one second, as a Russian trader has them. xdotool types
# each character from the group that holds it, so the Russian part below puts that layout first.
setxkbmap -layout us,ru
pelorix_start

# field NAME: the text the main window's field shows; focused: the field with the focus.
field() { sed -n "s|^Form1/$1\t||p" "$PELORIX_WIDGET_PROBE" 2>/dev/null; }
focused() { sed -n 's|^focus Form1/\([^ ]*\) .*|\1|p' "$PELORIX_WIDGET_PROBE" 2>/dev/null; }
expect() {
  wait_for "[ \"\$(field $1)\" = '$2' ]" ||
    fail "«$1» shows «$(field "$1")», not «$2» (focus on $(focused))"
}
expect_focus() { wait_for "[ \"\$(focused)\" = $1 ]" || fail "the focus is on «$(focused)», not $1"; }
wait_for '[ -s "$PELORIX_WIDGET_PROBE" ]' || fail "the program reports no widgets"
entries() { journal_sql "SELECT count(*) FROM entries" 2>/dev/null || echo 0; }
# save: the analysis up with F9, the plan saved with Ctrl+S, the analysis put away with Escape.
save() {
  local before
  before="$(entries)"
  press F9
  wait_active '^Анализ сделки$' >/dev/null || fail "F9 did not bring the analysis up"
  press ctrl+s
  wait_for "[ \"\$(entries)\" -gt $before ]" || fail "Ctrl+S saved nothing"
  press Escape
  wait_until is_active "$main_window" || fail "the main window is not active after the analysis"
}
last_plan() { journal_sql "SELECT market, entry, stop, target FROM entries ORDER BY id DESC LIMIT 1"; }

# At the start the capital has the focus with its value selected: the new capital replaces it.
expect_focus Edit1
type_text 500000
expect Edit1 500000
press Return
type_text 1 # the risk, over the 2 % it held
expect Edit2 1
press Return
type_text 305
press Return
type_text 302
press Return
type_text 316
press Return # the target is the stock ticket's last field: it calculates and goes round
expect_focus Edit1
expect Edit3 305
expect Edit4 302
expect Edit5 316
save
[ "$(last_plan)" = "stocks|305.0|302.0|316.0" ] || fail "the stock plan saved: $(last_plan)"

# Futures with Ctrl+Tab; the same walk types over the stock ticket's prices.
press ctrl+Tab
wait_for '[ -n "$(field Edit9)" ]' || fail "Ctrl+Tab did not show the futures tab"
press Return Return
expect_focus Edit3
type_text 98500
press Return
type_text 98100
press Return
type_text 99500
expect Edit4 98100
expect Edit5 99500
# Back to the entry with Shift+Tab, as the trader corrects it.
press shift+Tab shift+Tab
expect_focus Edit3
type_text 98600
expect Edit3 98600
expect Edit4 98100
# On through the stop and the target, kept as they are, to the contracts, the margin and the
# point value: Enter in the last one calculates.
press Return Return Return
expect_focus Edit11
type_text 2
press Return
type_text 15000
press Return
type_text 1
press Return
expect Edit11 2
expect Edit9 15000
expect Edit10 1
save
[ "$(last_plan)" = "futures|98600.0|98100.0|99500.0" ] || fail "the futures plan saved: $(last_plan)"

# Alt with the key of «О» in the Latin layout opens «О программе»; Escape brings the main window
# back.
press alt+j
wait_active '^О программе' >/dev/null || fail "Alt+J (the key of «О») did not open «О программе»"
press Escape
wait_until is_active "$main_window" || fail "the main window is not active after «О программе»"

# The Russian layout from here on: digits, Enter and Tab as before, the comma from its own key
# (Shift with the key of the Latin full stop).
setxkbmap -layout ru,us
expect_focus Edit1
press ctrl+Next # Forex
wait_for '[ -n "$(field ComboBox3)" ]' || fail "Ctrl+Page Down did not show the Forex tab"
expect_focus Edit1
press Return
expect_focus Edit2
press Return
expect_focus Edit3
type_text 1,085
press Tab
expect_focus Edit4
type_text 1,08
press Return
type_text 1,095
expect Edit3 1,085
expect Edit4 1,08
expect Edit5 1,095
press ctrl+Return
save
[ "$(last_plan)" = "forex|1.085|1.08|1.095" ] || fail "the Forex plan saved: $(last_plan)"

# Back to stocks with Ctrl+Page Up, a second stock ticket over the first, in the same layout;
# Ctrl+A in a price field selects its value, whatever the layout, and Enter on «О программе»
# reached from F10 opens it.
press ctrl+Prior ctrl+Prior
wait_for '[ -n "$(field takenSharesLabel)" ]' || fail "Ctrl+Page Up did not come back to stocks"
expect_focus Edit5 # Ctrl+Enter left it in the target
press shift+Tab shift+Tab
expect_focus Edit3
type_text 31
press ctrl+Cyrillic_ef # Ctrl with the key of A
type_text 310
press Return
type_text 300
press Return
type_text 330
press Return
expect Edit3 310
expect Edit4 300
expect Edit5 330
save
[ "$(last_plan)" = "stocks|310.0|300.0|330.0" ] || fail "the second stock plan saved: $(last_plan)"
# The capital and the risk typed at the start of the day held through it.
expect Edit1 500000
expect Edit2 1
[ "$(entries)" = 4 ] || fail "the day saved $(entries) plans, not 4"
press F10 Right Right Return
wait_active '^О программе' >/dev/null || fail "Enter on «О программе» reached by F10 opened nothing"
press Escape
wait_until is_active "$main_window" || fail "the main window is not active after «О программе»"
