# Sourced by the pseudo-edition's tests: check_marked FILE WHAT fails
# (through fail) on every line of FILE a reader sees that holds a text
# without the pseudo-edition's marks ({...}: it skipped the catalogue) or a
# mark left open (the text was cut where its place is too small). Lines the
# player typed, and what is the same in every edition, pass unmarked:
# the nouns as the inventory lists them (the words a player types), the
# chat's handles and the lines its people type, the BBS's who list, and the
# old computer's own English at the end.
PSEUDO_PO="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/po/en.po"
# The nouns of the English catalogue, one a line.
pseudo_nouns() {
    awk '/^msgctxt "noun"/ { noun = 1; next } noun && /^msgstr / { sub(/^msgstr "/, ""); sub(/"$/, ""); print; noun = 0 }' \
        "$PSEUDO_PO" | tr '|' '\n'
}
PSEUDO_SAME='^$|^=>( .*)?$|^[a-z]+ *(--|\*\*)( hi| ;>+)?$|^(hi|;>+|\.\.who|\.\.page zela|\.ex|< 2 MIN|R:\\>log\(d;\)|Zelazela Zela,)$'
PSEUDO_SAME+='|^[a-z]+ +[0-9][0-9]:[0-9][0-9] -- (Chat|File Transfer|Velor|Page Off)$'
PSEUDO_SAME+='|^(\+\+\+ATH0|Waiting for call\.|Press any key to shut down node 7\.|Node 7 is now off line\.)$'
PSEUDO_SAME+='|^(Volume in drive C is TARVEN|Directory of +C:\\|TARVEN +EXE +12675 16\.05\.92\. 23:11)$'
PSEUDO_SAME+='|^([0-9]+ bytes in 1 file\(s\)|[0-9]+ bytes free|Bad command or file name\.|C:\\>.*|Username:.*)$'
PSEUDO_SAME+='|^(Users who tarven .*:|NONE\.|HAPPY END)$'

check_marked() {
    local file=$1 what=$2 bad
    # Each marked text out, the blanks around what is left trimmed; then
    # what is neither the same in every edition nor a noun.
    bad=$(pseudo_nouns | PSEUDO_SAME="$PSEUDO_SAME" awk '
        NR == FNR { noun[$0] = 1; next }
        { left = $0; gsub(/\{[^{}]*\}/, "", left); sub(/^ +/, "", left); sub(/ +$/, "", left)
          if (left ~ /[{}]/) print FNR ": cut short: " $0
          else if (!(left in noun) && left !~ ENVIRON["PSEUDO_SAME"]) print FNR ": " $0 }' - "$file" | head -5)
    [ -z "$bad" ] || fail "$what: $(echo "$bad" | tr '\n' '|')"
}
