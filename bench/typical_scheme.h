#pragma once
// A typical scheme for measuring the engine: both sticks with four lines per
// side and forty zone actions, twelve button entries and a throttle of twenty
// fields.

#include "store/store.h"

namespace tolvani::bench {

// Makes a fresh database at DatenbankPfad holding the scheme AktuellesSchema, and
// its record in Gamepad.xml (the scheme box must name the same scheme).
void TypischesSchemaAnlegen(store::Store& store);

}  // namespace tolvani::bench
