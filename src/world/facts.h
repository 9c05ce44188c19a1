// The puzzle facts the handlers test, each read from the flag byte of the
// object table that holds it.
#pragma once

bool ChairMoved();       // the chair is away from the desk: the drawers open, the saw is seen
bool CaseOpen();         // the PC's case is open: its parts are within reach
bool UpperDrawerOpen();  // the plan lies in the upper drawer
bool LowerDrawerOpen();  // the flashlight and the instructions lie in the lower drawer
bool BatteryInSaw();     // the CMOS battery went into the chainsaw, for good
bool SawLampLit();       // the little lamp on the chainsaw is lit
bool SawRunning();       // the chainsaw runs
bool FlashlightOn();     // the flashlight is lit: the tunnels can be seen
bool BarsSawn();         // the iron bars under the server room are sawn through

bool Has(int record);  // the player carries the object of this record
