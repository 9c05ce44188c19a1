# The English verbs the README and the manual name are the words the English
# catalogue gives the parser (its "verb" contexts), and every such word is
# named in both: a verb renamed in po/en.po and not in the documents, or
# the other way round, fails here.
# Arguments: the README, the man page's source, po/en.po.
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/tarven-english-verbs-XXXXXX")
trap 'rm -rf "$work"' EXIT
status=0

# The catalogue's verb words, lower-cased, one a line.
awk '/^msgctxt "verb/ { verb = 1; next } verb && /^msgstr / { sub(/^msgstr "/, ""); sub(/"$/, ""); print; verb = 0 }' "$3" |
    tr '|' '\n' | grep -vx -- '-' | tr 'A-Z' 'a-z' | sort -u >"$work/catalogue.txt"
# The README's English table: the verbs column.
awk -F'|' '/^\| Does \| English verbs \| Example \|$/ { on = 1; next } on && !/^\|/ { exit }
           on && !/^\| ---/ { print $3 }' "$1" | grep -o '`[^`]*`' | tr -d '`' | sort -u >"$work/readme.txt"
# The manual's English verbs section, its bold words.
sed -n '/^\.SS English verbs$/,/^\.SH /p' "$2" | grep '^\.BR\? ' | sed 's/^\.BR\? //' |
    grep -o '"[^"]*"\|[a-z][a-z]*' | tr -d '"' | sort -u >"$work/man.txt"

[ "$(wc -l <"$work/catalogue.txt")" -ge 40 ] || { echo "FAIL: the catalogue's verbs were not found"; exit 1; }
missing=$(comm -23 "$work/catalogue.txt" "$work/readme.txt")
[ -z "$missing" ] || { echo "FAIL: the README's English table lacks: $(echo $missing)"; status=1; }
extra=$(comm -13 "$work/catalogue.txt" "$work/readme.txt")
[ -z "$extra" ] || { echo "FAIL: the README's English table names words the game does not know: $(echo $extra)"; status=1; }
missing=$(comm -23 "$work/catalogue.txt" "$work/man.txt")
[ -z "$missing" ] || { echo "FAIL: the manual's English verbs lack: $(echo $missing)"; status=1; }
[ $status = 0 ] && echo PASS
exit $status
