# Resizing at the awkward moments: on the title, in the middle of a typed
# command, during a melody and during the finale. Below 80 x 24 the game
# shows a notice; back at 80 x 25 the whole screen is as it was, and the game
# goes on: typed text kept, keys typed meanwhile taken, the melody's length
# unchanged, the finale playing on while the window was small.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_extra.sh"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
cursor() { tm display -p -t e2e '#{cursor_x},#{cursor_y}'; }
rows() { screen_text | sed -n "$1,$2p"; }

# Shrinks the window and waits for the notice naming the new size.
shrink() {
    tm resize-window -t e2e -x "$1" -y "$2"
    wait_for '^Prozor mora biti najmanje 80 x 24\.' 5 || fail "$3: no notice at $1 x $2"
    wait_for "^\(sada $1 x $2\)" 5 || fail "$3: the notice does not give the size $1 x $2"
}

# Back to 80 x 25, and the screen must become the one from before.
restore_and_compare() {
    tm resize-window -t e2e -x 80 -y 25
    wait_same_screen "$1" "$2" "$3" 3
}

start_shell
tm set -g window-size manual

# --- the title, then room 1 by a key pressed while the window is small
run_game "$TARVEN"
wait_for_title
text=$(screen_text) look=$(visible_screen)
shrink 60 20 title
shrink 80 23 title
restore_and_compare "$text" "$look" title
echo "ok: title: notice at 60 x 20 and 80 x 23, the title redrawn whole at 80 x 25"
shrink 79 25 title
send Space
sleep 0.3
screen_text | grep -q 'Nalazite se' && fail "title: the game went on while the window was too small"
tm resize-window -t e2e -x 80 -y 25
wait_for '^Nalazite se u svojoj sobi' 5 || fail "title: the key typed while the window was small was lost"
wait_for '^=>' 5 || fail "room 1: no command line"
echo "ok: title: a key typed at 79 x 25 waited and was taken at 80 x 25"

# --- in the middle of a typed command
send -l 'pomeri sto'
wait_for '^=>pomeri sto *$' 5 || fail "typing: 'pomeri sto' is not on the command line"
text=$(screen_text) look=$(visible_screen) at=$(cursor)
shrink 70 25 typing
restore_and_compare "$text" "$look" typing
[ "$(cursor)" = "$at" ] || fail "typing: the cursor is at $(cursor) after the resize, was at $at"
send -l licu
wait_for '^=>pomeri stolicu *$' 5 || fail "typing: the typed text was not kept: '$(row 21)'"
echo "ok: typing: line and cursor ($at) redrawn as before, typing goes on"

# --- during the gain melody that follows moving the chair (1940 ms)
header=$(rows 1 8)
start=$(now_ms)
send Enter
wait_for '^Pomeras stolicu\.' 5 || fail "melody: no reply to pomeri stolicu"
text=$(screen_text) look=$(visible_screen)
screen_text | sed -n 21p | grep -q '=>' && fail "melody: the next turn began at once, no melody was played"
small=$(now_ms)
shrink 60 20 melody
sleep 1
tm resize-window -t e2e -x 80 -y 25
back=$(now_ms)
# The melody may end while we look: then the next turn has redrawn the
# header and the command line, and only the message window is compared.
outcome=none
for _ in $(seq 60); do
    after=$(screen_text) after_look=$(visible_screen)
    if [ "$(echo "$after" | sed -n 1,20p)" = "$(echo "$text" | sed -n 1,20p)" ] &&
       [ "$(echo "$after_look" | sed -n 1,20p)" = "$(echo "$look" | sed -n 1,20p)" ]; then
        outcome=same
        break
    fi
    if echo "$after" | sed -n 21p | grep -q '^=>'; then
        [ "$(echo "$after" | sed -n 9,20p)" = "$(echo "$text" | sed -n 9,20p)" ] && outcome=ended
        break
    fi
    sleep 0.05
