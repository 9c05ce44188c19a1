// The end sequence after a node is examined in the server room: the chat
// on the board, the node shutdown, the DOS prompt and the final tally.
// Neither entry returns; the program ends with exit code 0.
#pragma once

#include <cstdint>

#include "console/bounded_string.h"

[[noreturn]] void RunFinale(std::int16_t finalScore, std::int16_t finalMoves);
[[noreturn]] void ConcludeFinale(std::int16_t finalScore, std::int16_t finalMoves);

void PrintChatLine(const Text& text, unsigned pauseMs);
void PrintSpeakerHeader(const Text& text, unsigned pauseMs);
void PrintPlayerTyping(const Text& text, unsigned pauseMs);
