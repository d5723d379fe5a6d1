#include "engine/sampling.h"

#include <algorithm>

namespace tolvani::engine {

Sampling::Sampling(PadRound& pad, Timers& timers, const store::ProgramState& state,
                   RunWindowControls& runWindow)
    : pad_(pad), timers_(timers), state_(state), runWindow_(runWindow) {}

void Sampling::AchsenLesen() {
  // A failed read leaves the neutral record; the axes are rebuilt from it all the same.
  pad_.read(JoyDaten_);
  const std::array<std::uint32_t, 6> raw{JoyDaten_.dwXpos, JoyDaten_.dwYpos, JoyDaten_.dwZpos,
                                         JoyDaten_.dwRpos, JoyDaten_.dwUpos, JoyDaten_.dwVpos};
  Achsen_.fill(std::nullopt);
  const auto& assignment = state_.Zuordnung;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const auto name = std::find(AchsenName.begin(), AchsenName.end(), assignment[i]);
    if (name == AchsenName.end()) continue;
    auto& entry = Achsen_[static_cast<std::size_t>(name - AchsenName.begin())];
    // The first raw axis that carries a name wins.
    if (!entry) entry = static_cast<std::int32_t>(raw[i]);
  }
}

std::optional<std::int32_t> Sampling::axis(const std::string& name) const {
  const auto it = std::find(AchsenName.begin(), AchsenName.end(), name);
  if (it == AchsenName.end()) return std::nullopt;
  return Achsen_[static_cast<std::size_t>(it - AchsenName.begin())];
}

void Sampling::start() {
  if (AbtastungAktiv_ != 0) return;
  AbtastungAktiv_ = -1;
  timers_.SetTimer(timer_id::TimerAbtastung, 1, [this] { AchsenAbtasten(); });
}

void Sampling::LinkerStickLesen(std::int32_t& x, std::int32_t& y) {
  start();
  x = WertLX();
  y = WertLY();
}

void Sampling::RechterStickLesen(std::int32_t& x, std::int32_t& y) {
  start();
  x = WertRX();
  y = WertRY();
}

void Sampling::AbtastungBeenden(bool flag) {
  timers_.KillTimer(timer_id::TimerAbtastung);
  if (!flag) AbtastungAktiv_ = 0;
}

void Sampling::AchsenAbtasten() {
  const PadRound::Wakeup wakeup(pad_);
  // One read of the assignment serves the four filters.
  AchsenLesen();
  filterAxis(FilterLX, lx_);
  filterAxis(FilterLY, ly_);
  filterAxis(FilterRX, rx_);
  filterAxis(FilterRY, ry_);
}

void Sampling::dejitter(const FilterRow& row, Dejitter& filter) {
  AchsenLesen();
  filterAxis(row, filter);
}

void Sampling::filterAxis(const FilterRow& row, Dejitter& filter) {
  const auto raw = axis(row.axis);
  if (!raw) return;
  const auto& bars = runWindow_.HScroll1;
  // The report boxes stand in the test panel; the report is only written while it shows.
  const bool reporting = runWindow_.Height == RunWindowControls::kHeightTestPanel;
  filter.Entwackeln(*raw, bars[static_cast<std::size_t>(row.window)].value,
                    bars[static_cast<std::size_t>(row.minCount)].value,
                    bars[static_cast<std::size_t>(row.tolerance)].value, reporting ? &report_ : nullptr);
  // Copied, not moved: the buffer and the box both keep their capacity from run to run.
  if (reporting) runWindow_.set(runWindow_.Text3[static_cast<std::size_t>(row.report)].text, report_);
}

}  // namespace tolvani::engine
