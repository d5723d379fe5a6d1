#include "engine/throttle.h"

#include <utility>

#include "store/axis_file.h"
#include "store/key_mode.h"
#include "store/mouse_options.h"
#include "store/richtung.h"
#include "store/text_fields.h"

namespace tolvani::engine {

namespace m = platform::mouse;
using store::wholeNumber;
using store::number;

namespace {

constexpr std::int32_t kCentre = 32767;

}  // namespace

Throttle::Throttle(store::Store& store, Sampling& sampling, Timers& timers, HeldKeys& heldKeys,
                   HeldMouseButtons& mouseButtons, platform::Injector& injector)
    : store_(store), sampling_(sampling), timers_(timers), heldKeys_(heldKeys),
      mouseButtons_(mouseButtons), injector_(injector) {}

void Throttle::Schubregler_erstellen(const std::string& scheme) {
  store::ZuordnungLaden(store_, scheme);
  Stufen.clear();
  const auto config = store::readThrottle(store_.state.SchubreglerText);
  if (!config) return;
  StufenAnzahl = config->N;
  SchubModus = config->fields.empty() ? store::kOnEntry : config->fields.front().C;
  for (const store::ThrottleField& field : config->fields) Stufen.try_emplace(field.F, field);
}

void Throttle::clearStages() { Stufen.clear(); }

void Throttle::Schubregler() {
  sampling_.AchsenLesen();
  // A throttle that the axis assignment does not provide stays at rest.
  const auto position = sampling_.axis(Axis::Z1);
  if (!position) return;
  const std::int32_t p = *position;

  bool fire = true;
  if (SchubModus == store::kOutwardOnly) {
    // Only a lever moving away from the centre, or standing near an end, fires.
    fire = (p > kCentre && p > SchubVorher) || (p < kCentre && p < SchubVorher) || p > 65400 ||
           p < 130;
    SchubVorher = p;
  }

  // Every position lies in a field, the end of the travel in the last; without fields
  // the throttle does nothing.
  const int i = store::throttleFieldIndex(StufenAnzahl, p);
  if (i == 0 || i == LaufendeStufe) return;
  beenden();
  if (!fire) return;
  const auto entry = Stufen.find(i);
  if (entry == Stufen.end()) return;
  const store::ThrottleField& field = entry->second;
  // A kind starts as written; "01" starts nothing but ends as kind 1.
  const int kind = store::exactNumber(field.k);
  if (kind == store::kThrottleEmpty) return;
  LaufendeStufe = i;
  if (kind == store::kThrottleMouseMove)
    SchubMausBewegen(field);
  else if (kind == store::kThrottleMouseButton)
    SchubMausTaste(field);
  else if (kind == store::kThrottleKeyboard)
    SchubTasteDruecken(field);
  LaufendeStufenArt = number(field.k);
}

void Throttle::beenden() {
  switch (LaufendeStufenArt) {
    case -1: return;
    case store::kThrottleMouseMove:
      SchubMausBewegenEnde();
      break;
    case store::kThrottleMouseButton:
      SchubMausTasteEnde();
      break;
    case store::kThrottleKeyboard:
      TastPause = 0;
      SchubTasteLoslassen();
      break;
    default: break;
  }
  LaufendeStufe = 0;
  LaufendeStufenArt = -1;
}

void Throttle::endAll() {
  beenden();
  timers_.KillTimer(timer_id::TimerSchub);
  SchubTeile.reset();
  TastPause = 0;
  LaufendeStufe = 0;
  LaufendeStufenArt = -1;
  // The next run compares with the centre, so a lever resting away from it fires.
  SchubVorher = kCentre;
}

// kThrottleMouseMove: the mouse moves by P2 in direction m at once and then every P1 ms.
void Throttle::SchubMausBewegen(const store::ThrottleField& entry) {
  timers_.KillTimer(timer_id::TimerSchub);
  SchubTeile = Parameter{wholeNumber(entry.m), wholeNumber(entry.P1), wholeNumber(entry.P2), {}};
  mouseStep();
}

void Throttle::mouseStep() {
  if (!SchubTeile || !SchubTeile->m || !SchubTeile->P1 || !SchubTeile->P2) return;
  const std::int32_t direction = *SchubTeile->m;
  if (direction < store::Links || direction > store::Unten) return;
  const auto [dx, dy] = store::offset(direction, *SchubTeile->P2);
  injector_.mouse({m::Move, dx, dy, 0});
  timers_.SetTimer(timer_id::TimerSchub, *SchubTeile->P1, [this] { SchubMausWeiter(); });
}

void Throttle::SchubMausWeiter() {
  timers_.KillTimer(timer_id::TimerSchub);
  mouseStep();
}

void Throttle::SchubMausBewegenEnde() {
  timers_.KillTimer(timer_id::TimerSchub);
  SchubTeile.reset();
}

// kThrottleMouseButton: a mouse button held while the field's action runs, or one wheel step.
void Throttle::SchubMausTaste(const store::ThrottleField& entry) {
  SchubTeile = Parameter{wholeNumber(entry.m), wholeNumber(entry.P1), {}, {}};
  if (!SchubTeile->m) return;
  const std::int32_t option = *SchubTeile->m;
  if (store::isMouseButton(option)) {
    mouseButtons_.press(option);
    heldMouseButton_ = option;
  } else if (SchubTeile->P1) {
    mouseButtons_.press(option, *SchubTeile->P1);
  }
}

void Throttle::SchubMausTasteEnde() {
  if (const auto option = std::exchange(heldMouseButton_, std::nullopt)) mouseButtons_.release(*option);
  SchubTeile.reset();
}

// kThrottleKeyboard: key P1 held (kReal), or pressed for P2 ms and, with a pause P3,
// pressed again after it (kPressRelease). These keys stay out of the held-key list.
void Throttle::SchubTasteDruecken(const store::ThrottleField& entry) {
  SchubTeile = Parameter{wholeNumber(entry.m), wholeNumber(entry.P1), wholeNumber(entry.P2),
                         wholeNumber(entry.P3)};
  const Parameter& t = *SchubTeile;
  if (!t.m || !t.P1) return;
  if (*t.m == store::kReal) {
    pressKey(*t.P1);
  } else if (*t.m == store::kPressRelease && t.P2) {
    pressKey(*t.P1);
    TastPause = t.P3.value_or(0);
    timers_.SetTimer(timer_id::TimerSchub, *t.P2, [this] { SchubTasteLoslassen(); });
  }
}

void Throttle::pressKey(std::int32_t key) {
  heldKeys_.TasteDruecken(key);
  heldKey_ = key;
}

void Throttle::SchubTasteLoslassen() {
  timers_.KillTimer(timer_id::TimerSchub);
  // Between two presses of a timed key nothing is down.
  if (const auto key = std::exchange(heldKey_, std::nullopt)) heldKeys_.TasteLoslassen(*key);
  if (TastPause == 0) {
    SchubTeile.reset();
    return;
  }
  timers_.SetTimer(timer_id::TimerSchub, TastPause, [this] { SchubTasteWiederholen(); });
}

void Throttle::SchubTasteWiederholen() {
  timers_.KillTimer(timer_id::TimerSchub);
  if (!SchubTeile || !SchubTeile->P1 || !SchubTeile->P2) return;
  pressKey(*SchubTeile->P1);
  timers_.SetTimer(timer_id::TimerSchub, *SchubTeile->P2, [this] { SchubTasteLoslassen(); });
}

}  // namespace tolvani::engine
