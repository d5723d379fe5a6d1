#pragma once
// The zone actions of a scheme (tblStickAktion / tblStickAktionR): one action
// text per zone and shift layer, keyed by the positions of the zone's inner lines.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/record_set.h"
#include "store/database.h"
#include "store/stick_lines.h"
#include "store/stick_table.h"

namespace tolvani::store {

// The key and the action of one zone in one shift layer.
struct ZonenAktionSatz {
  std::int16_t layer;
  std::int32_t left, right, top, bottom;
  std::string action;
};

// The zone key column of direction 0..3: Links, Rechts, Oben, Unten.
std::string keyColumn(int direction);

// The action of the zone (layer, Links, Rechts, Oben, Unten) of place's scheme in stick's action
// table; nothing when it has no row. read, when given, tells whether the database could be
// read (the user was told if not).
std::optional<std::string> ZonenAktionLesen(platform::DialogService& dialogs,
                                            const SchemaOrt& place, const StickTabelle& stick,
                                            const std::array<std::int32_t, 5>& key,
                                            bool* read = nullptr);
// Stores the zone's action: changes the zone's row or adds one.
void ZonenAktionSpeichern(platform::DialogService& dialogs, const SchemaOrt& place,
                          const StickTabelle& stick, const ZonenAktionSatz& record);
// True when no action but cleared ones ("3") is keyed by the line at position; the cleared
// ones are deleted on the way. read as for ZonenAktionLesen; a failure answers false.
bool GrenzeUnbenutzt(platform::DialogService& dialogs, const SchemaOrt& place,
                     const StickTabelle& stick, std::int16_t layer, std::int16_t direction,
                     std::int32_t position, bool* read = nullptr);
// Moves the keys of the layer's actions from the line's old position to its new one.
void GrenzeVerschieben(platform::DialogService& dialogs, const SchemaOrt& place,
                       const StickTabelle& stick, std::int16_t layer, std::int32_t direction,
                       std::int32_t to, std::int32_t from);

// One dropped line: its direction, where it lies now and where it lay when it was picked up.
struct LineMove {
  std::int32_t direction;
  std::int32_t to;
  std::int32_t from;
};
// Stores the lines and mask (StickLinienSpeichern) and moves the keys of every dropped line of
// the layer (GrenzeVerschieben), all or nothing, so that no stored line position is left without
// the actions keyed on it. False when the database failed; the user has been told.
bool dropLines(platform::DialogService& dialogs, const SchemaOrt& place,
               const StickTabelle& stick, const Linien& lines, std::int32_t mask,
               std::int16_t layer, std::span<const LineMove> moves);

// A zone action row without its scheme and layer: the zone key and the action, as stored.
struct ZoneActionValues {
  std::array<platform::Value, 4> key;
  platform::Value action;
};
// The zone actions of layer of scheme in stick's action table, on an open database.
std::vector<ZoneActionValues> readLayerActions(platform::Database& db, const StickTabelle& stick,
                                               const std::string& scheme, int layer);
void deleteLayerActions(platform::Database& db, const StickTabelle& stick,
                        const std::string& scheme, int layer);
// Deletes the actions of layer of scheme that hold no action: the empty field ("3"), no text
// or none at all.
void deleteEmptyActions(platform::Database& db, const StickTabelle& stick,
                        const std::string& scheme, int layer);
// Adds the actions to layer of scheme; they take its scheme name and shift layer.
void insertLayerActions(platform::Database& db, const StickTabelle& stick,
                        const std::string& scheme, int layer,
                        const std::vector<ZoneActionValues>& actions);

}  // namespace tolvani::store
