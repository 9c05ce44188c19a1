# scripts/release.sh on a clone of this repository: the tarball of HEAD is
# the same bytes made twice (under other umasks and git settings), holds
# exactly the committed files under tarven-VERSION/, owned by root and
# stamped with the commit's time; a commit whose NEWS or debian/changelog
# names another version, or a revision that does not exist, makes none.
# Skipped (77) outside a git checkout. Arguments: the source folder.
set -u
source_dir=$1
fail() { echo "FAIL (release_test): $*" >&2; exit 1; }
command -v git >/dev/null && git -C "$source_dir" rev-parse --verify --quiet HEAD >/dev/null ||
    { echo "SKIP: not a git checkout"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/tarven-release-XXXXXX")
trap 'rm -rf "$work"' EXIT
git clone --quiet --no-local "$source_dir" "$work/repo" 2>"$work/clone.log" || fail "git clone failed: $(cat "$work/clone.log")"
repo=$work/repo
git -C "$repo" config user.email test@example.invalid
git -C "$repo" config user.name test
# This tree's script, on the clone's commits.
release() { GIT_DIR=$repo/.git bash "$source_dir/scripts/release.sh" "$@"; }
version=$(sed -n 's/^project(tarven VERSION \([0-9.]*\) .*/\1/p' "$repo/CMakeLists.txt")

# HEAD, twice, under different umasks and git's own tar umask.
(umask 022 && release HEAD "$work/a" >"$work/a.out" 2>&1) || fail "release.sh failed: $(cat "$work/a.out")"
(umask 077 && git -C "$repo" config tar.umask 0077 && release HEAD "$work/b" >"$work/b.out" 2>&1) ||
    fail "release.sh failed under umask 077: $(cat "$work/b.out")"
tarball=$work/a/tarven-$version.tar.gz
[ "$(head -1 "$work/a.out")" = "$tarball" ] || fail "release.sh printed $(head -1 "$work/a.out"), not $tarball"
[ "$(sed -n 2p "$work/a.out")" = "$(sha256sum "$tarball" | cut -d' ' -f1)" ] || fail "the printed SHA-256 is not the tarball's"
cmp "$tarball" "$work/b/tarven-$version.tar.gz" || fail "two runs made different tarballs"
[ "$(od -An -tx1 -j4 -N4 "$tarball" | tr -d ' \n')" = 00000000 ] || fail "the gzip header carries a time stamp"

# Exactly the committed files, under tarven-VERSION/, root's, at the
# commit's time, with the modes 0644 and 0755.
expected=$(git -C "$repo" ls-tree -r --name-only HEAD | sed "s|^|tarven-$version/|" | sort)
actual=$(tar -tzf "$tarball" | grep -v '/$' | sort)
[ "$actual" = "$expected" ] || fail "the tarball's files differ from the commit's:
$(diff <(echo "$expected") <(echo "$actual") | head -20)"
listing=$(TZ=UTC tar --numeric-owner --full-time -tvzf "$tarball")
echo "$listing" | awk '$2 != "0/0" { exit 1 }' || fail "entries not owned by 0/0"
stamp=$(TZ=UTC date -d "@$(git -C "$repo" log -1 --format=%ct HEAD)" '+%Y-%m-%d %H:%M:%S')
[ "$(echo "$listing" | awk '{ print $4 " " $5 }' | sort -u)" = "$stamp" ] ||
    fail "entries are not all stamped with the commit's time $stamp"
modes=$(echo "$listing" | awk '$1 !~ /^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x|lrwxrwxrwx)$/')
[ -z "$modes" ] || fail "entries with other modes: $modes"

# Revisions that make no tarball: each row a change committed on a branch
# of the clone (a sed script on a file, or none), the revision, and what
# release.sh must say.
start=$(git -C "$repo" rev-parse HEAD)
while IFS='|' read -r file edit revision message; do
    [ -n "$revision" ] || continue
    git -C "$repo" checkout --quiet -B case "$start"
    if [ -n "$file" ]; then
        sed -i "$edit" "$repo/$file"
        git -C "$repo" commit --quiet -am "case: $file"
    fi
    rm -rf "$work/c"
    if release "$revision" "$work/c" >"$work/c.out" 2>&1; then
        fail "release.sh made a tarball of $revision ($file changed): $(cat "$work/c.out")"
    fi
    grep -qF -- "$message" "$work/c.out" || fail "release.sh said '$(cat "$work/c.out")', not '$message'"
    [ -z "$(ls "$work/c" 2>/dev/null)" ] || fail "release.sh left $(ls "$work/c") for $revision"
done <<TABLE
NEWS|0,/^\* tarven [0-9.]* /s//* tarven 9.9.9 /|HEAD|NEWS in HEAD does not open with version $version
debian/changelog|1s/([^)]*)/(9.9.9-1)/|HEAD|debian/changelog in HEAD does not open with version $version
CMakeLists.txt|s/^project(tarven VERSION [0-9.]*/project(tarven VERSION 9.9.9/|HEAD|NEWS in HEAD does not open with version 9.9.9
||no-such-tag|no commit 'no-such-tag'
TABLE
echo "PASS (release_test)"
