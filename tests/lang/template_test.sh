# The catalogues against the code: the template in po/ is what xgettext
# extracts from the sources now, and every language's catalogue holds every
# text of it, translated, none fuzzy, and passes msgfmt --check.
set -u
TOP=$(cd "$(dirname "$0")/../.." && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/tarven-po-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

"$TOP/po/update.sh" --template "$WORK/fresh.pot" 2>/dev/null || fail "po/update.sh could not extract the template"
diff -u --label po/tarven.pot --label extracted "$TOP/po/tarven.pot" "$WORK/fresh.pot" ||
    fail "po/tarven.pot is out of date: run po/update.sh"
for po in "$TOP"/po/*.po; do
    name=$(basename "$po")
    grep -q "^  \"${name%.po}|" "$TOP/po/languages.cmake" || fail "$name is not listed in po/languages.cmake"
    msgcmp "$po" "$WORK/fresh.pot" 2>"$WORK/cmp.txt" || fail "$name lacks texts of the template: $(head -3 "$WORK/cmp.txt")"
    report=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1) || fail "$name: msgfmt --check: $report"
    case "$report" in *fuzzy* | *untranslated*) fail "$name: $report" ;; esac
done

[ $status = 0 ] && echo PASS
exit $status
