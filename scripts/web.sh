#!/usr/bin/env bash
# The browser build: `bash scripts/web.sh` builds into build-web/ and serves it on http://127.0.0.1:8080;
# `bash scripts/web.sh build` only builds. The libraries come from Debian's own source packages, built once
# with Debian's emscripten into a cache outside the work tree (SMASHWALL_WEB_CACHE), keyed by their versions.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
MODE=${1:-serve}
OUT=${WEB_BUILD_DIR:-$ROOT/build-web}
JOBS=${JOBS:-2}
PORT=${PORT:-8080}
CACHE_ROOT=${SMASHWALL_WEB_CACHE:-$HOME/.cache/smashwall-web}
# emcc's JavaScript optimiser needs Debian's node modules (acorn), which a node from elsewhere does not see.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

case $MODE in
serve | build) ;;
*)
    echo "usage: scripts/web.sh [build]" >&2
    exit 2
    ;;
esac

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

# Source entries for the mirror the machine already uses, when there are none.
ensure_deb_src() {
    if apt-get source --print-uris libsdl2 >/dev/null 2>&1; then return; fi
    local src=/etc/apt/sources.list.d/smashwall-deb-src.sources
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | as_root tee "$src" >/dev/null
    elif [ -f /etc/apt/sources.list ]; then
        grep -E '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' |
            as_root tee /etc/apt/sources.list.d/smashwall-deb-src.list >/dev/null
    fi
    as_root apt-get update -qq
}

