// The end sequence after a node is examined in the server room: the chat
// on the board, the node shutdown, the DOS prompt and the final tally.
// Neither entry returns; the program ends with exit code 0.
#pragma once

#include "console/bounded_string.h"
#include "play/tally.h"

[[noreturn]] void RunFinale(Points finalScore, Moves finalMoves);
[[noreturn]] void ConcludeFinale(Points finalScore, Moves finalMoves);

void PrintChatLine(const Text& text, unsigned pauseMs);
void PrintSpeakerHeader(const Text& text, unsigned pauseMs);
void PrintPlayerTyping(const Text& text, unsigned pauseMs);
