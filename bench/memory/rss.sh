#!/usr/bin/env bash
# Peak resident memory of the real program under Xvfb, from start-up through
# log-in to a typing exercise (goal: 30 MB or less).
#   bench/memory/rss.sh [BUILD_DIR]      (default: build)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
run="$(cd "${1:-$here/build}" && pwd)/run"
work="$(mktemp -d)"
display=":$((90 + RANDOM % 100))"

Xvfb "$display" -noreset -nolisten tcp -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
# The program saves as it ends: wait for it before its folder goes.
cleanup() {
  kill "${prog:-}" 2>/dev/null && wait "$prog" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1

cd "$work"
DISPLAY="$display" SDL_AUDIODRIVER=dummy "$run/dactyra" --content "$run" >/dev/null 2>&1 &
prog=$!
step() { sleep "$1"; shift; DISPLAY="$display" xdotool "$@"; }
step 1.5 key Return
step 0.5 type bench
step 0.2 key Return
step 1.5 mousemove 195 45 click 1
step 1 mousemove 970 715 click 1
step 1 mousemove 920 680 click 1
step 1 type "ask a lad as a lass"
sleep 1
peak=$(awk '/VmHWM/{print $2}' "/proc/$prog/status")
echo "peak resident memory: $((peak / 1024)) MB ($peak kB)"
