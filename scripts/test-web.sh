#!/usr/bin/env bash
# Tests the browser build: builds it if needed (scripts/web.sh build), serves build-web/site on a free
# loopback port and plays it in Debian's headless Chromium held as a phone (web/test-driver.js).
# Prints the figures: navigation to first frame, median frame interval, headless bot speed vs native.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
OUT=${WEB_BUILD_DIR:-$ROOT/build-web}
CACHE_ROOT=${SMASHWALL_WEB_CACHE:-$HOME/.cache/smashwall-web}
NATIVE=${NATIVE_BUILD_DIR:-$ROOT/build}/smashwall
GAMES=${WEB_HEADLESS_GAMES:-3}
SEED=3

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

command -v chromium >/dev/null || {
    as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y --no-install-recommends chromium
}
command -v npm >/dev/null || {
    as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y --no-install-recommends nodejs npm
}

bash scripts/web.sh build

# The driver's packages, installed from the lock file outside the source tree, once per lock file.
NODE_DIR=$CACHE_ROOT/node-$(sha256sum web/package-lock.json | cut -c1-16)
if [ ! -d "$NODE_DIR/node_modules/puppeteer-core" ]; then
    mkdir -p "$NODE_DIR"
    cp web/package.json web/package-lock.json "$NODE_DIR/"
    (cd "$NODE_DIR" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
fi

WORK=$(mktemp -d)
SERVER_PID=
cleanup() {
    [ -n "$SERVER_PID" ] && kill "$SERVER_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# The native build on the same seed: its speed for the side-by-side figure, and its summary, which the
# browser's run must match (the same simulation, step for step).
NATIVE_SPEED= NATIVE_SUMMARY=
if [ -x "$NATIVE" ]; then
    start=$(date +%s.%N)
    line=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$NATIVE" --headless --bot --games "$GAMES" --seed "$SEED" \
        --data-dir "$WORK/native" | grep '^summary:')
    end=$(date +%s.%N)
    seconds=$(echo "$line" | sed -n 's/.* seconds=\([0-9.]*\).*/\1/p')
    NATIVE_SPEED=$(python3 -c "print(f'{$seconds / ($end - $start):.1f}')")
    NATIVE_SUMMARY=$line
fi

PORT=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$PORT" --bind 127.0.0.1 --directory "$OUT/site" >"$WORK/server.log" 2>&1 &
SERVER_PID=$!
for _ in $(seq 50); do
    python3 -c "import socket; socket.create_connection(('127.0.0.1', $PORT), 1)" 2>/dev/null && break
    sleep 0.1
done

# What loads before the first frame, compressed as a server would send it.
bytes=0
for f in index.html smashwall-page.js smashwall.js smashwall.wasm smashwall.data; do
    n=$(gzip -9c "$OUT/site/$f" | wc -c)
    bytes=$((bytes + n))
done
echo "figure: page before the first frame: $((bytes / 1024)) KiB compressed (limit 8192 KiB)"
status=0
if [ "$bytes" -gt $((8 * 1024 * 1024)) ]; then
    echo "FAIL: the page is larger than 8 MiB compressed"
    status=1
fi

NODE_PATH=$NODE_DIR/node_modules NATIVE_SPEED=$NATIVE_SPEED NATIVE_SUMMARY=$NATIVE_SUMMARY WEB_HEADLESS_GAMES=$GAMES \
    node web/test-driver.js "http://127.0.0.1:$PORT/" "$ROOT/web/references" "${WEB_TEST_OUT:-$OUT/test-shots}" ||
    status=1
exit $status
