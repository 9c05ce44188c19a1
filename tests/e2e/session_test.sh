# A session recorded in the full screen, with keys typed as a player types
# them and the game ended by Ctrl-C (a signal, not a key), replayed: in the
# full screen it plays to the same screen and ends there as at the end of
# input, and in plain text it says the same lines into its transcript; both
# save the same position.
source "$(dirname "$0")/lib.sh"

# The screen's rows that show something, trailing blanks cut.
shown_rows() { sed 's/ *$//' | grep -v '^$'; }
# Whether every line of file $1 is in file $2, in the same order.
in_order() { awk 'BEGIN { i = 0; n = 0 } NR == FNR { want[n++] = $0; next } i < n && $0 == want[i] { i++ } END { exit (i < n) ? 1 : 0 }' "$1" "$2"; }

start_shell
mkdir -p "$WORK/live" "$WORK/full" "$WORK/plain"
send "clear; cd live" Enter
run_game "'$TARVEN' --record ../game.session --transcript ../live.txt"
wait_for_title
enter_room_one
for command in 'pomeri stolicu' 'uzmi testeru' 'inventar'; do
    send -l "$command"
    sleep 0.3  # a player's pace: the times in the file are not all the same
    send Enter
    wait_for '^=> *$' 10 || fail "no prompt after '$command'"
done
send F3
wait_for 'snimljena pod imenom' 5 || fail "the save dialogue did not open"
send -l 'SOBA'
send Enter
wait_for '^=> *$' 10 || fail "no prompt after the save"
send -l 'uzmi lampu'
send Enter
wait_for '^=> *$' 10 || fail "no prompt after 'uzmi lampu'"
screen_text | shown_rows >"$WORK/live_screen.txt"
send C-c
wait_for '^EXIT=[0-9]' 10 || fail "Ctrl-C did not end the recorded game"
[ "$(exit_code)" = 130 ] || fail "the recorded game ended with $(exit_code), not 130"
[ -s "$WORK/live/SOBA" ] || fail "the recorded game saved no position"
grep -q '^key [0-9]* named F3 0$' "$WORK/game.session" || fail "F3 is not in the session as a named key"
[ "$(grep '^key ' "$WORK/game.session" | awk '{print $2}' | sort -u | wc -l)" -gt 3 ] ||
    fail "the keys' times were not recorded"

send "clear; cd ../full" Enter
wait_for '^\$' 5
run_game "'$TARVEN' --replay ../game.session"
wait_for '^EXIT=[0-9]' 20 || fail "the replay in the full screen did not end"
[ "$(exit_code)" = 1 ] || fail "the replay ended with $(exit_code), not 1 as at the end of input"
tm capture-pane -p -S -60 -t e2e | shown_rows >"$WORK/replay_screen.txt"
grep -q '^Uzeo si TESTERU' "$WORK/live_screen.txt" || fail "the live screen is not the game's: $(cat "$WORK/live_screen.txt")"
in_order "$WORK/live_screen.txt" "$WORK/replay_screen.txt" ||
    fail "the replay's last screen is not the recorded one: $(diff "$WORK/live_screen.txt" "$WORK/replay_screen.txt" | head -20)"
cmp -s "$WORK/live/SOBA" "$WORK/full/SOBA" || fail "the full-screen replay saved another position"

(cd "$WORK/plain" && "$TARVEN" --plain --replay ../game.session --transcript ../plain.txt </dev/null >/dev/null 2>&1)
[ $? = 1 ] || fail "the replay in plain text did not end with 1, as at the end of input"
cmp -s "$WORK/live.txt" "$WORK/plain.txt" || fail "the plain replay's transcript differs: $(diff "$WORK/live.txt" "$WORK/plain.txt" | head -5)"
cmp -s "$WORK/live/SOBA" "$WORK/plain/SOBA" || fail "the plain replay saved another position"
echo PASS
