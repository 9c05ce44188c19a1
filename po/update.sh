#!/usr/bin/env bash
# Extracts the game's texts into po/tarven.pot and merges the template into
# every language's .po (new texts come in untranslated, changed ones fuzzy:
# the build refuses both until a translator has seen to them).
# Usage: po/update.sh            (from anywhere; needs gettext)
#        po/update.sh --template FILE   only write the template to FILE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(dirname "$here")"
template="$here/tarven.pot"
only_template=no
if [ "${1:-}" = --template ]; then template="$2"; only_template=yes; fi

cd "$top"
mapfile -t sources < <(find src/console src/play src/world src/actions src/saves src/finale src/shell src/lang src/platform src/web src/door \
    -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
xgettext --language=C++ --from-code=UTF-8 --no-wrap --sort-by-file \
    --keyword=Tr --keyword=TrIn:1c,2 --keyword=TrMark --keyword=TrMarkIn:1c,2 \
    --add-comments=TRANSLATORS: --package-name=tarven --msgid-bugs-address= \
    --add-location=file -o "$template" "${sources[@]}"
# The date would change the template at every run.
sed -i '/^"POT-Creation-Date:/d' "$template"
[ $only_template = yes ] && exit 0

for po in "$here"/*.po; do
    msgmerge --quiet --update --backup=none --no-wrap "$po" "$template"
done
