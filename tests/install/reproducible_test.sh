# The .deb that `cpack -G DEB` makes is the same bytes whatever the
# builder's umask, given SOURCE_DATE_EPOCH: made under umask 022 and 077,
# the two packages are compared byte for byte, and each one's entries
# carry the modes Debian wants (directories 0755, files 0644, programs 0755)
# and the time stamp SOURCE_DATE_EPOCH names. `cmake --install` under
# umask 077 lays out the same modes.
# Arguments: the build folder.
set -u
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/tarven-reproducible-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL (reproducible_test): $*" >&2; exit 1; }
export SOURCE_DATE_EPOCH=1700000000
stamp=$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M')

# Each entry of a package (or tree) whose mode is not the one it should
# have: programs are the two executables, everything else a data file.
wrong_modes() {
    awk '{
        path = $NF; mode = $1
        if (mode ~ /^d/) want = "drwxr-xr-x"
        else if (path ~ /\/(games\/tarven|libexec\/tarven\/tarven-menu)$/) want = "-rwxr-xr-x"
        else want = "-rw-r--r--"
        if (mode != want) print path " is " mode ", not " want
    }'
}

for mask in 022 077; do
    (umask $mask && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/$mask" >"$work/cpack-$mask.log" 2>&1) ||
        fail "cpack under umask $mask failed: $(tail -5 "$work/cpack-$mask.log")"
    deb=$(ls "$work/$mask"/*.deb)
    wrong=$(dpkg-deb -c "$deb" | wrong_modes)
    [ -z "$wrong" ] || fail "under umask $mask: $wrong"
    stamps=$(dpkg-deb -c "$deb" | awk '{ print $4 " " $5 }' | sort -u)
    [ "$stamps" = "$stamp" ] || fail "under umask $mask the entries are stamped $stamps, not $stamp"
    members=$(ar tv "$deb" | awk '{ print $1 }' | sort -u)
    [ "$members" = rw-r--r-- ] || fail "under umask $mask the .deb's members have modes $members"
done
cmp "$work"/022/*.deb "$work"/077/*.deb || fail "the packages made under umask 022 and 077 differ"

# cmake --install into a DESTDIR under umask 077.
(umask 077 && DESTDIR=$work/root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1) ||
    fail "cmake --install failed: $(tail -5 "$work/install.log")"
wrong=$(cd "$work/root" && find usr -printf '%M %p\n' | wrong_modes)
[ -z "$wrong" ] || fail "cmake --install under umask 077: $wrong"
echo "PASS (reproducible_test)"
