# A failed save in the plain-text mode says why on the line after its
# "not saved", in the edition's words: the file-size limit, and the folder
# the game was started in removed while it runs.
set -u
TARVEN=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/tarven-plain-save-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

# Opens the window (a move, so that quitting asks) and saves P in the folder
# $2 (removed first when $1 is "removed"), with the file-size limit $3, in
# the edition $4; prints the two lines after the save's echo.
save_lines() {
    local removal=$1 folder=$2 limit=$3 lang=$4
    mkdir -p "$folder"
    (
        cd "$folder" || exit 1
        [ "$removal" = removed ] && rmdir "$folder"
        ulimit -f "$limit"
        if [ "$lang" = en ]; then
            printf 'open window\nsave P\nquit\nn\n'
        else
            printf 'otvori prozor\nsnimi P\nkraj\nn\n'
        fi | "$TARVEN" --plain --lang="$lang" 2>/dev/null
    ) | grep -A2 '^=> \(snimi\|save\) P$' | tail -n +2
}

while IFS='|' read -r what removal limit lang first second; do
    got=$(save_lines "$removal" "$WORK/$what" "$limit" "$lang")
    want=$(printf '%s\n%s' "$first" "$second")
    [ "$got" = "$want" ] || fail "$what: after the save: '$got', not '$want'"
    [ ! -e "$WORK/$what/P" ] || fail "$what: a file P was left"
done <<'CASES'
limit|kept|0|sr|Pozicija nije snimljena.|Datoteka bi bila veca nego sto je dozvoljeno (ulimit -f).
limit-en|kept|0|en|The position was not saved.|The file would be larger than allowed (ulimit -f).
removed|removed|unlimited|sr|Pozicija nije snimljena.|Direktorijum u kome je igra pokrenuta je obrisan.
CASES
[ $status = 0 ] && echo PASS
exit $status
