#!/bin/sh
# msgfilter's filter for the pseudo-edition of the tests: each line of a
# text a reader sees is put between marks, "{" and "}", so that a test can
# tell a text that came through the catalogue from one that skipped it, and
# see a text cut short where its place is too small. The words a player
# types, and the parts of texts the game finds inside others, stay as the
# English edition has them.
case "${MSGFILTER_MSGCTXT-}" in
verb* | noun | key | answer | cancel | articles | "command end" | "chat colour" | "title letters") exec cat ;;
esac
# The header's fields with no room to spare (their room is the English
# text's length) keep their length: the marks take the place of the first
# and the last letter.
case "${MSGFILTER_MSGID-}" in
"MAX:" | "MIN:" | "MISTERIJA TARVEN-a") exec sed 's/^.\(.*\).$/{\1}/' ;;
esac
exec sed 's/^\(..*\)$/{\1}/'
