# A whole game in the plain-text mode (tests/fixtures/plain_game.sh) to HAPPY END,
# compared line by line with expected.txt: once with --plain from a file,
# once chosen by itself from a pipe with a transcript appended to a file
# that already holds a line.
source "$(dirname "$0")/../e2e/lib.sh"
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/../fixtures/plain_game.sh"
plain_game sr >"$WORK/commands.txt"
cd "$WORK" || exit 1
status=0
fail() { echo "FAIL: $*"; status=1; }

# Checks one run's output: its exit code, the expected lines, plain UTF-8
# text only, nothing on stderr, the position saved on the way.
check_run() {
    local what=$1 code=$2 out=$3 err=$4
    [ "$code" = 0 ] || fail "$what: exit code $code"
    diff -u --label expected --label "$what" "$HERE/expected.txt" "$out" || fail "$what: the lines differ (above: - expected, + got)"
    if LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$out"; then fail "$what: control or escape bytes in the output"; fi
    iconv -f UTF-8 -t UTF-8 "$out" >/dev/null 2>&1 || fail "$what: the output is not UTF-8"
    [ ! -s "$err" ] || fail "$what: stderr: $(head -3 "$err")"
    [ "$(stat -c %s SOBA 2>/dev/null)" = 420 ] || fail "$what: the position SOBA was not saved"
    rm -f SOBA
}

"$TARVEN" --plain --fast <commands.txt >out.txt 2>err.txt
check_run "--plain --fast < commands.txt" $? out.txt err.txt

printf 'an earlier session\n' >transcript.txt
cat commands.txt | "$TARVEN" --fast --transcript transcript.txt >piped.txt 2>err.txt
check_run "commands | tarven --fast --transcript" "${PIPESTATUS[1]}" piped.txt err.txt
{ printf 'an earlier session\n'; cat "$HERE/expected.txt"; } | diff -u --label expected --label transcript - transcript.txt ||
    fail "the transcript is not the earlier line followed by the session's lines"

[ $status = 0 ] && echo PASS
exit $status
