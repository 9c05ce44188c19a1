# Ctrl-Z and fg, and the signals that end the game, at the moments when the
# game is not waiting for a key: during a melody and during a long delay of
# the finale. After fg the whole screen is back as it was, also where the
# shell has written over it (a terminal with no alternate screen); a signal
# ends the game at once, leaves no position file and gives the terminal back.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_extra.sh"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
cursor() { tm display -p -t e2e '#{cursor_x},#{cursor_y}'; }

# suspend_game WHAT [PID]: Ctrl-Z, and the shell says the job stopped; with
# the game's PID, also until the process itself is stopped (the shell's
# screen may still show an older job's "Stopped" line).
suspend_game() {
    send C-z
    wait_for 'Stopped' 5 || fail "$1: Ctrl-Z did not suspend the game"
    [ $# -ge 2 ] || return 0
    for _ in $(seq 250); do
        [[ $(ps -o stat= -p "$2") == T* ]] && return 0
        sleep 0.02
    done
    fail "$1: the game's process did not stop"
}

only_our_files() {
    local extra
    extra=$(ls "$WORK" | grep -vx -e tmux.conf -e FINALE)
    [ -z "$extra" ] || fail "$1: the game left files behind: $extra"
}

start_shell

write_server_room_position "$WORK/FINALE"

# --- Ctrl-Z and fg: with the alternate screen (tmux-256color) and without
# one (vt220), where the shell's output lands on the game's own screen.
for t in tmux-256color vt220; do
    infocmp "$t" >/dev/null 2>&1 || { echo "SKIP: no terminfo entry for $t"; continue; }
    send clear Enter
    run_game "env TERM=$t $TARVEN"
    wait_for_title
    enter_room_one
    send -l xyz
    send Enter
    wait_for '^Zao mi je\. Ne razumem "XYZ"\.' 5 || fail "$t: no reply to xyz"
    send -l 'pomeri st'
    wait_for '^=>pomeri st *$' 5 || fail "$t: the typed text is not on the line"
    text=$(screen_text) look=$(visible_screen) at=$(cursor)

    suspend_game "$t"
    check_terminal_given_back
    send 'clear; seq 1000 1030; sleep 0.3; fg; echo EXIT=$?' Enter
    wait_for '^1030$' 5 || fail "$t: the shell did not run while the game was stopped"
    wait_same_screen "$text" "$look" "$t: after fg" 5
    [ "$(cursor)" = "$at" ] || fail "$t: after fg the cursor is at $(cursor), was at $at"
    echo "ok: $t: after Ctrl-Z, shell output and fg the whole screen and cursor are as before"

    # Suspended in the middle of the melody: after fg it plays on and the
    # turn ends as usual.
    header=$(screen_text | sed -n 1,8p)
    send -l olicu
    send Enter
    wait_for '^Pomeras stolicu\.' 5 || fail "$t: no reply to pomeri stolicu"
    suspend_game "$t: melody"
    sleep 0.5
    screen_text | grep -q 'Pomeras stolicu' && [ "$t" != vt220 ] &&
        fail "$t: the game's screen is still shown while it is stopped"
    send 'fg; echo EXIT=$?' Enter
    wait_for '^Pomeras stolicu\.' 5 || fail "$t: the screen did not come back after fg in the melody"
    wait_for '^=> *$' 5 || fail "$t: the turn did not end after fg in the melody"
    [ "$(screen_text | sed -n 1,8p)" != "$header" ] || fail "$t: the header did not show the new points"
    echo "ok: $t: suspended during the melody, after fg the turn ended and the points were shown"

    send F10
    wait_for 'Snimi \(Da/Ne\)' 5 || fail "$t: F10 did not ask about saving"
    send -l n
    wait_for '^EXIT=0$' 5 || fail "$t: the game did not end with exit code 0 after F10 and N"
    check_terminal_given_back
done

# --- signals during the melody: the game ends at once, before the melody
# would have ended (1940 ms).
for case in INT:130 TERM:143 HUP:129; do
    signal=${case%:*} expected=${case#*:}
    send clear Enter
    run_game "$TARVEN"
    wait_for_title
    enter_room_one
    game=$(pgrep -P "$(pane_flag pane_pid)" -x tarven) || fail "cannot find the game's process"
    send -l 'pomeri stolicu'
    send Enter
    wait_for '^Pomeras stolicu\.' 5 || fail "SIG$signal: no reply to pomeri stolicu"
    start=$(now_ms)
    if [ "$signal" = INT ]; then send C-c; else kill -"$signal" "$game"; fi
    wait_for '^EXIT=[0-9]+$' 5 || fail "SIG$signal during the melody did not end the game"
    took=$(($(now_ms) - start))
    [ "$(exit_code)" = "$expected" ] || fail "exit code $(exit_code) after SIG$signal, expected $expected"
    [ "$took" -lt 1500 ] || fail "SIG$signal during the melody: the game ended only after $took ms"
    if [ "$signal" != HUP ]; then
        screen_text | grep -q '^Pomeras stolicu\.' || fail "SIG$signal: the last screen is not left visible"
    fi
    check_terminal_given_back
    only_our_files "SIG$signal during the melody"
    echo "ok: SIG$signal during the melody: exit $expected after $took ms, terminal given back, no files"
done

# --- signals during the 5 s pause after the echo of the first long chat
# line: the game ends at once, and the chat's next line never comes.
pause_line="tfelumar -- evo nekog novajlije, zela\. da probamo domine na njemu\?"
next_line='ajde, pejdzuj ga'
for case in INT:130 TERM:143 HUP:129; do
    signal=${case%:*} expected=${case#*:}
    send clear Enter
    run_game "$TARVEN FINALE"
    wait_for_title
    send Space
    wait_for '^Nalazite se u prostorijama VELOR-a' 5 || fail "the position did not put us in the server room"
    game=$(pgrep -P "$(pane_flag pane_pid)" -x tarven) || fail "cannot find the game's process"
    send -l 'ispitaj node'
    send Enter
    wait_for "^$pause_line\$" 40 || fail "SIG$signal: the chat did not reach its first long pause"
    start=$(now_ms)
    if [ "$signal" = INT ]; then send C-c; else kill -"$signal" "$game"; fi
    wait_for '^EXIT=[0-9]+$' 4 || fail "SIG$signal during a delay did not end the game"
    took=$(($(now_ms) - start))
    [ "$(exit_code)" = "$expected" ] || fail "exit code $(exit_code) after SIG$signal, expected $expected"
    [ "$took" -lt 2500 ] || fail "SIG$signal during a delay: the game ended only after $took ms"
    if [ "$signal" != HUP ]; then
        screen_text | grep -Eq "^$pause_line\$" || fail "SIG$signal: the last screen is not left visible"
        screen_text | grep -q "$next_line" && fail "SIG$signal: the chat went on after the signal"
    fi
    check_terminal_given_back
    only_our_files "SIG$signal during a delay"
    echo "ok: SIG$signal in a 5 s delay: exit $expected after $took ms, terminal given back, no files"
done
# --- a signal to the suspended game ends it at once, without fg; the shell
# keeps its terminal (no redraw, no game left among the jobs). The shell's
# `kill %1` sends SIGCONT after the signal; from elsewhere a stopped process
# gets a signal only when it is continued, so there the signal is followed by
# SIGCONT by hand (as `bg` would).
for case in "TERM:kill %1" "HUP:kill -HUP %1" "INT:then SIGCONT" "TERM:then SIGCONT"; do
    signal=${case%%:*} how=${case#*:}
    send clear Enter
    run_game "$TARVEN"
    wait_for_title
    enter_room_one
    game=$(pgrep -P "$(pane_flag pane_pid)" -x tarven) || fail "cannot find the game's process"
    suspend_game "$how on a stopped game" "$game"
    send clear Enter
    start=$(now_ms)
    if [ "$how" = "then SIGCONT" ]; then kill -"$signal" "$game"; sleep 0.2; kill -CONT "$game"; else send "$how" Enter; fi
    wait_gone "$game" 100
    took=$(($(now_ms) - start))
    if kill -0 "$game" 2>/dev/null; then
        kill -KILL "$game"
        fail "$how: the stopped game still lives $took ms later"
    fi
    send 'jobs; echo JOBS=done' Enter
    wait_for '^JOBS=done' 5 || fail "$how: the shell did not answer"
    screen_text | sed -n '/^\$ jobs/,$p' | grep -Eq '^\[[0-9]+\][+-]? +(Stopped|Running)' &&
        fail "$how: the game is still one of the shell's jobs"
    [ "$(pane_flag alternate_on)" = 0 ] || fail "$how: the game took the screen again"
    check_terminal_given_back
    echo "ok: SIG$signal ($how) on the suspended game ended it after $took ms"
done
echo "PASS ($NAME)"
