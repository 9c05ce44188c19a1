# The terminal goes away while the game waits, and no SIGHUP reaches the
# game (it is blocked, as under `sh -c 'trap "" HUP; tarven'` in some
# setups): in every kind of wait the game still notices the hang-up at once
# and ends with 129. Each row: what the game is started with, what brings it
# to the wait, and a pattern the window shows when it is there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_extra.sh"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
trim_spaces() { printf '%s' "$1" | sed 's/^ *//; s/ *$//'; }

write_server_room_position "$WORK/FINALE"

# The game with SIGHUP blocked; its exit code lands in a file once it ends
# (the shell around it ignores the hang-up, so it outlives the terminal).
cat >"$WORK/blocked-hup.sh" <<EOF
#!/bin/sh
trap '' HUP
perl -MPOSIX -e 'sigprocmask(SIG_BLOCK, POSIX::SigSet->new(SIGHUP)) or die; exec @ARGV or die' '$TARVEN' "\$@"
echo \$? >"$WORK/rc.\$\$"
EOF
chmod +x "$WORK/blocked-hup.sh"

to_room_one() { wait_for 'pritisni taster' 5 && send Space && wait_for '^=>' 5; }
to_keys() { to_room_one; }
to_melody() { to_room_one && send -l 'pomeri stolicu' && send Enter && wait_for '^Pomeras stolicu\.' 5; }
to_quit_question() { to_melody && wait_for '^=> *$' 5 && send F10 && wait_for 'Snimi \(Da/Ne\)' 5; }
to_too_small() { to_room_one && tm resize-window -t e2e -x 40 -y 10 && wait_for 'najmanje 80 x 24' 5; }
to_chat() {
    to_room_one && send -l 'ispitaj node' && send Enter &&
        wait_for '^tfelumar -- evo nekog novajlije' 40
}

while IFS='|' read -r what arguments reach; do
    what=$(trim_spaces "$what") reach=$(trim_spaces "$reach")
    arguments=$(trim_spaces "$arguments")
    rm -f "$WORK"/rc.*
    # A tmux server of its own for each row: killing it is the hang-up.
    SOCKET="tarven-e2e-$NAME-$$-${what// /-}"
    printf 'set -g default-terminal screen\nset -g status off\n' >"$WORK/tmux.conf"
    infocmp tmux-256color >/dev/null 2>&1 && sed -i 's/ screen$/ tmux-256color/' "$WORK/tmux.conf"
    tm -f "$WORK/tmux.conf" new-session -d -x 80 -y 25 -s e2e -c "$WORK" "$WORK/blocked-hup.sh $arguments" ||
        fail "$what: cannot start tmux"
    tm set -g window-size manual
    "$reach" || fail "$what: the game did not reach the wait"
    game=$(pgrep -x tarven -s "$(ps -o sid= -p "$(tm display -p -t e2e '#{pane_pid}')" | tr -d ' ')") ||
        fail "$what: cannot find the game"
    start=$(now_ms)
    tm kill-server
    wait_gone "$game" 100
    took=$(($(now_ms) - start))
    if kill -0 "$game" 2>/dev/null; then
        kill -KILL "$game"
        fail "$what: the game still runs $took ms after its terminal went away"
    fi
    for _ in $(seq 50); do ls "$WORK"/rc.* >/dev/null 2>&1 && break; sleep 0.02; done
    rc=$(cat "$WORK"/rc.* 2>/dev/null)
    [ "$rc" = 129 ] || fail "$what: exit code '$rc' after the hang-up, expected 129"
    [ "$took" -lt 1000 ] || fail "$what: the game ended only $took ms after the hang-up"
    echo "ok: hang-up $what: exit 129 after $took ms"
done <<'TABLE'
waiting for a key        |        | to_keys
in a melody              |        | to_melody
at the quit question     |        | to_quit_question
at the too-small notice  |        | to_too_small
in the chat's pauses     | FINALE | to_chat
TABLE
echo "PASS ($NAME)"
