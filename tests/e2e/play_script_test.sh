# ./play on a terminal: the first start says what it does and where, the
# build's progress on one line that is gone when it is done; a second start
# says nothing and only the game speaks. The build goes to a scratch folder.
source "$(dirname "$0")/lib.sh"
play=$(cd "$(dirname "$0")/../.." && pwd)/play

start_shell
send "TARVEN_PLAY_BUILD_DIR='$WORK/build' '$play' --version; echo EXIT=\$?" Enter
wait_for '^EXIT=[0-9]+$' 280 || fail "the first ./play did not end"
[ "$(exit_code)" = 0 ] || fail "the first ./play ended with $(exit_code)"
first=$(screen_text)
for line in "^\./play: building the game in $WORK/build " "^\./play: compiling the game's sources\$" \
            "^\./play: built $WORK/build/tarven; starting the game\$" '^tarven [0-9]+\.[0-9]+'; do
    grep -Eq -- "$line" <<<"$first" || fail "the first start did not say /$line/"
done
! grep -Eq 'Building|Linking' <<<"$first" || fail "the build's progress line was left on the terminal"
echo "ok: the first start said what it builds, and where, and cleared its progress line"

send clear Enter
wait_for '^\$ *$' 5 || fail "the shell did not clear"
send "TARVEN_PLAY_BUILD_DIR='$WORK/build' '$play' --version; echo EXIT=\$?" Enter
wait_for '^EXIT=[0-9]+$' 60 || fail "the second ./play did not end"
[ "$(exit_code)" = 0 ] || fail "the second ./play ended with $(exit_code)"
# What came between the typed command (wrapped over two rows) and EXIT=.
second=$(screen_text | awk '/^EXIT=/ { exit } shown { print } /EXIT=\$\?$/ { shown = 1 }')
version=$("$WORK/build/tarven" --version)
grep -Eqx 'tarven [0-9]+\.[0-9.]+' <<<"$second" && [ "$second" = "$version" ] ||
    fail "the second start printed other than the game's version ($version): $second"
echo "ok: once built, ./play says nothing of its own"
echo "PASS ($NAME)"
