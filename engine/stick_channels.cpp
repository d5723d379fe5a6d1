// The two action channels of a stick: ending what runs and starting new actions by their kind.

#include "engine/stick.h"
#include "store/zone_action_text.h"

namespace tolvani::engine {

using namespace store;

// Kills the absolute-position timer and both channels' move timers; keys and mouse buttons held by
// either channel stay down.
void Stick::sperrfeld() {
  timers_.KillTimer(z_.timerAbsolut);
  timers_.KillTimer(z_.channel[kChannel1].timerMaus);
  timers_.KillTimer(z_.channel[kChannel2].timerMaus);
}

// Ends what each channel runs, by the kind of its LaufendeAktion. next is read only to see whether
// a Sperrfeld follows. LaufendeAktion itself is left as it is for the starts to overwrite.
void Stick::AktionBeenden(const std::string& next) {
  const std::string& r1 = LaufendeAktion[kChannel1];
  const std::string& r2 = LaufendeAktion[kChannel2];

  switch (zoneKind(r1)) {
    case kMausbewegung: timers_.KillTimer(z_.channel[kChannel1].timerMaus); break;
    case kMaustaste: MausTasteLoslassen(kChannel1); break;
    case kTastatur: TasteLoslassen(kChannel1, r1); break;
    case kAbsolutePosition:
      AchsenSperre = 0;
      if (absoluteMode(r1) == kEgoshooter) {
        // The Egoshooter goes on along the axis that the new zone leaves free.
        if (sideH != Side::Centre) AchsenSperre += 1;
        if (sideV != Side::Centre) AchsenSperre += 2;
        if (AchsenSperre == 0 || zoneKind(next) == kSperrfeld) timers_.KillTimer(z_.timerAbsolut);
      } else if (absoluteMode(r1) == kFollow) {
        timers_.KillTimer(z_.timerAbsolut);
      }
      break;
    default: break;
  }

  switch (zoneKind(r2)) {
    case kMausbewegung: timers_.KillTimer(z_.channel[kChannel2].timerMaus); break;
    case kMaustaste: MausTasteLoslassen(kChannel2); break;
    case kTastatur: TasteLoslassen(kChannel2, r2); break;
    case kAbsolutePosition: {
      // Channel 1 has already killed the shared timer when it ended a follow action.
      const bool channel1Follows =
          zoneKind(r1) == kAbsolutePosition && absoluteMode(r1) == kFollow;
      // Channel 2 clears the Egoshooter's action and scales only on a following Sperrfeld, or when
      // it ran a follow action that channel 1 did not.
      if (zoneKind(next) == kSperrfeld || (absoluteMode(r2) == kFollow && !channel1Follows)) {
        timers_.KillTimer(z_.timerAbsolut);
        Ego.action.clear();
        Ego.scales = {};
      }
      break;
    }
    default: break;
  }
}

void Stick::Aktion1Starten(const std::string& a) {
  switch (zoneKind(a)) {
    // An empty partner means the move runs alone, with no diagonal merge.
    case kMausbewegung: MausBewegen1(a, {}); break;
    case kMaustaste: MausTasteDruecken(kChannel1, a); break;
    case kTastatur: TasteDruecken(kChannel1, a); break;
    case kSperrfeld: sperrfeld(); break;
    case kAbsolutePosition: AbsolutePosition(a); break;
    default: break;
  }
  // The text is kept even when its kind matches no case, so the next AktionBeenden sees it.
  LaufendeAktion[kChannel1] = a;
}

void Stick::Aktion2Starten(const std::string& a) {
  switch (zoneKind(a)) {
    case kMausbewegung: MausBewegen2(a); break;
    case kMaustaste: MausTasteDruecken(kChannel2, a); break;
    case kTastatur: TasteDruecken(kChannel2, a); break;
    case kSperrfeld: sperrfeld(); break;
    case kAbsolutePosition: AbsolutePosition(a); break;
    default: break;
  }
  LaufendeAktion[kChannel2] = a;
}

void Stick::AktionenStarten(const std::string& a1, const std::string& a2) {
  // A "Sperrfeld" strip stops what still moves, before the other strip's action starts.
  if (zoneKind(a1) == kSperrfeld || zoneKind(a2) == kSperrfeld) sperrfeld();

  switch (zoneKind(a1)) {
    // The partner is passed only when channel 2 also moves, so channel 1's timer can carry both.
    case kMausbewegung: MausBewegen1(a1, zoneKind(a2) == kMausbewegung ? a2 : std::string{}); break;
    case kMaustaste: MausTasteDruecken(kChannel1, a1); break;
    case kTastatur: TasteDruecken(kChannel1, a1); break;
    case kAbsolutePosition: AbsolutePosition(a1); break;
    default: break;
  }
  switch (zoneKind(a2)) {
    // Two moves run as one diagonal movement on channel 1's timer.
    case kMausbewegung:
      if (zoneKind(a1) != kMausbewegung) MausBewegen2(a2);
      break;
    case kMaustaste: MausTasteDruecken(kChannel2, a2); break;
    case kTastatur: TasteDruecken(kChannel2, a2); break;
    case kAbsolutePosition: AbsolutePosition(a2); break;
    default: break;
  }
  LaufendeAktion[kChannel1] = a1;
  LaufendeAktion[kChannel2] = a2;
}

void Stick::endAll() {
  for (int k : {kChannel1, kChannel2}) {
    const auto i = static_cast<std::size_t>(k);
    const ChannelRow& channel = z_.channel[i];
    timers_.KillTimer(channel.timerTaste);
    timers_.TimerVergessen(channel.keyMark);
    timers_.KillTimer(channel.timerMaus);
    timers_.TimerVergessen(channel.mouseMark);
    // Whatever key the channel's source holds goes up, whichever action pressed it.
    heldKeys_.GehalteneTasteLoesen(channel.source, 0);
    MausTasteLoslassen(k);
    LaufendeTaste[i].clear();
    LaufendeMaus[i].clear();
    moves_[i].reset();
    LaufendeAktion[i].clear();
  }
  // Both channels and both absolute modes share this timer, so it ends once, after the loop,
  // together with its follow and Egoshooter bookkeeping numbers.
  timers_.KillTimer(z_.timerAbsolut);
  timers_.TimerVergessen(z_.absoluteMark);
  timers_.TimerVergessen(z_.egoMark);
  LaufendeAbsolut.clear();
  Ego.action.clear();
  Ego.scales = {};
  AchsenSperre = 0;
  Diagonal = false;
  Zone = kUnset;
  ZoneAlt = kUnset;
}

}  // namespace tolvani::engine
