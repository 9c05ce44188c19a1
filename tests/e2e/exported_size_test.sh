# LINES and COLUMNS exported in the environment (left from another window,
# or set by a shell) do not decide the size the game draws for: the screen
# is, cell for cell and colour for colour, the one drawn without them, on
# the title, in room 1 and after a command (INVENTAR). Once in a window larger than the
# exported size, once in one smaller.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_extra.sh"

# The screens of one game in a window of $1 x $2, with the environment
# settings that follow (none for the reference), separated by marker lines.
screens_of_game() {
    local columns=$1 lines=$2
    shift 2
    tm resize-window -t e2e -x "$columns" -y "$lines"
    sleep 0.2
    send "clear" Enter
    run_game env "$@" "$TARVEN" /bz
    wait_for 'pritisni taster' 5 || fail "the title did not appear ($columns x $lines, $*)"
    sleep 0.3
    echo "--- title"
    visible_screen
    send Space
    wait_for 'Nalazite se u svojoj sobi' 5 || fail "room 1 was not described ($columns x $lines, $*)"
    wait_for '=> *$' 5 || fail "no command line ($columns x $lines, $*)"
    sleep 0.2
    echo "--- room 1"
    visible_screen
    send -l 'inventar'
    send Enter
    wait_for 'Sa sobom nosis' 5 || fail "no reply to inventar ($columns x $lines, $*)"
    sleep 0.3
    echo "--- after inventar"
    visible_screen
    send F10
    wait_for 'Snimi \(Da/Ne\)' 5 || fail "F10 did not ask about saving ($columns x $lines, $*)"
    send -l n
    wait_for '^EXIT=[0-9]+$' 5 || fail "the game did not end ($columns x $lines, $*)"
}

start_shell
tm set -g window-size manual

while read -r columns lines exported; do
    # A failure inside the capture ends only its subshell: it is passed on.
    reference=$(screens_of_game "$columns" "$lines" TARVEN_NOTHING=1) || exit 1
    exported_run=$(screens_of_game "$columns" "$lines" $exported) || exit 1
    if [ "$reference" != "$exported_run" ]; then
        diff <(echo "$reference") <(echo "$exported_run") | head -30 >&2
        fail "$columns x $lines with $exported exported: the screen differs from the one drawn without them"
    fi
    echo "ok: $columns x $lines with $exported: the same screens as without them"
done <<'CASES'
100 30 LINES=25 COLUMNS=80
80 25 LINES=30 COLUMNS=100
CASES
echo "PASS ($NAME)"
