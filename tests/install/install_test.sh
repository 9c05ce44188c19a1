# `cmake --install` with prefix /usr into a scratch DESTDIR: the files laid
# out, the man page, the menu entry and icons, the installed game run from
# an empty folder, and the menu's launcher, which starts the game in the
# player's data folder so that positions saved from the menu land there.
# Arguments: the built game, the build folder, the project's version.
source "$(dirname "$0")/../e2e/lib.sh"
build=$2
version=$3
root=$WORK/root

DESTDIR=$root cmake --install "$build" --prefix /usr >"$WORK/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$WORK/install.log")"

# Every file, and nothing else.
expected=$(sort <<'EOF'
usr/games/tarven
usr/libexec/tarven/tarven-door
usr/libexec/tarven/tarven-menu
usr/share/applications/tarven.desktop
usr/share/doc/tarven/NEWS
usr/share/doc/tarven/README.Debian
usr/share/doc/tarven/README.md
usr/share/doc/tarven/copyright
usr/share/doc/tarven/examples/tarven-door.conf
usr/share/icons/hicolor/48x48/apps/tarven.png
usr/share/icons/hicolor/scalable/apps/tarven.svg
usr/share/man/man6/tarven.6
usr/share/metainfo/org.example.tarven.metainfo.xml
EOF
)
actual=$(cd "$root" && find . ! -type d | sed 's|^\./||' | sort)
[ "$actual" = "$expected" ] || fail "installed files differ from the table:
$(diff <(echo "$expected") <(echo "$actual"))"
for program in usr/games/tarven usr/libexec/tarven/tarven-menu usr/libexec/tarven/tarven-door; do
    [ -x "$root/$program" ] || fail "$program is not executable"
done
game=$root/usr/games/tarven

# The installed game from an empty folder: its version, and no file left.
empty=$WORK/empty
mkdir "$empty"
out=$(cd "$empty" && "$game" --version) || fail "--version failed"
[ "$(echo "$out" | head -1)" = "tarven $version" ] || fail "--version printed '$out', expected 'tarven $version' first"
[ -z "$(ls -A "$empty")" ] || fail "--version left files: $(ls -A "$empty")"

# The man page renders without a warning, carries the version, and names
# every option that --help lists.
man_page=$root/usr/share/man/man6/tarven.6
warnings=$(MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >"$WORK/man.txt") || fail "man -l failed: $warnings"
[ -z "$warnings" ] || fail "man -l warns: $warnings"
for section in NAME SYNOPSIS DESCRIPTION ARGUMENTS OPTIONS PLAYING POSITIONS 'EXIT STATUS'; do
    grep -q "^$section\$" "$WORK/man.txt" || fail "the man page has no $section section"
