#include "engine/throttle.h"

#include <utility>

#include "store/axis_file.h"
#include "store/key_mode.h"
#include "store/mouse_options.h"
#include "store/richtung.h"
#include "store/text_fields.h"

namespace tolvani::engine {

namespace m = platform::mouse;
using store::ganzeZahl;
using store::zahl;

namespace {

constexpr std::int32_t Mitte = 32767;

}  // namespace

Throttle::Throttle(store::Store& store, Sampling& sampling, Timers& timers, HeldKeys& heldKeys,
                   HeldMouseButtons& mouseButtons, platform::Injector& injector)
    : store_(store), sampling_(sampling), timers_(timers), heldKeys_(heldKeys),
      mouseButtons_(mouseButtons), injector_(injector) {}

void Throttle::Schubregler_erstellen(const std::string& schema) {
  store::ZuordnungLaden(store_, schema);
  Stufen.clear();
  const auto konfig = store::SchubreglerLesen(store_.state.SchubreglerText);
  if (!konfig) return;
  StufenAnzahl = konfig->N;
  SchubModus = konfig->felder.empty() ? store::kBeimEintritt : konfig->felder.front().C;
  for (const store::SchubFeld& feld : konfig->felder) Stufen.try_emplace(feld.F, feld);
}

void Throttle::StufenLeeren() { Stufen.clear(); }

void Throttle::Schubregler() {
  sampling_.AchsenLesen();
  // A throttle that the axis assignment does not provide stays at rest.
  const auto position = sampling_.achse(Achse::Z1);
  if (!position) return;
  const std::int32_t p = *position;

  bool ausloesen = true;
  if (SchubModus == store::kNurAuswaerts) {
    // Only a lever moving away from the centre, or standing near an end, fires.
    ausloesen =
        (p > Mitte && p > SchubVorher) || (p < Mitte && p < SchubVorher) || p > 65400 || p < 130;
    SchubVorher = p;
  }

  // Every position lies in a field, the end of the travel in the last; without fields
  // the throttle does nothing.
  const int i = store::SchubFeldIndex(StufenAnzahl, p);
  if (i == 0 || i == LaufendeStufe) return;
  beenden();
  if (!ausloesen) return;
  const auto eintrag = Stufen.find(i);
  if (eintrag == Stufen.end()) return;
  const store::SchubFeld& feld = eintrag->second;
  // A kind starts as written; "01" starts nothing but ends as kind 1.
  const int art = store::exactNumber(feld.k);
  if (art == store::kSchubLeerfeld) return;
  LaufendeStufe = i;
  if (art == store::kSchubMausbewegung)
    SchubMausBewegen(feld);
  else if (art == store::kSchubMaustaste)
    SchubMausTaste(feld);
  else if (art == store::kSchubTastatur)
    SchubTasteDruecken(feld);
  LaufendeStufenArt = zahl(feld.k);
}

void Throttle::beenden() {
  switch (LaufendeStufenArt) {
    case -1: return;
    case store::kSchubMausbewegung:
      SchubMausBewegenEnde();
      break;
    case store::kSchubMaustaste:
      SchubMausTasteEnde();
      break;
    case store::kSchubTastatur:
      TastPause = 0;
      SchubTasteLoslassen();
      break;
    default: break;
  }
  LaufendeStufe = 0;
  LaufendeStufenArt = -1;
}

void Throttle::AlleBeenden() {
  beenden();
  timers_.KillTimer(timer_id::TimerSchub);
  SchubTeile.reset();
  TastPause = 0;
  LaufendeStufe = 0;
  LaufendeStufenArt = -1;
  // The next run compares with the centre, so a lever resting away from it fires.
  SchubVorher = Mitte;
}

// kSchubMausbewegung: the mouse moves by P2 in direction m at once and then every P1 ms.
void Throttle::SchubMausBewegen(const store::SchubFeld& eintrag) {
  timers_.KillTimer(timer_id::TimerSchub);
  SchubTeile = Parameter{ganzeZahl(eintrag.m), ganzeZahl(eintrag.P1), ganzeZahl(eintrag.P2), {}};
  mausSchritt();
}

void Throttle::mausSchritt() {
  if (!SchubTeile || !SchubTeile->m || !SchubTeile->P1 || !SchubTeile->P2) return;
  const std::int32_t direction = *SchubTeile->m;
  if (direction < store::Links || direction > store::Unten) return;
  const auto [dx, dy] = store::offset(direction, *SchubTeile->P2);
  injector_.mouse({m::Move, dx, dy, 0});
  timers_.SetTimer(timer_id::TimerSchub, *SchubTeile->P1, [this] { SchubMausWeiter(); });
}

void Throttle::SchubMausWeiter() {
  timers_.KillTimer(timer_id::TimerSchub);
  mausSchritt();
}

void Throttle::SchubMausBewegenEnde() {
  timers_.KillTimer(timer_id::TimerSchub);
  SchubTeile.reset();
}

// kSchubMaustaste: a mouse button held while the field's action runs, or one wheel step.
void Throttle::SchubMausTaste(const store::SchubFeld& eintrag) {
  SchubTeile = Parameter{ganzeZahl(eintrag.m), ganzeZahl(eintrag.P1), {}, {}};
  if (!SchubTeile->m) return;
  const std::int32_t option = *SchubTeile->m;
  if (store::istMausknopf(option)) {
    mouseButtons_.Druecken(option);
    gehalteneMaustaste_ = option;
  } else if (SchubTeile->P1) {
    mouseButtons_.Druecken(option, *SchubTeile->P1);
  }
}

void Throttle::SchubMausTasteEnde() {
  if (const auto option = std::exchange(gehalteneMaustaste_, std::nullopt)) mouseButtons_.Loslassen(*option);
  SchubTeile.reset();
}

// kSchubTastatur: key P1 held (kReal), or pressed for P2 ms and, with a pause P3,
// pressed again after it (kDrueckenLoslassen). These keys stay out of the held-key list.
void Throttle::SchubTasteDruecken(const store::SchubFeld& eintrag) {
  SchubTeile = Parameter{ganzeZahl(eintrag.m), ganzeZahl(eintrag.P1), ganzeZahl(eintrag.P2),
                         ganzeZahl(eintrag.P3)};
  const Parameter& t = *SchubTeile;
  if (!t.m || !t.P1) return;
  if (*t.m == store::kReal) {
    tasteDruecken(*t.P1);
  } else if (*t.m == store::kDrueckenLoslassen && t.P2) {
    tasteDruecken(*t.P1);
    TastPause = t.P3.value_or(0);
    timers_.SetTimer(timer_id::TimerSchub, *t.P2, [this] { SchubTasteLoslassen(); });
  }
}

void Throttle::tasteDruecken(std::int32_t key) {
  heldKeys_.TasteDruecken(key);
  gehalteneTaste_ = key;
}

void Throttle::SchubTasteLoslassen() {
  timers_.KillTimer(timer_id::TimerSchub);
  // Between two presses of a timed key nothing is down.
  if (const auto key = std::exchange(gehalteneTaste_, std::nullopt)) heldKeys_.TasteLoslassen(*key);
  if (TastPause == 0) {
    SchubTeile.reset();
    return;
  }
  timers_.SetTimer(timer_id::TimerSchub, TastPause, [this] { SchubTasteWiederholen(); });
}

void Throttle::SchubTasteWiederholen() {
  timers_.KillTimer(timer_id::TimerSchub);
  if (!SchubTeile || !SchubTeile->P1 || !SchubTeile->P2) return;
  tasteDruecken(*SchubTeile->P1);
  timers_.SetTimer(timer_id::TimerSchub, *SchubTeile->P2, [this] { SchubTasteLoslassen(); });
}

}  // namespace tolvani::engine
