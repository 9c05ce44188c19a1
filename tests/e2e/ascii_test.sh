# Without a UTF-8 locale the game still reads: plain ASCII and the
# terminal's line-drawing set, never the bytes of Unicode characters.
source "$(dirname "$0")/lib.sh"

# Bytes outside printable ASCII in the pane's text (tmux shows line-drawing
# characters as their ASCII letters).
non_ascii() { screen_text | LC_ALL=C grep -c '[^ -~]'; }

start_shell
run_game "LC_ALL=C LANG=C $TARVEN"
wait_for 'pritisni taster' 5 || fail "the title screen did not appear under LC_ALL=C"
[ "$(non_ascii)" = 0 ] || fail "the title shows non-ASCII bytes under LC_ALL=C"
send Space
wait_for '^Nalazite se u svojoj sobi' 5 || fail "room 1's description did not appear"
[ "$(non_ascii)" = 0 ] || fail "the play screen shows non-ASCII bytes under LC_ALL=C"
send C-c
wait_for '^EXIT=130' 5 || fail "Ctrl-C did not end the game"
[ "$(non_ascii)" = 0 ] || fail "the screen left after exit has non-ASCII bytes"
screen_text | grep -q '^Nalazite se u svojoj sobi' || fail "the last screen was not left on the normal screen"
check_terminal_given_back

# The Linux console in UTF-8 mode ignores the line-drawing charset switch:
# with TERM=linux and no UTF-8 locale the lines and blocks are ASCII.
send clear Enter
run_game "TERM=linux LC_ALL=C LANG=C $TARVEN"
wait_for 'pritisni taster' 5 || fail "TERM=linux: the title screen did not appear"
send Space
wait_for '^Nalazite se u svojoj sobi' 5 || fail "TERM=linux: room 1's description did not appear"
header=$(screen_text | sed -n 1,8p)
echo "$header" | grep -q '^ *#   # #   # # *+======+ ' || fail "TERM=linux: the header's frame is not ASCII: $header"
echo "$header" | grep -q '===|+-++-+|==MISTERIJA=TARVEN-a==|' || fail "TERM=linux: the header's lines are not ASCII: $header"
echo "$header" | grep -q 'lqq\|qqk' && fail "TERM=linux: the header shows the charset's letters"
send C-c
wait_for '^EXIT=130' 5 || fail "TERM=linux: Ctrl-C did not end the game"
echo "ok: TERM=linux without UTF-8: ASCII lines and blocks"
echo "PASS ($NAME)"
