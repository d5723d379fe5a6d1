#pragma once
// One stick: the zone evaluation and the zone actions of its two channels.
// Both sticks run this code; StickRow holds what differs between them.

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
struct ChannelRow {
  int source;      // source in the held-key list (17..20)
  int timerTaste;  // key timer
  int timerMaus;   // mouse move timer
  int keyMark;     // bookkeeping numbers of the timer mask
  int mouseMark;
};

// What differs between the two sticks.
struct StickRow {
  std::array<ChannelRow, 2> channel;
  int timerAbsolut;
  int absoluteMark;  // bookkeeping number of the follow timer
  int egoMark;       // bookkeeping number of the Egoshooter
  std::int32_t followInterval;
  // Run window labels: zone side and line horizontally / vertically, channel actions.
  std::size_t ergZoneH, ergZoneV, ergAction1, ergAction2;
  // The stick's zones and layer-off mask in the program-wide state.
  const store::StickTabelle& table;
  void (Sampling::*read)(std::int32_t&, std::int32_t&);
};

extern const StickRow kLeftStickRow;
extern const StickRow kRightStickRow;

// Where a position lies on one axis: the centre column/row or a strip on the
// lower ("Links", "Oben") or upper ("Rechts", "Unten") side.
enum class Side : std::uint8_t { Centre, Low, High };

class Stick {
 public:
  static constexpr int kChannel1 = 0;
  static constexpr int kChannel2 = 1;
  // Bounds that hold no position and match no zone: the next test evaluates afresh.
  static constexpr std::array<std::int32_t, 4> kUnset{-1, -1, -1, -1};

  // The stick's run window labels are Erg(row.ergZone..., row.ergAction...); its keys go
  // onto the held-key list under the channels' sources.
  Stick(const StickRow& row, Timers& timers, HeldKeys& heldKeys, HeldMouseButtons& mouseButtons,
        Sampling& sampling, platform::Injector& injector, const store::ProgramState& state,
        RunWindowControls& runWindow);

  // Zone evaluation.
  // The stick's part of StickAuswerten in the given layer.
  void evaluate(int layer);
  void BereichAuswerten(std::int32_t x, std::int32_t y);

  // Action channels.
  void AktionBeenden(const std::string& next);
  void Aktion1Starten(const std::string& a);
  void Aktion2Starten(const std::string& a);
  void AktionenStarten(const std::string& a1, const std::string& a2);
  // Ends both channels (releasing keys and mouse buttons, killing timers) and unsets the bounds.
  void endAll();

  // Zone mouse actions.
  void MausBewegen1(const std::string& action, const std::string& partner);
  void MausBewegen2(const std::string& action);
  // The move timer of a channel: replays its move (channel 1 merged while Diagonal holds).
  void MausBewegenTakt(int channel);
  void MausTasteDruecken(int channel, const std::string& action);
  // Lets go of the mouse button the channel holds down, if any.
  void MausTasteLoslassen(int channel);

  // Zone key actions.
  void TasteDruecken(int channel, const std::string& action);
  void TasteLoslassen(int channel, const std::string& action);
  void TasteTakt(int channel);
  void TasteWiederholen(int channel);

  // Absolute position and Egoshooter.
  void AbsolutePosition(const std::string& action);
  void AbsolutePositionTakt();
  void EgoshooterSchritt();

  // Bounds of the current zone: x max, x min, y max, y min (inclusive).
  std::array<std::int32_t, 4> Zone = kUnset;
  std::array<std::int32_t, 4> ZoneAlt = kUnset;
  Side sideH = Side::Centre;
  Side sideV = Side::Centre;
  bool Diagonal = false;

  std::array<std::string, 2> LaufendeAktion;
  std::array<std::string, 2> LaufendeMaus;
  std::array<std::string, 2> LaufendeTaste;
  std::string LaufendeAbsolut;

  struct EgoDaten {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int32_t xmin = 0;
    std::int32_t ymin = 0;
    std::string action;
    store::EgoScales scales;  // action's scales, read when it starts
  } Ego;
  std::int32_t EgoZielX = 0;
  std::int32_t EgoZielY = 0;
  std::uint8_t AchsenSperre = 0;

 private:
  void read(std::int32_t& x, std::int32_t& y);
  // The move of a channel's text, given as the text and what it reads as; a text that
  // reads as no move does nothing.
  void move(int channel, const std::string& action, const std::optional<store::MouseMove>& b);
  // Channel 1's move, merged with the partner's into one diagonal move while Diagonal holds.
  void moveChannel1(const std::string& action, const std::optional<store::MouseMove>& a,
                    const std::string& partner, const std::optional<store::MouseMove>& p);
  void sperrfeld();
  void egoAxis(std::int32_t pos, std::int32_t min, std::int64_t extent, std::optional<std::int32_t> scale,
               std::int32_t& target, bool horizontal);

  const StickRow& z_;
  Timers& timers_;
  HeldKeys& heldKeys_;
  HeldMouseButtons& mouseButtons_;
  Sampling& sampling_;
  platform::Injector& injector_;
  const store::ProgramState& state_;
  RunWindowControls& runWindow_;
  // What LaufendeMaus reads as, read when its move started: the move timers replay it.
  std::array<std::optional<store::MouseMove>, 2> moves_{};
  // The mouse option whose button a channel holds down.
  std::array<std::optional<std::int32_t>, 2> pressedMouseButton_{};
};

}  // namespace tolvani::engine
