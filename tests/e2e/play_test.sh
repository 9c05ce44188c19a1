# A short game in a real terminal: the title, room 1, an unknown command,
# F10 and N to quit; the quit banner stays on the normal screen, the exit
# code is 0 and the terminal is given back.
source "$(dirname "$0")/lib.sh"

start_shell
run_game "$TARVEN"
wait_for_title
enter_room_one
[ "$(pane_flag alternate_on)" = 1 ] || fail "the game does not use the alternate screen"
# DOS yellow (14) is ANSI bright yellow (11), DOS brown (6) ANSI yellow (3).
[ "$(fg_of 'Nalazite se')" = 11 ] || fail "the room description is not yellow: $(fg_of 'Nalazite se')"

# Esc clears the line at once and Backspace takes a character back; the keys
# typed during TAB's 300 ms tone wait for the editor.
send a b c Escape Tab x y z z BSpace Enter
wait_for '^=>xyz' 5 || fail "the command was not echoed"
wait_for '^Zao mi je\. Ne razumem "XYZ"\.' 5 || fail "no reply to xyz"
[ "$(fg_of 'Zao mi je')" = 3 ] || fail "the reply is not brown: $(fg_of 'Zao mi je')"

send F10
wait_for 'Snimi \(Da/Ne\)' 5 || fail "F10 did not ask about saving"
send n
wait_for '^EXIT=[0-9]' 5 || fail "the game did not end after F10 and N"
[ "$(exit_code)" = 0 ] || fail "exit code $(exit_code), expected 0"

banner=$(screen_text)
echo "$banner" | grep -q 'VELOR U PRAKSI' || fail "the quit banner is not left on the screen"
[ "$(echo "$banner" | grep -c '██')" -ge 5 ] || fail "the quit banner's block letters are missing"
ls "$WORK" | grep -qv tmux.conf && fail "the game left files behind: $(ls "$WORK")"
check_terminal_given_back
echo "PASS ($NAME)"
