# The version, its date, the copyright and the licence, each written in one
# place, as every part of a release states them: NEWS, debian/changelog,
# the manual (whose date mandoc reads, and which has SEE ALSO and AUTHORS),
# the AppStream metadata and --version.
# Arguments: the game, the build folder, the source folder, the version,
# the release date (YYYY-MM-DD).
set -u
game=$1 build=$2 source_dir=$3 version=$4 date=$5
status=0
fail() { echo "FAIL (version_test): $*" >&2; status=1; }

copyright=$source_dir/debian/copyright
# The first Files stanza's fields, and the first text line of its licence.
files_field() { awk -v name="$1" '/^Files: \*$/ { on = 1; next } on && /^$/ { exit } on && $1 == name ":" { sub(/^[^:]*: /, ""); print; exit }' "$copyright"; }
holder=$(files_field Copyright)
licence=$(files_field License)
licence_line=$(awk -v name="$licence" 'previous == "" && $0 == "License: " name { getline; sub(/^ /, ""); print; exit } { previous = $0 }' "$copyright")
[ -n "$holder" ] && [ -n "$licence" ] && [ -n "$licence_line" ] || fail "debian/copyright: no Copyright, License or licence text"

manual=$build/packaging/tarven.6
metainfo=$build/packaging/org.example.tarven.metainfo.xml
version_text=$("$game" --version)
changelog_version=$(sed -n '1s/^tarven (\([^)]*\)-[^-)]*) .*/\1/p' "$source_dir/debian/changelog")

# what | what it is | what it must be
while IFS='|' read -r what got want; do
    [ "$got" = "$want" ] || fail "$what is '$got', expected '$want'"
done <<TABLE
NEWS's newest entry|$(grep -m1 '^\* tarven ' "$source_dir/NEWS")|* tarven $version ($date)
debian/changelog's newest version|$changelog_version|$version
the manual's title line|$(grep -m1 '^\.TH ' "$manual")|.TH TARVEN 6 $date "tarven $version" "Games"
the manual's copyright|$(sed -n '/^\.SH COPYRIGHT/{n;p;}' "$manual")|Copyright \\(co $holder.
the manual's licence|$(sed -n '/^\.SH COPYRIGHT/{n;n;p;}' "$manual")|$licence_line
AppStream's release|$(grep -o '<release [^>]*>' "$metainfo")|<release version="$version" date="$date"/>
AppStream's licence|$(grep -o '<project_license>.*</project_license>' "$metainfo")|<project_license>$licence</project_license>
--version's first line|$(sed -n 1p <<<"$version_text")|tarven $version
--version's copyright|$(sed -n 2p <<<"$version_text")|Copyright (C) $holder
--version's licence|$(sed -n 3p <<<"$version_text")|$licence_line
--version's length|$(wc -l <<<"$version_text")|3
TABLE

for section in 'SEE ALSO' AUTHORS COPYRIGHT; do
    grep -qx "\.SH $section" "$manual" || fail "the manual has no $section section"
done
if command -v mandoc >/dev/null; then
    lint=$(mandoc -T lint -W warning "$manual" 2>&1)
    [ -z "$lint" ] || fail "mandoc -T lint: $lint"
else
    echo "mandoc is not installed: the manual was not linted"
fi
[ $status = 0 ] && echo "PASS (version_test)"
exit $status
