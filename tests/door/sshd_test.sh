#!/usr/bin/env bash
# The door behind a real sshd, as scripts/door-demo.sh serves it on
# 127.0.0.1: callers' positions kept apart, no shell, file or forwarding
# for anyone, the busy board, the idle caller, the dropped caller, and the
# same screens over ssh as in a local game. Skipped without openssh-server.
# Usage: sshd_test.sh path/to/tarven path/to/tarven-door
# TARVEN_DOOR_TEST_OPTIONS adds settings of the door to every board.
set -u
[ -x /usr/sbin/sshd ] || { echo "SKIP: /usr/sbin/sshd is missing (openssh-server)"; exit 77; }
[ $# -eq 2 ] && [ -x "$1" ] && [ -x "$2" ] || { echo "usage: $0 path/to/tarven path/to/tarven-door" >&2; exit 2; }
GAME=$(readlink -f "$1") DOOR=$(readlink -f "$2")
TOP=$(cd "$(dirname "$0")/../.." && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/tarven-door-test-XXXXXX")
SOCKET="tarven-door-test-$$"
export LC_ALL=C.UTF-8
declare -A demoPid demoPort demoCallers demoLog

tm() { tmux -L "$SOCKET" "$@"; }
cleanup() {
    tm kill-server >/dev/null 2>&1
    for name in "${!demoPid[@]}"; do kill -TERM "${demoPid[$name]}" 2>/dev/null; done
    for name in "${!demoPid[@]}"; do
        for _ in $(seq 50); do kill -0 "${demoPid[$name]}" 2>/dev/null || break; sleep 0.1; done
    done
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    for name in "${!demoLog[@]}"; do echo "--- door log of $name ---" >&2; cat "${demoLog[$name]}" >&2 2>/dev/null; done
    exit 1
}

# Two callers, each with a key of their own.
for who in A B; do ssh-keygen -q -t ed25519 -N '' -C "caller $who" -f "$WORK/key$who" || fail "ssh-keygen"; done
cat "$WORK/keyA.pub" "$WORK/keyB.pub" >"$WORK/keys"
# The folder name as the door should make it: the fingerprint ssh-keygen
# prints, in base64 safe for a file name.
folder_of() { ssh-keygen -lf "$WORK/key$1.pub" | awk '{ print $2 }' | sed 's/^SHA256://' | tr '/+' '_-'; }

# A board on a free port: the demo with these door options.
start_demo() {
    local name=$1 options="$2 ${TARVEN_DOOR_TEST_OPTIONS:-}" port pid
    for _ in 1 2 3 4 5; do
        port=$((20000 + RANDOM % 40000))
        (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && continue  # taken
        TARVEN_GAME=$GAME TARVEN_DOOR=$DOOR TARVEN_DOOR_OPTIONS=$options TMPDIR=$WORK \
            "$TOP/scripts/door-demo.sh" "$port" "$WORK/keys" >"$WORK/demo-$name.out" 2>&1 &
        pid=$!
        for _ in $(seq 200); do
            grep -q "^door-demo: log: " "$WORK/demo-$name.out" && break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        if grep -q "^door-demo: log: " "$WORK/demo-$name.out"; then
            demoPid[$name]=$pid demoPort[$name]=$port
            demoCallers[$name]=$(sed -n "s/^door-demo: callers' folders: //p" "$WORK/demo-$name.out")
            demoLog[$name]=$(sed -n 's/^door-demo: log: //p' "$WORK/demo-$name.out")
            return 0
        fi
        wait "$pid" 2>/dev/null
    done
    cat "$WORK/demo-$name.out" >&2
    fail "the demo board $name did not start"
}

# ssh to a board as caller A or B; the rest are ssh's arguments.
ssh_command() {
    local name=$1 who=$2
    echo "ssh -F /dev/null -p ${demoPort[$name]} -i $WORK/key$who -o UserKnownHostsFile=/dev/null" \
        "-o StrictHostKeyChecking=no -o BatchMode=yes -o LogLevel=ERROR -o ConnectTimeout=10 $(id -un)@127.0.0.1"
}
call() {
    local name=$1 who=$2
    shift 2
    # shellcheck disable=SC2046
    timeout 30 $(ssh_command "$name" "$who") "$@"
}

start_demo main ""
callers=${demoCallers[main]}

# --- Each caller's positions are their own --------------------------------
# A saves after one move with 7 points, B after three moves with none.
out=$(printf 'pomeri stolicu\nsnimi ISTO\nkraj\n' | call main A -- /bz 2>&1)
echo "$out" | grep -q "Pozicija snimljena" || fail "A's save: $out"
out=$(printf 'inventar\ninventar\ninventar\nsnimi ISTO\nkraj\n' | call main B -- /bz 2>&1)
echo "$out" | grep -q "Pozicija snimljena" || fail "B's save: $out"
folderA="$callers/$(folder_of A)" folderB="$callers/$(folder_of B)"
for f in "$folderA" "$folderB"; do
    [ "$(stat -c %a "$f")" = 700 ] || fail "$f is not 0700"
    [ "$(stat -c %s "$f/ISTO")" = 420 ] || fail "no position ISTO in $f"
done
cmp -s "$folderA/ISTO" "$folderB/ISTO" && fail "the two callers' positions are the same file content"
for who in A B; do
    case $who in A) want="Poeni: 7 od 80, potezi: 1" ;; B) want="Poeni: 0 od 80, potezi: 3" ;; esac
    out=$(printf 'ucitaj ISTO\ninventar\nkraj\nn\n' | call main "$who" -- /bz 2>&1)
    echo "$out" | grep -q "Pozicija uspesno ucitana" || fail "$who could not load ISTO: $out"
    after=$(echo "$out" | sed -n '/^=> ucitaj ISTO/,$p' | grep -m1 '^Poeni:')
    case $after in "${want/potezi: ?/potezi: }"*) ;; *) fail "$who loaded someone else's ISTO: '$after', want after it '$want'" ;; esac
