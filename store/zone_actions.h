#pragma once
// The zone actions of a scheme (tblStickAktion / tblStickAktionR): one action
// text per zone and shift layer, keyed by the positions of the zone's inner lines.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "store/store.h"

namespace tolvani::store {

// One row in column order.
struct ZonenAktionSatz {
  std::string schema;
  std::int16_t umschalt;
  std::int32_t links, rechts, oben, unten;
  std::string aktion;
};

// The zone key column of direction 0..3: Links, Rechts, Oben, Unten.
std::string SchluesselSpalte(int direction);

// The action of the zone (layer, Links, Rechts, Oben, Unten); nothing when it has no row.
std::optional<std::string> ZonenAktionLesen(Store& store,
                                            const std::array<std::int32_t, 5>& schluessel);
// Stores the zone's action: changes the zone's row or adds one.
void ZonenAktionSpeichern(Store& store, const ZonenAktionSatz& satz);
// True when no action but cleared ones ("3") is keyed by the line at position; the cleared
// ones are deleted on the way.
bool GrenzeUnbenutzt(Store& store, std::int16_t layer, std::int16_t direction,
                     std::int32_t position);
// Moves the keys of the layer's actions from the line's old position to its new one.
void GrenzeVerschieben(Store& store, std::int16_t layer, std::int32_t direction, std::int32_t neu,
                       std::int32_t alt);

}  // namespace tolvani::store
