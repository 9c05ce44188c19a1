# The pseudo-edition (--lang qps, built in for the tests only): the whole
# game of commands_en.txt in plain mode, with the help, both questions of a
# save and the end, and the command line's usage and mistakes; every text a
# reader sees carries the marks and none is cut short.
set -u
TARVEN=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/tarven-pseudo-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1
status=0
fail() { echo "FAIL: $*"; status=1; }
# shellcheck source=pseudo_marks.sh
. "$HERE/pseudo_marks.sh"

"$TARVEN" --lang qps --plain --fast <"$HERE/commands_en.txt" >game.txt 2>err.txt
code=$?
[ $code = 0 ] || fail "the game: exit code $code"
[ ! -s err.txt ] || fail "the game: stderr: $(head -3 err.txt)"
# The game went the whole way: the help, the save's name and its question,
# the chat and the end.
for line in '{F1  - help                F8  - EXAMINE}' '{Save the position under the name (C to cancel): }' \
            '{The current position has not been saved. Save it (Yes/No)?}' 'HAPPY END'; do
    grep -qF -- "$line" game.txt || fail "the game never showed: $line"
done
check_marked game.txt "the game"

# The words of the turn and the refusals of a save and a load.
printf 'inventory\nundo\nagain\ngo\nwait\nundo\nundo\nsave\nO\nload NONE\nsave /\nquit\nn\n' |
    "$TARVEN" --lang qps --plain --fast >turns.txt 2>&1
grep -q '{Time passes.}' turns.txt || fail "WAIT: $(head -3 turns.txt)"
check_marked turns.txt "the turn's words"

# The command line, with --lang before and after the rest.
for arguments in "--lang qps --help" "-h --lang=qps" "--lang qps --bogus" "--bogus --lang qps" \
                 "--lang qps --transcript" "--transcript= --lang qps" "--lang qps --fast"; do
    # shellcheck disable=SC2086
    "$TARVEN" $arguments </dev/null >out.txt 2>&1
    [ -s out.txt ] || fail "$arguments: nothing said"
    # The program's name stands before the text in the errors.
    sed -i "s|^$TARVEN: |$TARVEN: |; s|^[^ {]*tarven: ||" out.txt
    check_marked out.txt "tarven $arguments"
done

[ $status = 0 ] && echo PASS
exit $status
