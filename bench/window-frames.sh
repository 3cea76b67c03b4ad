#!/usr/bin/env bash
# Frame times of bot play in a real window: a private Xvfb display (the first free one, found by Xvfb
# itself), SECONDS of play at the window's 60 fps, then the summary's figures. Loads are counted apart.
#   BUILD_DIR=build SECONDS_OF_PLAY=60 SEED=9 bash bench/window-frames.sh [CSV]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
seconds=${SECONDS_OF_PLAY:-60}
seed=${SEED:-9}
csv=${1:-}
command -v Xvfb >/dev/null || { echo "window-frames: Xvfb is missing (bash scripts/install-deps.sh)" >&2; exit 2; }
work=$(mktemp -d)
xvfb=
cleanup() {
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1920x1080x24 -nolisten tcp -nolisten unix -auth /dev/null \
    >"$work/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 10 display <&"$fd" || { echo "window-frames: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$display SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
args=(--bot --frames $((seconds * 60)) --seed "$seed" --data-dir "$work/data")
[[ -n $csv ]] && args+=(--frame-times "$csv")
"$build/smashwall" "${args[@]}" 2>/dev/null | tail -1 | tr ' ' '\n' | grep -E '^(frames|frame_ms|load_ms)'
