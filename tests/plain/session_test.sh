# --record and --replay with files and pipes: the recorded whole games of
# tests/fixtures replayed say the expected lines and save the same
# position as the game played from its commands; a session recorded now
# replays to the same lines, transcript and position; and the mistakes a
# session file can have.
source "$(dirname "$0")/../e2e/lib.sh"
HERE=$(cd "$(dirname "$0")" && pwd)
FIXTURES=$(cd "$HERE/../fixtures" && pwd)
source "$FIXTURES/plain_game.sh"
status=0
fail() { echo "FAIL: $*"; status=1; }

# edition | its --lang | the expected lines | the position the game saves
while IFS='|' read -r edition lang expected position; do
    live="$WORK/live_$edition" replayed="$WORK/replayed_$edition" recorded="$WORK/recorded_$edition"
    mkdir -p "$live" "$replayed" "$recorded"
    plain_game "$edition" >"$WORK/commands_$edition.txt"
    # The game played from its commands, recorded as it goes.
    (cd "$live" && "$TARVEN" $lang --plain --fast --record session --transcript transcript.txt \
        <"$WORK/commands_$edition.txt" >out.txt 2>err.txt) || fail "$edition: the recorded game did not end with 0"
    diff -q "$HERE/$expected" "$live/out.txt" >/dev/null || fail "$edition: recording changed the game's lines"
    # The session just recorded, and the fixture, replayed with no input at all.
    for session in "$live/session" "$FIXTURES/won_game_$edition.session"; do
        folder=$replayed
        [ "$session" = "$live/session" ] && folder=$recorded
        (cd "$folder" && "$TARVEN" $lang --plain --replay "$session" --transcript transcript.txt \
            </dev/null >out.txt 2>err.txt)
        code=$?
        what="$edition: the replay of ${session#"$WORK/"}"
        [ $code = 0 ] || fail "$what: exit code $code"
        diff -u --label expected --label replayed "$HERE/$expected" "$folder/out.txt" || fail "$what: the lines differ"
        cmp -s "$live/transcript.txt" "$folder/transcript.txt" || fail "$what: the transcript differs"
        [ ! -s "$folder/err.txt" ] || fail "$what: stderr: $(head -3 "$folder/err.txt")"
        [ "$(stat -c %s "$folder/$position" 2>/dev/null)" = 420 ] || fail "$what: no position $position"
        cmp -s "$live/$position" "$folder/$position" || fail "$what: the position $position differs from the game's"
    done
done <<'EDITIONS'
sr||expected.txt|SOBA
en|--lang en|expected_en.txt|ROOM
EDITIONS

# A session cut short ends the game as the end of input does.
head -n 100 "$FIXTURES/won_game_sr.session" >"$WORK/cut.session"
(cd "$WORK" && "$TARVEN" --plain --replay cut.session </dev/null >cut.txt 2>&1)
code=$?
[ $code = 1 ] || fail "a session cut short: exit code $code, not 1"
grep -q 'Poeni: 0 od 80' "$WORK/cut.txt" || fail "a session cut short did not play its first keys"

# What is wrong with the command line or the file | the arguments | the exit code | a part of the message
printf 'tarven session 1\nkey 0 char U+0061 0\nkey x char U+0062 0\n' >"$WORK/bad_time.session"
printf 'not a session\n' >"$WORK/not.session"
printf 'tarven session 1\nkey 5 named F11 0\n' >"$WORK/bad_key.session"
while IFS='|' read -r what arguments expected message; do
    (cd "$WORK" && eval "\"$TARVEN\" --plain $arguments" </dev/null >wrong.out 2>wrong.err)
    code=$?
    [ $code = "$expected" ] || fail "$what: exit code $code, not $expected"
    grep -qF -- "$message" "$WORK/wrong.err" || fail "$what: stderr lacks '$message': $(head -2 "$WORK/wrong.err")"
    [ ! -s "$WORK/wrong.out" ] || fail "$what: the game started"
done <<'MISTAKES'
a missing session|--replay missing.session|2|missing.session: No such file or directory
a file that is no session|--replay not.session|2|not.session: line 1: not a recorded session
a time that is no number|--replay bad_time.session|2|bad_time.session: line 3: cannot read "key x char U+0062 0"
a key of no name|--replay bad_key.session|2|bad_key.session: line 2:
--replay without a file|--replay|2|--replay trazi ime fajla
--record into a missing folder|--record no/such/folder/s|2|no/such/folder/s: No such file or directory
--record and --replay at once|--record r.session --replay not.session|2|ne idu zajedno
MISTAKES
[ ! -e "$WORK/r.session" ] || fail "--record and --replay at once made the record"

[ $status = 0 ] && echo PASS
exit $status
