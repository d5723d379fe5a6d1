#pragma once
// Button and d-pad entries (TastenEintrag) in tblTastatur / tblSteuerKreuz, and
// the run window's output option Funktion.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/record_set.h"
#include "store/button_entry_text.h"
#include "store/database.h"
#include "store/window_links.h"

namespace tolvani::store {


// The column of pad button 0..11 in layer 0..2: btn1..btn12, btn101..btn112, btn1001..btn1012.
std::string buttonColumn(int layer, int button);
// The column of the d-pad direction 0..3 (Oben, Rechts, Unten, Links) in layer 0..2:
// KreuzOben .. KreuzLinks, then with the suffix "2" and "3".
std::string dpadColumn(int layer, int direction);

// The run window's entry table: [layer 0..2][row 0..15], texts as stored.
using AssignmentTable = std::array<std::array<std::string, 16>, 3>;
// The button dialog's field table: [row 0..15][layer 0..2] -> the entry's five fields.
using TastenBelegung = std::array<std::array<EntryFields, 3>, 16>;

// The entries of place's scheme; a failing database is reported to the user here.
void TastaturLesen(platform::DialogService& dialogs, const SchemaOrt& place, TastenBelegung& table);
void BelegungLesen(platform::DialogService& dialogs, const SchemaOrt& place,
                   AssignmentTable& table);
// Writes every entry of table under place's scheme. False only when the scheme has no tblTastatur
// row, so nothing could be written; a failing database is reported to the user here.
bool TastaturSpeichern(platform::DialogService& dialogs, const SchemaOrt& place,
                       const TastenBelegung& table);
// The scheme's output option: selects it in options / stores n.
void FunktionLesen(platform::DialogService& dialogs, const SchemaOrt& place,
                   OutputOptions& options);
void FunktionSpeichern(platform::DialogService& dialogs, const SchemaOrt& place, int n);

// The entries of one layer as stored, per entry table (the buttons, then the d-pad), each in
// column order; empty for a table that lacks the scheme's row.
using LayerEntries = std::array<std::optional<std::vector<platform::Value>>, 2>;
// Every entry of a layer the empty entry.
LayerEntries emptyLayerEntries();
LayerEntries readLayerEntries(platform::Database& db, const std::string& scheme, int layer);
// Writes the entries values holds into the tables where the scheme has its row.
void writeLayerEntries(platform::Database& db, const std::string& scheme, int layer,
                       const LayerEntries& values);

}  // namespace tolvani::store
