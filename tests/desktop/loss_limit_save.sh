#!/usr/bin/env bash
# A day's loss stop reached: a ticket sized afterwards is saved only through a question. Escape
# saves nothing; OK saves the plan with the limit it broke, and the main window has the focus
# back at once.
source "$(dirname "$0")/lib.sh"
desktop_start
# The trader's limit: 1 % of the capital lost in a day.
printf 'day_loss=1\ngroups=\n' >"$program/account_risk.txt"
pelorix_start

entries() { journal_sql "SELECT count(*) FROM entries"; }
calculate_ticket 100 95 110
menu_choose last 1 # «Записать в журнал»: no limit reached yet, no question
wait_for '[ "$(entries)" = 1 ]' || fail "the first plan was not saved: $(entries) entries"
# That trade closed today at a loss of 5 % of the capital, as another program could write it.
journal_sql "UPDATE entries SET exit_price = 90, exit_date = date('now', 'localtime'),
  result_money = -5000, result_r = -1, state = 'closed'"

calculate_ticket 100 95 115
menu_choose last 1
question="$(wait_for_box)" || fail "no question before a plan over the day's loss stop"
press Escape
wait_until window_gone_id "$question" || fail "the question stayed open"
[ "$(entries)" = 1 ] || fail "a cancelled save wrote the plan"

menu_choose last 1
question="$(wait_for_box)" || fail "no question on the second save"
press Return
wait_until window_gone_id "$question" || fail "the question stayed open after OK"
wait_for '[ "$(entries)" = 2 ]' || fail "the confirmed plan was not saved"
wait_active '^Pelorix$' >/dev/null || fail "the main window did not get the focus back"
limits="$(journal_sql "SELECT broken_limits FROM entries ORDER BY id DESC LIMIT 1")"
case "$limits" in
  "day_loss:5:1"*) ;; # kept as its code: the day's loss 5 % of the capital, the limit 1 %
  *) fail "the plan does not keep the limit it broke: «$limits»" ;;
esac
