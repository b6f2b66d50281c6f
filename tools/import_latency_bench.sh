#!/usr/bin/env bash
# The longest time the real window leaves the user waiting while a journal file of a million
# refused lines (3 MB) is checked, shown, scrolled, copied, saved and let go. The program runs
# under Xvfb and openbox with PELORIX_LATENCY_LOG set: a timer on its windows' thread writes
# every tick that came late; each late tick is put down to the step the script was taking.
# Figures only, never a pass or a fail: the goal is no gap above 100 ms.
#
# usage: tools/import_latency_bench.sh [LINES] [PROGRAM_FOLDER]   (default 1000000, build/program)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lines="${1:-1000000}"
export PELORIX_PROGRAM_DIR="${2:-$root/build/program}"
# Room for the journal beside the main window: its import button stands where the design has it.
export DESKTOP_SCREEN=1600x1200
export DESKTOP_TIMEOUT=120
source "$root/tests/desktop/lib.sh"
desktop_start
export PELORIX_LATENCY_LOG="$desktop_work/latency.log"
steps="$desktop_work/steps.txt"
pelorix_start

header='Дата;Рынок;Инструмент;Позиция;Вход;Стоп;Цель;Цели;Объём;Оптимальный объём;"Риск, %";Риск;"Доходность, %";Доходность;Валюта;Вывод;Стоимость единицы цены;Издержки входа;Издержки выхода;Издержки выхода на единицу цены;Цена выхода;Дата выхода;Заметка;Результат;"Результат, R"'
{
  printf '%s\r\n' "$header"
  awk -v n="$lines" 'BEGIN { for (i = 0; i < n; i++) printf "x\r\n" }'
} >"$program/journal-in.csv"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
step() { echo "$(now_ms) $1" >>"$steps"; }

press ctrl+j
journal="$(wait_active '^Журнал сделок$')" || fail "Ctrl+J did not bring up the journal"
click "$journal" 909 21
wait_for_box >/dev/null || fail "no file chooser for the import"
type_text "$program/journal-in.csv"
step "check and show"
press Return
preview="$(wait_active '^Импорт из CSV$')" || fail "no import preview"
# The buttons answer once the check has ended: the save button is tried until its chooser opens.
open_save_chooser() {
  local try
  chooser=""
  for ((try = 0; try < DESKTOP_TIMEOUT * 2 && ${#chooser} == 0; try++)); do
    click "$preview" 240 445
    chooser="$(DESKTOP_TIMEOUT=1 wait_active '^Сохранить отклонённые строки$')" || chooser=""
  done
  [ -n "$chooser" ] || fail "the preview did not answer its save button"
}
open_save_chooser
echo "check and show: $(($(now_ms) - $(tail -1 "$steps" | cut -d' ' -f1))) ms to a working button"
press Escape
wait_until window_gone_id "$chooser" || fail "the chooser stayed open"

step "scroll"
click "$preview" 380 300
press ctrl+End Page_Up Page_Up ctrl+Home Page_Down
sleep 1

step "copy"
click "$preview" 87 445
sleep 3

# The buttons wait while the list is copied. Qt's own chooser takes its time to come up: it is
# a step of its own.
step "save chooser"
open_save_chooser
press ctrl+a
type_text "$desktop_work/refused.csv"
step "save"
press Return
all_saved() { [ -f "$desktop_work/refused.csv" ] && [ "$(wc -l <"$desktop_work/refused.csv")" -gt "$lines" ]; }
wait_until all_saved ||
  fail "the refused lines were not saved: $(find "$desktop_work" "$program" -name '*.csv')"
sleep 1

step "cancel"
click "$preview" 693 487
wait_until window_gone_id "$preview" || fail "the preview stayed open"
sleep 2
step "end"

# Each late tick (logged when it came: wall clock, gap, the thread's own work in the gap) belongs
# to the step under way then. A gap with little work in it is the machine's other load keeping
# the thread from its turn, not the program's.
awk '
  NR == FNR { at[NR] = $1; $1 = ""; name[NR] = substr($0, 2); n = NR; next }
  {
    for (i = n; i >= 1 && $1 < at[i]; i--) {}
    if (i < 1 || i == n) next
    if ($2 > worst[i]) { worst[i] = $2; busyOfWorst[i] = $3 }
    if ($3 > busiest[i]) busiest[i] = $3
    if ($2 > 100) over[i]++
  }
  END {
    for (i = 1; i < n; i++) {
      printf "%-15s longest gap %4d ms (%3d ms of it working), gaps over 100 ms: %d, " \
             "most work in one gap: %d ms\n", name[i], worst[i], busyOfWorst[i], over[i], busiest[i]
      if (worst[i] > all) all = worst[i]
      if (busiest[i] > work) work = busiest[i]
    }
    printf "whole import, %d lines: longest gap %d ms, most work in one gap %d ms\n", \
           '"$lines"', all, work
  }' "$steps" "$PELORIX_LATENCY_LOG"
echo "load average during the run: $(cut -d' ' -f1-3 /proc/loadavg)"
