# More for the end-to-end scripts, sourced after lib.sh: the pane's
# attributes read from capture-pane -e, a position file that starts the
# game in the server room, and a race-free check of the terminal's modes. tmux writes only the changes of attribute, also
# across line ends, so a cell's look depends on every escape before it.

# The pane as it looks: each character with the attributes that show on it.
# A blank shows only its background and reverse video, so a blank that is
# bold or has some foreground looks the same as a plain one (ncurses may
# paint blanks either way), and is written the same here.
visible_screen() {
    screen_colours | awk '
        function reset() { fg = "d"; bg = "d"; bold = 0; rev = 0; blink = 0 }
        function apply(params,    n, p, k) {
            n = split(params, p, ";")
            if (n == 0) { reset(); return }
            for (k = 1; k <= n; k++) {
                v = p[k] + 0
                if (p[k] == "" || v == 0) reset()
                else if (v == 1) bold = 1
                else if (v == 22) bold = 0
                else if (v == 5) blink = 1
                else if (v == 25) blink = 0
                else if (v == 7) rev = 1
                else if (v == 27) rev = 0
                else if (v >= 30 && v <= 37 || v >= 90 && v <= 97) fg = v
                else if (v == 39) fg = "d"
                else if (v >= 40 && v <= 47 || v >= 100 && v <= 107) bg = v
                else if (v == 49) bg = "d"
                else if ((v == 38 || v == 48) && p[k + 1] == 5) {
                    if (v == 38) fg = "c" p[k + 2]; else bg = "c" p[k + 2]
                    k += 2
                }
            }
        }
        BEGIN { reset() }
        {
            out = ""
            line = $0
            while (length(line) > 0) {
                c = substr(line, 1, 1)
                if (c == "\033" && substr(line, 2, 1) == "[") {
                    end = index(line, "m")
                    if (end == 0) break
                    apply(substr(line, 3, end - 3))
                    line = substr(line, end + 1)
                    continue
                }
                if (c == " ") out = out " /" rev "," bg ";"
                else out = out c "/" fg "," bg "," bold "," rev "," blink ";"
                line = substr(line, 2)
            }
            # Trailing blanks that show nothing are not part of the picture.
            while (substr(out, length(out) - 5) == " /0,d;") out = substr(out, 1, length(out) - 6)
            print out
        }'
}

# The look of the first cell of a row: "fg=.. bg=.. bold=.. rev=..", colours
# as ANSI numbers (bold counted as bright) or "default".
look_at() {
    local r=$1 capture sgrs sgr p v i fg=default bg=default bold=0 rev=0
    local -a ps
    capture=$(screen_colours)
    sgrs=$({ printf '%s\n' "$capture" | sed -n "1,$((r - 1))p"
             printf '%s\n' "$capture" | sed -n "${r}p" | grep -o $'^\\(\e\\[[0-9;]*m\\)*'
           } | grep -o $'\e\\[[0-9;]*m')
    for sgr in $sgrs; do
        p=${sgr#??}
        p=${p%m}
        [ -n "$p" ] || p=0
        IFS=';' read -ra ps <<<"$p"
        i=0
        while [ $i -lt ${#ps[@]} ]; do
            v=${ps[i]}
            case $v in
                0) fg=default; bg=default; bold=0; rev=0 ;;
                1) bold=1 ;;
                22) bold=0 ;;
                7) rev=1 ;;
                27) rev=0 ;;
                3[0-7]) fg=$((v - 30)) ;;
                39) fg=default ;;
                9[0-7]) fg=$((v - 90 + 8)) ;;
                4[0-7]) bg=$((v - 40)) ;;
                49) bg=default ;;
                10[0-7]) bg=$((v - 100 + 8)) ;;
                38) [ "${ps[i + 1]:-}" = 5 ] && { fg=${ps[i + 2]}; i=$((i + 2)); } ;;
                48) [ "${ps[i + 1]:-}" = 5 ] && { bg=${ps[i + 2]}; i=$((i + 2)); } ;;
            esac
            i=$((i + 1))
        done
    done
    if [ "$fg" != default ] && [ "$bold" = 1 ] && [ "$fg" -lt 8 ]; then fg=$((fg + 8)); fi
    echo "fg=$fg bg=$bg bold=$bold rev=$rev"
}

# Waits until the pane's text and look equal the given captures (of
# screen_text and visible_screen); on a mismatch shows the difference.
wait_same_screen() {
    local text=$1 look=$2 what=$3 tries=$((${4:-5} * 20))
    while [ $tries -gt 0 ]; do
        [ "$(screen_text)" = "$text" ] && [ "$(visible_screen)" = "$look" ] && return 0
        sleep 0.05
        tries=$((tries - 1))
    done
    echo "--- text before / now:" >&2
    diff <(echo "$text") <(screen_text) >&2
    echo "--- look before / now:" >&2
    diff <(echo "$look") <(visible_screen) | head -20 >&2
    fail "$what: the screen is not the one from before"
}

# A position in the server room, one command from the finale: score 72,
# 22 moves, record 27 active. 42 records of 10 bytes: opened, carried,
# active, revealed; record 1 also holds score, room and moves as 16-bit
# words, low byte first.
write_server_room_position() {
    local bytes='\x00\x00\x00\x00\x48\x00\x03\x00\x16\x00' i
    for i in $(seq 2 42); do
        if [ "$i" = 27 ]; then bytes+='\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00'
        else bytes+='\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00'; fi
    done
    printf "$bytes" >"$1"
    [ "$(stat -c %s "$1")" = 420 ] || fail "the position file $1 is not 420 bytes"
}

