#!/usr/bin/env bash
# A private board: an sshd of its own on 127.0.0.1:PORT that serves the game
# through tarven-door to the public keys in the file KEYS, as the account
# that runs this script (root or an ordinary user). Its host key, its
# configuration (the sample tarven-door.conf with this account and these
# paths put in), the callers' folders and the log all live in one temporary
# folder; Ctrl-C stops the sshd and every call, and removes the folder.
#
# Usage: scripts/door-demo.sh PORT KEYS
# TARVEN_GAME and TARVEN_DOOR name the programs (else build/release is
# built, as ./play does); TARVEN_DOOR_OPTIONS adds settings of the door
# (for example "--max-callers 2 --idle-seconds 60").
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
say() { printf 'door-demo: %s\n' "$*"; }

if [ $# -ne 2 ] || ! [[ $1 =~ ^[0-9]+$ ]] || [ "$1" -lt 1 ] || [ "$1" -gt 65535 ]; then
    echo "usage: $0 PORT KEYS   (KEYS: a file of public keys, as authorized_keys holds them)" >&2
    exit 2
fi
port=$1 keys=$2
[ -r "$keys" ] || { echo "$0: cannot read $keys" >&2; exit 2; }
sshd=/usr/sbin/sshd
[ -x "$sshd" ] || { echo "$0: no $sshd: install openssh-server" >&2; exit 1; }

game=${TARVEN_GAME:-} door=${TARVEN_DOOR:-}
if [ -z "$game" ] || [ -z "$door" ]; then
    build="$here/build/release"
    if [ ! -x "$build/tarven" ] || [ ! -x "$build/tarven-door" ]; then
        say "building the game and the door in $build"
        "$here/scripts/setup-packages.sh" build-essential cmake pkg-config libncurses-dev libasound2-dev gettext
        cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVEN_TESTS=OFF -DTARVEN_BENCH=OFF >/dev/null
        cmake --build "$build" -j"$(nproc)" --target tarven tarven-door >/dev/null
    fi
    game=${game:-$build/tarven} door=${door:-$build/tarven-door}
fi
game=$(readlink -f "$game") door=$(readlink -f "$door")

work=$(mktemp -d "${TMPDIR:-/tmp}/tarven-door-demo-XXXXXX")
sshd_pid=

# Every process of the board: the sshd and all it started (each call's
# sshd, the door and the game), newest first.
board_processes() {
    ps -e -o pid=,ppid= | awk -v root="$1" '
        { parent[$1] = $2 }
        END { for (p in parent) { q = p; while (q in parent && q != root && q > 1) q = parent[q]; if (q == root) print p } }'
}
stop() {
    trap - EXIT INT TERM
    set +e  # whatever fails here, the rest is still stopped and removed
    if [ -n "$sshd_pid" ]; then
        local pids
        pids=$(board_processes "$sshd_pid")
        # shellcheck disable=SC2086
        [ -n "$pids" ] && kill -TERM $pids 2>/dev/null
        for _ in $(seq 20); do
            pids=$(for p in $pids; do [ -d /proc/$p ] && echo "$p"; done)
            [ -z "$pids" ] && break
            sleep 0.1
        done
        # shellcheck disable=SC2086
        [ -n "$pids" ] && kill -KILL $pids 2>/dev/null
        wait "$sshd_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

user=$(id -un)
ssh-keygen -q -t ed25519 -N '' -C tarven-door-demo -f "$work/host_key"
install -m 0600 "$keys" "$work/authorized_keys"
force="ForceCommand $(printf '%q ' "$door" --state "$work/state" --game "$game" --log "$work/door.log")${TARVEN_DOOR_OPTIONS:-}"
{
    cat <<CONFIG
# The demo's own sshd: only this address and port, only this account, only keys.
Port $port
ListenAddress 127.0.0.1
HostKey $work/host_key
PidFile $work/sshd.pid
AuthorizedKeysFile $work/authorized_keys
# The keys file lies in a temporary folder (0700, this account's own), not
# under a home folder, where the checks of StrictModes would look.
StrictModes no
UsePAM no
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
AllowUsers $user
# Many callers may be connecting at the same moment.
MaxStartups 400:30:800
LoginGraceTime 30
CONFIG
    sed -e "s|^Match User tarven\$|Match User $user|" -e "s|^\( *\)ForceCommand .*|\1$force|" \
        "$here/packaging/door/tarven-door.conf"
} >"$work/sshd_config"

if [ "$(id -u)" -eq 0 ]; then
    [ -d /run/sshd ] || mkdir -p -m 0755 /run/sshd  # sshd's own empty folder
elif ! grep -Eq '^devpts /dev/pts devpts .*gid=5(,|$| )' /proc/mounts; then
    # sshd gives a caller's terminal to the group tty, which only works
    # where /dev/pts is mounted with gid=5 (as Debian mounts it).
    say "note: /dev/pts is not mounted with gid=5: sshd run by an ordinary user cannot give callers a terminal here; call with ssh -T (the plain mode)"
fi
"$sshd" -t -f "$work/sshd_config"
"$sshd" -D -f "$work/sshd_config" -E "$work/sshd.log" &
sshd_pid=$!
for _ in $(seq 100); do
    grep -q "Server listening" "$work/sshd.log" 2>/dev/null && break
    kill -0 "$sshd_pid" 2>/dev/null || { cat "$work/sshd.log" >&2; exit 1; }
    sleep 0.05
done
grep -q "Server listening" "$work/sshd.log" || { cat "$work/sshd.log" >&2; exit 1; }

say "the board answers on 127.0.0.1:$port, as the account $user"
say "call it with one of the keys in $keys:"
say "  ssh -p $port -i YOUR_KEY -o UserKnownHostsFile=/dev/null -o StrictHostKeyChecking=no $user@127.0.0.1"
say "  (add --lang en or /bz after it; ssh -T for the plain mode)"
say "host key: $(ssh-keygen -lf "$work/host_key.pub")"
say "callers' folders: $work/state/callers"
say "log: $work/door.log"
say "Ctrl-C stops the board and removes $work"
wait "$sshd_pid"
