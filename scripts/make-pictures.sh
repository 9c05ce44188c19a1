#!/usr/bin/env bash
# Draws the README's pictures (docs/pictures/*.png) again from the game's
# own screen: builds make_pictures in the test build and runs it. The suite
# checks that the committed pictures are the ones this draws, so run it
# after a change to what those screens show.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup-packages.sh" build-essential cmake pkg-config libncurses-dev libasound2-dev \
    googletest libgtest-dev zlib1g-dev psf-unifont
build="${TARVEN_BUILD_DIR:-$here/build/test}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target make_pictures
mkdir -p "$here/docs/pictures"
"$build/tests/pictures/make_pictures" "$here/docs/pictures" /usr/share/consolefonts/Unifont-APL8x16.psf.gz
