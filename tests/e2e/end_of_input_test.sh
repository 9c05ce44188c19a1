# End of input ends the game promptly with an error code and the terminal
# given back: stdin at the end of a file, a pipe that closes, and the
# terminal itself going away.
source "$(dirname "$0")/lib.sh"

start_shell
run_game "$TARVEN < /dev/null"
wait_for '^EXIT=[0-9]' 3 || fail "the game did not end at the end of /dev/null"
[ "$(exit_code)" != 0 ] || fail "exit code 0 at the end of input"
check_terminal_given_back

send clear Enter
run_game "sleep 1 | $TARVEN"
wait_for '^EXIT=[0-9]' 4 || fail "the game did not end when its input pipe closed"
[ "$(exit_code)" != 0 ] || fail "exit code 0 when the input pipe closed"
check_terminal_given_back

# The terminal goes away: the pane is killed under the running game.
tm new-window -d -t e2e -n gone "exec '$TARVEN'"
sleep 0.5
game=$(tm display -p -t e2e:gone '#{pane_pid}') || fail "cannot find the game's window"
kill -0 "$game" 2>/dev/null || fail "the game did not start in its own window"
tm kill-window -t e2e:gone
for _ in $(seq 40); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$game" 2>/dev/null && { kill -KILL "$game"; fail "the game kept running after its terminal went away"; }
echo "PASS ($NAME)"
