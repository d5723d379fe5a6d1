#pragma once
// One stick: the zone evaluation and the zone actions of its two channels.
// Both sticks run this code; StickZeile holds what differs between them.

#include <array>
#include <cstdint>
#include <string>

#include "engine/sampling.h"
#include "store/program_state.h"

namespace tolvani::engine {

class Engine;

// What differs between the two channels of a stick.
struct KanalZeile {
  int quelle;      // source in the held-key list (17..20)
  int timerTaste;  // key timer
  int timerMaus;   // mouse move timer
  int merkTaste;   // bookkeeping numbers of the timer mask
  int merkMaus;
};

// What differs between the two sticks.
struct StickZeile {
  std::array<KanalZeile, 2> kanal;
  int timerAbsolut;
  int merkAbsolut;  // bookkeeping number of the follow timer
  int merkEgo;      // bookkeeping number of the Egoshooter
  std::int32_t folgeIntervall;
  // Run window labels: zone side and line horizontally / vertically, channel actions.
  std::size_t ergZoneH, ergZoneV, ergAktion1, ergAktion2;
  store::StickZones store::ProgramState::*zonen;
  std::int32_t store::ProgramState::*stickAus;
  void (Sampling::*lesen)(std::int32_t&, std::int32_t&);
};

extern const StickZeile LinkerStick;
extern const StickZeile RechterStick;

// Where a position lies on one axis: the centre column/row or a strip on the
// lower ("Links", "Oben") or upper ("Rechts", "Unten") side.
enum class Seite : std::uint8_t { Mitte, Niedrig, Hoch };

// The mode of an "Absolute Position" text: 0 centre once, 1 follow, 2 Egoshooter
// (any other mode character). A text without a mode centres, as a missing digit reads 0.
inline int absolutModus(const std::string& aktion) {
  if (aktion.size() < 3 || aktion[2] == '0') return 0;
  return aktion[2] == '1' ? 1 : 2;
}

class Stick {
 public:
  static constexpr int Kanal1 = 0;
  static constexpr int Kanal2 = 1;
  // Bounds that hold no position and match no zone: the next test evaluates afresh.
  static constexpr std::array<std::int32_t, 4> Ungesetzt{-1, -1, -1, -1};

  Stick(Engine& engine, const StickZeile& zeile);

  // Zone evaluation.
  // The stick's part of StickAuswerten in layer ebene.
  void Auswerten(int ebene);
  void BereichAuswerten(std::int32_t x, std::int32_t y);

  // Action channels.
  void AktionBeenden(const std::string& neu);
  void Aktion1Starten(const std::string& a);
  void Aktion2Starten(const std::string& a);
  void AktionenStarten(const std::string& a1, const std::string& a2);
  // Ends both channels (releasing keys and mouse buttons, killing timers) and unsets the bounds.
  void AlleBeenden();

  // Zone mouse actions.
  void MausBewegen1(const std::string& aktion, const std::string& partner);
  void MausBewegen2(const std::string& aktion);
  // The move timer of a channel: replays its move (channel 1 merged while Diagonal holds).
  void MausBewegenTakt(int kanal);
  void MausTasteDruecken(int kanal, const std::string& aktion);
  void MausTasteLoslassen(int kanal, const std::string& aktion);

  // Zone key actions.
  void TasteDruecken(int kanal, const std::string& aktion);
  void TasteLoslassen(int kanal, const std::string& aktion);
  void TasteTakt(int kanal);
  void TasteWiederholen(int kanal);

  // Absolute position and Egoshooter.
  void AbsolutePosition(const std::string& aktion);
  void AbsolutePositionTakt();
  void EgoshooterSchritt();

  // Bounds of the current zone: x max, x min, y max, y min (inclusive).
  std::array<std::int32_t, 4> Zone = Ungesetzt;
  std::array<std::int32_t, 4> ZoneAlt = Ungesetzt;
  Seite SeiteH = Seite::Mitte;
  Seite SeiteV = Seite::Mitte;
  bool Diagonal = false;

  std::array<std::string, 2> LaufendeAktion;
  std::array<std::string, 2> LaufendeMaus;
  std::array<std::string, 2> LaufendeTaste;
  std::string LaufendeAbsolut;

  struct EgoDaten {
    std::int32_t breite = 0;
    std::int32_t hoehe = 0;
    std::int32_t xmin = 0;
    std::int32_t ymin = 0;
    std::string aktion;
  } Ego;
  std::int32_t EgoZielX = 0;
  std::int32_t EgoZielY = 0;
  std::uint8_t AchsenSperre = 0;

 private:
  void lesen(std::int32_t& x, std::int32_t& y);
  void bewegen(int kanal, const std::string& aktion);
  void sperrfeld();
  void mausTasteEnde(int kanal, const std::string& aktion);
  // Sends the button-up of mouse option "0".."2".
  void mausTasteHoch(int kanal, char option);
  void egoAchse(std::int32_t pos, std::int32_t min, std::int32_t weite, const std::string& skala,
                std::int32_t& ziel, bool waagrecht);

  Engine& e_;
  const StickZeile& z_;
  // The mouse option ("0".."2") whose button a channel holds down, or '\0'.
  std::array<char, 2> gedrueckteMaustaste_{};
};

}  // namespace tolvani::engine
