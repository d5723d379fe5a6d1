#include "bench/typical_scheme.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/record_set.h"
#include "store/axis_file.h"
#include "store/database.h"
#include "store/database_schema.h"
#include "store/stick_lines.h"
#include "store/zone_actions.h"

namespace tolvani::bench {

namespace {

constexpr int kMaxLinien = 19;

// Zones that n lines per side make: the centre, 4n strips and 4n² corners.
int zonenBei(int linien) { return 1 + 4 * linien + 4 * linien * linien; }

// n lines per direction (Links, Rechts, Oben, Unten), innermost first, spread
// evenly between the default centre line and the stick's edge.
std::array<std::vector<int>, 4> linienAnlegen(int n) {
  constexpr std::array<std::array<int, 2>, 4> spanne{
      {{27072, 4000}, {38399, 61000}, {25941, 3000}, {39679, 62000}}};
  std::array<std::vector<int>, 4> out;
  for (std::size_t d = 0; d < 4; ++d)
    for (int k = 0; k < n; ++k)
      out[d].push_back(spanne[d][0] + k * (spanne[d][1] - spanne[d][0]) / (n - 1));
  return out;
}

// Makes a fresh database at DatenbankPfad holding the scheme kSchema, and its record
// in Gamepad.xml (the scheme box must name the same scheme).
// zonenAktionen (at most 1521, what 19 lines per side allow) is per stick and layer.
void TypischesSchemaAnlegen(store::Store& store, int zonenAktionen) {
  int n = 4;
  while (zonenBei(n) < zonenAktionen) ++n;
  if (n > kMaxLinien) throw std::invalid_argument("too many zone actions for 19 lines per side");

  const std::string schema = kSchema;
  store::DatenbankAnlegen(store.state.DatenbankPfad);
  auto db = platform::Database::openExisting(store.state.DatenbankPfad);
  store::Transaction tx(db);
  db.insert("Sensible", {{"Schemaname", schema}});
  db.insert("SensibleR", {{"Schemaname", schema}});
  db.insert("tblSteuerKreuz", {{"Schemaname", schema}});
  std::vector<platform::Condition> tasten{{"Schemaname", schema}};
  for (int b = 1; b <= 12; ++b)
    tasten.push_back(
        {"btn" + std::to_string(b), "1," + std::to_string(kErsteKnopfTaste + b - 1) + ",0-0-0"});
  db.insert("tblTastatur", tasten);

  // The same lines in layers 0 and 1.
  const auto linien = linienAnlegen(n);
  for (const char* tabelle : {"tblStick", "tblStickR"}) {
    for (int k = 1; k <= 20; ++k) {
      std::vector<platform::Condition> zeile{{"Schemaname", schema}, {"Index", k}};
      if (k <= n)
        for (int direction = 0; direction < 4; ++direction)
          for (int layer : {0, 1})
            zeile.push_back(
                {store::LinienSpalte(layer, direction),
                 linien[static_cast<std::size_t>(direction)][static_cast<std::size_t>(k - 1)]});
      db.insert(tabelle, zeile);
    }
  }
  // The centre, the strips of every line (a mouse move left and right, a held key
  // up, a timed key down), then corners (a mouse button) until there are enough.
  for (const char* tabelle : {"tblStickAktion", "tblStickAktionR"}) {
    int angelegt = 0;
    auto aktion = [&](int links, int rechts, int oben, int unten, const std::string& text) {
      if (angelegt == zonenAktionen) return;
      ++angelegt;
      const std::array<int, 4> keys{links, rechts, oben, unten};
      for (int layer : {0, 1}) {
        std::vector<platform::Condition> row{{"Schemaname", schema}, {"Umschalt", layer}};
        for (int direction = 0; direction < 4; ++direction)
          row.push_back(
              {store::SchluesselSpalte(direction), keys[static_cast<std::size_t>(direction)]});
        row.push_back({"Aktion", text});
        db.insert(tabelle, row);
      }
    };
    aktion(0, 0, 0, 0, "5,2,100,100");
    for (std::size_t i = 0; i < linien[0].size(); ++i) {
      aktion(linien[0][i], 0, 0, 0, "0,0," + std::to_string(2 + i) + ",20");
      aktion(0, linien[1][i], 0, 0, "0,1," + std::to_string(2 + i) + ",20");
      aktion(0, 0, linien[2][i], 0, "2,0," + std::to_string(87 + i % 4) + ",0,0");
      aktion(0, 0, 0, linien[3][i], "2,1," + std::to_string(83 + i % 4) + ",100,1,200");
    }
    for (int waagrecht : linien[0])
      for (int senkrecht : linien[2]) aktion(waagrecht, 0, senkrecht, 0, "1,0");
    for (int waagrecht : linien[1])
      for (int senkrecht : linien[2]) aktion(0, waagrecht, senkrecht, 0, "1,0");
    for (int waagrecht : linien[0])
      for (int senkrecht : linien[3]) aktion(waagrecht, 0, 0, senkrecht, "1,0");
    for (int waagrecht : linien[1])
      for (int senkrecht : linien[3]) aktion(0, waagrecht, 0, senkrecht, "1,0");
  }
  tx.commit();

  std::string schub = "20";
  for (int f = 1; f <= 20; ++f)
    schub += "/0-" + std::to_string(f) + "-2-0(" + std::to_string(64 + f) + ",,)";
  store::ZuordnungAnlegen(store, kSchema);
  store::ZuordnungSpeichern(store, kSchema, schub);
}

}  // namespace

SchemeFolder::SchemeFolder(const std::filesystem::path& folder, int zonenAktionen) {
  state_.DatenbankPfad = (folder / "Belegung.qmb").string();
  state_.BilderPfad = (folder / "Bilder").string() + "/";
  store_.programFolder = folder;
  TypischesSchemaAnlegen(store_, zonenAktionen);
}

}  // namespace tolvani::bench
