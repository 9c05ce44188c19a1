// The puzzle facts, by the flag that holds each.
#include "world/facts.h"

#include "world/objects.h"

// Each fact is read from objectTable at the moment of the call and nothing is cached, so a changed
// flag shows in the next call.
bool ChairMoved() { return objectTable[Noun::Stolicu].opened != 0; }
bool CaseOpen() { return objectTable[Noun::Kompjuter].opened != 0; }
bool UpperDrawerOpen() { return objectTable[Noun::GornjuFioku].opened != 0; }
bool LowerDrawerOpen() { return objectTable[Noun::DonjuFioku].opened != 0; }
bool BatteryInSaw() { return objectTable[Noun::CmosBateriju].active != 0; }
bool SawLampLit() { return objectTable[Noun::LampicuNaTesteri].active != 0; }
bool SawRunning() { return objectTable[Noun::MotornuTesteru].active != 0; }
bool FlashlightOn() { return objectTable[Noun::BaterijskuLampu].active != 0; }
bool BarsSawn() { return objectTable[Noun::Resetke].opened != 0; }
// Takes a record, not any noun: the battery's carried flag is in 12, so 13 must go through
// StateRecord first.
bool Has(int record) { return objectTable[record].carried != 0; }
