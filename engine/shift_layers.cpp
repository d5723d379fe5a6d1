#include "engine/shift_layers.h"

#include "store/button_entry_text.h"

namespace tolvani::engine {

namespace {

bool gesetzt(std::uint32_t wort, int bit) { return ((wort >> bit) & 1U) != 0; }

}  // namespace

ShiftLayers::ShiftLayers(ButtonActions& buttons, KeyRepeat& keyRepeat, RunZones& zones,
                         Sticks& sticks, RunWindowControls& runWindow)
    : buttons_(buttons),
      keyRepeat_(keyRepeat),
      zones_(zones),
      sticks_(sticks),
      runWindow_(runWindow) {}

void ShiftLayers::MaskenLoeschen() {
  Umschalt1Maske = 0;
  Umschalt2Maske = 0;
}

void ShiftLayers::TasteBelegen() {
  for (int i = 0; i < 12; ++i) {
    const std::string& s = buttons_.Belegung[0][static_cast<std::size_t>(i)];
    if (s.empty()) continue;
    const auto maske = static_cast<std::int16_t>(1 << i);
    if (store::UmschaltArt(s) == store::kUmschalttaste1) {
      Umschalt1Maske = maske;
      Umschalt1Modus = store::UmschaltModus(s);
    }
    if (store::UmschaltArt(s) == store::kUmschalttaste2) {
      Umschalt2Maske = maske;
      Umschalt2Modus = store::UmschaltModus(s);
    }
  }
}

void ShiftLayers::sticksAuswerten(bool sticksDa) {
  if (sticksDa) sticks_.StickAuswerten(Ebene);
}

void ShiftLayers::EbeneEinschalten(int layer, std::uint32_t& buttons, bool sticksDa) {
  runWindow_.set(runWindow_.lblUmschalt.caption, layer == 1 ? "Umschalttaste 1" : "Umschalttaste 2");
  zones_.laden(layer);
  sticks_.ObereGrenzenLoeschen();
  sticksAuswerten(sticksDa);  // still in the old layer
  Ebene = static_cast<std::int16_t>(layer);
  // The shift key itself yields no edge now, and the next tick sees it as newly pressed.
  buttons -= static_cast<std::uint32_t>(layer == 1 ? Umschalt1Maske : Umschalt2Maske);
}

void ShiftLayers::Beschriften(platform::JoyInfo& joy, bool sticksDa) {
  std::uint32_t b = joy.dwButtons;

  if (b == 0) {
    // With none of the twelve buttons down, no held key repeats any more.
    if (keyRepeat_.anyTaken()) keyRepeat_.SlotsLeeren();
    if (Umschalt1Fest == 0 && Umschalt2Fest == 0) {
      if (Ebene > 0) zones_.laden(0);
      sticks_.ObereGrenzenLoeschen();
      sticksAuswerten(sticksDa);
      Ebene = 0;
    } else {
      LoesenVorgemerkt = 1;
    }
  }

  runWindow_.set(runWindow_.lblUmschalt.caption, "");
  const std::int16_t aktiveMaske = Ebene == 1 ? Umschalt1Maske : Ebene == 2 ? Umschalt2Maske : 0;
  const auto v = static_cast<std::int16_t>(static_cast<std::uint16_t>(b & 0xFFFFU) -
                                           static_cast<std::uint16_t>(aktiveMaske));

  struct Umschalter {
    std::int16_t maske, modus;
    std::int16_t& fest;
    int layer, andere;
  };
  for (const Umschalter& u : {Umschalter{Umschalt1Maske, Umschalt1Modus, Umschalt1Fest, 1, 2},
                              Umschalter{Umschalt2Maske, Umschalt2Modus, Umschalt2Fest, 2, 1}}) {
    if (u.maske == 0 || b != static_cast<std::uint32_t>(u.maske) || Ebene == u.andere) continue;
    if (Ebene == 0) {
      if (u.modus == store::kFeststellen && u.fest == 1) {
        u.fest = 0;
      } else {
        u.fest = u.modus == store::kFeststellen ? 1 : 0;
        EbeneEinschalten(u.layer, b, sticksDa);
      }
    } else if (LoesenVorgemerkt == 1) {
      // The unlock; the layer stays until all buttons are up.
      u.fest = 0;
      LoesenVorgemerkt = 0;
    }
  }
  joy.dwButtons = b;

  runWindow_.set(runWindow_.Label1[0].caption, std::to_string(v));

  for (int i = 0; i < 12; ++i) {
    const bool jetzt = gesetzt(b, i);
    const bool vorher = gesetzt(TastenVorher, i);
    if (jetzt && !vorher) buttons_.Druecken(i, Ebene);
    if (!jetzt && vorher) buttons_.Loslassen(i);
  }
  TastenVorher = b;
}

void ShiftLayers::frischBeginnen() {
  // The standard layer's zones come back with it.
  if (Ebene > 0) zones_.laden(0);
  Ebene = 0;
  Umschalt1Fest = 0;
  Umschalt2Fest = 0;
  LoesenVorgemerkt = 0;
  TastenVorher = 0;
}

}  // namespace tolvani::engine
