#!/usr/bin/env bash
# The site's build rules made again after a change to one file: a copy of
# the page folder built around a stand-in for the game's code
# (site_build/), then each of the site's files changed alone and the site
# built again. Every change must give a new service worker (another cache
# name), a build with no change the same one, and a change to the page
# alone must not link the code again.
set -u
TOP=$(cd "$(dirname "$0")/../.." && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/tarven-site-build-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

cp -r "$TOP/src/web/page" "$WORK/page"
cp "$TOP/packaging/tarven.svg" "$WORK/page/icon.svg"
cp -r "$TOP/po" "$WORK/po"
cp "$TOP/tests/web/site_build/code.cpp" "$WORK/code.cpp"
cmake -S "$TOP/tests/web/site_build" -B "$WORK/build" -DTOP="$TOP" -DSITE="$WORK/site" \
      -DPAGE="$WORK/page" -DPO="$WORK/po" -DCODE_SOURCE="$WORK/code.cpp" >/dev/null || { echo "FAIL: configure"; exit 1; }
build() { cmake --build "$WORK/build" -j2 >"$WORK/build.log" 2>&1 || fail "build: $(tail -5 "$WORK/build.log")"; }
cache() { grep -o "tarven-[0-9a-f]\{16\}" "$WORK/site/service_worker.js"; }

build
for name in index.html service_worker.js tarven.js tarven.wasm manifest.webmanifest icon.svg; do
    [ -s "$WORK/site/$name" ] || fail "the site has no $name"
done
grep -q "tarven.js?build=" "$WORK/site/index.html" || fail "index.html names no build in the code's address"
first=$(cache)
build
[ "$(cache)" = "$first" ] || fail "a build with nothing changed made a new worker"

# the file changed (in the copied sources) | what to append to it
while IFS='|' read -r file addition; do
    before=$(cache)
    code_before=$(stat -c %Y "$WORK/site/tarven.wasm")
    sleep 1  # the change must be newer than what the last build made
    echo "$addition" >>"$WORK/$file"
    build
    after=$(cache)
    [ -n "$after" ] && [ "$after" != "$before" ] || fail "a change to $file alone kept the worker $before"
    if [ "$file" != code.cpp ]; then
        [ "$(stat -c %Y "$WORK/site/tarven.wasm")" = "$code_before" ] || fail "a change to $file linked the code again"
    fi
done <<'CASES'
page/index.html|<!-- changed -->
page/manifest.webmanifest|
page/icon.svg|<!-- changed -->
code.cpp|int changed = 1;
CASES
exit $status
