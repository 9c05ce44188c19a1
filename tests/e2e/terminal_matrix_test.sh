# The game under the terminal types players have, each in a window of
# 80 x 25 and of 80 x 24: the screen reads (title, room 1, a command line
# that stands out, in colour on an explicit black or in reverse video), every
# key arrives as the bytes that type's terminfo defines for it, not as tmux's
# own key names, and what terminfo does not list is read as the game's keys:
# the keypad in application mode, unknown escape sequences, Alt and a key,
# the control keys the tty would take, Serbian letters.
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

# How many cells of the pane show the terminal's default background (a
# light one on a light-themed terminal).
default_background_cells() {
    visible_screen | grep -o '/[^;]*;' | grep -c '^/[01],d;\|^/[^,]*,d,'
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

# Whether terminfo of $t makes Esc O and this character a function key.
function_key_final() { infocmp -1 "$t" 2>/dev/null | grep -Eq "^[[:space:]]*kf[0-9]+=\\\\EO$1,"; }

start_shell
tm set -g window-size manual
for t in $TERMS; do
  if ! infocmp "$t" >/dev/null 2>&1; then
      echo "SKIP: no terminfo entry for $t on this machine"
      continue
  fi
  for rows in 25 24; do
    tm resize-window -t e2e -x 80 -y "$rows"
    echo "--- TERM=$t at 80 x $rows (colours: $(tput -T "$t" colors 2>/dev/null), pairs: $(tput -T "$t" pairs 2>/dev/null))"
    send clear Enter
    run_game "env TERM=$t $TARVEN"
    wait_for_title
    colours=$(tput -T "$t" colors 2>/dev/null) || colours=-1
    [ "$colours" -lt 8 ] || [ "$(default_background_cells)" = 0 ] ||
        fail "$t: $(default_background_cells) cells of the title show the default background, not black"
    enter_room_one
    [ "$colours" -lt 8 ] || [ "$(default_background_cells)" = 0 ] ||
        fail "$t: $(default_background_cells) cells of room 1 show the default background, not black"
    echo "ok: $t: title and room 1 read, on black throughout"

    # The command line stands out from the message window: white on blue
    # where there are colours, reverse video where there are none.
    wait_row 21 '^=> *$' 5 || fail "$t: the command line is not on row 21: '$(row 21)'"
    line_look=$(look_at 21)
    room_look=$(look_at "$(row_of '^Nalazite se u svojoj sobi')")
    # Black is an explicit colour, so a light-themed terminal shows it too.
    black=0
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
    # by a letter is Alt and that letter, an extended key that leaves the
    # line as it is.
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
    wait_row 21 '^=>zzefg *$' 5 || fail "$t: Alt-d and text did not leave 'zzefg': '$(row 21)'"
    send -H 7f
    wait_row 21 '^=>zzef *$' 5 || fail "$t: Backspace as ^? did not take a character back: '$(row 21)'"
    send -H 0a
    wait_for '^Zao mi je\. Ne razumem "ZZEF"\.' 5 || fail "$t: Enter as ^J did not submit ZZEF"
    echo "ok: $t: Alt-d leaves the line, Backspace as ^?, Enter as ^J"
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

    # The keypad in application mode as Esc O and a character (what tmux
    # and screen send; their entries do not list it): digits and operators
    # type themselves, keypad Enter enters. A character that terminfo makes
    # a function key (vt100's keypad) stays that key.
    keypad_hex='' keypad_text=''
    for pair in p0 q1 r2 s3 t4 u5 v6 w7 x8 y9 'j*' 'k+' 'l,' 'm-' n. o/ 'X='; do
        function_key_final "${pair:0:1}" && continue
        keypad_hex+=" 1b 4f $(printf %s "${pair:0:1}" | od -An -tx1)"
        keypad_text+=${pair:1:1}
    done
    send -H $keypad_hex
    wait_row 21 "^=>$(printf %s "$keypad_text" | sed 's/[.*+]/\\&/g') *\$" 5 ||
        fail "$t: the keypad did not type '$keypad_text': '$(row 21)'"
    send -H 1b 4f 4d
    wait_for "^Zao mi je\. Ne razumem \"$(printf %s "$keypad_text" | sed 's/[.*+]/\\&/g')\"\." 5 ||
        fail "$t: keypad Enter (Esc O M) did not submit '$keypad_text'"
    echo "ok: $t: keypad as Esc O x typed '$keypad_text', keypad Enter entered it"

    # Escape sequences the game does not know are dropped whole: a key with
    # a modifier, the bracketed-paste markers around pasted text.
    type_text ab
    send -H 1b 5b 31 3b 35 41  1b 5b 32 30 30 7e 63 64 1b 5b 32 30 31 7e  1b 5b 39 39 7a
    wait_row 21 '^=>abcd *$' 5 || fail "$t: unknown sequences were not dropped whole: '$(row 21)'"
    # Ctrl-S, Ctrl-Q and Ctrl-\ are typed like letters (the tty neither
    # stops the output nor sends a signal), Serbian letters are folded.
    send C-s C-q 'C-\'
    send -l ' iseći žicu ČĆŠŽĐđ'
    wait_row 21 '^=>abcd‼◄∟ iseci zicu CCSZDjdj *$' 5 ||
        fail "$t: control keys or Serbian letters were not typed as expected: '$(row 21)'"
    send Escape
    wait_row 21 '^=> *$' 5 || fail "$t: Esc did not clear the line"
    echo "ok: $t: unknown sequences dropped, Ctrl-S Ctrl-Q Ctrl-\\ typed, Serbian letters folded"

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
done
echo "PASS ($NAME)"
