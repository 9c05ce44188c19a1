# -h and --help on a terminal: the usage goes to the terminal as plain
# lines, ending with the manual's name, and the terminal is left as it was:
# its modes, the normal screen, the cursor.
source "$(dirname "$0")/lib.sh"

start_shell
send "stty -g > modes.before" Enter
for option in -h --help; do
    send clear Enter
    run_game "$TARVEN $option"
    wait_for '^EXIT=[0-9]+$' 5 || fail "$option did not end"
    [ "$(exit_code)" = 0 ] || fail "$option ended with $(exit_code)"
    screen_text | grep -qx 'Sve komande, tasteri i opcije: man 6 tarven' || fail "$option did not print the manual's name"
    screen_text | grep -q '^  uzmi lampu ' || fail "$option did not print the commands"
    send "stty -g | cmp -s - modes.before && echo SAME\"\"MODES" Enter
    wait_for '^SAMEMODES$' 5 || fail "$option changed the terminal's modes"
    check_terminal_given_back
    echo "ok: $option printed the usage and left the terminal as it was"
done
echo "PASS ($NAME)"
