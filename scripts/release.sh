#!/usr/bin/env bash
# Makes the release tarball of a tag or commit: tarven-VERSION.tar.gz, the
# committed tree under tarven-VERSION/, the same bytes on every run and every
# machine (git archive's entries stamped with the commit's time, modes
# 0644/0755 whatever the configuration, gzip without name or time stamp).
#
#   scripts/release.sh [TAG-OR-COMMIT [OUTPUT-FOLDER]]     (HEAD, .)
#
# The version is the one CMakeLists.txt names at that commit; NEWS and
# debian/changelog must open with it, or no tarball is made. Prints the
# tarball's path and its SHA-256.
set -euo pipefail
revision=${1:-HEAD}
output=${2:-.}
here="$(cd "$(dirname "$0")/.." && pwd)"
die() { echo "release.sh: $*" >&2; exit 1; }

commit=$(git -C "$here" rev-parse --verify --quiet "$revision^{commit}") || die "no commit '$revision'"
at() { git -C "$here" show "$commit:$1" 2>/dev/null || die "$1 is not in $revision"; }
version=$(at CMakeLists.txt | sed -n 's/^project(tarven VERSION \([0-9][0-9.]*\) .*/\1/p')
[ -n "$version" ] || die "CMakeLists.txt in $revision names no version"
at NEWS | grep -m1 '^\* tarven ' | grep -q "^\* tarven $version " ||
    die "NEWS in $revision does not open with version $version"
at debian/changelog | head -1 | grep -q "^tarven ($version-[^)]*) " ||
    die "debian/changelog in $revision does not open with version $version"

mkdir -p "$output"
tarball=$(cd "$output" && pwd)/tarven-$version.tar.gz
git -C "$here" -c tar.umask=022 archive --format=tar --prefix="tarven-$version/" "$commit" |
    gzip -9n >"$tarball.part"
mv "$tarball.part" "$tarball"
echo "$tarball"
sha256sum "$tarball" | cut -d' ' -f1
