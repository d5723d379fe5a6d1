#pragma once
// Button and d-pad entries (TastenEintrag) in tblTastatur / tblSteuerKreuz, and
// the run window's output option Funktion.

#include <array>
#include <string>

#include "store/button_entry_text.h"
#include "store/store.h"
#include "store/window_links.h"

namespace tolvani::store {

// The tables of the button entries and of the d-pad entries: one row per scheme.
inline constexpr const char* kTastaturTabelle = "tblTastatur";
inline constexpr const char* kSteuerKreuzTabelle = "tblSteuerKreuz";

// The column of pad button 0..11 in layer 0..2: btn1..btn12, btn101..btn112, btn1001..btn1012.
std::string TastenSpalte(int layer, int button);
// The column of the d-pad direction 0..3 (Oben, Rechts, Unten, Links) in layer 0..2:
// KreuzOben .. KreuzLinks, then with the suffix "2" and "3".
std::string KreuzSpalte(int layer, int richtung);

// The run window's entry table: [layer 0..2][row 0..15], texts as stored.
using BelegungTabelle = std::array<std::array<std::string, 16>, 3>;
// The button dialog's field table: [row 0..15][layer 0..2] -> the entry's five fields.
using TastenBelegung = std::array<std::array<TastenFelder, 3>, 16>;

void TastaturLesen(Store& store, TastenBelegung& table, const std::string& scheme);
void BelegungLesen(Store& store, BelegungTabelle& table);
// Writes every entry of table under scheme. False only when scheme has no tblTastatur
// row, so nothing could be written; a failing database is reported to the user here.
bool TastaturSpeichern(Store& store, const std::string& scheme, const TastenBelegung& table);
void FunktionLesen(Store& store, OutputOptions& options);
void FunktionSpeichern(Store& store, int n);

}  // namespace tolvani::store
