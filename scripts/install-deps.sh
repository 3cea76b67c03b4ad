#!/usr/bin/env bash
# Installs the Debian packages the game builds and tests on. Safe to run again.
set -euo pipefail
pkgs=(cmake g++ make ccache pkg-config
      libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
      libbox2d-dev libsqlite3-dev libfmt-dev libcli11-dev fonts-dejavu-core fonts-wqy-microhei
      libgtest-dev libgmock-dev libbenchmark-dev
      desktop-file-utils appstream-util
      xvfb openbox xdotool x11-utils
      redis-server libhiredis-dev libcpp-httplib-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev
      libutf8proc-dev)
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO=sudo
    for try in 1 2 3; do
        $SUDO apt-get update -qq && break
        sleep 5
    done
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
