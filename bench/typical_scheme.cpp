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

constexpr int kMaxLines = 19;

// Zones that n lines per side make: the centre, 4n strips and 4n² corners.
int zonesAt(int lines) { return 1 + 4 * lines + 4 * lines * lines; }

// n lines per direction (Links, Rechts, Oben, Unten), innermost first, spread
// evenly between the default centre line and the stick's edge.
std::array<std::vector<int>, 4> makeLines(int n) {
  constexpr std::array<std::array<int, 2>, 4> spans{
      {{27072, 4000}, {38399, 61000}, {25941, 3000}, {39679, 62000}}};
  std::array<std::vector<int>, 4> out;
  for (std::size_t d = 0; d < 4; ++d)
    for (int k = 0; k < n; ++k)
      out[d].push_back(spans[d][0] + k * (spans[d][1] - spans[d][0]) / (n - 1));
  return out;
}

// Makes a fresh database at DatenbankPfad holding the scheme kScheme, and its record
// in Gamepad.xml (the scheme box must name the same scheme).
// zoneActions (at most 1521, what 19 lines per side allow) is per stick and layer.
void createTypicalScheme(store::Store& store, int zoneActions) {
  int n = 4;
  while (zonesAt(n) < zoneActions) ++n;
  if (n > kMaxLines) throw std::invalid_argument("too many zone actions for 19 lines per side");

  const std::string scheme = kScheme;
  store::createDatabase(store.state.DatenbankPfad);
  auto db = platform::Database::openExisting(store.state.DatenbankPfad);
  store::Transaction tx(db);
  db.insert("Sensible", {{"Schemaname", scheme}});
  db.insert("SensibleR", {{"Schemaname", scheme}});
  db.insert("tblSteuerKreuz", {{"Schemaname", scheme}});
  std::vector<platform::Condition> buttons{{"Schemaname", scheme}};
  for (int b = 1; b <= 12; ++b)
    buttons.push_back(
        {"btn" + std::to_string(b), "1," + std::to_string(kFirstButtonKey + b - 1) + ",0-0-0"});
  db.insert("tblTastatur", buttons);

  // The same lines in layers 0 and 1.
  const auto lines = makeLines(n);
  for (const char* table : {"tblStick", "tblStickR"}) {
    for (int k = 1; k <= 20; ++k) {
      std::vector<platform::Condition> row{{"Schemaname", scheme}, {"Index", k}};
      if (k <= n)
        for (int direction = 0; direction < 4; ++direction)
          for (int layer : {0, 1})
            row.push_back(
                {store::lineColumn(layer, direction),
                 lines[static_cast<std::size_t>(direction)][static_cast<std::size_t>(k - 1)]});
      db.insert(table, row);
    }
  }
  // The centre, the strips of every line (a mouse move left and right, a held key
  // up, a timed key down), then corners (a mouse button) until there are enough.
  for (const char* table : {"tblStickAktion", "tblStickAktionR"}) {
    int created = 0;
    auto action = [&](int left, int right, int top, int bottom, const std::string& text) {
      if (created == zoneActions) return;
      ++created;
      const std::array<int, 4> keys{left, right, top, bottom};
      for (int layer : {0, 1}) {
        std::vector<platform::Condition> row{{"Schemaname", scheme}, {"Umschalt", layer}};
        for (int direction = 0; direction < 4; ++direction)
          row.push_back(
              {store::keyColumn(direction), keys[static_cast<std::size_t>(direction)]});
        row.push_back({"Aktion", text});
        db.insert(table, row);
      }
    };
    action(0, 0, 0, 0, "5,2,100,100");
    for (std::size_t i = 0; i < lines[0].size(); ++i) {
      action(lines[0][i], 0, 0, 0, "0,0," + std::to_string(2 + i) + ",20");
      action(0, lines[1][i], 0, 0, "0,1," + std::to_string(2 + i) + ",20");
      action(0, 0, lines[2][i], 0, "2,0," + std::to_string(87 + i % 4) + ",0,0");
      action(0, 0, 0, lines[3][i], "2,1," + std::to_string(83 + i % 4) + ",100,1,200");
    }
    for (int horizontal : lines[0])
      for (int vertical : lines[2]) action(horizontal, 0, vertical, 0, "1,0");
    for (int horizontal : lines[1])
      for (int vertical : lines[2]) action(0, horizontal, vertical, 0, "1,0");
    for (int horizontal : lines[0])
      for (int vertical : lines[3]) action(horizontal, 0, 0, vertical, "1,0");
    for (int horizontal : lines[1])
      for (int vertical : lines[3]) action(0, horizontal, 0, vertical, "1,0");
  }
  tx.commit();

  std::string throttle = "20";
  for (int f = 1; f <= 20; ++f)
    throttle += "/0-" + std::to_string(f) + "-2-0(" + std::to_string(64 + f) + ",,)";
  store::ZuordnungAnlegen(store, kScheme);
  store::ZuordnungSpeichern(store, kScheme, throttle);
}

}  // namespace

SchemeFolder::SchemeFolder(const std::filesystem::path& folder, int zoneActions) {
  state_.DatenbankPfad = (folder / "Belegung.qmb").string();
  state_.BilderPfad = (folder / "Bilder").string() + "/";
  store_.programFolder = folder;
  createTypicalScheme(store_, zoneActions);
}

}  // namespace tolvani::bench
