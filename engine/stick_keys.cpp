// Zone key actions: a key held while the stick stays in the zone ("Real"), or
// pressed for a hold time and, with repetition, pressed again after a pause.

#include "engine/stick.h"
#include "store/zone_action_text.h"

namespace tolvani::engine {

void Stick::TasteDruecken(int kanal, const std::string& aktion) {
  const auto k = static_cast<std::size_t>(kanal);
  const auto t = store::ZonenTasteLesen(aktion);
  if (!t) return;
  const KanalZeile& kz = z_.kanal[k];
  heldKeys_.Halten(kz.quelle, t->taste);
  if (t->real) return;
  LaufendeTaste[k] = aktion;
  timers_.SetTimer(kz.timerTaste, t->haltezeit, [this, kanal] { TasteTakt(kanal); });
  timers_.TimerMerken(kz.merkTaste);
}

void Stick::TasteTakt(int kanal) {
  const auto k = static_cast<std::size_t>(kanal);
  const auto t = store::ZonenTasteLesen(LaufendeTaste[k]);
  if (!t || t->real) return;
  const KanalZeile& kz = z_.kanal[k];
  heldKeys_.GehalteneTasteLoesen(kz.quelle, t->taste);
  timers_.KillTimer(kz.timerTaste);
  timers_.TimerVergessen(kz.merkTaste);
  if (t->wiederholen) {
    timers_.SetTimer(kz.timerTaste, t->pause, [this, kanal] { TasteWiederholen(kanal); });
    timers_.TimerMerken(kz.merkTaste);
  } else {
    LaufendeTaste[k].clear();
  }
}

void Stick::TasteWiederholen(int kanal) {
  const auto k = static_cast<std::size_t>(kanal);
  timers_.KillTimer(z_.kanal[k].timerTaste);
  timers_.TimerVergessen(z_.kanal[k].merkTaste);
  const std::string aktion = LaufendeTaste[k];
  TasteDruecken(kanal, aktion);
}

void Stick::TasteLoslassen(int kanal, const std::string& aktion) {
  const auto k = static_cast<std::size_t>(kanal);
  const KanalZeile& kz = z_.kanal[k];
  const auto t = store::ZonenTasteLesen(aktion);
  // An action that could not be read pressed nothing.
  if (!t) return;
  if (t->real) {
    heldKeys_.GehalteneTasteLoesen(kz.quelle, t->taste);
    return;
  }
  // The hold time is over and no repetition follows: the key is up already.
  if (LaufendeTaste[k].empty()) return;
  timers_.KillTimer(kz.timerTaste);
  timers_.TimerVergessen(kz.merkTaste);
  heldKeys_.GehalteneTasteLoesen(kz.quelle, t->taste);
}

}  // namespace tolvani::engine
