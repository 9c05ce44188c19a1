# Shared by the end-to-end scripts: the game in a tmux pane of 80 x 25 on a
# socket of its own, with helpers to type, look and wait. Sourced, not run.
# The plain-text and install tests take its start too (the program's path
# as $TARVEN, a work folder $WORK removed at the end, a UTF-8 locale); the
# plain ones define a fail of their own that goes on to the next check.

set -u

if [ $# -lt 1 ] || [ ! -x "$1" ]; then
    echo "usage: $0 path/to/tarven" >&2
    exit 2
fi
TARVEN=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
NAME=$(basename "$0" .sh)
SOCKET="tarven-e2e-$NAME-$$"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/tarven-e2e-XXXXXX")
export LC_ALL=C.UTF-8

tm() { tmux -L "$SOCKET" "$@"; }

cleanup() {
    tm kill-server >/dev/null 2>&1
    rm -rf "$WORK" 2>/dev/null || { sleep 0.5; rm -rf "$WORK"; }
}
trap cleanup EXIT

fail() {
    echo "FAIL ($NAME): $*" >&2
    echo "--- pane ---" >&2
    tm capture-pane -p -t e2e >&2 2>/dev/null
    exit 1
}

# A pane running an interactive shell in the work directory, with a short
# prompt so that rows are easy to read. The terminal type inside tmux is
# tmux-256color where its terminfo entry exists, else screen.
start_shell() {
    local term=screen
    infocmp tmux-256color >/dev/null 2>&1 && term=tmux-256color
    printf 'set -g default-terminal %s\nset -g status off\nset -g history-limit 200\n' "$term" >"$WORK/tmux.conf"
    tm -f "$WORK/tmux.conf" new-session -d -x 80 -y 25 -s e2e -c "$WORK" \
        "env PS1='$ ' HOME='$WORK' HISTFILE=/dev/null bash --norc --noprofile" || fail "cannot start tmux"
    wait_for '^\$' 5 || fail "the shell did not start"
}

screen_text() { tm capture-pane -p -t e2e; }
# -N: trailing blanks too, so that a blank row reads the same whatever
# invisible foreground its cells were written in.
screen_colours() { tm capture-pane -p -e -N -t e2e; }
row() { screen_text | sed -n "${1}p"; }
pane_flag() { tm display -p -t e2e "#{$1}"; }
send() { tm send-keys -t e2e "$@"; }

# The foreground colour (ANSI 0..15, bold counted as bright, or "default")
# in which the first text matching the pattern is shown.
fg_of() {
    local before fg=default bold=0 sgr param
    before=$(screen_colours | awk -v pat="$1" '{ i = match($0, pat); if (i) { printf "%s", substr($0, 1, i - 1); exit } print }')
    for sgr in $(printf '%s' "$before" | grep -o $'\e\\[[0-9;]*m' | sed 's/^.\[m$/.[0m/; s/^..//; s/m$//'); do
        for param in ${sgr//;/ }; do
            case $param in
                0) fg=default; bold=0 ;;
                1) bold=1 ;;
                22) bold=0 ;;
                39) fg=default ;;
                3[0-7]) fg=$((param - 30)) ;;
                9[0-7]) fg=$((param - 90 + 8)) ;;
            esac
        done
    done
    if [ "$fg" != default ] && [ "$bold" = 1 ] && [ "$fg" -lt 8 ]; then fg=$((fg + 8)); fi
    echo "$fg"
}

# Waits until the pane shows a line matching the extended regular
# expression, for at most the given seconds.
wait_for() {
    local pattern=$1 seconds=${2:-5}
    local tries=$((seconds * 20))
    while [ $tries -gt 0 ]; do
        screen_text | grep -Eq -- "$pattern" && return 0
        sleep 0.05
        tries=$((tries - 1))
    done
    return 1
}

# Waits at most $2 times 20 ms for process $1 to end.
wait_gone() {
    for _ in $(seq "$2"); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.02
    done
}

# Runs the game from the shell; its exit code is printed as EXIT=n.
run_game() { send "$* ; echo EXIT=\$?" Enter; }

exit_code() { screen_text | sed -n 's/^EXIT=\([0-9]*\)$/\1/p' | tail -1; }

# The terminal is given back: no alternate screen, the cursor shown, the
# keypad in normal mode, and a sane tty. The answer of stty is awaited by a
# marker that the typed command does not hold (its own echo contains
# "icanon", so a look between clear and stty's answer would find no modes).
check_terminal_given_back() {
    [ "$(pane_flag alternate_on)" = 0 ] || fail "the alternate screen is still on"
    [ "$(pane_flag cursor_flag)" = 1 ] || fail "the cursor is hidden"
    [ "$(pane_flag keypad_cursor_flag)" = 0 ] || fail "the keypad is still in application mode"
    local modes mode
    modeChecks=$((${modeChecks:-0} + 1))
    send "clear; echo \"MO\"\"DES $modeChecks: \$(stty -a | tr ' ' '\\n' | grep -Ex -- '-?(icanon|echo|icrnl|opost)' | tr '\\n' ' ')\"" Enter
    wait_for "^MODES $modeChecks: " 5 || fail "stty did not answer"
    modes=$(screen_text | grep "^MODES $modeChecks: ")
    for mode in icanon echo icrnl opost; do
        echo " $modes " | grep -q -- " $mode " || fail "terminal mode $mode was not restored: $modes"
    done
}

# The title screen: block letters on rows 9..13 and the credit on row 24.
wait_for_title() {
    wait_for 'pritisni taster' 5 || fail "the title screen did not appear"
    for r in 9 10 11 12 13; do
        row "$r" | grep -q '▒' || fail "row $r of the title has no block letters: '$(row "$r")'"
    done
    row 24 | grep -q 'VELOR U PRAKSI' || fail "row 24 of the title is not the credit: '$(row 24)'"
}

# A key past the title: the screen is cleared and room 1 is described.
enter_room_one() {
    send Space
    wait_for '^Nalazite se u svojoj sobi' 5 || fail "room 1's description did not appear"
    wait_for '^=>' 5 || fail "the command line did not appear"
}
