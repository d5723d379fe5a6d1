#pragma once
// The raw axis read through the axis assignment, and the 1 ms sampling that
// runs the four de-jitter filters.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/filters.h"
#include "platform/pad.h"

namespace tolvani::engine {

class Engine;

// The logical axes, in the order of AchsenName.
enum class Achse : std::uint8_t { lx, ly, rx, ry, Z1, Z2 };
inline constexpr std::array<std::string_view, 6> AchsenName{"lx", "ly", "rx", "ry", "Z1", "Z2"};

// What differs between the four filters: the axis, the run window's scroll bars
// for window, minimum count and tolerance, and the report box.
struct FilterZeile {
  Achse achse;
  int fenster;
  int mindestzahl;
  int toleranz;
  int bericht;
};
inline constexpr FilterZeile FilterLX{Achse::lx, 2, 3, 5, 0};
inline constexpr FilterZeile FilterLY{Achse::ly, 0, 1, 4, 1};
inline constexpr FilterZeile FilterRX{Achse::rx, 6, 7, 10, 2};
inline constexpr FilterZeile FilterRY{Achse::ry, 8, 9, 11, 3};

class Sampling {
 public:
  explicit Sampling(Engine& engine);

  // Reads joystick 0 and rebuilds Achsen from Zuordnung.
  void AchsenLesen();
  // The position filed under a logical axis name by the last AchsenLesen.
  std::optional<std::int32_t> achse(const std::string& name) const;
  std::optional<std::int32_t> achse(Achse a) const { return Achsen_[static_cast<std::size_t>(a)]; }

  // Start the sampling when it is not running, then hand out the filtered position.
  void LinkerStickLesen(std::int32_t& x, std::int32_t& y);
  void RechterStickLesen(std::int32_t& x, std::int32_t& y);
  void AbtastungBeenden(bool flag);
  bool AbtastungAktiv() const { return AbtastungAktiv_ != 0; }

  // The sampling timer's procedure: the four filters in the order lx, ly, rx, ry.
  void AchsenAbtasten();
  void EntwackelnLX() { entwackeln(FilterLX, lx_); }
  void EntwackelnLY() { entwackeln(FilterLY, ly_); }
  void EntwackelnRX() { entwackeln(FilterRX, rx_); }
  void EntwackelnRY() { entwackeln(FilterRY, ry_); }

  std::int32_t WertLX() const { return lx_.Gefiltert(); }
  std::int32_t WertLY() const { return ly_.Gefiltert(); }
  std::int32_t WertRX() const { return rx_.Gefiltert(); }
  std::int32_t WertRY() const { return ry_.Gefiltert(); }

 private:
  void starten();
  // An axis that the assignment does not provide leaves its filter at rest.
  void entwackeln(const FilterZeile& zeile, Entwackler& filter);

  Engine& e_;
  platform::JoyInfo JoyDaten_;
  std::array<std::optional<std::int32_t>, 6> Achsen_{};
  std::int16_t AbtastungAktiv_ = 0;
  Entwackler lx_, ly_, rx_, ry_;
};

}  // namespace tolvani::engine
