// Zone key actions: a key held while the stick stays in the zone ("Real"), or
// pressed for a hold time and, with repetition, pressed again after a pause.

#include "engine/stick.h"
#include "store/zone_action_text.h"

namespace tolvani::engine {

void Stick::TasteDruecken(int channel, const std::string& action) {
  const auto k = static_cast<std::size_t>(channel);
  const auto t = store::readZoneKey(action);
  if (!t) return;
  const ChannelRow& row = z_.channel[k];
  heldKeys_.hold(row.source, t->key);
  if (t->real) return;
  LaufendeTaste[k] = action;
  timers_.SetTimer(row.timerTaste, t->holdTime, [this, channel] { TasteTakt(channel); });
  timers_.TimerMerken(row.keyMark);
}

void Stick::TasteTakt(int channel) {
  const auto k = static_cast<std::size_t>(channel);
  const auto t = store::readZoneKey(LaufendeTaste[k]);
  if (!t || t->real) return;
  const ChannelRow& row = z_.channel[k];
  heldKeys_.GehalteneTasteLoesen(row.source, t->key);
  timers_.KillTimer(row.timerTaste);
  timers_.TimerVergessen(row.keyMark);
  if (t->repeat) {
    timers_.SetTimer(row.timerTaste, t->pause, [this, channel] { TasteWiederholen(channel); });
    timers_.TimerMerken(row.keyMark);
  } else {
    LaufendeTaste[k].clear();
  }
}

void Stick::TasteWiederholen(int channel) {
  const auto k = static_cast<std::size_t>(channel);
  timers_.KillTimer(z_.channel[k].timerTaste);
  timers_.TimerVergessen(z_.channel[k].keyMark);
  const std::string action = LaufendeTaste[k];
  TasteDruecken(channel, action);
}

void Stick::TasteLoslassen(int channel, const std::string& action) {
  const auto k = static_cast<std::size_t>(channel);
  const ChannelRow& row = z_.channel[k];
  const auto t = store::readZoneKey(action);
  // An action that could not be read pressed nothing.
  if (!t) return;
  if (t->real) {
    heldKeys_.GehalteneTasteLoesen(row.source, t->key);
    return;
  }
  // The hold time is over and no repetition follows: the key is up already.
  if (LaufendeTaste[k].empty()) return;
  timers_.KillTimer(row.timerTaste);
  timers_.TimerVergessen(row.keyMark);
  heldKeys_.GehalteneTasteLoesen(row.source, t->key);
}

}  // namespace tolvani::engine
