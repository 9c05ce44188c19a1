# The README's pictures drawn again from the game are the committed ones,
# byte for byte (scripts/make-pictures.sh draws them after a change).
# Arguments: make_pictures, the font, the folder of the committed pictures.
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/tarven-pictures-XXXXXX")
trap 'rm -rf "$work"' EXIT
"$1" "$work" "$2" >/dev/null || { echo "FAIL: make_pictures failed"; exit 1; }
status=0
for made in "$work"/*.png; do
    name=$(basename "$made")
    [ -s "$made" ] || { echo "FAIL: $name is empty"; status=1; continue; }
    if cmp -s "$made" "$3/$name"; then
        echo "ok: $name"
    else
        echo "FAIL: $name differs from docs/pictures/$name: run scripts/make-pictures.sh"
        status=1
    fi
done
[ $status = 0 ] && echo PASS
exit $status