done
case $outcome in
    same) echo "ok: melody: screen redrawn as before while the melody went on" ;;
    ended) echo "ok: melody: message window redrawn as before (the melody ended meanwhile)" ;;
    *) diff <(echo "$text") <(screen_text) >&2; fail "melody: the screen at 80 x 25 again is not the one from before" ;;
esac
wait_for '^=> *$' 5 || fail "melody: the next turn did not come"
took=$(($(now_ms) - start))
echo "     melody: Enter to the next prompt $took ms, of which $((back - small)) ms resized"
[ "$took" -ge 1900 ] || fail "melody: over in $took ms, shorter than its 1940 ms"
[ "$took" -lt 2700 ] || fail "melody: took $took ms, it waited while the window was small"
[ "$(rows 1 8)" != "$header" ] || fail "melody: the header did not show the points afterwards"
echo "ok: melody: lasted ${took} ms from Enter, its length kept, header updated"

send F10
wait_for 'Snimi \(Da/Ne\)' 5 || fail "F10 did not ask about saving"
send -l n
wait_for '^EXIT=[0-9]+$' 5 || fail "the game did not end after F10 and N"
[ "$(exit_code)" = 0 ] || fail "exit code $(exit_code) after F10 and N"
check_terminal_given_back

# --- the finale, from a position in the server room
write_server_room_position "$WORK/FINALE"
send clear Enter
run_game "$TARVEN FINALE"
wait_for_title
send Space
wait_for '^Nalazite se u prostorijama VELOR-a' 5 || fail "the position did not put us in the server room"
send -l 'ispitaj node'
send Enter
pause_line="tfelumar -- evo nekog novajlije, zela\. da probamo domine na njemu\?"
wait_for "^$pause_line\$" 40 || fail "finale: the chat did not reach the first long pause"
# 5 seconds of stillness follow that line.
text=$(screen_text) look=$(visible_screen) small=$(now_ms)
shrink 60 20 finale
restore_and_compare "$text" "$look" finale
echo "ok: finale: the chat screen redrawn as before in a pause ($(($(now_ms) - small)) ms of its 5030)"

# Small through the next pause and the two steps after it; the key that
# answers the node's question is typed meanwhile.
wait_for '^kadrena -- i odavde isto ;\)$' 30 || fail "finale: the chat did not go on"
small=$(now_ms)
shrink 60 20 finale
send -l x
sleep 10
tm resize-window -t e2e -x 80 -y 25
back=$(now_ms)
wait_for '^zela -- zdravo, trazili ste me\?$' 2 ||
    fail "finale: what came while the window was small ($((back - small)) ms) is not on the screen"
screen_text | grep -qFx '(zela se ukljucuje u razgovor)' || fail "finale: zela's arrival is missing"
echo "ok: finale: played on through $((back - small)) ms at 60 x 20, shown whole at 80 x 25"
wait_for '^Node 7 is now off line\.$' 120 || fail "finale: the node did not go off line"
screen_text | grep -qFx 'Press any key to shut down node 7.' || fail "finale: the node's question is missing"
echo "ok: finale: the key typed while small shut the node down"
wait_for '^C:\\>$' 5 || fail "finale: no DOS prompt"
send -l tarven
send Enter
wait_for '^Username:' 5 || fail "finale: TARVEN did not ask for a name"
send -l e2e
send Enter
wait_for '^ +HAPPY END$' 15 || fail "finale: no HAPPY END"
wait_for '^EXIT=[0-9]+$' 5 || fail "finale: the game did not end"
[ "$(exit_code)" = 0 ] || fail "finale: exit code $(exit_code)"
screen_text | grep -q 'Na kraju partije imao si 80 od mogucih 80\.' || fail "finale: the score is not 80"
screen_text | grep -q 'Igru si zavrsio za 23 od potrebnih 23' || fail "finale: the moves are not 23"
check_terminal_given_back
echo "ok: finale: ended normally with 80 points in 23 moves, exit code 0"
echo "PASS ($NAME)"
