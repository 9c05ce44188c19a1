# The program's options and the choice of the plain-text mode, as a table:
# for each command line and input, the exit code and what stdout and stderr
# must hold. Nothing here has a terminal: no output may hold an escape byte.
set -u
TARVEN=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/tarven-options-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1
status=0

# input | arguments | exit code | stdout | stderr
# The input is given to printf %b. Each output column is a list of extended
# regular expressions separated by ';', each matching some line, or EMPTY.
CASES=$(cat <<'TABLE'
| --help | 0 | ^Upotreba: .*\[/bz\] \[POZICIJA;--plain;--fast;--transcript FAJL;--version;tekucem direktorijumu;F1 pomoc;^  uzmi lampu ;^  snimi SOBA ;^  sever, s ;man 6 tarven$ | EMPTY
| -h | 0 | ^Upotreba: ;^  ispitaj plan ;man 6 tarven$ | EMPTY
| /bz -h xyz | 0 | ^Upotreba: | EMPTY
| --version | 0 | ^tarven [0-9]+\.[0-9]+ | EMPTY
| /bz --help xyz | 0 | ^Upotreba: | EMPTY
| --bogus | 2 | EMPTY | nepoznata opcija '--bogus'$;^Pogledaj '.*tarven --help'\.$
| --help --bogus | 0 | ^Upotreba: | EMPTY
| --transcript | 2 | EMPTY | --transcript trazi ime fajla
| --transcript= | 2 | EMPTY | --transcript trazi ime fajla
| --transcript /nonexistent/dir/t.txt | 1 | EMPTY | /nonexistent/dir/t.txt: No such file
pomeri stolicu\nkraj\nn\n | | 0 | ^MISTERIJA TARVEN-a$;^=> pomeri stolicu$;^Poeni: 7 od 80, potezi: 1$;^=> n$;^VELOR U PRAKSI$ | EMPTY
\n\nkraj\nn\n | --fast --plain | 0 | ^=> $;^=> kraj$ | EMPTY
 | --fast | 1 | ^Poeni: 0 od 80, potezi: 0$;^=> $ | end of input
xyz | --fast | 1 | ^=> xyz$;Ne razumem "XYZ" | end of input
 | --fast -- --plain | 1 | ^Ne mogu da nadjem snimljenu poziciju\.$ | end of input
 | --fast --transcript=t.txt | 1 | ^Nalazite se u svojoj sobi | end of input
uzmi\tlampu\x1b[A\n | --fast | 1 | ^=> uzmilampu\[A$ | end of input
pomeri stolicu\nsnimi -h\nkraj\n | --fast | 0 | ^Pozicija snimljena | EMPTY
 | --fast -- -h | 1 | ^Pozicija uspesno ucitana\.$;^Poeni: 7 od 80, potezi: 1$ | end of input
 | --fast -x | 1 | ^Ne mogu da nadjem snimljenu poziciju\.$ | end of input
TABLE
)

trim() { printf '%s' "$1" | sed 's/^ *//; s/ *$//'; }

# Every pattern of a ';' list matches a line of the file, or the list is
# EMPTY and so is the file. Prints what is missing.
check_output() {
    local name=$1 list=$2 file=$3 pattern
    if [ "$list" = EMPTY ]; then
        [ ! -s "$file" ] || echo " $name not empty: $(head -2 "$file" | tr '\n' ' ');"
        return
    fi
    IFS=';' read -ra patterns <<<"$list"
    for pattern in "${patterns[@]}"; do
        grep -Eq -- "$pattern" "$file" || echo " $name lacks /$pattern/: $(head -2 "$file" | tr '\n' ' ');"
    done
}

while IFS='|' read -r input arguments code outs errs; do
    input=$(trim "$input") arguments=$(trim "$arguments") code=$(trim "$code")
    outs=$(trim "$outs") errs=$(trim "$errs")
    what="'$input' | tarven $arguments"
    # shellcheck disable=SC2086
    printf '%b' "$input" | timeout 60 "$TARVEN" $arguments >out.txt 2>err.txt
    got=${PIPESTATUS[1]}
    problems=""
    [ "$got" = "$code" ] || problems+=" exit code $got, not $code;"
    problems+=$(check_output stdout "$outs" out.txt)
    problems+=$(check_output stderr "$errs" err.txt)
    if LC_ALL=C grep -q $'\x1b' out.txt err.txt; then problems+=" an escape byte in the output;"; fi
    if [ -n "$problems" ]; then
        echo "FAIL: $what:$problems"
        status=1
    else
        echo "ok: $what"
    fi
done <<<"$CASES"

# --transcript=FILE wrote the same session the screen got.
[ -s t.txt ] && grep -q '^Nalazite se u svojoj sobi' t.txt || { echo "FAIL: --transcript=t.txt holds no session"; status=1; }

# -h is --help, whose last line points to the manual.
"$TARVEN" -h >h.txt && "$TARVEN" --help >help.txt
cmp -s h.txt help.txt || { echo "FAIL: -h and --help print different texts"; status=1; }
[ "$(tail -n 1 help.txt)" = "Sve komande, tasteri i opcije: man 6 tarven" ] ||
    { echo "FAIL: --help does not end with the manual: $(tail -n 1 help.txt)"; status=1; }
[ -z "$(awk 'length($0) > 79' help.txt)" ] || { echo "FAIL: --help has lines wider than 79 columns"; status=1; }

[ $status = 0 ] && echo PASS
exit $status
