// Zone mouse actions: relative moves on a channel's timer (channel 1 may merge a
// vertical move of channel 2 into one diagonal move), mouse buttons and the wheel.

#include <utility>

#include "engine/stick.h"
#include "store/mouse_options.h"
#include "store/richtung.h"
#include "store/zone_action_text.h"

namespace tolvani::engine {

namespace m = platform::mouse;

void Stick::MausBewegen1(const std::string& aktion, const std::string& partner) {
  moveChannel1(aktion, store::MausBewegungLesen(aktion), partner,
               store::MausBewegungLesen(partner));
}

void Stick::MausBewegen2(const std::string& aktion) { bewegen(Kanal2, aktion, store::MausBewegungLesen(aktion)); }

void Stick::MausBewegenTakt(int kanal) {
  // The texts were read when their moves started.
  if (kanal == Kanal2)
    bewegen(Kanal2, LaufendeMaus[Kanal2], moves_[Kanal2]);
  else if (Diagonal)
    moveChannel1(LaufendeMaus[Kanal1], moves_[Kanal1], LaufendeMaus[Kanal2], moves_[Kanal2]);
  else
    moveChannel1(LaufendeMaus[Kanal1], moves_[Kanal1], {}, std::nullopt);
}

void Stick::moveChannel1(const std::string& aktion, const std::optional<store::MausBewegung>& a,
                         const std::string& partner, const std::optional<store::MausBewegung>& p) {
  if (!(Diagonal && store::ZonenArt(partner) == store::kMausbewegung)) {
    LaufendeMaus[Kanal2].clear();
    moves_[Kanal2].reset();
    bewegen(Kanal1, aktion, a);
    return;
  }
  // Merged diagonal: the horizontal step from channel 1's text, the vertical one from
  // the partner's, each signed by its own text's direction.
  if (!a || !p) return;
  LaufendeMaus[Kanal1] = aktion;
  LaufendeMaus[Kanal2] = partner;
  moves_[Kanal1] = a;
  moves_[Kanal2] = p;
  injector_.mouse(
      {m::Move, store::gerichtet(a->direction, a->schritt), store::gerichtet(p->direction, p->schritt), 0});
  timers_.SetTimer(z_.kanal[Kanal1].timerMaus, a->intervall, [this] { MausBewegenTakt(Kanal1); });
  timers_.TimerMerken(z_.kanal[Kanal1].merkMaus);
}

void Stick::bewegen(int kanal, const std::string& aktion, const std::optional<store::MausBewegung>& b) {
  const auto k = static_cast<std::size_t>(kanal);
  if (!b) return;
  LaufendeMaus[k] = aktion;
  moves_[k] = b;
  const auto [dx, dy] = store::offset(b->direction, b->schritt);
  injector_.mouse({m::Move, dx, dy, 0});
  // Every tick replays the move, which sets the timer anew.
  timers_.SetTimer(z_.kanal[k].timerMaus, b->intervall, [this, kanal] { MausBewegenTakt(kanal); });
  timers_.TimerMerken(z_.kanal[k].merkMaus);
}

void Stick::MausTasteDruecken(int kanal, const std::string& aktion) {
  const auto t = store::MausTasteLesen(aktion);
  if (!t) return;
  auto& gehalten = gedrueckteMaustaste_[static_cast<std::size_t>(kanal)];
  if (!store::istMausknopf(t->option)) {
    if (t->rad) mouseButtons_.Druecken(t->option, *t->rad);
    return;
  }
  // A channel holds one button at a time.
  MausTasteLoslassen(kanal);
  mouseButtons_.Druecken(t->option);
  gehalten = t->option;
}

void Stick::MausTasteLoslassen(int kanal) {
  // A wheel turn has no release.
  if (const auto gehalten = std::exchange(gedrueckteMaustaste_[static_cast<std::size_t>(kanal)], std::nullopt))
    mouseButtons_.Loslassen(*gehalten);
}

}  // namespace tolvani::engine
