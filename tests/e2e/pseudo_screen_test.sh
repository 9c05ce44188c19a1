# The pseudo-edition on the full screen: the English game of the plain-text tests
# typed into a real terminal, the help, both questions of a save, the chat
# and the end; on every screen each text a reader sees carries the marks
# ({...}) and none is cut short by its place (a row, a field of the header);
# and the command line's usage and mistakes on the terminal.
source "$(dirname "$0")/lib.sh"
# shellcheck source=../plain/pseudo_marks.sh
source "$(dirname "$0")/../plain/pseudo_marks.sh"
# shellcheck source=../fixtures/plain_game.sh
source "$(dirname "$0")/../fixtures/plain_game.sh"

# Waits until the screen has stayed the same for 150 ms (5 s at most) and
# adds it to screens.txt, the frames' and the title's drawing characters,
# the figures beside the header's MAX and MIN and the command row left out.
settle() {
    local before now i
    before=$(screen_text)
    for i in $(seq 1 50); do
        sleep 0.15
        now=$(screen_text)
        [ "$now" = "$before" ] && break
        before=$now
    done
    printf '%s\n' "$now" | sed -e 's/[^ -~]/ /g' -e 's/^ *=>.*//' -e '/{AX}/s/[0-9]//g' >>"$WORK/screens.txt"
}

start_shell
run_game "$TARVEN --lang qps --fast"
wait_for 'press any key\}' 5 || fail "the title did not appear"
settle
send Space
settle
while IFS= read -r line; do
    if [ -n "$line" ]; then send -l "$line"; fi
    send Enter
    settle
done < <(plain_game en)
wait_for '^EXIT=[0-9]' 10 || fail "the game did not end"
[ "$(exit_code)" = 0 ] || fail "exit code $(exit_code)"
grep -q '{F1  - help' "$WORK/screens.txt" || fail "the help was never shown"
grep -q 'Yes/No)?}' "$WORK/screens.txt" || fail "the question was never shown"
grep -q 'HAPPY END' "$WORK/screens.txt" || fail "the end was never shown"
# The command line's usage and mistakes on the terminal, --lang first or last.
for arguments in "-h --lang qps" "--lang=qps --bogus" "--transcript= --lang qps"; do
    send "clear && tmux -L $SOCKET clear-history" Enter
    # The last run's EXIT= must be gone before this run's is waited for.
    for _ in $(seq 100); do
        screen_text | grep -q '^EXIT=[0-9]' || break
        sleep 0.05
    done
    run_game "$TARVEN $arguments"
    wait_for '^EXIT=[0-9]' 5 || fail "tarven $arguments did not end"
    # The usage is longer than the pane: its history too, and the lines the
    # pane wrapped (the typed command, the longer the game's path) joined.
    tm capture-pane -p -J -S - -t e2e >>"$WORK/screens.txt"
done
grep -q "{Usage: " "$WORK/screens.txt" || fail "the usage was never shown"
# The shell's own lines are no text of the game; the program's name stands
# before its mistakes.
sed -i -e '/EXIT=\|^\$\( \|$\)/d' -e "s|^$TARVEN: ||" "$WORK/screens.txt"
status=0
failed=""
fail_marks() { failed="$failed $*"; status=1; }
fail() { fail_marks "$@"; }
check_marked "$WORK/screens.txt" "the screens"
[ $status = 0 ] || { echo "FAIL ($NAME):$failed" >&2; exit 1; }
echo "PASS ($NAME)"
