# The .deb that `cpack -G DEB` makes is the same bytes whatever the
# builder's umask, given SOURCE_DATE_EPOCH: made under umask 022 and 077,
# the two packages are compared byte for byte, and each one's entries
# carry the modes Debian wants (directories 0755, files 0644, programs 0755)
# and the time stamp SOURCE_DATE_EPOCH names; without it, the newest
# debian/changelog entry's. `cmake --install` under umask 077 lays out the
# same modes.
# Arguments: the build folder, the source folder.
set -u
build=$1
source_dir=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/tarven-reproducible-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL (reproducible_test): $*" >&2; exit 1; }
changelog_epoch=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -STimestamp)

# Each entry of a package (or tree) whose mode is not the one it should
# have: programs are the three executables, everything else a data file.
wrong_modes() {
    awk '{
        path = $NF; mode = $1
        if (mode ~ /^d/) want = "drwxr-xr-x"
        else if (path ~ /\/(games\/tarven|libexec\/tarven\/tarven-(menu|door))$/) want = "-rwxr-xr-x"
        else want = "-rw-r--r--"
        if (mode != want) print path " is " mode ", not " want
    }'
}

# name | umask | SOURCE_DATE_EPOCH (or unset) | the time stamp expected
while IFS='|' read -r name mask epoch want; do
    if [ "$epoch" = unset ]; then
        (umask "$mask" && env -u SOURCE_DATE_EPOCH cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/$name" \
            >"$work/cpack-$name.log" 2>&1)
    else
        (umask "$mask" && SOURCE_DATE_EPOCH=$epoch cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/$name" \
            >"$work/cpack-$name.log" 2>&1)
    fi || fail "cpack under umask $mask failed: $(tail -5 "$work/cpack-$name.log")"
    deb=$(ls "$work/$name"/*.deb)
    wrong=$(dpkg-deb -c "$deb" | wrong_modes)
    [ -z "$wrong" ] || fail "$name: $wrong"
    stamp=$(date -u -d "@$want" '+%Y-%m-%d %H:%M')
    stamps=$(TZ=UTC dpkg-deb -c "$deb" | awk '{ print $4 " " $5 }' | sort -u)
    [ "$stamps" = "$stamp" ] || fail "$name: the entries are stamped $stamps, not $stamp"
    members=$(ar tv "$deb" | awk '{ print $1 }' | sort -u)
    [ "$members" = rw-r--r-- ] || fail "$name: the .deb's members have modes $members"
done <<TABLE
umask-022|022|1700000000|1700000000
umask-077|077|1700000000|1700000000
no-epoch|027|unset|$changelog_epoch
TABLE
cmp "$work"/umask-022/*.deb "$work"/umask-077/*.deb || fail "the packages made under umask 022 and 077 differ"

# cmake --install into a DESTDIR under umask 077.
(umask 077 && DESTDIR=$work/root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1) ||
    fail "cmake --install failed: $(tail -5 "$work/install.log")"
wrong=$(cd "$work/root" && find usr -printf '%M %p\n' | wrong_modes)
[ -z "$wrong" ] || fail "cmake --install under umask 077: $wrong"
echo "PASS (reproducible_test)"
