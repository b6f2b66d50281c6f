#!/usr/bin/env bash
# On a full disk: the reference editor's save shows its box once, and the editor keeps the row
# to save later; closing the main window shows its box, and the next close asks whether to close
# without saving, so the user is never trapped. Needs root to mount a small disk of its own.
source "$(dirname "$0")/lib.sh"
disk="$desktop_work/disk"
mkdir "$disk"
[ "$(id -u)" = 0 ] && mount -t tmpfs -o size=24m tmpfs "$disk" 2>/dev/null || {
  echo "SKIP: cannot mount a small disk (needs root)"
  exit $SKIPPED
}
trap 'umount -l "$disk" 2>/dev/null || true; desktop_cleanup' EXIT
desktop_start
cp -r "$program/." "$disk/"
program="$disk"
pelorix_start
dd if=/dev/zero of="$disk/filler" bs=4k >/dev/null 2>&1 || true # until the disk is full

menu_choose 1 2 # Настройка → Настройки Forex
editor="$(wait_active '^Справочник валют$')" || fail "the reference editor is not active when shown"
click "$editor" 200 140 # a change to the current instrument, pending
press End BackSpace
type_text 7
click "$editor" 210 200 # save
box="$(wait_for_box)" || fail "no box for the full disk"
press Return
wait_until window_gone_id "$box" || fail "the box stayed open"
wait_active '^Справочник валют$' >/dev/null || fail "the editor did not get the focus back"
for _ in $(seq 10); do # a second box would come right after the first
  sleep 0.1
  ! xprop -id "$(xdotool getactivewindow)" _NET_WM_WINDOW_TYPE | grep -q _DIALOG ||
    fail "the full disk was reported twice"
done

wm_close "$main_window"
box="$(wait_for_box)" || fail "no box for the settings that cannot be saved"
press Return
wait_until window_gone_id "$box" || fail "the error box stayed open"
kill -0 "$pelorix_pid" || fail "the first failed close ended the program"
wm_close "$main_window"
box="$(wait_for_box)" || fail "no box on the second close"
press Return
wait_until window_gone_id "$box" || fail "the error box stayed open"
question="$(wait_for_box)" || fail "no question whether to close without saving"
press Return
wait_exit || fail "the program did not end after OK on the question"
