#pragma once
// The zone actions of a scheme (tblStickAktion / tblStickAktionR): one action
// text per zone and shift layer, keyed by the positions of the zone's inner lines.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "store/stick_lines.h"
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
// gelesen, when given, tells whether the database could be read (the user was told if not).
std::optional<std::string> ZonenAktionLesen(Store& store,
                                            const std::array<std::int32_t, 5>& schluessel,
                                            bool* gelesen = nullptr);
// Stores the zone's action: changes the zone's row or adds one.
void ZonenAktionSpeichern(Store& store, const ZonenAktionSatz& satz);
// True when no action but cleared ones ("3") is keyed by the line at position; the cleared
// ones are deleted on the way. gelesen as for ZonenAktionLesen; a failure answers false.
bool GrenzeUnbenutzt(Store& store, std::int16_t layer, std::int16_t direction,
                     std::int32_t position, bool* gelesen = nullptr);
// Moves the keys of the layer's actions from the line's old position to its new one.
void GrenzeVerschieben(Store& store, std::int16_t layer, std::int32_t direction, std::int32_t neu,
                       std::int32_t alt);

// One dropped line: its direction, where it lies now and where it lay when it was picked up.
struct GrenzVerschiebung {
  std::int32_t richtung;
  std::int32_t neu;
  std::int32_t alt;
};
// Stores the lines (StickLinienSpeichern) and moves the keys of every dropped line of the layer
// (GrenzeVerschieben), all or nothing, so that no stored line position is left without the
// actions keyed on it. False when the database failed; the user has been told.
bool LinienAblegen(Store& store, const Linien& linien, std::int16_t layer,
                   std::span<const GrenzVerschiebung> verschiebungen);

}  // namespace tolvani::store
