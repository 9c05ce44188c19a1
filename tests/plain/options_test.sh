# The program's options and the choice of the plain-text mode, as a table:
# for each command line and input, the exit code and what stdout and stderr
# must hold. Nothing here has a terminal: no output may hold an escape byte.
source "$(dirname "$0")/../e2e/lib.sh"
cd "$WORK" || exit 1
status=0

# input | arguments | exit code | stdout | stderr
# The input is given to printf %b. Each output column is a list of extended
# regular expressions separated by ';', each matching some line, or EMPTY.
CASES=$(cat <<'TABLE'
| --help | 0 | ^Upotreba: .*\[/bz\] \[POZICIJA;--plain;--fast;--transcript FAJL;--version;tekucem direktorijumu;F1 pomoc;^  uzmi lampu ;^  snimi SOBA ;^  sever, s ;man 6 tarven$ | EMPTY
| -h | 0 | ^Upotreba: ;^  ispitaj plan ;man 6 tarven$ | EMPTY
| /bz -h xyz | 0 | ^Upotreba: | EMPTY
| --version | 0 | ^tarven [0-9]+\.[0-9]+\.[0-9]+$;^Copyright \(C\) [0-9]{4}(-[0-9]{4})? [^ ].*[^.]$;^[A-Z].*\.$ | EMPTY
| /bz --help xyz | 0 | ^Upotreba: | EMPTY
| --bogus | 2 | EMPTY | nepoznata opcija '--bogus'$;^Pogledaj '.*tarven --help'\.$
| --help --bogus | 0 | ^Upotreba: | EMPTY
| --transcript | 2 | EMPTY | --transcript trazi ime fajla
| --transcript= | 2 | EMPTY | --transcript trazi ime fajla
| --transcript /nonexistent/dir/t.txt | 2 | EMPTY | /nonexistent/dir/t.txt: No such file
pomeri stolicu\nkraj\nn\n | | 0 | ^MISTERIJA TARVEN-a$;^=> pomeri stolicu$;^Poeni: 7 od 80, potezi: 1$;^=> n$;^VELOR U PRAKSI$ | EMPTY
\n\nkraj\nn\n | --fast --plain | 0 | ^=> $;^=> kraj$ | EMPTY
 | --fast | 1 | ^Poeni: 0 od 80, potezi: 0$;^=> $ | end of input
xyz | --fast | 1 | ^=> xyz$;Ne razumem "XYZ" | end of input
 | --fast -- --plain | 1 | ^Ne mogu da nadjem snimljenu poziciju\.$ | end of input
 | --fast --transcript=t.txt | 1 | ^Nalazite se u svojoj sobi | end of input
uzmi\tlampu\x1b[A\n | --fast | 1 | ^=> uzmilampu\[A$ | end of input
pomeri stoli\xc4\x8du\nkraj\nn\n | --fast | 0 | ^=> pomeri stolicu$;^Poeni: 7 od 80, potezi: 1$ | EMPTY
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
# The first line names the program as it was started (its path here), so
# its width depends on the folder the tests run in.
[ -z "$(tail -n +2 help.txt | awk 'length($0) > 79')" ] || { echo "FAIL: --help has lines wider than 79 columns"; status=1; }

# Transcripts that cannot be written. Each row: the target, the exit code,
# a pattern of stderr, and whether a later save must still have happened
# (the game went on after the transcript stopped).
mkfifo unread.fifo read-early.fifo
while IFS='|' read -r target code err saved; do
    target=$(trim "$target") code=$(trim "$code") err=$(trim "$err") saved=$(trim "$saved")
    rm -f LATER
    if [ "$target" = read-early.fifo ]; then
        # a reader that takes the first bytes and goes away; the game starts
        # once it waits in the pipe's open for a writer
        head -c 20 read-early.fifo >/dev/null &
        for _ in $(seq 100); do
            grep -q wait_for_partner /proc/$!/wchan 2>/dev/null && break
            sleep 0.05
        done
    fi
    # The rest of the commands come after a pause, by which time the early
    # reader has gone.
    { printf 'pomeri stolicu\n'; sleep 0.5; printf 'snimi later\nkraj\nn\n'; } |
        timeout 10 "$TARVEN" --fast --transcript "$target" >out.txt 2>err.txt
    got=${PIPESTATUS[1]}
    problems=""
    [ "$got" = "$code" ] || problems+=" exit code $got, not $code;"
    grep -Eq -- "$err" err.txt || problems+=" stderr lacks /$err/: $(head -2 err.txt | tr '\n' ' ');"
    [ "$(grep -c 'transcript' err.txt)" -le 1 ] || problems+=" more than one message about the transcript;"
    if [ "$saved" = yes ] && [ ! -s LATER ]; then problems+=" the game did not go on to the save;"; fi
    if [ "$saved" = no ] && [ -e LATER ]; then problems+=" the game started;"; fi
    wait
    if [ -n "$problems" ]; then
        echo "FAIL: --transcript '$target':$problems"
        status=1
    else
        echo "ok: --transcript '$target'"
    fi
done <<'TABLE'
unread.fifo     | 2 | unread.fifo: nobody reads this pipe | no
/dev/full       | 0 | /dev/full: No space left on device; the transcript stops here | yes
read-early.fifo | 0 | read-early.fifo: Broken pipe; the transcript stops here | yes
                | 2 | --transcript trazi ime fajla | no
TABLE

# Standard output that cannot be written: a full disk, or closed. What was
# to be written is lost, so the program says so and exits 1; one that writes
# nothing there has nothing to lose. Each row: the input, the arguments,
# where stdout goes, the exit code, and stderr's patterns (as above).
while IFS='|' read -r input arguments target code errs; do
    input=$(trim "$input") arguments=$(trim "$arguments") target=$(trim "$target")
    code=$(trim "$code") errs=$(trim "$errs")
    what="'$input' | tarven $arguments, stdout $target"
    # shellcheck disable=SC2086
    if [ "$target" = closed ]; then
        printf '%b' "$input" | timeout 60 "$TARVEN" $arguments 2>err.txt >&-
    else
        printf '%b' "$input" | timeout 60 "$TARVEN" $arguments 2>err.txt >"$target"
    fi
    got=${PIPESTATUS[1]}
    problems=""
    [ "$got" = "$code" ] || problems+=" exit code $got, not $code;"
    problems+=$(check_output stderr "$errs" err.txt)
    [ "$(grep -c 'write error' err.txt)" -le 1 ] || problems+=" the write error said more than once;"
    if [ "$code" != 1 ] && grep -q 'write error' err.txt; then problems+=" a write error where nothing was lost;"; fi
    if [ -n "$problems" ]; then
        echo "FAIL: $what:$problems"
        status=1
    else
        echo "ok: $what"
    fi
done <<'TABLE'
                              | --help    | /dev/full | 1 | ^tarven: write error: No space left on device$
                              | --version | /dev/full | 1 | ^tarven: write error: No space left on device$
                              | --version | closed    | 1 | ^tarven: write error: Bad file descriptor$
                              | -h        | closed    | 1 | ^tarven: write error: Bad file descriptor$
pomeri stolicu\nkraj\nn\n     | --plain   | /dev/full | 1 | ^tarven: write error: No space left on device$
pomeri stolicu\nkraj\nn\n     | --plain   | closed    | 1 | ^tarven: write error: Bad file descriptor$
                              | --bogus   | closed    | 2 | nepoznata opcija '--bogus'$
                              | --version | /dev/null | 0 | EMPTY
TABLE

[ $status = 0 ] && echo PASS
exit $status
