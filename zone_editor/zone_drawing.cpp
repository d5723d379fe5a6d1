#include "zone_editor/zone_drawing.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>

#include "store/database.h"
#include "store/stick_lines.h"
#include "store/stick_table.h"
#include "store/zone_action_text.h"
#include "store/zone_actions.h"
#include "zone_editor/square.h"

namespace tolvani::zone_editor {

namespace {

// What the user is told could not be done when the database fails.
constexpr const char* kNotDrawn = "Die Felder konnten nicht gezeichnet werden";

struct Row {
  std::array<std::int32_t, 4> key;
  std::string action;
};

std::int32_t keyValue(const platform::Value& v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v.toInt(), std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

bool inPass(Pass d, const Row& z) {
  switch (d) {
    case Pass::Left:
      return z.key[Links] != 0;
    case Pass::Right:
      return z.key[Rechts] != 0;
    default:
      return z.key[Links] == 0 && z.key[Rechts] == 0;
  }
}

// The order of a pass: by its own column (none in the middle), then Oben, then Unten falling.
auto order(Pass d, const Row& z) {
  const std::int32_t column =
      d == Pass::Left ? z.key[Links] : d == Pass::Right ? z.key[Rechts] : 0;
  return std::make_tuple(column, z.key[Oben], -std::int64_t{z.key[Unten]});
}

}  // namespace

void BereicheZeichnen(platform::DialogService& dialogs, const store::SchemaOrt& place,
                      const store::StickTabelle& stick, int layer, std::vector<Symbol>& drawing) {
  drawing.clear();
  store::withDatabase(dialogs, place.file, kNotDrawn, [&](platform::Database& db) {
    // Drawing only reads the lines: a scheme without line rows is drawn on the default ones.
    const LineLists lines = readLineLists(
        store::readLineRows(dialogs, db, stick.lines, place.scheme, store::WithoutRows::Default),
        layer);

    std::vector<Row> rows;
    for (const store::ZoneActionValues& a : store::readLayerActions(db, stick, place.scheme, layer)) {
      Row z{{}, a.action.toText()};
      if (store::isEmptyField(z.action)) continue;
      for (std::size_t d = 0; d < 4; ++d) z.key[d] = keyValue(a.key[d]);
      rows.push_back(std::move(z));
    }

    for (const Pass d : {Pass::Left, Pass::Right, Pass::Centre}) {
      std::vector<const Row*> pass;
      for (const Row& z : rows)
        if (inPass(d, z)) pass.push_back(&z);
      std::stable_sort(pass.begin(), pass.end(), [d](const Row* a, const Row* b) {
        return order(d, *a) < order(d, *b);
      });
      for (const Row* z : pass) {
        const auto box = zoneBox(d, z->key, lines);
        if (!box) continue;
        if (const auto symbol = buildSymbol(z->action, *box)) drawing.push_back(*symbol);
      }
    }

    // The layer keeps no empty zone action.
    store::deleteEmptyActions(db, stick, place.scheme, layer);
  });
}

}  // namespace tolvani::zone_editor
