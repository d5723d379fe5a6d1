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
constexpr const char* kNichtGezeichnet = "Die Felder konnten nicht gezeichnet werden";

struct Zeile {
  std::array<std::int32_t, 4> schluessel;
  std::string aktion;
};

std::int32_t schluesselWert(const platform::Value& v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v.toInt(), std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

bool imDurchgang(Durchgang d, const Zeile& z) {
  switch (d) {
    case Durchgang::Links:
      return z.schluessel[Links] != 0;
    case Durchgang::Rechts:
      return z.schluessel[Rechts] != 0;
    default:
      return z.schluessel[Links] == 0 && z.schluessel[Rechts] == 0;
  }
}

// The order of a pass: by its own column (none in the middle), then Oben, then Unten falling.
auto reihenfolge(Durchgang d, const Zeile& z) {
  const std::int32_t spalte =
      d == Durchgang::Links ? z.schluessel[Links] : d == Durchgang::Rechts ? z.schluessel[Rechts] : 0;
  return std::make_tuple(spalte, z.schluessel[Oben], -std::int64_t{z.schluessel[Unten]});
}

}  // namespace

void BereicheZeichnen(platform::DialogService& dialogs, const store::SchemaOrt& ort,
                      const store::StickTabelle& stick, int layer, std::vector<Symbol>& zeichnung) {
  zeichnung.clear();
  store::DatenbankArbeit(dialogs, ort.datei, kNichtGezeichnet, [&](platform::Database& db) {
    // Drawing only reads the lines: a scheme without line rows is drawn on the default ones.
    const Linienlisten linien = LinienlistenLesen(
        store::LinienZeilenLesen(dialogs, db, stick.linien, ort.schema, store::OhneZeilen::Vorgabe),
        layer);

    std::vector<Zeile> zeilen;
    for (const store::ZonenAktionWerte& a : store::EbenenAktionenLesen(db, stick, ort.schema, layer)) {
      Zeile z{{}, a.aktion.toText()};
      if (store::LeeresFeld(z.aktion)) continue;
      for (std::size_t d = 0; d < 4; ++d) z.schluessel[d] = schluesselWert(a.schluessel[d]);
      zeilen.push_back(std::move(z));
    }

    for (const Durchgang d : {Durchgang::Links, Durchgang::Rechts, Durchgang::Mitte}) {
      std::vector<const Zeile*> durchgang;
      for (const Zeile& z : zeilen)
        if (imDurchgang(d, z)) durchgang.push_back(&z);
      std::stable_sort(durchgang.begin(), durchgang.end(), [d](const Zeile* a, const Zeile* b) {
        return reihenfolge(d, *a) < reihenfolge(d, *b);
      });
      for (const Zeile* z : durchgang) {
        const auto kasten = ZonenKasten(d, z->schluessel, linien);
        if (!kasten) continue;
        if (const auto symbol = SymbolBilden(z->aktion, *kasten)) zeichnung.push_back(*symbol);
      }
    }

    // The layer keeps no empty zone action.
    store::LeereAktionenLoeschen(db, stick, ort.schema, layer);
  });
}

}  // namespace tolvani::zone_editor
