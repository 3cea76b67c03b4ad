#!/usr/bin/env bash
# A whole headless bot run as a user runs it, side by side with bare Box2D stepping a world of the same
# shape for the same simulated time, each as one process on one core. Prints both and their ratio.
#   BUILD_DIR=build-rel CPU=3 FRAMES=360000 SEED=9 bash bench/whole-run.sh
# FRAMES other than 360000 time the game only (the bare reference is built for that length).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
frames=${FRAMES:-360000}
seed=${SEED:-9}
cpu=${CPU:-$(($(nproc) - 1))}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for exe in "$build/smashwall" "$build/GamePellBench"; do
    [[ -x $exe ]] || { echo "whole-run: $exe is missing (build with Google Benchmark installed)" >&2; exit 2; }
done
# The data directory on disk, as a user has it (not a memory file system).
data=$(mktemp -d "$build/whole-run-data.XXXXXX")
trap 'rm -rf "$data"' EXIT

now() { date +%s.%N; }
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }
t0=$(now)
summary=$(taskset -c "$cpu" "$build/smashwall" --headless --bot --frames "$frames" --seed "$seed" --data-dir "$data")
t1=$(now)
game=$(calc "$t1 - $t0")
sim=$(calc "$frames / 60")
echo "$summary"
printf 'game:       %.3f s wall for %.0f s simulated: %.0f simulated s per wall s\n' "$game" "$sim" \
    "$(calc "$sim / $game")"

[[ $frames == 360000 ]] || exit 0
t0=$(now)
csv=$(taskset -c "$cpu" "$build/GamePellBench" --benchmark_filter='^BM_BareBox2DWholeRun/' \
    --benchmark_format=csv 2>/dev/null)
t1=$(now)
bareProcess=$(calc "$t1 - $t0")
# The CSV's real_time (third column), in seconds: the steps alone.
bare=$(echo "$csv" | awk -F, '/BM_BareBox2DWholeRun/ { print $3 }')
printf 'bare Box2D: %.3f s stepping (%.3f s as a whole process): %.0f simulated s per wall s\n' "$bare" \
    "$bareProcess" "$(calc "$sim / $bare")"
printf 'ratio:      %.2f times bare Box2D stepping (%.2f against its whole process)\n' \
    "$(calc "$game / $bare")" "$(calc "$game / $bareProcess")"
