# Ways the game ends that a player does not choose from the menu: output to
# a file or a pipe, signals that would end it, a pipe that breaks, a file
# size limit of zero, a closed standard input. Each row: how it is started,
# what is done to it, the exit code; after each the terminal must be given
# back (modes, alternate screen, cursor, keypad).
source "$(dirname "$0")/lib.sh"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

game_pid() {
    local pid tries=100
    while [ $tries -gt 0 ]; do
        pid=$(pgrep -P "$(pane_flag pane_pid)" -x tarven) && { echo "$pid"; return 0; }
        # under a pipe or a subshell the game is a grandchild of the shell
        pid=$(pgrep -x tarven -s "$(ps -o sid= -p "$(pane_flag pane_pid)" | tr -d ' ')") && { echo "$pid"; return 0; }
        sleep 0.05
        tries=$((tries - 1))
    done
    return 1
}

# Waits until the game has read its terminal's modes and taken it over.
wait_game_running() {
    game=$(game_pid) || fail "$1: the game did not start"
    sleep 0.5
}

# stdout to a file or a pipe: the game plays in plain lines of text, and
# the terminal it reads from is left as it was.
row_stdout_file() {
    send "$TARVEN > out.txt; echo EXIT=\$?" Enter
    wait_game_running "stdout to a file"
    send -l kraj
    send Enter
    wait_for '^EXIT=[0-9]' 5 || fail "stdout to a file: kraj did not end the game"
    [ "$(exit_code)" = 0 ] || fail "stdout to a file: exit code $(exit_code), expected 0"
    grep -q 'Nalazite se u svojoj sobi' "$WORK/out.txt" || fail "stdout to a file: the game did not write there"
}

row_stdout_pipe() {
    send "$TARVEN | cat; echo EXIT=\${PIPESTATUS[0]}" Enter
    wait_for 'Nalazite se u svojoj sobi' 5 || fail "stdout to a pipe: room 1 was not described"
    send -l kraj
    send Enter
    wait_for '^EXIT=[0-9]' 5 || fail "stdout to a pipe: kraj did not end the game"
    [ "$(exit_code)" = 0 ] || fail "stdout to a pipe: exit code $(exit_code), expected 0"
}

# A signal that would end the game ends it as SIGTERM does: at once, with
# 128 + its number, the last screen left in view. SIGSEGV and SIGABRT kill
# it, after the terminal is given back and the last screen printed.
row_signal() {
    local signal=$1 expected=$2
    run_game "$TARVEN"
    wait_for_title
    enter_room_one
    game=$(game_pid) || fail "SIG$signal: cannot find the game"
    kill -"$signal" "$game"
    wait_for '^EXIT=[0-9]' 5 || fail "SIG$signal did not end the game"
    [ "$(exit_code)" = "$expected" ] || fail "exit code $(exit_code) after SIG$signal, expected $expected"
    screen_text | grep -q '^Nalazite se u svojoj sobi' || fail "SIG$signal: the last screen is not left in view"
}

# The reader of the game's output goes away: the next write breaks the pipe
# (the answer to a command, if the first lines went out before the reader
# left).
row_broken_pipe() {
    send "$TARVEN | head -c 1 >/dev/null; echo EXIT=\${PIPESTATUS[0]}" Enter
    sleep 0.5
    send -l xyz
    send Enter
    wait_for '^EXIT=[0-9]' 5 || fail "broken pipe: the game did not end"
    [ "$(exit_code)" = 141 ] || fail "broken pipe: exit code $(exit_code), expected 141"
}

# No file may grow: the game plays, a save is refused with its message,
# nothing is left behind, and quitting ends with 0.
row_no_file_size() {
    run_game "(ulimit -f 0; exec $TARVEN)"
    wait_for_title
    enter_room_one
    send -l 'snimi poz'
    send Enter
    wait_for '^Pozicija nije snimljena\.' 5 || fail "ulimit -f 0: the save was not refused with its message"
    send -l kraj
    send Enter
    wait_for '^EXIT=[0-9]' 5 || fail "ulimit -f 0: kraj did not end the game"
    [ "$(exit_code)" = 0 ] || fail "ulimit -f 0: exit code $(exit_code), expected 0"
    [ ! -e "$WORK/POZ" ] || fail "ulimit -f 0: a position file was left behind"
    ls -A "$WORK" | grep -q '^\.POZ\.tmp' && fail "ulimit -f 0: a temporary file was left behind"
}

# Standard input closed: the game does not take a pipe of its own for the
# keyboard; it finds no input and ends at once with an error.
row_stdin_closed() {
    run_game "$TARVEN <&-"
    wait_for '^EXIT=[0-9]' 3 || fail "stdin closed: the game did not end"
    [ "$(exit_code)" = 1 ] || fail "stdin closed: exit code $(exit_code), expected 1"
}

start_shell
send 'ulimit -c 0' Enter
rows=(
    "stdout to a file|row_stdout_file"
    "stdout to a pipe|row_stdout_pipe"
    "SIGUSR1|row_signal USR1 138"
    "SIGUSR2|row_signal USR2 140"
    "SIGALRM|row_signal ALRM 142"
    "SIGPIPE sent|row_signal PIPE 141"
    "SIGXCPU|row_signal XCPU 152"
    "SIGVTALRM|row_signal VTALRM 154"
    "SIGPROF|row_signal PROF 155"
    "SIGSYS|row_signal SYS 159"
    "SIGTRAP|row_signal TRAP 133"
    "SIGPWR|row_signal PWR 158"
    "SIGSTKFLT|row_signal STKFLT 144"
    "SIGSEGV|row_signal SEGV 139"
    "SIGABRT|row_signal ABRT 134"
    "a broken pipe|row_broken_pipe"
    "ulimit -f 0|row_no_file_size"
    "stdin closed|row_stdin_closed"
)
for entry in "${rows[@]}"; do
    what=${entry%%|*}
    send clear Enter
    start=$(now_ms)
    ${entry#*|}
    code=$(exit_code)
    check_terminal_given_back
    echo "ok: $what: exit $code, terminal given back ($(($(now_ms) - start)) ms)"
done
rm -f "$WORK/out.txt"
echo "PASS ($NAME)"
