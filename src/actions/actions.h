// The verb handlers that act on objects. Each looks the phrase up with
// FindNoun, tests its conditions in a fixed order, prints one message line
// per reply and changes flags and the score directly.
#pragma once

#include <cstdint>

#include "console/bounded_string.h"

void DoExamine(Text phrase, std::int16_t room, std::int16_t score, std::int16_t moves);
void DoTake(Text phrase, std::int16_t room, std::int16_t& score);
void DoDrop(Text phrase, std::int16_t room);
void ShowInventory();
void DoOpen(Text phrase, std::int16_t room, std::int16_t& score);
void DoClose(Text phrase, std::int16_t room);
void DoInsert(Text phrase, std::int16_t room, std::int16_t& score);
void DoSwitchOn(Text phrase, std::int16_t room, std::int16_t& score);
void DoSwitchOff(Text phrase, std::int16_t room, std::int16_t& score);
void DoSaw(Text phrase, std::int16_t room, std::int16_t& score);

void SayNotHere();      // "Ovde? Jok."
void SayAlreadyHave();  // "To vec imas..."
