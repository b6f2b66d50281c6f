#!/usr/bin/env bash
# Logging out without a session manager ends the program with SIGTERM: what the user typed is
# saved exactly as a close saves it, and the program ends.
source "$(dirname "$0")/lib.sh"
desktop_start
pelorix_start

# The capital field has the focus at start; replace its value.
press End $(printf 'BackSpace %.0s' {1..12})
type_text 250000
wait_until is_active "$main_window"
kill -TERM "$pelorix_pid"
wait_exit || fail "the program still runs after SIGTERM"
[ "$(setting Capital.txt)" = 250000 ] || fail "Capital.txt holds '$(setting Capital.txt)', not 250000"
