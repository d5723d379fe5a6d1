#pragma once
// One stick: the zone evaluation and the zone actions of its two channels.
// Both sticks run this code; StickZeile holds what differs between them.

#include <array>
#include <optional>
#include <cstdint>
#include <string>

#include "engine/held_keys.h"
#include "engine/held_mouse_buttons.h"
#include "engine/run_window_controls.h"
#include "engine/sampling.h"
#include "engine/timers.h"
#include "platform/injector.h"
#include "store/program_state.h"
#include "store/stick_table.h"
#include "store/zone_action_text.h"

namespace tolvani::engine {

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
  // The stick's zones and layer-off mask in the program-wide state.
  const store::StickTabelle& tabelle;
  void (Sampling::*lesen)(std::int32_t&, std::int32_t&);
};

extern const StickZeile LinkerStick;
extern const StickZeile RechterStick;

// Where a position lies on one axis: the centre column/row or a strip on the
// lower ("Links", "Oben") or upper ("Rechts", "Unten") side.
enum class Seite : std::uint8_t { Mitte, Niedrig, Hoch };

class Stick {
 public:
  static constexpr int Kanal1 = 0;
  static constexpr int Kanal2 = 1;
  // Bounds that hold no position and match no zone: the next test evaluates afresh.
  static constexpr std::array<std::int32_t, 4> Ungesetzt{-1, -1, -1, -1};

  // The stick's run window labels are Erg(zeile.ergZone..., zeile.ergAktion...); its keys go
  // onto the held-key list under the channels' sources.
  Stick(const StickZeile& zeile, Timers& timers, HeldKeys& heldKeys, HeldMouseButtons& mouseButtons,
        Sampling& sampling, platform::Injector& injector, const store::ProgramState& state,
        RunWindowControls& runWindow);

  // Zone evaluation.
  // The stick's part of StickAuswerten in the given layer.
  void Auswerten(int layer);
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
  // Lets go of the mouse button the channel holds down, if any.
  void MausTasteLoslassen(int kanal);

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
    std::int64_t breite = 0;
    std::int64_t hoehe = 0;
    std::int32_t xmin = 0;
    std::int32_t ymin = 0;
    std::string aktion;
    store::EgoSkalen scales;  // aktion's scales, read when it starts
  } Ego;
  std::int32_t EgoZielX = 0;
  std::int32_t EgoZielY = 0;
  std::uint8_t AchsenSperre = 0;

 private:
  void lesen(std::int32_t& x, std::int32_t& y);
  // The move of a channel's text, given as the text and what it reads as; a text that
  // reads as no move does nothing.
  void bewegen(int kanal, const std::string& aktion, const std::optional<store::MausBewegung>& b);
  // Channel 1's move, merged with the partner's into one diagonal move while Diagonal holds.
  void moveChannel1(const std::string& aktion, const std::optional<store::MausBewegung>& a,
                    const std::string& partner, const std::optional<store::MausBewegung>& p);
  void sperrfeld();
  void egoAchse(std::int32_t pos, std::int32_t min, std::int64_t weite, std::optional<std::int32_t> skala,
                std::int32_t& ziel, bool waagrecht);

  const StickZeile& z_;
  Timers& timers_;
  HeldKeys& heldKeys_;
  HeldMouseButtons& mouseButtons_;
  Sampling& sampling_;
  platform::Injector& injector_;
  const store::ProgramState& state_;
  RunWindowControls& runWindow_;
  // What LaufendeMaus reads as, read when its move started: the move timers replay it.
  std::array<std::optional<store::MausBewegung>, 2> moves_{};
  // The mouse option whose button a channel holds down.
  std::array<std::optional<std::int32_t>, 2> gedrueckteMaustaste_{};
};

}  // namespace tolvani::engine
