// The two shift keys and the active layer, and the press and release edges of the twelve buttons.

#include <cctype>

#include "engine/engine.h"
#include "engine/run_window.h"

namespace tolvani::engine {

namespace {

// The mode digit is the fifth character of a shift entry ("3,0,1-0-0" latches); without
// one the key holds its layer.
std::int16_t modus(const std::string& eintrag) {
  if (eintrag.size() < 5 || std::isdigit(static_cast<unsigned char>(eintrag[4])) == 0) return 0;
  return static_cast<std::int16_t>(eintrag[4] - '0');
}

bool gesetzt(std::uint32_t wort, int bit) { return ((wort >> bit) & 1U) != 0; }

}  // namespace

void RunWindow::TasteBelegen() {
  for (int i = 0; i < 12; ++i) {
    const std::string& s = Belegung[0][static_cast<std::size_t>(i)];
    if (s.empty()) continue;
    const auto maske = static_cast<std::int16_t>(1 << i);
    if (s[0] == '3') {
      Umschalt1Maske = maske;
      Umschalt1Modus = modus(s);
    }
    if (s[0] == '4') {
      Umschalt2Maske = maske;
      Umschalt2Modus = modus(s);
    }
  }
}

void RunWindow::EbeneEinschalten(int layer, std::uint32_t& buttons) {
  lblUmschalt = layer == 1 ? "Umschalttaste 1" : "Umschalttaste 2";
  e_.zoneTables.ZonenTabellenLadenLinks(layer);
  e_.sticks.ObereGrenzenLoeschen();
  SticksAuswerten();  // still in the old layer
  Ebene = static_cast<std::int16_t>(layer);
  // The shift key itself yields no edge now, and the next tick sees it as newly pressed.
  buttons -= static_cast<std::uint32_t>(layer == 1 ? Umschalt1Maske : Umschalt2Maske);
  JoyJetzt.dwButtons = buttons;
}

void RunWindow::Beschriften() {
  std::uint32_t b = JoyJetzt.dwButtons;

  if (b == 0) {
    if (!e_.keyRepeat.Wiederholslots[0].empty()) e_.keyRepeat.SlotsLeeren();
    if (Umschalt1Fest == 0 && Umschalt2Fest == 0) {
      if (Ebene > 0) e_.zoneTables.ZonenTabellenLadenLinks(0);
      e_.sticks.ObereGrenzenLoeschen();
      SticksAuswerten();
      Ebene = 0;
    } else {
      LoesenVorgemerkt = 1;
    }
  }

  lblUmschalt.clear();
  const std::int16_t aktiveMaske = Ebene == 1 ? Umschalt1Maske : Ebene == 2 ? Umschalt2Maske : 0;
  const auto v = static_cast<std::int16_t>(static_cast<std::uint16_t>(b & 0xFFFFU) -
                                           static_cast<std::uint16_t>(aktiveMaske));

  struct Umschalter {
    std::int16_t maske, modus;
    std::int16_t& fest;
    int ebene, andere;
  };
  for (const Umschalter& u : {Umschalter{Umschalt1Maske, Umschalt1Modus, Umschalt1Fest, 1, 2},
                              Umschalter{Umschalt2Maske, Umschalt2Modus, Umschalt2Fest, 2, 1}}) {
    if (u.maske == 0 || b != static_cast<std::uint32_t>(u.maske) || Ebene == u.andere) continue;
    if (Ebene == 0) {
      if (u.modus == 1 && u.fest == 1) {
        u.fest = 0;
      } else {
        u.fest = u.modus == 1 ? 1 : 0;
        EbeneEinschalten(u.ebene, b);
      }
    } else if (LoesenVorgemerkt == 1) {
      // The unlock; the layer stays until all buttons are up.
      u.fest = 0;
      LoesenVorgemerkt = 0;
    }
  }

  Label1[0] = std::to_string(v);

  for (int i = 0; i < 12; ++i) {
    const bool jetzt = gesetzt(b, i);
    const bool vorher = gesetzt(JoyVorher.dwButtons, i);
    if (jetzt && !vorher) Druecken(i);
    if (!jetzt && vorher) Loslassen(i);
  }
  JoyVorher = JoyJetzt;
}

}  // namespace tolvani::engine
