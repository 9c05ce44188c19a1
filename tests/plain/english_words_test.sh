# The words an English player types first, in plain mode: GO/WALK before a
# direction, TURN/SWITCH X ON/OFF, end punctuation, AGAIN/G, WAIT/Z and
# UNDO, each with its reply and the figures after it; UNDO giving back the
# position before the turn byte for byte; and the Serbian edition, which
# knows none of them.
set -u
TARVEN=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/tarven-words-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1
status=0
fail() { echo "FAIL: $*"; status=1; }

# The chainsaw and the flashlight in hand, the battery in the saw: 45 points, 10 moves.
READY='move chair;take saw;open upper drawer;pull lower drawer;take plan;take lamp;take manual;open pc;take battery;put battery in chainsaw'

# edition | commands (;) | the first line of the last command's reply | the figures after it (NONE: no figures)
CASES=$(cat <<TABLE
en | go north | You can't go north from here. | Score: 0 of 80, moves: 1
en | walk up | You can't go up from here. | Score: 0 of 80, moves: 1
en | go | Which way? North, south, east, west, up or down. | NONE
en | go chair | Which way? North, south, east, west, up or down. | NONE
en | $READY;turn lamp on;walk down | You are at the entrance to the underground sewer tunnels. Above you is | Score: 47 of 80, moves: 12
en | $READY;light lamp;go d;go s;go n | You are at the entrance to the underground sewer tunnels. Above you is | Score: 47 of 80, moves: 14
en | $READY;turn saw on | VRRRRRRRRRRRRRRRRRR | Score: 50 of 80, moves: 11
en | $READY;switch lamp on | CLICK. The flashlight is on. | Score: 47 of 80, moves: 11
en | $READY;turn lamp on;switch lamp off | The flashlight is off now. | Score: 45 of 80, moves: 12
en | $READY;switch saw on;turn saw off | The chainsaw is off now. | Score: 45 of 80, moves: 12
en | $READY;turn on lamp | CLICK. The flashlight is on. | Score: 47 of 80, moves: 11
en | move chair. | You move the chair. It moves, but something was catching on it. | Score: 7 of 80, moves: 1
en | move chair ! | You move the chair. It moves, but something was catching on it. | Score: 7 of 80, moves: 1
en | go north?! | You can't go north from here. | Score: 0 of 80, moves: 1
en | . | Sorry, I don't understand ".". | Score: 0 of 80, moves: 1
en | again | There is no command to repeat. | NONE
en | move chair;again | You've already moved it. | Score: 7 of 80, moves: 2
en | move chair;g;g | You've already moved it. | Score: 7 of 80, moves: 3
en | wait;g | Time passes. | Score: 0 of 80, moves: 2
en | wait | Time passes. | Score: 0 of 80, moves: 1
en | move chair;z. | Time passes. | Score: 7 of 80, moves: 2
en | undo | There is no turn to undo. | NONE
en | move chair;undo | Previous turn undone (MOVE CHAIR). | Score: 0 of 80, moves: 0
en | move chair;take saw;undo | Previous turn undone (TAKE SAW). | Score: 7 of 80, moves: 1
en | move chair;undo;undo | You can only undo one turn. | NONE
en | move chair;undo;again | You move the chair. It moves, but something was catching on it. | Score: 7 of 80, moves: 1
en | xyzzy;undo | Previous turn undone (XYZZY). | Score: 0 of 80, moves: 0
en | $READY;d;undo | Previous turn undone (D). | Score: 45 of 80, moves: 10
en | move chair;save W1;undo | A save or a load cannot be undone. | NONE
en | move chair;save W2;load W2;undo | A save or a load cannot be undone. | NONE
en | move chair;save W3;take saw;undo | Previous turn undone (TAKE SAW). | Score: 7 of 80, moves: 1
sr | z | Odavde ne mozete ici na zapad. | Poeni: 0 od 80, potezi: 1
sr | g | Odavde ne mozete ici gore. | Poeni: 0 od 80, potezi: 1
sr | inventar. | Zao mi je. Ne razumem "INVENTAR.". | Poeni: 0 od 80, potezi: 1
sr | undo | Zao mi je. Ne razumem "UNDO". | Poeni: 0 od 80, potezi: 1
sr | idi sever | Zao mi je. Ne razumem "IDI". | Poeni: 0 od 80, potezi: 1
TABLE
)

trim() { printf '%s' "$1" | sed 's/^ *//; s/ *$//'; }

while IFS='|' read -r edition commands reply figures; do
    edition=$(trim "$edition") commands=$(trim "$commands") reply=$(trim "$reply") figures=$(trim "$figures")
    last=${commands##*;}
    quit='quit\nn\n'
    [ "$edition" = sr ] && quit='kraj\nn\n'
    printf '%s\n' "$commands" | tr ';' '\n' >in.txt
    printf "$quit" >>in.txt
    timeout 60 "$TARVEN" --lang "$edition" --plain --fast <in.txt >out.txt 2>&1
    # The lines after the last command's prompt, up to the next prompt.
    awk -v cmd="=> $last" '$0 == cmd { n = NR; delete got; k = 0; next }
                           n && /^=> / { n = 0 } n { got[++k] = $0 }
                           END { for (i = 1; i <= k; i++) print got[i] }' out.txt >reply.txt
    what="$edition: $commands"
    [ "$(head -1 reply.txt)" = "$reply" ] || fail "$what: the reply is '$(head -1 reply.txt)', not '$reply'"
    if [ "$figures" = NONE ]; then
        ! grep -q '^Score: \|^Poeni: ' reply.txt || fail "$what: figures after it: $(grep '^Score: \|^Poeni: ' reply.txt)"
    else
        [ "$(tail -1 reply.txt)" = "$figures" ] || fail "$what: the figures are '$(tail -1 reply.txt)', not '$figures'"
    fi
done <<<"$CASES"

# UNDO gives back the position before the turn byte for byte: saved before
# the turn and after its undoing, the two files are the same; the turns
# that change points, flags, the room and the moves alike.
for turn in 'move chair' 'take saw' 'turn saw on' 'turn lamp on' 'd' 'wait' 'xyzzy' 'drop plan'; do
    rm -f BEFORE AFTER
    printf '%s\n' "$READY" | tr ';' '\n' >in.txt
    printf 'save BEFORE\n%s\nundo\nsave AFTER\nquit\n' "$turn" >>in.txt
    timeout 60 "$TARVEN" --lang en --plain --fast <in.txt >out.txt 2>&1
    [ "$(stat -c %s BEFORE 2>/dev/null)" = 420 ] || { fail "$turn: no position saved before it"; continue; }
    cmp -s BEFORE AFTER || fail "$turn: the position after UNDO differs from the one before it: $(cmp BEFORE AFTER 2>&1)"
    grep -q '^Previous turn undone' out.txt || fail "$turn: UNDO did not say what it did"
done
# ...and the turn did change the position it took back.
printf 'save BEFORE\nmove chair\nsave CHANGED\nquit\n' | timeout 60 "$TARVEN" --lang en --plain --fast >/dev/null 2>&1
! cmp -s BEFORE CHANGED || fail "moving the chair left the position as it was"

[ $status = 0 ] && echo PASS
exit $status
