/*
 * Turns each tick's button word into the active layer and into press and release edges.
 * TasteBelegen finds the shift buttons after a load, Beschriften runs every tick, and beginAfresh
 * resets the layer state for a stop or pause. Ebene, the latch flags, LoesenVorgemerkt and
 * buttonsBefore carry over from tick to tick, and each layer change reloads the zone tables
 * through RunZones before Ebene changes.
 */
#include "engine/shift_layers.h"

#include "store/button_entry_text.h"

namespace tolvani::engine {

namespace {

bool isSet(std::uint32_t word, int bit) { return ((word >> bit) & 1U) != 0; }

}  // namespace

ShiftLayers::ShiftLayers(ButtonActions& buttons, KeyRepeat& keyRepeat, RunZones& zones,
                         Sticks& sticks, RunWindowControls& runWindow)
    : buttons_(buttons),
      keyRepeat_(keyRepeat),
      zones_(zones),
      sticks_(sticks),
      runWindow_(runWindow) {}

void ShiftLayers::clearMasks() {
  Umschalt1Maske = 0;
  Umschalt2Maske = 0;
}

void ShiftLayers::TasteBelegen() {
  // A later button of the same shift kind overwrites an earlier one, so the last wins; bit i of
  // the mask is button i, so button 3 gives mask 8.
  for (int i = 0; i < 12; ++i) {
    const std::string& s = buttons_.Belegung[0][static_cast<std::size_t>(i)];
    if (s.empty()) continue;
    const auto mask = static_cast<std::int16_t>(1 << i);
    if (store::shiftKind(s) == store::kShiftKey1) {
      Umschalt1Maske = mask;
      Umschalt1Modus = store::shiftMode(s);
    }
    if (store::shiftKind(s) == store::kShiftKey2) {
      Umschalt2Maske = mask;
      Umschalt2Modus = store::shiftMode(s);
    }
  }
}

void ShiftLayers::evaluateSticks(bool sticksDue) {
  if (sticksDue) sticks_.StickAuswerten(Ebene);
}

void ShiftLayers::switchLayerOn(int layer, std::uint32_t& buttons, bool sticksDue) {
  runWindow_.set(runWindow_.lblUmschalt.caption, layer == 1 ? "Umschalttaste 1" : "Umschalttaste 2");
  zones_.load(layer);
  sticks_.clearUpperBounds();
  evaluateSticks(sticksDue);  // still in the old layer
  Ebene = static_cast<std::int16_t>(layer);
  // The shift key itself yields no edge now, and the next tick sees it as newly pressed.
  buttons -= static_cast<std::uint32_t>(layer == 1 ? Umschalt1Maske : Umschalt2Maske);
}

void ShiftLayers::Beschriften(platform::JoyInfo& joy, bool sticksDue) {
  std::uint32_t b = joy.dwButtons;

  if (b == 0) {
    // With none of the twelve buttons down, no held key repeats any more.
    if (keyRepeat_.anyTaken()) keyRepeat_.SlotsLeeren();
    // Without a latched shift, all buttons up drops back to layer 0. With one, the release is only
    // marked, and the next lone press of that shift button clears the latch.
    if (Umschalt1Fest == 0 && Umschalt2Fest == 0) {
      if (Ebene > 0) zones_.load(0);
      sticks_.clearUpperBounds();
      evaluateSticks(sticksDue);
      Ebene = 0;
    } else {
      LoesenVorgemerkt = 1;
    }
  }

  runWindow_.set(runWindow_.lblUmschalt.caption, "");
  const std::int16_t activeMask = Ebene == 1 ? Umschalt1Maske : Ebene == 2 ? Umschalt2Maske : 0;
  // Label1(0) shows the word without the active shift button: in layer 1 with mask 4 and buttons 6
  // down, v is 2.
  const auto v = static_cast<std::int16_t>(static_cast<std::uint16_t>(b & 0xFFFFU) -
                                           static_cast<std::uint16_t>(activeMask));

  struct Shifter {
    std::int16_t mask, mode;
    std::int16_t& locked;
    int layer, other;
  };
  for (const Shifter& u : {Shifter{Umschalt1Maske, Umschalt1Modus, Umschalt1Fest, 1, 2},
                           Shifter{Umschalt2Maske, Umschalt2Modus, Umschalt2Fest, 2, 1}}) {
    // A shift button acts only when it is the sole button down, and not while the other shift's
    // layer is active.
    if (u.mask == 0 || b != static_cast<std::uint32_t>(u.mask) || Ebene == u.other) continue;
    if (Ebene == 0) {
      if (u.mode == store::kLatch && u.locked == 1) {
        u.locked = 0;
      } else {
        u.locked = u.mode == store::kLatch ? 1 : 0;
        switchLayerOn(u.layer, b, sticksDue);
      }
    } else if (LoesenVorgemerkt == 1) {
      // The unlock; the layer stays until all buttons are up.
      u.locked = 0;
      LoesenVorgemerkt = 0;
    }
  }
  joy.dwButtons = b;

  runWindow_.set(runWindow_.Label1[0].caption, std::to_string(v));

  // Edges are taken against the previous tick's word. A press is given the layer that holds after
  // this tick's switch.
  for (int i = 0; i < 12; ++i) {
    const bool now = isSet(b, i);
    const bool before = isSet(buttonsBefore, i);
    if (now && !before) buttons_.press(i, Ebene);
    if (!now && before) buttons_.release(i);
  }
  buttonsBefore = b;
}

void ShiftLayers::beginAfresh() {
  // The standard layer's zones come back with it.
  if (Ebene > 0) zones_.load(0);
  Ebene = 0;
  Umschalt1Fest = 0;
  Umschalt2Fest = 0;
  LoesenVorgemerkt = 0;
  buttonsBefore = 0;
}

}  // namespace tolvani::engine