done

# Neither reaches the other's: through the parent folder, through links
# to B's file or folder (relative or absolute), or through a link up.
cp "$folderB/ISTO" "$WORK/B-before"
cp "$folderB/ISTO" "$callers/ISTO"  # a position one folder up
ln -s "../$(folder_of B)/ISTO" "$folderA/BREL"
ln -s "$folderB/ISTO" "$folderA/BABS"
ln -s "../$(folder_of B)" "$folderA/BDIR"
ln -s .. "$folderA/UP"
for name in ../ISTO BREL BABS BDIR/ISTO UP/ISTO; do
    out=$(printf 'ucitaj %s\nsnimi %s\nkraj\nn\n' "$name" "$name" | call main A -- /bz 2>&1)
    echo "$out" | grep -q "Pozicija uspesno ucitana" && fail "A loaded $name: $out"
    echo "$out" | grep -q "^=> snimi $name" || fail "the session of $name did not reach the save: $out"
    cmp -s "$folderB/ISTO" "$WORK/B-before" || fail "A's save as $name changed B's position"
    cmp -s "$callers/ISTO" "$WORK/B-before" || fail "A's save as $name wrote into the callers' folder"
done
[ "$(find "$callers" -maxdepth 1 -type f | wc -l)" = 1 ] || fail "files appeared among the callers' folders: $(ls -a "$callers")"
find "$folderB" -newer "$WORK/B-before" | grep -q . && fail "something in B's folder changed: $(ls -la "$folderB")"
rm -f "$callers/ISTO" "$folderA"/B* "$folderA/UP"

# --- No shell, no file, no forwarding ------------------------------------
for command in 'cat /etc/passwd' 'sh -c id' 'ISTO' '/bz; id'; do
    out=$(call main A "$command" </dev/null 2>&1) && fail "'$command' was let through: $out"
    echo "$out" | grep -q "Tabla ne izvrsava naredbe" || fail "'$command' was not refused with the door's line: $out"
    echo "$out" | grep -Eq "root:|uid=" && fail "'$command' ran: $out"
    [ "$(echo "$out" | wc -l)" = 1 ] || fail "the refusal of '$command' is more than one line: $out"
