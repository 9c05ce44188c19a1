# Keys whose bytes come 30 ms apart (a slow link, a serial line, ssh over a
# busy network) are still those keys: F1 (help), the left arrow (west) and
# F10 (quit), each sent byte by byte as the terminal's terminfo entry spells
# it. A lone Esc still erases the command line.
source "$(dirname "$0")/lib.sh"

term=screen
infocmp tmux-256color >/dev/null 2>&1 && term=tmux-256color

# Sends the bytes of the terminfo capability $1, 30 ms apart.
slow_key() {
    local byte
    for byte in $(tput -T "$term" "$1" | od -An -tx1); do
        send -H "$byte"
        sleep 0.03
    done
}

start_shell
run_game "$TARVEN" /bz
wait_for_title
enter_room_one

send -l 'uzm'
wait_for '^=>uzm *$' 5 || fail "the typed letters are not shown"
slow_key kf1
wait_for '^F1  - pomoc' 5 || fail "F1 sent slowly did not show the help"
wait_for '^=> *$' 5 || fail "no empty command line after the help"
screen_text | grep -q 'OP' && fail "F1 sent slowly typed letters"
echo "ok: F1, 30 ms a byte"

send -l 'ab'
wait_for '^=>ab *$' 5 || fail "the typed letters are not shown"
slow_key kcub1
wait_for '^=>zapad *$' 5 || fail "the left arrow sent slowly did not go west"
wait_for '^=> *$' 5 || fail "no empty command line after going west"
screen_text | grep -q 'OD' && fail "the left arrow sent slowly typed letters"
echo "ok: the left arrow, 30 ms a byte"

send -l 'abc'
wait_for '^=>abc *$' 5 || fail "the typed letters are not shown"
send Escape
sleep 0.3
send -l 'd'
wait_for '^=>d *$' 5 || fail "a lone Esc did not erase the command line: '$(row 21)'"
send BSpace
echo "ok: a lone Esc erases the command line"

send -l 'inventar'
send Enter
wait_for '^Sa sobom nosis' 5 || fail "no reply to inventar"
slow_key kf10
wait_for 'Snimi \(Da/Ne\)' 5 || fail "F10 sent slowly did not ask about saving"
send -l n
wait_for '^EXIT=[0-9]+$' 5 || fail "the game did not end after F10 and N"
[ "$(exit_code)" = 0 ] || fail "exit code $(exit_code) after F10 and N"
echo "ok: F10, 30 ms a byte"
echo "PASS ($NAME)"
