# A signal that ends the game arriving while a save syncs its temporary
# file (strace puts it there): in the plain-text mode, which has no
# handlers, and in the full screen, the game ends only after the save, no
# temporary file is left and the position is whole.
source "$(dirname "$0")/lib.sh"

if ! strace -qq -o /dev/null true 2>/dev/null; then
    echo "SKIP ($NAME): strace cannot trace here"
    exit 0
fi

# strace's injection: the signal at the first fsync, which is the
# temporary file's (the folder's comes after the rename).
# LeakSanitizer cannot work under ptrace: a sanitizer build's leak check is
# off for the traced game.
at_sync() {
    echo "env ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        "strace -qq -f -o /dev/null -e trace=fsync -e inject=fsync:signal=SIG$1:when=1"
}

check_save() {
    local what=$1 left
    left=$(cd "$WORK" && ls -A | grep -E '^\.POZ\.tmp\.' || true)
    [ -z "$left" ] || fail "$what: a temporary file was left: $left"
    [ "$(stat -c %s "$WORK/POZ" 2>/dev/null)" = 420 ] || fail "$what: the position is not whole"
    rm -f "$WORK/POZ"
}

for signal in TERM INT HUP QUIT; do
    (cd "$WORK" && printf 'pomeri stolicu\nsnimi poz\nkraj\nn\n' |
        $(at_sync "$signal") "$TARVEN" --fast >/dev/null 2>&1)
    check_save "plain mode, SIG$signal"
    echo "ok: plain mode: SIG$signal at the sync leaves the position whole and no temporary file"
done

start_shell
for case in TERM:143 INT:130 HUP:129 QUIT:131; do
    signal=${case%:*} expected=${case#*:}
    send clear Enter
    run_game "$(at_sync "$signal") $TARVEN"
    wait_for_title
    enter_room_one
    send -l 'snimi poz'
    send Enter
    wait_for '^EXIT=[0-9]' 5 || fail "full screen, SIG$signal at the sync did not end the game"
    [ "$(exit_code)" = "$expected" ] || fail "full screen, SIG$signal: exit code $(exit_code), expected $expected"
    check_save "full screen, SIG$signal"
    check_terminal_given_back
    echo "ok: full screen: SIG$signal at the sync, exit $expected, the position whole and no temporary file"
done
echo "PASS ($NAME)"
