#!/usr/bin/env bash
# Plays the same keys on two builds of the game in tmux and compares what
# the window shows after each step, cell for cell (character, colours,
# bold, blink, reverse; a blank by its background alone), for each terminal
# type at 80 x 25 and 80 x 24: the title, ten turns, a save, the rest of the
# won game, the finale and the screen left after the end.
#
#   scripts/compare-screens.sh OLD_BINARY NEW_BINARY
#
# Prints one line per type and size; exits 1 at the first difference, with
# the two screens.
set -u
old=$(realpath "$1") new=$(realpath "$2")
TERMS=${TERMS:-"xterm-256color xterm screen tmux-256color linux"}
work=$(mktemp -d "${TMPDIR:-/tmp}/tarven-compare-XXXXXX")
socket="tarven-compare-$$"
tm() { tmux -L "$socket" "$@"; }
trap 'tm kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

# The pane as cells: each character with its colours and attributes, a
# blank with its background and reverse only.
cells() {
    tm capture-pane -p -e -N -t c | awk '
        function reset() { fg = "d"; bg = "d"; bold = 0; rev = 0; blink = 0 }
        function apply(params,    n, p, k, v) {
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
            out = ""; line = $0
            while (length(line) > 0) {
                c = substr(line, 1, 1)
                if (c == "\033" && substr(line, 2, 1) == "[") {
                    end = index(line, "m"); if (end == 0) break
                    apply(substr(line, 3, end - 3)); line = substr(line, end + 1); continue
                }
                if (c == " ") out = out " /" rev "," bg ";"
                else out = out c "/" fg "," bg "," bold "," rev "," blink ";"
                line = substr(line, 2)
            }
            print out
        }'
    tm display -p -t c '#{cursor_x},#{cursor_y}'
}

# Waits until the pane shows `pattern` and then stays the same for 0.3 s.
settle() {
    local pattern=$1 tries=400 a b
    while [ $tries -gt 0 ] && ! tm capture-pane -p -t c | grep -Eq -- "$pattern"; do
        sleep 0.05; tries=$((tries - 1))
    done
    [ $tries -gt 0 ] || echo "  (never saw: $pattern)" >&2
    a=$(cells)
    while :; do
        sleep 0.3
        b=$(cells)
        [ "$a" = "$b" ] && break
        a=$b
    done
}

# One run of a build: the screens after each step, into $work/$2.
play() {
    local binary=$1 out=$work/$2 step=0
    mkdir -p "$out"
    rm -f "$work/POZ1"
    tm send-keys -t c "clear; TERM=$t $binary --fast; echo EXIT=\$?" Enter
    shot() { settle "$1"; step=$((step + 1)); cells >"$out/$step"; }
    shot 'pritisni taster'
    tm send-keys -t c Space
    shot '^=>'
    local commands=("pomeri stolicu" "uzmi testeru" "otvori gornju fioku" "izvuci donju fioku" "uzmi plan"
        "uzmi lampu" "uzmi uputstvo" "otvori pc" "uzmi bateriju" "inv")
    for c in "${commands[@]}"; do
        tm send-keys -t c -l "$c"; tm send-keys -t c Enter
        shot '^=> *$'
    done
    tm send-keys -t c -l "snimi POZ1"; tm send-keys -t c Enter
    shot '^=> *$'
    for c in "ubaci bateriju u testeru" "ukljuci testeru" "upali lampu" d j j j i i s "testerisi resetke" s; do
        tm send-keys -t c -l "$c"; tm send-keys -t c Enter
        shot '^=> *$'
    done
    tm send-keys -t c -l "ispitaj node"; tm send-keys -t c Enter
    shot 'Press any key'
    tm send-keys -t c Space
    shot '^C:\\>'
    tm send-keys -t c -l tarven; tm send-keys -t c Enter
    shot '^Username:'
    tm send-keys -t c -l e2e; tm send-keys -t c Enter
    shot '^EXIT='
}

printf 'set -g default-terminal tmux-256color\nset -g status off\n' >"$work/tmux.conf"
tm -f "$work/tmux.conf" new-session -d -x 80 -y 25 -s c -c "$work" "env PS1='$ ' bash --norc --noprofile"
tm set -g window-size manual
status=0
for t in $TERMS; do
    for rows in 25 24; do
        tm resize-window -t c -x 80 -y "$rows"
        rm -rf "$work/old" "$work/new"
        play "$old" old
        play "$new" new
        steps=$(ls "$work/old" | wc -l)
        if diff -r "$work/old" "$work/new" >"$work/diff"; then
            echo "same: TERM=$t at 80 x $rows, $steps screens"
        else
            echo "DIFFERENT: TERM=$t at 80 x $rows"
            head -40 "$work/diff"
            status=1
        fi
    done
done
exit $status
