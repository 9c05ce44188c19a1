# The game under the terminal types players have: for each one the screen
# reads (title, room 1, a command line that stands out, in colour or in
# reverse video), and every key arrives as the bytes that type's terminfo
# defines for it, not as tmux's own key names.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_extra.sh"

# vt100 has no page keys: those are skipped for it.
TERMS="xterm-256color xterm screen tmux-256color linux vt220 vt100"

# The bytes terminfo of $t defines for a capability, as hex for
# send-keys -H; nothing when the entry lacks it.
cap_hex() { tput -T "$t" "$1" 2>/dev/null | od -An -tx1; }
cap_shown() { tput -T "$t" "$1" 2>/dev/null | cat -v; }

# Waits until the given row matches the extended regular expression.
wait_row() {
    local r=$1 pattern=$2 tries=$((${3:-5} * 20))
    while [ $tries -gt 0 ]; do
        row "$r" | grep -Eq -- "$pattern" && return 0
        sleep 0.05
        tries=$((tries - 1))
    done
    return 1
}

row_of() { screen_text | grep -n -m1 -E -- "$1" | cut -d: -f1; }

# Sends the key terminfo of $t defines and waits for its effect. Returns 1
# (and says so) when the entry has no such key.
key() {
    local cap=$1 what=$2 pattern=$3 hex
    hex=$(cap_hex "$cap")
    if [ -z "$hex" ]; then
        echo "SKIP: $t: terminfo has no $cap ($what), not checked"
        return 1
    fi
    send -H $hex
    wait_for "$pattern" 5 || fail "$t: $what ($cap = $(cap_shown "$cap")) did not give: $pattern"
    echo "ok: $t: $what ($cap = $(cap_shown "$cap")) -> $pattern"
}

# Types text and waits for it on the command line.
type_text() {
    send -l "$1"
    wait_row 21 "^=>$1 *\$" 5 || fail "$t: typed '$1' is not on the command line: '$(row 21)'"
}

