#pragma once
// The stick lines of a scheme (tblStick / tblStickR): rows 1..19 hold the lines
// of every direction and shift layer, row 20 holds the stick's layer-off mask.

#include <array>
#include <cstdint>
#include <string>

#include "platform/record_set.h"
#include "store/store.h"

namespace tolvani::store {

// The zone editor's line array: (layer 0..2, index 0..20, direction 0..3).
// Indices 1..19 mirror rows 1..19; index 0 and 20 are never stored.
using Linien = std::array<std::array<std::array<std::int32_t, 4>, 21>, 3>;

// Row 1 of a new scheme in every layer: Links, Rechts, Oben, Unten.
inline constexpr std::array<std::int32_t, 4> StandardMittelzone{27072, 38399, 25941, 39679};

// Reads the lines of AktuellesSchema from the table that StickFensterName chooses and sets
// that stick's mask; a scheme without rows gets its default rows first, with a message.
void StickLinienLesen(Store& store, Linien& linien);
// Adds the 20 default rows of AktuellesSchema to table (tblStick or tblStickR), all or none.
void StandardLinienAnlegen(Store& store, platform::Database& db, const std::string& table);
// Writes rows 1..19 of all layers and the chosen stick's mask into row 20.
void StickLinienSpeichern(Store& store, const Linien& linien);

// The line table of a stick.
const char* LinienTabelle(bool linkerStick);
// The column of direction (0..3) in layer (0..2): "Links", "Links2", "Links3", ...
std::string LinienSpalte(int layer, int direction);

// The stored rows of one scheme by Index: (row 0..20, layer, direction); row 0 stays 0,
// a missing row holds zeros, and the mask is row 20, layer 0, direction 0.
using LinienZeilen = std::array<std::array<std::array<std::int32_t, 4>, 3>, 21>;
// The select of one scheme's rows of table (the scheme name is its one value), in Index order,
// kept by whoever reads them again and again.
platform::PreparedSelect LinienAbfrage(platform::Database& db, const std::string& table);
// Reads the line rows of AktuellesSchema through abfrage, a LinienAbfrage on db. A scheme
// without any row gets the default rows first; with neuMelden the user is told first.
LinienZeilen LinienZeilenLesen(Store& store, platform::Database& db,
                               platform::PreparedSelect& abfrage, bool neuMelden);

}  // namespace tolvani::store
