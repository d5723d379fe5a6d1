#include "bench/typical_scheme.h"

#include <array>
#include <string>
#include <vector>

#include "platform/record_set.h"
#include "store/axis_file.h"
#include "store/database.h"

namespace tolvani::bench {

void TypischesSchemaAnlegen(store::Store& store) {
  const std::string schema = store.state.AktuellesSchema;
  store::DatenbankAnlegen(store.state.DatenbankPfad);
  auto db = platform::Database::openExisting(store.state.DatenbankPfad);
  db.insert("Sensible", {{"Schemaname", schema}});
  db.insert("SensibleR", {{"Schemaname", schema}});
  db.insert("tblSteuerKreuz", {{"Schemaname", schema}});
  std::vector<platform::Condition> tasten{{"Schemaname", schema}};
  for (int b = 1; b <= 12; ++b)
    tasten.push_back({"btn" + std::to_string(b), "1," + std::to_string(64 + b) + ",0-0-0"});
  db.insert("tblTastatur", tasten);

  // Four lines per side, the same in layers 0 and 1.
  const std::array<std::array<int, 4>, 4> linien{{{27072, 20000, 12000, 4000},
                                                  {38399, 45000, 53000, 61000},
                                                  {25941, 18000, 10000, 3000},
                                                  {39679, 47000, 55000, 62000}}};
  const char* richtung[] = {"Links", "Rechts", "Oben", "Unten"};
  for (const char* tabelle : {"tblStick", "tblStickR"}) {
    for (int k = 1; k <= 20; ++k) {
      std::vector<platform::Condition> zeile{{"Schemaname", schema}, {"Index", k}};
      if (k <= 4)
        for (int d = 0; d < 4; ++d)
          for (const char* suffix : {"", "2"})
            zeile.push_back({std::string(richtung[d]) + suffix,
                             linien[static_cast<std::size_t>(d)][static_cast<std::size_t>(k - 1)]});
      db.insert(tabelle, zeile);
    }
  }
  // Twenty actions per stick: the centre, the four strips of each side, and corners.
  for (const char* tabelle : {"tblStickAktion", "tblStickAktionR"}) {
    auto aktion = [&](int links, int rechts, int oben, int unten, const std::string& text) {
      for (int layer : {0, 1})
        db.insert(tabelle, {{"Schemaname", schema},
                            {"Umschalt", layer},
                            {"Links", links},
                            {"Rechts", rechts},
                            {"Oben", oben},
                            {"Unten", unten},
                            {"Aktion", text}});
    };
    aktion(0, 0, 0, 0, "5,2,100,100");
    for (int i = 0; i < 4; ++i) {
      const int l = linien[0][static_cast<std::size_t>(i)],
                r = linien[1][static_cast<std::size_t>(i)];
      const int o = linien[2][static_cast<std::size_t>(i)],
                u = linien[3][static_cast<std::size_t>(i)];
      aktion(l, 0, 0, 0, "0,0," + std::to_string(2 + i) + ",20");
      aktion(0, r, 0, 0, "0,1," + std::to_string(2 + i) + ",20");
      aktion(0, 0, o, 0, "2,0," + std::to_string(87 + i) + ",0,0");
      aktion(0, 0, 0, u, "2,1," + std::to_string(83 + i) + ",100,1,200");
    }
    for (int i = 0; i < 3; ++i)
      aktion(linien[0][static_cast<std::size_t>(i)], 0, linien[2][static_cast<std::size_t>(i)], 0,
             "1,0");
  }

  std::string schub = "20";
  for (int f = 1; f <= 20; ++f)
    schub += "/0-" + std::to_string(f) + "-2-0(" + std::to_string(64 + f) + ",,)";
  store::ZuordnungAnlegen(store);
  store::ZuordnungSpeichern(store, schub);
}

}  // namespace tolvani::bench
