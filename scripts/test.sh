#!/usr/bin/env bash
# Installs what is missing, builds from scratch if needed and runs every test.
#
#   scripts/test.sh              the plain suite in build/ (or $BUILD_DIR), as CI runs it
#   scripts/test.sh --sanitize   the suite and a short bot run built with AddressSanitizer,
#                                UndefinedBehaviorSanitizer and LeakSanitizer, in build-sanitize/ (or
#                                $BUILD_DIR); any report fails the run
#
# JOBS sets how many tests run at once (default: one per CPU).
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize=0
for arg in "$@"; do
    case "$arg" in
    --sanitize) sanitize=1 ;;
    *)
        echo "usage: scripts/test.sh [--sanitize]" >&2
        exit 2
        ;;
    esac
done
jobs=${JOBS:-$(nproc)}
bash scripts/install-deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

if [ "$sanitize" -eq 0 ]; then
    bash scripts/build.sh -DSMASHWALL_WERROR=ON
    ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j"$jobs" --timeout 600
    exit 0
fi

dir=${BUILD_DIR:-build-sanitize}
sanitizers="-fsanitize=address,undefined"
# Optimised with debug info (the build script's default type) keeps both the build and the run quick; the
# frame pointers give readable stacks. Benchmarks are left out: their timings mean nothing here. GCC's
# maybe-uninitialized warning gives false alarms inside the standard library under the sanitizers.
BUILD_DIR="$dir" bash scripts/build.sh -DSMASHWALL_WERROR=ON -DSMASHWALL_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS=$sanitizers -fno-omit-frame-pointer -Wno-maybe-uninitialized" \
    "-DCMAKE_EXE_LINKER_FLAGS=$sanitizers"
# Every report stops the program with a failing exit code, leaks included.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=report_objects=1
ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout 600

# A short bot run on a data directory of its own, kept inside the build directory.
data="$dir/bot-data"
rm -rf "$data"
mkdir -p "$data"
"$dir/smashwall" --headless --bot --games 3 --data-dir "$data"
