#!/usr/bin/env bash
# Pictures of the real program under Xvfb for docs/: the main window started on each market tab,
# and on stocks after the keyboard typed a ticket and the calculate button was clicked. Each run
# works on a copy of build/program, so the shipped settings stay as they are.
# usage: tools/docs/screenshots.sh [OUTDIR]     needs: tools/install-deps.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:-$root/docs}"
for t in Xvfb xdotool import; do
  command -v $t >/dev/null || { echo "missing $t: tools/install-deps.sh"; exit 2; }
done
work=$(mktemp -d)
# A display of its own, whichever number is free: the script may run beside tests or a desktop.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"

# shoot NAME TAB-CODE [calculate|-] [dark]: in Russian, or in the language SHOOT_LANGUAGE names
# ("en").
shoot() {
  local dir="$work/$1"
  cp -r "$root/build/program" "$dir"
  printf %s "$2" >"$dir/type.txt"
  [ "${4:-}" != dark ] || printf 'dark\n' >"$dir/appearance.txt"
  LANGUAGE="${SHOOT_LANGUAGE:-ru}" "$dir/Pelorix" &
  local pid=$!
  local wid
  wid=$(xdotool search --sync --onlyvisible --name '^Pelorix$' | head -1)
  sleep 1
  xdotool windowfocus --sync "$wid"
  if [ "${3:-}" = calculate ]; then
    # Enter walks capital → risk → entry → stop → target; each field entered with "0" is empty.
    xdotool key Return Return
    xdotool type --delay 30 100; xdotool key Return
    xdotool type --delay 30 95; xdotool key Return
    xdotool type --delay 30 115; xdotool key Return
    # The calculate button, by its place in the window (below the menu bar).
    xdotool mousemove --window "$wid" 300 352 click 1
    sleep 1
  fi
  import -window "$wid" "$out/$1.png"
  kill $pid
  wait $pid 2>/dev/null || true
}

shoot main_window_stocks 1
shoot main_window_futures 2
shoot main_window_forex 3
shoot main_window_calculated 1 calculate
shoot main_window_calculated_dark 1 calculate dark
SHOOT_LANGUAGE=en shoot main_window_english 1 calculate
# The trade analysis window after a long stock trade with two targets and after its short twin,
# both with commission (the long one with its second target typed out of scale), drawn offscreen
# by the screenshot tool (the same window and painter).
for side in long short; do
  QT_QPA_PLATFORM=offscreen "$root/build/pelorix_screenshot" "$out/trade_analysis_$side.png" \
    --analysis-$side 2>/dev/null
done
QT_QPA_PLATFORM=offscreen "$root/build/pelorix_screenshot" "$out/trade_analysis_long_dark.png" \
  --analysis-long --dark 2>/dev/null
# The drawdown simulation drawn from a record of forty closed trades.
QT_QPA_PLATFORM=offscreen "$root/build/pelorix_screenshot" "$out/trade_analysis_journal.png" \
  --analysis-journal 2>/dev/null
# The trade journal over a month of plans, most of them closed, whole (it is as wide as the room
# beside the main window on a 1024-pixel screen).
QT_QPA_PLATFORM=offscreen "$root/build/pelorix_screenshot" "$out/journal_window.png" --journal \
  2>/dev/null
# The presets' window over three presets, one a market.
QT_QPA_PLATFORM=offscreen "$root/build/pelorix_screenshot" "$out/presets_window.png" --presets \
  2>/dev/null
# The figures per tag of the same month, the setups side by side.
QT_QPA_PLATFORM=offscreen "$root/build/pelorix_screenshot" "$out/journal_tags.png" \
  --journal-tags 2>/dev/null
# The account's risk with a futures ticket sized, and the import window over a journal file.
QT_QPA_PLATFORM=offscreen "$root/build/pelorix_screenshot" "$out/account_risk.png" --account \
  2>/dev/null
QT_QPA_PLATFORM=offscreen "$root/build/pelorix_screenshot" "$out/import_preview.png" \
  --import-preview 2>/dev/null
# The ATR's settings as a first run shows them: the defaults.
QT_QPA_PLATFORM=offscreen "$root/build/pelorix_screenshot" "$out/atr_settings.png" AtrSettings \
  2>/dev/null
# The contrast of the figures that matter most, light and dark (tools/docs/contrast.py): the
# money at risk (a field the window fills), a label, and in the analysis the stop's caption (a
# loss) and the first target's (a gain).
measure() { # measure PICTURE X Y W H WHAT
  printf '%s, %s: ' "$(basename "$1")" "$6"
  python3 "$root/tools/docs/contrast.py" "$1" "$2" "$3" "$4" "$5" || echo "  under 4,5 : 1"
}
for look in "" _dark; do
  measure "$out/main_window_calculated$look.png" 205 387 80 14 "money at risk"
  measure "$out/main_window_calculated$look.png" 8 62 90 16 "a label"
  measure "$out/trade_analysis_long$look.png" 186 976 200 14 "the stop"
  measure "$out/trade_analysis_long$look.png" 186 728 260 14 "the first target"
done
echo "pictures in $out"
