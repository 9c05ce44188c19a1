# Bytes that reach the game without being keys: a byte that is not UTF-8
# costs only itself, and what a terminal sends on its own (mouse reports,
# answers to its questions, its strings) is dropped whole. Control
# characters typed into a position's name make no file; a name outside
# ASCII is saved under its UTF-8 and loads from the command line.
source "$(dirname "$0")/lib.sh"

start_shell
run_game "$TARVEN"
wait_for_title
enter_room_one

forty_c=$(printf '63 %.0s' $(seq 40))
# what is sent (hex bytes) | what the command line must show
while IFS='|' read -r what bytes shown; do
    what=$(echo "$what" | sed 's/ *$//') bytes=$(eval echo "$bytes") shown=$(echo "$shown" | sed 's/^ *//; s/ *$//')
    # shellcheck disable=SC2086
    send -H $bytes
    wait_for "^=>$shown *\$" 3 || fail "$what: the command line is not '=>$shown': '$(screen_text | grep '^=>')'"
    echo "ok: $what"
    send Escape
    wait_for '^=> *$' 3 || fail "$what: Esc did not clear the line"
    sleep 0.1
done <<'TABLE'
an invalid byte, then text        | 61 62 ff $forty_c                                | abcccccccccccccccccccccccccccccccccccccccc
a Latin-2 letter, then text       | b9 63 64 65 66 67 68                             | cdefgh
a character cut short             | c3 41 c3 a9                                      | Aé
Serbian letters, folded           | c4 8d c5 a1 c4 91                                | csdj
a mouse report                    | 1b 5b 4d 20 21 21 61                             | a
a mouse report, newer form        | 1b 5b 3c 30 3b 31 32 3b 35 4d 61                 | a
a cursor position report          | 1b 5b 32 34 3b 38 30 52 61                       | a
device attributes                 | 1b 5b 3f 36 32 3b 32 32 63 61                    | a
a colour answer                   | 1b 5d 31 31 3b 72 67 62 3a 30 2f 30 2f 30 07 61  | a
a device control string           | 1b 50 31 24 72 30 6d 1b 5c 61                    | a
bracketed paste markers           | 1b 5b 32 30 30 7e 75 7a 6d 69 1b 5b 32 30 31 7e  | uzmi
TABLE

# A control character in a position's name: no name, no file.
send -l 'snimi a'
send -H 07
send -l b
send Enter
wait_for '^Nemoguce ime\.' 5 || fail "a name with BEL was not refused"
[ -z "$(ls "$WORK" | LC_ALL=C grep '[[:cntrl:]]')" ] || fail "a file name holds a control character: $(ls "$WORK" | od -c | head -3)"
echo "ok: a name with BEL makes no file"

# é is in the code page: the file's name is its UTF-8, and the name given on
# the command line finds it.
send -l 'snimi café'
send Enter
wait_for '^Pozicija snimljena\.' 5 || fail "snimi café did not save"
[ -f "$WORK/CAFé" ] || fail "no file CAFé: $(ls "$WORK" | od -c | head -3)"
send F10
wait_for 'Snimi \(Da/Ne\)|Da li' 5 && send n
wait_for '^EXIT=[0-9]' 5 || fail "the game did not end"
send clear Enter
run_game "$TARVEN café"
# A load that fails says so and waits for a key; one that works goes on to
# the title at once (its confirmation is overwritten too soon to be read).
wait_for 'pritisni taster|Ne mogu da nadjem' 5 || fail "tarven café showed neither the title nor a failed load"
screen_text | grep -q 'Ne mogu da nadjem' && fail "tarven café did not load what snimi café saved"
echo "ok: snimi café and tarven café"
wait_for_title
enter_room_one
send F10
wait_for 'Snimi \(Da/Ne\)' 2 && send n
wait_for '^EXIT=[0-9]' 5 || fail "the game did not end the second time"
echo "PASS ($NAME)"
