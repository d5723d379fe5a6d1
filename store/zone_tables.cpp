#include "store/zone_tables.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "store/database.h"
#include "store/stick_lines.h"
#include "store/zone_actions.h"

namespace tolvani::store {

namespace {

// One stick's actions of the layer that a run names, after the scheme: the four key
// columns, then the action text.
platform::PreparedSelect aktionenAbfrage(platform::Database& db, bool linkerStick) {
  std::vector<std::string> spalten;
  for (int d = 0; d < 4; ++d) spalten.push_back(LinienSpalte(0, d));
  spalten.emplace_back("Aktion");
  return db.prepareSelect(AktionTabelle(linkerStick), spalten, {"Schemaname", "Umschalt"});
}

}  // namespace

void ZoneTableLoader::ZonenTabellenLadenLinks(int layer) {
  fehlerGemeldet_ = false;
  StickLaden(layer, true);
  ZonenTabellenLadenRechts(layer);
}

void ZoneTableLoader::ZonenTabellenLadenRechts(int layer) { StickLaden(layer, false); }

void ZoneTableLoader::StickLaden(int layer, bool linkerStick) {
  StickZones& zonen = linkerStick ? store_.state.ZonenLinks : store_.state.ZonenRechts;
  std::int32_t& maske = linkerStick ? store_.state.StickAusLinks : store_.state.StickAusRechts;
  zonen = {};
  maske = 0;
  if (layer < 0 || layer > 2) return;
  try {
    if (!verbindung_)
      verbindung_.emplace(
          Verbindung{platform::Database::openExisting(store_.state.DatenbankPfad), {}, {}});
    Verbindung& v = *verbindung_;
    const std::size_t stick = linkerStick ? 0 : 1;
    if (!v.aktionen[stick]) v.aktionen[stick] = aktionenAbfrage(v.db, linkerStick);
    if (!v.linien[stick]) v.linien[stick] = LinienAbfrage(v.db, LinienTabelle(linkerStick));

    StickZones geladen;
    // Sorted here by Links rather than by the database, which would copy every row
    // once more; rows with equal Links keep the database's order (their place).
    std::vector<ZoneAction> zeilen;
    std::vector<std::pair<std::int32_t, std::size_t>> ordnung;
    v.aktionen[stick]->run({store_.state.AktuellesSchema, layer},
                           [&](const std::vector<platform::Value>& zeile) {
                             ZoneAction a;
                             for (std::size_t d = 0; d < 4; ++d)
                               a.key[d] = static_cast<std::int32_t>(zeile[d].toInt());
                             a.aktion = zeile[4].toText();
                             ordnung.emplace_back(a.key[0], zeilen.size());
                             zeilen.push_back(std::move(a));
                           });
    std::sort(ordnung.begin(), ordnung.end());
    geladen.aktionen.reserve(zeilen.size());
    for (const auto& [links, platz] : ordnung) geladen.aktionen.push_back(std::move(zeilen[platz]));

    const LinienZeilen linien = LinienZeilenLesen(store_, v.db, *v.linien[stick], false);
    // The lines of a direction end at the first row that holds no line at all.
    for (std::size_t k = 1; k < 20; ++k) {
      const auto& zeile = linien[k][static_cast<std::size_t>(layer)];
      if (zeile == std::array<std::int32_t, 4>{}) break;
      for (std::size_t d = 0; d < 4; ++d)
        if (zeile[d] != 0) geladen.grenzen[d].push_back(zeile[d]);
    }

    zonen = std::move(geladen);
    maske = linien[20][0][0];
  } catch (const platform::DbError& e) {
    // The next load opens the file afresh.
    verbindung_.reset();
    if (!fehlerGemeldet_) {
      fehlerGemeldet_ = true;
      DatenbankFehlerMelden(store_, e);
    }
  }
}

}  // namespace tolvani::store
