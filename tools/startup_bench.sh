#!/usr/bin/env bash
# Start-up time and peak memory against an empty Qt window, side by side under Xvfb (the shared
# bench script ../shared/bench/startup_time.sh beside the repository, or $STARTUP_BENCH). The
# goals are a memory ratio of at most 1.3 and a time ratio of at most 1.25. The program runs from a scratch copy of
# its folder: the bench ends it with SIGTERM, which saves its settings, and a copy left running
# in build/program would hold the folder's lock.
#
# usage: tools/startup_bench.sh [RUNS] [PROGRAM_FOLDER]   (default 15 runs of build/program)
# Another bench using the display :97 at the same time makes both noisy.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-15}"
folder="${2:-$root/build/program}"
bench="${STARTUP_BENCH:-$root/../shared/bench/startup_time.sh}"
[ -x "$folder/Pelorix" ] || { echo "no program in $folder: build first (tools/build.sh)" >&2; exit 2; }
[ -x "$bench" ] || { echo "no bench script at $bench (set STARTUP_BENCH)" >&2; exit 2; }
scratch="$(mktemp -d -p "$root/build" startup-bench.XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
cp -r "$folder/." "$scratch/"
rm -f "$scratch/Pelorix.lock"
"$bench" Pelorix "$runs" "$scratch/Pelorix"
