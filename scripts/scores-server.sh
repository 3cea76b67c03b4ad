#!/usr/bin/env bash
# Runs an online leaderboard for the game on this machine: installs what is missing, builds, then starts a
# Redis of its own (data in $SCORES_DATA_DIR, a loopback port, the append-only file on) and smashwall-scores
# on it, and prints the URL to give the game. Ctrl-C stops both. Arguments go to smashwall-scores (for
# example --listen 0.0.0.0 to serve other machines, or --address-rate 0 for a load test).
#
#   SCORES_DATA_DIR    Redis's directory (default: $XDG_DATA_HOME/smashwall-scores)
#   SCORES_PORT        the server's port (default 8080)
#   SCORES_REDIS_PORT  Redis's port on 127.0.0.1 (default 6390)
set -euo pipefail
cd "$(dirname "$0")/.."
data=${SCORES_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/smashwall-scores}
port=${SCORES_PORT:-8080}
redis_port=${SCORES_REDIS_PORT:-6390}
build=${BUILD_DIR:-build}

bash scripts/install-deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "${launcher[@]}" >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target smashwall-scores smashwall

mkdir -p "$data"
redis_pid=""
server_pid=""
stop() {
    trap - INT TERM EXIT
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    [ -n "$redis_pid" ] && kill "$redis_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap stop INT TERM EXIT

# appendfsync everysec: a killed Redis process loses nothing it acknowledged; a power cut at most a second.
redis-server --port "$redis_port" --bind 127.0.0.1 --protected-mode yes --dir "$data" \
    --appendonly yes --appendfsync everysec --save "" --daemonize no --logfile "$data/redis.log" &
redis_pid=$!
for _ in $(seq 100); do
    redis-cli -p "$redis_port" ping >/dev/null 2>&1 && break
    kill -0 "$redis_pid" 2>/dev/null || { echo "scores-server: Redis did not start, see $data/redis.log" >&2; exit 1; }
    sleep 0.1
done

"$build/smashwall-scores" --port "$port" --redis "127.0.0.1:$redis_port" "$@" &
server_pid=$!
sleep 0.5
kill -0 "$server_pid" 2>/dev/null || { echo "scores-server: smashwall-scores did not start" >&2; exit 1; }
echo "Give the game this URL: $build/smashwall --scores-server http://127.0.0.1:$port"
echo "(Redis data in $data; Ctrl-C stops the server and Redis)"
wait "$server_pid"