done
grep -q "tarven $version" "$WORK/man.txt" || fail "the man page does not carry version $version"
options=$("$game" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || fail "--help lists no option"
for option in $options /bz kraj snimi ucitaj XDG_DATA_HOME; do
    grep -q -- "$option" "$WORK/man.txt" || fail "the man page does not mention $option"
done

# The menu entry is valid and starts the installed launcher in a terminal.
entry=$root/usr/share/applications/tarven.desktop
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
for line in 'Exec=/usr/libexec/tarven/tarven-menu' 'Terminal=true' \
            'Categories=Game;AdventureGame;ConsoleOnly;' 'Icon=tarven'; do
    grep -qx -- "$line" "$entry" || fail "the menu entry lacks '$line'"
done
grep -qx -- 'Exec=/usr/libexec/tarven/tarven-menu --lang en' "$entry" || fail "the menu entry has no English action"

# The AppStream metadata: valid by the strictest offline check, and naming
# the installed menu entry, the installed game and this version.
metainfo=$root/usr/share/metainfo/org.example.tarven.metainfo.xml
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
for line in '<id>org.example.tarven</id>' '<launchable type="desktop-id">tarven.desktop</launchable>' \
            '<binary>tarven</binary>' "<release version=\"$version\" date=\"[0-9-]*\"/>"; do
    grep -Eq "^ *$line\$" "$metainfo" || fail "the AppStream metadata lacks $line"
done
[ -f "$root/usr/share/applications/tarven.desktop" ] && [ -x "$root/usr/games/tarven" ] ||
    fail "the AppStream metadata names a menu entry or a game that is not installed"
metainfo_id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")
[ "$(basename "$metainfo" .metainfo.xml)" = "$metainfo_id" ] || fail "the metadata's file name is not its id $metainfo_id"

# The icons: a 48 x 48 PNG (width and height from its header) that is the
# scalable SVG drawn at that size.
png=$root/usr/share/icons/hicolor/48x48/apps/tarven.png
svg=$root/usr/share/icons/hicolor/scalable/apps/tarven.svg
header=$(od -An -tx1 -j12 -N12 "$png" | tr -d ' \n')
[ "$header" = 494844520000003000000030 ] || fail "the PNG is not 48 x 48 (IHDR $header)"
grep -q '<svg [^>]*viewBox="0 0 48 48"' "$svg" || fail "the SVG has no 48 x 48 view box"
if command -v rsvg-convert >/dev/null && command -v compare >/dev/null; then
    rsvg-convert -w 48 -h 48 "$svg" -o "$WORK/drawn.png" || fail "rsvg-convert cannot draw the SVG"
    differing=$(compare -metric AE "$png" "$WORK/drawn.png" null: 2>&1)
    [ "$differing" = 0 ] || fail "the PNG differs from the SVG in $differing pixels (packaging/render-icon.sh draws it)"
else
    echo "rsvg-convert or ImageMagick missing: the PNG is not compared with the SVG"
fi

# The launcher, with a stand-in game beside it that reports where it runs:
# the data folder comes from XDG_DATA_HOME when that is an absolute path,
# else from HOME; the arguments pass through unchanged.
fake=$WORK/fake
mkdir -p "$fake/libexec/tarven" "$fake/games" "$WORK/home"
cp "$root/usr/libexec/tarven/tarven-menu" "$fake/libexec/tarven/"
printf '#!/bin/sh\necho "$PWD|$*"\n' >"$fake/games/tarven"
chmod +x "$fake/games/tarven"
while IFS='|' read -r xdg want; do
    [ -n "$want" ] || continue
    if [ "$xdg" = unset ]; then
        got=$(cd "$empty" && env -u XDG_DATA_HOME HOME="$WORK/home" "$fake/libexec/tarven/tarven-menu" /bz 'MY POS')
    else
        got=$(cd "$empty" && HOME="$WORK/home" XDG_DATA_HOME="$xdg" "$fake/libexec/tarven/tarven-menu" /bz 'MY POS')
    fi
    [ "$got" = "$want/tarven|/bz MY POS" ] || fail "XDG_DATA_HOME=$xdg: the game ran as '$got', expected '$want/tarven|/bz MY POS'"
    [ -d "$want/tarven" ] || fail "XDG_DATA_HOME=$xdg: $want/tarven was not made"
done <<EOF
unset|$WORK/home/.local/share
|$WORK/home/.local/share
relative/data|$WORK/home/.local/share
$WORK/xdg|$WORK/xdg
$WORK/xdg/deeper/still|$WORK/xdg/deeper/still
EOF
[ -z "$(ls -A "$empty")" ] || fail "the launcher left files in the folder it was started from"

# A launcher that cannot start the game says why and, in a terminal (the
# menu's window, which closes when it ends), waits for Enter first; without
# a terminal it ends at once.
start_shell
while IFS='|' read -r what settings why; do
    [ -n "$what" ] || continue
    send "clear; env -u XDG_DATA_HOME $settings $fake/libexec/tarven/tarven-menu ; echo EXIT=\$?" Enter
    wait_for "$why" 5 || fail "$what: the launcher did not say why"
    wait_for 'Press Enter to close this window' 5 || fail "$what: the launcher did not wait for Enter"
    sleep 0.3
    screen_text | grep -q '^EXIT=[0-9]' && fail "$what: the launcher ended before Enter"
    send Enter
    wait_for '^EXIT=1$' 5 || fail "$what: the launcher did not end with 1 after Enter"
    out=$(env -u XDG_DATA_HOME $settings "$fake/libexec/tarven/tarven-menu" </dev/null 2>&1)
    [ $? = 1 ] || fail "$what, without a terminal: not exit code 1"
    case "$out" in *"Press Enter"*) fail "$what, without a terminal: it asked for Enter" ;; esac
done <<EOF
no HOME|-u HOME|HOME is not set
a home that is a file|HOME=/dev/null|cannot make the folder for the positions
EOF
tm kill-server >/dev/null 2>&1

# The installed launcher and game in a terminal, as the menu starts them:
# a position saved there lands in the data folder, not in the shell's.
start_shell
send "env -u XDG_DATA_HOME $root/usr/libexec/tarven/tarven-menu ; echo EXIT=\$?" Enter
wait_for_title
enter_room_one
send 'snimi proba' Enter
wait_for '^Pozicija snimljena' 5 || fail "the save was not confirmed"
saved=$WORK/.local/share/tarven/PROBA
[ -f "$saved" ] || fail "the position is not in the data folder: $(ls -A "$WORK" "$WORK/.local/share/tarven" 2>&1)"
[ "$(stat -c %s "$saved")" = 420 ] || fail "the saved position has $(stat -c %s "$saved") bytes"
[ ! -e "$WORK/PROBA" ] || fail "the position was saved in the shell's folder"
send F10
if wait_for 'Snimi \(Da/Ne\)' 2; then send n; fi
wait_for '^EXIT=[0-9]' 5 || fail "the game did not end after F10"
[ "$(exit_code)" = 0 ] || fail "exit code $(exit_code), expected 0"
echo "PASS ($NAME)"
