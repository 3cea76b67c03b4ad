#!/usr/bin/env bash
# Draws the README's screenshots with the game's own --screenshot into docs/screenshots: the home screen, a
# rally and a wall exploding. Headless, seeded and on a set clock, so the same build draws the same pictures.
# BUILD_DIR (default build) is the build to use; it is built first when the game is not there yet.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
bin=$build/smashwall
[ -x "$bin" ] || BUILD_DIR=$build bash scripts/build.sh
out=docs/screenshots
mkdir -p "$out"
data=$(mktemp -d "${TMPDIR:-/tmp}/smashwall-shots-XXXXXX")
trap 'rm -rf "$data"' EXIT

# A fresh data directory per run, so every picture starts from a first start.
run() {
    local name=$1
    shift
    rm -rf "${data:?}/$name"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" --headless --size 540x960 --seed 3 \
        --now 2026-06-01T12:00:00 --utc-offset +00:00 --data-dir "$data/$name" "$@"
}
explosions_after() { run probe --scene game_pell --bot --frames "$1" | sed -n 's/.* explosions=\([0-9]*\).*/\1/p'; }

run home --scene splash --frames 150 --screenshot "$out/home.png" >/dev/null
run rally --scene game_pell --bot --frames 420 --screenshot "$out/rally.png" >/dev/null

# The explosion: the first frame at which the bot's game has exploded the wall, found by halving, and a
# moment of the slow motion after it.
lo=1 hi=20000
[ "$(explosions_after $hi)" -gt 0 ] || { echo "no explosion within $hi frames" >&2; exit 1; }
while [ $((hi - lo)) -gt 1 ]; do
    mid=$(((lo + hi) / 2))
    if [ "$(explosions_after $mid)" -gt 0 ]; then hi=$mid; else lo=$mid; fi
done
run explosion --scene game_pell --bot --frames $((hi + 20)) --screenshot "$out/explosion.png" >/dev/null
echo "screenshots in $out: home.png rally.png explosion.png (explosion at frame $hi)"
