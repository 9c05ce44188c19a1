#!/usr/bin/env bash
# scripts/check-layers.sh against the tree as it is (every include allowed)
# and against copies of it with one forbidden include each: a text the
# machine would need, a floor included from below, and one platform folder
# reaching into another it does not stand on. Each must be refused with its
# file and line; an allowed include across floors must pass.
set -u
TOP=$(cd "$(dirname "$0")/../.." && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/tarven-layers-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

"$TOP/scripts/check-layers.sh" "$TOP/src" 2>"$WORK/out.txt" || fail "the tree breaks its layers: $(cat "$WORK/out.txt")"

# file to add the include to | the include | what the refusal must say ("" : allowed)
while IFS='|' read -r file include expected; do
    rm -rf "$WORK/src"
    cp -r "$TOP/src" "$WORK/src"
    echo "#include \"$include\"" >>"$WORK/src/$file"
    line=$(wc -l <"$WORK/src/$file")
    if "$TOP/scripts/check-layers.sh" "$WORK/src" 2>"$WORK/out.txt"; then
        [ -z "$expected" ] || fail "$file including $include passed"
    elif [ -z "$expected" ]; then
        fail "$file including $include was refused: $(cat "$WORK/out.txt")"
    else
        grep -qF "$file:$line: $expected" "$WORK/out.txt" || fail "$file including $include: $(cat "$WORK/out.txt")"
    fi
done <<'CASES'
console/machine.cpp|lang/catalogue.h|console may not include "lang/catalogue.h"
console/host.h|play/layout.h|console may not include "play/layout.h"
play/editor.cpp|world/game_state.h|play may not include "world/game_state.h"
saves/load.cpp|shell/game.h|saves may not include "shell/game.h"
platform/plain/plain_lines.cpp|platform/terminal/keys.h|platform/plain may not include "platform/terminal/keys.h"
platform/system/signals.h|platform/program/options.h|platform/system may not include "platform/program/options.h"
platform/terminal/keys.cpp|platform/plain/plain_host.h|platform/terminal may not include "platform/plain/plain_host.h"
platform/speaker/speaker.cpp|console/host.h|platform/speaker may not include "console/host.h"
shell/turn.cpp|console/screen.h|
platform/terminal/keys.cpp|platform/system/signals.h|
platform/program/main.cpp|world/game_state.h|
CASES

[ $status = 0 ] && echo PASS
exit $status
