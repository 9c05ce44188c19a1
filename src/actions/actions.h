// The verb handlers that act on objects. Each looks the phrase up with
// FindNoun, tests its conditions in a fixed order, prints one message line
// per reply and changes the flags and the score of the game state directly.
// All have the one shape the verb table calls.
#pragma once

#include "console/bounded_string.h"

void DoExamine(const Text& phrase);
void DoTake(const Text& phrase);
void DoDrop(const Text& phrase);
void ShowInventory();
void DoOpen(const Text& phrase);
void DoMove(const Text& phrase);  // OPEN, with replies of its own where OPEN's reads wrong
void DoPull(const Text& phrase);
void DoClose(const Text& phrase);
void DoInsert(const Text& phrase);
void DoSwitchOn(const Text& phrase);
void DoSwitchOff(const Text& phrase);
void DoSaw(const Text& phrase);

void SayNotHere();      // "Ovde? Jok."
void SayAlreadyHave();  // "To vec imas..."
void SayNotCarried();   // "To nemas."
