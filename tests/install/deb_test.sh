# The .deb that `cpack -G DEB` makes from this build: its control fields,
# its run-time dependencies against the libraries the game really links,
# its contents, the stripped game, the compressed man page and changelog,
# and lintian's verdict where lintian is installed.
# Arguments: the build folder, the package version (version-revision),
# whether the build is a hardened one (ON; the sanitizer build is not).
set -u
build=$1
version=$2
hardened=${3:-ON}
work=$(mktemp -d "${TMPDIR:-/tmp}/tarven-deb-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL (deb_test): $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
arch=$(dpkg --print-architecture)
deb=$work/out/tarven_${version}_$arch.deb
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(ls "$work/out")"
[ "$(ls "$work/out"/*.deb | wc -l)" = 1 ] || fail "more than one package: $(ls "$work/out"/*.deb)"

field() { dpkg-deb -f "$deb" "$1"; }
while IFS='|' read -r name want; do
    [ "$(field "$name")" = "$want" ] || fail "$name is '$(field "$name")', expected '$want'"
done <<EOF
Package|tarven
Version|$version
Architecture|$arch
Section|games
Priority|optional
EOF
field Maintainer | grep -Eqx '[^<>]+ <[^<>@ ]+@[^<> ]+>' || fail "Maintainer is '$(field Maintainer)'"
description=$(field Description)
[ "$(echo "$description" | wc -l)" -ge 3 ] || fail "the description has no long part: $description"
echo "$description" | awk 'length > 80 { exit 1 }' || fail "a description line is longer than 80 characters"

dpkg-deb -x "$deb" "$work/tree" || fail "dpkg-deb -x failed"
game=$work/tree/usr/games/tarven

# Each library the game links (its NEEDED entries) comes from a package that
# Depends names.
depends=$(field Depends)
needed=$(readelf -d "$game" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || fail "readelf finds no NEEDED library in the game"
for library in $needed; do
    # The dynamic loader is listed by its path.
    path=$(ldd "$game" | awk -v lib="$library" '$1 == lib { print $3 } $1 ~ ("/" lib "$") { print $1 }')
    [ -n "$path" ] || fail "ldd does not resolve $library"
    owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "/usr$path" 2>/dev/null || dpkg -S "$(readlink -f "$path")" 2>/dev/null)
    package=$(echo "$owner" | head -1 | cut -d: -f1)
    [ -n "$package" ] || fail "no package owns $path"
    echo ", $depends," | grep -q ", $package[ ,]" || fail "Depends lacks $package (for $library): $depends"
done

# The C++ run-time is the shared one, so that its security updates reach
# the game.
echo "$needed" | grep -qx 'libstdc++\.so\.[0-9]*' || fail "the packaged game does not link libstdc++ shared: $needed"

# Hardened as Debian hardens its packages. Control-flow protection is
# required only where the C library's start files carry it: a program
# linked with start files without the IBT/SHSTK note cannot have it.
if [ "$hardened" != ON ]; then
    echo "this build is not a hardened one (TARVEN_HARDENING, the sanitizers): its hardening is not checked"
elif command -v hardening-check >/dev/null; then
    skip=()
    start_files=$(gcc -print-file-name=Scrt1.o 2>/dev/null)
    readelf -n "$start_files" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK' || skip=(--nocfprotection)
    report=$(hardening-check "${skip[@]}" "$game" 2>&1) || fail "hardening-check: $report"
    echo "$report"
else
    echo "hardening-check (devscripts) is not installed: the hardening was not checked"
fi

# libasound is loaded when the first tone sounds, not linked: its package
# is named all the same.
alsa=$(dpkg -S "$(readlink -f /usr/lib/*/libasound.so.2 | head -1)" 2>/dev/null | head -1 | cut -d: -f1)
[ -z "$alsa" ] || echo ", $depends," | grep -q ", $alsa[ ,(]" || fail "Depends lacks $alsa (libasound, loaded at the first tone): $depends"

# The contents: every file, owned by root, the programs executable.
expected=$(sort <<'EOF'
./usr/games/tarven
./usr/libexec/tarven/tarven-door
./usr/libexec/tarven/tarven-menu
./usr/share/applications/tarven.desktop
./usr/share/doc/tarven/NEWS
./usr/share/doc/tarven/README.Debian
./usr/share/doc/tarven/README.md
./usr/share/doc/tarven/changelog.Debian.gz
./usr/share/doc/tarven/copyright
./usr/share/doc/tarven/examples/tarven-door.conf
./usr/share/icons/hicolor/48x48/apps/tarven.png
./usr/share/icons/hicolor/scalable/apps/tarven.svg
./usr/share/lintian/overrides/tarven
./usr/share/man/man6/tarven.6.gz
./usr/share/metainfo/org.example.tarven.metainfo.xml
EOF
)
listing=$(dpkg-deb -c "$deb")
actual=$(echo "$listing" | awk '$1 !~ /^d/ { print $6 }' | sort)
[ "$actual" = "$expected" ] || fail "the package's files differ from the table:
$(diff <(echo "$expected") <(echo "$actual"))"
echo "$listing" | awk '$2 != "root/root" { exit 1 }' || fail "files not owned by root: $listing"
for program in ./usr/games/tarven ./usr/libexec/tarven/tarven-menu ./usr/libexec/tarven/tarven-door; do
    echo "$listing" | grep -Eq "^-rwxr-xr-x .* $program\$" || fail "$program is not mode 755"
done
readelf -S "$game" | grep -Eq '\.(symtab|debug_info)' && fail "the packaged game is not stripped"
"$game" --version | grep -qx "tarven ${version%-*}" || fail "the packaged game prints '$("$game" --version)'"

# The man page and the changelog, compressed without name or time stamp.
for gz in usr/share/man/man6/tarven.6.gz usr/share/doc/tarven/changelog.Debian.gz; do
    [ "$(od -An -tx1 -j3 -N5 "$work/tree/$gz" | tr -d ' \n')" = 0000000000 ] ||
        fail "$gz carries a name or time stamp"
done
warnings=$(MANWIDTH=80 man --warnings -l "$work/tree/usr/share/man/man6/tarven.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the packaged man page warns: $warnings"
zcat "$work/tree/usr/share/doc/tarven/changelog.Debian.gz" | head -1 | grep -q "^tarven ($version) " ||
    fail "the changelog does not open with version $version"

# The software centres' listing in the package is valid as it stands there.
if command -v appstreamcli >/dev/null; then
    report=$(appstreamcli validate --pedantic --no-net "$work/tree/usr/share/metainfo/org.example.tarven.metainfo.xml" 2>&1) ||
        fail "the packaged AppStream metadata is not valid: $report"
fi

# lintian: its findings are shown; an error or a warning fails the test
# (the package carries debian/'s overrides, each with its reason).
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning "$deb" 2>&1 | tee "$work/lintian.txt"
    [ "${PIPESTATUS[0]}" = 0 ] || fail "lintian reports errors or warnings"
else
    echo "lintian is not installed: the package was not checked by it"
fi
echo "PASS (deb_test)"
