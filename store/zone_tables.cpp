#include "store/zone_tables.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "store/database.h"
#include "store/stick_lines.h"
#include "store/zone_actions.h"

namespace tolvani::store {

namespace {

const StickLadung kKeine;

// A position in joystick units; a damaged database may hold any number.
std::int32_t position(const platform::Value& v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v.toInt(), 0, 65535));
}

// One stick's actions of the layer that a run names, after the scheme: the four key
// columns, then the action text.
platform::PreparedSelect aktionenAbfrage(platform::Database& db, const StickTabelle& stick) {
  std::vector<std::string> spalten;
  for (int d = 0; d < 4; ++d) spalten.push_back(SchluesselSpalte(d));
  spalten.emplace_back("Aktion");
  return db.prepareSelect(stick.aktionen, spalten, {"Schemaname", "Umschalt"});
}

}  // namespace

std::array<const StickLadung*, 2> ZoneTableLoader::ZonenTabellenLaden(const SchemaOrt& ort,
                                                                       int layer, BusyFile busy) {
  fehlerGemeldet_ = false;
  std::array<const StickLadung*, 2> out{&kKeine, &kKeine};
  if (layer < 0 || layer > 2) return out;
  chooseScheme(ort.schema);
  // However the load ends, it lets go of the file.
  struct Release {
    std::optional<Verbindung>& connection;
    ~Release() {
      if (connection) connection->readLock.reset();
    }
  } release{verbindung_};
  // The file is asked once per load; a stick that failed dropped the connection, and the
  // next one opens it again.
  std::optional<bool> ready;
  for (std::size_t s = 0; s < kSticks.size(); ++s) {
    try {
      if (!ready || !verbindung_) ready = prepare(ort, busy);
      out[s] = *ready ? &lesen(ort, layer, s) : held(s, layer);
    } catch (const platform::DbError& e) {
      melden(e);
    }
  }
  return out;
}

void ZoneTableLoader::vorladen(const SchemaOrt& ort) {
  chooseScheme(ort.schema);
  try {
    prepare(ort, BusyFile::Wait);
    for (std::size_t s = 0; s < kSticks.size(); ++s)
      for (int layer = 0; layer < 3; ++layer) lesen(ort, layer, s);
  } catch (const platform::DbError&) {
    // Said by the load that needs the layer, which tries again.
    verbindung_.reset();
  }
}

void ZoneTableLoader::melden(const platform::DbError& e) {
  verbindung_.reset();
  if (!fehlerGemeldet_) {
    fehlerGemeldet_ = true;
    DatenbankFehlerMelden(dialogs_, "Die Felder des Sticks konnten nicht geladen werden", e);
  }
}

void ZoneTableLoader::chooseScheme(const std::string& schema) {
  if (schema == heldScheme_) return;
  for (auto& stick : held_)
    for (auto& layer : stick) layer.reset();
  heldScheme_ = schema;
}

bool ZoneTableLoader::prepare(const SchemaOrt& ort, BusyFile busy) {
  if (verbindung_ && verbindung_->db.moved()) {
    // A renamed copy took the name (as a restore or a sync client leaves it), or the file
    // went: what the kept connection reads is no longer the scheme database. Between the
    // going of one file and the coming of the next, there is nothing to ask.
    std::error_code ec;
    if (busy == BusyFile::Keep && !std::filesystem::exists(ort.datei, ec)) return false;
    verbindung_.reset();
  }
  if (!verbindung_) {
    verbindung_.emplace(platform::Database::openExisting(ort.datei));
    version_.reset();
  }
  if (busy == BusyFile::Keep) {
    verbindung_->readLock.emplace(verbindung_->db);
    if (!verbindung_->readLock->held()) return false;
  }
  const std::int64_t version = verbindung_->db.dataVersion();
  if (version_ != version) {
    for (auto& stick : held_)
      for (auto& layer : stick)
        if (layer) layer->fresh = false;
    version_ = version;
  }
  return true;
}

const StickLadung* ZoneTableLoader::held(std::size_t s, int layer) const {
  const std::optional<Held>& g = held_[s][static_cast<std::size_t>(layer)];
  return g ? &g->load : &kKeine;
}

const StickLadung& ZoneTableLoader::lesen(const SchemaOrt& ort, int layer, std::size_t s) {
  const StickTabelle& stick = *kSticks[s];
  Verbindung& v = *verbindung_;
  std::optional<Held>& slot = held_[s][static_cast<std::size_t>(layer)];
  if (slot && slot->fresh) return slot->load;
  if (!v.aktionen[s]) v.aktionen[s] = aktionenAbfrage(v.db, stick);
  if (!v.linien[s]) v.linien[s] = LinienAbfrage(v.db, stick.linien);

  StickLadung geladen;
  // Sorted here by Links rather than by the database, which would copy every row
  // once more; rows with equal Links keep the database's order (their place).
  std::vector<ZoneAction> zeilen;
  std::vector<std::pair<std::int32_t, std::size_t>> ordnung;
  v.aktionen[s]->run({ort.schema, layer}, [&](const std::vector<platform::Value>& zeile) {
    ZoneAction a;
    for (std::size_t d = 0; d < 4; ++d) a.key[d] = position(zeile[d]);
    a.aktion = zeile[4].toText();
    ordnung.emplace_back(a.key[0], zeilen.size());
    zeilen.push_back(std::move(a));
  });
  std::sort(ordnung.begin(), ordnung.end());
  geladen.zonen.aktionen.reserve(zeilen.size());
  for (const auto& [links, platz] : ordnung) geladen.zonen.aktionen.push_back(std::move(zeilen[platz]));

  // A run only reads: a scheme without line rows runs on the default lines, which its
  // editor stores when it opens; a file that cannot be written runs as well as any.
  const LinienZeilen linien =
      LinienZeilenLesen(dialogs_, v.db, *v.linien[s], ort.schema, OhneZeilen::Vorgabe);
  // The lines of a direction end at the first row that holds no line at all.
  for (std::size_t k = 1; k < 20; ++k) {
    const auto& zeile = linien[k][static_cast<std::size_t>(layer)];
    if (zeile == std::array<std::int32_t, 4>{}) break;
    for (std::size_t d = 0; d < 4; ++d)
      if (zeile[d] != 0) geladen.zonen.grenzen[d].push_back(zeile[d]);
  }
  geladen.maske = linien[kMaskenZeile][0][0];
  slot = Held{std::move(geladen), true};
  return slot->load;
}

}  // namespace tolvani::store
