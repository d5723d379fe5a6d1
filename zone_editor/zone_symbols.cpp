#include "zone_editor/zone_symbols.h"

#include <algorithm>
#include <cstddef>

#include "store/zone_action_text.h"
#include "zone_editor/colours.h"
#include "zone_editor/square.h"

namespace tolvani::zone_editor {

namespace {

using Liste = std::vector<std::int32_t>;

// The side that places a zone vertically; Links or Rechts for a zone beside the centre field.
enum class Seite { Oben, Unten, Beiseite };

// Index of the first line equal to position.
std::optional<std::size_t> suchen(const Liste& linien, std::int32_t position) {
  for (std::size_t i = 0; i < linien.size(); ++i)
    if (linien[i] == position) return i;
  return std::nullopt;
}

// Index of the line equal to position, else of the outermost line.
std::size_t suchenOderAussen(const Liste& linien, std::int32_t position) {
  return suchen(linien, position).value_or(linien.size() - 1);
}

}  // namespace

Linienlisten LinienlistenLesen(const store::LinienZeilen& zeilen, int layer) {
  Linienlisten listen;
  if (layer < 0 || layer > 2) return listen;
  for (std::size_t d = 0; d < listen.size(); ++d)
    for (std::size_t k = 1; k < store::kMaskenZeile; ++k) {
      const std::int32_t position = zeilen[k][static_cast<std::size_t>(layer)][d];
      if (position == 0) break;
      listen[d].push_back(position);
    }
  return listen;
}

std::optional<Kasten> ZonenKasten(Durchgang durchgang,
                                  const std::array<std::int32_t, 4>& schluessel,
                                  const Linienlisten& linien) {
  const Liste& links = linien[Links];
  const Liste& rechts = linien[Rechts];
  const Liste& oben = linien[Oben];
  const Liste& unten = linien[Unten];
  if (links.empty() || rechts.empty() || oben.empty() || unten.empty()) return std::nullopt;

  // The vertical side and its key: Oben wins in the side passes, Unten in the middle one.
  Seite seite = Seite::Oben;
  std::int32_t senkrecht = schluessel[Oben];
  if (durchgang == Durchgang::Mitte) {
    if (schluessel[Unten] > 0) {
      seite = Seite::Unten;
      senkrecht = schluessel[Unten];
    }
  } else if (schluessel[Oben] == 0) {
    seite = schluessel[Unten] != 0 ? Seite::Unten : Seite::Beiseite;
    senkrecht = schluessel[Unten];
  }

  Kasten k{};
  switch (durchgang) {
    case Durchgang::Links: {
      const std::size_t i = suchenOderAussen(links, schluessel[Links]);
      k.x1 = links[i];
      k.x0 = i + 1 < links.size() ? links[i + 1] : 0;
      break;
    }
    case Durchgang::Rechts: {
      const std::size_t i = suchenOderAussen(rechts, schluessel[Rechts]);
      k.x0 = rechts[i];
      k.x1 = i + 1 < rechts.size() ? rechts[i + 1] : kQuadratRand;
      break;
    }
    case Durchgang::Mitte:
      k.x0 = links[0];
      k.x1 = rechts[0];
      break;
  }

  if (seite == Seite::Beiseite || (durchgang == Durchgang::Mitte && senkrecht == 0)) {
    k.y0 = oben[0];
    k.y1 = unten[0];
  } else if (seite == Seite::Oben) {
    const auto i = suchen(oben, senkrecht);
    if (!i) return std::nullopt;
    k.y1 = senkrecht;
    k.y0 = *i + 1 < oben.size() ? oben[*i + 1] : 0;
  } else {
    const auto i = suchen(unten, senkrecht);
    if (!i) return std::nullopt;
    k.y0 = senkrecht;
    k.y1 = *i + 1 < unten.size() ? unten[*i + 1] : kQuadratRand;
  }
  return k;
}

std::optional<Symbol> SymbolBilden(const std::string& aktion, const Kasten& zone) {
  if (aktion.empty()) return std::nullopt;
  const double w = zone.x1 - zone.x0;
  const double h = zone.y1 - zone.y0;
  const Kreis kreis{GanzeEinheit(zone.x0 + w / 2), GanzeEinheit(zone.y0 + h / 2),
                    GanzeEinheit(std::min(w, h) / 4)};
  switch (store::ZonenArt(aktion)) {
    case store::kMausbewegung:
      return Symbol{kreis, kBlau};
    case store::kMaustaste:
      return Symbol{kreis, kGruen};
    case store::kTastatur: {
      const std::int32_t qw = GanzeEinheit(w / 4);
      const std::int32_t qh = GanzeEinheit(h / 4);
      return Symbol{Viereck{{zone.x0 + qw, zone.y0 + qh, zone.x0 + 3 * qw, zone.y0 + 3 * qh}},
                    kRot};
    }
    case store::kSperrfeld:
      return Symbol{Kreuz{zone}, kRot};
    case store::kAbsolutePosition:
      return Symbol{kreis, kGelb};
    default:
      return std::nullopt;
  }
}

}  // namespace tolvani::zone_editor
