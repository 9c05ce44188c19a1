# The Debian source package (debian/) built as a distribution builds it:
# by an ordinary user, with no network and no terminal, `dpkg-buildpackage
# -us -uc` from a copy of this source tree and an orig tarball made from
# it. The build runs the suite under dh_auto_test; then lintian on the
# source and binary packages finds no error or warning, the game is
# hardened and links the shared C++ run-time, and the package's fields
# are those debian/control promises.
# TARVEN_KEEP_WORK=1 keeps the work folder (the build's log, the packages).
# Skipped (77) where dpkg-buildpackage, debhelper or a build dependency is
# missing. Arguments: the source folder, the project's version.
set -u
source_dir=$1
version=$2
fail() { echo "FAIL (debian_package_test): $*" >&2; exit 1; }
skip() { echo "SKIP (debian_package_test): $*"; exit 77; }

for tool in dpkg-buildpackage dh dpkg-checkbuilddeps lintian; do
    command -v $tool >/dev/null || skip "$tool is not installed"
done
(cd "$source_dir" && dpkg-checkbuilddeps) >/dev/null 2>&1 ||
    skip "build dependencies are missing: $(cd "$source_dir" && dpkg-checkbuilddeps 2>&1)"

# An ordinary user builds. As root (CI), a system user made for it (and
# kept for the next run); the network is taken away by a namespace of its
# own where one can be made.
runner=()
if [ "$(id -u)" = 0 ]; then
    builder=tarven-builder
    id -u "$builder" >/dev/null 2>&1 || useradd --system --user-group --create-home \
        --home-dir "/var/lib/$builder" --shell /bin/sh "$builder" 2>/dev/null || id -u "$builder" >/dev/null ||
        fail "no user $builder could be made"
    runner=(runuser -u "$builder" --)
    if unshare --net true 2>/dev/null; then
        runner=(unshare --net "${runner[@]}")
    else
        echo "no network namespace can be made here: the build runs with the network as it is"
    fi
elif unshare --user --map-current-user --net true 2>/dev/null; then
    runner=(unshare --user --map-current-user --net)
else
    echo "no network namespace can be made here: the build runs with the network as it is"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tarven-debian-XXXXXX")
trap '[ -n "${TARVEN_KEEP_WORK:-}" ] && echo "kept $work" || rm -rf "$work"' EXIT
chmod 755 "$work"
tree=$work/tarven-$version

# The source as it stands: the files git knows (committed or not) and new
# ones it does not ignore; without git, the folder without its builds.
mkdir "$tree"
# (A checkout another user owns is read all the same.)
git_here() { git -c safe.directory='*' -C "$source_dir" "$@"; }
if git_here rev-parse --show-toplevel >/dev/null 2>&1; then
    (cd "$source_dir" && git_here ls-files -z --cached --others --exclude-standard |
        xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
        tar --null -T - -cf -) | tar -xf - -C "$tree"
else
    tar -C "$source_dir" --exclude=./build --exclude=./.git --exclude=node_modules -cf - . | tar -xf - -C "$tree"
fi
[ -f "$tree/debian/control" ] || fail "the copied tree has no debian/control"
tar -C "$work" --exclude="tarven-$version/debian" --sort=name --owner=0 --group=0 --numeric-owner \
    -czf "$work/tarven_$version.orig.tar.gz" "tarven-$version"
if [ "$(id -u)" = 0 ]; then chown -R "$builder:" "$work"; fi

# No terminal (setsid, no controlling one; input from /dev/null), no
# network, a plain environment.
jobs=$(nproc); [ "$jobs" -le 8 ] || jobs=8
(cd "$tree" && "${runner[@]}" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$work" LANG=C.UTF-8 \
    DEB_BUILD_OPTIONS="parallel=$jobs" setsid dpkg-buildpackage -us -uc </dev/null >"$work/build.log" 2>&1) ||
    fail "dpkg-buildpackage failed:
$(tail -60 "$work/build.log")"
grep -q 'dh_auto_test' "$work/build.log" && grep -Eq '100% tests passed, 0 tests failed out of [1-9]' "$work/build.log" ||
    fail "the build did not run the suite under dh_auto_test"
grep -E '^[0-9]+% tests passed|^Total Test time' "$work/build.log"

changes=$(ls "$work"/tarven_*.changes)
arch=$(dpkg --print-architecture)
deb=$work/tarven_${version}-$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version | sed 's/.*-//')_$arch.deb
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(ls "$work")"

# lintian: nothing of error or warning level, on the source and the binary.
lintian --fail-on error,warning --display-info "$changes" >"$work/lintian.txt" 2>&1
lintian_status=$?
cat "$work/lintian.txt"
[ "$lintian_status" = 0 ] || fail "lintian reports errors or warnings (above)"

# The package's fields and the game in it.
field() { dpkg-deb -f "$deb" "$1"; }
field Depends | grep -q 'libstdc++6' || fail "Depends lacks libstdc++6: $(field Depends)"
field Recommends | grep -q 'libasound2' || fail "Recommends lacks libasound2: $(field Recommends)"
dpkg-deb -x "$deb" "$work/root"
game=$work/root/usr/games/tarven
readelf -d "$game" | grep -q 'NEEDED.*\[libstdc++\.so\.[0-9]*\]' || fail "the game does not link libstdc++ shared"
if command -v hardening-check >/dev/null; then
    skip_cf=()
    readelf -n "$(gcc -print-file-name=Scrt1.o)" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK' || skip_cf=(--nocfprotection)
    report=$(hardening-check "${skip_cf[@]}" "$game" 2>&1) || fail "hardening-check: $report"
fi
"$game" --version | head -1 | grep -qx "tarven $version" || fail "the packaged game prints '$("$game" --version)'"
echo "PASS (debian_package_test)"