ensure_tools() {
    local missing=()
    command -v emcc >/dev/null || missing+=(emscripten)
    command -v tclsh >/dev/null || missing+=(tcl)
    command -v dpkg-source >/dev/null || missing+=(dpkg-dev)
    command -v cmake >/dev/null || missing+=(cmake)
    command -v make >/dev/null || missing+=(make)
    [ -d /usr/share/fonts/truetype/dejavu ] || missing+=(fonts-dejavu-core)
    [ -f /usr/share/fonts/truetype/wqy/wqy-microhei.ttc ] || missing+=(fonts-wqy-microhei)
    if [ ${#missing[@]} -gt 0 ]; then
        as_root apt-get update -qq
        DEBIAN_FRONTEND=noninteractive as_root apt-get install -y --no-install-recommends "${missing[@]}"
    fi
    ensure_deb_src
}

src_version() { apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ { print $2; exit }'; }

# Unpacks a Debian source package into $SRC/NAME (once).
fetch() {
    local pkg=$1
    if [ ! -d "$SRC/$pkg" ]; then
        local tmp
        tmp=$(mktemp -d "$SRC/.fetch-XXXXXX")
        (cd "$tmp" && apt-get source -qq "$pkg" >/dev/null)
        local dir
        dir=$(find "$tmp" -mindepth 1 -maxdepth 1 -type d | head -n1)
        mv "$dir" "$SRC/$pkg"
        rm -rf "$tmp"
    fi
    echo "$SRC/$pkg"
}

# emcmake cmake + install into the prefix, once per package.
cmake_dep() {
    local pkg=$1
    shift
    [ -f "$PREFIX/.done-$pkg" ] && return
    local dir
    dir=$(fetch "$pkg")
    echo "web: building $pkg"
    emcmake cmake -S "$dir" -B "$DEPS_BUILD/$pkg" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
        -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" \
        >"$DEPS_BUILD/$pkg.log" 2>&1 || { tail -30 "$DEPS_BUILD/$pkg.log"; exit 1; }
    cmake --build "$DEPS_BUILD/$pkg" -j"$JOBS" >>"$DEPS_BUILD/$pkg.log" 2>&1 || { tail -30 "$DEPS_BUILD/$pkg.log"; exit 1; }
    cmake --install "$DEPS_BUILD/$pkg" >>"$DEPS_BUILD/$pkg.log" 2>&1 || { tail -30 "$DEPS_BUILD/$pkg.log"; exit 1; }
    touch "$PREFIX/.done-$pkg"
}

# SQLite's sources make their one-file amalgamation with the host's compiler and tclsh; emcc compiles that.
sqlite_dep() {
    [ -f "$PREFIX/.done-sqlite3" ] && return
    local dir
    dir=$(fetch sqlite3)
    echo "web: building sqlite3"
    local b=$DEPS_BUILD/sqlite3
    mkdir -p "$b"
    (cd "$b" && "$dir/configure" --disable-tcl >"$b.log" 2>&1 && make sqlite3.c >>"$b.log" 2>&1) ||
        { tail -30 "$b.log"; exit 1; }
    # No WAL: it needs shared memory that the browser's file system does not give; one thread only.
    emcc -O2 -c "$b/sqlite3.c" -o "$b/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
        -DSQLITE_OMIT_WAL -DSQLITE_DEFAULT_MEMSTATUS=0
    mkdir -p "$PREFIX/lib" "$PREFIX/include"
    rm -f "$PREFIX/lib/libsqlite3.a"
    emar rcs "$PREFIX/lib/libsqlite3.a" "$b/sqlite3.o"
    cp "$b/sqlite3.h" "$b/sqlite3ext.h" "$PREFIX/include/"
    touch "$PREFIX/.done-sqlite3"
}

build_deps() {
    local key
    key="em$(emcc -dumpversion)"
    for p in libsdl2 freetype libsdl2-ttf libsdl2-mixer libsdl2-image box2d sqlite3 fmtlib cli11; do
        key+="-$p$(src_version "$p")"
    done
    key=$(echo "$key" | tr -c 'A-Za-z0-9.\n-' '_')
    CACHE=$CACHE_ROOT/$key
    PREFIX=$CACHE/prefix
    SRC=$CACHE/src
    DEPS_BUILD=$CACHE/build
    mkdir -p "$PREFIX" "$SRC" "$DEPS_BUILD"
    cmake_dep libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
    cmake_dep freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON
    cmake_dep libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
    # The game synthesises its clips: no codecs.
    cmake_dep libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
    # Screenshots only: PNG through the built-in loader and writer.
    cmake_dep libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
        -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
        -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_PNG=ON
    # The three install only CMake packages when static; the game finds them with pkg-config.
    local lib
    for lib in SDL2_ttf:freetype2 SDL2_mixer: SDL2_image:; do
        local name=${lib%%:*} req=${lib#*:}
        [ -f "$PREFIX/lib/pkgconfig/$name.pc" ] && continue
        printf 'prefix=%s\nName: %s\nDescription: %s\nVersion: 2\nRequires: sdl2 %s\nLibs: -L${prefix}/lib -l%s\nCflags: -I${prefix}/include/SDL2\n' \
            "$PREFIX" "$name" "$name" "$req" "$name" >"$PREFIX/lib/pkgconfig/$name.pc"
    done
    cmake_dep box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
    sqlite_dep
    cmake_dep fmtlib -DFMT_TEST=OFF -DFMT_DOC=OFF
    cmake_dep cli11 -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF \
        -DCLI11_PRECOMPILED=OFF
}

build_game() {
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    PKG_CONFIG_LIBDIR=$PREFIX/lib/pkgconfig:$PREFIX/share/pkgconfig PKG_CONFIG_SYSROOT_DIR= \
        emcmake cmake -S "$ROOT" -B "$OUT" -DCMAKE_BUILD_TYPE=Release -DSMASHWALL_TESTS=OFF \
        -DSMASHWALL_BENCH=OFF -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
        -DSMASHWALL_WEB_PREFIX="$PREFIX" "${launcher[@]}" >"$OUT/configure.log" 2>&1 ||
        { tail -40 "$OUT/configure.log"; exit 1; }
    cmake --build "$OUT" -j"$JOBS" --target smashwall_web
}

ensure_tools
build_deps
mkdir -p "$OUT"
build_game
echo "web: built into $OUT"
if [ "$MODE" = serve ]; then
    echo "web: serving on http://127.0.0.1:$PORT/"
    exec python3 -m http.server "$PORT" --bind 127.0.0.1 --directory "$OUT/site"
fi
