#pragma once
// The raw axis read through the axis assignment, and the 1 ms sampling that
// runs the four de-jitter filters.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/filters.h"
#include "engine/pad_round.h"
#include "engine/run_window_controls.h"
#include "engine/timers.h"
#include "store/filter_bars.h"
#include "store/logical_axes.h"
#include "store/program_state.h"

namespace tolvani::engine {

using store::Axis;
using store::AchsenName;

// The filter of one stick axis: its bars for window, minimum count and tolerance, and its report box.
struct FilterRow {
  Axis axis;
  int window;
  int minCount;
  int tolerance;
  int report;
};
constexpr FilterRow filterRow(Axis axis) {
  using store::FilterRole;
  const int window = store::filterBarIndex(axis, FilterRole::WindowLength);
  return {axis, window, store::filterBarIndex(axis, FilterRole::MinCount),
          store::filterBarIndex(axis, FilterRole::Tolerance),
          store::kFilterBars[static_cast<std::size_t>(window)].report};
}
inline constexpr FilterRow FilterLX = filterRow(Axis::lx);
inline constexpr FilterRow FilterLY = filterRow(Axis::ly);
inline constexpr FilterRow FilterRX = filterRow(Axis::rx);
inline constexpr FilterRow FilterRY = filterRow(Axis::ry);

class Sampling {
 public:
  // The axes come from the pad through the program-wide axis assignment Zuordnung; the
  // filters run with the run window's bars and write their reports into its Text3.
  // The reports are written only while the run window shows its test panel.
  Sampling(PadRound& pad, Timers& timers, const store::ProgramState& state, RunWindowControls& runWindow);

  // Reads joystick 0 (once per wake-up of the run) and rebuilds Achsen from Zuordnung.
  void AchsenLesen();
  // The position filed under a logical axis name by the last AchsenLesen.
  std::optional<std::int32_t> axis(const std::string& name) const;
  std::optional<std::int32_t> axis(Axis a) const { return Achsen_[static_cast<std::size_t>(a)]; }

  // Start the sampling when it is not running, then hand out the filtered position.
  void LinkerStickLesen(std::int32_t& x, std::int32_t& y);
  void RechterStickLesen(std::int32_t& x, std::int32_t& y);
  void AbtastungBeenden(bool flag);
  bool AbtastungAktiv() const { return AbtastungAktiv_ != 0; }

  // The sampling timer's procedure: the four filters in the order lx, ly, rx, ry.
  void AchsenAbtasten();
  void EntwackelnLX() { dejitter(FilterLX, lx_); }
  void EntwackelnLY() { dejitter(FilterLY, ly_); }
  void EntwackelnRX() { dejitter(FilterRX, rx_); }
  void EntwackelnRY() { dejitter(FilterRY, ry_); }

  std::int32_t WertLX() const { return lx_.Gefiltert(); }
  std::int32_t WertLY() const { return ly_.Gefiltert(); }
  std::int32_t WertRX() const { return rx_.Gefiltert(); }
  std::int32_t WertRY() const { return ry_.Gefiltert(); }

 private:
  void start();
  // AchsenLesen, then filterAxis.
  void dejitter(const FilterRow& row, Dejitter& filter);
  // One filter step on the axes of the last AchsenLesen. An axis that the assignment does
  // not provide leaves its filter at rest.
  void filterAxis(const FilterRow& row, Dejitter& filter);

  PadRound& pad_;
  Timers& timers_;
  const store::ProgramState& state_;
  RunWindowControls& runWindow_;
  platform::JoyInfo JoyDaten_;
  std::array<std::optional<std::int32_t>, 6> Achsen_{};
  std::int16_t AbtastungAktiv_ = 0;
  Dejitter lx_, ly_, rx_, ry_;
  // The report being written, a buffer kept so the test panel costs no allocation per run.
  std::string report_;
};

}  // namespace tolvani::engine
