# Ctrl-C ends the game, and so do SIGTERM and SIGHUP; a fatal signal kills
# it. Every time the terminal is given back.
source "$(dirname "$0")/lib.sh"

start_shell
send 'ulimit -c 0' Enter
run_game "$TARVEN"
wait_for_title
enter_room_one
send C-c
wait_for '^EXIT=[0-9]' 5 || fail "Ctrl-C did not end the game"
[ "$(exit_code)" = 130 ] || fail "exit code $(exit_code) after Ctrl-C, expected 130"
check_terminal_given_back

for case in TERM:143 HUP:129 SEGV:139 ABRT:134; do
    signal=${case%:*}
    expected=${case#*:}
    send clear Enter
    run_game "$TARVEN"
    wait_for_title
    game=$(pgrep -P "$(pane_flag pane_pid)" -x tarven) || fail "cannot find the game's process"
    kill -"$signal" "$game"
    wait_for '^EXIT=[0-9]' 5 || fail "SIG$signal did not end the game"
    [ "$(exit_code)" = "$expected" ] || fail "exit code $(exit_code) after SIG$signal, expected $expected"
    check_terminal_given_back
done
echo "PASS ($NAME)"
