#pragma once
// A typical scheme for measuring the engine: both sticks with four lines per
// side and twenty zone actions in each of layers 0 and 1, twelve button entries
// and a throttle of twenty fields. A heavier scheme has more zone actions and as
// many lines per side as they need.

#include "store/store.h"

namespace tolvani::bench {

inline constexpr int kTypischeZonenAktionen = 20;

// Makes a fresh database at DatenbankPfad holding the scheme AktuellesSchema, and
// its record in Gamepad.xml (the scheme box must name the same scheme).
// zonenAktionen (at most 1521, what 19 lines per side allow) is per stick and layer.
void TypischesSchemaAnlegen(store::Store& store, int zonenAktionen = kTypischeZonenAktionen);

}  // namespace tolvani::bench
