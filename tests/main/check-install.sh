#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks the desktop files there with the validators that
# desktop environments and software centres use. Arguments: the build directory, the application id.
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/smashwall-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail=0
for f in bin/smashwall share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/128x128/apps/$id.png \
         share/icons/hicolor/256x256/apps/$id.png; do
    [ -s "$prefix/$f" ] || { echo "missing: $f"; fail=1; }
done
for size in 48 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -s "$png" ] || continue
    # The PNG header holds the width and height as big-endian 32-bit numbers at bytes 16 and 20.
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || { echo "$png is $dims, not ${size}x${size}"; fail=1; }
done
[ -x "$prefix/bin/smashwall" ] || { echo "bin/smashwall is not executable"; fail=1; }
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail=1
appstream-util validate-relax --nonet "$prefix/share/metainfo/$id.metainfo.xml" || fail=1
exit $fail
