# The README and the manual list the same verbs in the same groups and
# order, each group with the same example.
# Arguments: the README, the man page's source.
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/tarven-verbs-XXXXXX")
trap 'rm -rf "$work"' EXIT

# The README's table: "| meaning | `verb`, `verb` | `example` |" rows.
awk -F'|' '/^\| Does \| Verbs \| Example \|$/ { on = 1; next }
           on && !/^\|/ { exit }
           on && !/^\| ---/ {
               for (i = 2; i <= 4; i++) { gsub(/`/, "", $i); gsub(/^ +| +$/, "", $i) }
               print $2 ": " $3 (($4 == "") ? "" : " (" $4 ")")
           }' "$1" >"$work/readme.txt"

# The manual's Verbs section as rendered: the group and its verbs on one
# line, "for example ..." under it.
MANWIDTH=200 man -l "$2" 2>/dev/null | awk '
    /^   Verbs$/ { on = 1; next }
    on && /^       At a question/ { exit }
    on && /^       [^ ].*  +[^ ]/ {
        if (entry != "") print entry
        line = substr($0, 8)
        split(line, parts, /  +/)
        entry = parts[1] ": " parts[2]
        next
    }
    on && /^ +for example / {
        sub(/^ +for example /, "")
        sub(/:.*/, "")
        entry = entry " (" $0 ")"
    }
    END { if (entry != "") print entry }' >"$work/man.txt"

[ "$(wc -l <"$work/readme.txt")" -ge 10 ] || { echo "FAIL: the README's verb table was not found"; exit 1; }
if ! diff -u "$work/readme.txt" "$work/man.txt"; then
    echo "FAIL: the README (-) and the manual (+) list the verbs differently"
    exit 1
fi
echo PASS
