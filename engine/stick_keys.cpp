// Zone key actions: a key held while the stick stays in the zone ("Real"), or
// pressed for a hold time and, with repetition, pressed again after a pause.

#include "engine/action_fields.h"
#include "engine/engine.h"
#include "engine/stick.h"
#include "engine/text_fields.h"

namespace tolvani::engine {

namespace {

// The fields of a key action that its key mode needs, all whole numbers; nullopt otherwise.
struct TastenAktion {
  std::int32_t taste;
  bool real;
  std::int32_t haltezeit;
  bool wiederholen;
  std::int32_t pause;
};

std::optional<TastenAktion> zerlegen(const std::string& aktion) {
  const auto f = split(aktion, ',');
  const auto modus = ganzeZahl(feld(f, 1));
  const auto taste = ganzeZahl(feld(f, 2));
  if (!modus || !taste) return std::nullopt;
  if (*modus == 0) return TastenAktion{*taste, true, 0, false, 0};
  const auto haltezeit = ganzeZahl(feld(f, 3));
  const auto wiederholen = ganzeZahl(feld(f, 4));
  if (!haltezeit || !wiederholen) return std::nullopt;
  if (*wiederholen != 1) return TastenAktion{*taste, false, *haltezeit, false, 0};
  const auto pause = ganzeZahl(feld(f, 5));
  if (!pause) return std::nullopt;
  return TastenAktion{*taste, false, *haltezeit, true, *pause};
}

}  // namespace

void Stick::TasteDruecken(int kanal, const std::string& aktion) {
  const auto k = static_cast<std::size_t>(kanal);
  const auto t = zerlegen(aktion);
  if (!t) return;
  const KanalZeile& kz = z_.kanal[k];
  e_.heldKeys.GehalteneTastenPflegen(
      std::to_string(kz.quelle) + "-" + std::to_string(t->taste) + ",", false);
  e_.runWindow.setCaption(e_.heldKeys.GehalteneTasten());
  e_.heldKeys.TasteDruecken(t->taste);
  if (t->real) return;
  LaufendeTaste[k] = aktion;
  e_.timers.SetTimer(kz.timerTaste, t->haltezeit, [this, kanal] { TasteTakt(kanal); });
  e_.timers.TimerMerken(kz.merkTaste);
}

void Stick::TasteTakt(int kanal) {
  const auto k = static_cast<std::size_t>(kanal);
  const auto t = zerlegen(LaufendeTaste[k]);
  if (!t || t->real) return;
  const KanalZeile& kz = z_.kanal[k];
  e_.buttons.GehalteneTasteLoesen(kz.quelle, t->taste);
  e_.timers.KillTimer(kz.timerTaste);
  e_.timers.TimerVergessen(kz.merkTaste);
  if (t->wiederholen) {
    e_.timers.SetTimer(kz.timerTaste, t->pause, [this, kanal] { TasteWiederholen(kanal); });
    e_.timers.TimerMerken(kz.merkTaste);
  } else {
    LaufendeTaste[k].clear();
  }
}

void Stick::TasteWiederholen(int kanal) {
  const auto k = static_cast<std::size_t>(kanal);
  e_.timers.KillTimer(z_.kanal[k].timerTaste);
  e_.timers.TimerVergessen(z_.kanal[k].merkTaste);
  const std::string aktion = LaufendeTaste[k];
  TasteDruecken(kanal, aktion);
}

void Stick::TasteLoslassen(int kanal, const std::string& aktion) {
  const auto k = static_cast<std::size_t>(kanal);
  const KanalZeile& kz = z_.kanal[k];
  const auto f = split(aktion, ',');
  const std::int32_t taste = zahl(feld(f, 2));
  if (zahl(feld(f, 1)) == 0) {
    e_.buttons.GehalteneTasteLoesen(kz.quelle, taste);
    return;
  }
  // The hold time is over and no repetition follows: the key is up already.
  if (LaufendeTaste[k].empty()) return;
  e_.timers.KillTimer(kz.timerTaste);
  e_.timers.TimerVergessen(kz.merkTaste);
  e_.buttons.GehalteneTasteLoesen(kz.quelle, taste);
}

}  // namespace tolvani::engine