start_shell
for t in $TERMS; do
    if ! infocmp "$t" >/dev/null 2>&1; then
        echo "SKIP: no terminfo entry for $t on this machine"
        continue
    fi
    echo "--- TERM=$t (colours: $(tput -T "$t" colors 2>/dev/null), pairs: $(tput -T "$t" pairs 2>/dev/null))"
    send clear Enter
    run_game "env TERM=$t $TARVEN"
    wait_for_title
    enter_room_one
    echo "ok: $t: title and room 1 read"

    # The command line stands out from the message window: white on blue
    # where there are colours, reverse video where there are none.
    wait_row 21 '^=> *$' 5 || fail "$t: the command line is not on row 21: '$(row 21)'"
    line_look=$(look_at 21)
    room_look=$(look_at "$(row_of '^Nalazite se u svojoj sobi')")
    colours=$(tput -T "$t" colors 2>/dev/null) || colours=-1
    # Black is explicit with 16 colours or more; with 8 it is the default
    # background, since plain xterm's 64 pairs leave no pair to spare.
    if [ "$colours" -ge 16 ]; then black=0; else black=default; fi
    if [ "$colours" -ge 8 ]; then
        case "$line_look" in *"bg=4 "*) ;; *) fail "$t: the command line is not on blue: $line_look" ;; esac
        case "$room_look" in "fg=11 bg=$black "*) ;; *) fail "$t: the room is not yellow on black: $room_look" ;; esac
    else
        case "$line_look" in *"rev=1") ;; *) fail "$t: the command line does not stand out: $line_look" ;; esac
        case "$room_look" in *"bold=1 rev=0") ;; *) fail "$t: the room text is not bold, or is reversed: $room_look" ;; esac
    fi
    echo "ok: $t: command line $line_look, room text $room_look"

    key kf1 F1 'F1  - pomoc               F8  - ISPITAJ' &&
        { wait_for '^F7  - PRICAJ              PgDn- dole' 5 || fail "$t: the help is not complete"; }
    key kf4 F4 '^Sa sobom nosis:'
    key kcuu1 Up '^Odavde ne mozete ici na sever\.'
    key kcud1 Down '^Odavde ne mozete ici na jug\.'
    key kcub1 Left '^Odavde ne mozete ici na zapad\.'
    key kcuf1 Right '^Odavde ne mozete ici na istok\.'
    key kpp PgUp '^Odavde ne mozete ici gore\.'

    # F8 leaves "ispitaj " for the object, the cursor after it; a lone Esc
    # clears it without waiting for another key (ncurses would otherwise
    # wait a second to see whether a sequence follows).
    if key kf8 F8 '^=>ispitaj *$'; then
        [ "$(pane_flag cursor_x),$(pane_flag cursor_y)" = 10,20 ] ||
            fail "$t: after F8 the cursor is at $(pane_flag cursor_x),$(pane_flag cursor_y), expected column 11 of row 21"
        start=$(date +%s%N)
        send -H 1b
        wait_row 21 '^=> *$' 3 || fail "$t: Esc did not clear the line: '$(row 21)'"
        took=$((($(date +%s%N) - start) / 1000000))
        [ "$took" -lt 900 ] || fail "$t: Esc cleared the line only after $took ms"
        echo "ok: $t: a lone Esc cleared 'ispitaj ' in $took ms"
    fi

    # Backspace as ^H and as ^?, Enter as ^M and as ^J; Esc followed at once
    # by text clears the line and keeps the text.
    type_text abcd
    send -H 08
    wait_row 21 '^=>abc *$' 5 || fail "$t: Backspace as ^H did not take a character back: '$(row 21)'"
    send -H 0d
    wait_for '^Zao mi je\. Ne razumem "ABC"\.' 5 || fail "$t: Enter as ^M did not submit ABC"
    # Replies are brown: ANSI yellow without bold, plain text without colours.
    reply_look=$(look_at "$(row_of '^Zao mi je\. Ne razumem "ABC"')")
    if [ "$colours" -ge 8 ]; then expected="fg=3 bg=$black bold=0 rev=0"
    else expected="fg=default bg=default bold=0 rev=0"; fi
    [ "$reply_look" = "$expected" ] || fail "$t: the reply looks $reply_look, expected $expected"
    echo "ok: $t: Backspace as ^H, Enter as ^M; the reply is $reply_look"
    type_text zz
    send -H 1b 64 65 66 67
    wait_row 21 '^=>defg *$' 5 || fail "$t: Esc and text in one go did not leave 'defg': '$(row 21)'"
    send -H 7f
    wait_row 21 '^=>def *$' 5 || fail "$t: Backspace as ^? did not take a character back: '$(row 21)'"
    send -H 0a
    wait_for '^Zao mi je\. Ne razumem "DEF"\.' 5 || fail "$t: Enter as ^J did not submit DEF (or Esc kept zz)"
    echo "ok: $t: Esc then text at once, Backspace as ^?, Enter as ^J"
    # The type's own Backspace and keypad Enter, where it defines them.
    type_text ghij
    if [ -n "$(cap_hex kbs)" ]; then
        send -H $(cap_hex kbs)
        wait_row 21 '^=>ghi *$' 5 || fail "$t: kbs ($(cap_shown kbs)) did not take a character back: '$(row 21)'"
    else
        echo "SKIP: $t: terminfo has no kbs"
        send -H 7f
    fi
    if [ -n "$(cap_hex kent)" ]; then
        send -H $(cap_hex kent)
        enter="kent ($(cap_shown kent))"
    else
        send -H 0d
        enter="^M (no kent)"
    fi
    wait_for '^Zao mi je\. Ne razumem "GHI"\.' 5 || fail "$t: kbs and $enter did not submit GHI"
    echo "ok: $t: kbs ($(cap_shown kbs)) and $enter"

    key knp PgDn '^Nalazite se u mraku\. Jedini izvor svetlosti je'
    if ! key kf10 F10 'Snimi \(Da/Ne\)'; then
        echo "$t: quitting with the typed command instead"
        send -l kraj
        send Enter
        wait_for 'Snimi \(Da/Ne\)' 5 || fail "$t: kraj did not ask about saving"
    fi
    send -l n
    wait_for '^EXIT=[0-9]+$' 5 || fail "$t: the game did not end after N"
    [ "$(exit_code)" = 0 ] || fail "$t: exit code $(exit_code), expected 0"
    check_terminal_given_back
    echo "ok: $t: quit with exit code 0, terminal given back"
done
echo "PASS ($NAME)"
