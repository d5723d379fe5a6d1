#include "store/zone_tables.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "store/database.h"
#include "store/stick_lines.h"

namespace tolvani::store {

namespace {

// A position in joystick units; a damaged database may hold any number.
std::int32_t position(const platform::Value& v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v.toInt(), 0, 65535));
}

}  // namespace

void ZoneTableLoader::ZonenTabellenLadenLinks(int layer) {
  fehlerGemeldet_ = false;
  StickLaden(layer, kLinkerStick);
  ZonenTabellenLadenRechts(layer);
}

void ZoneTableLoader::ZonenTabellenLadenRechts(int layer) { StickLaden(layer, kRechterStick); }

void ZoneTableLoader::StickLaden(int layer, const StickTabelle& stick) {
  StickZones& zonen = store_.state.*stick.zonen;
  std::int32_t& maske = store_.state.*stick.aus;
  zonen = {};
  maske = 0;
  if (layer < 0 || layer > 2) return;
  try {
    if (!db_) db_ = platform::Database::openExisting(store_.state.DatenbankPfad);
    const std::string& scheme = store_.state.AktuellesSchema;

    StickZones geladen;
    platform::RecordSet rows = db_->select(stick.aktionen,
                                           {{"Schemaname", scheme}, {"Umschalt", layer}}, "Links");
    for (; !rows.eof(); rows.moveNext()) {
      ZoneAction a;
      for (int d = 0; d < 4; ++d) a.key[static_cast<std::size_t>(d)] = position(rows.get(LinienSpalte(0, d)));
      a.aktion = rows.get("Aktion").toText();
      geladen.aktionen.push_back(std::move(a));
    }

    const LinienZeilen zeilen =
        LinienZeilenLesen(store_, *db_, stick.linien, OhneZeilen::Anlegen);
    // The lines of a direction end at the first row that holds no line at all.
    for (std::size_t k = 1; k < 20; ++k) {
      const auto& zeile = zeilen[k][static_cast<std::size_t>(layer)];
      if (zeile == std::array<std::int32_t, 4>{}) break;
      for (std::size_t d = 0; d < 4; ++d)
        if (zeile[d] != 0) geladen.grenzen[d].push_back(zeile[d]);
    }

    zonen = std::move(geladen);
    maske = zeilen[20][0][0];
  } catch (const platform::DbError& e) {
    // The next load opens the file afresh.
    db_.reset();
    if (!fehlerGemeldet_) {
      fehlerGemeldet_ = true;
      DatenbankFehlerMelden(store_, e);
    }
  }
}

}  // namespace tolvani::store
