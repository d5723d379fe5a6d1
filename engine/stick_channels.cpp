// The two action channels of a stick: ending what runs and starting new actions by their kind.

#include "engine/stick.h"
#include "store/zone_action_text.h"

namespace tolvani::engine {

using namespace store;

void Stick::sperrfeld() {
  timers_.KillTimer(z_.timerAbsolut);
  timers_.KillTimer(z_.kanal[Kanal1].timerMaus);
  timers_.KillTimer(z_.kanal[Kanal2].timerMaus);
}

void Stick::AktionBeenden(const std::string& neu) {
  const std::string& r1 = LaufendeAktion[Kanal1];
  const std::string& r2 = LaufendeAktion[Kanal2];

  switch (ZonenArt(r1)) {
    case kMausbewegung: timers_.KillTimer(z_.kanal[Kanal1].timerMaus); break;
    case kMaustaste: MausTasteLoslassen(Kanal1); break;
    case kTastatur: TasteLoslassen(Kanal1, r1); break;
    case kAbsolutePosition:
      AchsenSperre = 0;
      if (AbsolutModus(r1) == kEgoshooter) {
        // The Egoshooter goes on along the axis that the new zone leaves free.
        if (SeiteH != Seite::Mitte) AchsenSperre += 1;
        if (SeiteV != Seite::Mitte) AchsenSperre += 2;
        if (AchsenSperre == 0 || ZonenArt(neu) == kSperrfeld) timers_.KillTimer(z_.timerAbsolut);
      } else if (AbsolutModus(r1) == kImFeldBinden) {
        timers_.KillTimer(z_.timerAbsolut);
      }
      break;
    default: break;
  }

  switch (ZonenArt(r2)) {
    case kMausbewegung: timers_.KillTimer(z_.kanal[Kanal2].timerMaus); break;
    case kMaustaste: MausTasteLoslassen(Kanal2); break;
    case kTastatur: TasteLoslassen(Kanal2, r2); break;
    case kAbsolutePosition: {
      // Channel 1 has already killed the shared timer when it ended a follow action.
      const bool kanal1Folgt =
          ZonenArt(r1) == kAbsolutePosition && AbsolutModus(r1) == kImFeldBinden;
      if (ZonenArt(neu) == kSperrfeld || (AbsolutModus(r2) == kImFeldBinden && !kanal1Folgt)) {
        timers_.KillTimer(z_.timerAbsolut);
        Ego.aktion.clear();
        Ego.scales = {};
      }
      break;
    }
    default: break;
  }
}

void Stick::Aktion1Starten(const std::string& a) {
  switch (ZonenArt(a)) {
    case kMausbewegung: MausBewegen1(a, {}); break;
    case kMaustaste: MausTasteDruecken(Kanal1, a); break;
    case kTastatur: TasteDruecken(Kanal1, a); break;
    case kSperrfeld: sperrfeld(); break;
    case kAbsolutePosition: AbsolutePosition(a); break;
    default: break;
  }
  LaufendeAktion[Kanal1] = a;
}

void Stick::Aktion2Starten(const std::string& a) {
  switch (ZonenArt(a)) {
    case kMausbewegung: MausBewegen2(a); break;
    case kMaustaste: MausTasteDruecken(Kanal2, a); break;
    case kTastatur: TasteDruecken(Kanal2, a); break;
    case kSperrfeld: sperrfeld(); break;
    case kAbsolutePosition: AbsolutePosition(a); break;
    default: break;
  }
  LaufendeAktion[Kanal2] = a;
}

void Stick::AktionenStarten(const std::string& a1, const std::string& a2) {
  // A "Sperrfeld" strip stops what still moves, before the other strip's action starts.
  if (ZonenArt(a1) == kSperrfeld || ZonenArt(a2) == kSperrfeld) sperrfeld();

  switch (ZonenArt(a1)) {
    case kMausbewegung: MausBewegen1(a1, ZonenArt(a2) == kMausbewegung ? a2 : std::string{}); break;
    case kMaustaste: MausTasteDruecken(Kanal1, a1); break;
    case kTastatur: TasteDruecken(Kanal1, a1); break;
    case kAbsolutePosition: AbsolutePosition(a1); break;
    default: break;
  }
  switch (ZonenArt(a2)) {
    // Two moves run as one diagonal movement on channel 1's timer.
    case kMausbewegung:
      if (ZonenArt(a1) != kMausbewegung) MausBewegen2(a2);
      break;
    case kMaustaste: MausTasteDruecken(Kanal2, a2); break;
    case kTastatur: TasteDruecken(Kanal2, a2); break;
    case kAbsolutePosition: AbsolutePosition(a2); break;
    default: break;
  }
  LaufendeAktion[Kanal1] = a1;
  LaufendeAktion[Kanal2] = a2;
}

void Stick::AlleBeenden() {
  for (int k : {Kanal1, Kanal2}) {
    const auto i = static_cast<std::size_t>(k);
    const KanalZeile& kanal = z_.kanal[i];
    timers_.KillTimer(kanal.timerTaste);
    timers_.TimerVergessen(kanal.merkTaste);
    timers_.KillTimer(kanal.timerMaus);
    timers_.TimerVergessen(kanal.merkMaus);
    // Whatever key the channel's source holds goes up, whichever action pressed it.
    heldKeys_.GehalteneTasteLoesen(kanal.quelle, 0);
    MausTasteLoslassen(k);
    LaufendeTaste[i].clear();
    LaufendeMaus[i].clear();
    moves_[i].reset();
    LaufendeAktion[i].clear();
  }
  timers_.KillTimer(z_.timerAbsolut);
  timers_.TimerVergessen(z_.merkAbsolut);
  timers_.TimerVergessen(z_.merkEgo);
  LaufendeAbsolut.clear();
  Ego.aktion.clear();
  Ego.scales = {};
  AchsenSperre = 0;
  Diagonal = false;
  Zone = Ungesetzt;
  ZoneAlt = Ungesetzt;
}

}  // namespace tolvani::engine
