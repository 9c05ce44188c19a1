# Resizing and suspending: below 80 x 24 a notice, the screen again when it
# fits; Ctrl-Z gives the terminal back and `fg` brings the game back drawn.
source "$(dirname "$0")/lib.sh"

start_shell
run_game "$TARVEN"
wait_for_title
enter_room_one

tm resize-window -t e2e -x 60 -y 20
wait_for '80 x 24' 5 || fail "no notice in a window of 60 x 20"
tm resize-window -t e2e -x 80 -y 25
wait_for '^Nalazite se u svojoj sobi' 5 || fail "the screen did not come back at 80 x 25"
row 21 | grep -q '^=>' || fail "the command line is not on row 21 after the resize: '$(row 21)'"

send C-z
wait_for 'Stopped' 5 || fail "Ctrl-Z did not suspend the game"
send clear Enter
check_terminal_given_back
send 'fg; echo EXIT=$?' Enter
wait_for '^Nalazite se u svojoj sobi' 5 || fail "the screen was not redrawn after fg"
[ "$(pane_flag alternate_on)" = 1 ] || fail "the game did not take the alternate screen back"
send x y z Enter
wait_for '^Zao mi je\. Ne razumem "XYZ"\.' 5 || fail "the game does not take keys after fg"
send C-c
wait_for '^EXIT=130' 5 || fail "Ctrl-C did not end the game after fg"
check_terminal_given_back
echo "PASS ($NAME)"