done
out=$(call main A -- --lang en cat /etc/passwd </dev/null 2>&1)
echo "$out" | grep -q "The board runs no commands" || fail "the refusal asked in English is not English: $out"
out=$(call main A -s sftp </dev/null 2>&1) && fail "the sftp subsystem was let through: $out"
out=$(call main A -W "127.0.0.1:${demoPort[main]}" </dev/null 2>&1) && fail "a forwarded connection was made: $out"
echo "$out" | grep -q "SSH-2.0" && fail "a forwarded connection reached the sshd: $out"
out=$(call main A -o ExitOnForwardFailure=yes -N -R "127.0.0.1:0:127.0.0.1:${demoPort[main]}" </dev/null 2>&1) &&
    fail "a remote forwarding was set up: $out"
# Without a key in sshd's report (not possible through this sshd, whose
# only method is a key) the door refuses in one line.
out=$(env -u SSH_USER_AUTH SSH_ORIGINAL_COMMAND= "$DOOR" --state "$WORK/nokey" --game "$GAME" --log "$WORK/nokey.log" </dev/null 2>&1) &&
    fail "a caller without a key was let in: $out"
[ "$out" = "Tabla ne zna ko zove: pozovite sa svojim javnim kljucem." ] || fail "the refusal of a caller without a key: $out"
grep -q "refused=no key" "$WORK/nokey.log" || fail "the refusal without a key is not logged"
[ -e "$WORK/nokey/callers" ] && fail "a caller without a key got a folder"

# --- The terminal: the same screens as a local game ------------------------
printf 'set -g status off\nset -g history-limit 0\n' >"$WORK/tmux.conf"
pane_wait() {  # session, extended pattern, seconds
    for _ in $(seq $(($3 * 20))); do
        tm capture-pane -p -t "$1" 2>/dev/null | grep -Eq -- "$2" && return 0
        sleep 0.05
    done
    return 1
}
screen_of() { tm capture-pane -p -e -N -t "$1"; }
# The two games' screens become the same once both have drawn (5 s at most).
same_screens() {
    for _ in $(seq 50); do
        [ "$(screen_of local)" = "$(screen_of remote)" ] && return 0
        sleep 0.1
    done
    return 1
}
mkdir -p "$WORK/local"
for term in xterm-256color screen linux; do
    infocmp "$term" >/dev/null 2>&1 || { echo "no terminfo entry for $term: not compared"; continue; }
    tm -f "$WORK/tmux.conf" new-session -d -x 80 -y 25 -s local -c "$WORK/local" \
        "env TERM=$term LANG=C.UTF-8 $GAME /bz; sleep 30" || fail "tmux"
    tm new-session -d -x 80 -y 25 -s remote "env TERM=$term $(ssh_command main A) -tt -- /bz; sleep 30" || fail "tmux"
    for s in local remote; do pane_wait "$s" 'pritisni taster' 10 || fail "$term: no title in the $s game"; done
    same_screens || fail "$term: the title over ssh differs: $(diff <(screen_of local) <(screen_of remote) | head -20)"
    for s in local remote; do tm send-keys -t "$s" Space; done
    for s in local remote; do pane_wait "$s" '^=>' 10 || fail "$term: no command line in the $s game"; done
    for s in local remote; do tm send-keys -t "$s" 'otvori gornju fioku' Enter; done
    for s in local remote; do pane_wait "$s" 'fioku' 10 || fail "$term: the command did not show in the $s game"; done
    same_screens || fail "$term: the room over ssh differs: $(diff <(screen_of local) <(screen_of remote) | head -20)"
    tm kill-session -t local
    tm kill-session -t remote
done

