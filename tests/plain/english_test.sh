# The English edition with files and pipes: a whole game from
# tests/fixtures/plain_game.sh to the English end, compared line by line with
# expected_en.txt; positions saved in either edition loaded in the other
# with the same bytes and the same state; and --lang's mistakes.
source "$(dirname "$0")/../e2e/lib.sh"
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/../fixtures/plain_game.sh"
plain_game en >"$WORK/commands_en.txt"
cd "$WORK" || exit 1
status=0
fail() { echo "FAIL: $*"; status=1; }
has() { grep -qxF -- "$2" "$1" || fail "$1 lacks the line: $2"; }

"$TARVEN" --lang en --plain --fast <commands_en.txt >out.txt 2>err.txt
code=$?
[ $code = 0 ] || fail "the English game: exit code $code"
diff -u --label expected_en --label got "$HERE/expected_en.txt" out.txt || fail "the English game's lines differ"
[ ! -s err.txt ] || fail "the English game: stderr: $(head -3 err.txt)"
[ "$(stat -c %s ROOM 2>/dev/null)" = 420 ] || fail "the English game did not save ROOM"

# Saved in English (the chainsaw taken, 14 points, 3 moves), loaded in
# Serbian and saved again at once: the same bytes, the same state.
printf 'snimi SR\ninventar\nkraj\nn\n' | "$TARVEN" --fast ROOM >sr.txt 2>&1
has sr.txt "Pozicija uspesno ucitana."
has sr.txt "Poeni: 14 od 80, potezi: 3"
has sr.txt "MOTORNU TESTERU"
cmp -s ROOM SR || fail "ROOM loaded in Serbian and saved again differs"

# Saved in Serbian (the chair moved, the upper drawer open), loaded in English.
printf 'pomeri stolicu\notvori gornju fioku\nsnimi SOBA\nkraj\n' | "$TARVEN" --fast >/dev/null 2>&1
printf 'save EN\nopen upper drawer\nmove chair\nquit\nn\n' | "$TARVEN" --lang en --fast SOBA >en.txt 2>&1
has en.txt "Position loaded."
has en.txt "Score: 7 of 80, moves: 2"
has en.txt "It's already open!"
has en.txt "You've already moved it."
[ "$(stat -c %s SOBA 2>/dev/null)" = 420 ] || fail "SOBA was not saved"
cmp -s SOBA EN || fail "SOBA loaded in English and saved again differs"

# --lang: an edition there is not, or none, names the editions; exit 2.
for args in "--lang xx" "--lang=xx" "--lang" "--lang="; do
    # shellcheck disable=SC2086
    "$TARVEN" $args </dev/null >o.txt 2>e.txt
    code=$?
    [ $code = 2 ] || fail "$args: exit code $code"
    grep -q 'sr, en' e.txt || fail "$args: the editions are not named: $(cat e.txt)"
    [ ! -s o.txt ] || fail "$args: stdout not empty"
done
printf 'kraj\n' | "$TARVEN" --lang sr --fast --lang=sr >sr2.txt 2>&1
has sr2.txt "MISTERIJA TARVEN-a"
"$TARVEN" --help | grep -q -- '--lang en|sr' || fail "--help does not name --lang"
"$TARVEN" --lang en --help >usage.txt 2>&1 || fail "--lang en --help: exit code $?"
grep -q '^Usage: .* \[OPTIONS\] \[/bz\] \[POSITION\.\.\.\]$' usage.txt || fail "--lang en --help is not English: $(head -1 usage.txt)"
grep -q '^  take lamp  ' usage.txt || fail "--lang en --help does not give the English commands"

# The edition is chosen before any other option, wherever --lang stands:
# the usage and every mistake of the command line in it, in either order.
# arguments | exit code | a line of stdout or stderr (a regular expression)
while IFS='|' read -r arguments code line; do
    # shellcheck disable=SC2086
    "$TARVEN" $arguments </dev/null >o.txt 2>&1
    got=$?
    [ "$got" = "$code" ] || fail "$arguments: exit code $got"
    grep -Eq -- "$line" o.txt || fail "$arguments: no line /$line/: $(head -2 o.txt)"
    ! grep -Eq 'Upotreba|nepoznata|Pogledaj|trazi|kraj ulaza' o.txt || fail "$arguments: Serbian: $(head -2 o.txt)"
done <<'TABLE'
--lang en -h|0|^Usage: .* \[OPTIONS\]
-h --lang en|0|^Usage: .* \[OPTIONS\]
--help --lang=en|0|^  take lamp  
/bz --help xyz --lang en|0|^Usage: 
--lang en --bogus|2|unknown option '--bogus'$
--bogus --lang en|2|unknown option '--bogus'$
--bogus --lang=en|2|^Try '.*tarven --help'\.$
--lang=en --transcript|2|--transcript needs a file name$
--lang en --transcript=|2|--transcript needs a file name$
--fast --lang en|1|^tarven: end of input$
TABLE
# After "--" a --lang= is a position's name, and the edition stays Serbian.
"$TARVEN" --fast -- --lang=en </dev/null >o.txt 2>&1
grep -q '^Ne mogu da nadjem snimljenu poziciju\.$' o.txt || fail "-- --lang=en: $(head -3 o.txt)"

[ $status = 0 ] && echo PASS
exit $status
