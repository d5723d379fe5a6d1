// Zone mouse actions: relative moves on a channel's timer (channel 1 may merge a
// vertical move of channel 2 into one diagonal move), mouse buttons and the wheel.

#include <utility>

#include "engine/stick.h"
#include "store/mouse_options.h"
#include "store/richtung.h"
#include "store/zone_action_text.h"

namespace tolvani::engine {

namespace m = platform::mouse;

void Stick::MausBewegen1(const std::string& action, const std::string& partner) {
  moveChannel1(action, store::readMouseMove(action), partner,
               store::readMouseMove(partner));
}

void Stick::MausBewegen2(const std::string& action) { move(kChannel2, action, store::readMouseMove(action)); }

void Stick::MausBewegenTakt(int channel) {
  // The texts were read when their moves started.
  if (channel == kChannel2)
    move(kChannel2, LaufendeMaus[kChannel2], moves_[kChannel2]);
  else if (Diagonal)
    moveChannel1(LaufendeMaus[kChannel1], moves_[kChannel1], LaufendeMaus[kChannel2],
                 moves_[kChannel2]);
  else
    moveChannel1(LaufendeMaus[kChannel1], moves_[kChannel1], {}, std::nullopt);
}

void Stick::moveChannel1(const std::string& action, const std::optional<store::MouseMove>& a,
                         const std::string& partner, const std::optional<store::MouseMove>& p) {
  if (!(Diagonal && store::zoneKind(partner) == store::kMausbewegung)) {
    LaufendeMaus[kChannel2].clear();
    moves_[kChannel2].reset();
    move(kChannel1, action, a);
    return;
  }
  // Merged diagonal: the horizontal step from channel 1's text, the vertical one from
  // the partner's, each signed by its own text's direction.
  if (!a || !p) return;
  LaufendeMaus[kChannel1] = action;
  LaufendeMaus[kChannel2] = partner;
  moves_[kChannel1] = a;
  moves_[kChannel2] = p;
  injector_.mouse(
      {m::Move, store::directed(a->direction, a->step), store::directed(p->direction, p->step), 0});
  timers_.SetTimer(z_.channel[kChannel1].timerMaus, a->interval,
                   [this] { MausBewegenTakt(kChannel1); });
  timers_.TimerMerken(z_.channel[kChannel1].mouseMark);
}

void Stick::move(int channel, const std::string& action, const std::optional<store::MouseMove>& b) {
  const auto k = static_cast<std::size_t>(channel);
  if (!b) return;
  LaufendeMaus[k] = action;
  moves_[k] = b;
  const auto [dx, dy] = store::offset(b->direction, b->step);
  injector_.mouse({m::Move, dx, dy, 0});
  // Every tick replays the move, which sets the timer anew.
  timers_.SetTimer(z_.channel[k].timerMaus, b->interval,
                   [this, channel] { MausBewegenTakt(channel); });
  timers_.TimerMerken(z_.channel[k].mouseMark);
}

void Stick::MausTasteDruecken(int channel, const std::string& action) {
  const auto t = store::readMouseButton(action);
  if (!t) return;
  auto& held = pressedMouseButton_[static_cast<std::size_t>(channel)];
  if (!store::isMouseButton(t->option)) {
    if (t->wheel) mouseButtons_.press(t->option, *t->wheel);
    return;
  }
  // A channel holds one button at a time.
  MausTasteLoslassen(channel);
  mouseButtons_.press(t->option);
  held = t->option;
}

void Stick::MausTasteLoslassen(int channel) {
  // A wheel turn has no release.
  if (const auto held = std::exchange(pressedMouseButton_[static_cast<std::size_t>(channel)], std::nullopt))
    mouseButtons_.release(*held);
}

}  // namespace tolvani::engine