# --- A dropped caller leaves no process behind -----------------------------
# The game runs in the caller's folder: its processes are found by that.
processes_in() {
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/cwd" 2>/dev/null)" = "$1" ] || continue
        [ "$(awk '{ print $3 }' "$p/stat" 2>/dev/null)" = Z ] && continue
        echo "${p#/proc/}"
    done
}
# Waits until no process runs in the folder, for at most the given seconds.
no_processes_in() {
    for _ in $(seq $(($2 * 10))); do
        [ -z "$(processes_in "$1")" ] && return 0
        sleep 0.1
    done
    return 1
}
# The calls above were hung up by closing their terminals.
no_processes_in "$folderA" 10 || fail "the games of the calls above are still running: $(processes_in "$folderA")"
tm -f "$WORK/tmux.conf" new-session -d -x 80 -y 25 -s drop "exec $(ssh_command main A) -tt" || fail "tmux"
pane_wait drop 'pritisni taster' 10 || fail "the dropped caller's title did not appear"
game=$(processes_in "$folderA")
[ "$(echo "$game" | wc -w)" = 1 ] || fail "not one game in A's folder: '$game'"
door=$(awk '{ print $4 }' "/proc/$game/stat")
kill -KILL "$(tm display -p -t drop '#{pane_pid}')"
running() { [ -e "/proc/$1/stat" ] && [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" != Z ]; }
for _ in $(seq 100); do
    running "$game" || running "$door" || break
    sleep 0.05
done
running "$game" && fail "the game of a dropped caller is still running"
running "$door" && fail "the door of a dropped caller is still running"
no_processes_in "$folderA" 5 || fail "processes of a dropped caller are still running: $(processes_in "$folderA")"
grep -q "ended=hang-up" "${demoLog[main]}" || fail "the dropped call is not logged as a hang-up"

# --- The busy board and the idle caller -----------------------------------
start_demo small "--max-callers 1 --idle-seconds 3"
mkfifo "$WORK/held"
call small A -- /bz <"$WORK/held" >"$WORK/held.out" 2>&1 &
heldCall=$!
exec 7>"$WORK/held"  # A's input stays open and says nothing
for _ in $(seq 200); do grep -q "pritisni taster" "$WORK/held.out" && break; sleep 0.05; done
grep -q "pritisni taster" "$WORK/held.out" || fail "the first caller's game did not start: $(cat "$WORK/held.out")"
out=$(call small B </dev/null 2>&1) && fail "caller 2 of 1 was let in: $out"
[ "$out" = "Tabla je zauzeta: svi cvorovi su u upotrebi. Pozovite ponovo kasnije." ] || fail "caller 2 of 1 heard: $out"
out=$(call small B -- --lang en </dev/null 2>&1)
[ "$out" = "The board is busy: every node is in use. Please call again later." ] || fail "caller 2 of 1 in English heard: $out"
# A says nothing for the idle time: the call ends, and the node is free again.
for _ in $(seq 300); do kill -0 "$heldCall" 2>/dev/null || break; sleep 0.05; done
kill -0 "$heldCall" 2>/dev/null && fail "the idle caller was not ended"
exec 7>&-
grep -q "Veza je prekinuta: predugo niste pritisnuli nijedan taster." "$WORK/held.out" || fail "the idle caller was not told: $(cat "$WORK/held.out")"
grep -q "ended=idle" "${demoLog[small]}" || fail "the idle call is not logged as idle"
grep -q "refused=busy" "${demoLog[small]}" || fail "the busy refusal is not logged"
out=$(printf 'kraj\n' | call small B -- /bz 2>&1)
echo "$out" | grep -q "pritisni taster" || fail "the node was not freed after the idle call: $out"
# With a terminal too: the game is hung up and the caller told.
tm -f "$WORK/tmux.conf" new-session -d -x 80 -y 25 -s idle "$(ssh_command small A) -tt; sleep 30" || fail "tmux"
pane_wait idle 'pritisni taster' 10 || fail "the idle terminal caller's title did not appear"
pane_wait idle 'predugo niste pritisnuli' 15 || fail "the idle terminal caller was not ended: $(tm capture-pane -p -t idle)"
no_processes_in "${demoCallers[small]}/$(folder_of A)" 5 || fail "the idle terminal caller's game is still running"

# --- The log: one line per call ------------------------------------------------
grep -Eq "caller=SHA256:[A-Za-z0-9+/]{43} from=127\.0\.0\.1 start=[0-9T:-]+Z end=[0-9T:-]+Z ended=quit" "${demoLog[main]}" ||
    fail "no call line of the expected form in the log"
echo PASS
