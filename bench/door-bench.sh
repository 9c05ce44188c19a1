#!/usr/bin/env bash
# 200 callers at once through the demo board's sshd (scripts/door-demo.sh)
# on 127.0.0.1: the time for all to reach the title, memory per caller
# (PSS of sshd's sessions, the door and the game), CPU of all of it while
# they wait, the echo of a key through ssh beside a local pty, and the time
# for every game to end when all callers drop.
# Usage: bench/door-bench.sh [BUILD]   (BUILD: the folder with tarven,
#        tarven-door and tarven_door_bench; build/test by default)
# CALLERS=N changes the number of callers; KEX=NAME has them offer that key
# exchange only (curve25519-sha256 costs far less CPU than ssh's first
# choice, sntrup761x25519-sha512, which guards against later decryption).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build=$(cd "${1:-$here/build/test}" && pwd)
callers=${CALLERS:-200}
for program in tarven tarven-door tarven_door_bench; do
    [ -x "$build/$program" ] || { echo "no $build/$program: build it first (./run-tests builds all three)" >&2; exit 1; }
done
[ -x /usr/sbin/sshd ] || { echo "no /usr/sbin/sshd: install openssh-server" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tarven-door-bench-XXXXXX")
demo=
finish() {
    if [ -n "$demo" ]; then
        kill -TERM "$demo" 2>/dev/null || true
        for _ in $(seq 100); do kill -0 "$demo" 2>/dev/null || break; sleep 0.1; done
    fi
    rm -rf "$work"
}
trap finish EXIT
ssh-keygen -q -t ed25519 -N '' -C door-bench -f "$work/key"

for _ in 1 2 3 4 5; do
    port=$((20000 + RANDOM % 40000))
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && continue
    TARVEN_GAME=$build/tarven TARVEN_DOOR=$build/tarven-door TARVEN_DOOR_OPTIONS="--max-callers $((callers + 10))" \
        TMPDIR=$work "$here/scripts/door-demo.sh" "$port" "$work/key.pub" >"$work/demo.out" 2>&1 &
    demo=$!
    for _ in $(seq 200); do
        grep -q '^door-demo: log: ' "$work/demo.out" && break
        kill -0 "$demo" 2>/dev/null || break
        sleep 0.05
    done
    grep -q '^door-demo: log: ' "$work/demo.out" && break
    demo=
done
[ -n "$demo" ] || { cat "$work/demo.out" >&2; echo "the demo board did not start" >&2; exit 1; }
board=$(sed -n "s|^door-demo: log: \(.*\)/door.log$|\1|p" "$work/demo.out")
"$build/tarven_door_bench" --sshd "$(cat "$board/sshd.pid")" --port "$port" --key "$work/key" \
    --user "$(id -un)" --game "$build/tarven" --callers "$callers" ${KEX:+--kex "$KEX"}
