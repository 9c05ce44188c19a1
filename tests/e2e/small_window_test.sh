# A window of 80 x 24, the default of most terminal emulators. While row 25
# of the game's screen is unused (the title, play) the window shows rows
# 1-24; while it is in use (the end sequence scrolling, the DOS prompt) rows
# 2-25. Resizing between 80 x 24 and 80 x 25 at any of these moments shows
# the right rows at once; below 80 x 24 the notice. Positions named on the
# command line are found in any case, and a failed load's report waits for
# a key before the title.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_extra.sh"

cursor() { tm display -p -t e2e '#{cursor_x},#{cursor_y}'; }
lines() { printf '%s\n' "$1" | sed -n "$2,$3p"; }
# Until two looks 0.2 s apart agree (at most 3 s): a busy machine may still
# be redrawing after a resize.
wait_stable_screen() {
    local before now tries=0
    before=$(visible_screen)$(cursor)
    while [ $tries -lt 15 ]; do
        sleep 0.2
        now=$(visible_screen)$(cursor)
        [ "$now" = "$before" ] && return 0
        before=$now tries=$((tries + 1))
    done
}

# At 80 x 25 the whole screen is read; at 80 x 24 the window must show its
# rows from $1 on, the cursor one row higher when they start at row 2; at
# 80 x 25 again the whole screen as before. The window is left at $3 rows.
check_views() {
    local first=$1 what=$2 end=$3 text look at x y
    tm resize-window -t e2e -x 80 -y 25
    sleep 0.3
    wait_stable_screen
    text=$(screen_text) look=$(visible_screen) at=$(cursor)
    tm resize-window -t e2e -x 80 -y 24
    wait_same_screen "$(lines "$text" "$first" $((first + 23)))" "$(lines "$look" "$first" $((first + 23)))" \
        "$what at 80 x 24 (rows $first-$((first + 23)))" 3
    x=${at%,*} y=${at#*,}
    # The cursor is placed after the cells: give it the same time to arrive.
    local tries=0
    while [ "$(cursor)" != "$x,$((y - first + 1))" ] && [ $tries -lt 30 ]; do sleep 0.1; tries=$((tries + 1)); done
    [ "$(cursor)" = "$x,$((y - first + 1))" ] || fail "$what: the cursor is at $(cursor) at 80 x 24, was $at at 80 x 25"
    tm resize-window -t e2e -x 80 -y 25
    wait_same_screen "$text" "$look" "$what at 80 x 25 again" 3
    tm resize-window -t e2e -x 80 -y "$end"
    echo "ok: $what: rows $first-$((first + 23)) at 80 x 24, all 25 at 80 x 25"
}

start_shell
tm set -g window-size manual
write_server_room_position "$WORK/MOJA1"

# --- the title and play; the notice only below 80 x 24
tm resize-window -t e2e -x 80 -y 24
run_game "$TARVEN"
wait_for_title
for size in 79x24 80x23; do
    tm resize-window -t e2e -x "${size%x*}" -y "${size#*x}"
    wait_for '^Prozor mora biti najmanje 80 x 24\.' 5 || fail "no notice at $size"
done
tm resize-window -t e2e -x 80 -y 24
wait_for_title
echo "ok: the notice at 79 x 24 and 80 x 23, the title at 80 x 24"
check_views 1 title 24
enter_room_one
send -l xyz
send Enter
wait_for '^Zao mi je\. Ne razumem "XYZ"\.' 5 || fail "no reply to xyz at 80 x 24"
send -l 'pomeri sto'
wait_for '^=>pomeri sto *$' 5 || fail "'pomeri sto' is not on the command line"
check_views 1 play 24
send C-c
wait_for '^EXIT=130' 5 || fail "Ctrl-C did not end the game"

# --- a position named in lower case, and the end sequence at 80 x 24
send clear Enter
run_game "$TARVEN moja1"
wait_for_title
send Space
wait_for '^Nalazite se u prostorijama VELOR-a' 5 || fail "'moja1' did not load the position MOJA1"
echo "ok: 'tarven moja1' loaded MOJA1"
send -l 'ispitaj node'
send Enter
# The chat's newest line is always on the window.
pause_line="tfelumar -- evo nekog novajlije, zela\. da probamo domine na njemu\?"
wait_for "^$pause_line\$" 40 || fail "finale: the chat's line is not on the window of 80 x 24"
# Stillness follows this line and the one below; the first is written
# before the chat reaches row 25, the second after it has scrolled.
check_views 1 "finale chat above row 25" 24
wait_for '^kadrena -- i odavde isto ;\)$' 30 || fail "finale: the chat did not go on"
for _ in $(seq 40); do [ "$(cursor)" = 0,23 ] && break; sleep 0.05; done
[ "$(cursor)" = 0,23 ] || fail "finale: the cursor is not on the window's last row below the chat: $(cursor)"
check_views 2 "finale chat scrolled past row 25" 24
send -l x
wait_for '^C:\\>$' 120 || fail "finale: no DOS prompt at 80 x 24"
[ "$(screen_text | tail -1)" = 'C:\>' ] || fail "finale: the DOS prompt is not on the window's last row"
check_views 2 "DOS prompt" 24
send -l tarven
send Enter
wait_for '^Username:' 5 || fail "finale: TARVEN did not ask for a name"
send -l 'Đorđe'
wait_for '^Username: Djordje$' 5 || fail "finale: the user name was not folded: $(screen_text | grep Username)"
send Enter
wait_for '^ +HAPPY END$' 15 || fail "finale: no HAPPY END"
wait_for '^EXIT=[0-9]+$' 5 || fail "finale: the game did not end"
[ "$(exit_code)" = 0 ] || fail "finale: exit code $(exit_code)"
check_terminal_given_back
echo "ok: finale at 80 x 24: ended normally"

# --- a failed load from the command line: its report stays until a key
send clear Enter
run_game "$TARVEN nema"
wait_for '^Ne mogu da nadjem snimljenu poziciju\.$' 5 || fail "no report of the missing position"
sleep 1
screen_text | grep -q 'pritisni taster' && fail "the title wiped the report without a key"
screen_text | grep -q '^Ne mogu da nadjem snimljenu poziciju\.$' || fail "the report is gone"
send Space
wait_for_title
send Space
wait_for '^Nalazite se u svojoj sobi' 5 || fail "no new game after the failed load"
send C-c
wait_for '^EXIT=130' 5 || fail "Ctrl-C did not end the game"
echo "ok: a failed load's report waited for a key, then the title"
echo "PASS ($NAME)"
