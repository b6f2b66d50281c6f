#!/usr/bin/env bash
# Under the dark choice the real program paints every window from the dark table: the main
# window after a calculation (its labels, its figures, a field still missing its value) and the
# trade analysis with its zones and its stop and target lines. Checked on the screen's pixels.
source "$(dirname "$0")/lib.sh"
command -v import >/dev/null && command -v convert >/dev/null || {
  echo "SKIP: ImageMagick is missing (tools/install-deps.sh installs it)"
  exit $SKIPPED
}
desktop_start
printf 'dark\n' >"$program/appearance.txt"
pelorix_start

calculate_ticket 100 95 110 # a long stock ticket
enter_field 134 253 "" # the target erased: a field missing its value is marked

# near SHOT RRGGBB: how many pixels of the picture lie within a small distance of the colour
# (lines and letters are smoothed at their edges; their cores keep the colour itself).
near() {
  convert "$1" -depth 8 -format %c histogram:info:- | python3 -c '
import re, sys
want = int(sys.argv[1], 16)
r, g, b = want >> 16, want >> 8 & 255, want & 255
n = 0
for line in sys.stdin:
    found = re.search(r"^\s*(\d+):.*#([0-9A-Fa-f]{6})", line)
    if found:
        c = int(found.group(2), 16)
        if ((c >> 16) - r) ** 2 + ((c >> 8 & 255) - g) ** 2 + ((c & 255) - b) ** 2 <= 48:
            n += int(found.group(1))
print(n)' "$2"
}
expect() { # expect SHOT RRGGBB AT-LEAST WHAT
  local n
  n="$(near "$1" "$2")"
  [ "$n" -ge "$3" ] || fail "$4: $n pixels of #$2 in $(basename "$1")"
}

main_shot="$desktop_work/main.png"
wait_for '[ "$(xdotool getwindowname "$main_window")" = Pelorix ]'
sleep 0.5 # the calculation's figures painted
import -window "$main_window" "$main_shot"
[ -z "${DESKTOP_SHOT:-}" ] || cp "$main_shot" "$DESKTOP_SHOT-main.png"
expect "$main_shot" 2A2A2A 100000 "the window is not dark"
[ "$(near "$main_shot" EFEFEF)" -lt 500 ] || fail "light window surface left on the main window"
expect "$main_shot" 1E1E1E 2000 "the fields' paper is not dark"
expect "$main_shot" 1D4F7A 500 "no empty field is marked in the dark highlight"
expect "$main_shot" E8E8E8 50 "the labels are not in the light ink"

press F9
analysis="$(wait_active '^Анализ сделки$')" || fail "F9 did not bring the trade analysis up"
analysis_shot="$desktop_work/analysis.png"
# The picture is at the foot of the window: the wheel scrolls down to it.
xdotool mousemove --window "$analysis" 240 300 click --repeat 20 --delay 20 5
sleep 0.5
import -window "$analysis" "$analysis_shot"
[ -z "${DESKTOP_SHOT:-}" ] || cp "$analysis_shot" "$DESKTOP_SHOT-analysis.png"
expect "$analysis_shot" 4A2327 2000 "the loss zone is not in its dark shade"
expect "$analysis_shot" 1F3D22 2000 "the profit zone is not in its dark shade"
expect "$analysis_shot" FF8A80 40 "the stop (a loss) is not in the dark loss ink"
expect "$analysis_shot" 81C784 40 "the target (a gain) is not in the dark gain ink"
[ "$(near "$analysis_shot" FFCDD2)" -lt 50 ] || fail "the light loss zone is painted"
[ "$(near "$analysis_shot" FFFFFF)" -lt 500 ] || fail "white paper left in the analysis"
