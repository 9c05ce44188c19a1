# In a window larger than 80 x 25 the screen sits in its middle, cell for
# cell the screen of an 80 x 25 window, with black all around it; a resize
# moves it to the new middle, and at 80 x 25 again it fills the window. The
# screen drawn bit by bit in a larger window (the message window scrolling
# by line deletes included) is the one a whole redraw gives.
source "$(dirname "$0")/lib.sh"

# The window's cells, one row a line, from the pane's capture with its
# colours: rows top+1..top+25, columns left+1..left+80, each cell as its
# character and look; a blank shows only its background, black and the
# terminal's default counting the same. Any cell outside that shows
# something is printed as a "margin" line.
screen_cells() {
    screen_colours | perl -CSD -e '
        my ($top, $left) = @ARGV;
        my %s;
        sub clear_look { %s = (fg => "d", bg => "d", bold => 0, rev => 0, blink => 0) }
        sub apply {
            my @p = split /;/, $_[0], -1;
            @p = (0) unless @p;
            for (my $k = 0; $k < @p; $k++) {
                my $v = $p[$k] eq "" ? 0 : $p[$k];
                if ($v == 0) { clear_look() }
                elsif ($v == 1) { $s{bold} = 1 } elsif ($v == 22) { $s{bold} = 0 }
                elsif ($v == 5) { $s{blink} = 1 } elsif ($v == 25) { $s{blink} = 0 }
                elsif ($v == 7) { $s{rev} = 1 } elsif ($v == 27) { $s{rev} = 0 }
                elsif (($v >= 30 && $v <= 37) || ($v >= 90 && $v <= 97)) { $s{fg} = $v }
                elsif ($v == 39) { $s{fg} = "d" }
                elsif (($v >= 40 && $v <= 47) || ($v >= 100 && $v <= 107)) { $s{bg} = $v }
                elsif ($v == 49) { $s{bg} = "d" }
                elsif (($v == 38 || $v == 48) && ($p[$k + 1] // "") eq "5") {
                    $s{$v == 38 ? "fg" : "bg"} = "c" . $p[$k + 2]; $k += 2;
                }
            }
        }
        clear_look();
        my @rows;
        while (my $line = <STDIN>) {
            chomp $line;
            my @cells;
            while (length $line) {
                if ($line =~ s/^\e\[([0-9;]*)m//) { apply($1); next }
                my $c = substr($line, 0, 1, "");
                if ($c eq " ") {
                    my $bg = ($s{bg} eq "d" || $s{bg} eq "40") ? "black" : $s{bg};
                    push @cells, "_/$bg,$s{rev}";
                } else {
                    push @cells, "$c/$s{fg},$s{bg},$s{bold},$s{rev},$s{blink}";
                }
            }
            push @rows, \@cells;
        }
        for my $r (0 .. $#rows) {
            my @cells = @{$rows[$r]};
            my $inRows = $r >= $top && $r < $top + 25;
            my @line;
            for my $c (0 .. ($#cells > $left + 79 ? $#cells : $left + 79)) {
                my $cell = $cells[$c] // "_/black,0";
                if ($inRows && $c >= $left && $c < $left + 80) { push @line, $cell }
                elsif ($cell ne "_/black,0") { print "margin at row ", $r + 1, " column ", $c + 1, ": $cell\n" }
            }
            print join(" ", @line), "\n" if $inRows;
        }
    ' "$1" "$2"
}

cursor() { tm display -p -t e2e '#{cursor_x},#{cursor_y}'; }

# Resizes the window and waits until it shows `cells` at the offset, with the
# cursor at the screen's `at` (as the 80 x 25 window had it) moved as well.
resize_and_expect() {
    local columns=$1 lines=$2 top=$3 left=$4 cells=$5 at=$6 what=$7 tries=100
    local x=${at%,*} y=${at#*,}
    local want_cursor="$((x + left)),$((y + top))"
    tm resize-window -t e2e -x "$columns" -y "$lines"
    while [ $tries -gt 0 ]; do
        [ "$(screen_cells "$top" "$left")" = "$cells" ] && [ "$(cursor)" = "$want_cursor" ] && return 0
        sleep 0.05
        tries=$((tries - 1))
    done
    diff <(echo "$cells") <(screen_cells "$top" "$left") | head -20 >&2
    fail "$what at $columns x $lines: not the 80 x 25 screen at row $((top + 1)), column $((left + 1)) with the cursor at $want_cursor (it is at $(cursor))"
}

start_shell
tm set -g window-size manual

# --- the title: centred at 120 x 40 and 100 x 30, back whole at 80 x 25
run_game "$TARVEN"
wait_for_title
title=$(screen_cells 0 0) at=$(cursor)
resize_and_expect 120 40 7 20 "$title" "$at" title
resize_and_expect 100 30 2 10 "$title" "$at" title
resize_and_expect 80 25 0 0 "$title" "$at" title
echo "ok: title: centred at 120 x 40 and 100 x 30, whole at 80 x 25"

# --- play at 120 x 40: the message window scrolls in the middle of the window
tm resize-window -t e2e -x 120 -y 40
sleep 0.3
send Space
wait_for '^ +Nalazite se u svojoj sobi' 5 || fail "room 1 is not described at 120 x 40"
send -l 'pomeri stolicu'
send Enter
wait_for '^ +Pomeras stolicu\.' 5 || fail "no reply to pomeri stolicu at 120 x 40"
wait_for '^ +=> *$' 5 || fail "no command line at row 28 after the melody"
send -l 'pomoc'
send Enter
wait_for '^ +=> *$' 5 || fail "no command line after pomoc at 120 x 40"
send -l 'uzmi tes'
wait_for '^ +=>uzmi tes *$' 5 || fail "the typed command is not shown at 120 x 40"
[ "$(row 28 | cut -c1-20 | tr -d ' ')" = "" ] || fail "the command line does not start at column 21: '$(row 28)'"
played=$(screen_cells 7 20) at_played=$(cursor)
at="$((${at_played%,*} - 20)),$((${at_played#*,} - 7))"
resize_and_expect 80 25 0 0 "$played" "$at" "play at 120 x 40"
echo "ok: play: drawn bit by bit at 120 x 40, the same screen as a whole redraw at 80 x 25"

# --- play at 80 x 30: rows moved by the terminal's line deletes, 2 rows down
tm resize-window -t e2e -x 80 -y 30
sleep 0.3
send Escape
for command in xyz pomoc inventar; do
    send -l "$command"
    send Enter
    wait_for '^=> *$' 5 || fail "no command line after $command at 80 x 30"
done
played=$(screen_cells 2 0) at_played=$(cursor)
at="${at_played%,*},$((${at_played#*,} - 2))"
resize_and_expect 80 25 0 0 "$played" "$at" "play at 80 x 30"
echo "ok: play: scrolled at 80 x 30, the same screen as a whole redraw at 80 x 25"

send F10
wait_for 'Snimi \(Da/Ne\)' 5 || fail "F10 did not ask about saving"
send -l n
wait_for '^EXIT=[0-9]+$' 5 || fail "the game did not end after F10 and N"
[ "$(exit_code)" = 0 ] || fail "exit code $(exit_code) after F10 and N"
echo "PASS ($NAME)"
