#!/usr/bin/env bash
# Builds the browser edition with Debian's emscripten (installed when
# missing) into a folder of three static files: index.html, tarven.js and
# tarven.wasm. Usage: scripts/build-web.sh [SITE_FOLDER], default build/web.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
site="$(realpath -m "${1:-$here/build/web}")"
"$here/scripts/setup-packages.sh" emscripten cmake make gettext librsvg2-bin esbuild
# Debian's emscripten finds its JavaScript tools among Debian's node modules;
# a node from elsewhere needs to be told where they are.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
tree="$here/build/web-cmake"
emcmake cmake -S "$here" -B "$tree" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DTARVEN_TESTS=OFF -DTARVEN_BENCH=OFF -DTARVEN_WEB_SITE="$site" \
    -DTARVEN_PSEUDO_EDITION="${TARVEN_PSEUDO_EDITION:-OFF}" >/dev/null
cmake --build "$tree" -j"${TARVEN_JOBS:-4}"
ls "$site/index.html" "$site/tarven.js" "$site/tarven.wasm" >/dev/null
