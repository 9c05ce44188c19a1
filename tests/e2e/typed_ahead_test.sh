# Keys typed while the game is busy (the melody after a gain plays) are
# taken once it is free, and the screens they make are drawn when it waits
# again: a whole command typed ahead gets its reply, and letters typed
# after it show on the command line.
source "$(dirname "$0")/lib.sh"

start_shell
run_game "$TARVEN"
wait_for_title
enter_room_one

send -l 'pomeri stolicu'
send Enter
wait_for 'Pomeras stolicu' 5 || fail "no reply to the first command"
# The gain's melody plays now: the next command and three letters come meanwhile.
send -l 'uzmi testeru'
send Enter
send -l 'xyz'
wait_for '^Uzeo si TESTERU' 10 || fail "a command typed ahead got no reply"
wait_for '^=>xyz *$' 10 || fail "letters typed ahead are not shown once the game waits: '$(screen_text | grep '^=>' | tail -1)'"
screen_text | grep -q '^=>uzmi testeru *$' || fail "the command typed ahead is not shown above its reply"
echo "ok: a command and letters typed during a melody"
