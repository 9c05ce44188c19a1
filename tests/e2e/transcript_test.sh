# --transcript beside the full screen: the screen is the usual one, and the
# file gets the session as plain lines, commands and keyed answers included.
# Then TERM=dumb on the same terminal: the game falls back to plain lines,
# each typed command shown once (the terminal's own echo), nothing drawn.
source "$(dirname "$0")/lib.sh"

start_shell
run_game "$TARVEN --transcript $WORK/session.txt"
wait_for_title
enter_room_one
[ "$(pane_flag alternate_on)" = 1 ] || fail "the full screen does not use the alternate screen"
send -l 'pomeri stolicu'
send Enter
wait_for 'motornu testeru!!!' 5 || fail "no reply to pomeri stolicu"
send F1
wait_for 'F7  - PRICAJ' 5 || fail "F1 did not show the help"
send F10
wait_for 'Snimi \(Da/Ne\)' 5 || fail "F10 did not ask about saving"
send n
wait_for '^EXIT=[0-9]' 5 || fail "the game did not end after F10 and N"
[ "$(exit_code)" = 0 ] || fail "exit code $(exit_code), expected 0"

expected=$(cat <<'LINES'
MISTERIJA TARVEN-a
VELOR U PRAKSI
(c) 1992 VELOR U PRAKSI          tekstualna avantura          pritisni taster
Nalazite se u svojoj sobi. Brzi pogled vam otkriva da u sobi imate samo
radni sto sa dve fioke, PC AT, modem, stolicu i veliku rupu u podu.
Tu su, naravno, i vrata i prozor.
Poeni: 0 od 80, potezi: 0
=> pomeri stolicu
Pomeras stolicu. Pomerio si je ali je nesto zapinjalo.
Saginjes se i ispod stola nalazis motornu testeru!!!
Poeni: 7 od 80, potezi: 1
=> pomoc
F1  - pomoc               F8  - ISPITAJ
F2  - ucitava poziciju    F9  - UZMI
F3  - snima poziciju      F10 - kraj
F4  - inventar            ESC - brise komandu
F5  - melodije OFF        TAB - dopunjava komandu
F6  - melodije ON         PgUp- gore
F7  - PRICAJ              PgDn- dole
=> kraj
Trenutna pozicija nije snimljena. Snimi (Da/Ne) ?
=> n
VELOR U PRAKSI
LINES
)
[ -f "$WORK/session.txt" ] || fail "no transcript was written"
diff -u <(echo "$expected") "$WORK/session.txt" >&2 || fail "the transcript is not the session (above: - expected, + got)"
if LC_ALL=C grep -q $'\x1b' "$WORK/session.txt"; then fail "escape bytes in the transcript"; fi
check_terminal_given_back

# The transcript's reader goes away in the middle of the game: the game goes
# on (a later save happens), and once the terminal is the shell's again one
# line on stderr says that the transcript stopped.
send clear Enter
mkfifo "$WORK/reader.fifo"
head -c 30 "$WORK/reader.fifo" >/dev/null &
for _ in $(seq 100); do  # until it waits in the pipe's open for a writer
    grep -q wait_for_partner /proc/$!/wchan 2>/dev/null && break
    sleep 0.05
done
run_game "$TARVEN --transcript $WORK/reader.fifo"
wait_for_title
enter_room_one
send -l 'snimi kasnije'
send Enter
wait_for '^Pozicija snimljena\.' 5 || fail "reader gone: the game did not go on to the save"
[ -s "$WORK/KASNIJE" ] || fail "reader gone: no position was saved"
send F10
wait_for 'Snimi \(Da/Ne\)|^EXIT=[0-9]' 5 || fail "reader gone: F10 did not end the game"
screen_text | grep -q 'Snimi (Da/Ne)' && send n
wait_for '^EXIT=[0-9]' 5 || fail "reader gone: the game did not end"
[ "$(exit_code)" = 0 ] || fail "reader gone: exit code $(exit_code), expected 0"
[ "$(screen_text | grep -c 'reader.fifo: Broken pipe; the transcript')" = 1 ] ||
    fail "reader gone: not one message about the transcript after the game"
check_terminal_given_back
rm -f "$WORK/KASNIJE"
echo "ok: a transcript's reader going away stops the transcript, not the game"

# TERM=dumb: plain lines on the terminal itself.
send clear Enter
run_game "env TERM=dumb $TARVEN --fast"
wait_for '^Poeni: 0 od 80, potezi: 0$' 5 || fail "TERM=dumb: no plain status line"
wait_for '^=> ?$' 5 || fail "TERM=dumb: no prompt"
[ "$(pane_flag alternate_on)" = 0 ] || fail "TERM=dumb: the alternate screen was switched on"
send -l 'xyz'
send Enter
wait_for 'Ne razumem "XYZ"' 5 || fail "TERM=dumb: no reply to xyz"
[ "$(screen_text | grep -c '^=> xyz$')" = 1 ] || fail "TERM=dumb: the command is not shown exactly once"
send -l 'kraj'
send Enter
wait_for 'Snimi \(Da/Ne\)' 5 || fail "TERM=dumb: kraj did not ask about saving"
send -l 'n'
send Enter
wait_for '^EXIT=[0-9]' 5 || fail "TERM=dumb: the game did not end"
[ "$(exit_code)" = 0 ] || fail "TERM=dumb: exit code $(exit_code), expected 0"
screen_text | grep -q '^VELOR U PRAKSI$' || fail "TERM=dumb: the quit's words are missing"
check_terminal_given_back
echo "PASS ($NAME)"
