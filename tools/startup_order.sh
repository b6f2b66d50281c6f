#!/usr/bin/env bash
# Writes tools/startup_order.txt: the program's own functions a start runs, up to its main window
# shown and the reference database opened, which the link lays out together (CMakeLists.txt,
# PELORIX_STARTUP_ORDER). Run it again after changing what the start does; a list gone stale
# costs start-up memory, never correctness. Takes about half a minute under callgrind.
#
# usage: tools/startup_order.sh [PROGRAM_FOLDER]   (default build/program; needs valgrind,
#        Xvfb and xdotool: apt-get install valgrind xvfb xdotool)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="${1:-$root/build/program}"
for tool in valgrind Xvfb xdotool python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install it)" >&2; exit 2; }
done
work="$(mktemp -d)"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
mkdir -p "$work/program" && cp -r "$folder/." "$work/program/"
rm -f "$work/program/Pelorix.lock"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
until grep -q . "$work/display" 2>/dev/null; do sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")" XDG_RUNTIME_DIR="$work"
chmod 700 "$work"

# Mangled names, as the linker's ordering file wants them.
LANG=ru_RU.UTF-8 valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/calls" \
  "$work/program/Pelorix" >/dev/null 2>&1 &
program=$!
pids+=($program)
for ((i = 0; i < 600; i++)); do
  xdotool search --onlyvisible --name '^Pelorix$' >/dev/null 2>&1 && break
  sleep 0.1
done
# The reference database is opened just after the first picture: let it be read.
sleep 3
kill "$program"
wait "$program" || true

python3 - "$work/calls" "$root/tools/startup_order.txt" <<'EOF'
import re, sys

objects, functions, current, order = {}, {}, None, set()
for line in open(sys.argv[1], errors="replace"):
    line = line.rstrip("\n")
    m = re.match(r"(c?ob)=\((\d+)\)(?: (.*))?$", line)
    if m:
        if m.group(3):
            objects[m.group(2)] = m.group(3)
        if m.group(1) == "ob":
            current = objects.get(m.group(2))
        continue
    m = re.match(r"(c?fn)=\((\d+)\)(?: (.*))?$", line)
    if m:
        if m.group(3):
            functions[m.group(2)] = m.group(3)
        name = functions[m.group(2)]
        if m.group(1) == "fn" and current and current.endswith("/Pelorix"):
            order.add(name)
if len(order) < 100:
    sys.exit(f"only {len(order)} functions seen: the program did not start")
# Sorted, so that a new list differs from the old one only by what the start runs differently.
with open(sys.argv[2], "w") as out:
    out.write("\n".join(sorted(order)) + "\n")
print(f"{len(order)} functions written to {sys.argv[2]}")
EOF
